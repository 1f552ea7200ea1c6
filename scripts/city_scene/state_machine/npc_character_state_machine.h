#pragma once

#include "scripts/city_scene/state_machine/character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {

class AnimationEventReceiver;
class NPCCharacter;
class PlayerCharacterStateMachine;
class PatrolPath;

// Moves anyone but the player. It follows orders, and by itself patrols, chases and attacks its target, which is the
// player until it is given another.
class NpcCharacterStateMachine : public CharacterStateMachine {
public:
    enum class NPCStateType : uint8_t {
        Idle,
        BodyGesturing,
        Walking,
        Running,
        Crouching,
        Conversation,
        Angry,
        Suspicious,
        Chasing,
        Patrolling,
        Aiming,
        Attacking,
        Impact,
        Dead
    };

    explicit NpcCharacterStateMachine(NPCCharacter& npc);

    void SwitchCachedState(uint8_t cachedState) override;
    NPCStateType State() const { return static_cast<NPCStateType>(CurrentStateEnumRef()); }
    bool IsDead() const { return State() == NPCStateType::Dead; }
    void SwitchTo(NPCStateType state) { SwitchCachedState(static_cast<uint8_t>(state)); }
    void SwitchStateToIdle() { SwitchTo(NPCStateType::Idle); }
    void SwitchStateToConversation() { SwitchTo(NPCStateType::Conversation); }
    void SwitchStateToAngry() { SwitchTo(NPCStateType::Angry); }
    void SwitchStateToChasing() { SwitchTo(NPCStateType::Chasing); }
    void SwitchStateToDead() { SwitchTo(NPCStateType::Dead); }
    void SwitchStateToImpact() { SwitchTo(NPCStateType::Impact); }
    void SwitchStateToAttackingOnce() { SwitchTo(NPCStateType::Attacking); }
    void SwitchStateToWalking(bool hasGap) { SetOff(NPCStateType::Walking, hasGap); }
    void SwitchStateToRunning(bool hasGap) { SetOff(NPCStateType::Running, hasGap); }
    void SwitchStateToCrouching(bool hasGap);
    void SwitchStateToBodyGesturing(BodyGestureType gesture, bool isTimedGesture);

    // Only the pose: nobody is told of a death.
    void SwitchStateToDeathByBullet();

    // Without a path, the scene's first one is taken.
    void SetWaypointsToPatrolAndStartPatrolling(class PatrolPath* path);

    void SetDoesHaveToChase(bool value) { DoesHaveToChase = value; }
    void SetCanReceiveGunDamage(bool value) { CanReceiveGunDamage = value; }
    void SetIsCrouching(bool value) { IsCrouching = value; }
    void SetPMCPersonnelSkill(int skill) { PMCPersonnelSkill = skill; }
    void SetTargetChasingRange(float range);
    // A walk, run or crouch with a gap stops 2.5 from its point, otherwise 0.9.
    void CheckStoppingDistance(bool hasGap) { StoppingDistance = hasGap ? 2.5f : 0.9f; }
    // The time since arriving at a waypoint, and since the target was last seen, go on by this frame.
    void UpdateTimers();
    void UpdateTimeSinceLastSawPlayer();
    void ToggleCapsuleCollider(bool isEnabled);

    // Walking only; asked through the base, a machine answers by the base's test, which counts running as well.
    bool GetIsInWalkingCurrentState() const { return State() == NPCStateType::Walking; }

    bool IsInAttackRange() const { return IsWithin(TargetInteractionObject, AttackRange); }
    bool IsTargetDead() const;
    bool HasLineOfSight(const engine::Object& target) const;

    // Makes the player's blows hurt, each once however often this is called, until the machine is disabled.
    // A blow counts only while this character is the object of the player's Interacter.
    void RefreshSubEvents(AnimationEventReceiver& player);
    void Health_OnDamaged();
    void Health_OnDamagedAfterShot();
    static int CalculateDamageBulletHit(int skill);

    // The class of a state, as the log names it.
    static const char* StateClassName(NPCStateType state);

    float TargetChasingRange = 1;
    bool IsCrouching = false;
    bool DoesHaveToChase = true;
    bool CanReceiveGunDamage = true;
    const Handle<NPCCharacter> NpcCharacter;
    float timeSinceLastSawPlayer = std::numeric_limits<float>::infinity();
    float StoppingDistance = 0.9f;
    // The player's machine, found with the target at the first frame: what tells whether a target without a machine
    // of its own, the player, is dead.
    Handle<class PlayerCharacterStateMachine> PlayerCharacterStateMachine;
    Handle<class PatrolPath> PatrolPath;
    int PMCPersonnelSkill = 0;
    float timeSinceArrivedAtWaypoint = std::numeric_limits<float>::infinity();
    int currentWaypointIndex = 0;
    float waypointDwellTime = 3;
    float suspicionTime = 3;

private:
    void OnEnable() override;
    void Start() override;
    void AddPeacefulStates();
    void AddCombatStates();
    void SetOff(NPCStateType gait, bool hasGap);

    CachedStates cachedStates;
};

using NPCStateType = NpcCharacterStateMachine::NPCStateType;

class NpcBaseCharacterState : public CharacterState {
public:
    explicit NpcBaseCharacterState(NpcCharacterStateMachine& machine)
        : CharacterState(machine), CharacterStateMachine(machine)
    {}

    // A knock-out in a popup's fight, any hit, and a death in a mission with the identity of the dead.
    static inline Event<> OnPlayerKilledNPC;
    static inline Event<> DamagedNPC;
    static inline Event<std::string> OnDeadNPC;

protected:
    bool IsInChaseRange() const
    {
        return CharacterStateMachine.IsWithin(CharacterStateMachine.TargetInteractionObject,
                                              CharacterStateMachine.TargetChasingRange);
    }
    // An NPC always takes an order to move; nothing holds it back.
    static bool HasCommandToMove() { return true; }
    // The NPC's own reset is the shared one: easing "forwardSpeed" toward 0 with a time step of 0 moves it not at all,
    // so what is left of it is the play of "Exit", which CharacterState::ResetAnimator does.
    bool IsSoldier() const;
    void FaceTarget() const;

    NpcCharacterStateMachine& CharacterStateMachine;
};

// Facing the target between attacks, until the attack interval has passed or the target is out of reach.
class NpcAimingCharacterState : public NpcBaseCharacterState {
public:
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;

    // Waits that many seconds of game time, then attacks, whatever the state by then. Nothing in the game starts it.
    Routine DelayAction(float seconds);

private:
    // Draws the attack interval, from the one shared random source as every instance of the service does.
    ProbabilityAndRandomizerService randomService;
};

} // namespace TOVRENNA_FILES::Scripts
