#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_trailer.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "tests/support/engine_test.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A car on open ground with a hitch, and a trailer whose bar rests on it.
struct Towing {
    Object* car;
    RVVehicleController* controller;
    RVConnector* hitch;
    Object* trailer;
    RVNeutralWheelController* wheels;

    Towing()
    {
        Object& ground = Object::Create("road_Test");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({2000, 1, 2000}));
        Object::Create("Sounds").Add<EnterOrExitCar>();
        car = CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(0), 0);
        SetCarDriven(*car, true);
        PlayerVehicle::Set(car);
        controller = car->Get<RVVehicleController>();
        hitch = &AddTowHitch(*car);
        trailer = &Object::Create("Trailer");
        trailer->SetPosition(hitch->Owner().Position());
        BuildTrailer(*trailer, 0xF59AB5);
        trailer->Get<RVConnector>()->ContainerStartPos = hitch->Owner().LocalPosition();
        wheels = trailer->Get<RVNeutralWheelController>();
        wheels->evs = controller;
        test::StepSeconds(1);
    }
    ~Towing()
    {
        DrivingInput::SetKey('M', false);
        DrivingInput::SetStick(0, 0);
    }

    bool Coupled() const { return trailer->Get<RVConnector>()->IsCoupled() && hitch->IsCoupled(); }
    float Brake(size_t wheel) const { return wheels->wheelcollider.at(wheel)->brakeTorque; }
};

TEST(Trailer, ATrailerTouchingTheHitchCouplesAndFollowsTheCarOnItsOwnWheelsRoundABend)
{
    Towing towing;
    ASSERT_TRUE(towing.Coupled());
    EXPECT_EQ(towing.trailer->Parent(), towing.car);
    EXPECT_FALSE(towing.trailer->Get<engine::RigidBody>()->IsKinematic());

    towing.controller->GasButton_Down();
    test::StepSeconds(4);
    DrivingInput::SetStick(1, 0);
    test::StepSeconds(2);
    towing.controller->GasButton_Up();
    test::StepSeconds(1);

    // The bar stays on the ball, the trailer stays on the ground behind the car, and its tyres sit on their wheels.
    const Vec3 ball = towing.hitch->Owner().Position();
    EXPECT_LT(glm::distance(towing.trailer->Position(), ball), 0.3f);
    EXPECT_GT(towing.car->Position().z, 15);
    EXPECT_LT(glm::dot(towing.trailer->ToWorld({0, 0, -2.7f}) - ball, towing.car->Forward()), -1);
    EXPECT_GT(towing.trailer->Get<RVNeutralWheelController>()->wheelmeshes[0]->Position().y, 0.2f);
    EXPECT_LT(std::abs(towing.trailer->Get<RVConnector>()->Y), 70.5f);
    EXPECT_TRUE(towing.wheels->Isgrounded);
}

TEST(Trailer, BehindAStandingCarTheWheelsAreHeldAndTheTrailerDragsUntilThePedalIsPressed)
{
    Towing towing;
    const engine::RigidBody& body = *towing.trailer->Get<engine::RigidBody>();
    EXPECT_EQ(towing.Brake(0), std::numeric_limits<float>::max());
    EXPECT_EQ(towing.Brake(1), std::numeric_limits<float>::max());
    EXPECT_EQ(body.LinearDamping(), 500);
    EXPECT_EQ(body.AngularDamping(), 100);
    EXPECT_EQ(body.SolverIterations(), 500);

    towing.controller->GasButton_Down();
    test::StepFrames(3);
    EXPECT_EQ(towing.Brake(0), 0);
    EXPECT_EQ(towing.Brake(1), 0);
    test::StepSeconds(3);
    EXPECT_LT(body.LinearDamping(), 1);
    EXPECT_EQ(body.SolverIterations(), 0);
    EXPECT_EQ(body.Mass(), 500);
    EXPECT_TRUE(std::isfinite(towing.trailer->Position().z));
}

TEST(Trailer, MLetsTheTrailerGoAndItCouplesAgainOnlyAfterASecondAndAHalf)
{
    Towing towing;
    DrivingInput::SetKey('M', true);
    test::StepFrames(2);
    DrivingInput::SetKey('M', false);
    test::StepFrames(2);
    EXPECT_FALSE(towing.Coupled());
    EXPECT_EQ(towing.trailer->Parent(), nullptr);
    EXPECT_TRUE(towing.trailer->Get<engine::RigidBody>()->IsKinematic());
    // The head keeps its hinge, so a new touch is what couples.
    EXPECT_TRUE(towing.hitch->ContainerHinge);

    const Vec3 resting = towing.trailer->Position();
    const auto touchAgain = [&] {
        towing.trailer->SetPosition(resting + Vec3(0, 0, -3));
        test::StepFrames(3);
        towing.trailer->SetPosition(resting);
        test::StepFrames(3);
    };
    touchAgain();
    EXPECT_FALSE(towing.Coupled());
    test::StepSeconds(1.6f);
    touchAgain();
    EXPECT_TRUE(towing.Coupled());
}

// Held, M lets the trailer go again every frame: it does not couple while the key is down, and the second and a half
// counts from the release.
TEST(Trailer, HoldingMKeepsTheTrailerFromCouplingUntilASecondAndAHalfAfterTheRelease)
{
    Towing towing;
    const Vec3 resting = towing.trailer->Position();
    const auto touchAgain = [&] {
        towing.trailer->SetPosition(resting + Vec3(0, 0, -3));
        test::StepFrames(3);
        towing.trailer->SetPosition(resting);
        test::StepFrames(3);
    };
    DrivingInput::SetKey('M', true);
    test::StepSeconds(2);
    EXPECT_TRUE(towing.hitch->returnTriggerEnter) << "two seconds after the first frame of the press";
    touchAgain();
    EXPECT_FALSE(towing.Coupled());
    DrivingInput::SetKey('M', false);
    test::StepSeconds(1);
    touchAgain();
    EXPECT_FALSE(towing.Coupled());
    test::StepSeconds(0.6f);
    touchAgain();
    EXPECT_TRUE(towing.Coupled());
}

// A tap of M that is let go of before the next frame still lets the trailer go.
TEST(Trailer, ATapOfMShorterThanAFrameLetsTheTrailerGo)
{
    Towing towing;
    DrivingInput::SetKey('M', true);
    DrivingInput::SetKey('M', false);
    test::StepFrames(2);
    EXPECT_FALSE(towing.Coupled());
    EXPECT_EQ(towing.trailer->Parent(), nullptr);
}

// A wheel without its mesh ends the trailer's step there: the wheels before it still follow, the brakes and the drag
// are left as they were.
TEST(Trailer, AWheelWithoutItsMeshEndsTheWheelsStep)
{
    Towing towing;
    ASSERT_GE(towing.wheels->wheelmeshes.size(), 2u);
    Object& first = *towing.wheels->wheelmeshes[0];
    towing.wheels->wheelmeshes[1] = {};
    towing.wheels->wheelcollider.at(0)->brakeTorque = 7;
    first.SetPosition({0, 40, 0});
    test::StepFrames(2);
    Vec3 position;
    engine::Quat rotation;
    towing.wheels->wheelcollider[0]->GetWorldPose(position, rotation);
    EXPECT_LT(glm::distance(first.Position(), position), 0.01f);
    EXPECT_EQ(towing.Brake(0), 7);
}

TEST(Trailer, AnglesWrapIntoAHalfTurnEitherWay)
{
    const std::pair<float, float> wrapped[] = {{0, 0},     {180, 180}, {181, -179}, {360, 0},
                                               {540, 180}, {-90, -90}, {-190, 170}, {725, 5}};
    for (const auto& [angle, expected] : wrapped)
        EXPECT_FLOAT_EQ(wrapangle(angle), expected) << angle;
    // A bound of -60 to 60: a left turn past -60 stops at 300, a right turn past 60 at 60.
    EXPECT_FLOAT_EQ(clampang(-80, -60, 60), 300);
    EXPECT_FLOAT_EQ(clampang(-30, -60, 60), 330);
    EXPECT_FLOAT_EQ(clampang(80, -60, 60), 60);
    EXPECT_FLOAT_EQ(clampang(30, -60, 60), 30);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
