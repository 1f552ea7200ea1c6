#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioSource;
class Camera;
class NavAgent;
struct RayHit;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CityTouches;
class ItemInteraction;
class JoystickHelper;

// Turns the fingers into the player's walk over the town: the first frame of a touch is a tap, handed to the tap
// dispatch; a finger held on the ground walks towards it, and dragging it steers. A short tap walks on to the spot
// tapped; a finger that rested longer stops the walk where it is lifted, since the spot under a still finger runs on
// ahead as the view follows. With the stick in use, the stick steers and only taps on things are dispatched.
// The walking pose ("forwardSpeed") and the turn towards the way of travel are set by the player's state machine in
// every frame, from the same agent and by the same rules, so that no two components write them.
class Mover : public engine::Component {
public:
    // Switches the walk off and on, as the camera handles, cars and weapons need. Switched off, the figure stops where
    // it stands: its animation is its state machine's, and an agent left going to its goal would carry it on with its
    // pose held, sliding.
    void EnablePlayersMovement(bool isEnabled);
    bool IsMovementEnabled() const { return isMovementEnabled; }
    // Ends the walk, which brings the walking pose down to standing.
    void MakePlayerIdle();
    void SetWalkingSpeed(bool isInsideBuilding);
    void PlayWalkingSound();
    void StopWalkingSound();
    void ResetAnimationIfNeeded();
    // A green outline round a person or a thing for the given seconds of game time.
    void ShowAndHideOutline(engine::Object& object, float seconds);

    // The tap marker: a ring on the ground at the point, gone after half a second of real time. Nothing in the walk
    // itself puts it down.
    void ClickAnimation(engine::Vec3 point);

    // The figure moves forwards.
    bool isWalking = false;

    // The ray from the camera through a point of the window, as a finger there would cast it.
    std::optional<engine::RayHit> CastFromCamera(engine::Vec2 windowPoint) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void MoveToCursorAndInteract();
    void MoveWithJoyStick();
    void AllowClickOnItems();
    engine::Routine HideClickAnimation(float seconds);
    engine::Routine FlashOutline(Handle<engine::Object> object, float seconds);

    Handle<engine::NavAgent> navMeshAgent;
    Handle<engine::AudioSource> walkingSound;
    Handle<engine::Object> touchPointCircle;
    Handle<ItemInteraction> itemInteraction;
    Handle<JoystickHelper> joystick;
    Handle<CityTouches> touches;
    Handle<engine::Camera> cameraToUse;
    bool isMovementEnabled = true;
    bool isSteeringByKeys = false;
    // How long the finger has rested on the ground walking; below zero while no finger walks.
    float heldWalkSeconds = -1;
};

} // namespace TOVRENNA_FILES::Scripts
