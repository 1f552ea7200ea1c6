#include "engine/animation/animator.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/rv_simple_ik_driving_system.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <glm/gtx/euler_angles.hpp>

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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
