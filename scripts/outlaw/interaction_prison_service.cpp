#include "scripts/outlaw/interaction_prison_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Every dialog here opens over the open views, without the parent that the prison menu's dispatcher hands on: a
// spawned canvas covers every screen so far wherever it hangs, so the escape's and the workout's dialogs show the same
// at the top as under the menu's parent.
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
    SupportPopup::LoadAndShowSupportPopupInfo("Prison Escape Active",
                                              "You are currently trying to escape from prison.");
    return true;
}

void StartEscape()
{
    PrisonMissionEscape* mission = PrisonMissionEscape::Instance();
    // Only the 3D prison carries the escape: asked from anywhere else, the player is told rather than left waiting.
    if (!mission) {
        SupportPopup::LoadAndShowSupportPopupInfo("Prison Escape", "There is no way out to be seen from here.");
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
                                  VibrationService::VibrateHaptic();
                                  StartEscape();
                              },
                          .NegativeButtonClickAction = VibrationService::VibrateHaptic,
                          .CloseButtonClickAction = VibrationService::VibrateHaptic});
}

void InteractionPrisonService::ExecuteInteractionPrison_WorkOut()
{
    if (RefuseWhileEscaping())
        return;
    Ask("Workout", "Do you want to workout while in prison?", "Icons/PrisonIcons/prisonIcon_WorkOut", [] {
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        if (WorkoutManager* gym = WorkoutManager::Instance())
            gym->ActivateRandomWorkout();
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
            PrisonLogicService::ReleaseCharacterFromPrison(CharacterService::GET_MainCharacterData(), true);
            MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.5f);
        });
}

void InteractionIllegalWorkService::ExecuteInteraction_CarTheft()
{
    const std::string currency = CharacterService::GET_MainCharacterData()->Currency();
    ConfirmDialogUI::Ask(
        {.Title = "Car Theft",
         .Message = "Do you want to take on this opportunity and venture in to the city now? \n \n Reward: " +
                    currency + "1,000 from each stolen car",
         .icon = "Icons/QuestionIcons/022-car",
         .PositiveButtonClickAction =
             [] {
                 VibrationService::VibrateHaptic();
                 // The town loads at once, and its first passer-by with an errand hands this one over: "Yes" is the
                 // way into the job, with nothing more to confirm.
                 Globals().SELECTED_QUEST_ID = "SimpleMission28";
                 Globals().IS_COMING_FROM_QUESTS_LIST = true;
                 MainBottomPanelController::LoadCityScene();
             },
         .NegativeButtonClickAction = VibrationService::VibrateHaptic});
}

} // namespace TOVRENNA_FILES::Scripts
