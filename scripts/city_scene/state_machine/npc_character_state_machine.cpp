#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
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

#include <fmt/core.h>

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
    MainPopupController::MainPopupViewTextLogActivated.Subscribe(owner,
                                                                 [this](bool isOn) { SetIsTextLogNeeded(isOn); });
}

// A target handed over before the first frame (a mission's enemy, the guard's catch) is kept: taking the player in
// its place would send a soldier after the wrong man (an obvious fault mended).
void NpcCharacterStateMachine::Start()
{
    engine::Object* const player = engine::World::FindByTag("Player");
    if (!TargetInteractionObject)
        TargetInteractionObject = player;
    if (player)
        PlayerCharacterStateMachine = player->Get<class PlayerCharacterStateMachine>();
    characterWorldUI->SetupName(NpcCharacter->CharacterData->FirstName());
    BeginIn(cachedStates.Find(static_cast<uint8_t>(NPCStateType::Idle)), static_cast<uint8_t>(NPCStateType::Idle));
}

void NpcCharacterStateMachine::SetOff(NPCStateType gait, bool hasGap)
{
    CheckStoppingDistance(hasGap);
    SwitchTo(gait);
}

void NpcCharacterStateMachine::UpdateTimers()
{
    timeSinceArrivedAtWaypoint += engine::Clock::DeltaTime();
}

void NpcCharacterStateMachine::UpdateTimeSinceLastSawPlayer()
{
    timeSinceLastSawPlayer += engine::Clock::DeltaTime();
}

void NpcCharacterStateMachine::SwitchStateToCrouching(bool hasGap)
{
    SetIsCrouching(true);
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
    SetCanReceiveGunDamage(false);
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

const char* NpcCharacterStateMachine::StateClassName(NPCStateType state)
{
    constexpr const char* Names[] = {
        "NpcIdleCharacterState",       "NpcBodyGesturingCharacterState", "NpcWalkingCharacterState",
        "NpcRunningCharacterState",    "NpcCrouchingCharacterState",     "NpcConversationCharacterState",
        "NpcAngryCharacterState",      "NpcSuspiciousCharacterState",    "NpcChasingCharacterState",
        "NpcPatrollingCharacterState", "NpcAimingCharacterState",        "NpcAttackingCharacterState",
        "NpcImpactCharacterState",     "NpcDeadCharacterState"};
    const auto index = static_cast<size_t>(state);
    return index < std::size(Names) ? Names[index] : "";
}

namespace {

const char* PlayerStateClassName(PlayerStateType state)
{
    constexpr const char* Names[] = {
        "PlayerIdleCharacterState",       "PlayerBodyGesturingCharacterState", "PlayerFreeMoveCharacterState",
        "PlayerWalkingCharacterState",    "PlayerConversationCharacterState",  "PlayerPickingUpCharacterState",
        "PlayerDrawWeaponCharacterState", "PlayerAimingCharacterState",        "PlayerAttackingCharacterState",
        "PlayerImpactCharacterState",     "PlayerDeadCharacterState"};
    const auto index = static_cast<size_t>(state);
    return index < std::size(Names) ? Names[index] : "";
}

} // namespace

// A target without a machine of its own is the player. Without the player's machine in the scene, or with no target,
// nobody is dead.
bool NpcCharacterStateMachine::IsTargetDead() const
{
    if (!TargetInteractionObject)
        return false;
    if (const auto* npc = TargetInteractionObject->Get<NpcCharacterStateMachine>()) {
        engine::Log(std::string("NPC's Current State name: ") + StateClassName(npc->State()));
        return npc->IsDead();
    }
    const auto* player = PlayerCharacterStateMachine.Get();
    if (!player)
        return false;
    engine::Log(std::string("Player's Current State name: ") + PlayerStateClassName(player->State()));
    return player->State() == PlayerStateType::Dead;
}

// This game has no scene editor, and so no editor's drawing of the sight line from a fighting NPC to its target, green
// when seen and red when not, that the original engine's editor showed.
bool NpcCharacterStateMachine::HasLineOfSight(const engine::Object& target) const
{
    const engine::Vec3 eyes = Owner().Position() + engine::Axis::Up * 1.5f;
    const engine::Vec3 way = target.Position() - Owner().Position();
    const auto hit = engine::Physics::Raycast(eyes, engine::Normalized(way), glm::length(way), obstructionMask);
    if (!hit)
        return false;
    engine::Log(fmt::format("raycast Hit: {} at ({:.2f}, {:.2f}, {:.2f})", hit->collider->Owner().Name(), hit->point.x,
                            hit->point.y, hit->point.z));
    return &hit->collider->Owner() == &target;
}

// One subscription for each of the player's fighters, however often a fight wires it: a second wiring that counted
// every blow twice would be a plain fault. Like every subscription of a component it ends when the machine is
// switched off, so no blow reaches a machine that is gone.
void NpcCharacterStateMachine::RefreshSubEvents(AnimationEventReceiver& player)
{
    Fighter& fighter = player.GetFighter();
    fighter.OnDamagedNPC.Subscribe(RenewBlowsFrom(fighter.UID), [this] { Health_OnDamaged(); });
}

// The engine layer's figure has no "BakedModel" child holding a fighter to compare: the player's blows are wired to
// this machine by RefreshSubEvents, and the blow is this NPC's when the player's Interacter has this NPC as its
// object, which is what the fighter test asked of the object's model.
void NpcCharacterStateMachine::Health_OnDamaged()
{
    engine::Log(std::string("NPC's Current State name: ") + StateClassName(State()));
    const auto* attacker = TargetInteractionObject ? TargetInteractionObject->Get<Interacter>() : nullptr;
    if (IsDead() || !attacker || attacker->interactingObject.Get() != &Owner())
        return;
    const int damage = CharacterStatsDataService().CheckHowHardShouldHitInFight(NpcCharacter->CharacterData);
    SetTakenDamage(damage, damage >= CriticalDamage);
    SwitchStateToImpact();
}

void NpcCharacterStateMachine::Health_OnDamagedAfterShot()
{
    engine::Log(std::string("NPC's Current State name: ") + StateClassName(State()));
    if (IsDead() || !CanReceiveGunDamage)
        return;
    const int damage = CalculateDamageBulletHit(PMCPersonnelSkill);
    SetTakenDamage(damage, damage >= CriticalDamage);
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
    return CharacterStateMachine.NpcCharacter->NpcType == NPCType::PersonnelSoldier;
}

void NpcBaseCharacterState::FaceTarget() const
{
    if (CharacterStateMachine.TargetInteractionObject)
        Face(CharacterStateMachine.TargetInteractionObject->Position());
}

void NpcCharacterStateMachine::SwitchCachedState(uint8_t cachedState)
{
    if (const CachedState* found = cachedStates.Find(cachedState))
        SwitchState(found, cachedState);
}

} // namespace TOVRENNA_FILES::Scripts
