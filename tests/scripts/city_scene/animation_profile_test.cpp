#include "engine/storage/resources.h"
#include "scripts/city_scene/combat/animation_profile.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/foundation/shared_constants.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

std::vector<AnimationClipSlot> Clips(std::string_view stem, int count)
{
    std::vector<AnimationClipSlot> clips;
    for (int number = 1; number <= count; ++number)
        clips.push_back({fmt::format("{} {}", stem, number), 1.f + 0.1f * static_cast<float>(number)});
    return clips;
}

TEST(AnimationProfile, HasItsHundredAndOneSlotsAndTwentySwitches)
{
    EXPECT_EQ(AnimationProfile::SlotNames().size(), 101u);
    EXPECT_EQ(AnimationProfile::SwitchNames().size(), 20u);
    EXPECT_EQ(AnimationProfile::SpeedNames().size(), 83u);
    EXPECT_TRUE(AnimationProfile::Find(AnimationProfiles::FistFight));
    EXPECT_FALSE(AnimationProfile::Find("ScriptableObjects/AnimationProfiles/Nothing"));
}

// The shared constants name the fighters' set-ups that are really there: the two profiles, and the moves that the one
// animator of the figures plays for the pistol and the fists alike.
TEST(AnimationProfile, TheSharedPathsNameTheSetUpsThatTheFightersLoad)
{
    using namespace SharedConstants::CombatAnimation;
    EXPECT_TRUE(AnimationProfile::Find(PistolAnimatorProfile));
    EXPECT_TRUE(AnimationProfile::Find(FistFightAnimatorProfile));
    EXPECT_NE(std::string_view(PistolAnimatorProfile), FistFightAnimatorProfile);
    EXPECT_TRUE(engine::Resources::ReadText(PistolAnimatorController));
    EXPECT_TRUE(engine::Resources::ReadText(FistFightAnimatorController));
}

// A profile fills the numbered slots from its lists; what its lists lack keeps the profile's single slots, and the
// fighter keeps its own emotes, ranged deaths and their speeds.
TEST(AnimationProfile, ReloadingFillsNumberedSlotsFromTheListsAndKeepsWhatTheFighterOwns)
{
    Object& guard = Object::Create("Guard");
    CombatAgent& agent = guard.Add<CombatAgent>();
    AnimationProfile& own = agent.animations;
    own.lists[AnimationFamily::Emote] = Clips("Wave", 2);
    Object& mute = Object::Create("Mute");
    AnimationProfile& mutes = mute.Add<CombatAgent>().animations;
    mutes.lists[AnimationFamily::Emote] = {{"", 1}};
    own.lists[AnimationFamily::RangedDeath] = Clips("Slump", 1);
    own.slots["Ranged Death 2"] = {"Old Fall", 0.7f};
    own.counts[AnimationFamily::Hit] = 3;
    own.lists[AnimationFamily::Hit] = Clips("Old Hit", 3);
    own.slots["Block Hit"] = {"Old Block", 1.5f};
    own.slots["Walk Left"] = {"Old Sidestep", 0.6f};

    AnimationProfile profile;
    for (const std::string& name : AnimationProfile::SlotNames())
        if (name != "Block Hit")
            profile.slots[name] = {"Single " + name, 2};
    for (const std::string& gait : AnimationProfile::GaitNames())
        profile.gaitSpeeds[gait] = 1.25f;
    profile.lists[AnimationFamily::Attack] = Clips("Jab", 4);
    profile.lists[AnimationFamily::Idle] = Clips("Stand", 8);
    profile.lists[AnimationFamily::Emote] = Clips("Dance", 5);
    profile.weaponType = CombatWeaponKind::Both;
    ShootingAIScriptExtension::ReloadAnimator(guard, profile);
    ShootingAIScriptExtension::ReloadAnimator(mute, profile);

    const auto slot = [&](AnimationFamily family, int number) {
        return own.slots.at(AnimationProfile::SlotName(family, number));
    };
    const std::tuple<AnimationFamily, int, std::string> expected[] = {
        {AnimationFamily::Attack, 4, "Jab 4"},           {AnimationFamily::Attack, 5, "Single Attack 5"},
        {AnimationFamily::Attack, 6, "Single Attack 6"}, {AnimationFamily::Idle, 6, "Stand 6"},
        {AnimationFamily::Emote, 2, "Wave 2"},           {AnimationFamily::Emote, 3, "Single Emote 3"},
        {AnimationFamily::RangedDeath, 1, "Slump 1"},    {AnimationFamily::Hit, 1, "Single Hit 1"},
    };
    for (const auto& [family, number, clip] : expected)
        EXPECT_EQ(slot(family, number).clip, clip) << AnimationProfile::SlotName(family, number);
    EXPECT_EQ(own.counts[AnimationFamily::Attack], 4);
    EXPECT_EQ(own.counts[AnimationFamily::Idle], 6);
    EXPECT_EQ(own.lists[AnimationFamily::Idle].size(), 8u);
    EXPECT_EQ(own.lists[AnimationFamily::Emote].size(), 2u);
    // The first emote counts one even without a clip.
    EXPECT_EQ(own.counts[AnimationFamily::Emote], 2);
    EXPECT_EQ(mutes.counts[AnimationFamily::Emote], 1);
    // A ranged death takes the profile's clip but keeps its speed; an empty list empties the fighter's, not its count.
    EXPECT_EQ(slot(AnimationFamily::RangedDeath, 2), (AnimationClipSlot{"Single Ranged Death 2", 0.7f}));
    EXPECT_TRUE(own.lists[AnimationFamily::Hit].empty());
    EXPECT_EQ(own.counts[AnimationFamily::Hit], 3);
    EXPECT_EQ(own.weaponType, CombatWeaponKind::Both);
    // A slot that the profile leaves empty empties the fighter's.
    EXPECT_EQ(own.slots.at("Block Hit").clip, "");
    // A walk goes at its gait's speed, which the profile sets; the slot has none of its own to take.
    EXPECT_EQ(own.slots.at("Walk Left"), (AnimationClipSlot{"Single Walk Left", 0.6f}));
    EXPECT_EQ(own.slots.at("Combat Idle").speed, 2);
    for (const std::string& gait : AnimationProfile::GaitNames())
        EXPECT_EQ(own.gaitSpeeds.at(gait), 1.25f) << gait;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
