#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationStateHashName::CharacterAnimation;
using enum PlayerStateType;

// What drawing and aiming have in common.
class PlayerFacingOffState : public PlayerBaseCharacterState {
public:
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

protected:
    // On the small stage the two fighters close in along the line between them, with no avoidance where the stage
    // once asked for good avoidance: avoiding each other brought one round in front of the other (an obvious fault
    // mended; the city keeps the best avoidance).
    void SlowDown() const
    {
        machine.agent->speed = 2;
        machine.agent->stoppingDistance = 1;
        machine.agent->avoidance =
            SceneHelperService::IfSceneIsMain() ? engine::Avoidance::None : engine::Avoidance::High;
    }

    bool HoldsPistol() const { return TypeOf(machine.WeaponConfigCurrent) == WeaponType::Pistol; }
    bool IsAttackDue() const { return machine.timeSinceLastAttack >= machine.TimeAttackInterval; }
    Handle<engine::Object> Opponent() const { return machine.Interacter->interactingObject; }
};

class PlayerDrawWeaponCharacterState : public PlayerFacingOffState {
    using PlayerFacingOffState::PlayerFacingOffState;

    void Enter() override
    {
        SlowDown();
        if (HoldsPistol()) {
            CrossFade(WeaponPistolDrawSH);
            machine.WeaponConfigCurrent->PlayReloadAudio();
        }
    }

    void Tick(float) override
    {
        if (Opponent())
            Face(Opponent()->Position());
        if (machine.IsInRangeOfInteractingObject() && IsAttackDue())
            machine.SwitchTo(Aiming);
    }
};

class PlayerAimingCharacterState : public PlayerFacingOffState {
    using PlayerFacingOffState::PlayerFacingOffState;

    void Enter() override
    {
        SlowDown();
        if (HoldsPistol())
            CrossFade(WeaponPistolAimSH);
    }

    // A blow that has played out with the opponent out of reach hands control back, and the approach below may
    // then still change its mind within the same frame.
    void Tick(float deltaTime) override
    {
        machine.timeSinceLastAttack += deltaTime;
        const bool isInRange = machine.IsInRangeOfInteractingObject();
        if (GetNormalizedTime() >= 1 && !isInRange) {
            engine::Log("FREEMOVE EXIT HERE 1");
            machine.SwitchTo(FreeMove);
        }
        if (!Opponent()) {
            machine.SwitchTo(FreeMove);
            return engine::Log("FREEMOVE EXIT HERE 2");
        }
        dest = Opponent()->Position();
        Face(dest);

        if (isInRange) {
            // In reach the legs come to rest: the stride left from the approach would walk on the spot while the
            // next blow waits its half second (an obvious fault mended).
            EaseForwardSpeed(0, deltaTime);
            if (IsAttackDue())
                machine.SwitchTo(Attacking);
        } else if (HasReachedDestination(dest, 0.8f)) {
            machine.SwitchTo(machine.DoesHaveToAttack ? Attacking : Idle);
        } else {
            GoTo(dest);
            EaseForwardSpeed(1, deltaTime);
        }
    }

    // Where the opponent stood as the player last closed in.
    engine::Vec3 dest{0};
};

// The attack itself hurts nobody: a blow lands through its animation's event.
class PlayerAttackingCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        if (SceneHelperService::IfSceneIsMain())
            _isInMainScene = true;
        machine.timeSinceLastAttack = 0;
        if (FireWeapon())
            return;
        if (machine.IsTopFighterChosen)
            CrossFade(FightPunchComboSH);
        else
            ThrowRandomBlow();
    }

    // The blow that has played out hands over first; the player still turns to the target in the same frame.
    void Tick(float) override
    {
        if (GetNormalizedTime() >= 1)
            machine.SwitchTo(_isInMainScene ? Aiming : FreeMove);
        if (const auto target = machine.InteractionTargetSceneCharacter)
            Face(target->Owner().Position());
    }

    // Set on the stage behind a popup, and never cleared: the stage and the town have machines of their own.
    bool _isInMainScene = false;
};

class PlayerImpactCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        const auto player = CharacterService::GET_MainCharacterData();
        MainPopupView* const log = FindFightLog();
        _mainPopupView = log ? Handle<MainPopupView>(*log) : Handle<MainPopupView>();
        SufferTakenDamage(*player, log);
        CharacterStateMachine::SaveThePlayersWoundAwayFromTheStage();
        if (player->CharacterStatsData()->Health() > 0) {
            duration = ImpactSeconds;
            Flinch();
            return;
        }
        engine::Log("PlayerImpactState = 1");
        if (machine.IsTopFighterChosen) {
            player->CharacterStatsData()->SetHealth(1);
            machine.characterWorldUI->UpdateHealthBar(1);
        } else {
            LogFight(_mainPopupView.Get(), player->FirstName() + " is unconscious");
            machine.SwitchTo(Dead);
        }
    }

    void Tick(float deltaTime) override
    {
        machine.timeSinceLastAttack += deltaTime;
        if ((duration -= deltaTime) <= 0) {
            engine::Log("SWITCHING STATE TO: PlayerFreeMoveState");
            machine.SwitchTo(SceneHelperService::IfSceneIsMain() ? Attacking : FreeMove);
        }
    }

    // Coming back would take the same blow twice.
    bool IsResumed() const override { return false; }

    float duration = ImpactSeconds;
    // The popup whose story log is told of the hit, found as it lands.
    Handle<MainPopupView> _mainPopupView;
};

class PlayerDeadCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        CrossFade(DeadSH);
        machine.characterWorldUI->ToggleShowHolder(false);
        OnPlayerIsDead.Raise();
        machine.ResetDrawPathLine();
        Bubble().ShowFailBadge();
    }

    void Exit() override
    {
        Bubble().DeactivateSpeechBubble();
        ResetAnimator();
    }

    CharacterSpeechBubble& Bubble() const { return Body().Get<SceneCharacter>()->SpeechBubble(); }
};

} // namespace

void PlayerCharacterStateMachine::AddCombatStates()
{
    AddState(DrawWeapon, "PlayerDrawWeaponCharacterState", std::make_unique<PlayerDrawWeaponCharacterState>(*this));
    AddState(Aiming, "PlayerAimingState", std::make_unique<PlayerAimingCharacterState>(*this));
    AddState(Attacking, "PlayerAttackingState", std::make_unique<PlayerAttackingCharacterState>(*this));
    AddState(Impact, "PlayerImpactState", std::make_unique<PlayerImpactCharacterState>(*this));
    AddState(Dead, "PlayerDeadState", std::make_unique<PlayerDeadCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
