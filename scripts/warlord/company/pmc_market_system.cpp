#include "scripts/warlord/company/pmc_market_system.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/warlord/company/warlord_parsing.h"

#include <fmt/format.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* EquipmentFile = "WarlordEquipment";
constexpr const char* FacilityFile = "WarlordBaseFacilities";

// A range that is not two values, lowest first, has no price to draw from: read as it stands it would index past its
// end or draw from an empty span, so the row is left out with a log line rather than crash the year.
bool HasRange(const std::vector<int64_t>& range, const char* file, size_t row)
{
    if (range.size() == 2 && range[0] <= range[1])
        return true;
    engine::Log(fmt::format("{} row {}: the price range needs two values, lowest first; row left out", file, row));
    return false;
}

// A kind in a table is read whatever its case; one that names nothing known is told in the log and read as the
// fallback, which keeps the row on the market.
template <engine::NamedEnum E>
E KindOrFallback(std::string_view text, E fallback, std::string_view complaint)
{
    if (const auto kind = ParseIgnoringCase<E>(text))
        return *kind;
    engine::Log(std::string(complaint) + std::string(text));
    return fallback;
}

} // namespace

namespace {

// The tables as read once a run: every year prices every offer on the board from them. Nothing slow runs inside a tap,
// so the main screen reads them ahead in quiet frames and the Live tap finds them read; a row's complaints about its
// kinds are therefore logged with that first reading, not with every year's offers.
struct ReadTables {
    std::optional<std::vector<PMCMarketSystem::EquipmentRow>> equipment;
    std::optional<std::vector<PMCMarketSystem::FacilityRow>> facilities;
};

} // namespace

const std::vector<PMCMarketSystem::EquipmentRow>& PMCMarketSystem::EquipmentRows()
{
    auto& read = engine::RunWide<ReadTables>().equipment;
    if (!read)
        read = ReadEquipmentRows();
    return *read;
}

const std::vector<PMCMarketSystem::FacilityRow>& PMCMarketSystem::FacilityRows()
{
    auto& read = engine::RunWide<ReadTables>().facilities;
    if (!read)
        read = ReadFacilityRows();
    return *read;
}

std::optional<PMCMarketSystem::EquipmentRow> PMCMarketSystem::ReadRow(const JsonModel::WarlordEquipment& source,
                                                                      size_t index)
{
    const auto category =
        KindOrFallback(source.CategoryType, EquipmentCategoryType::Machinery, "Invalid equipment category type: ");
    const auto type = KindOrFallback(source.Type, EquipmentType::SUV, "Invalid equipment type: ");
    const auto machinery =
        KindOrFallback(source.MachineryType, MachineryType::Vehicle, "Invalid equipment machinery type: ");
    if (!HasRange(source.PriceRange, EquipmentFile, index))
        return std::nullopt;
    return EquipmentRow{source.Title, source.Description, source.ImageName,     source.PrefabName,   type,
                        category,     machinery,          source.PriceRange[0], source.PriceRange[1]};
}

std::optional<PMCMarketSystem::FacilityRow> PMCMarketSystem::ReadRow(const JsonModel::WarlordFacility& source,
                                                                     size_t index)
{
    const auto type = KindOrFallback(source.FacilityType, FacilityType::CommandCenter, "Invalid facility type: ");
    if (!HasRange(source.PriceRange, FacilityFile, index))
        return std::nullopt;
    return FacilityRow{source.Description, source.Specifications, source.ImageName,    source.PrefabName, type,
                       source.Capacity,    source.PriceRange[0],  source.PriceRange[1]};
}

// The complaints about a row's kinds come once a run, when the table is first read.
std::vector<PMCMarketSystem::EquipmentRow> PMCMarketSystem::ReadEquipmentRows()
{
    const auto table = LoadJsonService().LoadJSON_WarlordEquipment();
    std::vector<EquipmentRow> rows;
    for (size_t index = 0; index < table.size(); ++index)
        if (auto row = ReadRow(table[index], index))
            rows.push_back(std::move(*row));
    return rows;
}

std::vector<PMCMarketSystem::FacilityRow> PMCMarketSystem::ReadFacilityRows()
{
    const auto table = LoadJsonService().LoadJSON_WarlordBaseFacilities();
    std::vector<FacilityRow> rows;
    for (size_t index = 0; index < table.size(); ++index)
        if (auto row = ReadRow(table[index], index))
            rows.push_back(std::move(*row));
    return rows;
}

// The draws of a row come in this order: market, price, power. A bomb is sold on the black market only.
std::vector<Ref<PMCEquipment>> PMCMarketSystem::GetGeneratedEquipmentsForSaleOnMarket() const
{
    const auto& rows = EquipmentRows();
    engine::Log(fmt::format("CHECK equipments.Count: {}", rows.size()));
    std::vector<Ref<PMCEquipment>> offers;
    for (const auto& row : rows) {
        engine::Log(fmt::format("equipmentCategoryTypeInUse: {}", engine::NameOf(row.category)));
        engine::Log(fmt::format("equipmentTypeInUse: {}", engine::NameOf(row.type)));
        engine::Log(fmt::format("machineryTypeInUse: {}", engine::NameOf(row.machinery)));
        auto market = static_cast<MarketType>(SharedRandom().Next(0, 3));
        if (row.type == EquipmentType::NukeBomb)
            market = MarketType::BlackMarket;
        const int64_t price = ProbabilityAndRandomizerService().GetRandomLong(row.lowest, row.highest);
        offers.push_back(New<PMCEquipment>(
            row.title, row.description, "Icons/UniqueProfession/Warlord/Equipment/" + row.imageName, row.prefabName,
            row.type, row.category, row.machinery, market, price, WayObtainedType::Purchased, 100, 100));
    }
    return offers;
}

std::vector<Ref<PMCFacility>> PMCMarketSystem::GetGeneratedFacilitiesToBuild() const
{
    std::vector<Ref<PMCFacility>> offers;
    for (const auto& row : FacilityRows()) {
        engine::Log(fmt::format("facilityTypeInUse: {}", engine::NameOf(row.type)));
        const int64_t price = ProbabilityAndRandomizerService().GetRandomLong(row.lowest, row.highest);
        offers.push_back(New<PMCFacility>(row.type, row.description, row.specifications, row.capacity,
                                          "Icons/UniqueProfession/Warlord/Facilities/" + row.imageName, row.prefabName,
                                          price));
    }
    return offers;
}

Ref<PMCEquipment> PMCMarketSystem::CopyOf(const Ref<PMCEquipment>& offer)
{
    auto item =
        New<PMCEquipment>(offer->Name(), offer->Description(), offer->IconPath(), offer->PrefabName(), offer->Type(),
                          offer->CategoryType(), offer->MachineType(), offer->SellsOnMarketType(), offer->Value(),
                          offer->ObtainedType(), offer->Condition(), offer->Fuel());
    item->SetPower(offer->Power());
    return item;
}

Ref<PMCFacility> PMCMarketSystem::CopyOf(const Ref<PMCFacility>& offer)
{
    return New<PMCFacility>(offer->Type(), offer->Description(), offer->Specifications(), offer->Capacity(),
                            offer->ImagePath(), offer->PrefabName(), offer->Value());
}

} // namespace TOVRENNA_FILES::Scripts
