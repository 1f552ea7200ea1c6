#pragma once

#include "scripts/character/records/medical_types.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class TovrennaJob;

// The one place that says what is closed to minors. Every feature asks here, in the action itself and not only in the
// list that offers it. Nothing is open to an absent person.
class AgeRules {
public:
    static constexpr int AdultAge = 18;

    // Anything sexual or suggestive, be it an action, a wish, a stat or a word, needs everyone in it to be an adult.
    static constexpr bool IsAdult(int age) { return age >= AdultAge; }
    static bool IsAdult(const Ref<TovrennaCharacter>& person);
    static bool AreBothAdults(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other);

    // Dates, kisses, dances and every other romance: two adults, or two minors at most two years apart. So when one of
    // a young couple comes of age, romance is closed to them until both have.
    static bool CanDate(int age, int otherAge);
    static bool CanDate(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other);

    // For a partner who is about to be created: the age nearest to the wanted one that someone of that age may date.
    static int NearestPartnerAge(int age, int wantedAge);

    // Both parents are adults at every birth.
    static bool CanHaveBaby(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other);
    // A year more than coming of age: a parent who was a minor when the child was conceived would make the couple a
    // romance of a minor.
    static constexpr int YoungestParentAge(int childAge) { return childAge + AdultAge + 1; }
    static constexpr int OldestChildAge(int parentAge) { return parentAge - YoungestParentAge(0); }

    static bool CanTakeJob(int age, const TovrennaJob& career);
    // Any addiction but one to sex, which a minor never develops.
    static bool CanDevelopAddiction(const Ref<TovrennaCharacter>& person, CharacterAddictionType addiction);

    // A minor is drawn with a plain body and fully dressed, whatever the look or the outfit says.
    static constexpr bool MustBeDrawnClothed(int age) { return !IsAdult(age); }
};

} // namespace TOVRENNA_FILES::Scripts
