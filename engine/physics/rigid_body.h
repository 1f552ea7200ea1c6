#pragma once

#include "engine/scene/object.h"

namespace engine {

// The moment two bodies began to touch: where, the normal that points from the other body to this one, and how fast
// the two met, in metres a second.
struct Contact {
    Handle<Object> other;
    Vec3 point{0};
    Vec3 normal{0};
    float relativeSpeed = 0;
};

// Lets gravity and collisions move its object, in the shape of that object's solid colliders.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1, bool isKinematic = false) : mass(mass), isKinematic(isKinematic) {}

    float Mass() const { return mass; }
    void SetMass(float value);

    // A kinematic body follows its object, and pushes others without being pushed.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool value);
    // An upright body is pushed about by what it meets but never turned by it, as a standing person is.
    bool KeepsUpright() const { return keepsUpright; }
    void SetKeepsUpright(bool value);

    // Motion, in the world. All of it is zero, and stays so, while the body is kinematic or has no collider.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    bool IsAtRest() const;

    // Spin in degrees a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);

    // A force lasts one physics step; the acceleration form ignores the mass.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 point);
    void AddAccelerationAt(Vec3 acceleration, Vec3 point);

    // How fast the body slows by itself, as a rate: at 1 it keeps about a third of its speed after a second.
    float LinearDamping() const { return linearDamping; }
    void SetLinearDamping(float value);
    float AngularDamping() const { return angularDamping; }
    void SetAngularDamping(float value);

    // Moves the centre of mass from the middle of the colliders, in the object's own space: low and forward for a car.
    Vec3 CentreOfMassOffset() const { return centreOfMassOffset; }
    void SetCentreOfMassOffset(Vec3 value);
    Vec3 WorldCentreOfMass() const;

    // The velocity of the body's material at a point of the world.
    Vec3 PointVelocity(Vec3 point) const;

    // Takes another body's settings, all that is set above; the spread of the mass follows from the colliders.
    void CopySettingsFrom(const RigidBody& other);

    // Raised when the body begins to touch another object, with the point of contact.
    Event<Handle<Object>, Vec3> Collided;
    Event<const Contact&> Contacted;

    // What the body touched in the last physics step.
    std::vector<Handle<Object>> Touching() const;

    // How many passes the solver gives the joints that hold this body; 0 leaves the world's own number. More passes
    // keep a long chain or a heavy hitch from sagging.
    int SolverIterations() const { return solverIterations; }
    void SetSolverIterations(int value) { solverIterations = value < 0 ? 0 : value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float mass;
    bool isKinematic;
    bool usesGravity = true;
    bool keepsUpright = false;
    float linearDamping = 0.05f;
    float angularDamping = 1.6f;
    Vec3 centreOfMassOffset{0};
    int solverIterations = 0;
};

// How far a joint may turn from the pose in which it was made. Axes are in the object's own space, angles in degrees.
// Twist is counted against the rotation about its axis, so that a knee about x has -80 to 0. No swing makes a hinge.
struct JointLimits {
    Vec3 twistAxis{1, 0, 0};
    Vec3 swingAxis{0, 0, 1};
    float minTwist = 0;
    float maxTwist = 0;
    float swing = 0;
    float sideSwing = 0;
};

// Pins its object's body, at the object's origin, to another body. The two then do not collide. A joint with no
// connected body holds nothing until it is given one.
class Joint : public Component {
public:
    Joint(RigidBody& connected, JointLimits limits) : connected(connected), limits(limits) {}
    explicit Joint(JointLimits limits = {}) : limits(limits) {}

    RigidBody* Connected() const { return connected.Get(); }

    // Pins the body to another, or to none, in the pose the two hold now.
    void Connect(RigidBody* body);

    const JointLimits& Limits() const { return limits; }
    void SetLimits(const JointLimits& value);

private:
    friend class PhysicsWorld;

    void Awake() override;
    void Rest();
    void OnEnable() override;
    void OnDisable() override;

    Handle<RigidBody> connected;
    JointLimits limits;
    Vec3 anchorInConnected{0};
    Quat restInConnected = NoRotation;
};

} // namespace engine
