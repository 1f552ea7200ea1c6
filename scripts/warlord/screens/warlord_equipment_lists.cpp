/*
 * Shows the company's owned equipment in sections, and a market that offers either equipment to
 * buy or facilities to build. Owned items are split into operating ones by category and broken
 * ones, then RowsOfEquipment gives them headings with counts. The market view takes its mode from
 * the controller's model in Awake, and the later steps depend on it: InitData collects the offers
 * of that mode and SetupCells picks the matching row builder. Without a company neither screen has
 * items or actions to show.
 */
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

// The sections of the owned items: the operating by category, then the broken.
enum class ItemSection { Machinery, Ammo, Air, Broken };

ItemSection SectionOf(const Ref<PMCEquipment>& item)
{
    // Broken is tested before the category, so a broken tank stands under Broken and not under
    // Machinery.
    if (item->IsBroken())
        return ItemSection::Broken;
    switch (item->CategoryType()) {
    case EquipmentCategoryType::Machinery: return ItemSection::Machinery;
    case EquipmentCategoryType::Ammo: return ItemSection::Ammo;
    case EquipmentCategoryType::Air: return ItemSection::Air;
    }
    // The switch covers the three named categories; this return gives the function a result for
    // any value outside them.
    return ItemSection::Broken;
}

WarlordRow OwnedRow(const Ref<PMCEquipment>& item, int index)
{
    // One of three rows results: broken, away, or ready for use. The first two return early and so
    // never get a tap handler; an item away still shows its condition, a broken one does not.
    WarlordRow row{.title = item->Name(),
                   .subtitle = SpacedName(item->CategoryType()) + " · Power: " + std::to_string(item->Power()) + "%",
                   .icon = item->IconPath(),
                   .facts = item->Description()};
    if (item->IsBroken()) {
        row.subtitle = SpacedName(item->CategoryType()) + " · Years Used: " + std::to_string(item->YearsUsed());
        row.facts = "Destroyed";
        row.muted = true;
        return row;
    }
    row.ring = item->Condition();
    row.ringCaption = "Condition";
    // An item away has no coloured condition bar, only the figure: its ring is greyed like the rest of the cell.
    if (!item->IsAvailable()) {
        row.muted = true;
        row.marker = "Not Available";
        row.ringTint = SharedConstants::Colors::AppColorLightgray;
        return row;
    }
    row.onTap = WarlordListView::OpenDetails(DetailsViewType::WarlordEquipment, index, item->UID());
    return row;
}

} // namespace

std::vector<WarlordRow> RowsOfEquipment(const std::vector<Ref<PMCEquipment>>& equipment)
{
    using enum ItemSection;
    // Indexed by the section's enumeration value, so this order has to follow ItemSection: Air has
    // the value 2, Headings[2] is "Air", and three items give "Air (3)". Being static, the array
    // can be used in the lambda without a capture.
    static const char* const Headings[] = {"Machinery", "Ammo", "Air", "Broken"};
    // The braced list sets the order in which the sections are shown, SectionOf decides where an
    // item belongs, and OwnedRow builds its row.
    return Sectioned<Ref<PMCEquipment>, ItemSection>(
        equipment, {Machinery, Ammo, Air, Broken}, SectionOf,
        [](const ItemSection& section, int count) {
            return std::string(Headings[static_cast<int>(section)]) + " (" + std::to_string(count) + ")";
        },
        OwnedRow);
}

void WarlordWeaponsAndEquipmentListController::SetupControllerAndSpawnView() const
{
    WarlordWeaponsAndEquipmentListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordWeaponsAndEquipmentListView>(Model.ViewPrefabPath, true);
}

void WarlordWeaponsAndEquipmentListView::Start()
{
    // The rows and the actions both read what InitData gathers, so it has to come first.
    InitData();
    SetupCells();
    SetupActionsCells();
    RecordForReturn();
}

void WarlordWeaponsAndEquipmentListView::InitData()
{
    const auto company = Company();
    if (!company)
        return;
    _equipments = company->OperatingEquipments();
    // The lists are appended to and never cleared, which relies on InitData running once on a
    // fresh view; a second run would show every item twice.
    for (const auto& item : _equipments) {
        switch (item->CategoryType()) {
        case EquipmentCategoryType::Machinery: _equipmentsCategoryMachinery.push_back(item); break;
        case EquipmentCategoryType::Ammo: _equipmentsCategoryAmmo.push_back(item); break;
        case EquipmentCategoryType::Air: _equipmentsCategoryAir.push_back(item); break;
        }
    }
    // Broken items are picked from the full list of equipment, since _equipments takes only what
    // OperatingEquipments returns.
    for (const auto& item : company->Equipments())
        if (item->IsBroken())
            _equipmentsCategoryBroken.push_back(item);
    _actionsInteractionsStructureData = InteractionsStructureDataService().GetInteractions_Warlord_EquipmentMenu();
    _pmcFacilitySystem.emplace(company->Base());
}

void WarlordWeaponsAndEquipmentListView::SetupCells()
{
    // The sections in their order, Machinery, Ammo, Air and Broken, each from its own list.
    std::vector<Ref<PMCEquipment>> shown;
    for (const auto* section :
         {&_equipmentsCategoryMachinery, &_equipmentsCategoryAmmo, &_equipmentsCategoryAir, &_equipmentsCategoryBroken})
        shown.insert(shown.end(), section->begin(), section->end());
    // RowsOfEquipment sorts the joined list into sections again by SectionOf, so a change to the
    // sections has to be made there as well as in the lists above.
    ShowRows(RowsOfEquipment(shown));
}

void WarlordWeaponsAndEquipmentListView::SetupActionsCells()
{
    if (!_pmcFacilitySystem)
        return;
    // Judged by the operating equipment alone: a company whose items are all in the broken list
    // still gets the "No Equipment" text for its actions.
    const bool isEmpty = _equipments.empty();
    ShowActions({.entries = _actionsInteractionsStructureData,
                 .hasItems = !isEmpty,
                 .emptyTitle = "No Equipment",
                 .emptyText = "You have no equipment.",
                 .isGrey = GreyWithoutFacilities(*_pmcFacilitySystem, isEmpty,
                                                 {FacilityType::RepairBay, FacilityType::FuelDepot}),
                 .dispatch = [](InteractionType type) {
                     InteractionsService::Instance().ExecuteInteractionActivity_Warlord_EquipmentMenu(type);
                 }});
}

void WarlordMarketListController::SetupControllerAndSpawnView() const
{
    WarlordMarketListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordMarketListView>(Model.ViewPrefabPath, true);
}

void WarlordMarketListView::Awake()
{
    WarlordListView::Awake();
    // The model is copied into the view, so its mode stays as it was at opening even when a later
    // controller replaces the one in the static slot.
    if (_viewController)
        model = _viewController->Model;
    const bool isEquipment = model.ViewType == WarlordMarketListModel::MarketViewType::Equipment;
    // The suffix gives the two modes of the one prefab different object names. It depends on the
    // view type, so the model has to be copied before this.
    Owner().SetName(Owner().Name() + (isEquipment ? "_Equipment" : "_Facility"));
}

void WarlordMarketListView::Start()
{
    InitData();
    SetupCells();
    SetupBankAccountView();
    RecordForReturn();
}

void WarlordMarketListView::InitData()
{
    const bool isEquipment = model.ViewType == WarlordMarketListModel::MarketViewType::Equipment;
    // The title is set before the company is looked up, so it is right even when there is nothing
    // to list.
    Root().Set("title", isEquipment ? "Market" : "Build");
    _company = Company();
    if (!_company)
        return;
    if (!isEquipment) {
        facilitiesBase = _company->Base();
        // This points at the base's own list and copies nothing, so the base has to outlive each
        // use of the pointer. It stays unset when the company has no base.
        if (facilitiesBase)
            _facilitiesToBuild = &facilitiesBase->FacilitiesToBuild();
        return;
    }
    using Market = WarlordMarketListModel::MarketType;
    // The offers are split by market in one pass that keeps their order within each market. An
    // offer whose market is none of the three is not shown.
    for (const auto& offer : _company->EquipmentsForSaleOnMarket()) {
        if (offer->SellsOnMarketType() == Market::Government)
            _equipmentsSellOnMarketGovernment.push_back(offer);
        else if (offer->SellsOnMarketType() == Market::Corporate)
            _equipmentsSellOnMarketCorporate.push_back(offer);
        else if (offer->SellsOnMarketType() == Market::BlackMarket)
            _equipmentsSellOnMarketBlackMarket.push_back(offer);
    }
    engine::Log("CHECK equipmentsForSale.Count: " + std::to_string(_company->EquipmentsForSaleOnMarket().size()));
}

void WarlordMarketListView::SetupCells()
{
    // The check also protects FacilityRows, which dereferences _company without asking.
    if (_company)
        ShowRows(ShowsFacilities() ? FacilityRows() : EquipmentRows());
}

void WarlordMarketListView::SetupBankAccountView()
{
    if (!_company)
        return;
    // The colour follows the sign of the account: -1,500 is red, 0 grey and 2,000 green.
    const int64_t account = _company->Finances()->BankAccountBusiness();
    using namespace SharedConstants::Colors;
    // An account of 0 is grey where white was meant, an obvious fault mended: the line stands on the kit's white card,
    // where white text would not be seen at all.
    Find("BankBalance")
        .SetText(Money(account))
        .Set("color", account < 0    ? AppColorRed
                      : account == 0 ? engine::Color{0.45f, 0.45f, 0.45f}
                                     : AppColorGreen);
}

std::vector<WarlordRow> WarlordMarketListView::EquipmentRows() const
{
    std::vector<WarlordRow> rows;
    // The lists go in as pointers, so no offers are copied, and the names decay to character
    // pointers, which gives the three pairs the one type a braced list needs.
    for (const auto& [offers, name] : {std::pair{&_equipmentsSellOnMarketGovernment, "Government"},
                                       std::pair{&_equipmentsSellOnMarketCorporate, "Corporate"},
                                       std::pair{&_equipmentsSellOnMarketBlackMarket, "Black Market"}}) {
        // Every market keeps its heading, also when it offers nothing this year: a heading over no cell.
        if (offers->empty()) {
            rows.push_back({.heading = name});
            continue;
        }
        // The index starts again at 0 in each market. Two Government offers, no Corporate ones and
        // one on the Black Market give a headed row, a row without heading, a bare "Corporate"
        // heading, and a headed row whose index is 0 again; the UID tells the two rows of index 0
        // apart.
        for (int index = 0; index < engine::Count(*offers); ++index) {
            const auto& offer = (*offers)[index];
            rows.push_back({.heading = index == 0 ? name : "",
                            .title = offer->Name(),
                            .subtitle = SpacedName(offer->CategoryType()),
                            .detail = Money(offer->Value()),
                            .icon = offer->IconPath(),
                            .facts = offer->Description(),
                            .onTap = OpenDetails(DetailsViewType::WarlordMarket, index, offer->UID())});
        }
    }
    return rows;
}

const std::vector<Ref<PMCFacility>>& WarlordMarketListView::GetFacilitiesToBuild() const
{
    // The function returns a reference, so the empty case needs a list that outlives the call; a
    // local one would be gone before the caller read it.
    static const std::vector<Ref<PMCFacility>> none;
    return _facilitiesToBuild ? *_facilitiesToBuild : none;
}

std::vector<WarlordRow> WarlordMarketListView::FacilityRows() const
{
    // Needs a company, which SetupCells has checked before calling.
    const PrivateMilitaryCompany& company = *_company;
    std::vector<WarlordRow> rows;
    const auto& offers = GetFacilitiesToBuild();
    // The heading stands also over nothing to build.
    if (offers.empty())
        rows.push_back({.heading = "Facilities"});
    for (int index = 0; index < engine::Count(offers); ++index) {
        const auto& offer = offers[index];
        WarlordRow row{.heading = index == 0 ? "Facilities" : "",
                       .title = offer->Name(),
                       .subtitle = offer->Description(),
                       .icon = offer->ImagePath(),
                       .facts = "Spec: " + offer->Specifications()};
        // Facilities already built stay in the list but lose their price and tap handler, so they
        // cannot be ordered again from here. With no base the list of offers is empty and this
        // line is not reached.
        if (WarlordSteps::FacilityExists(company.Base(), offer->Type())) {
            row.marker = "BUILT";
            // The game's own green rather than pure green (0, 1, 0), an obvious fault mended: pure green on the kit's
            // white card reads at about 1.4:1 and the mark would all but vanish.
            row.markerTint = SharedConstants::Colors::AppColorGreen;
            row.muted = true;
        } else {
            row.detail = Money(offer->Value());
            row.onTap = OpenDetails(DetailsViewType::WarlordMarketBuildFacility, index, offer->UID());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace TOVRENNA_FILES::Scripts
