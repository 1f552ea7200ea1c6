#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/warlord/records/pmc_forces.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;
// This year's offers of equipment and of facilities, made afresh from the packaged tables.
class PMCMarketSystem {
public:
    explicit PMCMarketSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    // One offer per row of the table, each with its price drawn and, for equipment, its market.
    std::vector<Ref<PMCEquipment>> GetGeneratedEquipmentsForSaleOnMarket() const;
    std::vector<Ref<PMCFacility>> GetGeneratedFacilitiesToBuild() const;

    // A row of the equipment table as read. A kind that names nothing known is logged and read as the fallback kind
    // (`Machinery`, `SUV`, `Vehicle`; `CommandCenter` for a facility), so the row is still offered, as is a row whose
    // texts are empty; a row without a price range of two values is left out with a log line.
    struct EquipmentRow {
        std::string title, description, imageName, prefabName;
        EquipmentType type{};
        EquipmentCategoryType category{};
        MachineryType machinery{};
        int64_t lowest = 0, highest = 0;
    };
    struct FacilityRow {
        std::string description, specifications, imageName, prefabName;
        FacilityType type{};
        int capacity = 0;
        int64_t lowest = 0, highest = 0;
    };
    static std::optional<EquipmentRow> ReadRow(const JsonModel::WarlordEquipment& source, size_t index);
    static std::optional<FacilityRow> ReadRow(const JsonModel::WarlordFacility& source, size_t index);

    // Read once a run.
    static const std::vector<EquipmentRow>& EquipmentRows();
    static const std::vector<FacilityRow>& FacilityRows();

    // A new record with the offer's values and an identity of its own.
    static Ref<PMCEquipment> CopyOf(const Ref<PMCEquipment>& offer);
    static Ref<PMCFacility> CopyOf(const Ref<PMCFacility>& offer);

private:
    static std::vector<EquipmentRow> ReadEquipmentRows();
    static std::vector<FacilityRow> ReadFacilityRows();

    Ref<PrivateMilitaryCompany> company;
};

} // namespace TOVRENNA_FILES::Scripts
