#include "scripts/main_screen/travel_back_in_time_controller.h"

#include "scripts/character/character_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/popups/queues_dispatcher.h"

#include <memory>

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
    if (CharacterService().LoadMainCharacterDataFromPreviousYear() &&
        CharacterService::GET_MainCharacterData()->IdentityString() == present->IdentityString())
        return true;
    CharacterService().SET_MainCharacterData(present);
    return false;
}

} // namespace

void TravelBackInTimeController::ShowTravelTimePopup(engine::Object&)
{
    VibrationService::Instance().VibrateHaptic();
    const int age = CharacterService::GET_MainCharacterData()->Age() - 1;
    const auto asked = std::make_shared<Handle<ConfirmDialogUI>>();
    const auto answered = [asked](bool isYes) {
        return [asked, isYes] {
            VibrationService::Instance().VibrateHaptic();
            if (isYes)
                TimeTravelBackOneYear();
            DestroyPopup(true, asked->Get());
        };
    };
    // "Do you want to to travel back 1 year when you were 15?" doubled its "to": a slip of the shown text, put right
    // as "travel back 1 year, to when you were 15?".
    *asked =
        ConfirmDialogUI::Ask({.Title = Title,
                              .Message = fmt::format("Do you want to travel back 1 year, to when you were {}?", age),
                              .icon = Icon,
                              .PositiveButtonText = "Yes",
                              .NegativeButtonText = "Cancel",
                              .PositiveButtonClickAction = answered(true),
                              .NegativeButtonClickAction = answered(false),
                              .CloseButtonClickAction = answered(false)});
}

void TravelBackInTimeController::DestroyPopup(bool isDestroyed, ConfirmDialogUI* popup)
{
    if (isDestroyed && popup)
        popup->Owner().Destroy();
}

// The queue is emptied once the year is known to be this life's to undo, not before: with nothing undone the year's
// popups still wait to be shown, where emptied first they would be lost, part of the same mend.
void TravelBackInTimeController::TimeTravelBackOneYear()
{
    if (!LoadOwnPreviousYear()) {
        ConfirmDialogUI::Ask({.Title = Title,
                              .Message = "There is no year to undo in this life.",
                              .icon = Icon,
                              .PositiveButtonText = "Ok",
                              .NegativeButtonText = ""});
        return;
    }
    QueuesDispatcher::ClearMainPopupQueue();
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    // A death undone brings the life back among the lives in progress, which the death had taken it from, an obvious
    // fault mended (lost data): the life that goes on would else be missing from the saved lives for good.
    CharacterService().SaveAllMainCharactersInProgress(LivesInProgressController::FetchWithCurrentLife());
    MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
