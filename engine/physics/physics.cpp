#include "engine/physics/physics_world.h"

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

void RigidBody::SetMass(float value)
{
    mass = value;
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

Vec3 RigidBody::Velocity() const
{
    const btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner());
    return body ? FromBullet(body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 value)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        body->setLinearVelocity(ToBullet(value));
    }
}

void RigidBody::AddImpulse(Vec3 impulse)
{
    SetVelocity(Velocity() + impulse / mass);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point)
{
    if (btRigidBody* body = PhysicsWorld::Get().DynamicBodyOf(Owner())) {
        body->activate();
        body->applyImpulse(ToBullet(impulse), ToBullet(point) - body->getCenterOfMassPosition());
    }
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
    const Object& other = connected->Owner();
    anchorInConnected = other.ToLocal(Owner().Position());
    restInConnected = glm::inverse(other.Rotation()) * Owner().Rotation();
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
