#pragma once

#include "scripts/warlord/records/warlord_types.h"

#include <string>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

// What upkeep costs and gains: the repair-cost bounds of each kind, and the training tiers by skill.
class WarlordUpkeepCosts {
public:
    // A price is drawn from the first bound up to the second less one.
    static std::pair<int, int> RepairCostRange(EquipmentType type);
    static std::pair<int, int> RepairCostRange(FacilityType type);

    // The reputation a company needs before the market sells it an item of the type.
    static int RequiredReputation(EquipmentType type);

    // Both ranges include their ends.
    struct TrainingTier {
        int priceFrom, priceTo, gainFrom, gainTo;
    };
    static TrainingTier TrainingTierOf(int skill);

    // A line on how members of the role took the morale boost or the training.
    static std::string BoostMoraleLine(PersonnelType role);
    static std::string TrainingLine(PersonnelType role);
};

} // namespace TOVRENNA_FILES::Scripts
