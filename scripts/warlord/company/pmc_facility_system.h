#pragma once

#include "scripts/warlord/records/pmc_forces.h"

#include <string>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

class PMCFinances;
class PrivateMilitaryCompany;

// A summary of a group treatment: its text, every line ending with a line break, and its total cost.
using PMCGroupSummary = std::pair<std::string, int>;

// The facilities of one base. Made for the base at each use; it keeps nothing.
class PMCFacilitySystem {
public:
    static constexpr int RepairCostPerUnit = 100;

    explicit PMCFacilitySystem(Ref<PMCBase> base) : base(std::move(base)) {}

    // A base holds one facility of each type: a second is refused with a log line and nothing is saved.
    void AddFacility(FacilityType type, std::string description, std::string specifications, int capacity,
                     std::string imagePath, std::string prefabName, int64_t value);
    void RemoveFacility(const Ref<PMCFacility>& facility);
    void RepairFacility(const Ref<PMCFacility>& facility, int repairValue);

    bool CheckIfFacilityExists(FacilityType type) const;
    // Built and above 10 condition.
    bool CheckIfFacilityIsOperational(FacilityType type) const;
    Ref<PMCFacility> FindFacility(FacilityType type) const;

    // The price range of one repair: the lowest, and the highest left out.
    std::pair<int, int> GetRequiredRepairCost(FacilityType type) const;

    // The caller takes the summary's total from the company's account first; then every damaged facility is mended,
    // none skipped for want of money that has already been paid.
    PMCGroupSummary GenerateGroupRepairSummary() const;
    void RepairAllFacilities();

    // A generated company's facilities: 1 to 11 of distinct types, always with a Command Center when there is one.
    std::vector<Ref<PMCFacility>> GenerateRandomFacilities(const Ref<PrivateMilitaryCompany>& company) const;

private:
    Ref<PMCBase> base;
};

} // namespace TOVRENNA_FILES::Scripts
