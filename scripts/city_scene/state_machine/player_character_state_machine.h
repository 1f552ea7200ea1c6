#pragma once

#include "scripts/city_scene/state_machine/character_state_machine.h"

namespace TOVRENNA_FILES::Scripts {

class AnimationEventReceiver;
class CityGeneralSceneManager;
class Interacter;
class PathLine;
class Projectile;
class PlayerCharacter;

enum class PlayerStateType : uint8_t {
    Idle,
    BodyGesturing,
    FreeMove,
    Walking,
    Conversation,
    PickingUp,
    DrawWeapon,
    Aiming,
    Attacking,
    Impact,
    Dead
};

// Moves the player's figure. In the city every action ends in free movement; on the stage behind a popup the player
// stands still instead, and a fight goes on by itself.
class PlayerCharacterStateMachine : public CharacterStateMachine {
public:
    explicit PlayerCharacterStateMachine(PlayerCharacter& player);

    void SwitchCachedState(uint8_t cachedState) override;
    PlayerStateType State() const { return static_cast<PlayerStateType>(CurrentStateEnumRef()); }
    void SwitchTo(PlayerStateType state) { SwitchCachedState(static_cast<uint8_t>(state)); }
    void SwitchStateToIdle() { SwitchTo(PlayerStateType::Idle); }
    void SwitchStateToFreeMove() { SwitchTo(PlayerStateType::FreeMove); }
    // The flag of the walking event is the non-player figures' own; the player walks alike either way.
    void SwitchStateToWalking(bool /*hasGap*/) { SwitchTo(PlayerStateType::Walking); }
    void SwitchStateToConversation() { SwitchTo(PlayerStateType::Conversation); }
    void SwitchStateToAttacking() { SwitchTo(PlayerStateType::Attacking); }
    // The murder cutscene's button and the sabotage ambush strike once, by the same state.
    void SwitchStateToAttackingOnce() { SwitchTo(PlayerStateType::Attacking); }
    void SwitchStateToBodyGesturing(BodyGestureType gesture, bool isTimedGesture);

    // Neither changes the range or the interval of attacks.
    void SwitchStateToAiming(const Ref<WeaponConfig>& weapon);
    void SwitchStateToDrawWeapon(const Ref<WeaponConfig>& weapon);

    // Makes the opponent's blows hurt, each once however often this is called, until the machine is disabled: a
    // second wiring of the same opponent that counted every blow twice would be a plain fault (mended), and a
    // subscription that outlived the machine would reach a machine that is gone.
    void RefreshSubEvents(AnimationEventReceiver& opponent);
    void Health_OnDamaged();
    void Player_OnDead();

    // A top fighter throws combinations and is never knocked out.
    void SetIsTopFighterChosen(bool value) { IsTopFighterChosen = value; }
    void SetWalkingSpeed(bool isInsideBuilding) { agent->speed = isInsideBuilding ? 4 : 6; }
    bool IsInRangeOfInteractingObject() const;

    // Along the agent's own path, or else the way to CoordsToGoTo.
    void DrawPathLine(bool isAgentMoving);
    void ResetDrawPathLine();

    void DestroyPlayerObject() { Owner().Destroy(); }
    static void DisableObjectCall(engine::Object& object) { object.SetActive(false); }

    // The line renderer of the path: the engine layer's line is a PathLine component, found among the figure's
    // children since the holder that carries it is built in code, not laid out by child index.
    Handle<PathLine> LineRender;
    Handle<class Interacter> Interacter;
    Handle<engine::Object> MainCameraTransform;
    float InteractionRange = 0.7f;
    bool IsTopFighterChosen = false;
    // The city's manager; none on the stage behind a popup.
    Handle<class CityGeneralSceneManager> CityGeneralSceneManager;

private:
    void OnEnable() override;
    void Start() override;
    void AddPeacefulStates();
    void AddCombatStates();

    Handle<PlayerCharacter> player;
    // The way to CoordsToGoTo, planned again by every DrawPathLine that the agent is not following.
    std::vector<engine::Vec3> calculatedPath;
    CachedStates cachedStates;
};

class PlayerBaseCharacterState : public CharacterState {
public:
    explicit PlayerBaseCharacterState(PlayerCharacterStateMachine& machine)
        : CharacterState(machine), CharacterStateMachine(machine)
    {}

    static inline Event<> OnPlayerIsDead;
    static inline Event<> OnPlayerPickedUpItem;
    static inline Event<> OnPlayerStartedConversation;
    static inline Event<> OnPlayerIsStanding;

protected:
    // Back to the animator's exit; a figure without one is logged and left alone.
    void ResetAnimator() const;
    // The legs and the heading follow the agent's velocity.
    void UpdateAnimator(float deltaTime) const;
    void RotateCharacter() const;
    void GoTo(engine::Vec3 point) const;
    // Heads for the place and stands at once as it is turned, when the agent is on the mesh.
    void GoToDestination(const engine::Object& destination) const;

    // Whether an object is in reach and has a place to stand at.
    bool CheckIfIsInsideInteractionRadiusWithAnchorPos() const;
    // Sets off for the anchor of the object in reach, if there is one, and says whether it did; out of reach, a trip
    // already under way goes on. The question is true once, on arrival.
    bool StartGoingToInteraction();
    bool IsReadyToStartInteractionAction(float deltaTime);

    PlayerCharacterStateMachine& CharacterStateMachine;

private:
    bool isInteractingNow = false;
};

// One attack: a shot, a punch, a kick or the top fighter's combination. The attack itself hurts nobody: a blow lands
// through its animation's event, and a shot only through a projectile.
class PlayerAttackingCharacterState : public PlayerBaseCharacterState {
public:
    using PlayerBaseCharacterState::PlayerBaseCharacterState;

    void Enter() override;
    void Tick(float deltaTime) override;
    void Exit() override;

    // A projectile from the weapon's muzzle aimed at the one attacked, with the player as the instigator and a damage
    // of 50. Nothing in the game fires one: the attack's shot is its sound and its flash.
    Projectile* SpawnProjectileForTargetPoint(const Ref<WeaponConfig>& weaponConfig) const;

private:
    // Set on the stage behind a popup, and never cleared: the stage and the town have machines of their own.
    bool _isInMainScene = false;
};

} // namespace TOVRENNA_FILES::Scripts
