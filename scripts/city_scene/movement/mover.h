#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace engine {
class Animator;
class AudioSource;
class Quest;
class Camera;
class NavAgent;
struct RayHit;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CityTouches;
class ItemInteraction;
class JoystickHelper;
class RagdollOnOff;

// Turns the fingers into the player's walk over the town: the first frame of a touch is a tap, handed to the tap
// dispatch; a finger held on the ground walks towards it, and dragging it steers. A short tap walks on to the spot
// tapped; a finger that rested longer stops the walk where it is lifted, since the spot under a still finger runs on
// ahead as the view follows. With the stick in use, the stick steers and only taps on things are dispatched.
// The walking pose ("forwardSpeed") is the player's state machine's to set (see Update).
// Added to a passer-by as a mission follower, it walks that person along with the player instead: it starts beside
// the player, goes wherever the player's finger or stick sends the player, a little to one side, runs when it has
// fallen more than five metres behind, and is done once the player's errand has succeeded.
class Mover : public engine::Component {
public:
    Mover() = default;
    // A follower is one from the start: the player's own walk, footsteps and tap marker are never set up on it.
    explicit Mover(bool isMissionFollower) : isMissionFollower(isMissionFollower) {}

    // Switches the figure's animator off and on, as the camera handles, cars and weapons need; the walk itself goes
    // off and on with this component. A limp figure's animator stays off: its bones are the ragdoll's until it stands.
    void EnablePlayersMovement(bool isEnabled);
    // The figure's animator: the one its rig, our figure, carries on its armature.
    engine::Animator* GetAnimator();
    // The walking pose down to standing, and the walk ended.
    void MakePlayerIdle();
    void SetWalkingSpeed(bool isInsideBuilding);
    void PlayWalkingSound();
    void StopWalkingSound();
    void ResetAnimationIfNeeded();
    // A green outline round a person or a thing for the given seconds of game time.
    void ShowAndHideOutline(engine::Object& object, float seconds);

    // The tap marker: a ring on the ground at the point hit, gone after half a second of real time. Nothing in the
    // walk itself puts it down.
    void ClickAnimation(const engine::RayHit& hit);

    // The figure moves forwards.
    bool isWalking = false;
    // Whether the footsteps were last started or stopped.
    bool isStoppedWalkingSound = true;
    bool isWalkingSoundPlaying = false;
    const bool isMissionFollower = false;
    // A follower's errand: the one it waits for to succeed.
    Ref<engine::Quest> currentQuest;

    // A follower is put beside the player and checks every three seconds whether the errand is done.
    void SetupFollower();
    void SetPositionNextToPlayer();
    // Done: a follower named as one goes, any other only stops following.
    bool IsMissionComplete();
    // The errand waited for is the first of the player's journal, when it holds any.
    void GetCurrentQuestFromPlayer(const engine::Object& player);
    // A follower runs when more than five metres from the player, and walks otherwise.
    void SetFollowersWalkAnimation();
    bool IsRunning() const { return isRunning; }

    // The ray from the camera through a point of the window, as a finger there would cast it.
    std::optional<engine::RayHit> CastFromCamera(engine::Vec2 windowPoint, engine::LayerMask layers) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool UpdatePlayersWalk();
    void MoveToCursorAndInteract();
    void MoveWithJoyStick();
    void AllowClickOnItems();
    engine::Routine HideClickAnimation(float seconds);
    engine::Routine FlashOutline(Handle<engine::Object> object, float seconds);
    void FollowTheTouches();
    engine::Routine CheckEvery(float seconds);
    void GoTo(engine::Vec3 point);

    Handle<engine::NavAgent> navMeshAgent;
    Handle<engine::AudioSource> walkingSound;
    Handle<engine::Object> touchPointCircle;
    Handle<ItemInteraction> itemInteraction;
    Handle<JoystickHelper> joystick;
    Handle<CityTouches> touches;
    Handle<engine::Camera> cameraToUse;
    Handle<engine::Animator> animator;
    Handle<RagdollOnOff> ragdoll;
    bool isSteeringByKeys = false;
    // How long the finger has rested on the ground walking; below zero while no finger walks.
    float heldWalkSeconds = -1;
    // A follower's own goal, and its own spot beside each touched one.
    std::optional<engine::Vec3> goingTo;
    engine::Vec2 aside{0};
    bool isRunning = false;
    bool isFollowerSetUp = false;
};

} // namespace TOVRENNA_FILES::Scripts
