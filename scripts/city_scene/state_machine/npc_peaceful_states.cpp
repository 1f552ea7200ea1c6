#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

#include "engine/core/log.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationParameterHashName;
using namespace AnimationConstants::AnimationStateHashName;
using namespace CharacterAnimation;
using enum NPCStateType;

// The hub: from here a character takes up a chase, grows suspicious, or walks on to the next waypoint.
class NpcIdleCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        engine::Log(std::string("CharacterStateMachine.NpcCharacter.NpcType: ") +
                    std::string(engine::NameOf(machine.NpcCharacter->NpcType)));
        if (machine.IsCrouching)
            CrossFade(LocomotionCrouchSH);
        else if (IsSoldier())
            CrossFade(SharedRandom().Pick(std::array{AssaultRifleIdleSH, RifleCombatIdle01SH}));
        else
            CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        machine.UpdateTimers();
        EaseForwardSpeed(0, deltaTime);
        if (machine.DoesHaveToChase && IsInChaseRange()) {
            if (!machine.IsTargetDead()) {
                engine::Log("In NPC's range!");
                machine.SwitchTo(Chasing);
            }
        } else if (machine.timeSinceLastSawPlayer < machine.suspicionTime) {
            engine::Log("suspicious state");
            machine.SwitchTo(Suspicious);
        } else if (machine.timeSinceArrivedAtWaypoint > machine.waypointDwellTime) {
            if (machine.PatrolPath) {
                engine::Log("Go to patrolling");
                machine.SwitchTo(Patrolling);
            } else {
                machine.timeSinceArrivedAtWaypoint = 0;
            }
        }
    }
};

struct Gait {
    float speed, acceleration;
    std::string_view animation;
    float forwardSpeed;
};

// Walking, running or crouching to a point: one way of moving, at three paces.
class NpcMovingCharacterState : public NpcBaseCharacterState {
public:
    NpcMovingCharacterState(NpcCharacterStateMachine& machine, Gait gait) : NpcBaseCharacterState(machine), gait(gait)
    {}

private:
    void Enter() override
    {
        dest = machine.CoordsToGoTo;
        SetPace(gait.speed, gait.acceleration);
        CrossFade(gait.animation);
    }

    void Tick(float deltaTime) override
    {
        if (HasReachedDestination(dest, machine.StoppingDistance))
            return machine.SwitchTo(Idle);
        // GoTo: the agent takes no destination while it is off the navigation mesh, and the state waits.
        if (machine.agent->IsOnNavMesh())
            machine.agent->SetDestination(dest);
        EaseForwardSpeed(gait.forwardSpeed, deltaTime);
    }

    void Exit() override
    {
        ResetAnimator();
        machine.agent->ResetPath();
        machine.SetIsReadyToProceed(true);
    }

    Gait gait;
    engine::Vec3 dest{0};
};

class NpcWalkingCharacterState : public NpcMovingCharacterState {
public:
    explicit NpcWalkingCharacterState(NpcCharacterStateMachine& machine)
        : NpcMovingCharacterState(machine, {2, 20, LocomotionSH, 3})
    {}
};

class NpcRunningCharacterState : public NpcMovingCharacterState {
public:
    static constexpr float _speed = 5;

    explicit NpcRunningCharacterState(NpcCharacterStateMachine& machine)
        : NpcMovingCharacterState(machine, {3.5f, 20, LocomotionSH, _speed})
    {}
};

class NpcCrouchingCharacterState : public NpcMovingCharacterState {
public:
    static constexpr float _speed = 3;

    explicit NpcCrouchingCharacterState(NpcCharacterStateMachine& machine)
        : NpcMovingCharacterState(machine, {1.5f, 10, LocomotionCrouchSH, _speed})
    {}
};

class NpcConversationCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override { CrossFade(TalkRegular1); }

    void Tick(float) override
    {
        // Straight at the partner, up or down as well as round, however the partner moves.
        if (const auto partner = machine.InteractionTargetSceneCharacter)
            Body().LookAt(partner->Owner().Position());
    }
};

class NpcAngryCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        _animationInUse = SharedRandom().Pick(std::array{TriggerWavingHands, BoolAngry, BoolAngryGesture});
        if (_animationInUse == TriggerWavingHands)
            machine.animator->SetTrigger(_animationInUse);
        else
            machine.animator->SetBool(_animationInUse, true);
    }

    void Exit() override { EndGesture(_animationInUse); }

    std::string_view _animationInUse;
};

class NpcPatrollingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    // The value of "forwardSpeed" while on the route.
    static constexpr float _speed = 2;
    // Nearer than this, and not at exactly this distance, a waypoint is reached.
    static constexpr float waypointTolerance = 1;

    void Enter() override
    {
        SetPace(1, 5);
        CrossFade(LocomotionRiflePatrolSH);
    }

    void Tick(float deltaTime) override
    {
        if (machine.DoesHaveToChase && IsInChaseRange()) {
            engine::Log("In enemy's range!");
            return machine.SwitchTo(Chasing);
        }
        if (machine.DoesHaveToAttack && machine.IsInAttackRange())
            return machine.SwitchTo(Attacking);
        // A guard without a route stands still, so it is not drawn walking on the spot.
        EaseForwardSpeed(HasRoute() ? _speed : 0, deltaTime);
        PatrolBehaviour();
    }

    bool HasRoute() const { return machine.PatrolPath && machine.PatrolPath->WaypointCount() > 0; }

    void PatrolBehaviour() const
    {
        if (!HasRoute())
            return;
        if (AtWaypoint()) {
            machine.timeSinceArrivedAtWaypoint = 0;
            CycleWaypoint();
            machine.SwitchTo(Idle);
        } else if (machine.agent->IsOnNavMesh()) {
            machine.agent->SetDestination(GetCurrentWaypoint());
        }
    }

    bool AtWaypoint() const { return glm::distance(Body().Position(), GetCurrentWaypoint()) < waypointTolerance; }

    void CycleWaypoint() const { machine.currentWaypointIndex = machine.PatrolPath->GetNextIndex(CurrentIndex()); }

    engine::Vec3 GetCurrentWaypoint() const { return machine.PatrolPath->GetWaypoint(CurrentIndex()); }

    // The index outlives a change of path, so on a shorter one it may lie beyond the end: the route then starts over.
    int CurrentIndex() const
    {
        int& index = machine.currentWaypointIndex;
        if (index < 0 || index >= machine.PatrolPath->WaypointCount())
            index = 0;
        return index;
    }

    void Exit() override
    {
        ResetAnimator();
        machine.agent->ResetPath();
    }
};

// A timed gesture lasts 3 seconds; an untimed one until the next order.
class NpcBodyGesturingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        if (machine.IsTimedGesture)
            ExitToPreviousStateInTime(3);
        _animationInUse = SwitchGestureAnimation();
    }

    void Exit() override { EndGesture(_animationInUse); }

    bool IsResumed() const override { return false; }

    std::string_view _animationInUse;
};

} // namespace

void NpcCharacterStateMachine::AddPeacefulStates()
{
    AddState(Idle, "NPCIdleState", std::make_unique<NpcIdleCharacterState>(*this));
    AddState(BodyGesturing, "NPCBodyGesturingState", std::make_unique<NpcBodyGesturingCharacterState>(*this));
    AddState(Walking, "NPCWalkingState", std::make_unique<NpcWalkingCharacterState>(*this));
    AddState(Running, "NPCRunningState", std::make_unique<NpcRunningCharacterState>(*this));
    AddState(Crouching, "NpcCrouchingCharacterState", std::make_unique<NpcCrouchingCharacterState>(*this));
    AddState(Conversation, "NPCConversationState", std::make_unique<NpcConversationCharacterState>(*this));
    AddState(Angry, "NPCAngryState", std::make_unique<NpcAngryCharacterState>(*this));
    AddState(Patrolling, "NpcPatrollingCharacterState", std::make_unique<NpcPatrollingCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
