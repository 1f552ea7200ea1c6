#pragma once

#include "engine/scene/object.h"

namespace engine {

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

    // Motion, in the world. All of it is zero, and stays so, while the body is kinematic or has no collider.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    bool IsAtRest() const;

    // Raised when the body begins to touch another object, with the point of contact.
    Event<Handle<Object>, Vec3> Collided;

private:
    void OnEnable() override;
    void OnDisable() override;

    float mass;
    bool isKinematic;
    bool usesGravity = true;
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

// Pins its object's body, at the object's origin, to another body. The two then do not collide.
class Joint : public Component {
public:
    Joint(RigidBody& connected, JointLimits limits) : connected(connected), limits(limits) {}

private:
    friend class PhysicsWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<RigidBody> connected;
    JointLimits limits;
    Vec3 anchorInConnected{0};
    Quat restInConnected = NoRotation;
};

} // namespace engine
