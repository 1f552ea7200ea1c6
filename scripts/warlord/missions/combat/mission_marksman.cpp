/*
 * Update catches the frame in which a soldier's state turns to Attacking with a Pistol or AR, and
 * schedules Land, which checks shooter and target afresh before it deals damage.
 */
#include "scripts/warlord/missions/combat/mission_marksman.h"

#include "engine/core/lists.h"

#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

namespace TOVRENNA_FILES::Scripts {

// Empty handles and objects without an NPCCharacter are skipped, and arming the same list twice
// adds no second component.
void MissionMarksman::Arm(const std::vector<Handle<engine::Object>>& soldiers)
{
    for (const Handle<engine::Object>& soldier : soldiers)
        if (soldier && soldier->Get<NPCCharacter>() && !soldier->Get<MissionMarksman>())
            soldier->Add<MissionMarksman>();
}

void MissionMarksman::Start()
{
    wasAttacking = false;
}

void MissionMarksman::Update()
{
    const auto* npc = Owner().Get<NPCCharacter>();
    if (!npc)
        return;
    const NpcCharacterStateMachine& machine = npc->Machine();
    const bool isAttacking = machine.State() == NPCStateType::Attacking;
    const bool hasGun = engine::IsOneOf(TypeOf(machine.WeaponConfigCurrent), {WeaponType::Pistol, WeaponType::AR});
    // The target is captured now, so a change of target during the 0.15 s does not redirect this
    // shot.
    if (isAttacking && !wasAttacking && hasGun && machine.TargetInteractionObject)
        After(FlightSeconds, [this, target = machine.TargetInteractionObject] { Land(target); });
    // Stored even when no shot was scheduled: a gun or target gained mid-attack counts only after
    // Attacking is left and entered again.
    wasAttacking = isAttacking;
}

// The damage follows the shooter's skill: the better the marksman, the harder the hit.
void MissionMarksman::Land(Handle<engine::Object> target) const
{
    const auto* shooter = Owner().Get<NPCCharacter>();
    auto* victim = target ? target->Get<NpcCharacterStateMachine>() : nullptr;
    if (!shooter || !victim || victim->IsDead() || !victim->CanReceiveGunDamage)
        return;
    // A victim was found, so target is set and can be dereferenced here.
    if (shooter->Machine().IsDead() || !shooter->Machine().HasLineOfSight(*target))
        return;
    const int damage = NpcCharacterStateMachine::CalculateDamageBulletHit(shooter->Machine().PMCPersonnelSkill);
    // Damage of exactly CriticalDamage already passes true.
    victim->SetTakenDamage(damage, damage >= CharacterStateMachine::CriticalDamage);
    victim->SwitchStateToImpact();
}

} // namespace TOVRENNA_FILES::Scripts
