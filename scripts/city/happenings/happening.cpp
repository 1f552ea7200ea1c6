/*
 * Gives the happening and reward records their registered names and fills a happening from its
 * constructor's arguments.
 */
#include "scripts/city/happenings/happening.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(Happening, "TOVRENNA_FILES.Scripts.CityHappenings.Happening");
DEFINE_RECORD(CHReward, "TOVRENNA_FILES.Scripts.CityHappenings.CHReward");

// The initialisers follow the order of the header's properties, so the category precedes the
// preconditions although it is the last argument. IsComingFromPopup is not among them and is set
// separately.
Happening::Happening(std::string title, std::string description, std::string iconPath, HappeningType type,
                     bool isFinished, bool isLocked, int64_t rewardMoney, double rewardHappiness, double difficulty,
                     std::vector<PreconditionRequiredType> preconditions, HappeningCategoryType categoryType)
    : Title_(std::move(title)), Description_(std::move(description)), IconPath_(std::move(iconPath)), Type_(type),
      IsFinished_(isFinished), IsLocked_(isLocked), RewardMoney_(rewardMoney), RewardHappiness_(rewardHappiness),
      Difficulty_(difficulty), CategoryType_(categoryType), Preconditions_(std::move(preconditions))
{}

} // namespace TOVRENNA_FILES::Scripts
