#include "scripts/main_screen/travel_back_in_time_controller.h"

#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* Title = "Travel Back In Time";
constexpr const char* Icon = "Icons/IAPs/icon_IAP_timeTravel";

// There is one undo point for all lives, so a year saved by another life is not this one's to undo: loading it would
// put the player into that other life. With none of its own, the player is told so rather than shown a reload that
// lands on the same year, a failure that would pass for a journey back. Both are obvious faults, mended here.
bool LoadOwnPreviousYear()
{
    const auto present = CharacterService::GET_MainCharacterData();
    if (CharacterService::LoadMainCharacterDataFromPreviousYear() &&
        CharacterService::GET_MainCharacterData()->IdentityString() == present->IdentityString())
        return true;
    CharacterService::SET_MainCharacterData(present);
    return false;
}

} // namespace

void TravelBackInTimeController::ShowTravelTimePopup()
{
    VibrationService::VibrateHaptic();
    const int age = CharacterService::GET_MainCharacterData()->Age() - 1;
    // Asked in plain English, "travel back 1 year, to when you were 15?", not "Do you want to to travel back 1 year
    // when you were". The dialog goes with the answer, so no answer destroys it itself (DestroyPopup); the controller
    // keeps no data that a model would hold (TravelBackInTimeModel).
    ConfirmDialogUI::Ask({.Title = Title,
                          .Message = fmt::format("Do you want to travel back 1 year, to when you were {}?", age),
                          .icon = Icon,
                          .NegativeButtonText = "Cancel",
                          .PositiveButtonClickAction = TimeTravelBackOneYear,
                          .NegativeButtonClickAction = VibrationService::VibrateHaptic,
                          .CloseButtonClickAction = VibrationService::VibrateHaptic});
}

void TravelBackInTimeController::TimeTravelBackOneYear()
{
    VibrationService::VibrateHaptic();
    if (!LoadOwnPreviousYear()) {
        ConfirmDialogUI::Ask({.Title = Title,
                              .Message = "There is no year to undo in this life.",
                              .icon = Icon,
                              .PositiveButtonText = "Ok",
                              .NegativeButtonText = ""});
        return;
    }
    QueuesDispatcher::ClearMainPopupQueue();
    CharacterService::SaveMainCharacterDataToFileFirstTime();
    // A death undone brings the life back among the lives in progress, which the death had taken it from.
    CharacterService::SaveAllMainCharactersInProgress(LivesInProgressController::FetchWithCurrentLife());
    MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
