#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <optional>

namespace engine {
class Camera;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// On the camera that follows the player: a pinch zooms between a near and a far distance, a two-finger twist turns
// the view about the player. The walk holds still while the camera is handled, and goes on when the fingers part.
class CubePlacer;
class Mover;

class ScrollZoom : public engine::Component {
public:
    float startingCameraDistance = 13;
    float minCameraDistance = 13;
    float maxCameraDistance = 30;
    // A setting of the camera that nothing here reads: a pinch zooms by its own factor.
    float scrollSensitivity = 0.5f;
    bool negateScrollDirection = false;

    // Set by the camera button: which of its two gestures a player meant. Both gestures work either way.
    bool isZoomModeOn = false;

    void NewCameraDistance(float adjustedScroll);
    void RotateCamera(float degrees);
    void EnablePlayerMovement(bool enable);
    void SetNewCameraSettings();
    void ResetCameraSettings();
    void SetCameraForCityTutorial();
    float CurrentScrollZoom() const;
    void ZoomInTemp(float distance);
    float Yaw() const { return xAngle; }
    float LookAhead() const { return adjustedLookAhead; }
    // The camera used while driving. Our engine layer has one follow rig where the original kept a second camera for
    // the car: the rig that trails the player on foot trails the car at the wheel, so it is the car's camera too.
    engine::Object* GetCarCameraObj() const { return carCameraObject.Get(); }

    // The pitch from which the town is seen.
    static constexpr float Pitch = 63.726f;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void SaveRotation();

    Handle<engine::FollowCamera> follow;
    Handle<engine::Camera> lens;
    float xAngle = 0;
    // The rig's lead when the scene began: the farthest the zoom may set it.
    float maxLookAheadTime = 0;
    float adjustedLookAhead = 0;
    bool isPlayerMovementEnabled = true;
    Handle<engine::Object> carCameraObject;
    Handle<engine::Object> playerObject;
    Handle<CubePlacer> cubePlacer;
    // The player's mover while this camera holds its walk.
    Handle<Mover> heldMover;
    std::optional<engine::Quat> unsavedRotation;
};

} // namespace TOVRENNA_FILES::Scripts
