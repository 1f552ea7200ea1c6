#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;

// Angles in degrees: an angle wrapped into (-180, 180], and an angle held between two bounds across the wrap.
float wrapangle(float angle);
float clampang(float angle, float from, float to);

enum class BodyType { Container, Head };

// One end of a tow hitch. A head sits on the towing car; a container is a trailer, whose own hinge joint holds it to
// the head's body once the two touch. Holding M on the head lets the trailer go; it cannot couple again for 1.5 s.
class RVConnector : public engine::Component {
public:
    engine::Vec3 ContainerStartPos{0};
    engine::Handle<engine::Joint> ContainerHinge;
    float Range = 70;
    engine::Handle<engine::RigidBody> HeadRigidBody;
    engine::Handle<engine::Collider> Connector;
    float raduis = 0.2f;
    BodyType _bodytype = BodyType::Head;
    engine::Vec3 Center{0};
    bool returnTriggerEnter = false;
    engine::JointLimits limits{.twistAxis = engine::Axis::Up, .swingAxis = engine::Axis::Forward};
    float Y = 0;

    // A head with a trailer on its hinge; a container hinged to a head.
    bool IsCoupled() const;

private:
    void Start() override;
    void Update() override;

    void EnsureConnector();
    void OnTriggerEnter(const engine::Collider& other);
    engine::Routine ReturnTriggs();
};

// The trailer's own wheels, which nothing drives: they are drawn where their colliders are, are held fast while the
// towing car stands, and the trailer drags and steadies itself until the car pulls away.
class RVNeutralWheelController : public engine::Component {
public:
    std::vector<engine::Handle<engine::WheelCollider>> wheelcollider{2};
    std::vector<engine::Handle<engine::Object>> wheelmeshes{2};
    float MaxAngularDrag = 100;
    bool Isgrounded = false;
    float MaxDrag = 500;
    float ReturnDrag = 0, RetuenAngulardrag = 0;
    engine::Handle<RVVehicleController> evs;
    engine::WheelHit wheelhit;

    // The throttle the trailer answers: the stick's upward axis, or the pedals while the stick rests.
    float Throttle() const;

    // False, with the wheels after it left as they are, at the first wheel without its mesh.
    bool WheelAlignment();
    void ApplyDrag();

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Handle<engine::RigidBody> m_ridigbody;
};

// A two-wheeled trailer with a load under the root, whose origin is the tip of its tow bar, facing +z; it stands on
// its wheels and waits, still, for a car with a hitch to touch it.
void BuildTrailer(engine::Object& root, uint32_t paint);

// The hitch ball behind a car, as the head end of a coupling.
RVConnector& AddTowHitch(engine::Object& car);

} // namespace TOVRENNA_FILES::Scripts
