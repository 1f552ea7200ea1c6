#include "scripts/fame/celebrity/fame_celebs_list.h"

#include "engine/core/text.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {

void FameCelebsListController::SetupControllerAndSpawnView() const
{
    FameCelebsListView::SetViewController(*this);
    UIViewService::SpawnUIView<FameCelebsListView>(Model.ViewPrefabPath, true);
}

void FameCelebsListView::Awake()
{
    WarlordListView::Awake();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void FameCelebsListView::Start()
{
    InitData();
    SetupCells();
    SetupActionsCells();
    if (_gameManager)
        RecordForReturn();
}

void FameCelebsListView::InitData()
{
    _sections.clear();
    for (const PersonnelType type : engine::EnumValues<PersonnelType>())
        _sections.emplace_back(engine::NameOf(type));
    _company = Company();
    _generalCharacters = _company ? &_company->Personnel() : nullptr;
    _actionsInteractionsStructureData = InteractionsStructureDataService().GetInteractions_Warlord_Personnel();
    if (_company)
        _pmcFacilitySystem.emplace(_company->Base());
}

// The engine layer: a kit row is drawn in its own colours, or muted (greyed) where its member is away or dead, so the
// cell template's colour set and its grey copy (_colorBlockCellWhite, _colorBlockCellGray) are the row's two states.
void FameCelebsListView::SetupCells()
{
    // A company without members lists nothing at all, and so writes none of the sections' lines to the log. The rows
    // come in the order of the sections, which is the order of the roles.
    std::vector<WarlordRow> rows = _generalCharacters && !_generalCharacters->empty()
                                       ? RowsOfPeople(_sections, *_generalCharacters, Roster::Personnel)
                                       : std::vector<WarlordRow>();
    for (WarlordRow& row : rows) {
        // Here only a member at hand shows their health: one who is away shows the mark alone.
        if (row.muted)
            row.ring.reset();
        if (row.onTap)
            row.onTap = [person = row.portraitOf] { CellClicked(person); };
    }
    ShowRows(std::move(rows));
}

// The engine layer: the four actions are tiles of the kit's two-column list "Actions", which puts an even entry on the
// left and an odd one on the right of its row and leaves an odd last row's right half empty, in place of copies of an
// action cell template of two halves appended to the actions panel (actionsPanel, _cell) and a right half switched off.
void FameCelebsListView::SetupActionsCells()
{
    const bool hasMembers = _generalCharacters && !_generalCharacters->empty();
    ShowActions(
        {.entries = _actionsInteractionsStructureData,
         .hasItems = hasMembers,
         .emptyTitle = "No Personnel",
         .emptyText = "You have no personnel.",
         .isGrey = [this](int index) { return CheckAndGrayOutCell(_actionsInteractionsStructureData.at(index)); },
         .dispatch =
             [hasCompany = bool(_company)](InteractionType type) {
                 if (!hasCompany)
                     return SupportPopup().LoadAndShowSupportPopupInfo("No Personnel", "You have no personnel.");
                 InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Personnel(type);
             }});
}

bool FameCelebsListView::CheckAndGrayOutCell(const InteractionsStructureData& action) const
{
    if (action.Title() == "Recruitment")
        return false;
    if (!_generalCharacters || _generalCharacters->empty() || !_pmcFacilitySystem)
        return true;
    const auto isDown = [this](FacilityType type) {
        return !_pmcFacilitySystem->CheckIfFacilityExists(type) ||
               !_pmcFacilitySystem->CheckIfFacilityIsOperational(type);
    };
    if (action.Title() == "Group Healing")
        return isDown(FacilityType::Infirmary);
    if (action.Title() == "Group Morale Boost")
        return isDown(FacilityType::RecreationCenter);
    if (action.Title() == "Group Training")
        return isDown(FacilityType::TrainingGrounds);
    return false;
}

// The engine layer: the kit row's tap (Tapped) gives the haptic and the root's click sound before it calls this, as
// every company list's rows do, so only the member's details open here.
void FameCelebsListView::CellClicked(const Ref<TovrennaCharacter>& character)
{
    DynamicDetailsActionsController(DetailsViewType::NPC, character).SetupControllerAndSpawnView();
}

void FameCelebsListView::CloseBtnClicked()
{
    ListsOverMainScreen::Close(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void FameCelebsListView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void FameCelebsListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
