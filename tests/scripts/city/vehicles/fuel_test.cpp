#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/race/rv_vehicle_ai.h"
#include "scripts/city/vehicles/rv_fuel.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A store on a body that falls freely, so that it moves in every frame, or on one that stays put.
RVFuelManager& Tank(float amount, bool moves)
{
    Object& car = Object::Create("Car");
    car.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(1)));
    car.Add<engine::RigidBody>(1000.f, !moves);
    RVFuelManager& fuel = car.Add<RVFuelManager>();
    fuel.FuelAmount = amount;
    return fuel;
}

TEST(Fuel, EachMovingFrameTakesTheSameAndTheStoreIsEmptyBelowTwo)
{
    RVFuelManager& resting = Tank(5000, false);
    RVFuelManager& full = Tank(5000, true);
    RVFuelManager& last = Tank(1, true);
    // Under way first: a body has no speed before its first physics step.
    test::StepFrames(1);
    full.FuelAmount = resting.FuelAmount = 5000;
    last.FuelAmount = 1;
    test::StepFrames(2499);
    EXPECT_EQ(resting.FuelAmount, 5000);
    EXPECT_EQ(full.FuelAmount, 2);
    EXPECT_FALSE(full.Empty);
    EXPECT_EQ(last.FuelAmount, -1) << "a last use leaves a little below nothing, and then none is used";
    EXPECT_TRUE(last.Empty);
    test::StepFrames(1);
    EXPECT_EQ(full.FuelAmount, 0);
    EXPECT_TRUE(full.Empty);
}

// Two presses in two frames: off with the stop sound, then on again, the start sound in its place and the engine
// back to idle; while off the store keeps what it holds.
TEST(Fuel, TheIgnitionKeySwitchesTheEngineOffAndOnWithItsSoundsAndStopsTheDraining)
{
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(0), 0);
    RVFuelManager& fuel = car.Add<RVFuelManager>();
    RVIgnition& ignition = car.Add<RVIgnition>();
    test::StepFrames(2);
    ASSERT_TRUE(ignition.On);
    EXPECT_TRUE(ignition.StartSound->IsPlaying());

    const auto press = [&] {
        DrivingInput::SetKey(ignition.IngnitionKey, true);
        test::StepFrames(1);
        DrivingInput::SetKey(ignition.IngnitionKey, false);
    };
    press();
    EXPECT_FALSE(ignition.On);
    EXPECT_TRUE(ignition.StopSound->IsPlaying());
    EXPECT_FALSE(ignition.StartSound->IsPlaying());
    EXPECT_FALSE(fuel.IsEnabled());
    car.Get<engine::RigidBody>()->SetKinematic(false);
    car.Get<engine::RigidBody>()->SetVelocity({0, 0, 5});
    const float kept = fuel.FuelAmount;
    test::StepFrames(3);
    EXPECT_EQ(fuel.FuelAmount, kept);

    car.Get<RVGearShift>()->EngineRpm = 40;
    press();
    EXPECT_TRUE(ignition.On);
    EXPECT_TRUE(ignition.StartSound->IsPlaying());
    EXPECT_FALSE(ignition.StopSound->IsPlaying());
    EXPECT_EQ(car.Get<RVGearShift>()->EngineRpm, 0);
    EXPECT_TRUE(fuel.IsEnabled());
}

// An AI driver whose tank runs dry gives no more throttle and its engine falls silent, step after step.
TEST(Fuel, AnAIDriverWithAnEmptyTankStaysWithoutThrottleAndSound)
{
    Object& car = Object::Create("Car");
    car.Add<engine::RigidBody>(1000.f, true);
    engine::AudioSource& engineSound = car.Add<engine::AudioSource>();
    RVVehicleAI& ai = car.Add<RVVehicleAI>();
    car.Add<RVFuelManager>().FuelAmount = 1;
    test::StepFrames(1);
    engineSound.Play();
    test::StepFrames(10);
    EXPECT_EQ(ai.accel, 0);
    EXPECT_FALSE(engineSound.IsPlaying());
}

// An AI driver's car ignores the key, and its driver, sound and store rest while its engine is off.
TEST(Fuel, AnAIDriversCarIgnoresTheKeyAndItsDriverRestsWhileTheEngineIsOff)
{
    Object& car = Object::Create("Car");
    car.Add<engine::RigidBody>(1000.f, true);
    const engine::AudioSource& engineSound = car.Add<engine::AudioSource>();
    RVVehicleAI& ai = car.Add<RVVehicleAI>();
    RVFuelManager& fuel = car.Add<RVFuelManager>();
    RVIgnition& ignition = car.Add<RVIgnition>();
    ignition.type = RVIgnition::Type::Ai;
    DrivingInput::SetKey(ignition.IngnitionKey, true);
    test::StepFrames(1);
    DrivingInput::SetKey(ignition.IngnitionKey, false);
    EXPECT_TRUE(ignition.On);
    EXPECT_TRUE(ai.IsEnabled());

    ignition.On = false;
    test::StepFrames(1);
    EXPECT_FALSE(ai.IsEnabled());
    EXPECT_FALSE(fuel.IsEnabled());
    EXPECT_FALSE(engineSound.IsEnabled());
    EXPECT_TRUE(ignition.StopSound->IsPlaying());
    ignition.On = true;
    test::StepFrames(1);
    EXPECT_TRUE(ai.IsEnabled());
    EXPECT_TRUE(ignition.StartSound->IsPlaying());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
