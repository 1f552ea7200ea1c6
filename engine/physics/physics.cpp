/*
 * Passes the work of colliders, bodies, joints and queries to the one PhysicsWorld. Body settings
 * stay on the component: a change to mass, gravity and the like calls Invalidate, while damping,
 * velocities and impulses go straight to the Bullet body. Where DynamicBodyOf gives null, motion
 * setters do nothing and getters return zero or a fallback. Joints note their rest pose from where
 * the two objects stand.
 */
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape ColliderShape::Box(Vec3 size, Vec3 centre)
{
    return {Kind::Box, size, centre};
}

ColliderShape ColliderShape::Sphere(float radius, Vec3 centre)
{
    return {Kind::Sphere, Vec3(2 * radius), centre};
}

ColliderShape ColliderShape::Capsule(float radius, float height, Vec3 centre, int axis)
{
    Vec3 size(2 * radius);
    // A capsule shorter than its two caps becomes a sphere: radius 0.5 and height 0.6 give 1 along
    // the axis. The axis indexes the vector, so it must be 0 to 2.
    size[axis] = std::max(height, 2 * radius);
    return {Kind::Capsule, size, centre, axis};
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

// A live collider is taken out of the world and put back with its new shape.
void Collider::SetShape(const ColliderShape& value)
{
    const bool isLive = IsLive();
    // Removed while the old shape is still in place, so that the world takes out what it had put
    // in.
    if (isLive)
        PhysicsWorld::Get().Remove(*this);
    shape = value;
    if (isLive)
        PhysicsWorld::Get().Add(*this);
}

void RigidBody::SetMass(float value)
{
    if (std::exchange(mass, value) != value)
        PhysicsWorld::Get().Invalidate(Owner());
}

void RigidBody::SetKinematic(bool value)
{
    if (std::exchange(isKinematic, value) != value)
        PhysicsWorld::Get().Invalidate(Owner());
}

void RigidBody::SetUsesGravity(bool value)
{
    if (std::exchange(usesGravity, value) != value)
        PhysicsWorld::Get().Invalidate(Owner());
}

void RigidBody::SetKeepsUpright(bool value)
{
    if (std::exchange(keepsUpright, value) != value)
        PhysicsWorld::Get().Invalidate(Owner());
}

std::vector<Handle<Object>> RigidBody::Touching() const
{
    return PhysicsWorld::Get().TouchingOf(Owner());
}

Vec3 RigidBody::Velocity() const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    return body ? FromBullet(body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 value)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        // Bullet does not wake a sleeping body when its velocity is set, so without this it would
        // stay put.
        body->activate();
        body->setLinearVelocity(ToBullet(value));
    }
}

void RigidBody::AddImpulse(Vec3 impulse)
{
    // Changes the straight motion and adds no spin: an impulse of 10 on a mass of 2 adds 5 to the
    // velocity. The mass must not be zero.
    SetVelocity(Velocity() + impulse / mass);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        // Bullet wants the point as an offset from the centre of mass, in world axes.
        body->applyImpulse(ToBullet(impulse), ToBullet(point) - body->getCenterOfMassPosition());
    }
}

Vec3 RigidBody::AngularVelocity() const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    return body ? glm::degrees(FromBullet(body->getAngularVelocity())) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 degreesPerSecond)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        body->setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)));
    }
}

void RigidBody::AddForce(Vec3 force)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        // The force acts for one physics step, so a lasting push needs a call in each step. If the
        // step is 0.02 s, a force of 100 is an impulse of 2.
        body->applyCentralImpulse(ToBullet(force * World::PhysicsStepSeconds()));
    }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        body->applyImpulse(ToBullet(force * World::PhysicsStepSeconds()),
                           ToBullet(point) - body->getCenterOfMassPosition());
    }
}

void RigidBody::AddAccelerationAt(Vec3 acceleration, Vec3 point)
{
    AddForceAt(acceleration * mass, point);
}

void RigidBody::SetLinearDamping(float value)
{
    // Infinite, NaN and negative values become 0. Bullet takes both dampings in one call, so the
    // other is passed along unchanged.
    linearDamping = std::isfinite(value) ? std::max(value, 0.f) : 0.f;
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner()))
        body->setDamping(BulletDamping(linearDamping), BulletDamping(angularDamping));
}

void RigidBody::SetAngularDamping(float value)
{
    angularDamping = std::isfinite(value) ? std::max(value, 0.f) : 0.f;
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner()))
        body->setDamping(BulletDamping(linearDamping), BulletDamping(angularDamping));
}

void RigidBody::SetCentreOfMassOffset(Vec3 value)
{
    if (std::exchange(centreOfMassOffset, value) != value)
        PhysicsWorld::Get().Invalidate(Owner());
}

void RigidBody::CopySettingsFrom(const RigidBody& other)
{
    // Goes through the setters so that a live body follows each change. Velocities are not copied.
    SetMass(other.mass);
    SetKinematic(other.isKinematic);
    SetUsesGravity(other.usesGravity);
    SetKeepsUpright(other.keepsUpright);
    SetLinearDamping(other.linearDamping);
    SetAngularDamping(other.angularDamping);
    SetCentreOfMassOffset(other.centreOfMassOffset);
    SetSolverIterations(other.solverIterations);
}

Vec3 RigidBody::WorldCentreOfMass() const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    return body ? FromBullet(body->getCenterOfMassPosition()) : Owner().Position();
}

Vec3 RigidBody::PointVelocity(Vec3 point) const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    // Spin counts too: if the body moves at 2 along x and turns at 1 radian per second about y, a
    // point 1 along z from the centre of mass moves at 3.
    return body ? FromBullet(body->getVelocityInLocalPoint(ToBullet(point) - body->getCenterOfMassPosition()))
                : Vec3(0);
}

bool RigidBody::IsAtRest() const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    return !body || !body->isActive();
}

void RigidBody::OnEnable()
{
    PhysicsWorld::Get().Invalidate(Owner());
}

void RigidBody::OnDisable()
{
    PhysicsWorld::Get().Invalidate(Owner());
}

void Joint::Awake()
{
    Rest();
}

void Joint::Rest()
{
    if (!connected)
        return;
    const Object& other = connected->Owner();
    anchorInConnected = other.ToLocal(Owner().Position());
    // The turn from the connected body to this one, in the connected body's space: if they stand
    // at 30 and 90 degrees about y, it is 60.
    restInConnected = glm::inverse(other.Rotation()) * Owner().Rotation();
}

void Joint::Connect(RigidBody* body)
{
    connected = body;
    // Comes before Rejoin so that the new anchor is in place when the joint is remade. With a null
    // body the old pose stays.
    Rest();
    if (IsLive())
        PhysicsWorld::Get().Rejoin(*this);
}

void Joint::SetLimits(const JointLimits& value)
{
    limits = value;
    if (IsLive())
        PhysicsWorld::Get().Rejoin(*this);
}

void Joint::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers)
{
    const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers)
{
    constexpr float LongestRay = 2000;
    // The cap keeps an infinite distance from giving an infinite or NaN end point. The length of
    // the direction does not matter: (0, 0, 5) with a distance of 10 ends 10 along z.
    return PhysicsWorld::Get().Raycast(origin, origin + Normalized(direction) * std::min(maxDistance, LongestRay),
                                       layers);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers)
{
    return PhysicsWorld::Get().Overlap(ColliderShape::Sphere(radius, centre), NoRotation, layers);
}

std::vector<Handle<Collider>> Physics::OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask layers)
{
    return PhysicsWorld::Get().Overlap(ColliderShape::Box(size, centre), rotation, layers);
}

} // namespace engine
