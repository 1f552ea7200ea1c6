/*
 * Drives a computer-steered car along a chain of path nodes, around cars ahead of it and with
 * bursts of nitro. Trigger crossings feed OnTriggerEnter, which notes the car in front and the
 * side it is on, takes nitro and can move on to the next node. Update turns that state into wheel
 * angles, torque and a speed limit each frame. A separate routine draws whether nitro may burn.
 * UseWheelsOf supplies the wheels that the steering, the motor and the wheel meshes work on.
 */
#include "scripts/city/vehicles/race/rv_advance_vehicle_ai.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/race/rv_nitro.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {
using engine::Object;
using engine::Vec3;

void RVAdvanceVehicleAI::UseWheelsOf(Object& car)
{
    if (const RVVehicleController* controller = car.Get<RVVehicleController>()) {
        frontwheel = controller->m_wheelsettings.frontwheels.frontwheelcols;
        rearwheel = controller->m_wheelsettings.rearwheels.rearwheelcols;
        FrontWheelMesh = controller->m_wheelsettings.frontwheels.frontwheelmeshes;
        RearWheelMesh = controller->m_wheelsettings.rearwheels.rearwheelmeshes;
    }
}

// The car keeps to its own side of the node, at a distance drawn once.
void RVAdvanceVehicleAI::Start()
{
    // AiBehavior overwrites TopSpeed in sharp turns, so the full value is kept here to be put back
    // on the straight.
    bactopspeed = TopSpeed;
    _rigidbody = Owner().Get<engine::RigidBody>();
    const float r = ProbabilityAndRandomizerService::RandomizerRandom().Range(0, RoadWidth);
    const Vec3 towards = TargetNode ? TargetNode->Position() - Owner().Position() : Vec3(0);
    const float side = glm::dot(Owner().Right(), towards) >= 0 ? 1.f : -1.f;
    // The offset runs along the node's right. With a draw of 3 and the node to the car's right, it
    // is -3, which for a node facing the car's way is a point to the left of the node, nearer the
    // car.
    random = -side * r;
    // The car hears both what its body runs into and what runs into its own trigger, as a body hears the crossings of
    // all its colliders: the car behind learns of the one ahead through its trigger, the one ahead through its body.
    std::vector<engine::Collider*> colliders = RacingColliders(Owner());
    for (engine::Collider* own : Owner().GetAllInChildren<engine::Collider>())
        if (&own->Owner() == &Owner() && own->IsTrigger())
            colliders.push_back(own);
    for (engine::Collider* collider : colliders)
        collider->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(other->Owner());
        });
    StartRoutine(NitroDraws());
}

Routine RVAdvanceVehicleAI::NitroDraws()
{
    co_await engine::Seconds(0.1f);
    while (true) {
        NitroProb();
        co_await engine::Seconds(0.5f);
    }
}

void RVAdvanceVehicleAI::NitroProb()
{
    // The upper bound is left out, so the draw gives 0 or 1, and 1 lets DoNitro burn. While a
    // boost runs the draw is held, so it cannot change halfway.
    if (!do_nitro)
        DoNitroIndex = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 2);
}

// A car before its first node has nowhere to go: it waits.
void RVAdvanceVehicleAI::Update()
{
    if (!_rigidbody || !TargetNode)
        return;
    // Order matters here: AiBehavior settles the node and drops a car left behind before
    // ApplySteer aims, and Motor acts on the Navigate flag it set. ApplySteer reads the
    // CurrentSpeed that CarSpeed measured on the frame before.
    SteerBalance();
    AiBehavior();
    ApplySteer();
    ArrangeWheelMesh();
    Motor();
    CarSpeed();
    DoNitro();
}

void RVAdvanceVehicleAI::SteerBalance()
{
    engine::WheelHit hit;
    for (const auto* wheels : {&frontwheel, &rearwheel})
        for (const Handle<engine::WheelCollider>& wheel : *wheels)
            if (!wheel || !wheel->GetGroundHit(hit) || glm::dot(hit.normal, hit.normal) < 1e-10f)
                return;
    const float yaw = engine::YawOf(Owner().Rotation());
    // Part of the body's turn is passed on to its velocity, so that the car slides less. From yaw
    // 40 to 44 with a factor of 0.5, the velocity turns by 2. A jump of 10 or more is not passed
    // on, only remembered.
    if (std::abs(OldRot - yaw) < 10)
        _rigidbody->SetVelocity(engine::Euler(0, (yaw - OldRot) * SteerBalanceFactor, 0) * _rigidbody->Velocity());
    OldRot = yaw;
}

void RVAdvanceVehicleAI::AiBehavior()
{
    if (ObjectInFront && glm::distance(ObjectInFront->Position(), Owner().Position()) > OvertakeDistance)
        ObjectInFront = {};
    if (!ObjectInFront)
        LeftSide = RightSide = false;
    const RVShowForwardDirection* node = NodeOf(TargetNode);
    // The last node has no next one: Navigate goes off, and Motor brakes instead of driving.
    if (node && !node->NextNode)
        Navigate = false;
    if (targetType == UpdateTargetType::ByTriggerEnter)
        return;
    // A node well off the nose lowers the speed limit and lets the velocity follow the whole turn
    // of the body. Cars that change nodes by trigger have returned above and keep their limit.
    if (engine::AngleBetween(TargetNode->Position() - Owner().Position(), Owner().Forward()) > 20) {
        SteerBalanceFactor = 1;
        TopSpeed = SmoothTargetSpeed;
    } else {
        SteerBalanceFactor = 0.5f;
        TopSpeed = bactopspeed;
    }
    // Tar is the offset point that ApplySteer set on the frame before, so the distance is measured
    // to the car's own side of the node.
    if (node && node->NextNode && glm::distance(Owner().Position(), Tar) < UpdateTargetDistance)
        TargetNode = node->NextNode;
}

void RVAdvanceVehicleAI::ApplySteer()
{
    for (const Handle<engine::WheelCollider>& wheel : frontwheel)
        if (wheel)
            wheel->steerAngle = newsteer;
    Tar = TargetNode->Position() + TargetNode->Right() * random;
    const Vec3 local = Owner().ToLocal(Tar);
    const float length = glm::length(local);
    // Standing on the target point gives no way to steer: straight on.
    relativevec = length > 1e-5f ? local / length : Vec3(0);
    // The direction has length 1, so its sideways part lies between -1 and 1 and the angle between
    // -50 and 50. A point halfway to the right, at 0.5, gives 25.
    const float towards = relativevec.x * 50;
    if (!LeftSide && !RightSide) {
        newsteer = towards;
        return;
    }
    const float d = ObjectInFront ? glm::dot(Owner().Right(), ObjectInFront->Position() - Owner().Position()) : 0;
    if (d >= SideSensor)
        newsteer = towards;
    else if (RightSide)
        newsteer = CurrentSpeed < 30 ? -50.f : -0.25f;
    else
        newsteer = CurrentSpeed < 30 ? 50.f : 0.25f;
}

void RVAdvanceVehicleAI::ArrangeWheelMesh()
{
    const auto align = [](const auto& colliders, const auto& meshes) {
        for (size_t index = 0; index < colliders.size(); ++index) {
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
    // A missing mesh or collider ends the alignment at that wheel, and a gap in front leaves the
    // rear meshes untouched as well.
    if (align(frontwheel, FrontWheelMesh))
        align(rearwheel, RearWheelMesh);
}

void RVAdvanceVehicleAI::Motor()
{
    for (const auto* wheels : {&frontwheel, &rearwheel})
        for (const Handle<engine::WheelCollider>& wheel : *wheels) {
            if (!wheel)
                continue;
            if (Navigate)
                wheel->motorTorque = EngineTorque;
            else
                wheel->brakeTorque = BrakeTorque;
        }
}

void RVAdvanceVehicleAI::CarSpeed()
{
    const Vec3 velocity = _rigidbody->Velocity();
    CurrentSpeed = glm::length(velocity) * VehicleSpeedUnit;
    const float limit = do_nitro ? NitroTopSpeed : TopSpeed;
    // Only the length of the velocity is cut, not its direction: at 120 with a limit of 100, it
    // shrinks to five sixths. The length test keeps a near-zero vector from being normalized into
    // NaN.
    if (CurrentSpeed > limit)
        _rigidbody->SetVelocity(glm::length(velocity) > 1e-5f ? glm::normalize(velocity) * limit / VehicleSpeedUnit
                                                              : Vec3(0));
}

void RVAdvanceVehicleAI::DoNitro()
{
    if (nitroval >= 1 && DoNitroIndex == 1)
        nitroval -= NitroExpense * engine::Clock::DeltaTime();
    // Below 1 the boost is over. Clearing do_nitro brings back the ordinary limit and lets
    // NitroProb draw again.
    if (nitroval < 1 && do_nitro) {
        do_nitro = false;
        DoNitroIndex = 0;
    }
}

void RVAdvanceVehicleAI::OnTriggerEnter(Object& other)
{
    // Our triggers hear every collider of the car's own that lies in them, its body and its front trigger among them,
    // where a body's triggers and colliders never meet one another: the car's own body is no car in front of it.
    if (const engine::RigidBody* body = other.GetInParents<engine::RigidBody>(); body && &body->Owner() != &Owner())
        ObjectInFront = body->Owner();
    // A pickup sets the store to its own value instead of adding to it, and a car already at the
    // maximum or above leaves it alone.
    if (RVNitroSetup* pickup = other.Get<RVNitroSetup>(); pickup && MaxNitroValue > nitroval) {
        nitroval = pickup->NitroValue;
        do_nitro = true;
        pickup->Reset = true;
    }
    if (targetType == UpdateTargetType::ByTriggerEnter && other.Tag() == "Nodes")
        if (const RVShowForwardDirection* node = other.Get<RVShowForwardDirection>(); node && node->NextNode)
            TargetNode = node->NextNode;
    // The side is worked out again at every crossing while a car is in front, even when the
    // crossing was a node or a pickup. A car dead ahead counts as left.
    if (ObjectInFront) {
        RightSide = glm::dot(Owner().Right(), ObjectInFront->Position() - Owner().Position()) > 0;
        LeftSide = !RightSide;
    }
}

} // namespace TOVRENNA_FILES::Scripts
