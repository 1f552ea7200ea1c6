#include "scripts/main_screen/menu/lives_in_progress.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The identities are matched whole rather than by one containing the other, an obvious fault mended: every text
// contains an empty one, so a life saved without an identity would mark every life of the list as the current one,
// and none could then be loaded or deleted.
bool IsCurrent(const MainCharacter& life)
{
    return life.IdentityString() == CharacterService::GET_MainCharacterData()->IdentityString();
}

// The death screen is a view of the main scene rather than a scene of its own, so it is found by its view: a switch
// from it goes through DeathView's own reload (LoadMainSceneWithDelay).
void LoadLife(const Ref<MainCharacter>& life)
{
    QueuesDispatcher::ClearMainPopupQueue();
    CharacterService().SET_MainCharacterData(life);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    if (HUDScript* hud = HUDScript::Instance(); hud && SceneHelperService().IfSceneIsCity())
        return hud->ShowMainScene();
    if (engine::World::Find<DeathView>())
        DeathView::LoadMainSceneWithDelay();
    else if (SceneHelperService().IfSceneIsMain())
        MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
    else
        engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
}

} // namespace

void LivesInProgressController::SetupControllerAndSpawnView() const
{
    LivesInProgressView::viewController() = *this;
    UIViewService::SpawnUIView<LivesInProgressView>(model.ViewPrefabPath, true);
}

// A life is missing from the list after its death was undone, and when it was taken over from a parent. It is taken in
// whatever its generation, an obvious fault mended: the current life is always one of the lives in progress, and one
// left out at its first generation could be neither shown as current nor found again once another was loaded.
Ref<AllMainCharacters> LivesInProgressController::FetchWithCurrentLife()
{
    const auto lives = CharacterService().FetchUsers();
    const auto current = CharacterService::GET_MainCharacterData();
    auto& listed = lives->MainCharacters();
    const auto entry = std::ranges::find(listed, current->IdentityString(), &MainCharacter::IdentityString);
    if (entry != listed.end() && CharacterService().IsSameLife(**entry, *current))
        *entry = current;
    // A life that has died or has no name yet is left out whatever its generation, a mend of an obvious fault: the
    // death screen has taken a life that died off the list, and taken back in here it would be saved among the lives
    // in progress, count against the five and, once another was played, be loaded dead; a nameless record is no life.
    else if (current->IsAlive() && !engine::IsBlank(current->FirstName())) {
        // Under another life's identity, as a file copied from another folder would be, the life in play takes back
        // that of its own entry, listed before it went on, and stands in that entry's place; with no such entry, it
        // takes an identity of its own. An obvious fault mended: written over the other life's entry, as the plain
        // replacement by identity would, that other life would be lost.
        const auto own =
            entry == listed.end() ? listed.end() : std::ranges::find_if(listed, [](const Ref<MainCharacter>& life) {
                return CharacterService().IsEntryOfLifeInPlayUnderAnotherIdentity(*life);
            });
        if (own != listed.end()) {
            CharacterService().TakeIdentityOfItsEntry(current, **own);
            *own = current;
        } else {
            if (entry != listed.end())
                CharacterService().TakeIdentityOfItsOwn(current);
            lives->AddToMainCharacters(current);
        }
        if (entry != listed.end())
            CharacterService().SaveMainCharacterDataToFile();
    }
    return lives;
}

// The refusal's way to the saved lives is the caller's: the new-life menu opens them through their controller, which
// raises the stacking counter that their close lowers and brings them to the front, an obvious fault mended: made
// straight from the template at order 1100, their close would lower a counter they never raised.
bool LivesInProgressController::HasRoomForAnotherLife(Action afterRefusal)
{
    if (FetchWithCurrentLife()->MainCharacters().size() < MostLives)
        return true;
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "Max number of lives reached!",
         .Message = "You can only have up to 5 lives in progress. Please delete a life before creating a new one.",
         .PositiveButtonText = "Ok",
         .NegativeButtonText = "",
         .PositiveButtonClickAction = std::move(afterRefusal)});
    return false;
}

void LivesInProgressView::Awake()
{
    mainScreenView = MainScreenView::Instance();
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void LivesInProgressView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture(ScreenshotCaptured);
}

void LivesInProgressView::ScreenshotCaptured(const std::string&) {}

void LivesInProgressView::Start()
{
    InitData();
    SetupCells();
}

// The close sound is the main screen's, and plays only where there is one: not from the town's menu.
void LivesInProgressView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void LivesInProgressView::InitData()
{
    lives = LivesInProgressController::FetchWithCurrentLife();
    CharacterService().SaveAllMainCharactersInProgress(lives);
}

void LivesInProgressView::SetupCells()
{
    Find("Lives").SetRows(static_cast<int>(lives->MainCharacters().size()), [this](Widget cell, int index) {
        cell.Find("Delete")
            .SetName(fmt::format("Delete{}", index + 1))
            .OnTap([this, life = lives->MainCharacters().at(index)] { DeleteBtnClicked(life); });
        BindCell(cell, lives->MainCharacters().at(index));
    });
}

void LivesInProgressView::BindCell(Widget cell, const Ref<MainCharacter>& life)
{
    cell.SetSelected(IsCurrent(*life)).OnTap([this, life] { CellClicked(life); });
    cell.Find("Flag").SetImage("Icons/FlagIcons/" + life->CharacterCountryData()->Flag());
    cell.Find("FullName").SetText(life->FullName());
    cell.Find("Occupation").SetText(life->CharacterOccupationData()->OccupationTitle());
    cell.Find("Age").SetText(std::to_string(life->Age()));
    cell.Find("NetWorth").SetText(engine::FormatMoney(life->Currency(), life->CharacterFinancesData()->NetWorth()));
    cell.Find("Place").SetText(life->CharacterCountryData()->CityAndCountry());
}

void LivesInProgressView::CellClicked(const Ref<MainCharacter>& life)
{
    PlayMenuButtonFeedback();
    engine::Log("character name: " + life->FirstName());
    if (IsCurrent(*life))
        return SupportPopup().LoadAndShowSupportPopupInfo("Can't Load Current Life",
                                                          "You cannot load your current life.");
    Confirm("Load Life",
            "Do you want to load and switch your current life to " + life->FullName() +
                "? \n(Your current life will be saved)",
            "Icons/QuestionIcons/008-juggling-ball", [life] { LoadLife(life); });
}

void LivesInProgressView::DeleteBtnClicked(const Ref<MainCharacter>& life)
{
    PlayMenuButtonFeedback();
    engine::Log("character name: " + life->FirstName());
    Confirm("Delete Life", "Do you want to delete the life of " + life->FullName() + "?",
            "Icons/QuestionIcons/024-danger", [this, life] {
                // The life tapped is the list's own record, so that record goes: the first whose identity contains
                // its identity, when identities are matched whole.
                lives->RemoveFromMainCharacters(life);
                CharacterService().SaveAllMainCharactersInProgress(lives);
                // The old cells go at once, so none of them can be tapped, and are made again a moment later.
                Find("Lives").SetRows(0, [](Widget, int) {});
                StartRoutine([](LivesInProgressView* view) -> engine::Routine {
                    co_await engine::RealSeconds(0.2f);
                    view->SetupCells();
                }(this));
            });
}

void LivesInProgressView::Confirm(std::string title, std::string message, const char* icon, Action confirmed)
{
    const auto yes = [confirmed] {
        VibrationService::Instance().VibrateHaptic();
        confirmed();
    };
    const auto no = [] {
        VibrationService::Instance().VibrateHaptic();
        TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    };
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .icon = icon,
                          .PositiveButtonClickAction = yes,
                          .NegativeButtonClickAction = no},
                         &Owner());
}

void ShowLivesInProgress()
{
    LivesInProgressController().SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
