#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/ui/keyboard.h"

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
class RigidBody;
}

namespace TOVRENNA_FILES::Scripts {

class RVGearShift;
class RVLightSystem;
class RVDrift;
class RVFuelManager;
class RVIgnition;
class VehicleFrontTrigger;
class EnterOrExitCar;

enum class BrakeType { front, Rear, All };
enum class CarDriveType { FourWheel, RearWheel, FrontWheel };
enum class DrivingDirection { Forward, Backward, Stationary };

// Speeds of the vehicle physics: metres a second times this.
inline constexpr float VehicleSpeedUnit = 3.6128316f;

struct EngineSettings {
    float SteerAngle = 25;
    float HighSpeedSteerAngle = 15;
    float TargetSpeed = 0;
    bool UseMaxBrakeForce = true;
    BrakeType braketype = BrakeType::All;
    bool AirBrake = false;
    bool PlayAirSound = false;
    float timecounter = 0;
    float DelayTime = 0;
    float DestroyAirSound = 2;
    // The release hiss: the resource path of its clip, as every sound of ours is made by the game and named by its
    // path, in place of a template with an audio source (none: the car has no hiss); and the hiss alive now.
    std::string AirBrakeSourcePrefab;
    engine::Handle<engine::Object> AIrBrakeTransform;
    float MaxBrakeForce = 0;
    float ReversePower = 0;
    bool OptimizeForBurnOut = false;
    CarDriveType m_cardrivetype = CarDriveType::FourWheel;
};

// Collider i and mesh i are one wheel. The car's builder lists each car's wheels itself, so the lists start empty
// rather than with the two blank slots that an editor would fill in.
struct FrontWheels {
    std::vector<engine::Handle<engine::WheelCollider>> frontwheelcols;
    std::vector<engine::Handle<engine::Object>> frontwheelmeshes;
};

struct Rearwheels {
    std::vector<engine::Handle<engine::WheelCollider>> rearwheelcols;
    std::vector<engine::Handle<engine::Object>> rearwheelmeshes;
};

struct WheelSettings {
    FrontWheels frontwheels;
    Rearwheels rearwheels;
    std::vector<engine::Handle<RVDrift>> m_drift;
    float sidewaysslip = 0;
};

// Makes a car drivable: every physics step it turns the pedals into torque, brakes, steering, a speed limit, down
// force and damping on its wheels, and keeps the drawn wheels on them. The gearbox beside it gives the torque.
// A phone drives it with two pedals and the stick's sideways axis; a pedal against the way the car rolls brakes.
class RVVehicleController : public engine::Component {
public:
    EngineSettings m_enginesettings;
    WheelSettings m_wheelsettings;

    bool Neutral = false;
    // Switches of a car's settings that change nothing in the drive.
    bool ShowReadOnly = false;
    bool ShowCursor = false;
    bool lockcursor = true;
    float Drag = 0;
    int currentnode = 0;
    // Added once to the body's centre of mass. A scene editor would draw it as three rays; this game has none, and
    // `tovrenna-stage-sheets FOLDER cars` photographs the cars instead.
    engine::Vec3 m_ridigbodycenterofmass{0};
    float TopSpeed = 0;
    float SteerBalanceFactor = 0;
    float CurrentSpeed = 0;
    float GripForce = 0;
    float RotDiffLimit = 0;
    float AirDrag = 5;
    float KillDriftSpeed = 0;
    float mul = 1;
    bool manualMode = false;

    // What the last physics step used.
    float Shoebrake = 0;
    float Rpm = 0;
    float Steer = 0;
    float Handbrake = 0;
    float M = 0;
    float Accel = 0;
    float RotationDifference = 0;
    // The body's spin and the car's pitch, yaw and roll at the end of the last step, for a readout.
    engine::Vec3 angvel{0};
    engine::Vec3 eularvec{0};
    float forceAppliedToWheels = 0;
    // Values of the car that the drive itself never reads.
    engine::Vec3 CarRot{0};
    engine::Quat CarRotation{0, 0, 0, 0};
    float forwardrot = 0;
    float m_Tsteer = 0;
    bool usefuel = false;
    bool uselight = false;
    bool m_isDrifting = false;
    bool m_isgrounded = false;
    // The contact of the wheel the drive step read last.
    engine::WheelHit wheelhit;
    // The car's body and its gearbox, found when the controller is first updated.
    engine::Handle<engine::RigidBody> CarRb;
    engine::Handle<RVGearShift> m_gearshift;

    // The pedals. Others write driveDir directly while manualMode is on.
    bool rightPressed = false, leftPressed = false, gasPressed = false, reversePressed = false, breakPressed = false;
    bool drivingForward = false, drivingBackwards = false, isInNeutral = false;
    float steerDir = 0, inputValueSteer = 0, driveDir = 0, breakDir = 0;
    // A throttle between the pedals' full and none; the drive takes driveDir alone and never reads it.
    float inputValueAccelerate = 0;

    void GasButton_Down();
    void GasButton_Up();
    void ReverseButton_Down();
    void ReverseButton_Up();
    void RightButton_Down() { rightPressed = true; }
    void RightButton_Up() { rightPressed = false; }
    void LeftButton_Down() { leftPressed = true; }
    void LeftButton_Up() { leftPressed = false; }
    void BreakButton_Down();
    void BreakButton_Up() { breakPressed = false; }
    void CheckBreakInput() { breakDir = breakPressed ? 1.f : 0.f; }
    // The pointer is the player's finger, so the drive leaves it as it is: nothing to hide or lock.
    void Cursor() {}

    DrivingDirection GetDrivingDirection() const;

    // The steps of the physics step, in their order.
    void CheckDrivingInput();
    void AddTorqueToEngine(float accel, float shoebrake);
    void BrakeSystem(float handBrake);
    void SteeringControl(float steer);
    void SteerBalance();
    void WheelAlignment();
    void CarSpeed();
    void GetRpm();

private:
    bool isGasKeyHeld = false, isReverseKeyHeld = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Engine();
    void FollowPedalKeys();
    // The stick's sideways axis, "Horizontal", as the car the player drives reads it.
    float StickHorizontal() const;
    void ConvertJoyStickValues();
    void CheckSteeringInput();
    void Drifting();
    void ShowBrakeLights(bool isOn);
    void PlayCarAccelerationSound(bool isOn);
    void PlayCarBrakeSound();
    std::vector<std::pair<engine::WheelCollider*, float>> DrivenWheels() const;
    std::vector<engine::WheelCollider*> AllWheels() const;

    engine::Handle<RVLightSystem> _light;
    engine::Handle<RVFuelManager> fuelmanager;
    engine::Handle<RVIgnition> ignition;
    engine::Handle<VehicleFrontTrigger> vehicleFrontTrigger;
    // The town's car component, found once in the scene; may be absent, and then the pedals ask for no sounds.
    engine::Handle<EnterOrExitCar> enterOrExitCar;
    engine::Quat oldrot{0, 0, 0, 0};
    float OldRot = 0;
    float m_startangdrag = 0;
    float mytime = 0;
    bool setUp = false;
};

// The sideways and upward axes of the on-screen stick, from -1 to 1, as any stick publishes them, and the keys a
// desktop holds down.
namespace DrivingInput {
float Horizontal();
float Vertical();
void SetStick(float horizontal, float vertical);

// Keys by their capital letter, or ' ' for the space bar, or one of the two shift keys below.
inline constexpr char LeftShift = engine::Keyboard::LeftShift;
inline constexpr char RightShift = engine::Keyboard::RightShift;
bool KeyHeld(char key);
bool KeyPressedThisFrame(char key);
bool KeyReleasedThisFrame(char key);
void SetKey(char key, bool held);

// The presses of some keys as the physics steps see them: each press is seen by one step, the first after it,
// whether the frame it came in has two steps or none.
class StepPresses {
public:
    explicit StepPresses(std::string keys) : keys(std::move(keys)) {}
    // Each frame: a frame's presses are gathered once, and wait for the next step.
    void Gather();
    // At the start of each physics step: the presses waiting become this step's.
    void BeginStep();
    bool Pressed(char key) const { return thisStep.find(key) != std::string::npos; }

private:
    std::string keys;
    std::string waiting, thisStep;
    int64_t frame = -1;
};
} // namespace DrivingInput

} // namespace TOVRENNA_FILES::Scripts
