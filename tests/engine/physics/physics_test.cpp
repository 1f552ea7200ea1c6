/*
 * Builds small scenes of colliders and checks what the world answers to rays and overlaps, and how
 * bodies move as time is stepped. Solid places an object with a collider, which stays where it is
 * until a RigidBody is added. Questions are asked straight after a move with no step between, so
 * the world has to take up new places when asked. Falling, triggers and joints are run by
 * test::StepSeconds instead.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

Object& Solid(std::string name, Vec3 position, ColliderShape shape, Object* parent = nullptr)
{
    Object& object = Object::Create(std::move(name), parent);
    // Set after the parent and in world space: a shin at y 1.5 under a thigh at y 2 hangs half a
    // metre below it.
    object.SetPosition(position);
    object.Add<Collider>(shape);
    return object;
}

TEST(Physics, RaysAndOverlapsSeeWhereThingsAreNowAndOnlyOnTheirLayers)
{
    Object& near = Solid("Near", {0, 0, 3}, ColliderShape::Box(Vec3(1)));
    Solid("Far", {0, 0, 6}, ColliderShape::Capsule(0.5f, 2)).SetLayer(3);

    const RayHit hit = Physics::Raycast(Vec3(0), Axis::Forward, 10).value();
    EXPECT_EQ(&hit.collider->Owner(), &near);
    // The box is 1 m wide around z 3, so its near face is at 2.5; the ray of length 2 further down
    // falls short of it.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);
    EXPECT_EQ(Physics::Raycast(Vec3(0), Axis::Forward, 10, MaskOf(3)).value().collider->Owner().Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Axis::Forward, 2));

    // The sphere covers z 3.3 to 5.7, which takes in the box's far face at 3.5 and the capsule's
    // near side at 5.5.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 1.2f).size(), 2u);
    near.SetPosition({9, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 1.2f).size(), 1u);
}

// A collider follows whatever moves above it in the tree, between one question and the next and within a frame.
TEST(Physics, ACollidersPlaceFollowsItsParentsAndItsPlaceInTheTree)
{
    Object& cart = Object::Create("Cart");
    Object& hitch = Object::Create("Hitch", &cart);
    Object& box = Solid("Box", {0, 0, 2}, ColliderShape::Box(Vec3(1)));
    box.SetParent(&hitch);
    const auto boxAt = [](Vec3 point) { return Physics::OverlapSphere(point, 0.2f).size() == 1; };
    EXPECT_TRUE(boxAt({0, 0, 2}));

    cart.SetPosition({5, 0, 0});
    EXPECT_TRUE(boxAt({5, 0, 2}));
    EXPECT_FALSE(boxAt({0, 0, 2}));
    hitch.SetLocalRotation(Euler(0, 90, 0));
    // A quarter turn about y carries the local offset of 2 from +z to +x, so the box stands at 5 +
    // 2.
    EXPECT_TRUE(boxAt({7, 0, 0}));
    cart.SetLocalScale(Vec3(2));
    EXPECT_TRUE(boxAt({9, 0, 0}));
    // Doubling the cart puts the centre at 5 + 4 and the box's edge at 10. Had only the place been
    // scaled, the edge would be at 9.5 and this probe, which starts at 9.7, would miss.
    EXPECT_TRUE(boxAt({9.9f, 0, 0}));

    // Out from under the cart, keeping its local place: it stands where that place is at the top of the scene.
    box.SetParent(nullptr);
    EXPECT_TRUE(boxAt({0, 0, 2}));
    EXPECT_FALSE(boxAt({9, 0, 0}));
}

// A body given a rigid body, made kinematic or freed again after the world has stepped falls only while it may.
TEST(Physics, ABodyFallsOnlyWhileItHasARigidBodyThatIsNotKinematic)
{
    Solid("Floor", {0, -0.5f, 0}, ColliderShape::Box({20, 1, 20}));
    // The shape is raised by half its height, so the object's position is the crate's underside
    // and reads 0 at rest on the floor.
    Object& crate = Solid("Crate", {0, 5, 0}, ColliderShape::Box(Vec3(1), {0, 0.5f, 0}));
    test::StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(crate.Position().y, 5);

    RigidBody& body = crate.Add<RigidBody>();
    body.SetKinematic(true);
    test::StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(crate.Position().y, 5);
    body.SetKinematic(false);
    test::StepSeconds(0.3f);
    const float falling = crate.Position().y;
    EXPECT_LT(falling, 4.8f);
    body.SetEnabled(false);
    test::StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(crate.Position().y, falling);
    body.SetEnabled(true);
    test::StepSeconds(3);
    EXPECT_NEAR(crate.Position().y, 0, 0.02f);
}

TEST(Physics, ABodyFallsThroughATriggerAndComesToRestOnTheFloor)
{
    Solid("Floor", {0, -0.5f, 0}, ColliderShape::Box({20, 1, 20}));
    // The second argument makes it a trigger. It spans y 2.75 to 3.25, in the way of the crate's
    // fall from 5.
    Collider& hoop = Object::Create("Hoop").Add<Collider>(ColliderShape::Box({2, 0.5f, 2}, {0, 3, 0}), true);
    Object& crate = Solid("Crate", {0, 5, 0}, ColliderShape::Box(Vec3(1), {0, 0.5f, 0}));
    RigidBody& body = crate.Add<RigidBody>();

    std::string heard;
    hoop.TriggerEntered.Subscribe(WholeRun(), [&](const auto& other) { heard += "in:" + other->Owner().Name(); });
    hoop.TriggerLeft.Subscribe(WholeRun(), [&](const auto&) { heard += " out"; });
    body.Collided.Subscribe(WholeRun(), [&](const auto& other, Vec3) { heard += " hit:" + other->Name(); });
    test::StepSeconds(5);

    // Compares the order of events, and only the beginning, as further contacts may add to the
    // text.
    EXPECT_THAT(heard, testing::StartsWith("in:Crate out hit:Floor"));
    EXPECT_NEAR(crate.Position().y, 0, 0.02f);
    EXPECT_TRUE(body.IsAtRest());
}

// More touching pairs than a new world has room for at first: the rest come from the heap.
TEST(Physics, APileOfManyCratesComesToRestOnTheFloor)
{
    Solid("Floor", {0, -0.5f, 0}, ColliderShape::Box({40, 1, 40}));
    std::vector<Object*> crates;
    for (int index = 0; index < 400; ++index) {
        // Twenty columns from x -9.5 to 9.5 and, by whole-number division, twenty rows from y 0.5
        // to 19.5. Crates of 0.98 on a grid of 1 start 2 cm apart and do not overlap.
        Object& crate = Solid("Crate", {index % 20 - 9.5f, 0.5f + index / 20, 0}, ColliderShape::Box(Vec3(0.98f)));
        crate.Add<RigidBody>();
        crates.push_back(&crate);
    }
    test::StepSeconds(3);
    // A crate resting on the floor has its centre at 0.49, so 0.4 catches any that sank in.
    for (const Object* crate : crates)
        ASSERT_GT(crate->Position().y, 0.4f);
    // The last crate started at 19.5, so it must not have been thrown upwards.
    EXPECT_LT(crates.back()->Position().y, 20);
}

TEST(Physics, AKneeBendsBackwardsOnlyAndStaysJoined)
{
    for (const float push : {-1.f, 1.f}) {
        // The two legs stand 10 m apart, as the first is still in the scene when the second is
        // pushed.
        Object& thigh = Solid("Thigh", {push * 5, 2, 0}, ColliderShape::Capsule(0.1f, 0.5f, {0, -0.25f, 0}));
        Object& shin = Solid("Shin", {push * 5, 1.5f, 0}, ColliderShape::Capsule(0.1f, 0.5f, {0, -0.25f, 0}), &thigh);
        RigidBody& body = shin.Add<RigidBody>();
        // The thigh is kinematic and holds still, so what moves is the shin, turning about its
        // upper end at y 1.5.
        shin.Add<Joint>(thigh.Add<RigidBody>(1.f, true), JointLimits{.minTwist = -80});
        body.AddImpulse({0, 0, push * 2});
        test::StepSeconds(0.25f);

        // The foot is the shin's lower end. Pushed back it must swing more than 20 cm behind;
        // pushed forward the limit must stop it within 5 cm.
        const float footAhead = shin.ToWorld({0, -0.5f, 0}).z;
        EXPECT_NEAR(shin.Position().y, 1.5f, 0.02f);
        if (push < 0)
            EXPECT_LT(footAhead, -0.2f);
        else
            EXPECT_LT(footAhead, 0.05f);
    }
}

} // namespace
} // namespace engine
