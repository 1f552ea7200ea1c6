#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The mission's follow camera at rest: no target, the ordinary lens and distance, once a shot or a flight is over.
class CameraSystemManager : public engine::Component {
public:
    static constexpr float RestingFieldOfView = 60;
    static constexpr float RestingDistance = 8;

    void StopAndResetCameraFollow();
    // The one of the scene, or the stage's camera when none stands there.
    static void StopAndResetCameraFollowInScene();

    // The stage's cutscene camera, which nothing reads, and the object of the follow camera; a manager placed without
    // them takes the stage's own as it wakes.
    Handle<engine::Object> _cutsceneCameraObj, _followCutsceneCameraObj;

private:
    void Awake() override;

    // The follow camera and its framing, taken as the manager wakes. Our follow camera keeps its framing distance
    // itself, so the two are one component.
    Handle<engine::FollowCamera> virtualCamera, vcFraming;
};

// The sniper's sights over the stage's picture. A drag turns the follow camera within 30 degrees each way; at rest
// the view sways gently with the sniper's breath; letting go fires a ray through the middle of the view and keeps
// what it met, for the mission to collect. Touches are refused for the first 3 seconds.
class CrosshairDrag : public engine::Component {
public:
    // Binds itself to the picture: its drags aim, and a lost touch ends the aim where it was.
    void Bind(engine::Widget picture);

    void OnBeginDrag(engine::Vec2 position);
    void OnDrag(engine::Vec2 position);
    void OnEndDrag(engine::Vec2 position);

    void ApplyCameraRotation(float x, float y);
    void FireSniper();

    // The point and object of the last shot, or of one fired now when no release has met anything; the sights go,
    // 0.5 s later.
    std::pair<engine::Vec3, engine::Object*> GetShotAtTargetPositionAndObjectAndSelfDestruct();

    static CrosshairDrag* InScene();
    // Runs once the shot is collected, for the picture of the sights to go.
    void OnCollected(Action action) { onCollected = std::move(action); }

    float breathingSwayAmount = 0.5f;
    float breathingSwaySpeed = 1;
    float cameraMoveSpeed = 0.1f;
    engine::Vec2 maxRotation{30, 30};
    // Settings of the template that no step reads.
    engine::Vec2 rotationOffset{0}, lastDragPosition{0};
    engine::Vec3 lookTargetPoint{0};

    bool IsDragging() const { return isDragging; }
    bool AcceptsTouches() const { return acceptsTouches; }
    engine::Vec2 CurrentOffset() const { return currentOffset; }

private:
    void Awake() override;
    void Update() override;
    Routine TouchDelay();

    Handle<engine::Camera> _cam;
    Handle<engine::Object> _followCam;
    engine::Quat baseRotation = engine::NoRotation;
    engine::Vec2 currentOffset{0};
    engine::Vec2 lastDragPos{0};
    bool isDragging = false;
    bool acceptsTouches = false;
    bool isCollected = false;
    engine::Vec3 shotAtTargetPosition{0};
    Handle<engine::Object> shotAtTargetObj;
    engine::Widget _crosshairImage;
    Action onCollected;
};

} // namespace TOVRENNA_FILES::Scripts
