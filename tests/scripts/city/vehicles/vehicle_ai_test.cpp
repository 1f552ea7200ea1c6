/*
 * Puts RVVehicleAI into one known state after another by writing its public fields, calls a single
 * step of it by hand, and reads back the steering angle, gear, torques, velocity or waypoint. Each
 * test steps the world first, since that is when the component sets itself up (the route's nodes,
 * for one, are in place afterwards), and writes its inputs only then. Tests that loop over whole
 * set-ups restart the engine each round.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/race/rv_vehicle_ai.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "tests/support/engine_test.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The size is the box's full extent, so a block reaches half of it to either side of its centre.
// The tag is set along with the collider, as the AI is meant to meet the block as an obstacle.
Object& Obstacle(Vec3 centre, Vec3 size)
{
    Object& block = Object::Create("Block");
    block.SetTag("Obstacles");
    block.SetPosition(centre);
    block.Add<engine::Collider>(engine::ColliderShape::Box(size));
    return block;
}

// The front rays: a wall across the way, something narrow on the right of the middle, something on the left only, and
// the left side sensor alone.
TEST(VehicleAI, TheFrontRaysAndSideSensorsSteerAwayByHowMuchTheySee)
{
    struct Case {
        const char* what;
        Vec3 centre, size;
        bool leftSide;
        // A multiple of maxsteerangle. Something on the left gives a positive value, so positive
        // steers to the right.
        float expected;
    };
    // The narrow block spans x from -0.05 to 0.3 and so covers the middle and the right; the left
    // one spans -0.4 to -0.1 and stops short of the middle. The last block stands 60 away, leaving
    // the answer to the side sensor.
    const Case cases[] = {
        {"wide wall", {0, 0, 15}, {10, 2, 1}, false, -1},
        {"narrow, middle and right", {0.125f, 0, 15}, {0.35f, 2, 1}, false, -2},
        {"left only", {-0.25f, 0, 15}, {0.3f, 2, 1}, false, 1},
        {"left side sensor", {0, 0, 60}, {1, 1, 1}, true, 0.58f},
    };
    for (const Case& each : cases) {
        test::Restart();
        Object& car = Object::Create("Car");
        RVVehicleAI& ai = car.Add<RVVehicleAI>();
        Obstacle(each.centre, each.size);
        Object& left = Object::Create("LeftSensor", &car);
        Object& right = Object::Create("RightSensor", &car);
        ai.sensor.sidesensor._Leftsidesensors = left.Add<RVSideSensors>();
        ai.sensor.sidesensor._Rightsidesensors = right.Add<RVSideSensors>();
        ai.sensor.sidesensor._Leftsidesensors->avoid = each.leftSide;
        test::StepFrames(1);
        // Cleared after the stepped frame, so that the angle read below comes from this one call.
        ai.targetangle = 0;
        ai.DetectObstacles();
        EXPECT_TRUE(ai.isavoiding) << each.what;
        EXPECT_NEAR(ai.targetangle, each.expected * ai.maxsteerangle, 1e-4f) << each.what;
    }
}

TEST(VehicleAI, GearsClimbAtEachGearsTopAndFallBackBelowTheOneBefore)
{
    Object& car = Object::Create("Car");
    car.Add<engine::RigidBody>(1000.f, true);
    RVVehicleAI& ai = car.Add<RVVehicleAI>();
    test::StepFrames(1);
    EXPECT_EQ(ai.topspeed, 20);
    // Each row starts from the gear the row before left. 21 passes the first top of 20, and 41
    // passes 40; then 39 is under second gear's 40, and 10 under first gear's 20, so each drops
    // one gear.
    const std::tuple<float, int, float> steps[] = {{21, 2, 40}, {41, 3, 60}, {39, 2, 40}, {10, 1, 20}};
    for (const auto& [speed, gear, top] : steps) {
        ai.currentspeed = speed;
        ai.Gear();
        EXPECT_EQ(ai.gearshift.currentgear, gear) << speed;
        EXPECT_FLOAT_EQ(ai.topspeed, top) << speed;
    }
}

// Torque goes to the driven wheels only, and braking is all or nothing.
TEST(VehicleAI, ARearWheelDriveSplitsItsTorqueBetweenTheRearWheelsAndBrakesWithAllItHas)
{
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(0), 0);
    SetCarDriven(car, true);
    // The player's controller works the same wheels, so it is switched off to leave their torques
    // to the AI.
    car.Get<RVVehicleController>()->SetEnabled(false);
    RVVehicleAI& ai = car.Add<RVVehicleAI>();
    ai.UseWheelsOf(car);
    ai.drivetype = DriveType::RearWheel;
    test::StepFrames(1);
    // A marker value: still 7 after Drive, it shows that the front wheels were not written to at
    // all, not even with zero.
    ai.wheelsettings.frontwheel.frontwheelcol[0]->motorTorque = 7;
    ai.accel = 1;
    ai.mul = 1;
    // With accel and mul at 1, the 800 is shared by two rear wheels, 400 each.
    ai.forceAppliedToWheels = 800;
    ai.isbraking = false;
    ai.Drive();
    EXPECT_EQ(ai.wheelsettings.rearwheel.rearwheelcol[1]->motorTorque, 400);
    EXPECT_EQ(ai.wheelsettings.frontwheel.frontwheelcol[0]->motorTorque, 7);
    ai.isbraking = true;
    ai.Drive();
    ai.Braking();
    EXPECT_EQ(ai.wheelsettings.rearwheel.rearwheelcol[0]->motorTorque, 0);
    EXPECT_EQ(ai.wheelsettings.frontwheel.frontwheelcol[1]->brakeTorque, std::numeric_limits<float>::max());
}

TEST(VehicleAI, ACappedSpeedIsCutToTheSmoothSpeedInOneStep)
{
    Object& car = Object::Create("Car");
    car.Add<engine::Collider>(engine::ColliderShape::Box({2, 1, 4}));
    engine::RigidBody& body = car.Add<engine::RigidBody>(1000.f);
    // The speed is measured as the length of the whole velocity, so a fall would add to it.
    body.SetUsesGravity(false);
    RVVehicleAI& ai = car.Add<RVVehicleAI>();
    test::StepFrames(2);
    // VehicleSpeedUnit turns the body's velocity into the speed the AI counts in: the car starts
    // at 40 and must come out at 25.
    body.SetVelocity({0, 0, 40 / VehicleSpeedUnit});
    ai.capespeed = true;
    ai.CarSpeed();
    EXPECT_NEAR(glm::length(body.Velocity()) * VehicleSpeedUnit, 25, 0.01f);
}

// A one-way route brakes for good at its last waypoint; a loop goes on with the first.
TEST(VehicleAI, AOneWayRouteEndsInTheBrakesAndALoopCarriesOn)
{
    for (const AiWrapMode mode : {AiWrapMode::Once, AiWrapMode::Continous}) {
        test::Restart();
        Object& route = Object::Create("Route");
        // Waypoints at z 20, 40 and 60.
        for (int index = 0; index < 3; ++index)
            Object::Create("Point", &route).SetPosition({0, 0, 20.f * static_cast<float>(index + 1)});
        Object& car = Object::Create("Car");
        car.Add<engine::RigidBody>(1000.f, true);
        RVVehicleAI& ai = car.Add<RVVehicleAI>();
        ai.path = route;
        ai._wrapmode = mode;
        test::StepFrames(1);
        ASSERT_EQ(ai.nodes.size(), 3u);
        ai.currentnode = 2;
        ai.AI_Behavoiur();
        EXPECT_EQ(ai.isbraking, mode == AiWrapMode::Once);
        // One short of the last waypoint at 60, near enough to count as reached. DetectObstacles
        // also moves the route on, from node 2 to node 0 in both modes, so it is the brakes and
        // not the index that end a one-way route.
        car.SetPosition({0, 0, 59});
        ai.DetectObstacles();
        EXPECT_EQ(ai.currentnode, 0) << "the route always wraps its waypoints";
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
