#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioSource;
class Collider;
class RigidBody;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The helicopter of an escape: its rotors spin, its door slides, it lifts off and flies forward when the mission
// says so, crosses the finish border or, shot down, falls to physics.
class EquipmentHelicopter : public engine::Component {
public:
    static constexpr float FlyingRotorSpeed = 600;

    void OnTurnOnHelicopter();
    void OnLiftOffAndFlyAwayHelicopter();

    // A rotor turns once in 360 / speed seconds, linearly and without end, in place of the spin it was making; at no
    // speed it stands. Rotors stand still until it is first called.
    void SetRotorSpeed(float speed);
    void ToggleDoor();
    void OpenDoor();
    void CloseDoor();
    void LiftOff();
    void Land();
    void LiftOffAndFly();
    void BeginFlight() { _doesNeedToFlyForward = true; }
    void StopFlight() { _doesNeedToFlyForward = false; }

    // Hands the helicopter to physics and throws it away from where the blow came from.
    void ApplyShotDownImpulse(engine::Vec3 damageSourcePosition, float forceAmount, float verticalBoost);

    bool IsFlyingForward() const { return _doesNeedToFlyForward; }
    bool HasCrossedBorder() const { return _hasHit; }
    float RotationSpeed() const { return rotationSpeed; }
    float CurrentSpeed() const { return currentSpeed; }
    bool IsDoorOpen() const { return isOpen; }

    // The template's parts and settings, in the order the template lists them.
    Handle<engine::Object> _topRotaryBladesObj, _backRotaryBladesObj, _doorObj;
    // The engine's sound; the one played is the source on the helicopter's own object.
    Handle<engine::AudioSource> audioSource;
    float rotationSpeed = 300;
    // The template's rotor speed in flight; the flight itself turns the rotors at FlyingRotorSpeed.
    float rotationSpeedFlying = 600;
    // Settings of the template that no step reads.
    float _minZ = 0, _maxZ = 1, _duration = 1;
    float slideDistance = 2;
    float slideDuration = 0.5f;

private:
    bool isOpen = false;

public:
    // The body that lifts and flies: the helicopter's own object, taken at start.
    Handle<engine::Object> helicopterTransform;
    float liftHeight = 10;
    float liftDuration = 5;
    float groundHeight = 0;
    // Settings of the template that no step reads.
    float flightDistance = 200, flightDuration = 10, tiltAngle = 10;

private:
    bool _doesNeedToFlyForward = false;
    bool _hasHit = false;
    // No step reads it.
    bool _isFlying = true;
    Handle<engine::RigidBody> _rb;

public:
    float maxSpeed = 30;
    float acceleration = 5;

private:
    float currentSpeed = 0;
    engine::Task _mainRotorTween, _tailRotorTween;
    // The lifts and landings under way, which a shot-down helicopter stops.
    std::vector<engine::Task> lifts;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    engine::Object& Body() { return helicopterTransform ? *helicopterTransform : Owner(); }
    void OnBorderContact(const Handle<engine::Collider>& other);
    static Routine Spin(Handle<engine::Object> rotor, engine::Vec3 axis, float seconds);
    Routine Slide(float by, bool opens, bool easeOut);
    Routine Lift(float toHeight, const char* starting, const char* done);
    Routine LiftOffAndFlyRoutine();
    Routine FlyAway(int delay);
    void StartLift(Routine lift);
};

// A four-wheeled vehicle on the city's wheel physics, inert until it is told to drive.
class PhysicsVehicleController : public engine::Component {
public:
    Handle<engine::WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    Handle<engine::Object> frontLeftVisual, frontRightVisual, rearLeftVisual, rearRightVisual;
    float motorForce = 300;
    float maxSteerAngle = 25;
    float HorizontalInput = 0;
    Handle<engine::RigidBody> _rb;
    // Nothing in the game sets it.
    bool _drive = false;

    void SetSteeringInput(float value) { HorizontalInput = std::clamp(value, -1.f, 1.f); }
    static engine::WheelFrictionCurve ConfigureFriction(float extremumValue, float stiffness);

private:
    void Awake() override;
    void FixedUpdate() override;
    void SetupWheel(engine::WheelCollider& wheel);
    void ApplyMotorTorque();
    void ApplySteering();
    void UpdateWheelVisuals();
    static void UpdateSingleWheel(const engine::WheelCollider& wheel, engine::Object& visual);
};

// The settings of a driven ground vehicle, which nothing drives yet.
class EquipmentVehicle : public engine::Component {
public:
    Handle<engine::Object> carBody;
    std::vector<Handle<engine::Object>> wheels;
    float moveDistance = 100;
    float moveDuration = 10;
    float wheelRotationSpeed = 360;
    bool isMoving = false;
    float maxSpeed = 30;
    float acceleration = 5;
    float turnSpeed = 160;
    float maxVisualYaw = 50;
    float HorizontalInput = 0;
    float currentSpeed = 0;
    float currentTurn = 0;
    bool _doesNeedToDriveForward = false;
};

} // namespace TOVRENNA_FILES::Scripts
