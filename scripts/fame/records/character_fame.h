#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(FameType, Actor, Musician, Warlord, CEO, Influencer, Sportsperson);

// A level of fame that unlocks once. What it is called, what it asks and what it does are fixed as it is made.
struct FameMilestone {
    FameMilestone(std::string title, std::string description, float requiredFame, Action onUnlock);

    const std::string Title;
    const std::string Description;
    const float RequiredFame;
    const Action OnUnlock;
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

// Whether the player counts as a celebrity, of what kind, and how popular. A plain record of the game's own: its one
// base is the engine's saved-record form, which every saved record takes in place of a serializer of its own, and its
// only virtual is the type tag that form gives each record.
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
