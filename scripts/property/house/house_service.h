#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class HouseData;
class MainCharacter;
class TovrennaCharacter;

// Where people live, and what the player's houses earn and cost in a year.
class HouseService {
public:
    // The house numbers of those who have no house.
    static constexpr int Homeless = -1;
    static constexpr int Orphanage = -100;

    // A first home that suits the class, which is drawn when it is None. It may be one that is taken already.
    void AssignHouseToCharacter(const Ref<TovrennaCharacter>& character, SocietyClassType societyClassType,
                                std::string_view countryCode, const Ref<MainCharacter>& mainCharacter, bool isSaved);

    // Takes a flat that nobody in the player's life has; nothing when the city has none left.
    struct Flat {
        int number;
        std::string sceneName;
        int bedrooms;
    };
    std::optional<Flat> ReserveFreeFlat();

    // Gives the player a large house, tells them so and saves.
    void AssignNewHouseAsGift();

    // The player, and the family who live with them, move into a held house or onto the street.
    void MoveInto(const Ref<HouseData>& house);
    void LoseHome();

    // The player's year. A house that is paid off, or cannot be paid for, changes hands when its popup is shown.
    void ProcessMyPropertyRentOutYearly();
    void ProcessMyPropertyRentOrMortgageYearly();
    int64_t YearlyRentFromTenant(const HouseData& house);
};

} // namespace TOVRENNA_FILES::Scripts
