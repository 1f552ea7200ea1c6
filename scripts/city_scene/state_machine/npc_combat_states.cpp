#include "scripts/city_scene/state_machine/npc_character_state_machine.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationStateHashName;
using namespace CharacterAnimation;
using enum NPCStateType;
using Chance = ProbabilityAndRandomizerService;

// On guard for a while after a fight.
class NpcSuspiciousCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        machine.IsTimedGesture = false;
        machine.BodyGestureInUse = SharedRandom().Pick(
            std::array{BodyGestureType::CombatAssaultRifleIdle, BodyGestureType::CombatAssaultRifleIdleSalute});
        SwitchGestureAnimation();
        machine.StartCoroutineWithDelay([this] { MethodToPass(); }, machine.suspicionTime);
    }

    // The "forwardSpeed" parameter held at 0 while suspicious is the shared ForwardSpeedParamHash that
    // EaseForwardSpeed eases: the engine's animator takes its parameters by name, so no state keeps a hash of its own.
    void Tick(float deltaTime) override
    {
        machine.UpdateTimeSinceLastSawPlayer();
        EaseForwardSpeed(0, deltaTime);
    }

    // The sum of the frames may fall just short of the timer, which must not start a second suspicion.
    void MethodToPass() const
    {
        machine.timeSinceLastSawPlayer = std::max(machine.timeSinceLastSawPlayer, machine.suspicionTime);
        machine.SwitchTo(Idle);
    }
};

// A chase is never given up.
class NpcChasingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        _speed = Chance::GetRandomizedFloatBetweenTwoFloats(3, 5);
        SetPace(_speed, 20);
        // On the stage, straight at the opponent with no avoidance at all, as the player comes: even the lowest
        // quality of avoidance brings one of two fighters closing in round in front of the other (an obvious fault
        // mended, see PlayerFacingOffState).
        machine.agent->avoidance =
            SceneHelperService::IfSceneIsMain() ? engine::Avoidance::None : engine::Avoidance::Good;
        CrossFade(IsSoldier() ? LocomotionRifleSH : LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        const Handle<engine::Object> target = machine.TargetInteractionObject;
        if (target && !machine.IsInAttackRange()) {
            MoveToTarget(deltaTime);
        } else if (!target || !machine.DoesHaveToAttack) {
            Stand(deltaTime);
        } else if (IsSoldier() && machine.IsTargetDead()) {
            Stand(deltaTime);
            DropDeadTarget(*target);
        } else if (IsSoldier() && !machine.HasLineOfSight(*target)) {
            engine::Log("Line of sight is blocked!");
            machine.FindNewTarget(nullptr);
            if (machine.TargetInteractionObject == target)
                MoveToTarget(deltaTime);
        } else {
            if (IsSoldier())
                engine::Log("Clear line of sight to " + target->Name());
            machine.SwitchTo(Aiming);
        }
    }

    void MoveToTarget(float deltaTime) const
    {
        machine.agent->SetDestination(machine.TargetInteractionObject->Position());
        EaseForwardSpeed(_speed, deltaTime);
    }

    // Standing also clears the way it was given: an agent left with its path would slide on towards the target under
    // a figure whose legs have stopped.
    void Stand(float deltaTime) const
    {
        if (machine.agent->HasPath())
            machine.agent->ResetPath();
        EaseForwardSpeed(0, deltaTime);
    }

    // A soldier stays by the fallen player.
    void DropDeadTarget(engine::Object& target) const
    {
        if (!target.Get<NpcCharacterStateMachine>())
            return;
        machine.UnregisterEnemy(target);
        machine.FindNewTarget(&target);
    }

    void Exit() override
    {
        ResetAnimator();
        machine.agent->ResetPath();
    }

    float _speed = 5;
};

// A blow lands through its animation's event; shots are only sound and light.
class NpcAttackingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        machine.timeSinceLastAttack = 0;
        if (machine.NpcCharacter->CharacterData->CharacterStatsData()->Health() <= 0)
            return machine.SwitchTo(Dead);
        machine.timeSinceLastSawPlayer = 0;
        if (!FireWeapon())
            ThrowRandomBlow();
        else if (TypeOf(machine.WeaponConfigCurrent) == WeaponType::AR)
            DelayShot();
    }

    // The burst's second and third shots, 0.07 and 0.1 s apart after the first.
    void DelayShot() const
    {
        for (const float delay : {0.07f, 0.17f})
            machine.After(delay, [weapon = machine.WeaponConfigCurrent] { weapon->Fire(); });
    }

    void Tick(float) override
    {
        FaceTarget();
        const float played = GetNormalizedTime();
        engine::Log("+++GetNormalizedTime(stateMachine.CharacterAnimation.GetAnimator()): " + std::to_string(played));
        if (played >= _attackDuration)
            machine.SwitchTo(Chasing);
    }

    // The attack is over once its animation has played through.
    static constexpr float _attackDuration = 1;
};

class NpcImpactCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        const Ref<TovrennaCharacter> person = machine.NpcCharacter->CharacterData;
        MainPopupView* const log = FindFightLog();
        _mainPopupView = log ? Handle<MainPopupView>(*log) : Handle<MainPopupView>();
        SufferTakenDamage(*person, log);
        DamagedNPC.Raise();
        if (person->CharacterStatsData()->Health() > 0) {
            duration = ImpactSeconds;
            Flinch();
        } else {
            machine.SwitchTo(Dead);
            LogFight(_mainPopupView.Get(), person->FirstName() + " is unconscious");
        }
    }

    void Tick(float deltaTime) override
    {
        machine.timeSinceLastAttack += deltaTime;
        if ((duration -= deltaTime) <= 0)
            machine.SwitchTo(Idle);
    }

    // Coming back would take the same blow twice.
    bool IsResumed() const override { return false; }

    float duration = 0.5f;
    // The popup whose story log is told of the hit, found as it lands.
    Handle<MainPopupView> _mainPopupView;
};

class NpcDeadCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    // The fight and the mission hear of the death before the body falls.
    void Enter() override
    {
        if (machine.IsInFightPopup)
            OnPlayerKilledNPC.Raise();
        if (machine.IsInInteractiveMission)
            OnDeadNPC.Raise(machine.NpcCharacter->CharacterData->IdentityString());
        machine.characterWorldUI->ToggleShowHolder(false);
        machine.NpcCharacter->ToggleOutlineShader(false);
        machine.ToggleCapsuleCollider(false);
        CrossFade(DeadSH);
    }

    void Exit() override { EndGesture(AnimationConstants::AnimationParameterHashName::BoolDying); }
};

} // namespace

void NpcAimingCharacterState::Enter()
{
    machine.timeSinceLastSawPlayer = 0;
    switch (TypeOf(machine.WeaponConfigCurrent)) {
    case WeaponType::Pistol: CrossFade(WeaponPistolAimSH); break;
    case WeaponType::AR:
        CrossFade(RifleCombatIdle01SH);
        machine.TimeAttackInterval = Chance::GetRandomizedFloatBetweenTwoFloats(0.5f, 4);
        break;
    default: CrossFade(AimingRifleSH); machine.TimeAttackInterval = Chance::GetRandomizedFloatBetweenTwoFloats(1, 1.5f);
    }
}

void NpcAimingCharacterState::Tick(float deltaTime)
{
    machine.timeSinceLastAttack += deltaTime;
    // The legs come to rest over the frames of the aim, not in the one frame that the chase hands over in: a
    // stride left at the chase's speed would walk on the spot while the blow waits (an obvious fault mended).
    EaseForwardSpeed(0, deltaTime);
    if (!machine.IsInAttackRange())
        machine.SwitchTo(Chasing);
    else if (machine.timeSinceLastAttack >= machine.TimeAttackInterval)
        return machine.SwitchTo(Attacking);
    FaceTarget();
}

Routine NpcAimingCharacterState::DelayAction(float seconds)
{
    co_await engine::Seconds(seconds);
    machine.SwitchTo(Attacking);
}

void NpcCharacterStateMachine::AddCombatStates()
{
    AddState(Suspicious, "NpcSuspiciousCharacterState", std::make_unique<NpcSuspiciousCharacterState>(*this));
    AddState(Chasing, "NPCChasingState", std::make_unique<NpcChasingCharacterState>(*this));
    AddState(Aiming, "NPCAimingState", std::make_unique<NpcAimingCharacterState>(*this));
    AddState(Attacking, "NPCAttackingState", std::make_unique<NpcAttackingCharacterState>(*this));
    AddState(Impact, "NPCImpactState", std::make_unique<NpcImpactCharacterState>(*this));
    AddState(Dead, "NPCDeadState", std::make_unique<NpcDeadCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
