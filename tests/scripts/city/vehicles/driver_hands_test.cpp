#include "engine/animation/animator.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/rv_simple_ik_driving_system.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/vector_angle.hpp>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

struct Driver {
    Object* car = CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(0), 0);
    NPCCharacter& person = NPCCharacter::Spawn(PersonAged(30), nullptr);
    Object& wheel = Object::Create("SteeringWheel");
    RV_SimpleIkDrivingSystem& hands = person.Owner().Add<RV_SimpleIkDrivingSystem>();

    Driver()
    {
        hands.vehicleController = *car->Get<RVVehicleController>();
        hands.Steering = wheel;
        test::StepFrames(2);
    }
};

float WheelZ(const Object& wheel)
{
    return glm::degrees(glm::eulerAngles(wheel.LocalRotation()).z);
}

TEST(DriverHands, TheWheelTurnsAgainstTheSteeringUnlessTheSignIsPositive)
{
    Driver driver;
    driver.hands.vehicleController->Steer = 1;
    test::StepFrames(1);
    EXPECT_NEAR(WheelZ(driver.wheel), -25, 0.01f);
    driver.hands._sign = Sign::Positive;
    test::StepFrames(1);
    EXPECT_NEAR(WheelZ(driver.wheel), 25, 0.01f);
}

// The wheel's angles are the engine's own (roll about z, then pitch about x, then yaw about y): a wheel tilted
// towards the driver turns about its own column, and keeps its tilt.
TEST(DriverHands, ATiltedWheelTurnsAboutItsOwnColumn)
{
    Driver driver;
    driver.wheel.SetLocalRotation(engine::Euler(20, 0, 0));
    driver.hands.vehicleController->Steer = 1;
    test::StepFrames(1);
    const engine::Quat expected = engine::Euler(20, 0, -25);
    EXPECT_NEAR(std::abs(glm::dot(driver.wheel.LocalRotation(), expected)), 1.f, 1e-5f);
}

// The hands go to their grips only with a look point as well; then each lands on its own.
TEST(DriverHands, HandsHoldTheirGripsOnlyWithALookPoint)
{
    Driver driver;
    ASSERT_TRUE(driver.hands.animator);
    ASSERT_TRUE(driver.hands.rightArm.hand && driver.hands.leftArm.hand);
    const Vec3 chest = driver.person.Owner().Position() + Vec3(0, 1.15f, 0);
    Object& right = Object::Create("RightGrip");
    right.SetPosition(chest + Vec3(0.18f, -0.1f, 0.38f));
    Object& left = Object::Create("LeftGrip");
    left.SetPosition(chest + Vec3(-0.18f, -0.1f, 0.38f));
    driver.hands.RightHandIKTarget = right;
    driver.hands.LeftHandIkTarget = left;
    test::StepFrames(1);
    EXPECT_GT(glm::distance(driver.hands.rightArm.hand->Position(), right.Position()), 0.1f);

    Object& look = Object::Create("Road");
    look.SetPosition(chest + Vec3(0, 0.3f, 10));
    driver.hands.LookPos = look;
    test::StepFrames(1);
    EXPECT_LT(glm::distance(driver.hands.rightArm.hand->Position(), right.Position()), 0.01f);
    EXPECT_LT(glm::distance(driver.hands.leftArm.hand->Position(), left.Position()), 0.01f);
}

// The head turns to the look point by the head and look weights, and the clamp narrows how far it may turn: from a
// half turn at 0, a quarter at 0.5, to none at 1.
TEST(DriverHands, TheClampNarrowsHowFarTheHeadTurnsToTheLookPoint)
{
    Driver driver;
    ASSERT_TRUE(driver.hands.head);
    Object& right = Object::Create("RightGrip");
    Object& left = Object::Create("LeftGrip");
    driver.hands.RightHandIKTarget = right;
    driver.hands.LeftHandIkTarget = left;
    driver.hands.LookWeight = 1;
    driver.hands.HeadWeight = 1;
    const Vec3 facing = driver.hands.head->Rotation() * engine::Axis::Forward;
    // Behind the driver and off to one side: 135 degrees from where the head faces.
    const Vec3 side = glm::normalize(glm::cross(facing, engine::Axis::Up));
    Object& look = Object::Create("BackSeat");
    look.SetPosition(driver.hands.head->Position() + (side - facing) * 3.f);
    driver.hands.LookPos = look;

    const struct {
        float clamp;
        float degrees;
    } cases[] = {{0, 135}, {0.5f, 90}, {0.75f, 45}, {1, 0}};
    for (const auto& [clamp, degrees] : cases) {
        driver.hands.ClampWeight = clamp;
        test::StepFrames(1);
        const Vec3 now = driver.hands.head->Rotation() * engine::Axis::Forward;
        EXPECT_NEAR(glm::degrees(glm::angle(glm::normalize(facing), glm::normalize(now))), degrees, 1.f)
            << "clamp " << clamp;
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
