#include "scripts/outlaw/interaction_prison_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Every dialog here opens over the open views, without the parent that the prison menu's dispatcher hands on, so the
// actions take no parent transform. The engine layer: a spawned canvas covers every screen so far wherever it hangs,
// so the escape's and the workout's dialogs show the same at the top as under the menu's parent.
void Ask(std::string title, std::string message, std::string icon, Action onYes)
{
    ConfirmDialogUI::AskWithHaptic(
        {.Title = std::move(title),
         .Message = std::move(message),
         .icon = std::move(icon),
         .PositiveButtonClickAction = std::move(onYes),
         .NegativeButtonClickAction = [] { TovrennaEventsDispatcher::InteractionsService_OnClose.Raise(); }});
}

// An escape that is under way is not asked about again, nor interrupted by a workout.
bool RefuseWhileEscaping()
{
    const PrisonMissionEscape* mission = PrisonMissionEscape::Instance();
    if (!mission || !mission->isEscapeMissionInProgress)
        return false;
    SupportPopup().LoadAndShowSupportPopupInfo("Prison Escape Active",
                                               "You are currently trying to escape from prison.");
    return true;
}

void StartEscape()
{
    PrisonMissionEscape* mission = PrisonMissionEscape::Instance();
    // Only the 3D prison carries the escape. Asked where it has no mission, the player is told so, an obvious fault
    // mended: the mission would be reached through nothing, and the tap lost with the dialog gone and no word said.
    if (!mission) {
        SupportPopup().LoadAndShowSupportPopupInfo("Prison Escape", "There is no way out to be seen from here.");
        return;
    }
    mission->StartMissionEscape();
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::ItemInteractionHouse, "Icons/PrisonIcons/prisonIcon_Escape", "Ok, Good Luck!",
                             "You need to head towards exit and try not to get caught. \n (Tip: Hide when security "
                             "is near.)"));
    SupportingMainPopupController().SetupControllerAndSpawnView();
    CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->SaveCharacterActionDone(
        InteractionType::Prison_Escape, InteractWithType::None, InteractionOutcomeType::Tried, "", false);
}

} // namespace

void InteractionPrisonService::ExecuteInteractionPrison_EscapePrison()
{
    if (RefuseWhileEscaping())
        return;
    ConfirmDialogUI::Ask({.Title = "Escape Prison",
                          .Message =
                              "Do you want to try to escape the prison? \n \n (RISK: if you get caught this will "
                              "increase your prison sentence time.)",
                          .icon = "Icons/PrisonIcons/prisonIcon_Escape",
                          .PositiveButtonText = "Try Escape",
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction =
                              [] {
                                  VibrationService::Instance().VibrateHaptic();
                                  StartEscape();
                              },
                          .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); },
                          .CloseButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void InteractionPrisonService::ExecuteInteractionPrison_WorkOut()
{
    if (RefuseWhileEscaping())
        return;
    Ask("Workout", "Do you want to workout while in prison?", "Icons/PrisonIcons/prisonIcon_WorkOut", [] {
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        const int workout = SharedRandom().Next(0, 4);
        // Only the 3D prison has its yard's gym; asked where there is none, the dialog closes and no workout starts, an
        // obvious fault mended: the workout would be started on nothing.
        WorkoutManager* gym = WorkoutManager::Instance();
        if (!gym)
            return;
        switch (workout) {
        case 0: return gym->ActivateWorkout_Biceps();
        case 1: return gym->ActivateWorkout_OverheadSquat();
        case 2: return gym->ActivateWorkout_PushUps();
        default: return gym->ActivateWorkout_SitUps();
        }
    });
}

void InteractionPrisonService::ExecuteInteractionPrison_PassTime()
{
    Ask("Pass Time", "Do you want to pass some time while in prison?", "Icons/PrisonIcons/prisonIcon_PassTime", [] {});
}

void InteractionPrisonService::ExecuteInteractionPrison_ReadBook()
{
    Ask("Read Book", "Do you want to read a book while in prison?", "Icons/QuestionIcons/033-book", [] {});
}

void InteractionPrisonService::WayOut()
{
    Ask("Escape Prison", "Do you want to try to escape the prison? \n (RISK)",
        "Icons/Interactions/icon_interaction_drive", [] {
            PrisonLogicService().ReleaseCharacterFromPrison(CharacterService::GET_MainCharacterData(), true);
            // The engine layer: every change of scene goes behind the cover, which takes its half second, so that the
            // long frame in which the main screen is built is never seen half drawn.
            MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.5f);
        });
}

} // namespace TOVRENNA_FILES::Scripts
