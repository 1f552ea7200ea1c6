/*
 * Turns the pedals, the stick and the keys into motor torque, brake torque and steering angles on
 * a car's wheel colliders. Once a frame, Update settles the input into the pedal flags, breakDir
 * and inputValueSteer; once a physics step, FixedUpdate derives driveDir from the flags and hands
 * all of it to Engine. The two sides meet in the controller's fields alone, so a step works with
 * what the last frame left there. Engine sets torque, brakes and steering first and measures speed
 * and rpm after them, so the speed that picks a steering angle is the one from the step before.
 * Key presses are kept apart from the cars and handed out by whole frames, or by physics steps
 * through StepPresses.
 */
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/keyboard.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_drift.h"
#include "scripts/city/vehicles/rv_fuel.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_light_system.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city/vehicles/vehicle_front_trigger.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Vec3;

// The angle in degrees between two rotations. A quaternion and its negative are the same rotation,
// so the sign of the dot product is dropped. Dots above 0.999999, which is a turn of less than
// about 0.16 degrees, count as no turn at all, which keeps rounding noise from reading as
// movement.
float QuaternionAngle(const engine::Quat& a, const engine::Quat& b)
{
    const float dot = std::abs(glm::dot(a, b));
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.f)));
}

// Two layers of key state: held follows the keys live, while presses and releases gather in the
// coming sets until Settle makes them the answer for a frame.
struct Keys {
    std::set<char> held, pressed, released;
    std::set<char> comingPresses, comingReleases;
    int64_t frame = -1;
    // The desktop's keys reach the drive as the pilot's do.
    engine::Lifetime listening;

    Keys()
    {
        engine::Keyboard::KeyHeld.Subscribe(listening, [this](char key, bool down) { Hold(key, down); });
    }

    void Hold(char key, bool down)
    {
        // The insert succeeds only for a key that was not down, so a key that repeats while held
        // gives one press. In the same way, letting go of a key that was not held records no
        // release.
        if (down && held.insert(key).second)
            comingPresses.insert(key);
        if (!down && held.erase(key))
            comingReleases.insert(key);
    }

    // Presses and releases come between frames, or late in one, so each counts for the whole of the next frame.
    void Settle()
    {
        // The first question in a new frame moves the gathered sets over; later questions in that
        // frame get the same answer. If no one asks for some frames, their presses add up and all
        // show at the next question, so a quick tap can stand in both pressed and released.
        if (engine::Clock::FrameCount() != frame) {
            frame = engine::Clock::FrameCount();
            pressed = std::exchange(comingPresses, {});
            released = std::exchange(comingReleases, {});
        }
    }
};

Keys& TheKeys()
{
    return engine::RunWide<Keys>();
}

// The pitch, yaw and roll that engine::Euler turns back into the rotation, each from 0 to 360.
Vec3 EulerDegrees(const engine::Quat& rotation)
{
    // The angles are read off the rotated axes: pitch from how far the nose dips, yaw from where
    // it points on the ground plane, roll from the tilt of the right axis.
    const Vec3 forward = rotation * engine::Axis::Forward;
    const Vec3 right = rotation * engine::Axis::Right;
    const Vec3 up = rotation * engine::Axis::Up;
    // fmod keeps the sign of its argument, so a negative angle is lifted by a full turn: -30
    // becomes 330.
    const auto turn = [](float radians) {
        const float degrees = std::fmod(glm::degrees(radians), 360.f);
        return degrees < 0 ? degrees + 360 : degrees;
    };
    // The clamp keeps a component that rounding has pushed just past 1 from turning asin into NaN.
    // A nose 30 degrees down gives a pitch of 30, and 30 degrees up gives 330.
    return {turn(std::asin(std::clamp(-forward.y, -1.f, 1.f))), turn(std::atan2(forward.x, forward.z)),
            turn(std::atan2(right.y, up.y))};
}

} // namespace

float DrivingInput::Horizontal()
{
    return engine::Input::GetAxis("Horizontal");
}

float DrivingInput::Vertical()
{
    return engine::Input::GetAxis("Vertical");
}

void DrivingInput::SetStick(float horizontal, float vertical)
{
    // NaN and infinity become a stick at rest, since they would spread through the steering into
    // the physics. Finite values pass as they are; CheckSteeringInput clamps the sideways one.
    engine::Input::SetAxis("Horizontal", std::isfinite(horizontal) ? horizontal : 0);
    engine::Input::SetAxis("Vertical", std::isfinite(vertical) ? vertical : 0);
}

bool DrivingInput::KeyHeld(char key)
{
    // Live state, read without Settle: a key tapped between frames may be reported as pressed this
    // frame and yet not be held.
    return TheKeys().held.contains(key);
}

bool DrivingInput::KeyPressedThisFrame(char key)
{
    TheKeys().Settle();
    return TheKeys().pressed.contains(key);
}

bool DrivingInput::KeyReleasedThisFrame(char key)
{
    TheKeys().Settle();
    return TheKeys().released.contains(key);
}

void DrivingInput::SetKey(char key, bool held)
{
    TheKeys().Hold(key, held);
}

void DrivingInput::StepPresses::Gather()
{
    // A press stays true for its whole frame, so gathering twice in one frame would queue it again
    // after BeginStep had taken it, and a second step would see the same press. Two presses of one
    // key before a step count as one.
    if (frame == engine::Clock::FrameCount())
        return;
    frame = engine::Clock::FrameCount();
    for (const char key : keys)
        if (KeyPressedThisFrame(key) && waiting.find(key) == std::string::npos)
            waiting += key;
}

void DrivingInput::StepPresses::BeginStep()
{
    // Gathering here too lets a step that runs before the frame's own Gather see the new presses.
    // The exchange empties the queue, so a second step in the same frame finds nothing left over.
    Gather();
    thisStep = std::exchange(waiting, {});
}

void RVVehicleController::Awake()
{
    // The largest finite float makes any braking input above zero a practically unlimited torque.
    // It has to be finite: zero input times infinity would be NaN, while zero times this is a
    // released brake.
    if (m_enginesettings.UseMaxBrakeForce)
        m_enginesettings.MaxBrakeForce = std::numeric_limits<float>::max();
}

void RVVehicleController::Start()
{
    engine::Object& car = Owner();
    CarRb = car.Get<engine::RigidBody>();
    m_gearshift = car.Get<RVGearShift>();
    // Kept so that AddTorqueToEngine can restore the body's own angular damping after it has used
    // AirDrag in the air.
    if (CarRb)
        m_startangdrag = CarRb->AngularDamping();
    vehicleFrontTrigger = car.GetInChildren<VehicleFrontTrigger>();
    if (EnterOrExitCar* cars = engine::World::Find<EnterOrExitCar>())
        enterOrExitCar = *cars;
    _light = car.Get<RVLightSystem>();
    uselight = _light.Get() != nullptr;
    fuelmanager = car.Get<RVFuelManager>();
    usefuel = fuelmanager.Get() != nullptr;
    ignition = car.Get<RVIgnition>();
    // The offset is added to the one the body already has, so a second run of Start would shift
    // the centre of mass twice; setUp prevents that.
    if (CarRb && !setUp)
        CarRb->SetCentreOfMassOffset(CarRb->CentreOfMassOffset() + m_ridigbodycenterofmass);
    m_Tsteer = Steer;
    setUp = true;
}

// A car without its body or its gearbox is a fault of its set-up: reading through either throws, and the frame loop
// reports it.
void RVVehicleController::FixedUpdate()
{
    // The pedals come first because Engine reads driveDir. In manualMode this call returns at
    // once, and Engine uses the driveDir that others wrote.
    CheckDrivingInput();
    Engine();
}

void RVVehicleController::Engine()
{
    // Throttle, unless the tank is dry or the key is off.
    if (fuelmanager)
        usefuel = !fuelmanager->Empty;
    const float a = driveDir * mul;
    // With an ignition the car needs both usefuel and the key on; without one, only an empty tank
    // stops it.
    const bool canDrive = ignition ? usefuel && ignition->On : !(fuelmanager && !usefuel);
    // One signed value feeds both pedals. With mul at 1, the gas gives Accel 1 and Shoebrake 0,
    // and the reverse pedal gives Accel -1 and Shoebrake 1, so reversing asks for backward torque
    // and for the shoe brake together.
    Accel = canDrive ? std::clamp(a, -1.f, 1.f) : 0;
    Shoebrake = canDrive ? std::clamp(-a, 0.f, 1.f) : 0;

    // Taken from the gearbox each step, so a value set on the controller lasts only until here.
    // CarSpeed uses it as the limit further down.
    TopSpeed = m_gearshift->TopSpeed;
    Steer = inputValueSteer;
    Handbrake = breakDir;
    AddTorqueToEngine(Accel, Shoebrake);
    // Comes after the torque on purpose of order: on the axles that braketype selects, it writes
    // over the brake torque the call before may have set.
    BrakeSystem(Handbrake);

    // The hiss of an air brake once it is let go after a long hold: a free object of its own, which plays its clip.
    EngineSettings& brakes = m_enginesettings;
    // BrakeSystem sets PlayAirSound while the brake is held, so this runs in the first step after
    // it is let go. Clearing the flag and the count gives one hiss per release.
    if (Handbrake == 0 && brakes.PlayAirSound) {
        if (!brakes.AirBrakeSourcePrefab.empty() && !brakes.AIrBrakeTransform) {
            engine::Object& hiss = engine::Object::Create("AirBrake");
            hiss.Add<engine::AudioSource>(engine::AudioClip::Find(brakes.AirBrakeSourcePrefab)).Play();
            brakes.AIrBrakeTransform = hiss;
        }
        brakes.PlayAirSound = false;
        brakes.timecounter = 0;
    }
    if (brakes.AIrBrakeTransform)
        brakes.AIrBrakeTransform->DestroyAfter(brakes.DestroyAirSound);

    if (uselight && _light)
        _light->LightSystem(Handbrake, Accel, Shoebrake);
    SteeringControl(Steer);
    SteerBalance();
    WheelAlignment();
    CarSpeed();
    GetRpm();
    angvel = CarRb->AngularVelocity();
    eularvec = EulerDegrees(Owner().Rotation());
}

// Pairs each driven wheel with its share of the engine's torque. With two wheels to an axle the
// shares add up to 1: two halves or four quarters. An empty handle is skipped and its share is not
// passed to the others.
std::vector<std::pair<engine::WheelCollider*, float>> RVVehicleController::DrivenWheels() const
{
    std::vector<std::pair<engine::WheelCollider*, float>> driven;
    const auto add = [&](const auto& wheels, float share) {
        for (const auto& wheel : wheels)
            if (wheel)
                driven.emplace_back(wheel.Get(), share);
    };
    switch (m_enginesettings.m_cardrivetype) {
    case CarDriveType::FrontWheel: add(m_wheelsettings.frontwheels.frontwheelcols, 0.5f); break;
    case CarDriveType::RearWheel: add(m_wheelsettings.rearwheels.rearwheelcols, 0.5f); break;
    case CarDriveType::FourWheel:
        add(m_wheelsettings.frontwheels.frontwheelcols, 0.25f);
        add(m_wheelsettings.rearwheels.rearwheelcols, 0.25f);
        break;
    }
    return driven;
}

std::vector<engine::WheelCollider*> RVVehicleController::AllWheels() const
{
    std::vector<engine::WheelCollider*> wheels;
    // Front wheels come before rear ones, an order GetRpm depends on.
    for (const auto* list : {&m_wheelsettings.frontwheels.frontwheelcols, &m_wheelsettings.rearwheels.rearwheelcols})
        for (const auto& wheel : *list)
            if (wheel)
                wheels.push_back(wheel.Get());
    return wheels;
}

void RVVehicleController::AddTorqueToEngine(float accel, float shoebrake)
{
    const RVGearShift& gears = *m_gearshift;
    // With no gear engaged the motor torque must be written as zero, or the wheels would keep the
    // last step's. The slip is still read, because Drifting compares it. The return leaves the
    // shoe brake, the down force and the angular damping untouched.
    if (gears.isneutral || gears.isparking || gears.isclutching) {
        for (const auto& [wheel, share] : DrivenWheels()) {
            wheel->GetGroundHit(wheelhit);
            M = wheelhit.sidewaysSlip;
            wheel->motorTorque = 0;
        }
        return;
    }
    const Vec3 forward = Owner().Forward();
    const Vec3 velocity = CarRb->Velocity();
    for (const auto& [wheel, share] : DrivenWheels()) {
        wheel->GetGroundHit(wheelhit);
        M = wheelhit.sidewaysSlip;
        const float torque = gears.do_nitro ? gears.NitroTorque : forceAppliedToWheels;
        // With a force of 1000, full gas and four driven wheels, each wheel gets 250.
        wheel->motorTorque = torque * accel * share;
        // The shoe brake applies while the car rolls faster than 5 and within 50 degrees of its
        // nose, so the reverse pedal slows a car that is going forwards.
        if (CurrentSpeed > 5 && engine::AngleBetween(forward, velocity) < 50)
            wheel->brakeTorque = m_enginesettings.MaxBrakeForce * shoebrake;
        // In reverse gear the whole force is taken off each wheel, not its share: with 1000, Accel
        // -1 and a quarter share, the wheel gets -250 - 1000 = -1250.
        if (shoebrake > 0 && gears.isreverse)
            wheel->motorTorque -= forceAppliedToWheels * shoebrake;
    }
    // Pushes along the car's own down axis, not the world's, and grows with speed: a GripForce of
    // 100 at 20 metres a second gives 2000.
    CarRb->AddForce(-(Owner().Rotation() * engine::Axis::Up) * GripForce * glm::length(velocity));
    // m_isgrounded comes from SteeringControl, which runs later in the step, so it describes the
    // step before.
    CarRb->SetAngularDamping(m_isgrounded ? m_startangdrag : AirDrag);
}

void RVVehicleController::BrakeSystem(float handBrake)
{
    if (m_gearshift->isparking)
        return;
    // Also the way the damping is taken off again: a released brake writes 0. Any linear damping
    // set on the body elsewhere is replaced here, except in parking.
    CarRb->SetLinearDamping(handBrake);
    const auto brake = [&](const auto& wheels) {
        for (const auto& wheel : wheels)
            if (wheel)
                wheel->brakeTorque = m_enginesettings.MaxBrakeForce * handBrake;
    };
    // The tests are negated so that All passes both: Rear skips the front axle, and front skips
    // the rear one.
    if (m_enginesettings.braketype != BrakeType::Rear)
        brake(m_wheelsettings.frontwheels.frontwheelcols);
    if (m_enginesettings.braketype != BrakeType::front)
        brake(m_wheelsettings.rearwheels.rearwheelcols);
    // The air brake builds up only while the car is moving; braking again also cuts off a hiss
    // that is still sounding.
    if (handBrake > 0 && m_enginesettings.AirBrake && glm::length(CarRb->Velocity()) > 0.2f) {
        if (m_enginesettings.AIrBrakeTransform)
            m_enginesettings.AIrBrakeTransform->Destroy();
        m_enginesettings.timecounter += engine::World::PhysicsStepSeconds();
        if (m_enginesettings.timecounter > m_enginesettings.DelayTime)
            m_enginesettings.PlayAirSound = true;
    }
}

void RVVehicleController::SteeringControl(float steer)
{
    const auto& front = m_wheelsettings.frontwheels.frontwheelcols;
    const bool slow = CurrentSpeed < m_enginesettings.TargetSpeed;
    const bool fast = CurrentSpeed > m_enginesettings.TargetSpeed;
    // Exactly at TargetSpeed, as when the car stands and TargetSpeed is 0, the wheels keep their
    // last angle and m_isgrounded its last value.
    if (!slow && !fast)
        return;
    const float angle = slow ? m_enginesettings.SteerAngle : m_enginesettings.HighSpeedSteerAngle;
    for (const auto& wheel : front)
        if (wheel)
            wheel->steerAngle = angle * steer;
    // The last front wheel speaks for the whole car; if it is absent, the car counts as airborne
    // and gets AirDrag.
    m_isgrounded = !front.empty() && front.back() && front.back()->IsGrounded();
}

// Turns the velocity along with the body, so that the car follows its nose in a bend rather than
// sliding on in the old direction.
void RVVehicleController::SteerBalance()
{
    for (const engine::WheelCollider* wheel : AllWheels()) {
        wheel->GetGroundHit(wheelhit);
        // A normal of nearly zero length is taken as no contact, and one such wheel calls off the
        // correction. OldRot then keeps the yaw of the last step in which all wheels touched.
        if (glm::dot(wheelhit.normal, wheelhit.normal) < 1e-10f)
            return;
    }
    // The heading is the car's Euler yaw from 0 to 360, so a turn through a heading of 0, where it wraps, is left
    // unbalanced.
    const float yaw = EulerDegrees(Owner().Rotation()).y;
    // A larger jump is not steering, for instance after a time in the air, and only resets OldRot.
    // With SteerBalanceFactor 0.5, a yaw going from 40 to 42 turns the velocity by 1 degree.
    if (std::abs(OldRot - yaw) < 10) {
        const engine::Quat turn = engine::Euler(0, (yaw - OldRot) * SteerBalanceFactor, 0);
        CarRb->SetVelocity(turn * CarRb->Velocity());
    }
    OldRot = yaw;
}

void RVVehicleController::WheelAlignment()
{
    // A front wheel without its mesh leaves the rear ones unaligned too.
    const auto align = [](const auto& colliders, const auto& meshes) {
        for (size_t index = 0; index < colliders.size(); ++index) {
            // A mesh list shorter than the collider list ends the loop here instead of being read
            // past its end.
            if (index >= meshes.size() || !meshes[index] || !colliders[index])
                return false;
            Vec3 position;
            engine::Quat rotation;
            colliders[index]->GetWorldPose(position, rotation);
            meshes[index]->SetPosition(position);
            meshes[index]->SetRotation(rotation);
        }
        return true;
    };
    if (align(m_wheelsettings.frontwheels.frontwheelcols, m_wheelsettings.frontwheels.frontwheelmeshes))
        align(m_wheelsettings.rearwheels.rearwheelcols, m_wheelsettings.rearwheels.rearwheelmeshes);
}

void RVVehicleController::CarSpeed()
{
    const Vec3 velocity = CarRb->Velocity();
    CurrentSpeed = glm::length(velocity) * VehicleSpeedUnit;
    if (!m_gearshift)
        return;
    const float limit = m_gearshift->do_nitro ? m_gearshift->NitroTopSpeed : TopSpeed;
    // The excess is cut at once and the direction kept: a limit of 100 leaves about 27.68 metres a
    // second. CurrentSpeed still holds the value from before the cut.
    if (CurrentSpeed > limit)
        CarRb->SetVelocity(engine::Normalized(glm::length(velocity) > 1e-5f ? velocity : Vec3(0)) * limit /
                           VehicleSpeedUnit);
}

void RVVehicleController::GetRpm()
{
    // Each wheel overwrites the one before, so Rpm ends up as that of the last rear wheel, if
    // there is one.
    for (const engine::WheelCollider* wheel : AllWheels())
        Rpm = wheel->Rpm();
}

// The input side, once a frame.

void RVVehicleController::GasButton_Down()
{
    gasPressed = true;
    drivingForward = true;
    drivingBackwards = false;
    isInNeutral = false;
}

void RVVehicleController::GasButton_Up()
{
    // Only the pressed flag drops; drivingForward goes on telling which pedal was used last.
    gasPressed = false;
}

void RVVehicleController::ReverseButton_Down()
{
    drivingForward = false;
    drivingBackwards = true;
    reversePressed = true;
    isInNeutral = false;
}

void RVVehicleController::ReverseButton_Up()
{
    reversePressed = false;
}

void RVVehicleController::BreakButton_Down()
{
    // ConvertJoyStickValues calls this again on each frame that a pedal works against the roll, so
    // whatever is started here must bear being asked for repeatedly.
    breakPressed = true;
    ShowBrakeLights(true);
    PlayCarAccelerationSound(false);
    PlayCarBrakeSound();
}

DrivingDirection RVVehicleController::GetDrivingDirection() const
{
    const Vec3 forward = engine::Normalized(Owner().Forward());
    const Vec3 velocity = CarRb ? CarRb->Velocity() : Vec3(0);
    const Vec3 heading = glm::length(velocity) > 1e-5f ? engine::Normalized(velocity) : Vec3(0);
    const float along = glm::dot(forward, heading);
    // A dot of 0.5 is 60 degrees, so a car sliding more sideways than that counts as Stationary,
    // just like one at rest, whose heading is zero. There is no real speed threshold: the
    // slightest roll forwards is Forward.
    if (along > 0.5f)
        return DrivingDirection::Forward;
    if (along < -0.5f)
        return DrivingDirection::Backward;
    return DrivingDirection::Stationary;
}

// Up and down, by the arrow keys or W and S, press and let go of the gas and the reverse pedal, as a thumb on the
// screen's pedals does; a pedal held on the screen is left as it is while its key is not touched. This is the engine
// layer's keyboard standing in, on a desktop, for the thumbs of a phone, as its stick's axes do for the stick; a
// phone has no keys, so there the pedals are the screen's alone. The keys are the player's thumbs, so they reach only
// the car the player drives: the drag race holds its opponent's gas, and a car chase works a police car's pedals, and
// neither hears the player's keys.
void RVVehicleController::FollowPedalKeys()
{
    if (PlayerVehicle::Current() != &Owner())
        return;
    const bool gasKey = engine::Input::IsHeld(engine::Input::Direction::Up);
    const bool reverseKey = engine::Input::IsHeld(engine::Input::Direction::Down);
    // The exchange stores the key's new state and compares it with the old, so the pedal is called
    // only on a change.
    if (gasKey != std::exchange(isGasKeyHeld, gasKey))
        gasKey ? GasButton_Down() : GasButton_Up();
    if (reverseKey != std::exchange(isReverseKeyHeld, reverseKey))
        reverseKey ? ReverseButton_Down() : ReverseButton_Up();
}

void RVVehicleController::Update()
{
    // The order matters: ConvertJoyStickValues sets breakPressed and the left and right flags,
    // which the next two calls turn into breakDir and inputValueSteer. In manualMode these fields
    // belong to whoever writes them.
    if (!manualMode) {
        FollowPedalKeys();
        ConvertJoyStickValues();
        CheckBreakInput();
        CheckSteeringInput();
        Drifting();
    }
    if (uselight && _light)
        _light->KeyInput();
}

// A mend of an obvious fault: the stick is the player's thumb on the car the player drives; read by every car, it
// steered the drag race's opponent along with the player's own car. Any other car reads the stick as at rest.
float RVVehicleController::StickHorizontal() const
{
    return PlayerVehicle::Current() == &Owner() ? DrivingInput::Horizontal() : 0.f;
}

void RVVehicleController::ConvertJoyStickValues()
{
    const float h = StickHorizontal();
    if (gasPressed) {
        if (GetDrivingDirection() == DrivingDirection::Backward)
            BreakButton_Down();
        else if (breakPressed)
            breakPressed = false;
        if (GetDrivingDirection() != DrivingDirection::Backward)
            PlayCarAccelerationSound(true);
    }
    // Reverse held while rolling forwards brakes frame after frame until the car no longer counts
    // as moving Forward; then breakPressed clears and the same pedal drives it backwards. With
    // both pedals held, this block runs last and decides the brake.
    if (reversePressed) {
        if (GetDrivingDirection() == DrivingDirection::Forward)
            BreakButton_Down();
        else if (breakPressed)
            breakPressed = false;
        if (GetDrivingDirection() != DrivingDirection::Forward)
            PlayCarAccelerationSound(true);
    }
    if (!gasPressed && !reversePressed)
        PlayCarAccelerationSound(false);
    // Written afresh each frame, so flags set through the left and right buttons last only until
    // here unless manualMode is on.
    rightPressed = h > 0;
    leftPressed = h < 0;
}

void RVVehicleController::CheckSteeringInput()
{
    float raw = 0;
    if (rightPressed != leftPressed) {
        raw = StickHorizontal();
    } else if (!rightPressed) {
        const float step = engine::Clock::DeltaTime();
        // With the stick at rest the steering returns to centre at 1 a second, so 0.5 takes half a
        // second. The min stops a long frame from overshooting to the other side, and a remainder
        // under 0.01 is set to zero.
        if (std::abs(inputValueSteer) >= 0.01f)
            inputValueSteer -= std::copysign(std::min(step, std::abs(inputValueSteer)), inputValueSteer);
        else
            inputValueSteer = 0;
        return;
    }
    steerDir = raw;
    inputValueSteer = std::clamp(raw, -1.f, 1.f);
}

void RVVehicleController::CheckDrivingInput()
{
    if (manualMode)
        return;
    // The gas wins when both pedals are down.
    driveDir = gasPressed ? 1.f : reversePressed ? -1.f : 0.f;
    // The lights go out only once the car moves at more than 1 km/h without braking, so a car that
    // has braked to a stop keeps them lit.
    if (!breakPressed && CarRb && glm::length(CarRb->Velocity()) * 3.6f > 1)
        ShowBrakeLights(false);
}

void RVVehicleController::Drifting()
{
    const engine::Quat rotation = Owner().Rotation();
    // The turn since the last frame, not a rate, so it shrinks as frames get shorter. oldrot
    // starts as all zeros, which makes the first frame read as 180 degrees.
    RotationDifference = QuaternionAngle(oldrot, rotation);
    const auto setDrift = [this](bool value) {
        for (const auto& drift : m_wheelsettings.m_drift)
            if (drift)
                drift->m_dodrift = value;
    };
    // A drift ends when the car is too slow, or when it both turns little and slips sideways less
    // than the set limit. This is checked before the space bar is read, so a drift started below
    // KillDriftSpeed is ended by the next frame.
    if (CurrentSpeed < KillDriftSpeed ||
        (RotationDifference < RotDiffLimit && m_wheelsettings.sidewaysslip > std::abs(M) && m_isDrifting)) {
        m_isDrifting = false;
        setDrift(false);
    }
    oldrot = rotation;

    if (DrivingInput::KeyPressedThisFrame(' '))
        m_isDrifting = true;
    if (CurrentSpeed > KillDriftSpeed)
        setDrift(m_isDrifting);
    if (m_isDrifting) {
        if (DrivingInput::KeyHeld(' '))
            mytime += engine::Clock::DeltaTime();
        else if (DrivingInput::KeyReleasedThisFrame(' '))
            mytime = 0;
        else if (mytime > 0.3f) {
            m_isDrifting = false;
            mytime = 0;
        }
    } else {
        mytime = 0;
    }

    // A burnout spins the rear wheels on the spot while the front ones hold.
    if (!m_enginesettings.OptimizeForBurnOut || m_enginesettings.braketype != BrakeType::front)
        return;
    const auto& rear = m_wheelsettings.rearwheels.rearwheelcols;
    // The first rear wheel's effect stands for the axle; without it there is no slip to judge by,
    // and the burnout flags stay as they are.
    const RVEffect* effect = !rear.empty() && rear.front() ? rear.front()->Owner().Get<RVEffect>() : nullptr;
    if (!effect)
        return;
    const auto setDonut = [&](bool value) {
        for (const auto& wheel : rear)
            if (RVDrift* drift = wheel ? wheel->Owner().Get<RVDrift>() : nullptr)
                drift->m_donut = value;
    };
    // Starting needs low speed, strong forward slip and the handbrake; stopping needs little
    // turning and weak slip. Between the two conditions the flag keeps its value, so it does not
    // flicker around the limit.
    if (CurrentSpeed < KillDriftSpeed && effect->currentfrictionfowardslip > effect->fowardsliplimit && Handbrake > 0)
        setDonut(true);
    if (RotationDifference < RotDiffLimit && effect->currentfrictionfowardslip < effect->fowardsliplimit)
        setDonut(false);
}

void RVVehicleController::ShowBrakeLights(bool isOn)
{
    // A car without a front trigger simply drops the request.
    if (vehicleFrontTrigger)
        vehicleFrontTrigger->TurnBrakeLightsOn(isOn);
}

void RVVehicleController::PlayCarAccelerationSound(bool isOn)
{
    if (enterOrExitCar)
        enterOrExitCar->PlayCarAccelerationSound(isOn);
}

void RVVehicleController::PlayCarBrakeSound()
{
    if (enterOrExitCar)
        enterOrExitCar->PlayCarBrakeSound();
}

} // namespace TOVRENNA_FILES::Scripts
