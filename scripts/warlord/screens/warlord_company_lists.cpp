/*
 * Shows four lists about the player's company: its base facilities, its clients, the contracts of
 * one client and its rivals. A controller puts itself in its view's static slot and spawns the
 * prefab; the view then fills its member lists from Company() in InitData and turns them into rows
 * for ShowRows in SetupCells. With no company the member lists stay empty and the screen shows an
 * empty list. Tappable rows carry a handler made by OpenDetails from the kind of details, the
 * position in the list and the UID. The facilities screen also has a row of group actions.
 */
#include "scripts/warlord/screens/warlord_company_lists.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {

void WarlordBaseFacilitiesListController::SetupControllerAndSpawnView() const
{
    // The view is given its controller through a static slot, which has to be filled before the
    // spawn; the next opening overwrites it.
    WarlordBaseFacilitiesListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordBaseFacilitiesListView>(Model.ViewPrefabPath, true);
}

void WarlordBaseFacilitiesListView::Start()
{
    // InitData has to run first: the rows need _facilities, and the action row needs the menu
    // entries and the facility system as well.
    InitData();
    SetupCells();
    SetupActionsCells();
    RecordForReturn();
}

void WarlordBaseFacilitiesListView::InitData()
{
    const auto company = Company();
    if (!company)
        return;
    // The vector is copied, so the set of rows and their indices stay as they were at opening,
    // while the facilities themselves are shared through their Refs.
    _facilities = company->Base()->Facilities();
    _actionsInteractionsStructureData = InteractionsStructureDataService().GetInteractions_Warlord_FacilitiesMenu();
    // The system can be built only around a base, hence the optional. Left empty when there is no
    // company, it tells SetupActionsCells to show no actions.
    _pmcFacilitySystem.emplace(company->Base());
}

// The kit's row has one line under its title, so the cell's caption and its "Yes" or "No" share it, and the kit's ring
// stands for both the condition bar and the circle (the engine layer, as the list screens' base says).
void WarlordBaseFacilitiesListView::SetupCells()
{
    std::vector<WarlordRow> rows;
    for (int index = 0; index < engine::Count(_facilities); ++index) {
        const auto& facility = _facilities[index];
        if (index > 0)
            engine::Log("_facilities[i].Description: " + facility->Description());
        // The subtitle starts from a std::string because the choice between "Yes" and "No" yields
        // a plain character pointer, and two such pointers cannot be added.
        rows.push_back({.title = facility->Name(),
                        .subtitle = std::string("Operational: ") + (facility->IsOperational() ? "Yes" : "No"),
                        .icon = facility->ImagePath(),
                        .facts = facility->Specifications(),
                        .ring = facility->Condition(),
                        .ringCaption = "Condition",
                        .onTap = OpenDetails(DetailsViewType::WarlordFacilities, index, facility->UID())});
    }
    ShowRows(std::move(rows));
}

void WarlordBaseFacilitiesListView::SetupActionsCells()
{
    if (!_pmcFacilitySystem)
        return;
    // The grey-out check of the action row (CheckAndGrayOutCell, then GrayOutCell) is the row's isGrey, which the
    // list screens' base asks of each slot as it lays the row out: the engine layer's kit greys a slot by its muted
    // state, so no cell is recoloured by hand. A tap on a row or an action (CellClicked, CellClickedAction) is the
    // base's too.
    ShowActions({.entries = _actionsInteractionsStructureData,
                 .hasItems = !_facilities.empty(),
                 .emptyTitle = "No Facilities",
                 .emptyText = "You have no facilities.",
                 .isGrey =
                     [facilities = *_pmcFacilitySystem](int index) {
                         // Only the first slot can be grey, and it is unless a repair bay both
                         // exists and is operational. A bay that is built but out of operation
                         // passes the first test and fails the second, so slot 0 is grey while
                         // slot 1 is not. The rule goes by position, so a change in the order of
                         // the menu entries moves it to another action. The lambda holds its own
                         // copy of the facility system and needs nothing from the view.
                         return index == 0 && (!facilities.CheckIfFacilityExists(FacilityType::RepairBay) ||
                                               !facilities.CheckIfFacilityIsOperational(FacilityType::RepairBay));
                     },
                 .dispatch =
                     [](InteractionType type) {
                         InteractionsService::Instance().ExecuteInteractionActivity_Warlord_FacilitiesMenu(type);
                     }});
}

void WarlordClientsListController::SetupControllerAndSpawnView() const
{
    WarlordClientsListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordClientsListView>(Model.ViewPrefabPath, true);
}

void WarlordClientsListView::Start()
{
    InitData();
    SetupCells();
    RecordForReturn();
}

void WarlordClientsListView::InitData()
{
    // A missing company is no error here: _clients stays empty and SetupCells lays out no rows.
    if (const auto company = Company())
        _clients = company->Clients();
}

void WarlordClientsListView::SetupCells()
{
    std::vector<WarlordRow> rows;
    for (int index = 0; index < engine::Count(_clients); ++index) {
        const auto& client = _clients[index];
        // The index and the UID both come from _clients, the list the rows are built from, so the
        // position handed to the details is the row's place on this screen.
        rows.push_back({.title = client->Name(),
                        .subtitle = SpacedName(client->Faction()),
                        .icon = client->ImagePath(),
                        .facts = client->Description(),
                        .ring = client->TrustLevel(),
                        .ringCaption = "Trust",
                        .onTap = OpenDetails(DetailsViewType::WarlordClients, index, client->UID())});
    }
    ShowRows(std::move(rows));
}

void WarlordFinishedClientsContractsListController::SetupControllerAndSpawnView() const
{
    WarlordFinishedClientsContractsListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordFinishedClientsContractsListView>(Model.ViewPrefabPath, true);
}

void WarlordFinishedClientsContractsListView::Awake()
{
    // This override does not call the list base's Awake, so the set-up it needs is done here step
    // by step. A step added to the base's Awake will not reach this screen by itself.
    BaseInitialize();
    KeepMainPrefabContainer();
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(false); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void WarlordFinishedClientsContractsListView::Start()
{
    // Unlike the other three screens, this one does not call RecordForReturn, which keeps it out
    // of the Return history.
    InitData();
    SetupCells();
}

void WarlordFinishedClientsContractsListView::InitData()
{
    const auto company = Company();
    // The client's UID comes from the controller, so an empty slot leaves nothing to look up and
    // the list stays empty, as it does when no client matches.
    if (!company || !_viewController)
        return;
    const std::string& clientUID = _viewController->Model.ClientUID;
    const auto client = engine::FindFirst(
        company->Clients(), [&](const Ref<PMCClient>& one) { return engine::Contains(one->UID(), clientUID); });
    // Contracts of every status are taken over, so SetupCells has to deal with those that are
    // neither completed nor failed.
    if (client)
        _finishedContracts = client->Contracts();
}

void WarlordFinishedClientsContractsListView::SetupCells()
{
    std::vector<WarlordRow> rows;
    using namespace SharedConstants::Colors;
    for (const auto& contract : _finishedContracts) {
        const PMCContractStatus status = contract->Status();
        const bool completed = status == PMCContractStatus::Completed;
        const bool failed = status == PMCContractStatus::Failed;
        // The sign follows the outcome, not the number: a value of 5 shows as "+5%" on a completed
        // contract, "-5%" on a failed one and "5%" on any other. The reward is likewise shown only
        // when completed and reads "None" otherwise.
        const std::string sign = completed ? "+" : failed ? "-" : "";
        // No tap handler is set on these rows; they carry all they have to show.
        WarlordRow row{.title = contract->Name(),
                       .subtitle = SpacedName(contract->ActiveMissionType()),
                       .detail = completed ? Money(contract->RewardValue()) : "None",
                       .icon = contract->ImagePath(),
                       .facts = "Reputation: " + sign + std::to_string(contract->ReputationValue()) + "%\n" +
                                contract->Description(),
                       .marker = std::string(engine::NameOf(status))};
        // The game's own green and the row's bad colour rather than pure green and red: white text on a pure green
        // pill cannot be read, and the colours keep to the screens' palette.
        if (completed)
            row.markerTint = AppColorGreen;
        else if (!failed)
            row.markerTint = AppColorLightgray;
        rows.push_back(std::move(row));
    }
    ShowRows(std::move(rows));
}

void WarlordRivalPMCsListController::SetupControllerAndSpawnView() const
{
    WarlordRivalPMCsListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordRivalPMCsListView>(Model.ViewPrefabPath, true);
}

void WarlordRivalPMCsListView::Start()
{
    InitData();
    SetupCells();
    RecordForReturn();
}

void WarlordRivalPMCsListView::InitData()
{
    if (const auto company = Company())
        _rivals = company->RivalCompanies();
}

void WarlordRivalPMCsListView::SetupCells()
{
    std::vector<WarlordRow> rows;
    // Eliminated rivals keep their place in the count. With the first rival eliminated and the
    // second active, the second opens its details with index 1, its position in _rivals and not
    // among the active ones.
    for (int index = 0; index < engine::Count(_rivals); ++index) {
        const auto& rival = _rivals[index];
        WarlordRow row{.title = rival->Name(), .icon = rival->LogoImagePath()};
        // An eliminated rival gets a marker with the reason and no ring, facts or tap handler, so
        // its details cannot be opened from here.
        if (rival->Status() == RivalStatus::Eliminated) {
            row.marker = "ELIMINATED (" + rival->EliminationReason() + ")";
            row.markerTint = SharedConstants::Colors::AppColorLightgray;
            row.muted = true;
        } else {
            row.subtitle = rival->MottoSlogan();
            // The two figures of an active rival are different measures: the text gives its
            // reputation and the ring its strength.
            row.facts = "Reputation: " + std::to_string(rival->Reputation()->ReputationValue()) + "%";
            row.ring = rival->Reputation()->StrengthValue();
            row.ringCaption = "Strength";
            row.onTap = OpenDetails(DetailsViewType::WarlordRivals, index, rival->UID());
        }
        rows.push_back(std::move(row));
    }
    ShowRows(std::move(rows));
}

} // namespace TOVRENNA_FILES::Scripts
