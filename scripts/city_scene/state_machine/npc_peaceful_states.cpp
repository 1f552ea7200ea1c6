/*
 * Gives a non-player figure its behaviour outside combat as eight state objects, which
 * AddPeacefulStates files in the machine's cachedStates. Orders, timers, agent and animator live
 * in the machine, and the states share them there. In general Enter sets pose and pace, Tick
 * decides whether to leave, and Exit undoes what would disturb the next state. Walking, running
 * and crouching end by themselves in Idle, while Idle and Patrolling alternate through
 * timeSinceArrivedAtWaypoint and currentWaypointIndex. Conversation and anger have no way out in
 * their own Tick and last until something else switches the machine.
 */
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
using enum NpcCharacterStateMachine::NPCStateType;

// The hub: from here a character takes up a chase, grows suspicious, or walks on to the next waypoint.
class NpcIdleCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        engine::Log(std::string("CharacterStateMachine.NpcCharacter.NpcType: ") +
                    std::string(engine::NameOf(CharacterStateMachine.NpcCharacter->NpcType)));
        // Crouching is asked first, so a crouching soldier takes the crouch pose and not a rifle
        // idle.
        if (CharacterStateMachine.IsCrouching)
            CrossFade(LocomotionCrouchSH);
        else if (IsSoldier())
            CrossFade(SharedRandom().Pick(std::array{AssaultRifleIdleSH, RifleCombatIdle01SH}));
        else
            CrossFade(LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        CharacterStateMachine.UpdateTimers();
        EaseForwardSpeed(0, deltaTime);
        // This branch is taken on order and range alone: while a dead target is in range, neither
        // suspicion nor the patrol is considered, and the figure stays idle.
        if (CharacterStateMachine.DoesHaveToChase && IsInChaseRange()) {
            if (!CharacterStateMachine.IsTargetDead()) {
                engine::Log("In NPC's range!");
                CharacterStateMachine.SwitchTo(Chasing);
            }
        } else if (CharacterStateMachine.timeSinceLastSawPlayer < CharacterStateMachine.suspicionTime) {
            engine::Log("suspicious state");
            CharacterStateMachine.SwitchTo(Suspicious);
        } else if (CharacterStateMachine.timeSinceArrivedAtWaypoint > CharacterStateMachine.waypointDwellTime) {
            if (CharacterStateMachine.PatrolPath) {
                engine::Log("Go to patrolling");
                CharacterStateMachine.SwitchTo(Patrolling);
            } else {
                // Without a path the time starts again from zero, so the question comes up once
                // per dwell time and not on every frame after the first.
                CharacterStateMachine.timeSinceArrivedAtWaypoint = 0;
            }
        }
    }

    void Exit() override { ResetAnimator(); }
};

// The two speeds are separate: speed and acceleration go to SetPace, while forwardSpeed is only
// the value the animation is eased towards. A walking figure has a pace of 2 and a forwardSpeed of
// 3.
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
        // A copy, so a change to CoordsToGoTo during the walk does not bend it; the new point
        // counts when the state is next entered.
        dest = CharacterStateMachine.CoordsToGoTo;
        SetPace(gait.speed, gait.acceleration);
        CrossFade(gait.animation);
    }

    void Tick(float deltaTime) override
    {
        // The return keeps GoTo from handing the agent its destination again after the switch to
        // Idle.
        if (HasReachedDestination(Body().Position(), dest, CharacterStateMachine.StoppingDistance))
            return CharacterStateMachine.SwitchTo(Idle);
        // Ordered on each frame and not once in Enter, so a figure that starts off the mesh sets
        // out as soon as it stands on it.
        GoTo(dest);
        EaseForwardSpeed(gait.forwardSpeed, deltaTime);
    }

    // The agent takes no destination while it is off the navigation mesh, and the state waits.
    void GoTo(engine::Vec3 position) const
    {
        if (CharacterStateMachine.agent->IsOnNavMesh())
            CharacterStateMachine.agent->SetDestination(position);
    }

    void Exit() override
    {
        ResetAnimator();
        // Drops the destination, which the agent would otherwise still have under the next state,
        // for instance when a talk interrupts the walk.
        CharacterStateMachine.agent->ResetPath();
        // Set on any exit, not only on arrival, so whatever waits for this flag is not left
        // waiting by a walk cut short.
        CharacterStateMachine.SetIsReadyToProceed(true);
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
    // The animation's value, not the pace, which is 3.5. Walking and running cross-fade to the
    // same LocomotionSH and differ only in pace, 2 against 3.5, and in this value, 3 against 5.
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

    // The partner is read afresh each frame, so one who is replaced during the talk is followed at
    // once; with none the figure keeps its heading.
    void Tick(float) override
    {
        // Straight at the partner, up or down as well as round, however the partner moves.
        if (const auto partner = CharacterStateMachine.InteractionTargetSceneCharacter)
            Body().LookAt(partner->Owner().Position());
    }

    void Exit() override { ResetAnimator(); }
};

class NpcAngryCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        // One of the three is a trigger and the other two are bools, so the choice also decides
        // which setter must be called below.
        _animationInUse = SharedRandom().Pick(std::array{TriggerWavingHands, BoolAngry, BoolAngryGesture});
        if (_animationInUse == TriggerWavingHands)
            CharacterStateMachine.animator->SetTrigger(_animationInUse);
        else
            CharacterStateMachine.animator->SetBool(_animationInUse, true);
    }

    void Tick(float) override {}

    void Exit() override { EndGesture(_animationInUse); }

    // The parameter drawn at random in Enter, kept because Exit has to end that very one.
    std::string_view _animationInUse;
};

// Walks one leg of the route at a time. Reaching a waypoint hands over to Idle, which waits out
// the dwell time and enters this state again for the next leg.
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
        // Chasing is asked before attacking, so it wins when both apply. Either switch returns at
        // once, so no further patrol step is taken in that frame.
        if (CharacterStateMachine.DoesHaveToChase && IsInChaseRange()) {
            engine::Log("In enemy's range!");
            return CharacterStateMachine.SwitchTo(Chasing);
        }
        if (CharacterStateMachine.DoesHaveToAttack && CharacterStateMachine.IsInAttackRange())
            return CharacterStateMachine.SwitchTo(Attacking);
        // A guard without a route stands still, where the patrol's pace of 2 drew him walking on the spot (an obvious
        // fault mended).
        EaseForwardSpeed(HasRoute() ? _speed : 0, deltaTime);
        PatrolBehaviour();
    }

    // Guards the waypoint methods below, which use PatrolPath without asking. On an empty path
    // CurrentIndex would still give 0, and GetWaypoint(0) would have no child to fetch.
    bool HasRoute() const
    {
        return CharacterStateMachine.PatrolPath && CharacterStateMachine.PatrolPath->WaypointCount() > 0;
    }

    void PatrolBehaviour() const
    {
        if (!HasRoute())
            return;
        if (AtWaypoint()) {
            // Time and index are both brought up to date before the switch: Idle measures its
            // stand from this zero, and the next leg starts from the new index. With a single
            // waypoint the next index is 0 again, so the figure stands there, looking in here once
            // per dwell time.
            CharacterStateMachine.timeSinceArrivedAtWaypoint = 0;
            CycleWaypoint();
            CharacterStateMachine.SwitchTo(Idle);
        } else if (CharacterStateMachine.agent->IsOnNavMesh()) {
            CharacterStateMachine.agent->SetDestination(GetCurrentWaypoint());
        }
    }

    // The distance includes height, so a waypoint 1 or more above or below the figure's position
    // never counts as reached.
    bool AtWaypoint() const { return glm::distance(Body().Position(), GetCurrentWaypoint()) < waypointTolerance; }

    void CycleWaypoint() const
    {
        CharacterStateMachine.currentWaypointIndex = CharacterStateMachine.PatrolPath->GetNextIndex(CurrentIndex());
    }

    engine::Vec3 GetCurrentWaypoint() const { return CharacterStateMachine.PatrolPath->GetWaypoint(CurrentIndex()); }

    // The index outlives a change of path, so on a shorter one it may lie beyond the end: the route then starts over.
    int CurrentIndex() const
    {
        // A reference, so the correction is written back to the machine and not just returned:
        // index 4 on a path of three waypoints becomes 0 for later calls too.
        int& index = CharacterStateMachine.currentWaypointIndex;
        if (index < 0 || index >= CharacterStateMachine.PatrolPath->WaypointCount())
            index = 0;
        return index;
    }

    void Exit() override
    {
        ResetAnimator();
        CharacterStateMachine.agent->ResetPath();
    }
};

// A timed gesture lasts 3 seconds; an untimed one until the next order.
class NpcBodyGesturingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        if (CharacterStateMachine.IsTimedGesture)
            ExitToPreviousStateInTime(3);
        // The name returned is kept for Exit, which needs it to end this same gesture.
        _animationInUse = SwitchGestureAnimation(CharacterStateMachine);
    }

    void Tick(float) override {}
    void Exit() override { EndGesture(_animationInUse); }

    bool IsResumed() const override { return false; }

    std::string_view _animationInUse;
};

} // namespace

// Each state is built once and entered many times, so its fields keep their values from the last
// visit, and Enter must set whatever Tick and Exit rely on. The states refer to this machine,
// which must therefore outlive them.
void NpcCharacterStateMachine::AddPeacefulStates()
{
    cachedStates.Add(Idle, "NPCIdleState", std::make_unique<NpcIdleCharacterState>(*this));
    cachedStates.Add(BodyGesturing, "NPCBodyGesturingState", std::make_unique<NpcBodyGesturingCharacterState>(*this));
    cachedStates.Add(Walking, "NPCWalkingState", std::make_unique<NpcWalkingCharacterState>(*this));
    cachedStates.Add(Running, "NPCRunningState", std::make_unique<NpcRunningCharacterState>(*this));
    cachedStates.Add(Crouching, "NpcCrouchingCharacterState", std::make_unique<NpcCrouchingCharacterState>(*this));
    cachedStates.Add(Conversation, "NPCConversationState", std::make_unique<NpcConversationCharacterState>(*this));
    cachedStates.Add(Angry, "NPCAngryState", std::make_unique<NpcAngryCharacterState>(*this));
    cachedStates.Add(Patrolling, "NpcPatrollingCharacterState", std::make_unique<NpcPatrollingCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
