/*
 * Reduces each age question to the adult threshold or, for couples, to a clamp of the partner's
 * age. Overloads that take people test the reference before reading an age, so a null one yields
 * false.
 */
#include "scripts/character/age_rules.h"

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/occupation/records/tovrenna_job.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int WidestGapBetweenMinors = 2;

} // namespace

bool AgeRules::IsAdult(const Ref<TovrennaCharacter>& person)
{
    return person && IsAdult(person->Age());
}

bool AgeRules::AreBothAdults(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other)
{
    return IsAdult(one) && IsAdult(other);
}

bool AgeRules::CanDate(int age, int otherAge)
{
    // An age is allowed when the clamp leaves it unchanged: 15 with 17 stays 17, but 17 with 18
    // becomes 17 and fails.
    return NearestPartnerAge(age, otherAge) == otherAge;
}

bool AgeRules::CanDate(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other)
{
    return one && other && CanDate(one->Age(), other->Age());
}

int AgeRules::NearestPartnerAge(int age, int wantedAge)
{
    if (IsAdult(age))
        return std::max(wantedAge, AdultAge);
    const int youngest = std::max(age - WidestGapBetweenMinors, 0);
    // Without the cap at 17, a minor of 16 would reach 18; the range is 14 to 17.
    const int oldest = std::min(age + WidestGapBetweenMinors, AdultAge - 1);
    return std::min(std::max(wantedAge, youngest), oldest);
}

bool AgeRules::CanHaveBaby(const Ref<TovrennaCharacter>& one, const Ref<TovrennaCharacter>& other)
{
    return AreBothAdults(one, other);
}

bool AgeRules::CanTakeJob(int age, const TovrennaJob& career)
{
    // Either flag alone refuses a minor.
    return IsAdult(age) || (!career.IsAdultsOnly() && !career.NeedsDrivingLicense());
}

bool AgeRules::CanDevelopAddiction(const Ref<TovrennaCharacter>& person, CharacterAddictionType addiction)
{
    return person && (addiction != CharacterAddictionType::Sex || IsAdult(person));
}

} // namespace TOVRENNA_FILES::Scripts
