#pragma once

#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/shared_constants.h"

namespace engine {
class Figure;
}

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Everyone's look, kept in a file of their own.
class Looks {
public:
    // The file in which a look waits for the next new life.
    static constexpr const char* NextLife = SharedConstants::CustomCharacterTransitionIDKey;

    // Brought up to the person's age first, and made anew when the file is missing or damaged.
    static Look Of(const Ref<TovrennaCharacter>& person);

    // Gives a figure the person's look and age. Add the figure with `BodyOf(person->Gender())`.
    static void PutOn(engine::Figure& figure, const Ref<TovrennaCharacter>& person);

    // A random look of the person's country, role and age, in place of any that they had.
    static Look Renew(const Ref<TovrennaCharacter>& person);
    // A random look of the person's role and age, of a race of the given country, that is kept nowhere.
    static Look Draw(const Ref<TovrennaCharacter>& person, CountryCodeType raceCountry);

    // Saving discards the portrait, which is taken again when it is next shown.
    static void Save(const Ref<TovrennaCharacter>& person, const Look& look);
    static void Change(const Ref<TovrennaCharacter>& person, const std::function<void(Look&)>& change);
    // Someone met once and never again, such as a mission's guard, leaves no look or portrait behind. Every other
    // look and portrait is kept for good, the dead's too; but each passer-by of the town and each guard of a mission is
    // given both when drawn, and keeping theirs would grow the data folder without end over a life of walks and
    // jobs, so theirs alone are deleted.
    static void Forget(const Ref<TovrennaCharacter>& person);
    static inline Event<Ref<TovrennaCharacter>, Look> OnSaved;
};

} // namespace TOVRENNA_FILES::Scripts
