#pragma once

#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/records/pmc_forces.h"

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;

// The vehicles, aircraft and bombs of one company. Made for the company at each use; it keeps nothing.
class PMCEquipmentSystem {
public:
    static constexpr int RepairCostPerUnit = 100;
    static constexpr int RefuelCostPerUnit = 100;

    explicit PMCEquipmentSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    // Raise condition or fuel by the amount, up to 100. Nothing is saved.
    void RepairEquipment(const Ref<PMCEquipment>& item, int amount) const { item->IncreaseCondition(amount); }
    void RefuelEquipment(const Ref<PMCEquipment>& item, int amount) const { item->IncreaseFuel(amount); }

    // Both save the life. Removing an item lowers the company's strength.
    void AddEquipment(const Ref<PMCEquipment>& item);
    void RemoveEquipment(const Ref<PMCEquipment>& item);
    // The player's item whose UID contains the text, if any.
    void RemoveEquipmentByUID(const std::string& uid);
    void BreakEquipment(const Ref<PMCEquipment>& item) const;

    // The summaries list every item short of full, a broken one too, which is mended to full and stays broken. The
    // caller pays the total first; then every item that the summary listed is treated, since the money for all of
    // them has already left the account: skipping one for want of the balance left would keep its price for nothing.
    PMCGroupSummary GenerateGroupRepairSummary() const;
    PMCGroupSummary GenerateGroupRefuelSummary() const;
    void RepairAllEquipment();
    void RefuelAllEquipment();

    // What a purchase needs: ("Transaction approved.", 0), or the seller's refusal and the reputation needed.
    int GetRequiredReputation(EquipmentType type) const;
    std::pair<std::string, int> GetRejectionMessageAndReputationRequired(EquipmentType type, int reputation) const;

    // The price range of one repair: the lowest, and the highest left out.
    std::pair<int, int> GetRequiredRepairCost(EquipmentType type) const;
    // A price drawn from the equipment table's last row of the type; 0 when there is none.
    int64_t GetValueOfEquipment(EquipmentType type) const;
    std::string GetSaleMessage(EquipmentType type) const;
    float GetTotalHealthConditionOfAllEquipment(const std::vector<Ref<PMCEquipment>>& items) const;

    // A generated company's items: up to count picks among this year's offers, no bomb, each its own record.
    std::vector<Ref<PMCEquipment>> GenerateRandomEquipment(const Ref<PrivateMilitaryCompany>& company, int count) const;

private:
    std::vector<Ref<PMCEquipment>> Treatable() const;

    Ref<PrivateMilitaryCompany> company;
};

} // namespace TOVRENNA_FILES::Scripts
