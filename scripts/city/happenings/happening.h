#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/popups/model/precondition_required_type.h"

namespace TOVRENNA_FILES::Scripts {

// Our engine names an enumeration's values only at namespace scope, so the two enumerations of the happenings stand
// here beside their models, and each model names its own (CityHappeningListModel::HappeningType,
// CityHappeningCategoriesModel::HappeningCategoryType): the engine layer's names in place of the original runtime's.
NAMED_ENUM(HappeningType, RunAwayFromBullies, WalkElderlyAcrossTheRoad, CityParkCleanUp, LostPetSearch,
           CitywideScavengerHunt, StreetPerformanceChallenge, CarDragRacing, WalkingTutorial, NeighborhoodBlockParty,
           BankHeist);

// The place that a happening belongs to.
NAMED_ENUM(HappeningCategoryType, None, City, Park, Mall, Warehouses, StreetCrossing, Neighbourhood, Love, Friendship,
           Car, Kids, Cooking, Friends);

// A short event played in the city for a reward. The life keeps each one from its first win.
// Read by all, set only by its constructor, but for the two flags that a scenario and the offer popup set.
class Happening : public engine::Record {
    RECORD(Happening, engine::Record);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(std::string, IconPath);
    GUARDED_PROPERTY(HappeningType, Type);
    PROPERTY(bool, IsFinished);
    GUARDED_PROPERTY(bool, IsLocked);
    GUARDED_PROPERTY(int64_t, RewardMoney);
    GUARDED_PROPERTY(double, RewardHappiness);
    GUARDED_PROPERTY(double, Difficulty);
    GUARDED_PROPERTY(HappeningCategoryType, CategoryType);
    GUARDED_PROPERTY(std::vector<PreconditionRequiredType>, Preconditions);
    PROPERTY(bool, IsComingFromPopup);

public:
    // For the save store alone, which makes a record empty and then fills its properties: our engine layer's loading,
    // in the place of the original runtime's.
    Happening() = default;
    Happening(std::string title, std::string description, std::string iconPath, HappeningType type, bool isFinished,
              bool isLocked, int64_t rewardMoney, double rewardHappiness, double difficulty,
              std::vector<PreconditionRequiredType> preconditions, HappeningCategoryType categoryType);
};

// A reward of money that nothing in the game pays.
class CHReward : public engine::Record {
    RECORD(CHReward, engine::Record);
    GUARDED_PROPERTY(int64_t, Money);

public:
    void SetMoney(int64_t money)
    {
        Money_ = money;
        engine::NoteChange(this);
    }
};

} // namespace TOVRENNA_FILES::Scripts
