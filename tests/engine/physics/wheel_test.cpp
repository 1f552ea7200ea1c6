/*
 * Drives the wheel colliders, the time step and the contact events through whole simulated scenes
 * and checks positions, speeds and forces against simple physics. Most tests lay a floor, build a
 * car on it, let it settle and then set torque, brake or steering on its wheels. Those inputs take
 * effect only as the world is stepped, so each check follows a stretch of simulated time.
 * Tolerances are wide where the solver decides the figure, and exact where a rule does.
 */
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Holds pointers to objects that live in the world and owns none of them. The order of wheels
// matters: indices 0 and 1 are the front pair, 2 and 3 the rear.
struct TestCar {
    Object* root;
    RigidBody* body;
    std::vector<WheelCollider*> wheels;

    // The rear pair drives, the front pair steers and all wheels brake. Each call overwrites all
    // three inputs, so Drive(0) also lets go of the brake and straightens the wheels.
    void Drive(float torque, float brake = 0, float steer = 0)
    {
        for (size_t index = 0; index < wheels.size(); ++index) {
            wheels[index]->motorTorque = index >= 2 ? torque : 0;
            wheels[index]->brakeTorque = brake;
            wheels[index]->steerAngle = index < 2 ? steer : 0;
        }
    }
    float Speed() const { return glm::length(body->Velocity()); }
};

// The box is one metre thick and its centre lies half a metre down, so its top is at height 0,
// which the heights in the tests rely on.
void Floor()
{
    Object& floor = Object::Create("Floor");
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<Collider>(ColliderShape::Box({400, 1, 400}));
}

// A 1,200 kg box on four sprung wheels, front pair first.
TestCar MakeCar(Vec3 at = {0, 1, 0})
{
    Object& root = Object::Create("Car");
    root.SetPosition(at);
    root.Add<Collider>(ColliderShape::Box({1.7f, 0.6f, 4}, {0, 0.5f, 0}));
    TestCar car{&root, &root.Add<RigidBody>(1200.f)};
    // A lower centre of mass keeps the tall box from tipping over in turns.
    car.body->SetCentreOfMassOffset({0, -0.3f, 0});
    // Front is +z. Drive picks wheels by index, so changing this order would change which wheels
    // steer and which pull.
    for (const Vec3 place :
         {Vec3(-0.8f, 0.3f, 1.3f), Vec3(0.8f, 0.3f, 1.3f), Vec3(-0.8f, 0.3f, -1.3f), Vec3(0.8f, 0.3f, -1.3f)}) {
        Object& mount = Object::Create("Wheel", &root);
        mount.SetLocalPosition(place);
        car.wheels.push_back(&mount.Add<WheelCollider>());
    }
    return car;
}

// A wheel hangs from the nearest rigid body above it, whichever that is now: one added or taken off, or a wheel moved
// to another car.
TEST(Wheels, AWheelHangsFromTheRigidBodyAboveItAsItIsNow)
{
    Floor();
    TestCar first = MakeCar();
    TestCar second = MakeCar({6, 1, 0});
    WheelCollider& wheel = *first.wheels[0];
    test::StepFrames(2);
    EXPECT_EQ(wheel.AttachedRigidBody(), first.body);

    wheel.Owner().SetParent(second.root);
    // A change of parent shows at once, with no step between; after a body is removed below, a
    // frame is stepped first.
    EXPECT_EQ(wheel.AttachedRigidBody(), second.body);
    Object& axle = Object::Create("Axle", second.root);
    RigidBody& own = axle.Add<RigidBody>(40.f);
    wheel.Owner().SetParent(&axle);
    EXPECT_EQ(wheel.AttachedRigidBody(), &own);
    own.Remove();
    test::StepFrames(1);
    EXPECT_EQ(wheel.AttachedRigidBody(), second.body);
    second.body->Remove();
    test::StepFrames(1);
    // The wheel still hangs under the axle and the second car, but neither has a body now.
    EXPECT_EQ(wheel.AttachedRigidBody(), nullptr);
    // Put under a car made after it, it hangs from that car's body and drives with it.
    TestCar third = MakeCar({-6, 1, 0});
    wheel.Owner().SetParent(third.root);
    EXPECT_EQ(wheel.AttachedRigidBody(), third.body);
    test::StepFrames(2);
}

TEST(Wheels, FrictionCurvesRiseToTheirPeakAndSettleOnTheirAsymptote)
{
    // Values are scaled by the stiffness of 2. Slip 0.2 is halfway to the peak: 0.5 × 2 = 1. Slip
    // 0.6 is halfway from 1 down to 0.5: 0.75 × 2 = 1.5. The sign of the slip is ignored, and a
    // slip that is not a number gives no friction.
    const WheelFrictionCurve curve{
        .extremumSlip = 0.4f, .extremumValue = 1, .asymptoteSlip = 0.8f, .asymptoteValue = 0.5f, .stiffness = 2};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(40), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Wheels, ACarSettlesOnItsSpringsThenPullsAwayAndTheLargestBrakeStopsItCleanly)
{
    Floor();
    TestCar car = MakeCar();
    test::StepSeconds(2);
    WheelHit hit;
    for (const WheelCollider* wheel : car.wheels) {
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        // Each wheel carries a quarter of the weight, 1200 × 9.81 / 4 = 2943 newtons.
        EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 400);
    }
    EXPECT_LT(car.Speed(), 0.05f);
    const float restingHeight = car.root->Position().y;
    EXPECT_GT(restingHeight, 0.2f);

    car.Drive(500);
    test::StepSeconds(3);
    EXPECT_GT(car.root->Position().z, 8);
    EXPECT_GT(car.body->Velocity().z, 5.5f);
    EXPECT_GT(car.wheels[2]->Rpm(), 100);
    EXPECT_NEAR(car.root->Position().x, 0, 0.3f);

    // The largest float overflows to infinity if it is multiplied up carelessly, hence the checks
    // below that the position is still finite.
    car.Drive(0, std::numeric_limits<float>::max());
    test::StepSeconds(3);
    EXPECT_LT(car.Speed(), 0.2f);
    EXPECT_EQ(car.wheels[0]->Rpm(), 0);
    for (const float value : {car.root->Position().x, car.root->Position().y, car.root->Position().z})
        EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(car.root->Position().y, restingHeight, 0.05f);
}

// Let go, a car rolls to rest in a few seconds: once its drive line has spun down it slows by about its wheels' damping
// share of gravity. A scene that sets no damping keeps it rolling.
TEST(Wheels, ACarLetGoRollsToRestByItsWheelsDampingAndOneWithoutDampingRollsOn)
{
    for (const float damping : {0.25f, 0.f}) {
        Floor();
        TestCar car = MakeCar();
        for (WheelCollider* wheel : car.wheels)
            wheel->wheelDampingRate = damping;
        test::StepSeconds(1);
        car.Drive(500);
        test::StepSeconds(2.5f);
        const float letGo = car.Speed();
        ASSERT_GT(letGo, 5) << damping;

        car.Drive(0);
        test::StepSeconds(1);
        const float coasted = car.Speed();
        test::StepSeconds(1);
        if (damping > 0) {
            EXPECT_LT(coasted, letGo - 0.5f);
            // The speed lost in one second equals the deceleration: 0.25 × 9.81 is about 2.45. The
            // second before it is left out of the measure, as the drive line is still spinning
            // down then.
            EXPECT_NEAR(coasted - car.Speed(), damping * 9.81f, 0.4f);
            test::StepSeconds(1.5f);
            EXPECT_LT(car.Speed(), 0.05f);
            EXPECT_EQ(car.wheels[2]->Rpm(), 0);
            // At rest it stays put, and the motor pulls away again at once.
            const float stoppedAt = car.root->Position().z;
            test::StepSeconds(1);
            EXPECT_NEAR(car.root->Position().z, stoppedAt, 0.02f);
            car.Drive(500);
            test::StepSeconds(1);
            EXPECT_GT(car.Speed(), 1.5f);
        } else {
            test::StepSeconds(1);
            EXPECT_GT(car.Speed(), letGo * 0.8f);
        }
        // Both passes build a floor and a car in the same place, so the first pair must be gone
        // before the second is made.
        test::Restart();
    }
}

TEST(Wheels, SteeredWheelsTurnTheCarAndAWheelInTheAirReportsNoGround)
{
    Floor();
    TestCar car = MakeCar();
    test::StepSeconds(1);
    car.Drive(600, 0, 20);
    test::StepSeconds(3);
    EXPECT_GT(YawOf(car.root->Rotation()), 20);
    EXPECT_GT(car.root->Position().x, 1);
    // The dot product is the cosine of the tilt, so 0.05 allows a lean of about 18 degrees.
    EXPECT_LT(std::abs(glm::dot(car.root->Rotation() * Axis::Up, Axis::Up) - 1), 0.05f);

    Vec3 position;
    Quat rotation;
    car.wheels[0]->GetWorldPose(position, rotation);
    EXPECT_LT(position.y, car.wheels[0]->Owner().Position().y);

    car.root->SetPosition({0, 30, 0});
    // In a tenth of a second the car falls only some five centimetres, far from reaching the
    // floor.
    test::StepSeconds(0.1f);
    WheelHit hit;
    EXPECT_FALSE(car.wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.normal, Vec3(0));
}

TEST(Wheels, PhysicsStepsShrinkWithTheTimeScale)
{
    EXPECT_FLOAT_EQ(World::PhysicsStepSeconds(), World::FixedDeltaTime);
    Clock::SetTimeScale(0.3f);
    EXPECT_FLOAT_EQ(World::PhysicsStepSeconds(), World::FixedDeltaTime * 0.3f);

    int steps = 0;
    Object::Create("Counter");
    World::PhysicsStepped.Subscribe(WholeRun(), [&] { ++steps; });
    test::StepSeconds(1);
    Clock::SetTimeScale(1);
    // Steps of full length would number only about 15 over the same stretch, 50 × 0.3, and slow
    // motion would look jerky.
    EXPECT_NEAR(steps, 50, 2);
}

TEST(Wheels, ContactsTellTheNormalAndHowFastTheBodiesMet)
{
    Floor();
    Object& crate = Object::Create("Crate");
    crate.SetPosition({0, 5, 0});
    crate.Add<Collider>(ColliderShape::Box(Vec3(1)));
    RigidBody& body = crate.Add<RigidBody>(10.f);
    std::optional<Contact> heard;
    body.Contacted.Subscribe(WholeRun(), [&](const Contact& contact) { heard = contact; });
    test::StepSeconds(2);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->other->Name(), "Floor");
    EXPECT_NEAR(heard->normal.y, 1, 0.05f);
    // The crate's underside starts 4.5 metres above the floor, so it lands at about 9.4 metres a
    // second after just under one second.
    EXPECT_NEAR(heard->relativeSpeed, std::sqrt(2 * 9.81f * 4.5f), 1.5f);
}

} // namespace
} // namespace engine
