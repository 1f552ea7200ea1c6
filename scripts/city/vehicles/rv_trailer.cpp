#include "scripts/city/vehicles/rv_trailer.h"

#include "engine/core/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <cmath>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

// An obvious fault mended: the remainder keeps the sign of the angle, so below -180 it used to stay below -180 (-200
// read -200), outside the half-open turn (-180, 180] that the hitch's yaw is kept in; a negative remainder is taken
// once round first.
float wrapangle(float angle)
{
    angle = std::fmod(angle, 360.f);
    if (angle < 0)
        angle += 360;
    return angle > 180 ? angle - 360 : angle;
}

float clampang(float angle, float from, float to)
{
    if (angle < 0)
        angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

bool RVConnector::IsCoupled() const
{
    if (_bodytype == BodyType::Head)
        return ContainerHinge && ContainerHinge->Connected();
    const engine::Joint* hinge = Owner().Get<engine::Joint>();
    return hinge && hinge->Connected();
}

void RVConnector::Start()
{
    returnTriggerEnter = false;
    if (_bodytype != BodyType::Container)
        return;
    limits = {.twistAxis = engine::Axis::Up, .swingAxis = engine::Axis::Forward, .minTwist = -Range, .maxTwist = Range};
    if (engine::Joint* hinge = Owner().Get<engine::Joint>())
        hinge->SetLimits(limits);
}

// A collider of ours takes its trigger mode when it is made, and the hitch's own is made as a trigger; its radius and
// centre are kept to the settings every frame.
void RVConnector::EnsureConnector()
{
    if (!Connector) {
        Connector = Owner().Add<engine::Collider>(engine::ColliderShape::Sphere(raduis, Center), true);
        Connector->TriggerEntered.Subscribe(*this, [this](const engine::Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(*other);
        });
    }
    const engine::ColliderShape& shape = Connector->Shape();
    if (shape.kind != engine::ColliderShape::Kind::Sphere || shape.size.x != raduis * 2 || shape.centre != Center)
        Connector->SetShape(engine::ColliderShape::Sphere(raduis, Center));
}

void RVConnector::Update()
{
    Y = wrapangle(engine::YawOf(Owner().LocalRotation()));
    EnsureConnector();
    if (_bodytype == BodyType::Container) {
        // An uncoupled trailer stands where it was left.
        if (engine::RigidBody* body = Owner().Get<engine::RigidBody>())
            body->SetKinematic(!IsCoupled());
        return;
    }
    // A press let go of before the frame still counts for it. The head keeps its hinge once uncoupled, so a held key
    // lets go again every frame. An obvious fault mended: each frame's wait used to run on beside the earlier ones,
    // whose ends let a trailer still touching the head couple again the moment a long hold was released, so the key
    // could not let it go; each frame's wait now replaces the last, and the trailer couples only a second and a half
    // after the key is released.
    const bool letGo = DrivingInput::KeyHeld('M') || DrivingInput::KeyPressedThisFrame('M');
    if (!letGo || !ContainerHinge)
        return;
    returnTriggerEnter = true;
    ContainerHinge->Owner().SetParent(nullptr, true);
    StopAllRoutines();
    StartRoutine(ReturnTriggs());
    ContainerHinge->Connect(nullptr);
}

engine::Routine RVConnector::ReturnTriggs()
{
    co_await engine::Seconds(1.5f);
    returnTriggerEnter = false;
}

void RVConnector::OnTriggerEnter(const engine::Collider& other)
{
    if (returnTriggerEnter || _bodytype != BodyType::Head)
        return;
    engine::Object& trailer = other.Owner();
    const RVConnector* end = trailer.Get<RVConnector>();
    engine::Joint* hinge = trailer.Get<engine::Joint>();
    // Only a trailer not yet on this head: coupling one already hinged to it would set it back to the start place
    // with a jolt at every touch.
    if (!end || !hinge || end == this || !HeadRigidBody || hinge->Connected() == HeadRigidBody.Get())
        return;
    trailer.SetParent(Owner().Parent(), true);
    ContainerHinge = hinge;
    trailer.SetLocalPosition(end->ContainerStartPos);
    hinge->Connect(HeadRigidBody.Get());
}

// The stick, or the towing car's own drive when the stick is still. An obvious fault mended: a trailer towed on the
// touch pedals, which leave the stick's upward axis at nought, read no throttle at all and held the car that pulls it
// at a standstill with its full drag.
float RVNeutralWheelController::Throttle() const
{
    const float stick = DrivingInput::Vertical();
    return stick != 0 || !evs ? stick : evs->driveDir;
}

void RVNeutralWheelController::Start()
{
    m_ridigbody = Owner().Get<engine::RigidBody>();
    if (m_ridigbody) {
        ReturnDrag = m_ridigbody->LinearDamping();
        RetuenAngulardrag = m_ridigbody->AngularDamping();
    }
}

void RVNeutralWheelController::FixedUpdate()
{
    if (WheelAlignment())
        ApplyDrag();
}

bool RVNeutralWheelController::WheelAlignment()
{
    for (size_t index = 0; index < wheelcollider.size(); ++index) {
        if (index >= wheelmeshes.size() || !wheelmeshes[index])
            return false;
        const engine::WheelCollider* wheel = wheelcollider[index].Get();
        if (!wheel)
            continue;
        engine::Vec3 position;
        engine::Quat rotation;
        wheel->GetWorldPose(position, rotation);
        wheelmeshes[index]->SetPosition(position);
        wheelmeshes[index]->SetRotation(rotation);
        wheel->GetGroundHit(wheelhit);
    }
    if (!evs)
        return true;
    const bool standing = evs->CurrentSpeed < 0.25f && evs->Accel == 0 && evs->Shoebrake == 0;
    for (const auto& wheel : wheelcollider)
        if (wheel)
            wheel->brakeTorque = standing ? std::numeric_limits<float>::max() : 0;
    return true;
}

void RVNeutralWheelController::ApplyDrag()
{
    for (const auto& wheel : wheelcollider)
        if (wheel)
            Isgrounded = wheel->GetGroundHit(wheelhit);
    if (!m_ridigbody || !evs)
        return;
    const float speed = evs->CurrentSpeed;
    const float throttle = Throttle();
    if (MaxDrag > 0)
        m_ridigbody->SetLinearDamping(speed < 0.9f && throttle == 0 ? MaxDrag : ReturnDrag);
    if (MaxAngularDrag <= 0)
        return;
    if (speed < 2 && throttle == 0) {
        m_ridigbody->SetAngularDamping(MaxAngularDrag);
        m_ridigbody->SetSolverIterations(500);
    } else if (speed < 2) {
        m_ridigbody->SetSolverIterations(0);
        const engine::Joint* hinge = Owner().Get<engine::Joint>();
        if (engine::RigidBody* car = evs->CarRb.Get(); car && hinge && hinge->Connected())
            car->AddForce(car->Owner().Forward() * 50000.f * throttle);
    } else {
        m_ridigbody->SetSolverIterations(0);
        m_ridigbody->SetMass(500);
        if (throttle > 0)
            m_ridigbody->SetAngularDamping(RetuenAngulardrag);
    }
}

namespace {

using engine::MeshBuilder;
using engine::Vec3;

constexpr float HitchHeight = 0.45f, WheelRadius = 0.34f, Axle = -2.7f, Track = 1.02f;

engine::Mesh TrailerMesh(uint32_t paint)
{
    MeshBuilder mesh;
    // The A-frame of the tow bar meets at the coupling head.
    mesh.Paint(0x474B57).Cylinder({0, 0, -0.05f}, {-0.55f, 0, -1.35f}, 0.05f, 8);
    mesh.Paint(0x474B57).Cylinder({0, 0, -0.05f}, {0.55f, 0, -1.35f}, 0.05f, 8);
    mesh.Paint(0xDDE3EC).Sphere({0, 0, 0}, 0.1f, 10);
    mesh.Paint(0x474B57).Cylinder({0, -0.1f, -0.7f}, {0, -0.42f, -0.7f}, 0.04f, 8);
    mesh.Paint(0x2E3038).Cylinder({-0.06f, -0.42f, -0.7f}, {0.06f, -0.42f, -0.7f}, 0.05f, 10);

    // The bed with low rails and mudguards over its wheels.
    mesh.Paint(paint).RoundedBox({0, 0.14f, Axle}, {1.72f, 0.26f, 2.9f}, 0.08f);
    for (const float side : {-1.f, 1.f}) {
        mesh.Paint(paint).RoundedBox({side * 0.83f, 0.4f, Axle}, {0.08f, 0.3f, 2.9f}, 0.03f);
        mesh.Paint(0xFAFAF5).RoundedBox({side * Track, 0.24f, Axle}, {0.3f, 0.06f, 0.9f}, 0.03f);
        mesh.Paint(0xFF3B47).Box({side * 0.62f, 0.2f, Axle - 1.46f}, {0.24f, 0.1f, 0.02f});
    }
    mesh.Paint(paint).RoundedBox({0, 0.4f, Axle - 1.42f}, {1.72f, 0.3f, 0.08f}, 0.03f);
    mesh.Paint(paint).RoundedBox({0, 0.4f, Axle + 1.42f}, {1.72f, 0.3f, 0.08f}, 0.03f);

    // The load: crates and a strapped barrel.
    mesh.Paint(0xD9A066).RoundedBox({-0.35f, 0.56f, Axle + 0.55f}, {0.7f, 0.6f, 0.7f}, 0.05f);
    mesh.Paint(0xE6B57E).RoundedBox({0.38f, 0.5f, Axle + 0.65f}, {0.6f, 0.5f, 0.6f}, 0.05f);
    mesh.Paint(0xC98E55).RoundedBox({0.0f, 0.48f, Axle - 0.6f}, {0.9f, 0.45f, 0.8f}, 0.05f);
    mesh.Paint(0x5DB874).Cylinder({0.45f, 0.27f, Axle - 0.75f}, {0.45f, 0.95f, Axle - 0.75f}, 0.25f, 14);
    mesh.Paint(0x474B57).Cylinder({0.45f, 0.55f, Axle - 0.75f}, {0.45f, 0.6f, Axle - 0.75f}, 0.26f, 14);
    return mesh.Finish();
}

engine::Mesh TrailerWheelMesh()
{
    MeshBuilder mesh;
    const float half = 0.12f;
    mesh.Paint(0x2E3038).Cylinder({-half, 0, 0}, {half, 0, 0}, WheelRadius, 18);
    for (const float side : {-1.f, 1.f}) {
        mesh.Paint(0xDDE3EC).Cylinder({side * (half - 0.01f), 0, 0}, {side * (half + 0.012f), 0, 0}, WheelRadius * 0.6f,
                                      16);
        mesh.Paint(0xF2F4F8).Sphere({side * (half + 0.02f), 0, 0}, WheelRadius * 0.16f, 10);
    }
    return mesh.Finish();
}

} // namespace

void BuildTrailer(engine::Object& root, uint32_t paint)
{
    root.SetTag("Trailer");
    engine::Object& model = engine::Object::Create("TrailerModel", &root);
    model.Add<engine::MeshRenderer>(TrailerMesh(paint), engine::Material{.gloss = 0.55f});

    // Its weight lies over the axle, a little ahead, so the bar presses down on the hitch.
    root.Add<engine::Collider>(engine::ColliderShape::Box({1.72f, 0.5f, 2.9f}, {0, 0.25f, Axle}));
    engine::RigidBody& body = root.Add<engine::RigidBody>(400.f, true);
    body.SetCentreOfMassOffset({0, 0.1f - 0.25f, 0.35f});

    RVNeutralWheelController& wheels = root.Add<RVNeutralWheelController>();
    const engine::Mesh tyre = TrailerWheelMesh();
    const float suspension = 0.18f;
    for (int index = 0; index < 2; ++index) {
        const float x = (index ? 1 : -1) * Track;
        engine::Object& mount = engine::Object::Create(index ? "WheelR" : "WheelL", &root);
        mount.SetLocalPosition({x, WheelRadius - HitchHeight + suspension - 0.05f, Axle});
        engine::WheelCollider& wheel = mount.Add<engine::WheelCollider>();
        wheel.radius = WheelRadius;
        wheel.suspensionDistance = suspension;
        wheel.spring = 16000;
        wheel.damper = 2000;
        wheel.mass = 15;
        // A free axle has no drive line to spin down, only its bearings and tyres.
        wheel.wheelDampingRate = 0.03f;
        wheel.sidewaysFriction = {0.3f, 1.1f, 0.8f, 0.8f, 1};
        engine::Object& drawn = engine::Object::Create(index ? "TyreR" : "TyreL", &model);
        drawn.SetLocalPosition({x, WheelRadius - HitchHeight, Axle});
        drawn.Add<engine::MeshRenderer>(tyre, engine::Material{.gloss = 0.3f});
        wheels.wheelcollider[static_cast<size_t>(index)] = wheel;
        wheels.wheelmeshes[static_cast<size_t>(index)] = drawn;
    }

    root.Add<engine::Joint>();
    RVConnector& end = root.Add<RVConnector>();
    end._bodytype = BodyType::Container;
    end.raduis = 0.2f;
}

RVConnector& AddTowHitch(engine::Object& car)
{
    engine::Object& hitch = engine::Object::Create("TowHitch", &car);
    float rear = -2.1f;
    for (const engine::Collider* collider : car.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &car && !collider->IsTrigger())
            rear = std::min(rear, collider->Shape().centre.z - collider->Shape().size.z / 2);
    hitch.SetLocalPosition({0, HitchHeight, rear - 0.28f});
    MeshBuilder ball;
    ball.Paint(0x474B57).Box({0, -0.04f, 0.16f}, {0.08f, 0.08f, 0.32f});
    ball.Paint(0xDDE3EC).Sphere({0, 0.04f, 0}, 0.06f, 10);
    hitch.Add<engine::MeshRenderer>(ball.Finish(), engine::Material{.gloss = 0.8f});
    RVConnector& head = hitch.Add<RVConnector>();
    head._bodytype = BodyType::Head;
    head.HeadRigidBody = car.Get<engine::RigidBody>();
    head.raduis = 0.35f;
    return head;
}

} // namespace TOVRENNA_FILES::Scripts
