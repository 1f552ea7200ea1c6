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
class Mover : public engine::Component {
public:
    // Switches the walk off and on, as the camera handles, cars and weapons need.
    void EnablePlayersMovement(bool isEnabled);
    bool IsMovementEnabled() const { return isMovementEnabled; }
    void MakePlayerIdle();
    void SetWalkingSpeed(bool isInsideBuilding);
    void PlayWalkingSound();
    void StopWalkingSound();
    void ResetAnimationIfNeeded();
    // A green outline round a person or a thing for the given seconds of game time.
    void ShowAndHideOutline(engine::Object& object, float seconds);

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
    void ClickAnimation(engine::Vec3 point);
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
