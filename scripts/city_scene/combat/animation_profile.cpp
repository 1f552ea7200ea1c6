/*
 * Names the parts of a fighter's animation set, holds two ready-made sets, and loads a set into a
 * fighter. The tables at the top are the source of the names: slot, gait and speed lists are built
 * from them on first use and then shared, so a slot added to a table reaches both the lists and
 * the loading. Loading starts from a profile, such as one that Find returns, and writes into the
 * character's CombatAgent. It copies the named slots first and then lays the family lists over the
 * numbered ones, so where both give a numbered slot a clip, the list wins.
 */
#include "scripts/city_scene/combat/animation_profile.h"

#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/foundation/animation_constants.h"

#include <fmt/core.h>

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The families in the order their numbered slots are refilled, with the display name of their slots.
constexpr std::pair<AnimationFamily, std::string_view> Families[] = {
    {AnimationFamily::Attack, "Attack"},
    {AnimationFamily::RangedAttack, "Ranged Attack"},
    {AnimationFamily::Idle, "Idle"},
    {AnimationFamily::Hit, "Hit"},
    {AnimationFamily::CombatHit, "Combat Hit"},
    {AnimationFamily::RangedCombatHit, "Ranged Combat Hit"},
    {AnimationFamily::RunningAttack, "Running Attack"},
    {AnimationFamily::RangedRunningAttack, "Ranged Running Attack"},
    {AnimationFamily::Death, "Death"},
    {AnimationFamily::RangedDeath, "Ranged Death"},
    {AnimationFamily::Emote, "Emote"},
};

// The slots that belong to no family: 37 of them, beside the 64 numbered ones.
constexpr std::string_view SingleSlots[] = {
    "Idle Warning",
    "Non Combat Idle",
    "Combat Idle",
    "Non Combat Turn Left",
    "Non Combat Turn Right",
    "Combat Turn Left",
    "Combat Turn Right",
    "Walk Left",
    "Walk Straight",
    "Walk Right",
    "Run Left",
    "Run Straight",
    "Run Right",
    "Combat Walk Left",
    "Combat Walk Straight",
    "Combat Walk Back",
    "Combat Walk Right",
    "Combat Run Left",
    "Combat Run Straight",
    "Combat Run Right",
    "Block Idle",
    "Block Hit",
    "Put Away Weapon",
    "Pull Out Weapon",
    "Ranged Combat Idle",
    "Ranged Combat Walk Left",
    "Ranged Combat Walk Straight",
    "Ranged Combat Walk Back",
    "Ranged Combat Walk Right",
    "Ranged Combat Run Left",
    "Ranged Combat Run Straight",
    "Ranged Combat Run Right",
    "Ranged Idle Warning",
    "Ranged Put Away Weapon",
    "Ranged Pull Out Weapon",
    "Ranged Combat Turn Left",
    "Ranged Combat Turn Right",
};

// The single slots that play at a speed of their own; of the rest, the walks and runs go at their gait's speed and
// the blocks and the weapon's drawing and putting away have none.
constexpr std::string_view SingleSlotsWithSpeed[] = {
    "Idle Warning",
    "Ranged Idle Warning",
    "Combat Idle",
    "Ranged Combat Idle",
    "Non Combat Idle",
    "Non Combat Turn Left",
    "Non Combat Turn Right",
    "Combat Turn Left",
    "Combat Turn Right",
    "Ranged Combat Turn Left",
    "Ranged Combat Turn Right",
};

constexpr std::string_view Gaits[] = {"Walk",        "Run",        "Non Combat Walk",    "Non Combat Run",
                                      "Combat Walk", "Combat Run", "Ranged Combat Walk", "Ranged Combat Run"};

// The lists that a loaded profile replaces, in the order they are rebuilt; a fighter keeps its emotes and ranged
// deaths.
constexpr AnimationFamily RebuiltLists[] = {
    AnimationFamily::Idle,         AnimationFamily::Attack,          AnimationFamily::RunningAttack,
    AnimationFamily::Death,        AnimationFamily::CombatHit,       AnimationFamily::Hit,
    AnimationFamily::RangedAttack, AnimationFamily::RangedCombatHit, AnimationFamily::RangedRunningAttack,
};

// A search through the table; a family missing from it would yield an empty name, and its slots
// would then be called " 1", " 2" and so on, so a new family needs a row in Families.
std::string_view NameOf(AnimationFamily family)
{
    for (const auto& [each, name] : Families)
        if (each == family)
            return name;
    return {};
}

// The packaged profiles are written out by hand and name only the slots they set: a slot left out loads as empty,
// just as a slot saved blank would, so the hundred names need not be listed in each.

// Fists: three punches and a kick from a guard's stance.
AnimationProfile FistFightProfile()
{
    using namespace AnimationConstants::AnimationStateHashName::CharacterAnimation;
    AnimationProfile profile;
    profile.weaponType = CombatWeaponKind::Melee;
    // On loading, these four entries become "Attack 1" to "Attack 4" and set the attack count to
    // 4; "Attack 5" and "Attack 6" end up with empty clips.
    profile.lists[AnimationFamily::Attack] = {{std::string(FightPunching1SH), 1.1f},
                                              {std::string(FightPunching2SH), 1},
                                              {std::string(FightPunching3SH), 1},
                                              {std::string(FightKick1SH), 0.9f}};
    profile.lists[AnimationFamily::Idle] = {{"Fight Idle", 1}};
    // The idle list reaches the numbered "Idle 1" alone. "Combat Idle" belongs to no family, so
    // its clip has to be given as a slot.
    profile.slots["Combat Idle"] = {"Fight Idle", 1};
    return profile;
}

// A pistol: aimed shots from a firing stance, drawn before the first.
AnimationProfile PistolProfile()
{
    using namespace AnimationConstants::AnimationStateHashName::CharacterAnimation;
    AnimationProfile profile;
    profile.weaponType = CombatWeaponKind::Ranged;
    profile.useEquipAnimation = true;
    profile.lists[AnimationFamily::RangedAttack] = {{std::string(WeaponPistolShootSH), 1}};
    profile.lists[AnimationFamily::Idle] = {{std::string(WeaponPistolAimSH), 1}};
    profile.slots["Ranged Combat Idle"] = {std::string(WeaponPistolAimSH), 1};
    profile.slots["Ranged Pull Out Weapon"] = {std::string(WeaponPistolDrawSH), 1};
    return profile;
}

} // namespace

// Eight families of six, two of three and one of ten make the 64 numbered slots. The name lists,
// HasSpeed and ReloadAnimator all take their bounds from here.
int AnimationProfile::SlotsOf(AnimationFamily family)
{
    switch (family) {
    case AnimationFamily::RunningAttack:
    case AnimationFamily::RangedRunningAttack: return 3;
    case AnimationFamily::Emote: return 10;
    default: return 6;
    }
}

// Numbers start at 1, as in "Attack 1", and are not checked against SlotsOf.
std::string AnimationProfile::SlotName(AnimationFamily family, int number)
{
    return fmt::format("{} {}", NameOf(family), number);
}

const std::vector<std::string>& AnimationProfile::SlotNames()
{
    // Built once, on the first call; the reference returned stays good for the rest of the
    // program's run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [family, name] : Families)
            for (int number = 1; number <= SlotsOf(family); ++number)
                all.push_back(SlotName(family, number));
        all.insert(all.end(), std::begin(SingleSlots), std::end(SingleSlots));
        return all;
    }();
    return names;
}

const std::vector<std::string>& AnimationProfile::SwitchNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // Nine movements with two sides each give 18 names, from "Mirror Walk Left" to "Mirror
        // Turn Right"; the two reverse switches bring them to 20.
        for (const char* movement : {"Walk", "Run", "Combat Walk", "Combat Run", "Combat Turn", "Ranged Combat Walk",
                                     "Ranged Combat Run", "Ranged Combat Turn", "Turn"})
            for (const char* side : {"Left", "Right"})
                all.push_back(fmt::format("Mirror {} {}", movement, side));
        all.push_back("Reverse Walk");
        all.push_back("Reverse Ranged Walk");
        return all;
    }();
    return names;
}

const std::vector<std::string>& AnimationProfile::GaitNames()
{
    static const std::vector<std::string> names(std::begin(Gaits), std::end(Gaits));
    return names;
}

bool AnimationProfile::HasSpeed(std::string_view slotName)
{
    // The transparent comparison lets a string_view be looked up without making a string of it.
    static const std::set<std::string, std::less<>> withSpeed = [] {
        std::set<std::string, std::less<>> all(std::begin(SingleSlotsWithSpeed), std::end(SingleSlotsWithSpeed));
        for (const auto& [family, name] : Families)
            for (int number = 1; number <= SlotsOf(family); ++number)
                all.insert(SlotName(family, number));
        return all;
    }();
    // The match is exact, so "Attack 6" is found, while "Attack 7", "Walk Left" and the gait
    // "Walk" are not.
    return withSpeed.contains(slotName);
}

const std::vector<std::string>& AnimationProfile::SpeedNames()
{
    // Filling this list calls SlotNames and HasSpeed, which fill their own statics on the way;
    // neither may come to depend on SpeedNames, or its initialization would re-enter itself.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string& slot : SlotNames())
            if (HasSpeed(slot))
                all.push_back(slot);
        all.insert(all.end(), std::begin(Gaits), std::end(Gaits));
        return all;
    }();
    return names;
}

// The pointer leads into a constant map that lasts as long as the program, so callers may keep it
// and must not delete it.
const AnimationProfile* AnimationProfile::Find(std::string_view path)
{
    static const std::map<std::string, AnimationProfile, std::less<>> packaged = {
        {std::string(AnimationProfiles::FistFight), FistFightProfile()},
        {std::string(AnimationProfiles::Pistol), PistolProfile()},
    };
    const auto found = packaged.find(path);
    return found == packaged.end() ? nullptr : &found->second;
}

// Does nothing for a character without a CombatAgent. Otherwise the order matters: slots are reset
// from the profile, then the lists are replaced, and last the numbered slots are refilled from
// those lists.
void ShootingAIScriptExtension::ReloadAnimator(engine::Object& character, const AnimationProfile& profile)
{
    CombatAgent* agent = character.Get<CombatAgent>();
    if (!agent)
        return;
    AnimationProfile& own = agent->animations;

    // Every slot is the profile's, an empty one included.
    for (const std::string& name : AnimationProfile::SlotNames()) {
        const auto given = profile.slots.find(name);
        const AnimationClipSlot slot = given == profile.slots.end() ? AnimationClipSlot() : given->second;
        AnimationClipSlot& into = own.slots[name];
        into.clip = slot.clip;
        // Walks, runs, blocks and weapon changes take the clip alone, and so do the ranged deaths,
        // whose speed stays as the fighter had it.
        if (AnimationProfile::HasSpeed(name) && !name.starts_with("Ranged Death"))
            into.speed = slot.speed;
    }
    for (const std::string_view gait : Gaits) {
        const auto given = profile.gaitSpeeds.find(std::string(gait));
        // A gait the profile leaves out goes back to 1 rather than keeping the fighter's earlier
        // speed.
        own.gaitSpeeds[std::string(gait)] = given == profile.gaitSpeeds.end() ? 1 : given->second;
    }
    // The whole map is replaced, so a switch the fighter had and the profile lacks is gone
    // afterwards.
    own.switches = profile.switches;
    own.useWarningAnimation = profile.useWarningAnimation;
    own.useBlocking = profile.useBlocking;
    own.useRunningAttacks = profile.useRunningAttacks;
    own.useEquipAnimation = profile.useEquipAnimation;
    own.useHitAnimations = profile.useHitAnimations;
    own.weaponType = profile.weaponType;

    for (const AnimationFamily family : RebuiltLists) {
        const auto given = profile.lists.find(family);
        // A list missing from the profile empties the fighter's own, so no animations of the
        // earlier profile linger in it.
        own.lists[family] = given == profile.lists.end() ? std::vector<AnimationClipSlot>() : given->second;
    }

    for (const auto& [family, name] : Families) {
        const std::vector<AnimationClipSlot>& list = own.lists[family];
        const bool isEmote = family == AnimationFamily::Emote;
        // Stops at the shorter of the two: of eight attacks the first six are used, and with two,
        // slots 3 to 6 keep what the profile's slots gave them.
        for (int number = 1; number <= AnimationProfile::SlotsOf(family) && static_cast<int>(list.size()) >= number;
             ++number) {
            const AnimationClipSlot& entry = list[static_cast<size_t>(number - 1)];
            AnimationClipSlot& slot = own.slots[AnimationProfile::SlotName(family, number)];
            slot.clip = entry.clip;
            // An emote takes its clip from the list but keeps the speed copied from the profile's
            // slots above.
            if (!isEmote)
                slot.speed = entry.speed;
            // The count ends as the last number that passes here. For emotes a blank clip after
            // the first does not raise it: two clips and a blank give 2, but a clip, a blank and a
            // clip give 3. An empty list never gets here and leaves the count as it was.
            if (number == 1 || !isEmote || !entry.clip.empty())
                own.counts[family] = number;
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts
