#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CityBuildingsManager;
class EnterOrExitCar;

// Stops the world for the screens that need it, and gives the bird's-eye view of the town from the minimap button:
// the camera pulls far out over the player, the traffic stops and time stands still until Return.
class PauseGameHelper : public engine::Component {
public:
    void BirdView();
    void NormalView();
    void PauseTheGame();
    void ResumeTheGame();

    bool IsInBirdView() const { return isInBirdView; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void GetComponents();
    Routine PauseGame();
    // The way back from the overview.
    void ResumeGame();

    // The follow rig holds its own distance, so it is its own framing: there is no framing component beside it.
    Handle<engine::FollowCamera> _vcam;
    Handle<engine::Camera> _lens;
    Handle<EnterOrExitCar> _enterOrExitCar;
    Handle<CityBuildingsManager> _cbm;
    Handle<engine::Object> _playerObject;
    Handle<engine::Object> _centerPlayerPosition;
    Handle<engine::Object> _lastFollowTransform;
    float _lastFarClipPlane = 200;
    float _lastCameraDistance = 13;
    bool isInBirdView = false;
    engine::Task pausing;
};

} // namespace TOVRENNA_FILES::Scripts
