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
using enum NpcCharacterStateMachine::NPCStateType;

// On guard for a while after a fight.
class NpcSuspiciousCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        CharacterStateMachine.IsTimedGesture = false;
        CharacterStateMachine.BodyGestureInUse = SharedRandom().Pick(
            std::array{BodyGestureType::CombatAssaultRifleIdle, BodyGestureType::CombatAssaultRifleIdleSalute});
        SwitchGestureAnimation(CharacterStateMachine);
        // Like every delayed callback of the machine, the return is dropped if a command has moved the NPC on by then
        // (see StartCoroutineWithDelay).
        CharacterStateMachine.StartCoroutineWithDelay([this] { MethodToPass(); }, CharacterStateMachine.suspicionTime);
    }

    // The "forwardSpeed" parameter held at 0 while suspicious is the shared ForwardSpeedParamHash that
    // EaseForwardSpeed eases: the engine's animator takes its parameters by name, so no state keeps a hash of its own.
    void Tick(float deltaTime) override
    {
        CharacterStateMachine.UpdateTimeSinceLastSawPlayer();
        EaseForwardSpeed(0, deltaTime);
    }

    void Exit() override { ResetAnimator(); }

    // The sum of the frames may fall just short of the timer, and Idle would then start a second suspicion at once,
    // a guard stuck on guard for ever (an obvious fault mended).
    void MethodToPass() const
    {
        CharacterStateMachine.timeSinceLastSawPlayer =
            std::max(CharacterStateMachine.timeSinceLastSawPlayer, CharacterStateMachine.suspicionTime);
        CharacterStateMachine.SwitchTo(Idle);
    }
};

// A chase is never given up.
class NpcChasingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        _speed = randomService.GetRandomizedFloatBetweenTwoFloats(3, 5);
        SetPace(_speed, 20);
        // On the stage, straight at the opponent with no avoidance at all, as the player comes: even the lowest
        // quality of avoidance brings one of two fighters closing in round in front of the other (an obvious fault
        // mended, see PlayerFacingOffState).
        CharacterStateMachine.agent->avoidance =
            SceneHelperService().IfSceneIsMain() ? engine::Avoidance::None : engine::Avoidance::Good;
        CrossFade(IsSoldier() ? LocomotionRifleSH : LocomotionSH);
    }

    void Tick(float deltaTime) override
    {
        const Handle<engine::Object> target = CharacterStateMachine.TargetInteractionObject;
        if (target && !CharacterStateMachine.IsInAttackRange()) {
            MoveToTarget(deltaTime);
        } else if (!target || !CharacterStateMachine.DoesHaveToAttack) {
            Stand(deltaTime);
        } else if (IsSoldier() && CharacterStateMachine.IsTargetDead()) {
            Stand(deltaTime);
            DropDeadTarget(*target);
        } else if (IsSoldier() && !CharacterStateMachine.HasLineOfSight(*target)) {
            engine::Log("Line of sight is blocked!");
            CharacterStateMachine.FindNewTarget(nullptr);
            if (CharacterStateMachine.TargetInteractionObject == target)
                MoveToTarget(deltaTime);
        } else {
            if (IsSoldier())
                engine::Log("Clear line of sight to " + target->Name());
            CharacterStateMachine.SwitchTo(Aiming);
        }
    }

    // Off the navigation mesh the agent is given no destination.
    void MoveToTarget(float deltaTime) const
    {
        if (CharacterStateMachine.agent->IsOnNavMesh())
            CharacterStateMachine.agent->SetDestination(CharacterStateMachine.TargetInteractionObject->Position());
        EaseForwardSpeed(_speed, deltaTime);
    }

    // Standing also clears the way it was given, and brings the legs to rest, by the dead target as beside a live one:
    // an agent left with its path would slide on towards the target under a figure whose legs have stopped, or walk
    // on the spot (an obvious fault mended).
    void Stand(float deltaTime) const
    {
        if (CharacterStateMachine.agent->HasPath())
            CharacterStateMachine.agent->ResetPath();
        EaseForwardSpeed(0, deltaTime);
    }

    // A soldier stays by the fallen player.
    void DropDeadTarget(engine::Object& target) const
    {
        if (!target.Get<NpcCharacterStateMachine>())
            return;
        CharacterStateMachine.UnregisterEnemy(target);
        CharacterStateMachine.FindNewTarget(&target);
    }

    void Exit() override
    {
        ResetAnimator();
        CharacterStateMachine.agent->ResetPath();
    }

    float _speed = 5;
    // Draws the chase's speed, from the one shared random source as every instance of the service does.
    ProbabilityAndRandomizerService randomService;
};

// A blow lands through its animation's event; shots are only sound and light.
class NpcAttackingCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        CharacterStateMachine.timeSinceLastAttack = 0;
        if (CharacterStateMachine.NpcCharacter->CharacterData->CharacterStatsData()->Health() <= 0)
            return CharacterStateMachine.SwitchTo(Dead);
        CharacterStateMachine.timeSinceLastSawPlayer = 0;
        if (!FireWeapon())
            ThrowRandomBlow();
        else if (TypeOf(CharacterStateMachine.WeaponConfigCurrent) == WeaponType::AR)
            DelayShot();
    }

    // The burst's second and third shots, 0.07 and 0.1 s apart after the first.
    void DelayShot() const
    {
        for (const float delay : {0.07f, 0.17f})
            CharacterStateMachine.After(delay, [weapon = CharacterStateMachine.WeaponConfigCurrent] {
                weapon->PlayActivationAudio();
                weapon->SpawnVFXShotTracerAndFlash();
            });
    }

    void Tick(float) override
    {
        const float played = GetNormalizedTime(CharacterStateMachine.animator.Get());
        engine::Log("+++GetNormalizedTime(stateMachine.CharacterAnimation.GetAnimator()): " + std::to_string(played));
        if (played >= _attackDuration)
            CharacterStateMachine.SwitchTo(Chasing);
        FaceTarget();
    }

    void Exit() override { ResetAnimator(); }

    // The attack is over once its animation has played through.
    static constexpr float _attackDuration = 1;
};

class NpcImpactCharacterState : public NpcBaseCharacterState {
    using NpcBaseCharacterState::NpcBaseCharacterState;

    void Enter() override
    {
        const Ref<TovrennaCharacter> person = CharacterStateMachine.NpcCharacter->CharacterData;
        MainPopupView* const log = FindFightLog();
        _mainPopupView = log ? Handle<MainPopupView>(*log) : Handle<MainPopupView>();
        SufferTakenDamage(*person, log);
        DamagedNPC.Raise();
        if (person->CharacterStatsData()->Health() > 0) {
            duration = ImpactSeconds;
            Flinch();
        } else {
            CharacterStateMachine.SwitchTo(Dead);
            LogFight(_mainPopupView.Get(), person->FirstName() + " is unconscious");
        }
    }

    void Tick(float deltaTime) override
    {
        CharacterStateMachine.timeSinceLastAttack += deltaTime;
        if ((duration -= deltaTime) <= 0)
            CharacterStateMachine.SwitchTo(Idle);
    }

    void Exit() override { ResetAnimator(); }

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
        if (CharacterStateMachine.IsInFightPopup)
            OnPlayerKilledNPC.Raise();
        if (CharacterStateMachine.IsInInteractiveMission)
            OnDeadNPC.Raise(CharacterStateMachine.NpcCharacter->CharacterData->IdentityString());
        CharacterStateMachine.characterWorldUI->ToggleShowHolder(false);
        CharacterStateMachine.NpcCharacter->ToggleOutlineShader(false);
        CharacterStateMachine.ToggleCapsuleCollider(false);
        CrossFade(DeadSH);
    }

    void Tick(float) override {}

    void Exit() override { EndGesture(AnimationConstants::AnimationParameterHashName::BoolDying); }
};

} // namespace

void NpcAimingCharacterState::Enter()
{
    CharacterStateMachine.timeSinceLastSawPlayer = 0;
    switch (TypeOf(CharacterStateMachine.WeaponConfigCurrent)) {
    case WeaponType::Pistol: CrossFade(WeaponPistolAimSH); break;
    case WeaponType::AR:
        CrossFade(RifleCombatIdle01SH);
        CharacterStateMachine.TimeAttackInterval = randomService.GetRandomizedFloatBetweenTwoFloats(0.5f, 4);
        break;
    default:
        CrossFade(AimingRifleSH);
        CharacterStateMachine.TimeAttackInterval = randomService.GetRandomizedFloatBetweenTwoFloats(1, 1.5f);
    }
}

void NpcAimingCharacterState::Tick(float deltaTime)
{
    CharacterStateMachine.timeSinceLastAttack += deltaTime;
    // The legs come to rest over the frames of the aim, not in the one frame that the chase hands over in: a
    // stride left at the chase's speed would walk on the spot while the blow waits (an obvious fault mended).
    EaseForwardSpeed(0, deltaTime);
    if (!CharacterStateMachine.IsInAttackRange())
        CharacterStateMachine.SwitchTo(Chasing);
    else if (CharacterStateMachine.timeSinceLastAttack >= CharacterStateMachine.TimeAttackInterval)
        return CharacterStateMachine.SwitchTo(Attacking);
    FaceTarget();
}

void NpcAimingCharacterState::Exit()
{
    ResetAnimator();
}

Routine NpcAimingCharacterState::DelayAction(float seconds)
{
    co_await engine::Seconds(seconds);
    CharacterStateMachine.SwitchTo(Attacking);
}

void NpcCharacterStateMachine::AddCombatStates()
{
    cachedStates.Add(Suspicious, "NpcSuspiciousCharacterState", std::make_unique<NpcSuspiciousCharacterState>(*this));
    cachedStates.Add(Chasing, "NPCChasingState", std::make_unique<NpcChasingCharacterState>(*this));
    cachedStates.Add(Aiming, "NPCAimingState", std::make_unique<NpcAimingCharacterState>(*this));
    cachedStates.Add(Attacking, "NPCAttackingState", std::make_unique<NpcAttackingCharacterState>(*this));
    cachedStates.Add(Impact, "NPCImpactState", std::make_unique<NpcImpactCharacterState>(*this));
    cachedStates.Add(Dead, "NPCDeadState", std::make_unique<NpcDeadCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
