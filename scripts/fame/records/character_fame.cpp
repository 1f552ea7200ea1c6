/*
 * Holds the rules by which popularity rises, falls and turns into levels, and by which milestones
 * unlock. A rise flows from the record to its tracker, which offers the new value to each
 * milestone; losses and the yearly decay leave the tracker alone.
 */
#include "scripts/fame/records/character_fame.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/fame/system/fame_extras.h"
#include "scripts/fame/system/fame_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(FameAchievementTracker, "TOVRENNA_FILES.Scripts.Fame.FameAchievementTracker");
DEFINE_RECORD(CharacterFame, "TOVRENNA_FILES.Scripts.Fame.CharacterFame");

FameMilestone::FameMilestone(std::string title, std::string description, float requiredFame, Action onUnlock)
    : Title(std::move(title)), Description(std::move(description)), RequiredFame(requiredFame),
      OnUnlock(std::move(onUnlock))
{}

// Reaching the requirement exactly is enough. The flag is set before the action runs, so an action
// that led back here would not unlock the milestone twice. An empty action is allowed.
void FameMilestone::CheckAndUnlock(float currentFame)
{
    if (Unlocked || currentFame < RequiredFame)
        return;
    Unlocked = true;
    engine::Log("🏅 Fame Milestone Unlocked: " + Title + " — " + Description);
    if (OnUnlock)
        OnUnlock();
}

// The order need not follow the requirements, since CheckAll visits every milestone; it decides
// only which logs and acts first. The milestones' const members rule out assignment, so this
// vector cannot be sorted or have elements erased.
FameAchievementTracker::FameAchievementTracker()
    : milestones{
          {"10K Fame Club", "You've reached 10,000 total fame!", 10000,
           [] { engine::Log("✨ Awarded golden influencer badge!"); }},
          {"Global Icon", "You've become globally recognized.", 5000,
           [] { engine::Log("🌍 Global event invites unlocked!"); }},
          {"Celebrity Magnet", "Your fame attracts attention... both good and bad.", 3000,
           [] { FameNPCSystem::Instance().EnableStalkers = true; }},
      }
{}

void FameAchievementTracker::CheckAll(float currentFame)
{
    for (FameMilestone& milestone : milestones)
        milestone.CheckAndUnlock(currentFame);
}

// Finding the title does not unlock it by itself: CheckAndUnlock still compares the requirement
// with the current popularity.
void FameAchievementTracker::CheckUnlock(std::string_view title)
{
    const auto milestone = std::ranges::find_if(
        milestones, [&](const FameMilestone& each) { return each.Title == title && !each.Unlocked; });
    if (milestone != milestones.end())
        milestone->CheckAndUnlock(FameSystem::Instance().Popularity());
}

// Clamps first, so that the log and the tracker see the stored value: 95 raised by 10 gives 100,
// not 105.
void CharacterFame::IncreasePopularity(float amount)
{
    Popularity_ = std::clamp(Popularity_ + amount, 0.f, 100.f);
    engine::Log(fmt::format("🌟 Fame increased: {:.1f} (Level {})", Popularity_, FameLevel()));
    AchievementTracker_->CheckAll(Popularity_);
}

void CharacterFame::DecreasePopularity(float amount)
{
    Popularity_ = std::clamp(Popularity_ - amount, 0.f, 100.f);
}

// Takes three percent, but at least 1 and at most 15. A popularity of 50 loses 1.5, while 20 loses
// 1 instead of 0.6. At 0.4 the loss is still 1, and the second bound stops the result at 0.
void CharacterFame::DecayYearly()
{
    const float loss = std::clamp(Popularity_ * 0.03f, 1.f, 15.f);
    Popularity_ = std::max(Popularity_ - loss, 0.f);
    engine::Log(fmt::format("📉 Fame decayed by {:.1f}. Current Fame: {:.1f}", loss, Popularity_));
}

int CharacterFame::FameLevel() const
{
    return engine::ToInt(Popularity_ / 100);
}

// Each level adds five percent to a base of 1, so level 2 gives 1.10.
float CharacterFame::FameMultiplier() const
{
    return 1 + static_cast<float>(FameLevel()) * 0.05f;
}

// Each test is an upper bound that excludes its own number: levels 1 and 2 are "Local Celebrity",
// 3 and 4 "Influencer", 5 to 7 "Famous".
std::string CharacterFame::FameStatus() const
{
    const int level = FameLevel();
    if (level < 1)
        return "Unknown";
    if (level < 3)
        return "Local Celebrity";
    if (level < 5)
        return "Influencer";
    return level < 8 ? "Famous" : "Global Icon";
}

} // namespace TOVRENNA_FILES::Scripts
