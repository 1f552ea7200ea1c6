#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/projectile.h"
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
        CharacterStateMachine.agent->speed = 2;
        CharacterStateMachine.agent->stoppingDistance = 1;
        CharacterStateMachine.agent->avoidance =
            SceneHelperService().IfSceneIsMain() ? engine::Avoidance::None : engine::Avoidance::High;
    }

    bool HoldsPistol() const { return TypeOf(CharacterStateMachine.WeaponConfigCurrent) == WeaponType::Pistol; }
    bool IsAttackDue() const
    {
        return CharacterStateMachine.timeSinceLastAttack >= CharacterStateMachine.TimeAttackInterval;
    }
    Handle<engine::Object> Opponent() const { return CharacterStateMachine.Interacter->interactingObject; }
};

class PlayerDrawWeaponCharacterState : public PlayerFacingOffState {
    using PlayerFacingOffState::PlayerFacingOffState;

    void Enter() override
    {
        SlowDown();
        if (HoldsPistol()) {
            CrossFade(WeaponPistolDrawSH);
            CharacterStateMachine.WeaponConfigCurrent->PlayReloadAudio();
        }
    }

    void Tick(float) override
    {
        if (Opponent())
            Face(Opponent()->Position());
        if (CharacterStateMachine.IsInRangeOfInteractingObject() && IsAttackDue())
            CharacterStateMachine.SwitchTo(Aiming);
    }

    void Exit() override { ResetAnimator(); }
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
        CharacterStateMachine.timeSinceLastAttack += deltaTime;
        const bool isInRange = CharacterStateMachine.IsInRangeOfInteractingObject();
        if (GetNormalizedTime(CharacterStateMachine.animator.Get()) >= 1 && !isInRange) {
            engine::Log("FREEMOVE EXIT HERE 1");
            CharacterStateMachine.SwitchTo(FreeMove);
        }
        if (!Opponent()) {
            CharacterStateMachine.SwitchTo(FreeMove);
            return engine::Log("FREEMOVE EXIT HERE 2");
        }
        dest = Opponent()->Position();
        Face(dest);

        if (isInRange) {
            // In reach the legs come to rest: the stride left from the approach would walk on the spot while the
            // next blow waits its half second (an obvious fault mended).
            EaseForwardSpeed(0, deltaTime);
            if (IsAttackDue())
                CharacterStateMachine.SwitchTo(Attacking);
        } else if (HasReachedDestination(Body().Position(), dest, 0.8f)) {
            CharacterStateMachine.SwitchTo(CharacterStateMachine.DoesHaveToAttack ? Attacking : Idle);
        } else {
            GoTo(dest);
            EaseForwardSpeed(1, deltaTime);
        }
    }

    void Exit() override { ResetAnimator(); }

    // Where the opponent stood as the player last closed in.
    engine::Vec3 dest{0};
};

class PlayerImpactCharacterState : public PlayerBaseCharacterState {
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override
    {
        const auto player = CharacterService::GET_MainCharacterData();
        MainPopupView* const log = FindFightLog();
        _mainPopupView = log ? Handle<MainPopupView>(*log) : Handle<MainPopupView>();
        SufferTakenDamage(*player, log);
        Scripts::CharacterStateMachine::SaveThePlayersWoundAwayFromTheStage();
        if (player->CharacterStatsData()->Health() > 0) {
            duration = ImpactSeconds;
            Flinch();
            return;
        }
        engine::Log("PlayerImpactState = 1");
        if (CharacterStateMachine.IsTopFighterChosen) {
            player->CharacterStatsData()->SetHealth(1);
            CharacterStateMachine.characterWorldUI->UpdateHealthBar(1);
        } else {
            LogFight(_mainPopupView.Get(), player->FirstName() + " is unconscious");
            CharacterStateMachine.SwitchTo(Dead);
        }
    }

    void Exit() override { ResetAnimator(); }

    void Tick(float deltaTime) override
    {
        CharacterStateMachine.timeSinceLastAttack += deltaTime;
        if ((duration -= deltaTime) <= 0) {
            engine::Log("SWITCHING STATE TO: PlayerFreeMoveState");
            CharacterStateMachine.SwitchTo(SceneHelperService().IfSceneIsMain() ? Attacking : FreeMove);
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

    // The badge is the engine layer's speech bubble in its badge form: "FAIL" in red, outlined, over the icon of the
    // dead, where the bubble of the figure's authored holder set its parts child by child.
    void Enter() override
    {
        CrossFade(DeadSH);
        CharacterStateMachine.characterWorldUI->ToggleShowHolder(false);
        OnPlayerIsDead.Raise();
        CharacterStateMachine.ResetDrawPathLine();
        Bubble().ShowFailBadge();
    }

    void Tick(float) override {}

    void Exit() override
    {
        Bubble().DeactivateSpeechBubble();
        ResetAnimator();
    }

    CharacterSpeechBubble& Bubble() const { return Body().Get<SceneCharacter>()->SpeechBubble(); }
};

} // namespace

void PlayerAttackingCharacterState::Enter()
{
    if (SceneHelperService().IfSceneIsMain())
        _isInMainScene = true;
    CharacterStateMachine.timeSinceLastAttack = 0;
    if (FireWeapon())
        return;
    if (CharacterStateMachine.IsTopFighterChosen)
        CrossFade(FightPunchComboSH);
    else
        ThrowRandomBlow();
}

// The blow that has played out hands over first; the player still turns to the target in the same frame.
void PlayerAttackingCharacterState::Tick(float)
{
    if (GetNormalizedTime(CharacterStateMachine.animator.Get()) >= 1)
        CharacterStateMachine.SwitchTo(_isInMainScene ? Aiming : FreeMove);
    if (const auto target = CharacterStateMachine.InteractionTargetSceneCharacter)
        Face(target->Owner().Position());
}

void PlayerAttackingCharacterState::Exit()
{
    ResetAnimator();
}

Projectile* PlayerAttackingCharacterState::SpawnProjectileForTargetPoint(const Ref<WeaponConfig>& weaponConfig) const
{
    const auto target = CharacterStateMachine.InteractionTargetSceneCharacter;
    if (!weaponConfig || !target || weaponConfig->GetProjectile().empty())
        return nullptr;
    const engine::Object* muzzle = weaponConfig->GetShootPoint();
    engine::Object& player = CharacterStateMachine.Owner();
    engine::Object* shot = muzzle ? engine::Prefab::Spawn(weaponConfig->GetProjectile(), player.Parent()) : nullptr;
    Projectile* flying = shot ? shot->Get<Projectile>() : nullptr;
    if (!flying)
        return nullptr;
    shot->SetPosition(muzzle->Position());
    flying->SetTarget(target->Owner().Position(), &player, 50);
    return flying;
}

void PlayerCharacterStateMachine::AddCombatStates()
{
    cachedStates.Add(DrawWeapon, "PlayerDrawWeaponCharacterState",
                     std::make_unique<PlayerDrawWeaponCharacterState>(*this));
    cachedStates.Add(Aiming, "PlayerAimingState", std::make_unique<PlayerAimingCharacterState>(*this));
    cachedStates.Add(Attacking, "PlayerAttackingState", std::make_unique<PlayerAttackingCharacterState>(*this));
    cachedStates.Add(Impact, "PlayerImpactState", std::make_unique<PlayerImpactCharacterState>(*this));
    cachedStates.Add(Dead, "PlayerDeadState", std::make_unique<PlayerDeadCharacterState>(*this));
}

} // namespace TOVRENNA_FILES::Scripts
