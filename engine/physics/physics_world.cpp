#include "engine/physics/physics_world.h"

#include "engine/core/lists.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

btTransform Placement(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vec3 scale)
{
    const Vec3 half = glm::max(glm::abs(shape.size * scale) / 2.f, Vec3(0.005f));
    if (shape.kind == ColliderShape::Kind::Box)
        return std::make_unique<btBoxShape>(ToBullet(half));
    if (shape.kind == ColliderShape::Kind::Sphere)
        return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));

    const float radius = std::max(half[(shape.axis + 1) % 3], half[(shape.axis + 2) % 3]);
    const float length = std::max(2 * (half[shape.axis] - radius), 0.f);
    if (shape.axis == 0)
        return std::make_unique<btCapsuleShapeX>(radius, length);
    if (shape.axis == 1)
        return std::make_unique<btCapsuleShape>(radius, length);
    return std::make_unique<btCapsuleShapeZ>(radius, length);
}

Collider& ColliderOf(const btCollisionObject& probe)
{
    return *static_cast<Collider*>(probe.getUserPointer());
}

bool IsOnLayers(const Collider& collider, LayerMask layers)
{
    return MaskOf(collider.Owner().Layer()) & layers;
}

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

struct PhysicsWorld::Probe {
    Collider* collider;
    Vec3 scale;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    std::vector<Handle<Collider>> inside;
};

struct PhysicsWorld::Body {
    Object* object;
    std::vector<Collider*> colliders;

    // From the object's origin to its centre of mass, scaled but not rotated.
    Vec3 centre{0};
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Handle<Object>> touching;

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
    bodyWorld.getSolverInfo().m_numIterations = 20;
    World::PhysicsStepped.Subscribe(*this, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld()
{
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

    if (collider.IsTrigger())
        return;
    Invalidate(object);
    Body* body = BodyOf(object);
    (body ? body : bodies.emplace_back(new Body{&object}).get())->colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    const auto probe = std::ranges::find(probes, &collider, &Probe::collider);
    probeWorld.removeCollisionObject(&(*probe)->object);
    probes.erase(probe);

    if (collider.IsTrigger())
        return;
    Invalidate(collider.Owner());
    std::erase(BodyOf(collider.Owner())->colliders, &collider);
    std::erase_if(bodies, [](const auto& body) { return body->colliders.empty(); });
}

void PhysicsWorld::Add(Joint& joint)
{
    links.emplace_back(new Link{&joint});
}

void PhysicsWorld::Remove(Joint& joint)
{
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    DropConstraint(**link);
    links.erase(link);
}

void PhysicsWorld::Invalidate(Object& object)
{
    if (Body* body = BodyOf(object))
        DropBody(*body);
}

btRigidBody* PhysicsWorld::DynamicBodyOf(const Object& object)
{
    Body* body = FallingPartOf(object) ? BodyOf(object) : nullptr;
    if (body && !body->rigid)
        MakeBody(*body);
    return body ? body->rigid.get() : nullptr;
}

std::vector<RayHit> PhysicsWorld::Raycast(Vec3 from, Vec3 to, LayerMask layers)
{
    std::vector<RayHit> hits;
    if (from == to)
        return hits;
    FollowColliders();
    btCollisionWorld::AllHitsRayResultCallback result(ToBullet(from), ToBullet(to));
    probeWorld.rayTest(ToBullet(from), ToBullet(to), result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        Collider& collider = ColliderOf(*result.m_collisionObjects[i]);
        if (!collider.IsTrigger() && IsOnLayers(collider, layers))
            hits.push_back({collider, FromBullet(result.m_hitPointWorld[i]), FromBullet(result.m_hitNormalWorld[i]),
                            result.m_hitFractions[i] * glm::distance(from, to)});
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Handle<Collider>> PhysicsWorld::Overlap(const ColliderShape& shape, Quat rotation, LayerMask layers)
{
    FollowColliders();
    const auto volume = MakeShape(shape, Vec3(1));
    btCollisionObject probe;
    probe.setCollisionShape(volume.get());
    probe.setWorldTransform(Placement(shape.centre, rotation));
    return Touching(probe, layers);
}

void PhysicsWorld::Step()
{
    if (std::ranges::any_of(bodies, [](const auto& body) { return FallingPartOf(*body->object); })) {
        MakeBodies();

        // Two half steps keep thin limbs from sinking into the floor.
        bodyWorld.stepSimulation(World::FixedDeltaTime / 2, 0);
        bodyWorld.stepSimulation(World::FixedDeltaTime / 2, 0);
        MoveObjects();
        RaiseCollisionEvents();
    }
    if (std::ranges::any_of(probes, [](const auto& probe) { return probe->collider->IsTrigger(); }))
        RaiseTriggerEvents();
}

void PhysicsWorld::FollowColliders()
{
    for (const auto& probe : probes) {
        const Object& object = probe->collider->Owner();
        const ColliderShape& shape = probe->collider->Shape();
        if (std::exchange(probe->scale, object.Scale()) != probe->scale) {
            probe->shape = MakeShape(shape, probe->scale);
            probe->object.setCollisionShape(probe->shape.get());
        }
        probe->object.setWorldTransform(Placement(object.ToWorld(shape.centre), object.Rotation()));
        probeWorld.updateSingleAabb(&probe->object);
    }
}

std::vector<Handle<Collider>> PhysicsWorld::Touching(btCollisionObject& probe, LayerMask layers)
{
    struct Collector : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override
        {
            const Handle<Collider> other = ColliderOf(*(a->getCollisionObject() == self ? b : a)->getCollisionObject());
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
        const auto before = std::exchange(probe->inside, Touching(probe->object, AllLayers));
        std::erase_if(probe->inside, [&](const auto& other) { return &other->Owner() == &probe->collider->Owner(); });
        for (const auto& other : probe->inside)
            if (!Has(before, other))
                crossings.push_back({&Collider::TriggerEntered, probe->collider, other});
        for (const auto& other : before)
            if (!Has(probe->inside, other))
                crossings.push_back({&Collider::TriggerLeft, probe->collider, other});
    }
    for (const auto& [event, trigger, other] : crossings) {
        if (trigger)
            (*trigger.*event).Raise(other);
        if (other && !other->IsTrigger())
            (*other.*event).Raise(trigger);
    }
}

PhysicsWorld::Body* PhysicsWorld::BodyOf(const Object& object) const
{
    const auto found = std::ranges::find(bodies, &object, &Body::object);
    return found == bodies.end() ? nullptr : found->get();
}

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
            body->rigid->setCenterOfMassTransform(place);
            body->rigid->activate();
        }
    }
    for (const auto& link : links)
        if (!link->constraint)
            MakeConstraint(*link);
}

void PhysicsWorld::MakeBody(Body& body)
{
    const Vec3 scale = body.object->Scale();
    body.centre = Vec3(0);
    for (const Collider* collider : body.colliders)
        body.centre += collider->Shape().centre * scale / static_cast<float>(body.colliders.size());

    body.shape = std::make_unique<btCompoundShape>();
    body.parts.clear();
    for (const Collider* collider : body.colliders)
        body.shape->addChildShape(Placement(collider->Shape().centre * scale - body.centre, NoRotation),
                                  body.parts.emplace_back(MakeShape(collider->Shape(), scale)).get());

    const RigidBody* falling = FallingPartOf(*body.object);
    btRigidBody::btRigidBodyConstructionInfo info(falling ? std::max(falling->Mass(), 0.001f) : 0, nullptr,
                                                  body.shape.get());
    if (falling)
        body.shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_startWorldTransform = body.PlaceOfObject();
    info.m_friction = 0.8f;
    info.m_linearDamping = 0.05f;
    info.m_angularDamping = 0.8f;
    info.m_linearSleepingThreshold = 0.2f;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    bodyWorld.addRigidBody(body.rigid.get());
    if (falling && !falling->UsesGravity())
        body.rigid->setGravity({0, 0, 0});
}

void PhysicsWorld::MakeConstraint(Link& link)
{
    const Joint& joint = *link.joint;
    Body* child = BodyOf(joint.Owner());
    Body* parent = joint.connected ? BodyOf(joint.connected->Owner()) : nullptr;
    if (!child || !parent || !(child->IsDynamic() || parent->IsDynamic()))
        return;

    const JointLimits& limits = joint.limits;
    const Vec3 twist = Normalized(limits.twistAxis);
    const Vec3 side = Normalized(glm::cross(twist, limits.swingAxis));
    const Quat frame = glm::quat_cast(glm::mat3(twist, glm::cross(side, twist), side));
    link.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *parent->rigid, *child->rigid,
        Placement(joint.anchorInConnected * parent->object->Scale() - parent->centre, joint.restInConnected * frame),
        Placement(-child->centre, frame));
    link.constraint->setAngularLowerLimit(
        ToBullet(glm::radians(Vec3(limits.minTwist, -limits.swing, -limits.sideSwing))));
    link.constraint->setAngularUpperLimit(
        ToBullet(glm::radians(Vec3(limits.maxTwist, limits.swing, limits.sideSwing))));
    bodyWorld.addConstraint(link.constraint.get(), true);
}

void PhysicsWorld::DropBody(Body& body)
{
    if (!body.rigid)
        return;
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
    std::ranges::stable_sort(moved, {}, [](const Body* body) { return DepthOf(*body->object); });

    for (const Body* body : moved) {
        const btQuaternion turn = body->rigid->getOrientation();
        const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
        body->object->SetRotation(rotation);
        body->object->SetPosition(FromBullet(body->rigid->getCenterOfMassPosition()) - rotation * body->centre);
    }
}

void PhysicsWorld::RaiseCollisionEvents()
{
    struct Contact {
        Body* body;
        Handle<Object> other;
        Vec3 point;
    };
    std::vector<Contact> contacts;
    for (int i = 0; i < bodyDispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *bodyDispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        Body* a = static_cast<Body*>(manifold.getBody0()->getUserPointer());
        Body* b = static_cast<Body*>(manifold.getBody1()->getUserPointer());
        const Vec3 point = FromBullet(manifold.getContactPoint(0).getPositionWorldOnA());
        contacts.push_back({a, b->object, point});
        contacts.push_back({b, a->object, point});
    }

    std::vector<std::tuple<Handle<RigidBody>, Handle<Object>, Vec3>> begun;
    for (const auto& [body, other, point] : contacts)
        if (!Has(body->touching, other)) {
            body->touching.push_back(other);
            begun.emplace_back(body->object->Get<RigidBody>(), other, point);
        }
    for (const auto& body : bodies)
        body->touching.clear();
    for (const Contact& contact : contacts)
        contact.body->touching.push_back(contact.other);

    for (const auto& [rigid, other, point] : begun)
        if (rigid)
            rigid->Collided.Raise(other, point);
}

} // namespace engine
