#pragma once

#include "engine/scene/object.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

enum class LerpType { Linear, spherical };

// What every car camera follows: a target given, or one found by its name while none is.
struct CameraTarget {
    engine::Handle<engine::Object> Target;
    bool findbyname = false;
    std::string Gameobjname;

    // Looks the target up by name when it is wanted; null when there is none to follow.
    engine::Object* Find();
};

// A chase camera: it swings round behind the car as the car turns, rises and falls with it, and looks at it.
class RVThirdPersonCarmera : public engine::Component, public CameraTarget {
public:
    float FollowSpeed = 50;
    float DistanceFromTarget = 4;
    float HeightFromTarget = 2;
    float RotationDamping = 1.5f;
    float HeightDamping = 1.5f;
    LerpType _lerptype = LerpType::spherical;

    // Puts the camera behind the target at once, at its distance and height, looking at it. The engine layer: our
    // engine draws a scene through one camera object, which in the town plays both the walking and the car camera, so
    // this stands in for the original rig's cut to a second camera that was already waiting behind the car; the town,
    // the garage and the track place it here when it starts to chase a car.
    void Snap();

private:
    void FixedUpdate() override;
    int ExecutionOrder() const override { return 50; }
};

// A chase camera that a drag across the picture swings round the car and raises, on the axes "Mouse X" and "Mouse Y".
// Like the seat camera, it answers the mouse only while the camera on its object, if it has one, is on (the engine
// layer, see MouseFor).
class RVThirdPersonCamera360 : public engine::Component, public CameraTarget {
public:
    float DistanceFromTarget = 7;
    float FollowSpeed = 50;
    float Sensitivity = 5;
    float RotationDamping = 2.5f;
    float HeightDamping = 2.5f;
    float ClampValue = 2;
    float lowerbound = 0;
    float HeightFromTarget = 0, rottarget = 0, mouseX = 0, mouseY = 0;

private:
    void FixedUpdate() override;
};

// A camera in the driver's seat that the mouse turns, never more than mouseXclamp either way of the car.
class RVFpsCamera : public engine::Component, public CameraTarget {
public:
    float SmoothSpeed = 0.125f;
    float mouseXclamp = 60;
    float mouseX = 0, mouseY = 0, Yorientationvelocity = 0, Xorientationvelocity = 0, vehiclerotation = 0;

private:
    void LateUpdate() override;
};

enum class defaultcamera { camera1, camera2, camera3, camera4, camera5 };

struct KeyboardInput {
    char camera1 = '1', camera2 = '2', camera3 = '3', camera4 = '4', carmera5 = '5';
};

// Up to five camera objects, one of them live: the default at first, then whichever its number key chose.
class RVCameraManager : public engine::Component {
public:
    defaultcamera defaultcarmera = defaultcamera::camera1;
    KeyboardInput keyboardinput;
    engine::Handle<engine::Object> camera1, camera2, camera3, camera4, camera5;

    // Switches the camera on the object on or off.
    static void camerasuffle(engine::Object* myobject, bool mybool);

private:
    void Start() override;
    void Update() override;
    void Only(int chosen);
    std::array<engine::Object*, 5> Cameras() const;
};

// The spherical interpolation of two vectors: the direction turns by a share of the angle between them, the length
// goes by the same share of the way.
engine::Vec3 SlerpVector(engine::Vec3 from, engine::Vec3 to, float share);

// The yaw a follower turns to, by a share of the way, the short way round.
float FollowYaw(float current, float wanted, float share);

// How far a drag on a car picture moves the mouse axes, in axis units per pixel.
inline constexpr float MouseAxisPerPixel = 2;

} // namespace TOVRENNA_FILES::Scripts
