#pragma once

#include "scripts/city_scene/state_machine/character_state_machine.h"

namespace TOVRENNA_FILES::Scripts {

class AnimationEventReceiver;
class Interacter;
class PathLine;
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

    Handle<class Interacter> Interacter;
    Handle<engine::Object> MainCameraTransform;
    float InteractionRange = 0.7f;
    bool IsTopFighterChosen = false;

    // The controls of free movement: the stick, from -1 to 1 on each axis, which the city's Mover writes, and the
    // interaction button, which HUDScript::OnInteractionEvent raises.
    engine::Vec2 joystick{0};
    Event<> OnInteractionEvent;

private:
    void OnEnable() override;
    void Start() override;
    void AddPeacefulStates();
    void AddCombatStates();

    Handle<PlayerCharacter> player;
    // The line renderer of the path: the engine layer's line is a PathLine component, found among the figure's
    // children since the holder that carries it is built in code, not laid out by child index.
    Handle<PathLine> pathLine;
};

class PlayerBaseCharacterState : public CharacterState {
public:
    explicit PlayerBaseCharacterState(PlayerCharacterStateMachine& machine) : CharacterState(machine), machine(machine)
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

    PlayerCharacterStateMachine& machine;

private:
    bool isInteractingNow = false;
};

} // namespace TOVRENNA_FILES::Scripts
