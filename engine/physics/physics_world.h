// Private to engine/physics.
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <unordered_map>

namespace engine {

btVector3 ToBullet(Vec3 vector);
Vec3 FromBullet(const btVector3& vector);

// Our damping is a rate per second; Bullet's is the share lost in a second.
float BulletDamping(float rate);

class WheelCollider;

// The scene as Bullet sees it, twice over: each collider alone, for rays, overlaps and triggers, and each object's
// solid colliders as one body, for the simulation. Bodies are made only while something can fall.
class PhysicsWorld : public Lifetime {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    // The joint's bodies or limits have changed: its constraint is made anew before the next step.
    void Rejoin(Joint& joint);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);

    // The object's colliders or its RigidBody have changed, so its body must be made anew.
    void Invalidate(Object& object);

    // The rigid body that an enabled wheel of the world hangs from, or null: its search in the tree, asked of every
    // wheel in every slice of every step, holds while the tree is unchanged.
    RigidBody* RigidBodyAbove(const WheelCollider& wheel);

    // Null unless the object is moved by the simulation.
    btRigidBody* DynamicBodyOf(const Object& object);
    std::vector<Handle<Object>> TouchingOf(const Object& object) const;

    std::vector<RayHit> Raycast(Vec3 from, Vec3 to, LayerMask layers);

    // The nearest solid that the ray meets among the simulated bodies, leaving out one of them.
    std::optional<RayHit> RaycastBodies(Vec3 from, Vec3 to, const btRigidBody* except);
    std::vector<Handle<Collider>> Overlap(const ColliderShape& shape, Quat rotation, LayerMask layers);

private:
    // One slice of the physics step: the wheel's forces go into its body, and its spin follows.
    void SimulateWheel(WheelCollider& wheel, float seconds);

    // The object that a body moves, and the way from that object's origin to the centre of mass.
    static const Object& ObjectOf(const btRigidBody& body);
    static Vec3 CentreOf(const btRigidBody& body);

    struct Probe;
    struct Body;
    struct Link;

    void Step();
    void FollowColliders();
    void RaiseTriggerEvents();
    std::vector<Handle<Collider>> Touching(btCollisionObject& probe, LayerMask layers);

    Body* BodyOf(const Object& object) const;
    void MakeBodies();
    void MakeBody(Body& body);
    void MakeConstraint(Link& link);
    void DropBody(Body& body);
    void DropConstraint(Link& link);
    void MoveObjects();
    void RaiseCollisionEvents();

    // A scene holds a few dozen bodies. Bullet fills its pools when it makes them, and takes from the heap once they
    // are used up, so small pools cost a new world little.
    static btDefaultCollisionConstructionInfo SmallPools();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher probeDispatcher{&configuration};
    btDbvtBroadphase probeBroadphase;
    btCollisionWorld probeWorld{&probeDispatcher, &probeBroadphase, &configuration};
    btCollisionDispatcher bodyDispatcher{&configuration};
    btDbvtBroadphase bodyBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bodyWorld{&bodyDispatcher, &bodyBroadphase, &solver, &configuration};

    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::unique_ptr<Link>> links;
    std::vector<WheelCollider*> wheels;
    bool isAnythingFallingKnown = false, isAnythingFalling = false;
    // Each body under its object, for the questions asked of every wheel in every step.
    std::unordered_map<const Object*, Body*> bodyIndex;

    // The rigid body above each wheel, found anew whenever the tree has changed.
    struct Mount {
        RigidBody* rigid = nullptr;
        uint64_t foundAtChange = 0;
        bool isKnown = false;
    };
    std::unordered_map<const WheelCollider*, Mount> mounts;
};

} // namespace engine
