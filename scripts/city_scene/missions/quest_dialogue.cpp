/*
 * Installs the function that turns a quest giver's talk into a confirm dialog. One call sets the
 * static presenter; from then on each talk handed to it becomes a message, with a reward line
 * where one is due, and goes to ConfirmDialogUI with the talk's own callbacks behind the two
 * buttons. Reward and icon are looked up in QuestServices by quest id.
 */
#include "scripts/city_scene/missions/quest_dialogue.h"

#include "engine/core/text.h"
#include "engine/quest/quest.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/vibration_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

void ShowQuestGiversInTheDialogBox()
{
    engine::QuestGiver::Presenter = [](engine::QuestGiver::Dialogue talk) {
        std::string message = talk.speaker.empty() ? talk.text : fmt::format("{}: \"{}\"", talk.speaker, talk.text);
        const std::string& questId = talk.questId;
        // Only a talk with a decline text gets a reward line, and SimpleMission06 gets none even
        // then.
        if (!talk.decline.empty() && questId != "SimpleMission06") {
            const std::string currency = CharacterService::GET_MainCharacterData()->Currency();
            const auto money = [&](int amount) { return engine::FormatMoney(currency, amount); };
            // SimpleMission02 shows its fixed 200; SimpleMission07 has none and shows the range,
            // since its exact sum exists only once DrawRewardOf draws it.
            if (const auto reward = QuestServices::FixedRewardOf(questId))
                message += fmt::format("\n\nReward: {}", money(*reward));
            else if (questId == "SimpleMission28")
                message += fmt::format("\n\nReward: {} a car", money(1000));
            else
                message += fmt::format("\n\nReward: {} to {}", money(5000), money(5999));
        }
        const std::string icon = QuestServices::IconOf(questId);
        ConfirmDialogUI::Ask({.Title = talk.title,
                              .Message = std::move(message),
                              .icon = icon.empty() ? "Icons/QuestionIcons/171-exclamation-2" : icon,
                              .PositiveButtonText = talk.accept,
                              .NegativeButtonText = talk.decline,
                              .PositiveButtonClickAction =
                                  [accept = talk.onAccept] {
                                      VibrationService::Instance().VibrateHaptic();
                                      // The callback is copied into the button's closure because
                                      // talk ends with this call, and is tested since a talk may
                                      // carry none.
                                      if (accept)
                                          accept();
                                  },
                              .NegativeButtonClickAction =
                                  [decline = talk.onDecline] {
                                      VibrationService::Instance().VibrateHaptic();
                                      if (decline)
                                          decline();
                                  }});
    };
}

} // namespace TOVRENNA_FILES::Scripts
