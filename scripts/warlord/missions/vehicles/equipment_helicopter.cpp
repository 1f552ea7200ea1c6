#include "scripts/warlord/missions/vehicles/equipment_helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

// The colliders on the object itself, not on its children.
std::vector<engine::Collider*> CollidersOf(const Object& object)
{
    std::vector<engine::Collider*> own = object.GetAllInChildren<engine::Collider>();
    std::erase_if(own, [&](const engine::Collider* collider) { return &collider->Owner() != &object; });
    return own;
}

} // namespace

void EquipmentHelicopter::Awake()
{
    _rb = Owner().Get<engine::RigidBody>();
}

void EquipmentHelicopter::Start()
{
    helicopterTransform = Owner();
}

void EquipmentHelicopter::OnEnable()
{
    ActiveMissionHelicopterEscape::TurnOnHelicopter.Subscribe(WhileEnabled(), [this] { OnTurnOnHelicopter(); });
    ActiveMissionHelicopterEscape::LiftOffAndFlyAwayHelicopter.Subscribe(WhileEnabled(),
                                                                         [this] { OnLiftOffAndFlyAwayHelicopter(); });
    // The contacts of the helicopter's own colliders, as the engine's physics tells them.
    for (engine::Collider* own : CollidersOf(Owner()))
        own->TriggerEntered.Subscribe(WhileEnabled(),
                                      [this](const Handle<engine::Collider>& other) { OnBorderContact(other); });
}

void EquipmentHelicopter::OnTurnOnHelicopter()
{
    SetRotorSpeed(300);
    ToggleDoor();
    if (Owner().Get<engine::AudioSource>())
        SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(&Owner());
}

// Every speed is kept as given; one of nothing or less makes a turn that never ends, and so holds the rotors still.
void EquipmentHelicopter::SetRotorSpeed(float speed)
{
    rotationSpeed = speed;
    _mainRotorTween.Stop();
    if (speed > 0 && _topRotaryBladesObj)
        _mainRotorTween = StartRoutine(Spin(_topRotaryBladesObj, Vec3(0, 1, 0), 360 / speed));
    _tailRotorTween.Stop();
    if (speed > 0 && _backRotaryBladesObj)
        _tailRotorTween = StartRoutine(Spin(_backRotaryBladesObj, Vec3(1, 0, 0), 360 / speed));
}

// A linear tween that adds a full turn about the axis, over and over.
Routine EquipmentHelicopter::Spin(Handle<Object> rotor, Vec3 axis, float seconds)
{
    for (;;) {
        if (!rotor)
            co_return;
        const engine::Quat from = rotor->LocalRotation();
        const auto turn = [rotor, from, axis](float degrees) {
            if (rotor)
                rotor->SetLocalRotation(from * glm::angleAxis(glm::radians(degrees), axis));
        };
        co_await engine::Tween(0, 360, seconds, engine::Ease::Linear, turn);
    }
}

void EquipmentHelicopter::ToggleDoor()
{
    if (isOpen)
        CloseDoor();
    else
        OpenDoor();
}

void EquipmentHelicopter::OpenDoor()
{
    if (isOpen || !_doorObj)
        return;
    StartRoutine(Slide(slideDistance, true, true));
}

void EquipmentHelicopter::CloseDoor()
{
    if (!isOpen || !_doorObj)
        return;
    StartRoutine(Slide(-slideDistance, false, false));
}

// The state changes only once a slide is over, so a toggle during one slides on the same way.
Routine EquipmentHelicopter::Slide(float by, bool opens, bool easeOut)
{
    const Handle<Object> door = _doorObj;
    const Vec3 from = door->LocalPosition();
    // Named, as every function handed to an awaited tween: the compiler mishandles a temporary one.
    const auto slide = [door, from](float x) {
        if (door)
            door->SetLocalPosition({x, from.y, from.z});
    };
    co_await engine::Tween(from.x, from.x + by, slideDuration, easeOut ? engine::Ease::OutQuad : engine::Ease::InQuad,
                           slide);
    isOpen = opens;
}

Routine EquipmentHelicopter::Lift(float toHeight, const char* starting, const char* done)
{
    engine::Log(starting);
    const Handle<Object> body = Body();
    const float from = body->Position().y;
    const auto rise = [body](float y) {
        if (!body)
            return;
        Vec3 place = body->Position();
        place.y = y;
        body->SetPosition(place);
    };
    co_await engine::Tween(from, toHeight, liftDuration, engine::Ease::InOutSine, rise);
    if (done)
        engine::Log(done);
}

// Each lift runs to its end: a second one asked for meanwhile tweens alongside it.
void EquipmentHelicopter::StartLift(Routine lift)
{
    std::erase_if(lifts, [](const engine::Task& task) { return !task.IsRunning(); });
    lifts.push_back(StartRoutine(std::move(lift)));
}

void EquipmentHelicopter::LiftOff()
{
    StartLift(Lift(liftHeight, "Lifting off...", "Lift off complete!"));
}

void EquipmentHelicopter::Land()
{
    StartLift(Lift(groundHeight, "Landing...", "Landing complete!"));
}

void EquipmentHelicopter::OnLiftOffAndFlyAwayHelicopter()
{
    const int delay = SharedRandom().Next(0, 3);
    StartLift(FlyAway(delay));
}

Routine EquipmentHelicopter::FlyAway(int delay)
{
    co_await engine::Seconds(static_cast<float>(delay));
    LiftOffAndFly();
}

void EquipmentHelicopter::LiftOffAndFly()
{
    StartLift(LiftOffAndFlyRoutine());
}

// The sequence: the lift-off, then the step into forward flight.
Routine EquipmentHelicopter::LiftOffAndFlyRoutine()
{
    co_await Lift(liftHeight, "Lifting off...", nullptr);
    engine::Log("Flying forward...");
    SetRotorSpeed(FlyingRotorSpeed);
    BeginFlight();
    engine::Log("Flight complete!");
}

void EquipmentHelicopter::Update()
{
    const float frame = engine::Clock::DeltaTime();
    const float goal = _doesNeedToFlyForward ? maxSpeed : 0;
    const float change = acceleration * frame;
    currentSpeed =
        std::abs(goal - currentSpeed) <= change ? goal : currentSpeed + (goal > currentSpeed ? change : -change);
    if (_doesNeedToFlyForward)
        Body().SetPosition(Body().Position() + Body().Forward() * currentSpeed * frame);
}

// The border is a box on the route; the first time the helicopter reaches into it, the escape is won. A mend of an
// obvious fault: a wreck that falls into the box wins nothing.
void EquipmentHelicopter::OnBorderContact(const Handle<engine::Collider>& other)
{
    if (_hasHit || !other || (_rb && !_rb->IsKinematic()))
        return;
    const Object& object = other->Owner();
    if (std::ranges::none_of(CollidersOf(object), [](const engine::Collider* collider) {
            return collider->Shape().kind == engine::ColliderShape::Kind::Box;
        }))
        return;
    engine::Log("other.name: " + object.Name());
    if (object.Name() != "FinishBorder")
        return;
    ActiveMissionHelicopterEscape::HelicopterPassedBorder.Raise(true);
    engine::Log("Finished border SUCCESS!");
    CameraSystemManager::StopAndResetCameraFollowInScene();
    _hasHit = true;
}

void EquipmentHelicopter::ApplyShotDownImpulse(Vec3 damageSourcePosition, float forceAmount, float verticalBoost)
{
    if (!_rb)
        return;
    // A mend of an obvious fault: the forward flight and the lifts stop here, or they would go on carrying the wreck
    // against its fall.
    StopFlight();
    for (engine::Task& lift : lifts)
        lift.Stop();
    _rb->SetKinematic(false);
    _rb->SetUsesGravity(true);
    _rb->SetVelocity(Vec3(0));
    const Vec3 gap = Owner().Position() - damageSourcePosition;
    const Vec3 direction = glm::length(gap) < 1e-5f ? Vec3(0) : glm::normalize(gap);
    _rb->AddImpulse(direction * forceAmount + Vec3(0, 1, 0) * verticalBoost);
}

// ---- Wheels

engine::WheelFrictionCurve PhysicsVehicleController::ConfigureFriction(float extremumValue, float stiffness)
{
    return {.extremumSlip = 0.4f,
            .extremumValue = extremumValue,
            .asymptoteSlip = 0.8f,
            .asymptoteValue = extremumValue * 0.5f,
            .stiffness = stiffness};
}

// The engine layer: our wheel spring pushes from its full reach, without a target position along its travel, so the
// target position of one half that these wheels are given has no setting here.
void PhysicsVehicleController::Awake()
{
    _rb = Owner().Get<engine::RigidBody>();
    if (_rb)
        _rb->SetMass(1200);
    for (const Handle<engine::WheelCollider>* wheel :
         {&frontLeftWheel, &frontRightWheel, &rearLeftWheel, &rearRightWheel})
        if (*wheel)
            SetupWheel(**wheel);
}

void PhysicsVehicleController::SetupWheel(engine::WheelCollider& wheel)
{
    wheel.spring = 35000;
    wheel.damper = 4500;
    wheel.suspensionDistance = 0.2f;
    wheel.forceAppPointDistance = 0;
    wheel.mass = 20;
    wheel.radius = 0.35f;
    wheel.forwardFriction = ConfigureFriction(1.5f, 1);
    wheel.sidewaysFriction = ConfigureFriction(2, 1);
}

void PhysicsVehicleController::FixedUpdate()
{
    if (!_drive)
        return;
    ApplyMotorTorque();
    ApplySteering();
    UpdateWheelVisuals();
}

void PhysicsVehicleController::ApplyMotorTorque()
{
    for (const Handle<engine::WheelCollider>* wheel : {&rearLeftWheel, &rearRightWheel})
        if (*wheel)
            (*wheel)->motorTorque = motorForce;
}

void PhysicsVehicleController::ApplySteering()
{
    for (const Handle<engine::WheelCollider>* wheel : {&frontLeftWheel, &frontRightWheel})
        if (*wheel)
            (*wheel)->steerAngle = HorizontalInput * maxSteerAngle;
}

void PhysicsVehicleController::UpdateWheelVisuals()
{
    const std::pair<const Handle<engine::WheelCollider>*, const Handle<Object>*> pairs[] = {
        {&frontLeftWheel, &frontLeftVisual},
        {&frontRightWheel, &frontRightVisual},
        {&rearLeftWheel, &rearLeftVisual},
        {&rearRightWheel, &rearRightVisual}};
    for (const auto& [wheel, visual] : pairs)
        if (*wheel && *visual)
            UpdateSingleWheel(**wheel, **visual);
}

void PhysicsVehicleController::UpdateSingleWheel(const engine::WheelCollider& wheel, Object& visual)
{
    Vec3 position;
    engine::Quat rotation;
    wheel.GetWorldPose(position, rotation);
    visual.SetPosition(position);
    visual.SetRotation(rotation);
}

} // namespace TOVRENNA_FILES::Scripts
