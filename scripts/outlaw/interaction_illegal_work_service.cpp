#include "scripts/outlaw/interaction_illegal_work_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

namespace TOVRENNA_FILES::Scripts {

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
                 VibrationService::Instance().VibrateHaptic();
                 Globals().SELECTED_QUEST_ID = "SimpleMission28";
                 Globals().IS_COMING_FROM_QUESTS_LIST = true;
                 // "Yes" loads the town itself rather than opening the main screen's city entry, an obvious fault
                 // mended: that entry is the list of the town's happenings, each of which loads the town in its own
                 // mode, where no passer-by hands errands over; the errand asked for now would wait, still selected,
                 // for whatever later visit to the plain town came next.
                 MainBottomPanelController().LoadCityScene();
             },
         .NegativeButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

} // namespace TOVRENNA_FILES::Scripts
