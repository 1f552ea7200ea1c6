#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Camera;
class Collider;
class Figure;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// Keeps a label in the world turned the way a camera looks, so that it reads upright: the main camera unless told
// otherwise.
class BillboardCanvas : public engine::Component {
public:
    void SetCameraToUse(engine::Camera& camera);
    engine::Camera* CameraToUse() const { return _cameraToUse.Get(); }

private:
    void Awake() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return 90; }

    Handle<engine::Camera> _cameraToUse;
};

// A cone, a bin or a barrier that stands still until a car drives into it, and then falls as physics has it.
class CityObstaclesHelper : public engine::Component {
private:
    void OnEnable() override;
    void Update() override;
    void Hit(const Handle<engine::Object>& other);

    bool _isPlayerDrivingCar = false;
    bool hasLooked = false;
};

// The closed road at a quarantined part of the town: every time the player walks in, a warning.
class MilitaryRoadBlockWarning : public engine::Component {
private:
    void OnEnable() override;
};

// A closed loop of points to walk, its children in order. The paths are laid out in code, with no scene editor in
// which to draw them, so the spheres at the points and the lines between them that would show a path while it is
// laid out have no place here.
class PedestriansWalkingPaths : public engine::Component {
public:
    engine::Vec3 GetWaypoint(int index) const;
    int GetNextIndex(int index) const;
    int Count() const;
};

// The looks a scene may draw its passers-by from. Passers-by are dressed by the avatar generator instead, so nothing
// reads these; a scene may still set them.
class CreateDifferentCharsInCity : public engine::Component {
public:
    Handle<engine::Figure> maleAvatar;
    Handle<engine::Figure> femaleAvatar;
    std::vector<Handle<engine::Figure>> maleAvatars;
    std::vector<Handle<engine::Figure>> femaleAvatars;
    bool customizationsForCityPedestrians = false;
};

} // namespace TOVRENNA_FILES::Scripts
