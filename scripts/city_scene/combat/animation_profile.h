#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/shared_constants.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(CombatWeaponKind, Melee, Ranged, Both);

// One animation of a fighter: the animator state it plays and how fast.
struct AnimationClipSlot {
    std::string clip;
    float speed = 1;

    friend bool operator==(const AnimationClipSlot&, const AnimationClipSlot&) = default;
};

// The numbered animations a fighter picks among: its attacks, idles, hits, deaths and emotes.
NAMED_ENUM(AnimationFamily, Attack, RangedAttack, Idle, Hit, CombatHit, RangedCombatHit, RunningAttack,
           RangedRunningAttack, Death, RangedDeath, Emote);

// A fighter's set of animations, as data: every single slot by name ("Attack 1", "Combat Walk Left", ...), the speeds
// of its gaits, the mirror and reverse switches, the options, and the lists from which the numbered slots of each
// family are filled. A slot's speed means something only for the slots that HasSpeed names; a walk or run is as fast
// as its gait ("Walk", "Combat Run", ...), whichever way it goes.
struct AnimationProfile {
    std::map<std::string, AnimationClipSlot> slots;
    std::map<std::string, float> gaitSpeeds;
    std::map<std::string, bool> switches;
    bool useWarningAnimation = false;
    bool useBlocking = false;
    bool useRunningAttacks = false;
    bool useEquipAnimation = false;
    bool useHitAnimations = true;
    CombatWeaponKind weaponType = CombatWeaponKind::Melee;
    std::map<AnimationFamily, std::vector<AnimationClipSlot>> lists;
    std::map<AnimationFamily, int> counts;

    // How many numbered slots a family has: six, three for the running attacks, ten emotes.
    static int SlotsOf(AnimationFamily family);
    static std::string SlotName(AnimationFamily family, int number);

    // The names of all 101 single slots and of the 20 switches.
    static const std::vector<std::string>& SlotNames();
    static const std::vector<std::string>& SwitchNames();

    // The eight gaits, and all 83 speeds: the 75 slots that play at a speed of their own, then the gaits.
    static const std::vector<std::string>& GaitNames();
    static const std::vector<std::string>& SpeedNames();
    static bool HasSpeed(std::string_view slotName);

    // A profile packaged under its resource path; null for a path that holds none.
    static const AnimationProfile* Find(std::string_view path);
};

namespace AnimationProfiles {
inline constexpr std::string_view FistFight = SharedConstants::CombatAnimation::FistFightAnimatorProfile;
inline constexpr std::string_view Pistol = SharedConstants::CombatAnimation::PistolAnimatorProfile;
} // namespace AnimationProfiles

} // namespace TOVRENNA_FILES::Scripts
