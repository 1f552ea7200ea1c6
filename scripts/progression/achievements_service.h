#pragma once

#include <string>

namespace TOVRENNA_FILES::Scripts {

namespace JsonModel {
struct Achievement;
}

// Life goals. One that is earned stays earned for every later life on the device.
class AchievementsService {
public:
    // Saves and announces what the current life has newly earned. Cheap enough to follow every action.
    static void CheckIfCompletedAnyAchievements();

    // Only queues the popup.
    static void EnqueuePopupDataAndShow_AchievementCompleted(std::string title, std::string description,
                                                             std::string iconPath);

    static bool IsAchieved(const JsonModel::Achievement& definition);
    static std::string IconOf(const JsonModel::Achievement& definition);
};

} // namespace TOVRENNA_FILES::Scripts
