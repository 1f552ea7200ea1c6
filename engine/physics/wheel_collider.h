#pragma once

#include "engine/physics/collider.h"

namespace engine {

// How much of the load a tyre turns into grip at a slip, in metres a second between tread and road. The grip climbs
// from nothing to the extremum, falls to the asymptote and stays there; the stiffness scales all of it.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    float Evaluate(float slip) const;

    friend bool operator==(const WheelFrictionCurve&, const WheelFrictionCurve&) = default;
};

// Where a wheel meets the ground, and how it slips there. A wheel in the air reports zeros.
struct WheelHit {
    Handle<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDir{0};
    Vec3 sidewaysDir{0};
    float force = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

// A wheel on a spring that feels for the ground with a ray. Its object is where the suspension is fixed to the body,
// which is the nearest RigidBody above it; the wheel hangs below that along the body's down. Torques are in newton
// metres, the steering angle in degrees about the body's up.
class WheelCollider : public Component {
public:
    float radius = 0.34f;
    float mass = 20;
    float suspensionDistance = 0.25f;
    float spring = 35000;
    float damper = 4500;

    // How far above the contact the tyre's forces push, so that a car leans less than its grip would make it.
    float forceAppPointDistance = 0;

    // How strongly the bearings, the tyres' flexing and the idle drive line hold back the wheels of a body that no
    // motor drives, as a share of the load on each: a car let go slows by about this share of gravity and comes to
    // rest.
    float wheelDampingRate = 0.25f;

    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    bool IsGrounded() const { return grounded; }
    bool GetGroundHit(WheelHit& hit) const;
    float Rpm() const;

    // Where the tyre is drawn: sprung, steered and rolled.
    void GetWorldPose(Vec3& position, Quat& rotation) const;

    // The body that the wheel holds up; null until it has one.
    class RigidBody* AttachedRigidBody() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool grounded = false;
    WheelHit hit;
    float angularVelocity = 0;
    float spin = 0;
    float compression = 0;
    float hanging = 0;
    float coastingSeconds = 0;
};

} // namespace engine
