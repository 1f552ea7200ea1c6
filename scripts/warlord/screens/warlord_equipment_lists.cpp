#include "scripts/warlord/screens/warlord_equipment_lists.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

template <engine::NamedEnum E>
std::string Spaced(E value)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(value));
}

using Details = DynamicDetailsActionsController;

// Sections of items: each heading is "Name (count)"; the first row of each carries it.
void AddSection(std::vector<WarlordRow>& rows, const std::string& name, const std::vector<Ref<PMCEquipment>>& items,
                const std::function<WarlordRow(const Ref<PMCEquipment>&, int)>& rowOf)
{
    for (int index = 0; index < engine::Count(items); ++index) {
        WarlordRow row = rowOf(items[index], index);
        if (index == 0)
            row.heading = name + " (" + std::to_string(items.size()) + ")";
        rows.push_back(std::move(row));
    }
}

WarlordRow OwnedRow(const Ref<PMCEquipment>& item, int index)
{
    WarlordRow row{.title = item->Name(),
                   .subtitle = Spaced(item->CategoryType()) + " · Power: " + std::to_string(item->Power()) + "%",
                   .icon = item->IconPath(),
                   .facts = item->Description()};
    if (item->IsBroken()) {
        row.subtitle = Spaced(item->CategoryType()) + " · Years Used: " + std::to_string(item->YearsUsed());
        row.facts = "Destroyed";
        row.muted = true;
        return row;
    }
    row.ring = item->Condition();
    row.ringCaption = "Condition";
    if (!item->IsAvailable()) {
        row.muted = true;
        row.marker = "Not Available";
        return row;
    }
    row.onTap = [index, uid = item->UID()] {
        Details(DetailsViewType::WarlordEquipment, "", index, uid).SetupControllerAndSpawnView();
    };
    return row;
}

} // namespace

void WarlordWeaponsAndEquipmentListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<WarlordWeaponsAndEquipmentListView>(Model.ViewPrefabPath, true);
}

void WarlordWeaponsAndEquipmentListView::Awake()
{
    WarlordListView::Awake();
    const auto company = Company();
    if (!company)
        return;
    const std::vector<Ref<PMCEquipment>> operating = company->OperatingEquipments();
    const auto ofCategory = [&](EquipmentCategoryType category) {
        std::vector<Ref<PMCEquipment>> items;
        for (const auto& item : operating)
            if (item->CategoryType() == category)
                items.push_back(item);
        return items;
    };
    std::vector<Ref<PMCEquipment>> broken;
    for (const auto& item : company->Equipments())
        if (item->IsBroken())
            broken.push_back(item);

    std::vector<WarlordRow> rows;
    AddSection(rows, "Machinery", ofCategory(EquipmentCategoryType::Machinery), OwnedRow);
    AddSection(rows, "Ammo", ofCategory(EquipmentCategoryType::Ammo), OwnedRow);
    AddSection(rows, "Air", ofCategory(EquipmentCategoryType::Air), OwnedRow);
    AddSection(rows, "Broken", broken, OwnedRow);
    ShowRows(std::move(rows));

    constexpr FacilityType needs[] = {FacilityType::RepairBay, FacilityType::FuelDepot};
    ShowActions({.entries = InteractionsStructureDataService::GetInteractions_Warlord_EquipmentMenu(),
                 .hasItems = !operating.empty(),
                 .emptyTitle = "No Equipment",
                 .emptyText = "You have no equipment.",
                 .isGrey =
                     [company, empty = operating.empty(), needs](int index) {
                         if (index == 0)
                             return false;
                         return empty ||
                                (index <= 2 && !WarlordSteps::FacilityIsOperational(company->Base(), needs[index - 1]));
                     },
                 .dispatch = InteractionsService::ExecuteInteractionActivity_Warlord_EquipmentMenu});
    RecordForReturn([] { WarlordWeaponsAndEquipmentListController().SetupControllerAndSpawnView(); });
}

void WarlordMarketListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<WarlordMarketListView>(Model.ViewPrefabPath, true, Model);
}

void WarlordMarketListView::Awake()
{
    WarlordListView::Awake();
    const bool isEquipment = model.ViewType == WarlordMarketListModel::MarketViewType::Equipment;
    Owner().SetName(Owner().Name() + (isEquipment ? "_Equipment" : "_Facility"));
    Root().Set("title", isEquipment ? "Market" : "Build");
    const auto company = Company();
    if (!company)
        return;
    const int64_t account = company->Finances()->BankAccountBusiness();
    using namespace SharedConstants::Colors;
    Find("BankBalance")
        .SetText(Money(account))
        .Set("tint", account < 0    ? AppColorRed
                     : account == 0 ? engine::Color{0.45f, 0.45f, 0.45f}
                                    : AppColorGreen);
    ShowRows(isEquipment ? EquipmentRows(*company) : FacilityRows(*company));
    RecordForReturn([type = model.ViewType] { WarlordMarketListController(type).SetupControllerAndSpawnView(); });
}

std::vector<WarlordRow> WarlordMarketListView::EquipmentRows(const PrivateMilitaryCompany& company) const
{
    engine::Log("CHECK equipmentsForSale.Count: " + std::to_string(company.EquipmentsForSaleOnMarket().size()));
    std::vector<WarlordRow> rows;
    for (const auto& [market, name] :
         {std::pair{MarketType::Government, "Government"}, std::pair{MarketType::Corporate, "Corporate"},
          std::pair{MarketType::BlackMarket, "Black Market"}}) {
        std::vector<Ref<PMCEquipment>> offers;
        for (const auto& offer : company.EquipmentsForSaleOnMarket())
            if (offer->SellsOnMarketType() == market)
                offers.push_back(offer);
        // Every market keeps its heading, also when it offers nothing this year.
        if (offers.empty()) {
            rows.push_back({.heading = name, .title = "Nothing on offer this year", .muted = true});
            continue;
        }
        for (int index = 0; index < engine::Count(offers); ++index) {
            const auto& offer = offers[index];
            rows.push_back({.heading = index == 0 ? name : "",
                            .title = offer->Name(),
                            .subtitle = Spaced(offer->CategoryType()),
                            .detail = Money(offer->Value()),
                            .icon = offer->IconPath(),
                            .facts = offer->Description(),
                            .onTap = [index, uid = offer->UID()] {
                                Details(DetailsViewType::WarlordMarket, "", index, uid).SetupControllerAndSpawnView();
                            }});
        }
    }
    return rows;
}

std::vector<WarlordRow> WarlordMarketListView::FacilityRows(const PrivateMilitaryCompany& company) const
{
    std::vector<WarlordRow> rows;
    const auto& offers = company.Base()->FacilitiesToBuild();
    for (int index = 0; index < engine::Count(offers); ++index) {
        const auto& offer = offers[index];
        WarlordRow row{.heading = index == 0 ? "Facilities" : "",
                       .title = offer->Name(),
                       .subtitle = offer->Description(),
                       .icon = offer->ImagePath(),
                       .facts = "Spec: " + offer->Specifications()};
        if (WarlordSteps::FacilityExists(company.Base(), offer->Type())) {
            row.marker = "BUILT";
            row.markerTint = SharedConstants::Colors::AppColorGreen;
            row.muted = true;
        } else {
            row.detail = Money(offer->Value());
            row.onTap = [index, uid = offer->UID()] {
                Details(DetailsViewType::WarlordMarketBuildFacility, "", index, uid).SetupControllerAndSpawnView();
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace TOVRENNA_FILES::Scripts
