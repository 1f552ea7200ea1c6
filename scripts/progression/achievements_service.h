#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

#include <string>

namespace TOVRENNA_FILES::Scripts {

class BasePopup;

// Life goals. One that is earned stays earned for every later life on the device.
class AchievementsService {
public:
    // A service is made where it is needed and holds no lists until its check takes them from the run's cache.
    AchievementsService();

    // Saves and announces what the current life has newly earned. Cheap enough to follow every action.
    void CheckIfCompletedAnyAchievements();
    // Reads the goals from the content, which the first check of a run would otherwise do.
    static void LoadGoals();

    // An announcement waits in the queue while its flag is being written. These wait for the writes, and take back
    // the announcements whose flags could not be written: all of them, or only when the popup to be shown next is one.
    static void ConfirmAnnouncements();
    static void ConfirmBeforeShowing(const Ref<BasePopup>& next);

    // Only queues the popup.
    void EnqueuePopupDataAndShow_AchievementCompleted(std::string title, std::string description, std::string iconPath);

    static bool IsAchieved(const JsonModel::Achievement& definition);
    static std::string IconOf(const JsonModel::Achievement& definition);

private:
    JsonModel::AchievementsList _achievements;
};

} // namespace TOVRENNA_FILES::Scripts
