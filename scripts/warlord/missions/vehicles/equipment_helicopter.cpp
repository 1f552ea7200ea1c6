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

void EquipmentHelicopter::Awake()
{
    rb = Owner().Get<engine::RigidBody>();
}

void EquipmentHelicopter::Start()
{
    if (!helicopterTransform)
        helicopterTransform = Owner();
}

void EquipmentHelicopter::OnEnable()
{
    ActiveMissionHelicopterEscape::TurnOnHelicopter.Subscribe(WhileEnabled(), [this] { OnTurnOnHelicopter(); });
    ActiveMissionHelicopterEscape::LiftOffAndFlyAwayHelicopter.Subscribe(WhileEnabled(),
                                                                         [this] { OnLiftOffAndFlyAwayHelicopter(); });
}

void EquipmentHelicopter::OnTurnOnHelicopter()
{
    SetRotorSpeed(300);
    ToggleDoor();
    if (Owner().Get<engine::AudioSource>())
        SoundService::PlaySoundFromGameObjectAudioSource_Loop(&Owner());
}

// Every speed is kept as given; one of nothing or less makes a turn that never ends, and so holds the rotors still.
void EquipmentHelicopter::SetRotorSpeed(float speed)
{
    rotationSpeed = speed;
    mainRotorTween.Stop();
    if (speed > 0 && topRotaryBladesObj)
        mainRotorTween = StartRoutine(Spin(topRotaryBladesObj, Vec3(0, 1, 0), 360 / speed));
    tailRotorTween.Stop();
    if (speed > 0 && backRotaryBladesObj)
        tailRotorTween = StartRoutine(Spin(backRotaryBladesObj, Vec3(1, 0, 0), 360 / speed));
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
    if (isOpen || !doorObj)
        return;
    StartRoutine(Slide(slideDistance, true, true));
}

void EquipmentHelicopter::CloseDoor()
{
    if (!isOpen || !doorObj)
        return;
    StartRoutine(Slide(-slideDistance, false, false));
}

// The state changes only once a slide is over, so a toggle during one slides on the same way.
Routine EquipmentHelicopter::Slide(float by, bool opens, bool easeOut)
{
    const Handle<Object> door = doorObj;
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

void EquipmentHelicopter::LiftOff()
{
    lift.Stop();
    lift = StartRoutine(Lift(liftHeight, "Lifting off...", "Lift off complete!"));
}

void EquipmentHelicopter::Land()
{
    lift.Stop();
    lift = StartRoutine(Lift(groundHeight, "Landing...", "Landing complete!"));
}

void EquipmentHelicopter::OnLiftOffAndFlyAwayHelicopter()
{
    const int delay = SharedRandom().Next(0, 3);
    lift.Stop();
    lift = StartRoutine(FlyAway(delay));
}

Routine EquipmentHelicopter::FlyAway(int delay)
{
    co_await engine::Seconds(static_cast<float>(delay));
    co_await Lift(liftHeight, "Lifting off...", nullptr);
    engine::Log("Flying forward...");
    SetRotorSpeed(FlyingRotorSpeed);
    BeginFlight();
    engine::Log("Flight complete!");
}

void EquipmentHelicopter::LiftOffAndFly()
{
    lift.Stop();
    lift = StartRoutine(FlyAway(0));
}

void EquipmentHelicopter::Update()
{
    const float frame = engine::Clock::DeltaTime();
    const float goal = doesNeedToFlyForward ? maxSpeed : 0;
    const float change = acceleration * frame;
    currentSpeed =
        std::abs(goal - currentSpeed) <= change ? goal : currentSpeed + (goal > currentSpeed ? change : -change);
    if (doesNeedToFlyForward)
        Body().SetPosition(Body().Position() + Body().Forward() * currentSpeed * frame);
    CheckBorder();
}

// The border is a box on the route; the first time the helicopter reaches into it, the escape is won. The helicopter
// is carried by hand, not by physics, so it looks for the box itself each frame, and names only the border in the log:
// the boxes it passes through would be named frame after frame. Mended: a wreck that falls into the box wins nothing.
void EquipmentHelicopter::CheckBorder()
{
    if (hasHit || (rb && !rb->IsKinematic()))
        return;
    for (const Handle<engine::Collider>& collider : engine::Physics::OverlapSphere(Owner().Position(), 1.5f)) {
        if (!collider || &collider->Owner() == &Owner() || collider->Shape().kind != engine::ColliderShape::Kind::Box)
            continue;
        if (collider->Owner().Name() != "FinishBorder")
            continue;
        engine::Log("other.name: " + collider->Owner().Name());
        hasHit = true;
        ActiveMissionHelicopterEscape::HelicopterPassedBorder.Raise(true);
        engine::Log("Finished border SUCCESS!");
        CameraSystemManager::StopAndResetCameraFollowInScene();
        return;
    }
}

void EquipmentHelicopter::ApplyShotDownImpulse(Vec3 damageSourcePosition, float forceAmount, float verticalBoost)
{
    if (!rb)
        return;
    // Mended: the forward flight and the lift stop here, or they would go on carrying the wreck against its fall.
    StopFlight();
    lift.Stop();
    rb->SetKinematic(false);
    rb->SetUsesGravity(true);
    rb->SetVelocity(Vec3(0));
    const Vec3 gap = Owner().Position() - damageSourcePosition;
    const Vec3 direction = glm::length(gap) < 1e-5f ? Vec3(0) : glm::normalize(gap);
    rb->AddImpulse(direction * forceAmount + Vec3(0, 1, 0) * verticalBoost);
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

// The engine's wheel spring pushes from its full reach, without a target position along its travel, so the target
// position of one half that these wheels are given has no setting here.
void PhysicsVehicleController::Awake()
{
    rb = Owner().Get<engine::RigidBody>();
    if (rb)
        rb->SetMass(1200);
    for (const Handle<Object>* wheel : {&frontLeftWheel, &frontRightWheel, &rearLeftWheel, &rearRightWheel})
        if (auto* collider = *wheel ? (*wheel)->Get<engine::WheelCollider>() : nullptr)
            SetupWheel(*collider);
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
    if (!drive)
        return;
    ApplyMotorTorque();
    ApplySteering();
    UpdateWheelVisuals();
}

void PhysicsVehicleController::ApplyMotorTorque()
{
    for (const Handle<Object>* wheel : {&rearLeftWheel, &rearRightWheel})
        if (auto* collider = *wheel ? (*wheel)->Get<engine::WheelCollider>() : nullptr)
            collider->motorTorque = motorForce;
}

void PhysicsVehicleController::ApplySteering()
{
    for (const Handle<Object>* wheel : {&frontLeftWheel, &frontRightWheel})
        if (auto* collider = *wheel ? (*wheel)->Get<engine::WheelCollider>() : nullptr)
            collider->steerAngle = HorizontalInput * maxSteerAngle;
}

void PhysicsVehicleController::UpdateWheelVisuals()
{
    const std::pair<const Handle<Object>*, const Handle<Object>*> pairs[] = {{&frontLeftWheel, &frontLeftVisual},
                                                                             {&frontRightWheel, &frontRightVisual},
                                                                             {&rearLeftWheel, &rearLeftVisual},
                                                                             {&rearRightWheel, &rearRightVisual}};
    for (const auto& [wheel, visual] : pairs)
        if (auto* collider = *wheel ? (*wheel)->Get<engine::WheelCollider>() : nullptr; collider && *visual)
            UpdateSingleWheel(*collider, **visual);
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
