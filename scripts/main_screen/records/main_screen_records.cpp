/*
 * Names three main screen records for the engine's record system and builds a story log line from
 * its text and icon.
 */
#include "scripts/main_screen/records/main_screen_alerts_model.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/records/user_player_rewards.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(StorylineLogsData, "TOVRENNA_FILES.Scripts.MainScreen.Storyline.StorylineLogsData");
DEFINE_RECORD(MainScreenAlertsModel, "TOVRENNA_FILES.Scripts.MainScreenAlerts.MainScreenAlertsModel");
DEFINE_RECORD(UserPlayerRewards, "TOVRENNA_FILES.Scripts.DailyRewards.UserPlayerRewards");

// Age is not taken here and has to be set separately. The icon path given replaces the default
// "clear", even when empty.
StorylineLogsData::StorylineLogsData(std::string text, std::string iconImgPath)
    : Text_(std::move(text)), IconImgPath_(std::move(iconImgPath))
{}

} // namespace TOVRENNA_FILES::Scripts
