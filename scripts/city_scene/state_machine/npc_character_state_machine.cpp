#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

#include "engine/scene/world.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

NpcCharacterStateMachine::NpcCharacterStateMachine(NPCCharacter& npc) : NpcCharacter(npc)
{
    TakePartsOf(npc);
    AddPeacefulStates();
    AddCombatStates();
}

void NpcCharacterStateMachine::OnEnable()
{
    const Lifetime& owner = WhileEnabled();
    NPCCharacter& npc = *NpcCharacter;
    npc.OnStateChangedToWalking.Subscribe(owner, [this](bool hasGap) { SwitchStateToWalking(hasGap); });
    npc.OnStateChangedToRunning.Subscribe(owner, [this](bool hasGap) { SwitchStateToRunning(hasGap); });
    npc.OnStateChangedToCrouching.Subscribe(owner, [this](bool hasGap) { SwitchStateToCrouching(hasGap); });
    npc.OnStateChangedToConversation.Subscribe(owner, [this] { SwitchStateToConversation(); });
    npc.OnStateChangedToAngry.Subscribe(owner, [this] { SwitchStateToAngry(); });
    npc.OnStateChangedToChasing.Subscribe(owner, [this] { SwitchStateToChasing(); });
    npc.OnStateChangedToDead.Subscribe(owner, [this] { SwitchStateToDead(); });
    npc.OnStateChangedToIdle.Subscribe(owner, [this] { SwitchStateToIdle(); });
    npc.OnStateChangedToBodyGesture.Subscribe(
        owner, [this](BodyGestureType gesture, bool isTimed) { SwitchStateToBodyGesturing(gesture, isTimed); });
    CutscenePopupView::MurderMainButtonOneClick.Subscribe(owner, [this] { SwitchStateToDeathByBullet(); });
    MainPopupController::MainPopupViewTextLogActivated.Subscribe(owner, [this](bool isOn) { IsTextLogNeeded = isOn; });
}

void NpcCharacterStateMachine::Start()
{
    if (!TargetInteractionObject)
        TargetInteractionObject = engine::World::FindByTag("Player");
    characterWorldUI->SetupName(NpcCharacter->CharacterData->FirstName());
    BeginIn(static_cast<uint8_t>(NPCStateType::Idle));
}

void NpcCharacterStateMachine::SetOff(NPCStateType gait, bool hasGap)
{
    StoppingDistance = hasGap ? 2.5f : 0.9f;
    SwitchTo(gait);
}

void NpcCharacterStateMachine::SwitchStateToCrouching(bool hasGap)
{
    IsCrouching = true;
    SetOff(NPCStateType::Crouching, hasGap);
}

void NpcCharacterStateMachine::SwitchStateToBodyGesturing(BodyGestureType gesture, bool isTimedGesture)
{
    BodyGestureInUse = gesture;
    IsTimedGesture = isTimedGesture;
    SwitchTo(NPCStateType::BodyGesturing);
}

void NpcCharacterStateMachine::SwitchStateToDeathByBullet()
{
    CanReceiveGunDamage = false;
    SwitchStateToBodyGesturing(BodyGestureType::DeathByBullet, false);
}

void NpcCharacterStateMachine::SetWaypointsToPatrolAndStartPatrolling(class PatrolPath* path)
{
    PatrolPath = path ? path : engine::World::Find<class PatrolPath>();
    SwitchTo(NPCStateType::Patrolling);
}

void NpcCharacterStateMachine::SetTargetChasingRange(float range)
{
    TargetChasingRange = range;
    obstructionMask = engine::MaskOf(0);
}

void NpcCharacterStateMachine::ToggleCapsuleCollider(bool isEnabled)
{
    if (auto* capsule = Owner().Get<engine::Collider>())
        capsule->SetEnabled(isEnabled);
}

// A target without a machine, a car say, never dies.
bool NpcCharacterStateMachine::IsTargetDead() const
{
    if (!TargetInteractionObject)
        return false;
    if (const auto* npc = TargetInteractionObject->Get<NpcCharacterStateMachine>())
        return npc->IsDead();
    const auto* player = TargetInteractionObject->Get<PlayerCharacterStateMachine>();
    return player && player->State() == PlayerStateType::Dead;
}

bool NpcCharacterStateMachine::HasLineOfSight(const engine::Object& target) const
{
    const engine::Vec3 eyes = Owner().Position() + engine::Axis::Up * 1.5f;
    const engine::Vec3 way = target.Position() - Owner().Position();
    const auto hit = engine::Physics::Raycast(eyes, engine::Normalized(way), glm::length(way), obstructionMask);
    return hit && &hit->collider->Owner() == &target;
}

void NpcCharacterStateMachine::RefreshSubEvents(AnimationEventReceiver& player)
{
    Fighter& fighter = player.GetFighter();
    fighter.OnDamagedNPC.Subscribe(RenewBlowsFrom(fighter.UID), [this] { Health_OnDamaged(); });
}

void NpcCharacterStateMachine::Health_OnDamaged()
{
    const auto* attacker = TargetInteractionObject ? TargetInteractionObject->Get<Interacter>() : nullptr;
    if (IsDead() || !attacker || attacker->interactingObject.Get() != &Owner())
        return;
    SetTakenDamage(CharacterStatsDataService::CheckHowHardShouldHitInFight(NpcCharacter->CharacterData));
    SwitchStateToImpact();
}

void NpcCharacterStateMachine::Health_OnDamagedAfterShot()
{
    if (IsDead() || !CanReceiveGunDamage)
        return;
    SetTakenDamage(CalculateDamageBulletHit(PMCPersonnelSkill));
    SwitchStateToImpact();
}

int NpcCharacterStateMachine::CalculateDamageBulletHit(int skill)
{
    constexpr struct {
        int fromSkill, least, most;
    } Bands[] = {{90, 50, 80}, {70, 35, 44}, {50, 30, 34}, {30, 25, 29}, {10, 10, 24}, {0, 10, 14}};
    for (const auto& band : Bands)
        if (skill >= band.fromSkill && skill <= 100)
            return SharedRandom().Next(band.least, band.most + 1);
    return SharedRandom().Next(30, 51);
}

bool NpcBaseCharacterState::IsSoldier() const
{
    return machine.NpcCharacter->NpcType == NPCType::PersonnelSoldier;
}

void NpcBaseCharacterState::FaceTarget() const
{
    if (machine.TargetInteractionObject)
        Face(machine.TargetInteractionObject->Position());
}

} // namespace TOVRENNA_FILES::Scripts
