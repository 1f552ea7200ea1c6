#pragma once

#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

// A group action's cost, item by item, and its total: 100 for each point below the maximum.
struct GroupSummary {
    std::string text;
    int64_t total = 0;
};

// What a group repair, refuel or treatment lists, and the change it makes to every listed item once paid.
// Broken equipment is left out of both equipment summaries and their treatments, since no repair mends it.
class WarlordGroupSummaries {
public:
    static constexpr int CostPerPoint = 100;

    static GroupSummary FacilitiesRepair(const PrivateMilitaryCompany& company);
    static GroupSummary EquipmentRepair(const PrivateMilitaryCompany& company);
    static GroupSummary EquipmentRefuel(const PrivateMilitaryCompany& company);
    static GroupSummary Healing(const PrivateMilitaryCompany& company);
    static GroupSummary MoraleBoost(const PrivateMilitaryCompany& company);
    static GroupSummary Training(const PrivateMilitaryCompany& company);

    static void RepairAllFacilities(PrivateMilitaryCompany& company);
    static void RepairAllEquipment(PrivateMilitaryCompany& company);
    static void RefuelAllEquipment(PrivateMilitaryCompany& company);
    static void HealAllPersonnel(PrivateMilitaryCompany& company);
    static void BoostMoraleAllPersonnel(PrivateMilitaryCompany& company);

    // Each member gains a fresh 3 to 5 points, whatever the summary charged.
    static void TrainAllPersonnel(PrivateMilitaryCompany& company);
};

} // namespace TOVRENNA_FILES::Scripts
