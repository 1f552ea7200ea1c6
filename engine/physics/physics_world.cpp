/*
 * Keeps two Bullet worlds in line with the scene and carries the results back. One holds a probe
 * for each collider and answers rays, overlaps and triggers; the other holds one compound body for
 * each object with solid colliders and is stepped only while some rigid body can fall. Probes are
 * put in line with their objects just before a question is asked, and bodies and constraints are
 * built lazily at the start of a step. A step then pushes the wheels, runs the simulation in two
 * slices, writes the new places to the objects, and raises collision and trigger events last.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/wheel_collider.h"

#include "engine/core/lists.h"
#include "engine/core/run_wide.h"
#include "engine/scene/tree_changes.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

// Bullet's quaternion takes x, y, z, w, while Quat is built with w first, so the parts are named
// one by one here and in MoveObjects.
btTransform Placement(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// Builds the shape from its full size times the scale, without its centre, which the callers add
// when they place it. The caller owns the result and must keep it alive while a Bullet object uses
// it.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vec3 scale)
{
    // A mirrored scale gives the same shape, because of the absolute value, and no side gets
    // thinner than 0.01, so a flat or zero size still yields a shape with volume.
    const Vec3 half = glm::max(glm::abs(shape.size * scale) / 2.f, Vec3(0.005f));
    if (shape.kind == ColliderShape::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(half));
    if (shape.kind == ColliderShape::Kind::Sphere)
        return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));

    // The radius is the larger of the two halves across the axis. Bullet's length leaves out the
    // round caps: a size of (1, 2, 1) along axis 1 gives a radius of 0.5 and a length of 1, which
    // is 2 from tip to tip. A capsule wider than it is long gets length 0 and becomes a ball.
    const float radius = std::max(half[(shape.axis + 1) % 3], half[(shape.axis + 2) % 3]);
    const float length = std::max(2 * (half[shape.axis] - radius), 0.f);
    if (shape.axis == 0)
        return std::make_unique<btCapsuleShapeX>(radius, length);
    if (shape.axis == 1)
        return std::make_unique<btCapsuleShape>(radius, length);
    return std::make_unique<btCapsuleShapeZ>(radius, length);
}

// Works just for objects in the probe world, where Add stores the collider as user pointer. In the
// body world the same pointer leads to a Body instead.
Collider& ColliderOf(const btCollisionObject& probe)
{
    return *static_cast<Collider*>(probe.getUserPointer());
}

bool IsOnLayers(const Collider& collider, LayerMask layers)
{
    return MaskOf(collider.Owner().Layer()) & layers;
}

// Null when the object has no RigidBody, or has one that is not live or is kinematic. This one
// test decides whether a body gets mass and whether a step simulates at all.
RigidBody* FallingPartOf(const Object& object)
{
    RigidBody* rigid = object.Get<RigidBody>();
    return rigid && rigid->IsLive() && !rigid->IsKinematic() ? rigid : nullptr;
}

int DepthOf(const Object& object)
{
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

} // namespace

// Held through a pointer so that its address stays put when the list grows, because Bullet keeps
// the address of the object inside it.
struct PhysicsWorld::Probe {
    Collider* collider;
    Vec3 scale;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    std::vector<Handle<Collider>> inside;

    // The object and its parents, each with its place as it was when the probe was last put in line with them.
    struct Followed {
        const Object* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;

        bool operator==(const Followed&) const = default;
    };
    // Empty in a new probe, so HasMoved answers true the first time and FollowColliders gives the
    // probe its first real place.
    std::vector<Followed> followed;

    // Whether the object or any of its parents has moved, turned, grown or changed places in the tree since the probe
    // was last put in line; a town's colliders mostly stand still, and comparing their places is far cheaper than
    // working out each one's place in the world for every ray and overlap.
    bool HasMoved() const
    {
        size_t level = 0;
        for (const Object* link = &collider->Owner(); link; link = link->Parent(), ++level)
            if (level >= followed.size() ||
                followed[level] != Followed{link, link->LocalPosition(), link->LocalRotation(), link->LocalScale()})
                return true;
        // The chain may also have become shorter: with three links remembered and two walked, each
        // of the two may match, yet the object has lost a parent.
        return level != followed.size();
    }

    void Remember()
    {
        followed.clear();
        for (const Object* link = &collider->Owner(); link; link = link->Parent())
            followed.push_back({link, link->LocalPosition(), link->LocalRotation(), link->LocalScale()});
    }
};

struct PhysicsWorld::Body {
    Object* object;
    std::vector<Collider*> colliders;

    // From the object's origin to its centre of mass, scaled but not rotated.
    Vec3 centre{0};
    // The compound shape does not own its children, so they are kept here. Members are destroyed
    // from last to first, so the rigid body goes before the compound, and the compound before its
    // parts.
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    // Outlives a rebuild of the rigid body, so a touch that goes on through the rebuild is not
    // told as a new one.
    std::vector<Handle<Object>> touching;
    // Taken before the slices, because by the time contacts are read the solver has already
    // changed the velocity.
    btVector3 velocityBefore{0, 0, 0};

    // Bullet puts a body's origin at its centre of mass. With a centre of (0, 1, 0), an unturned
    // object at (5, 0, 0) has its body at (5, 1, 0); MoveObjects takes the same way back.
    btTransform PlaceOfObject() const
    {
        const Quat rotation = object->Rotation();
        return Placement(object->Position() + rotation * centre, rotation);
    }
    bool IsDynamic() const { return rigid && !rigid->isStaticOrKinematicObject(); }
};

struct PhysicsWorld::Link {
    Joint* joint;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

float BulletDamping(float rate)
{
    // Bullet multiplies the velocity by (1 - damping) to the power of the seconds, so this gives a
    // decay of exp(-rate * seconds). A rate of 1.6 becomes about 0.8, and a negative rate counts
    // as 0.
    return 1 - std::exp(-std::max(rate, 0.f));
}

PhysicsWorld& PhysicsWorld::Get()
{
    return RunWide<PhysicsWorld>();
}

btDefaultCollisionConstructionInfo PhysicsWorld::SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

PhysicsWorld::PhysicsWorld()
{
    bodyWorld.setGravity({0, -9.81f, 0});
    // The number of solver passes for constraints that MakeBodies gives no number of their own.
    bodyWorld.getSolverInfo().m_numIterations = 20;
    World::PhysicsStepped.Subscribe(*this, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
    // Both worlds hold bare pointers to these objects, and the lists are destroyed before the
    // worlds, so everything is taken out first. Dropping the bodies drops the constraints between
    // them too.
    for (const auto& body : bodies)
        DropBody(*body);
    for (const auto& probe : probes)
        probeWorld.removeCollisionObject(&probe->object);
}

void PhysicsWorld::Add(Collider& collider)
{
    Object& object = collider.Owner();
    Probe& probe = *probes.emplace_back(new Probe{&collider, object.Scale()});
    probe.shape = MakeShape(collider.Shape(), probe.scale);
    probe.object.setCollisionShape(probe.shape.get());
    probe.object.setUserPointer(&collider);

    // Probes are only ever asked about, so the broad phase need not pair them up.
    probeWorld.addCollisionObject(&probe.object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);

    // A trigger has a probe but no body, so nothing in the simulation bumps into it.
    if (collider.IsTrigger())
        return;
    // An existing body was built without this collider, so it is dropped now and made anew when
    // next needed.
    Invalidate(object);
    Body* body = BodyOf(object);
    if (!body) {
        body = bodies.emplace_back(new Body{&object}).get();
        bodyIndex[&object] = body;
    }
    // The order matters: MakeBody adds one child shape for each collider in this order, and
    // RaycastBodies finds the collider again by the child's index.
    body->colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    // The collider must have been added before, and must still be a trigger or a solid as it was
    // then, because that decides whether a body is looked up below.
    const auto probe = std::ranges::find(probes, &collider, &Probe::collider);
    probeWorld.removeCollisionObject(&(*probe)->object);
    probes.erase(probe);

    if (collider.IsTrigger())
        return;
    Invalidate(collider.Owner());
    Body* body = BodyOf(collider.Owner());
    std::erase(body->colliders, &collider);
    // The last solid collider takes the body with it. Invalidate has already removed its rigid
    // body from Bullet, and the index entry goes first because its key is read from the body.
    if (body->colliders.empty()) {
        bodyIndex.erase(body->object);
        std::erase_if(bodies, [body](const auto& held) { return held.get() == body; });
    }
}

void PhysicsWorld::Add(Joint& joint)
{
    // The constraint waits for MakeBodies, since the bodies at both ends may not be there yet.
    links.emplace_back(new Link{&joint});
}

void PhysicsWorld::Remove(Joint& joint)
{
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    DropConstraint(**link);
    links.erase(link);
}

void PhysicsWorld::Rejoin(Joint& joint)
{
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    // Unlike Remove, this accepts a joint that has not been added and then does nothing.
    if (link != links.end())
        DropConstraint(**link);
}

void PhysicsWorld::Add(WheelCollider& wheel)
{
    wheels.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel)
{
    std::erase(wheels, &wheel);
    // Entries are found by address, so one left behind could pass its rigid body on to a later
    // wheel created at the same address.
    mounts.erase(&wheel);
}

const Object& PhysicsWorld::ObjectOf(const btRigidBody& body)
{
    return *static_cast<const Body*>(body.getUserPointer())->object;
}

Vec3 PhysicsWorld::CentreOf(const btRigidBody& body)
{
    return static_cast<const Body*>(body.getUserPointer())->centre;
}

// Drops just the Bullet side. The Body with its list of colliders stays, and MakeBodies or
// DynamicBodyOf builds the rest again.
void PhysicsWorld::Invalidate(Object& object)
{
    isAnythingFallingKnown = false;
    if (Body* body = BodyOf(object))
        DropBody(*body);
}

btRigidBody* PhysicsWorld::DynamicBodyOf(const Object& object)
{
    Body* body = FallingPartOf(object) ? BodyOf(object) : nullptr;
    // Builds the body at once when it was dropped or not yet made, so a caller need not wait for
    // the next step. An object without a solid collider has no Body and gives null.
    if (body && !body->rigid)
        MakeBody(*body);
    return body ? body->rigid.get() : nullptr;
}

std::vector<RayHit> PhysicsWorld::Raycast(Vec3 from, Vec3 to, LayerMask layers)
{
    std::vector<RayHit> hits;
    // A ray without length has no direction to cast along, so it meets nothing.
    if (from == to)
        return hits;
    FollowColliders();
    btCollisionWorld::AllHitsRayResultCallback result(ToBullet(from), ToBullet(to));
    probeWorld.rayTest(ToBullet(from), ToBullet(to), result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        Collider& collider = ColliderOf(*result.m_collisionObjects[i]);
        // Triggers are in the probe world as well, so they must be filtered out here.
        if (!collider.IsTrigger() && IsOnLayers(collider, layers))
            hits.push_back({collider, FromBullet(result.m_hitPointWorld[i]), FromBullet(result.m_hitNormalWorld[i]),
                            result.m_hitFractions[i] * glm::distance(from, to)});
    }
    // Bullet reports hits in the order it comes upon them, not by distance.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

// Where a ray first enters a box or a ball, as a fraction of its length, with the normal there. Bullet's general cast
// wanders by centimetres on small boxes and misses far from the middle of large ones, and wheels need neither.
std::optional<std::pair<float, btVector3>> ExactHit(const btCollisionShape& shape, const btTransform& place,
                                                    const btVector3& from, const btVector3& to)
{
    // The ray is brought into the shape's own frame, where a box is square to the axes. The
    // transpose of a rotation is its inverse, and fractions along the ray stay the same.
    const btVector3 start = place.invXform(from);
    const btVector3 way = place.getBasis().transpose() * (to - from);
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        // The ray is inside the box while it is between both faces on all three axes, from the
        // latest entry to the earliest exit. With a half size of 1, a start of -3 and a way of 8
        // on one axis, it enters at 0.25 and leaves at 0.5.
        float enter = 0, leave = 1;
        int axis = -1;
        for (int a = 0; a < 3; ++a) {
            // A ray that runs along these faces can't be divided by its way: it misses if it
            // starts outside them, and otherwise this axis sets no bound.
            if (std::abs(way[a]) < 1e-9f) {
                if (std::abs(start[a]) > half[a])
                    return std::nullopt;
                continue;
            }
            float near = (-half[a] - start[a]) / way[a], far = (half[a] - start[a]) / way[a];
            if (near > far)
                std::swap(near, far);
            if (near > enter) {
                enter = near;
                axis = a;
            }
            leave = std::min(leave, far);
            if (enter > leave)
                return std::nullopt;
        }
        // No face was crossed after the start, so the ray begins inside the box, and that does not
        // count as entering it.
        if (axis < 0)
            return std::nullopt;
        btVector3 normal(0, 0, 0);
        normal[axis] = way[axis] > 0 ? -1 : 1;
        return std::pair{enter, place.getBasis() * normal};
    }
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const float radius = static_cast<const btSphereShape&>(shape).getRadius();
        // Solves |start + way * t| = radius as a quadratic in t. A radius of 1, a start at x = -3
        // and a way of 8 give a = 64, b = -48, c = 8 and a first root of 0.25. A negative c means
        // the ray starts inside the ball.
        const float a = way.length2(), b = 2 * start.dot(way), c = start.length2() - radius * radius;
        const float discriminant = b * b - 4 * a * c;
        if (a <= 0 || discriminant < 0 || c < 0)
            return std::nullopt;
        const float enter = (-b - std::sqrt(discriminant)) / (2 * a);
        if (enter < 0 || enter > 1)
            return std::nullopt;
        return std::pair{enter, place.getBasis() * (start + way * enter).normalized()};
    }
    return std::nullopt;
}

// Asks the body world as it stands, without moving anything, so bodies are met where the last
// slice or MakeBodies left them. The broad phase gathers candidates by their bounds, then each
// child shape is tested for the nearest hit. The two ends must differ, because the way between
// them is normalized.
std::optional<RayHit> PhysicsWorld::RaycastBodies(Vec3 from, Vec3 to, const btRigidBody* except)
{
    struct Candidates : btBroadphaseRayCallback {
        bool process(const btBroadphaseProxy* proxy) override
        {
            if (proxy->m_clientObject != except)
                found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        const btRigidBody* except = nullptr;
        std::vector<const btCollisionObject*> found;
    } candidates;
    candidates.except = except;
    const btVector3 start = ToBullet(from), end = ToBullet(to);
    const btVector3 way = end - start;
    const btVector3 direction = way.normalized();
    // Bullet's tree test multiplies by these inverses, picks box corners by the signs and stops at
    // the ray's length. A ray of (0, -3, 0) gets a sign of 1 on y alone and a length of 3.
    for (int a = 0; a < 3; ++a)
        candidates.m_rayDirectionInverse[a] = direction[a] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[a];
    candidates.m_signs[0] = candidates.m_rayDirectionInverse[0] < 0;
    candidates.m_signs[1] = candidates.m_rayDirectionInverse[1] < 0;
    candidates.m_signs[2] = candidates.m_rayDirectionInverse[2] < 0;
    candidates.m_lambda_max = direction.dot(way);
    bodyBroadphase.rayTest(start, end, candidates);

    std::optional<RayHit> nearest;
    // Fractions end at 1, so the first hit is nearer than this start value.
    float nearestFraction = 2;
    for (const btCollisionObject* object : candidates.found) {
        const auto* compound = dynamic_cast<const btCompoundShape*>(object->getCollisionShape());
        if (!compound)
            continue;
        const Body& body = *static_cast<const Body*>(object->getUserPointer());
        for (int child = 0; child < compound->getNumChildShapes(); ++child) {
            const btTransform place = object->getWorldTransform() * compound->getChildTransform(child);
            std::optional<std::pair<float, btVector3>> hit =
                ExactHit(*compound->getChildShape(child), place, start, end);
            if (!hit && compound->getChildShape(child)->getShapeType() != BOX_SHAPE_PROXYTYPE &&
                compound->getChildShape(child)->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
                // Reached by capsules, which ExactHit does not solve. Bullet's cast for a single
                // object wants a collision object, so the child shape is lent to a temporary one
                // at its place in the world.
                btCollisionWorld::ClosestRayResultCallback general(start, end);
                btCollisionObject alone;
                alone.setCollisionShape(const_cast<btCollisionShape*>(compound->getChildShape(child)));
                alone.setWorldTransform(place);
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), start),
                                                btTransform(btQuaternion::getIdentity(), end), &alone,
                                                alone.getCollisionShape(), place, general);
                if (general.hasHit())
                    hit = std::pair{general.m_closestHitFraction, general.m_hitNormalWorld};
            }
            if (!hit || hit->first >= nearestFraction)
                continue;
            nearestFraction = hit->first;
            Handle<Collider> collider;
            // Child shapes and colliders share their order, so the index leads from one to the
            // other.
            if (child < static_cast<int>(body.colliders.size()))
                collider = *body.colliders[child];
            nearest = RayHit{collider, FromBullet(start + way * hit->first), FromBullet(hit->second),
                             hit->first * glm::distance(from, to)};
        }
    }
    return nearest;
}

std::vector<Handle<Collider>> PhysicsWorld::Overlap(const ColliderShape& shape, Quat rotation, LayerMask layers)
{
    FollowColliders();
    const auto volume = MakeShape(shape, Vec3(1));
    // Never added to the world: contactTest needs just a shape and a place. The shape's centre is
    // taken as a point in the world, and its size is used unscaled.
    btCollisionObject probe;
    probe.setCollisionShape(volume.get());
    probe.setWorldTransform(Placement(shape.centre, rotation));
    return Touching(probe, layers);
}

void PhysicsWorld::Step()
{
    // A rigid body coming or going, or turning kinematic, invalidates its object, so between those the answer holds.
    if (!std::exchange(isAnythingFallingKnown, true))
        isAnythingFalling = std::ranges::any_of(bodies, [](const auto& body) { return FallingPartOf(*body->object); });
    if (isAnythingFalling) {
        MakeBodies();
        // Comes after MakeBodies, so bodies made in this step have a velocity recorded too.
        for (const auto& body : bodies)
            if (body->rigid)
                body->velocityBefore = body->rigid->getLinearVelocity();

        // Two half steps keep thin limbs from sinking into the floor; wheels push in each.
        const float half = World::PhysicsStepSeconds() / 2;
        for (int slice = 0; slice < 2; ++slice) {
            // Each wheel's push changes what the next one meets; alternating the order keeps a car from pulling aside.
            std::vector<WheelCollider*> order = wheels;
            if (slice == 1)
                std::ranges::reverse(order);
            for (WheelCollider* wheel : order)
                SimulateWheel(*wheel, half);
            // Zero substeps make Bullet advance by exactly the time given, instead of saving it up
            // for fixed steps of its own.
            bodyWorld.stepSimulation(half, 0);
        }
        // Objects move before the events are raised, so listeners find them at their new places.
        MoveObjects();
        RaiseCollisionEvents();
    }
    // Runs even when nothing falls, because the game can move objects through triggers itself.
    // Without a trigger the walk over all probes is spared.
    if (std::ranges::any_of(probes, [](const auto& probe) { return probe->collider->IsTrigger(); }))
        RaiseTriggerEvents();
}

void PhysicsWorld::FollowColliders()
{
    for (const auto& probe : probes) {
        if (!probe->HasMoved())
            continue;
        probe->Remember();
        const Object& object = probe->collider->Owner();
        const ColliderShape& shape = probe->collider->Shape();
        // The exchange stores the new scale and returns the old one, so the shape is rebuilt just
        // when the scale has changed.
        if (std::exchange(probe->scale, object.Scale()) != probe->scale) {
            probe->shape = MakeShape(shape, probe->scale);
            probe->object.setCollisionShape(probe->shape.get());
        }
        probe->object.setWorldTransform(Placement(object.ToWorld(shape.centre), object.Rotation()));
        // Rays and contact tests pick candidates by the bounds in the broad phase, so a moved
        // probe with old bounds would be missed.
        probeWorld.updateSingleAabb(&probe->object);
    }
}

std::vector<Handle<Collider>> PhysicsWorld::Touching(btCollisionObject& probe, LayerMask layers)
{
    struct Collector : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override
        {
            // Bullet may report the pair either way round. The probe from Overlap has no collider
            // behind it, so the other side must be picked before ColliderOf is asked.
            const Handle<Collider> other = ColliderOf(*(a->getCollisionObject() == self ? b : a)->getCollisionObject());
            // Bullet also reports points that are near but still apart, with a positive distance,
            // and can report several for one pair; each collider is kept once.
            if (contact.getDistance() <= 0 && IsOnLayers(*other, layers) && !Has(found, other))
                found.push_back(other);
            return 0;
        }

        const btCollisionObject* self;
        LayerMask layers;
        std::vector<Handle<Collider>> found;
    } collector;
    collector.self = &probe;
    collector.layers = layers;
    probeWorld.contactTest(&probe, collector);
    return collector.found;
}

// Listeners may change the world, so all crossings are found before any is told.
void PhysicsWorld::RaiseTriggerEvents()
{
    struct Crossing {
        Event<Handle<Collider>> Collider::*event;
        Handle<Collider> trigger, other;
    };
    std::vector<Crossing> crossings;

    FollowColliders();
    for (const auto& probe : probes) {
        if (!probe->collider->IsTrigger())
            continue;
        // What was inside at the last step is swapped for what is inside now, and the two lists
        // are compared for entries and exits.
        const auto before = std::exchange(probe->inside, Touching(probe->object, AllLayers));
        // Colliders on the trigger's own object would otherwise count as having entered it.
        std::erase_if(probe->inside, [&](const auto& other) { return &other->Owner() == &probe->collider->Owner(); });
        for (const auto& other : probe->inside)
            if (!Has(before, other))
                crossings.push_back({&Collider::TriggerEntered, probe->collider, other});
        for (const auto& other : before)
            if (!Has(probe->inside, other))
                crossings.push_back({&Collider::TriggerLeft, probe->collider, other});
    }
    // An earlier listener may have destroyed either collider, so each handle is tested just before
    // its use.
    for (const auto& [event, trigger, other] : crossings) {
        if (trigger)
            (*trigger.*event).Raise(other);
        // When both are triggers, the other one's own probe yields a crossing of its own, so
        // telling it here would tell it twice.
        if (other && !other->IsTrigger())
            (*other.*event).Raise(trigger);
    }
}

PhysicsWorld::Body* PhysicsWorld::BodyOf(const Object& object) const
{
    const auto found = bodyIndex.find(&object);
    return found == bodyIndex.end() ? nullptr : found->second;
}

RigidBody* PhysicsWorld::RigidBodyAbove(const WheelCollider& wheel)
{
    Mount& mount = mounts[&wheel];
    // A new entry's count of 0 could equal the real count, so isKnown marks whether a search was
    // made. A null result is remembered in the same way.
    if (!mount.isKnown || mount.foundAtChange != TreeChangeCount()) {
        mount.rigid = wheel.Owner().GetInParents<RigidBody>();
        mount.foundAtChange = TreeChangeCount();
        mount.isKnown = true;
    }
    return mount.rigid;
}

// Builds what is missing and lines up the rest with the scene. Bodies come before links, because a
// constraint refers to the rigid bodies at both its ends.
void PhysicsWorld::MakeBodies()
{
    for (const auto& body : bodies) {
        if (!body->rigid)
            MakeBody(*body);

        // The game may put even a falling body somewhere else.
        const btTransform place = body->PlaceOfObject();
        if (!body->IsDynamic()) {
            body->rigid->setWorldTransform(place);
        } else if (place.getOrigin().distance2(body->rigid->getCenterOfMassPosition()) > 1e-4f) {
            // The limit is a squared distance, so 1e-4 means 0.01. Smaller gaps, such as rounding
            // left by MoveObjects, are ignored; a larger one means the object was moved, and a
            // sleeping body must be woken to react.
            body->rigid->setCenterOfMassTransform(place);
            body->rigid->activate();
        }
    }
    for (const auto& link : links) {
        // A joint whose ends can't be linked yet is tried again in each step.
        if (!link->constraint)
            MakeConstraint(*link);
        if (link->constraint) {
            const RigidBody* own = link->joint->Owner().Get<RigidBody>();
            const RigidBody* other = link->joint->connected.Get();
            const int passes = std::max(own ? own->SolverIterations() : 0, other ? other->SolverIterations() : 0);
            // The end that asks for more passes wins, and -1 leaves the constraint with the
            // solver's general number.
            link->constraint->setOverrideNumSolverIterations(passes > 0 ? passes : -1);
        }
    }
}

void PhysicsWorld::MakeBody(Body& body)
{
    const Vec3 scale = body.object->Scale();
    body.centre = Vec3(0);
    // The centre of mass is the plain average of the collider centres, whatever their sizes:
    // centres at heights 0 and 2 give 1. A RigidBody, kinematic or not, then shifts it by its own
    // offset.
    for (const Collider* collider : body.colliders)
        body.centre += collider->Shape().centre * scale / static_cast<float>(body.colliders.size());
    const RigidBody* own = body.object->Get<RigidBody>();
    if (own)
        body.centre += own->CentreOfMassOffset() * scale;

    // The new compound replaces the old one before the parts are cleared, so no compound is left
    // pointing at freed children.
    body.shape = std::make_unique<btCompoundShape>();
    body.parts.clear();
    for (const Collider* collider : body.colliders)
        body.shape->addChildShape(Placement(collider->Shape().centre * scale - body.centre, NoRotation),
                                  body.parts.emplace_back(MakeShape(collider->Shape(), scale)).get());

    const RigidBody* falling = FallingPartOf(*body.object);
    // Bullet takes a mass of 0 as immovable, so a falling body gets at least 0.001, and all others
    // get 0. Without a motion state, places are read from and written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(falling ? std::max(falling->Mass(), 0.001f) : 0, nullptr,
                                                  body.shape.get());
    if (falling)
        body.shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_startWorldTransform = body.PlaceOfObject();
    info.m_friction = 0.8f;
    info.m_linearDamping = BulletDamping(own ? own->LinearDamping() : 0.05f);
    info.m_angularDamping = BulletDamping(own ? own->AngularDamping() : 1.6f);
    info.m_linearSleepingThreshold = 0.2f;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    bodyWorld.addRigidBody(body.rigid.get());
    // Must follow addRigidBody, which gives the body the world's gravity and would overwrite this.
    if (falling && !falling->UsesGravity())
        body.rigid->setGravity({0, 0, 0});
    // With an angular factor of 0, neither contacts nor torques can turn the body.
    if (falling && falling->KeepsUpright())
        body.rigid->setAngularFactor(0);
}

void PhysicsWorld::MakeConstraint(Link& link)
{
    const Joint& joint = *link.joint;
    Body* child = BodyOf(joint.Owner());
    Body* parent = joint.connected ? BodyOf(joint.connected->Owner()) : nullptr;
    // A constraint needs a body at each end and at least one that the simulation can move.
    // IsDynamic relies on MakeBodies having made the rigid bodies first.
    if (!child || !parent || !(child->IsDynamic() || parent->IsDynamic()))
        return;

    const JointLimits& limits = joint.limits;
    // Builds a frame with x along the twist axis, y for swing and z for side swing. The swing axis
    // need not be square to the twist axis, since y is worked out again from the other two, but
    // the two must not be parallel. Twist (1, 0, 0) and swing (0, 1, 0) give the identity.
    const Vec3 twist = Normalized(limits.twistAxis);
    const Vec3 side = Normalized(glm::cross(twist, limits.swingAxis));
    const Quat frame = glm::quat_cast(glm::mat3(twist, glm::cross(side, twist), side));
    // Both anchors are measured from the centres of mass. On the child's side the joint sits at
    // the object's origin, which is -centre from there. The linear limits keep their default of
    // zero, so the anchors can't drift apart.
    link.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *parent->rigid, *child->rigid,
        Placement(joint.anchorInConnected * parent->object->Scale() - parent->centre, joint.restInConnected * frame),
        Placement(-child->centre, frame));
    // The limits follow the frame's axes: twist has its own lower and upper bound, while a swing
    // of 30 degrees allows -30 to 30.
    link.constraint->setAngularLowerLimit(
        ToBullet(glm::radians(Vec3(limits.minTwist, -limits.swing, -limits.sideSwing))));
    link.constraint->setAngularUpperLimit(
        ToBullet(glm::radians(Vec3(limits.maxTwist, limits.swing, limits.sideSwing))));
    // The last argument turns off collisions between the two linked bodies, which usually overlap
    // at the joint.
    bodyWorld.addConstraint(link.constraint.get(), true);
}

void PhysicsWorld::DropBody(Body& body)
{
    if (!body.rigid)
        return;
    // Constraints hold references to their rigid bodies, so those attached here must go first.
    // MakeBodies makes them again once both ends are back.
    for (const auto& link : links)
        if (link->constraint && (&link->constraint->getRigidBodyA() == body.rigid.get() ||
                                 &link->constraint->getRigidBodyB() == body.rigid.get()))
            DropConstraint(*link);
    bodyWorld.removeRigidBody(body.rigid.get());
    body.rigid.reset();
}

void PhysicsWorld::DropConstraint(Link& link)
{
    if (link.constraint)
        bodyWorld.removeConstraint(link.constraint.get());
    link.constraint.reset();
}

// Parents first: moving a thigh moves the shin that hangs from it.
void PhysicsWorld::MoveObjects()
{
    std::vector<Body*> moved;
    for (const auto& body : bodies)
        if (body->IsDynamic())
            moved.push_back(body.get());
    // Setting a parent's place carries its children along, so each child is written after its
    // parent and ends at its own simulated place.
    std::ranges::stable_sort(moved, {}, [](const Body* body) { return DepthOf(*body->object); });

    for (const Body* body : moved) {
        const btQuaternion turn = body->rigid->getOrientation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        body->object->SetRotation(rotation);
        body->object->SetPosition(FromBullet(body->rigid->getCenterOfMassPosition()) - rotation * body->centre);
    }
}

std::vector<Handle<Object>> PhysicsWorld::TouchingOf(const Object& object) const
{
    const Body* body = BodyOf(object);
    return body ? body->touching : std::vector<Handle<Object>>();
}

void PhysicsWorld::RaiseCollisionEvents()
{
    struct Touch {
        Body* body;
        Handle<Object> other;
        Vec3 point;
        Vec3 normal;
        float speed;
    };
    std::vector<Touch> contacts;
    for (int i = 0; i < bodyDispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *bodyDispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for pairs whose bounds overlap, even when the shapes have no
        // contact point.
        if (manifold.getNumContacts() == 0)
            continue;
        Body* a = static_cast<Body*>(manifold.getBody0()->getUserPointer());
        Body* b = static_cast<Body*>(manifold.getBody1()->getUserPointer());
        const btManifoldPoint& first = manifold.getContactPoint(0);
        const Vec3 point = FromBullet(first.getPositionWorldOnA());
        // Bullet's normal lies on B and points towards A.
        const Vec3 normalOnB = FromBullet(first.m_normalWorldOnB);
        // The full relative speed, not just the part along the normal: velocities of -5 and 3 on
        // one axis give 8. A body that is not dynamic counts as standing still.
        const float speed = (a->velocityBefore - (b->IsDynamic() ? b->velocityBefore : btVector3(0, 0, 0))).length();
        // Each contact is recorded once for either side, with the normal turned so that it points
        // towards the body being told.
        contacts.push_back({a, b->object, point, normalOnB, speed});
        contacts.push_back({b, a->object, point, -normalOnB, speed});
    }

    std::vector<std::pair<Handle<RigidBody>, Contact>> begun;
    for (const Touch& touch : contacts)
        if (!Has(touch.body->touching, touch.other)) {
            // Added at once, so a second contact with the same object in this step does not begin
            // the touch again.
            touch.body->touching.push_back(touch.other);
            begun.emplace_back(touch.body->object->Get<RigidBody>(),
                               Contact{touch.other, touch.point, touch.normal, touch.speed});
        }
    // The lists are then rebuilt from this step's contacts alone, which drops the touches that
    // have ended.
    for (const auto& body : bodies)
        body->touching.clear();
    for (const Touch& touch : contacts)
        touch.body->touching.push_back(touch.other);

    // Told last, when the lists are complete, so a listener that asks TouchingOf gets the new
    // state. The handle is tested twice because a Collided listener may destroy the rigid body
    // before Contacted is raised.
    for (const auto& [rigid, contact] : begun) {
        if (rigid)
            rigid->Collided.Raise(contact.other, contact.point);
        if (rigid)
            rigid->Contacted.Raise(contact);
    }
}

} // namespace engine
