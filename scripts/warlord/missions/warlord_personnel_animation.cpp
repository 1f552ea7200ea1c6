/*
 * Turns a character's job title into a role once, at construction, and lets that role pick both
 * the pose and the weapon of the figure. The weapon half asks for a resource path, loads its
 * configuration, keeps it and puts it in the hand. The two halves share only the role, so this
 * code lets them run in either order.
 */
#include "scripts/warlord/missions/warlord_personnel_animation.h"

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/text.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/records/current_occupation_data.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Case is ignored on both sides, so "sniper" and "SNIPER" both give Sniper. The loop ends at Dead,
// so a role numbered after it would never be matched.
std::optional<PersonnelType> RoleNamed(std::string_view title)
{
    const std::string wanted = engine::ToLower(title);
    for (int value = 0; value <= static_cast<int>(PersonnelType::Dead); ++value) {
        const auto role = static_cast<PersonnelType>(value);
        if (engine::ToLower(engine::NameOf(role)) == wanted)
            return role;
    }
    return std::nullopt;
}

} // namespace

WarlordPersonnelAnimationIdleSpawn::WarlordPersonnelAnimationIdleSpawn(Ref<TovrennaCharacter> character)
    : characterInUse(std::move(character))
{
    // A missing character or occupation gives an empty title, which takes the same path as an
    // unknown one.
    const std::string title = characterInUse && characterInUse->CharacterOccupationData()
                                  ? characterInUse->CharacterOccupationData()->OccupationTitle()
                                  : std::string();
    if (const auto role = RoleNamed(title))
        personnelTypeInUse = *role;
    else
        engine::Log("Invalid role type: " + title);
}

void WarlordPersonnelAnimationIdleSpawn::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    using enum PersonnelType;
    switch (personnelTypeInUse) {
    case Soldier:
    case Sniper:
    case HeavyGunner: {
        const bool salutes = SharedRandom().Next(0, 2) == 1;
        npc.MakeBodyGesture(
            salutes ? BodyGestureType::CombatAssaultRifleIdleSalute : BodyGestureType::CombatAssaultRifleIdle, false);
        break;
    }
    case Engineer:
    case Pilot:
    case Negotiator:
    case Hacker: npc.MakeBodyGesture(BodyGestureType::TalkRegular, false); break;
    case Scout:
    case Infiltrator: npc.MakeBodyGesture(BodyGestureType::CrouchSitIdle, false); break;
    case Dead: break;
    }
}

// A soldier's rifle is drawn anew on each call, so two calls for the same role may differ; call
// once and keep the result.
std::string WarlordPersonnelAnimationIdleSpawn::WeaponOf(PersonnelType role)
{
    using enum PersonnelType;
    switch (role) {
    case Soldier: return SharedRandom().Next(0, 2) == 1 ? Weapons::Carbine : Weapons::AssaultRifle;
    case Sniper: return Weapons::SniperRifle;
    case HeavyGunner: return Weapons::HeavyRifle;
    case Scout:
    case Infiltrator: return Weapons::Pistol;
    default: return {};
    }
}

void WarlordPersonnelAnimationIdleSpawn::EquipNPCRightHand(engine::Object& characterRoot)
{
    const std::string path = WeaponOf(personnelTypeInUse);
    // Leaving here keeps whatever configuration was held before.
    if (path.empty())
        return;
    weaponConfigInUse = WeaponConfig::Load(path);
    if (weaponConfigInUse)
        PutWeaponInHand(*weaponConfigInUse, characterRoot);
}

} // namespace TOVRENNA_FILES::Scripts
