#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(FameType, Actor, Musician, Warlord, CEO, Influencer, Sportsperson);

// A level of fame that unlocks once.
struct FameMilestone {
    std::string Title;
    std::string Description;
    float RequiredFame = 0;
    Action OnUnlock;
    bool Unlocked = false;

    void CheckAndUnlock(float currentFame);
};

// The milestones of a celebrity. They are not saved, and start locked with every load.
class FameAchievementTracker : public engine::Record {
    RECORD(FameAchievementTracker, engine::Record);

public:
    FameAchievementTracker();

    const std::vector<FameMilestone>& Milestones() const { return milestones; }
    void CheckAll(float currentFame);

    // The first locked milestone of that title, against the run's own fame; none, and nothing happens.
    void CheckUnlock(std::string_view title);

private:
    std::vector<FameMilestone> milestones;
};

// Whether the player counts as a celebrity, of what kind, and how popular.
class CharacterFame : public engine::Record {
    RECORD(CharacterFame, engine::Record);
    PROPERTY(float, Popularity);
    PROPERTY(FameType, CelebrityType);
    GUARDED_PROPERTY(Ref<FameAchievementTracker>, AchievementTracker, New<FameAchievementTracker>());
    PROPERTY(bool, IsFamous);
    PROPERTY(bool, IsCancelled);

public:
    // Every change leaves popularity within 0 and 100.
    void IncreasePopularity(float amount);
    void DecreasePopularity(float amount);
    void DecayYearly();

    // A level is a hundred points of popularity.
    int FameLevel() const;
    float FameMultiplier() const;
    std::string FameStatus() const;
};

} // namespace TOVRENNA_FILES::Scripts
