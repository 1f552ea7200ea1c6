#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/popups/model/precondition_required_type.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(HappeningType, RunAwayFromBullies, WalkElderlyAcrossTheRoad, CityParkCleanUp, LostPetSearch,
           CitywideScavengerHunt, StreetPerformanceChallenge, CarDragRacing, WalkingTutorial, NeighborhoodBlockParty,
           BankHeist);

// The place that a happening belongs to.
NAMED_ENUM(HappeningCategoryType, None, City, Park, Mall, Warehouses, StreetCrossing, Neighbourhood, Love, Friendship,
           Car, Kids, Cooking, Friends);

// A short event played in the city for a reward. The life keeps each one from its first win.
class Happening : public engine::Record {
    RECORD(Happening, engine::Record);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, IconPath);
    PROPERTY(HappeningType, Type);
    PROPERTY(bool, IsFinished);
    PROPERTY(bool, IsLocked);
    PROPERTY(int64_t, RewardMoney);
    PROPERTY(double, RewardHappiness);
    PROPERTY(double, Difficulty);
    PROPERTY(HappeningCategoryType, CategoryType);
    PROPERTY(std::vector<PreconditionRequiredType>, Preconditions);
    PROPERTY(bool, IsComingFromPopup);

public:
    Happening() = default;
    Happening(std::string title, std::string description, std::string iconPath, HappeningType type, bool isFinished,
              bool isLocked, int64_t rewardMoney, double rewardHappiness, double difficulty,
              std::vector<PreconditionRequiredType> preconditions, HappeningCategoryType categoryType);
};

class CHReward : public engine::Record {
    RECORD(CHReward, engine::Record);
    PROPERTY(int64_t, Money);
};

} // namespace TOVRENNA_FILES::Scripts
