#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_drift.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_light_system.h"
#include "scripts/city/vehicles/rv_mesh_deformer.h"
#include "scripts/city/vehicles/rv_spring_balance.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/town/town_builder.h"
#include "tests/support/engine_test.h"

#include <cmath>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

struct Drive {
    Object* car;
    RVVehicleController* controller;
    RVGearShift* gears;
    EnterOrExitCar* sounds;

    explicit Drive(std::string_view prefab = "Car3_tovrenna", Vec3 at = Vec3(0), float yaw = 0)
    {
        Object& ground = Object::Create("road_Test");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({2000, 1, 2000}));
        sounds = &Object::Create("Sounds").Add<EnterOrExitCar>();
        car = CarPrefabs::Spawn(prefab, nullptr, at, yaw);
        SetCarDriven(*car, true);
        PlayerVehicle::Set(car);
        controller = car->Get<RVVehicleController>();
        gears = car->Get<RVGearShift>();
        test::StepSeconds(1);
    }
    ~Drive() { DrivingInput::SetStick(0, 0); }

    float Along() const { return glm::dot(car->Get<engine::RigidBody>()->Velocity(), car->Forward()); }
    const engine::WheelCollider& FrontLeft() const
    {
        return *controller->m_wheelsettings.frontwheels.frontwheelcols.at(0);
    }
};

TEST(CarDriving, GasClimbsTheGearsWithTheirLabelAndTheEngineNoteRisesWithinAGear)
{
    Drive drive;
    EXPECT_EQ(drive.gears->GearLabel(), "1");
    drive.controller->GasButton_Down();
    std::vector<std::string> labels;
    float lowestPitch = 10, highestPitch = 0;
    const engine::AudioSource& engine = *drive.car->Get<engine::AudioSource>();
    for (int frame = 0; frame < 60 * 14; ++frame) {
        test::StepFrames(1);
        const std::string label = drive.gears->GearLabel();
        if (labels.empty() || labels.back() != label)
            labels.push_back(label);
        if (drive.gears->CurrentGear == 1) {
            lowestPitch = std::min(lowestPitch, engine.Pitch());
            highestPitch = std::max(highestPitch, engine.Pitch());
        }
    }
    EXPECT_THAT(labels, testing::IsSupersetOf({"1", "2", "3", "4"}));
    EXPECT_GT(highestPitch, lowestPitch + 0.3f);
    EXPECT_GT(drive.controller->CurrentSpeed, 90);
    EXPECT_GT(drive.car->Position().z, 150);
    EXPECT_NEAR(drive.car->Position().x, 0, 3);
    EXPECT_TRUE(drive.sounds->IsAccelerationPlaying());

    // A city car is brisk: it passes 50 in well under five seconds from rest.
    Drive fresh;
    fresh.car->SetPosition({40, 0, 0});
    test::StepSeconds(0.5f);
    fresh.controller->GasButton_Down();
    test::StepSeconds(4.5f);
    EXPECT_GT(fresh.controller->CurrentSpeed, 50);
}

// The nitro key burns the store with its sound once the car does 10 m/s, not from an empty store, and a brake ends it.
TEST(CarDriving, NitroBurnsWithItsSoundAboveTenMetresASecondUntilABrakeEndsIt)
{
    for (const float store : {50.f, 1.f}) {
        Drive drive;
        drive.controller->GasButton_Down();
        test::StepSeconds(5);
        ASSERT_GT(glm::length(drive.car->Get<engine::RigidBody>()->Velocity()), 10);
        drive.gears->NitroValue = store;
        DrivingInput::SetKey(drive.gears->NitroKey, true);
        test::StepSeconds(0.5f);
        DrivingInput::SetKey(drive.gears->NitroKey, false);
        const engine::AudioSource& boost = *drive.gears->NitroSoundSource;
        EXPECT_EQ(drive.gears->do_nitro, store > 1) << store;
        EXPECT_EQ(boost.IsPlaying(), store > 1) << store;
        EXPECT_EQ(drive.gears->NitroValue<store, store> 1) << store;

        drive.controller->GasButton_Up();
        drive.controller->BreakButton_Down();
        test::StepSeconds(0.2f);
        EXPECT_FALSE(drive.gears->do_nitro);
        EXPECT_FALSE(boost.IsPlaying());
        drive.controller->BreakButton_Up();
        test::Restart();
    }
}

// The pedals ask the town's car component for their sounds; a scene without one, such as the test track, hears none
// from them, though the brake lights still follow the pedals.
TEST(CarDriving, ThePedalsAskForSoundsOnlyOfTheTownsCarComponent)
{
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({2000, 1, 2000}));
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(0), 0);
    SetCarDriven(car, true);
    PlayerVehicle::Set(&car);
    RVVehicleController& controller = *car.Get<RVVehicleController>();
    const auto isPlaying = [](std::string_view clip) {
        return std::ranges::any_of(engine::World::FindAll<engine::AudioSource>(),
                                   [&](const engine::AudioSource* source) {
                                       return source->IsPlaying() && source->Clip() == engine::AudioClip::Find(clip);
                                   });
    };
    test::StepSeconds(1);
    controller.GasButton_Down();
    test::StepSeconds(2);
    EXPECT_FALSE(isPlaying(CarClips::Acceleration));
    controller.GasButton_Up();
    controller.ReverseButton_Down();
    test::StepFrames(2);
    EXPECT_TRUE(controller.breakPressed);
    EXPECT_TRUE(car.Get<RVLightSystem>()->IsBrakeLampOn());
    EXPECT_FALSE(isPlaying(CarClips::Brake));
}

// An air brake held at speed past its delay hisses once when it is let go, and only on a car that names its hiss; the
// hiss goes when its lifetime is up.
TEST(CarDriving, AnAirBrakeHissesOnceOnReleaseOnlyWhenTheCarNamesItsSound)
{
    for (const bool named : {false, true}) {
        Drive drive;
        EngineSettings& brakes = drive.controller->m_enginesettings;
        brakes.AirBrake = true;
        brakes.DelayTime = 0.05f;
        if (named)
            brakes.AirBrakeSourcePrefab = CarClips::AirBrake;
        drive.controller->GasButton_Down();
        test::StepSeconds(2);
        drive.controller->GasButton_Up();
        drive.controller->BreakButton_Down();
        test::StepSeconds(0.3f);
        EXPECT_TRUE(brakes.PlayAirSound) << named;
        EXPECT_EQ(engine::World::FindByName("AirBrake"), nullptr) << "no hiss while the brake is held";
        drive.controller->BreakButton_Up();
        test::StepFrames(3);
        EXPECT_FALSE(brakes.PlayAirSound);
        EXPECT_EQ(engine::World::FindByName("AirBrake") != nullptr, named) << named;
        EXPECT_EQ(brakes.AIrBrakeTransform.Get(), engine::World::FindByName("AirBrake"));
        if (named) {
            EXPECT_TRUE(brakes.AIrBrakeTransform->Get<engine::AudioSource>()->IsPlaying());
            test::StepSeconds(brakes.DestroyAirSound + 0.1f);
            EXPECT_FALSE(brakes.AIrBrakeTransform) << "the hiss is gone after its lifetime";
            EXPECT_EQ(engine::World::FindByName("AirBrake"), nullptr);
        }
        test::Restart();
    }
}

TEST(CarDriving, ReverseWhileRollingBrakesWithLightsAndSoundThenBacksAway)
{
    Drive drive;
    drive.controller->GasButton_Down();
    test::StepSeconds(3);
    drive.controller->GasButton_Up();
    const auto* brakeLights = drive.car->FindDescendant("BrakeLights")->Get<engine::MeshRenderer>();
    EXPECT_LT(brakeLights->material.glow, 0.5f);

    drive.controller->ReverseButton_Down();
    test::StepFrames(2);
    EXPECT_TRUE(drive.controller->breakPressed);
    EXPECT_EQ(brakeLights->material.glow, 1);
    EXPECT_TRUE(drive.car->Get<RVLightSystem>()->IsBrakeLampOn());
    EXPECT_TRUE(drive.sounds->Owner().FindDescendant("CarBrakeSound")->Get<engine::AudioSource>()->IsPlaying());
    EXPECT_FALSE(drive.sounds->IsAccelerationPlaying());

    test::StepSeconds(6);
    EXPECT_EQ(drive.controller->GetDrivingDirection(), DrivingDirection::Backward);
    EXPECT_LT(drive.Along(), -1);
    EXPECT_FALSE(drive.controller->breakPressed);
    for (const float value : {drive.car->Position().x, drive.car->Position().y, drive.car->Position().z})
        EXPECT_TRUE(std::isfinite(value));
}

// Below 5 m/s in reverse the gearbox gives the car its reverse power, and the rest of its step still runs: its brake
// step holds a car that is still rolling forward.
TEST(CarDriving, ReverseBelowFiveMetresASecondStillBrakesARollingCar)
{
    Drive drive;
    drive.controller->GasButton_Down();
    test::StepSeconds(0.6f);
    drive.controller->GasButton_Up();
    ASSERT_GT(drive.Along(), 0.5f);
    ASSERT_LT(drive.Along(), 5);
    drive.controller->ReverseButton_Down();
    DrivingInput::SetStick(0, -1);
    test::StepFrames(3);
    EXPECT_TRUE(drive.gears->isreverse);
    EXPECT_EQ(drive.gears->TopSpeed, drive.gears->ReverseTopSpeed);
    EXPECT_TRUE(drive.controller->breakPressed);
    EXPECT_GT(drive.FrontLeft().brakeTorque, 0);
    drive.controller->ReverseButton_Up();
}

TEST(CarDriving, TheStickSteersAndOnceLetGoTheWheelsStraightenAtOneUnitASecond)
{
    Drive drive;
    drive.controller->GasButton_Down();
    DrivingInput::SetStick(1, 0);
    test::StepSeconds(1);
    EXPECT_EQ(drive.controller->inputValueSteer, 1);
    EXPECT_GT(drive.FrontLeft().steerAngle, 10);
    const float headingBefore = engine::YawOf(drive.car->Rotation());

    DrivingInput::SetStick(0, 0);
    test::StepSeconds(0.5f);
    EXPECT_NEAR(drive.controller->inputValueSteer, 0.5f, 0.05f);
    test::StepSeconds(0.7f);
    EXPECT_EQ(drive.controller->inputValueSteer, 0);
    test::StepFrames(2);
    EXPECT_EQ(drive.FrontLeft().steerAngle, 0);
    EXPECT_GT(engine::YawOf(drive.car->Rotation()), headingBefore);

    // In manual mode the pedals no longer drive; whoever set it writes the direction.
    drive.controller->GasButton_Up();
    drive.controller->manualMode = true;
    drive.controller->driveDir = 0;
    drive.controller->ReverseButton_Down();
    test::StepFrames(3);
    EXPECT_EQ(drive.controller->driveDir, 0);
}

// A wheel keeps its own grip, takes the loose drift curves while drifting, an even grip sideways for a burnout, and
// gets its own back once neither is asked for.
TEST(CarDriving, ADriftOrABurnoutSwapsAWheelsGripAndLettingGoGivesItsOwnBack)
{
    Object& wheelObject = Object::Create("Wheel");
    auto& wheel = wheelObject.Add<engine::WheelCollider>();
    const engine::WheelFrictionCurve ownForward{0.3f, 1.2f, 0.7f, 0.6f, 1.5f},
        ownSideways{0.25f, 1.1f, 0.6f, 0.8f, 1.3f};
    wheel.forwardFriction = ownForward;
    wheel.sidewaysFriction = ownSideways;
    auto& drift = wheelObject.Add<RVDrift>();
    test::StepFrames(1);
    const engine::WheelFrictionCurve loose{5.75f, 3.83f, 2.95f, 2.99f, 1}, driftForward{0.4f, 1, 0.8f, 0.5f, 1},
        even{1, 1, 1, 1, 1};
    struct Case {
        bool dodrift, donut;
        engine::WheelFrictionCurve forward, sideways;
    };
    for (const auto& [dodrift, donut, forward, sideways] :
         {Case{false, false, ownForward, ownSideways}, Case{true, false, driftForward, loose},
          Case{false, false, ownForward, ownSideways}, Case{false, true, ownForward, even},
          Case{true, true, driftForward, even}, Case{false, false, ownForward, ownSideways}}) {
        drift.m_dodrift = dodrift;
        drift.m_donut = donut;
        test::StepFrames(1);
        EXPECT_EQ(wheel.forwardFriction, forward) << dodrift << donut;
        EXPECT_EQ(wheel.sidewaysFriction, sideways) << dodrift << donut;
    }
}

TEST(CarDriving, HardCorneringLeavesSkidMarksThatFadeAfterFiveSeconds)
{
    Drive drive;
    drive.controller->GasButton_Down();
    test::StepSeconds(7);
    ASSERT_GT(drive.controller->CurrentSpeed, 60);
    DrivingInput::SetStick(1, 0);
    int most = 0;
    bool skidded = false;
    for (int frame = 0; frame < 120; ++frame) {
        test::StepFrames(1);
        most = std::max(most, SkidMarks::Holder().StripCount());
        for (RVEffect* wheel : drive.car->GetAllInChildren<RVEffect>())
            skidded |= wheel->IsSkidding();
    }
    EXPECT_TRUE(skidded);
    EXPECT_GT(most, 4);
    SetCarDriven(*drive.car, false);
    test::StepSeconds(4.5f);
    EXPECT_GT(SkidMarks::Holder().StripCount(), 0);
    test::StepSeconds(1);
    EXPECT_EQ(SkidMarks::Holder().StripCount(), 0);
}

// The four tyres smoke into the car's one emitter, drawn as one model, each puff born where a wheel meets the road.
TEST(CarDriving, HardCorneringPuffsSmokeIntoTheCarsOneEmitterAtTheWheels)
{
    Drive drive("Car3_tovrenna", {40, 0, 25});
    const std::vector<engine::ParticleEmitter*> emitters = drive.car->GetAllInChildren<engine::ParticleEmitter>();
    ASSERT_EQ(emitters.size(), 1u);
    const engine::ParticleEmitter& smoke = *emitters.front();
    drive.controller->GasButton_Down();
    test::StepSeconds(7);
    DrivingInput::SetStick(1, 0);
    for (int frame = 0; frame < 120 && smoke.ParticleCount() == 0; ++frame)
        test::StepFrames(1);
    ASSERT_GT(smoke.ParticleCount(), 0) << "the car never skidded";
    test::StepFrames(1);

    std::vector<Vec3> contacts;
    for (const engine::WheelCollider* wheel : drive.car->GetAllInChildren<engine::WheelCollider>())
        contacts.push_back(wheel->Owner().Position() - wheel->Owner().Rotation() * engine::Axis::Up * wheel->radius);
    const auto* drawn = smoke.Owner().Get<engine::MeshRenderer>();
    ASSERT_TRUE(drawn && drawn->instances && !drawn->instances->empty());
    const engine::Mat4 world = smoke.Owner().WorldMatrix();
    for (const engine::MeshInstance& puff : *drawn->instances) {
        const Vec3 at(world * glm::vec4(puff.position, 1));
        float nearest = 1e9f;
        for (const Vec3& contact : contacts)
            nearest = std::min(nearest, glm::distance(at, contact));
        EXPECT_LT(nearest, 0.5f) << "a puff a frame or two old stands off every wheel";
    }
}

TEST(CarDriving, FourToTenHitsWreckTheDrivenCarWhichFreezesAndBlinksItsBar)
{
    Drive drive;
    Object& wall = Object::Create("Wall");
    VehicleCollisionHelper& helper = *drive.car->Get<VehicleCollisionHelper>();
    engine::RigidBody& body = *drive.car->Get<engine::RigidBody>();
    const auto hit = [&] { body.Contacted.Raise({wall, drive.car->Position(), {0, 0, -1}, 8}); };

    hit();
    hit();
    test::StepSeconds(1);
    EXPECT_GE(helper.Health(), 71);
    EXPECT_LE(helper.Health(), 90);
    // The bar shows from the hit's half second on, and 3 s later fades out.
    const CharacterWorldUI& bar = *drive.car->GetInChildren<CharacterWorldUI>();
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.Opacity(), 1);
    test::StepSeconds(2.75f);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_GT(bar.Opacity(), 0.2f);
    EXPECT_LT(bar.Opacity(), 0.8f);
    test::StepSeconds(0.5f);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(bar.Opacity(), 1);

    // Neither the road nor a car not being driven takes harm.
    Object& road = Object::Create("square sidewalk 3");
    body.Contacted.Raise({road, drive.car->Position(), {0, 1, 0}, 8});
    int hits = 1;
    while (!helper.IsWrecked() && hits < 20) {
        test::StepSeconds(3.6f);
        hit();
        ++hits;
        test::StepSeconds(0.6f);
    }
    EXPECT_TRUE(helper.IsWrecked());
    EXPECT_GE(hits, 4);
    EXPECT_LE(hits, 10);
    EXPECT_TRUE(body.IsKinematic());
    const int wreckedAt = helper.Health();
    hit();
    test::StepSeconds(4);
    EXPECT_EQ(helper.Health(), wreckedAt);

    PlayerVehicle::Set(nullptr);
    Drive parked("Car5_tovrenna", {30, 0, 0});
    PlayerVehicle::Set(drive.car);
    parked.car->Get<engine::RigidBody>()->Contacted.Raise({wall, parked.car->Position(), {0, 0, -1}, 8});
    test::StepSeconds(1);
    EXPECT_EQ(parked.car->Get<VehicleCollisionHelper>()->Health(), 100);
}

// A car driven into a house and held against it with the gas, the wheel turned one way and the other, takes the
// crash's one hit and none from leaning on the wall, however often the wall is touched again as the springs settle,
// and backs away as soon as reverse is held, by the screen's pedal or by the Down key.
TEST(CarDriving, ACarHeldAgainstAHouseIsNotWreckedByItAndBacksAwayUnderReverse)
{
    for (const bool byKey : {false, true}) {
        Object& root = Object::Create("Town");
        BuildTown(root);
        Object& house = *engine::World::FindByName("Flats_11_13 Building");
        const Vec3 inward = engine::Normalized(Vec3(-house.Position().x, 0, -house.Position().z));
        Object* car = CarPrefabs::Spawn("ParcelVan_tovrenna", nullptr, house.Position() + inward * 14.f, 0);
        car->LookAt(house.Position());
        SetCarDriven(*car, true);
        PlayerVehicle::Set(car);
        auto& controller = *car->Get<RVVehicleController>();
        const auto& helper = *car->Get<VehicleCollisionHelper>();
        engine::RigidBody& body = *car->Get<engine::RigidBody>();
        test::StepSeconds(1);
        controller.GasButton_Down();
        test::StepSeconds(3);
        ASSERT_LT(helper.Health(), 100) << "the car never met the house";
        const int afterCrash = helper.Health();
        // In a window the held car meets the wall anew every few frames at a few centimetres a second.
        for (const float steer : {0.f, -1.f, 1.f}) {
            DrivingInput::SetStick(steer, 0);
            for (int touch = 0; touch < 14; ++touch) {
                body.Contacted.Raise({house, car->Position() + car->Forward() * 2.f, -car->Forward(), 0.06f});
                test::StepSeconds(0.5f);
            }
        }
        controller.GasButton_Up();
        DrivingInput::SetStick(0, 0);
        EXPECT_EQ(helper.Health(), afterCrash) << byKey;
        EXPECT_FALSE(body.IsKinematic()) << byKey;
        const float pressedAt = glm::distance(car->Position(), house.Position());
        if (byKey)
            engine::Input::HoldDirection(engine::Input::Direction::Down, true);
        else
            controller.ReverseButton_Down();
        test::StepSeconds(2);
        EXPECT_GT(glm::distance(car->Position(), house.Position()), pressedAt + 1) << byKey;
        EXPECT_EQ(car->Get<RVGearShift>()->GearLabel(), "R") << byKey;
        engine::Input::ReleaseAllDirections();
        test::Restart();
    }
}

// The keys press the pedals of the car the player drives and of no other: an opponent whose gas is held by the race
// keeps it held when the player presses and lets go of the up key, and the down key puts no other car in reverse.
TEST(CarDriving, TheKeysPressOnlyThePedalsOfTheCarThePlayerDrives)
{
    Drive drive;
    Object& other = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(8, 0, 0), 0);
    SetCarDriven(other, true);
    RVVehicleController& opponent = *other.Get<RVVehicleController>();
    test::StepFrames(2);
    opponent.GasButton_Down();
    engine::Input::HoldDirection(engine::Input::Direction::Up, true);
    test::StepFrames(3);
    EXPECT_TRUE(drive.controller->gasPressed);
    engine::Input::HoldDirection(engine::Input::Direction::Up, false);
    engine::Input::HoldDirection(engine::Input::Direction::Down, true);
    test::StepFrames(3);
    EXPECT_FALSE(drive.controller->gasPressed);
    EXPECT_TRUE(drive.controller->reversePressed);
    EXPECT_TRUE(opponent.gasPressed) << "the race holds the opponent's gas";
    EXPECT_FALSE(opponent.reversePressed);
    engine::Input::ReleaseAllDirections();
    test::StepFrames(2);
    EXPECT_FALSE(drive.controller->reversePressed);
    EXPECT_TRUE(opponent.gasPressed);

    // Nor does the stick steer any car but the player's.
    DrivingInput::SetStick(1, 0);
    test::StepFrames(3);
    EXPECT_EQ(drive.controller->inputValueSteer, 1);
    EXPECT_TRUE(drive.controller->rightPressed);
    EXPECT_EQ(opponent.inputValueSteer, 0);
    EXPECT_FALSE(opponent.rightPressed);
}

// The roads end short of the ground's edge: a car that runs on past the end of one stops at the edge of the town
// instead of falling out of the world.
TEST(CarDriving, TheTownsEdgeHoldsACarDrivenPastTheEndOfARoad)
{
    Object& root = Object::Create("Town");
    const Town town = BuildTown(root);
    for (const auto& [at, heading] :
         {std::pair(Vec3(76, 0.3f, 21), Vec3(1, 0, 0)), {Vec3(-21, 0.3f, -76), Vec3(0, 0, -1)}}) {
        Object* car = CarPrefabs::Spawn("Car3_tovrenna", nullptr, at, 0);
        car->LookAt(at + heading);
        SetCarDriven(*car, true);
        test::StepFrames(2);
        car->Get<engine::RigidBody>()->SetVelocity(heading * 15.f);
        car->Get<RVVehicleController>()->GasButton_Down();
        test::StepSeconds(4);
        EXPECT_GT(car->Position().y, -1) << at.x << " " << at.z;
        EXPECT_LT(glm::dot(car->Position(), heading), 84) << at.x << " " << at.z;
        car->Destroy();
        test::StepFrames();
    }
}

// With both pedals let go, a car rolling at 15 mph, forwards or in reverse, slows and comes to rest within a few
// seconds, its speed reading 0 mph, and stays there.
TEST(CarDriving, ACarLetGoAtFifteenMphRollsToRestWithinAFewSeconds)
{
    for (const bool forwards : {true, false}) {
        Drive drive;
        const auto& helper = *drive.car->Get<VehicleCollisionHelper>();
        forwards ? drive.controller->GasButton_Down() : drive.controller->ReverseButton_Down();
        for (int frame = 0; frame < 60 * 8 && std::abs(drive.Along()) < 6.7f; ++frame)
            test::StepFrames(1);
        forwards ? drive.controller->GasButton_Up() : drive.controller->ReverseButton_Up();
        ASSERT_GE(std::abs(drive.Along()), 6.7f) << forwards;
        EXPECT_EQ(drive.Along() > 0, forwards);

        test::StepSeconds(1);
        EXPECT_LT(std::abs(drive.Along()), 6) << forwards;
        test::StepSeconds(3);
        EXPECT_LT(std::abs(drive.Along()), 0.1f) << forwards;
        EXPECT_EQ(helper.ReturnPoliceCarSpeed(), 0) << forwards;
        const Vec3 stoppedAt = drive.car->Position();
        test::StepSeconds(2);
        EXPECT_LT(glm::distance(drive.car->Position(), stoppedAt), 0.05f) << forwards;
        test::Restart();
    }
}

TEST(CarDriving, TheLargestBrakeStopsAFastCarWithoutUpsettingThePhysics)
{
    Drive drive;
    EXPECT_EQ(drive.controller->m_enginesettings.MaxBrakeForce, std::numeric_limits<float>::max());
    drive.controller->GasButton_Down();
    test::StepSeconds(5);
    drive.controller->GasButton_Up();
    drive.controller->BreakButton_Down();
    const float speed = drive.controller->CurrentSpeed;
    test::StepSeconds(4);
    EXPECT_GT(speed, 40);
    EXPECT_LT(drive.controller->CurrentSpeed, 1);
    EXPECT_EQ(drive.car->Get<engine::RigidBody>()->LinearDamping(), 1);
    for (const float value : {drive.car->Position().x, drive.car->Position().y, drive.car->Position().z,
                              drive.controller->Rpm, drive.gears->EngineRpm})
        EXPECT_TRUE(std::isfinite(value));
    EXPECT_LT(std::abs(drive.car->Position().x), 3);
}

// The driven wheels share the gearbox's torque by the drive type; in neutral they get none. Off the ground the body
// turns against the air's damping, back on it the damping it was built with.
TEST(CarDriving, TheDriveTypeSharesTheTorqueAndAWheelInTheAirTakesTheAirsDamping)
{
    Drive drive;
    RVVehicleController& controller = *drive.controller;
    engine::RigidBody& body = *drive.car->Get<engine::RigidBody>();
    const float builtDamping = body.AngularDamping();
    auto& wheels = controller.m_wheelsettings;
    const auto torques = [&] {
        std::vector<float> each;
        for (const auto* list : {&wheels.frontwheels.frontwheelcols, &wheels.rearwheels.rearwheelcols})
            for (const auto& wheel : *list)
                each.push_back(wheel->motorTorque);
        return each;
    };
    const auto setAll = [&](float torque) {
        for (const auto* list : {&wheels.frontwheels.frontwheelcols, &wheels.rearwheels.rearwheelcols})
            for (const auto& wheel : *list)
                wheel->motorTorque = torque;
    };
    ASSERT_EQ(wheels.frontwheels.frontwheelcols.size(), 2u);
    ASSERT_EQ(wheels.rearwheels.rearwheelcols.size(), 2u);
    drive.gears->isparking = drive.gears->isneutral = drive.gears->isclutching = false;
    drive.gears->do_nitro = false;
    controller.forceAppliedToWheels = 1000;

    const std::pair<CarDriveType, std::vector<float>> cases[] = {
        {CarDriveType::FourWheel, {250, 250, 250, 250}},
        {CarDriveType::RearWheel, {0, 0, 500, 500}},
        {CarDriveType::FrontWheel, {500, 500, 0, 0}},
    };
    for (const auto& [type, expected] : cases) {
        setAll(0);
        controller.m_enginesettings.m_cardrivetype = type;
        controller.AddTorqueToEngine(1, 0);
        EXPECT_EQ(torques(), expected) << static_cast<int>(type);
    }

    controller.m_isgrounded = false;
    controller.AddTorqueToEngine(1, 0);
    EXPECT_EQ(body.AngularDamping(), controller.AirDrag);
    controller.m_isgrounded = true;
    controller.AddTorqueToEngine(1, 0);
    EXPECT_EQ(body.AngularDamping(), builtDamping);

    setAll(7);
    controller.m_enginesettings.m_cardrivetype = CarDriveType::RearWheel;
    drive.gears->isneutral = true;
    controller.m_isgrounded = false;
    controller.AddTorqueToEngine(1, 0);
    EXPECT_EQ(torques(), (std::vector<float>{7, 7, 0, 0})) << "only the driven wheels are let go";
    EXPECT_EQ(body.AngularDamping(), builtDamping) << "nor is the damping changed in neutral";
}

TEST(CarDriving, AntiRollBarsKeepTheCarLevelInABend)
{
    Drive drive;
    drive.controller->GasButton_Down();
    test::StepSeconds(4);
    DrivingInput::SetStick(0.6f, 0);
    float steepest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        test::StepFrames(1);
        const Vec3 up = drive.car->Rotation() * engine::Axis::Up;
        steepest = std::max(steepest, glm::degrees(std::acos(std::clamp(up.y, -1.f, 1.f))));
    }
    EXPECT_LT(steepest, 6);
    EXPECT_GT(drive.car->Position().y, -0.2f);
}

TEST(CarDriving, ADentMovesOnlyWhatLiesNearTheImpactAndNoFurtherThanItsLimit)
{
    engine::MeshData mesh;
    for (const Vec3 point : {Vec3(0), Vec3(0.2f, 0, 0), Vec3(2, 0, 0)})
        mesh.vertices.push_back({point});
    const engine::MeshData original = mesh;
    // A floating body that the test sets going, with nothing stepped in between.
    Object& car = Object::Create("Dented");
    car.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(1)));
    engine::RigidBody& body = car.Add<engine::RigidBody>(1000);
    body.SetUsesGravity(false);
    const RVMeshDeformer& deformer = car.Add<RVMeshDeformer>();
    test::StepFrames(1);
    const float sqrmaxdist = deformer.deformsettings.Maxdistance * deformer.deformsettings.Maxdistance;
    const auto dent = [&](engine::MeshData& into, Vec3 force, float speed) {
        body.SetVelocity({0, 0, speed});
        for (size_t i = 0; i < into.vertices.size(); ++i)
            deformer.UpdateVerts(i, into.vertices, Vec3(0), force, 0, 0, sqrmaxdist, original);
    };
    dent(mesh, {0, 0, -3}, 10);
    EXPECT_NEAR(glm::length(mesh.vertices[0].position), 0.1f, 1e-4f);
    EXPECT_LT(mesh.vertices[1].position.z, 0);
    EXPECT_EQ(mesh.vertices[2].position, Vec3(2, 0, 0));

    engine::MeshData gentle = original;
    dent(gentle, {0, 0, -0.1f}, 0);
    EXPECT_NEAR(gentle.vertices[0].position.z, -0.1f * 0.09f, 1e-5f);
}

// A car driven into a wall dents its body, whose dented faces get their normals worked out again; a car that lists no
// colliders of its own never dents.
TEST(CarDriving, ACrashDentsTheBodyAndTurnsItsNormalsUnlessTheCarListsNoColliders)
{
    const auto crash = [](bool withColliders, bool recalculate) {
        Drive drive;
        Object& wall = Object::Create("Wall");
        wall.SetPosition({0, 1, 30});
        wall.Add<engine::Collider>(engine::ColliderShape::Box({20, 2, 1}));
        RVMeshDeformer& deformer = *drive.car->Get<RVMeshDeformer>();
        EXPECT_FALSE(deformer.colliders.empty());
        if (!withColliders)
            deformer.colliders.clear();
        deformer.deformsettings.Recalute = recalculate;
        const engine::Mesh before = deformer.meshes.at(0)->mesh;
        drive.controller->GasButton_Down();
        test::StepSeconds(5);
        drive.controller->GasButton_Up();
        const engine::Mesh after = deformer.meshes.at(0)->mesh;
        int moved = 0, turned = 0;
        for (size_t i = 0; i < after->vertices.size(); ++i) {
            moved += after->vertices[i].position != before->vertices[i].position;
            turned += glm::distance(after->vertices[i].normal, before->vertices[i].normal) > 1e-3f;
        }
        return std::tuple(after != before, moved, turned);
    };
    const auto [dented, moved, turned] = crash(true, true);
    EXPECT_TRUE(dented);
    EXPECT_GT(moved, 0);
    EXPECT_GT(turned, 0);
    const auto [keptDented, keptMoved, keptTurned] = crash(true, false);
    EXPECT_GT(keptMoved, 0);
    EXPECT_EQ(keptTurned, 0);
    const auto [notDented, noMoved, noTurned] = crash(false, true);
    EXPECT_FALSE(notDented);
    EXPECT_EQ(noMoved, 0);

    // Two triangles folded along their shared edge: a corner of one face takes its normal, a corner of both their sum.
    engine::MeshData fold;
    for (const Vec3 point : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, -1)})
        fold.vertices.push_back({point, Vec3(1, 0, 0)});
    fold.indices = {0, 2, 1, 0, 1, 3};
    RVMeshDeformer::RecalculateNormals(fold);
    EXPECT_LT(glm::distance(fold.vertices[2].normal, Vec3(0, 1, 0)), 1e-5f);
    EXPECT_LT(glm::distance(fold.vertices[3].normal, Vec3(0, std::sqrt(0.5f), std::sqrt(0.5f))), 1e-5f);
    // The shared corners weigh each face by its area: the tilted one is the larger.
    EXPECT_LT(glm::distance(fold.vertices[0].normal, glm::normalize(Vec3(0, 2, 1))), 1e-5f);
}

// The town parks a dozen cars, several built alike: those share every mesh, baked or in detail, wherever they stand. A
// car of another paint shares only what the paint does not touch.
TEST(CarDriving, CarsBuiltAlikeShareTheirMeshes)
{
    const auto build = [](engine::Color paint, Vec3 at, float yaw) -> Object& {
        Object& root = Object::Create("Car");
        root.SetPosition(at);
        root.SetRotation(engine::Euler(0, yaw, 0));
        BuildCar(root, CarBodyStyle::Sedan, paint, CarLivery::Taxi);
        return root;
    };
    const auto meshOf = [](Object& car, std::string_view name) {
        return car.FindDescendant(name)->Get<engine::MeshRenderer>()->mesh;
    };
    Object& first = build(engine::Color::FromHex(0xF2C94C), Vec3(0), 0);
    Object& second = build(engine::Color::FromHex(0xF2C94C), {12, 0, 30}, 90);
    Object& other = build(engine::Color::FromHex(0x4A90D9), {-12, 0, 0}, 0);
    for (const char* part : {"BakedModel", "BakedLamps", "Body", "Glass", "HeadLamps", "DoorPanel", "FL", "TaxiSign"})
        EXPECT_EQ(meshOf(first, part), meshOf(second, part)) << part;
    for (const char* part : {"BakedModel", "Body", "DoorPanel"})
        EXPECT_NE(meshOf(first, part), meshOf(other, part)) << part;
    for (const char* part : {"BakedLamps", "Glass", "HeadLamps", "FL"})
        EXPECT_EQ(meshOf(first, part), meshOf(other, part)) << part;
    EXPECT_FALSE(meshOf(first, "BakedModel")->vertices.empty());
}

TEST(CarDriving, ACarWithoutAModelIsNeverTakenOut)
{
    EXPECT_TRUE(CarPrefabs::HasModel("Car3_tovrenna"));
    EXPECT_TRUE(CarPrefabs::HasModel(CarPrefabs::Police));
    EXPECT_FALSE(CarPrefabs::HasModel("Car999_tovrenna"));
    EXPECT_FALSE(CarPrefabs::HasModel(""));
    EXPECT_EQ(CarPrefabs::Spawn("Car999_tovrenna", nullptr, Vec3(0), 0), nullptr);
}

TEST(CarDriving, APoliceCarsLightBarFlashesRedAndBlueWhileItsSirenIsOn)
{
    Object* car = CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    VehicleCollisionHelper& helper = *car->Get<VehicleCollisionHelper>();
    Object& siren = *car->FindDescendant("PoliceSiren");
    EXPECT_FALSE(siren.IsActive());
    helper.PoliceSirenSwitch(true);
    std::set<float> redGlows;
    for (int frame = 0; frame < 40; ++frame) {
        test::StepFrames(1);
        redGlows.insert(siren.FindDescendant("Red")->Get<engine::MeshRenderer>()->material.glow);
    }
    EXPECT_EQ(redGlows.size(), 2u);
    EXPECT_TRUE(car->FindDescendant("SirenSound")->Get<engine::AudioSource>()->IsPlaying());
    helper.PoliceSirenSwitch(false);
    EXPECT_FALSE(siren.IsActive());
}

// A wheel mesh follows its collider each step; a front wheel without its mesh stops the rear ones following too. The
// readout takes the body's spin and the car's angles at the end of the step.
TEST(CarDriving, WheelMeshesFollowTheirCollidersUntilAFrontOneIsMissing)
{
    Drive drive("Car3_tovrenna", Vec3(0), 30);
    auto& wheels = drive.controller->m_wheelsettings;
    Object& rearMesh = *wheels.rearwheels.rearwheelmeshes.at(0);
    const auto pose = [](const engine::WheelCollider& wheel) {
        Vec3 position;
        engine::Quat rotation;
        wheel.GetWorldPose(position, rotation);
        return position;
    };
    rearMesh.SetPosition({0, 50, 0});
    test::StepFrames(2);
    EXPECT_LT(glm::distance(rearMesh.Position(), pose(*wheels.rearwheels.rearwheelcols.at(0))), 0.01f);
    EXPECT_NEAR(drive.controller->eularvec.y, 30, 0.5f);
    const float pitch = drive.controller->eularvec.x;
    EXPECT_LT(std::min(pitch, 360 - pitch), 5);
    EXPECT_LT(glm::distance(drive.controller->angvel, drive.car->Get<engine::RigidBody>()->AngularVelocity()), 0.01f);

    wheels.frontwheels.frontwheelmeshes.at(1) = {};
    rearMesh.SetPosition({0, 50, 0});
    test::StepFrames(2);
    EXPECT_LT(glm::distance(rearMesh.Position(), Vec3(0, 50, 0)), 0.01f);
}

// The steer balance turns the velocity with the car's heading, read as the car's Euler yaw from 0 to 360: a small turn
// through a heading of 180 is balanced, and one through 0, where that yaw wraps, is not.
TEST(CarDriving, TheSteerBalanceSkipsTheStepInWhichTheHeadingWrapsThroughZero)
{
    struct Case {
        float from, to;
        bool isBalanced;
    };
    float across = 0;
    for (const Case turn : {Case{175, 183, true}, Case{350, 358, true}, Case{4, 12, true}, Case{356, 4, false}}) {
        // Each case's car stands on open road, apart from the last one.
        Drive drive("Car3_tovrenna", Vec3(across += 20, 0, 0), turn.from);
        RVVehicleController& controller = *drive.controller;
        engine::RigidBody& body = *drive.car->Get<engine::RigidBody>();
        controller.SteerBalanceFactor = 1;
        drive.car->SetRotation(engine::Euler(0, turn.from, 0));
        controller.SteerBalance();
        drive.car->SetRotation(engine::Euler(0, turn.to, 0));
        const Vec3 velocity{5, 0, 0};
        body.SetVelocity(velocity);
        controller.SteerBalance();
        const Vec3 expected = turn.isBalanced ? engine::Euler(0, 8, 0) * velocity : velocity;
        EXPECT_LT(glm::distance(body.Velocity(), expected), 0.01f) << turn.from << " to " << turn.to;
    }
}

// With the manual box the clutch and the left shift key take a gear up, the clutch and the right shift key one down.
TEST(CarDriving, TheManualBoxShiftsWithTheClutchAndTheShiftKeys)
{
    Drive drive;
    drive.gears->shifttype = ShiftTpye::Manual;
    const auto press = [](char key) {
        DrivingInput::SetKey(key, true);
        test::StepFrames(2);
        DrivingInput::SetKey(key, false);
        test::StepFrames(2);
    };
    press(DrivingInput::LeftShift);
    EXPECT_EQ(drive.gears->CurrentGear, 1);

    DrivingInput::SetKey('C', true);
    press(DrivingInput::LeftShift);
    EXPECT_EQ(drive.gears->CurrentGear, 2);
    test::StepSeconds(0.6f); // an up-shift passes through half a second of neutral
    press(DrivingInput::RightShift);
    DrivingInput::SetKey('C', false);
    test::StepFrames(2);
    EXPECT_EQ(drive.gears->CurrentGear, 1);
}

// A key press is one press however many physics steps the frame it comes in has: two steps toggle neutral and
// parking once, and a frame with none leaves the press to the next step.
TEST(CarDriving, AKeyPressTogglesTheBoxOnceWhateverTheStepsOfItsFrame)
{
    Drive drive;
    drive.gears->AutoReverse = false;
    const auto press = [](char key, float frameSeconds) {
        DrivingInput::SetKey(key, true);
        DrivingInput::SetKey(key, false);
        engine::World::Step(frameSeconds);
        test::StepFrames(3);
    };
    press('N', 0.04f); // exactly two steps, whatever the frames before left over
    EXPECT_TRUE(drive.gears->isneutral);
    press('N', 0);
    EXPECT_FALSE(drive.gears->isneutral);
    press('P', 0.04f);
    EXPECT_TRUE(drive.gears->isparking);
    press('P', 0);
    EXPECT_FALSE(drive.gears->isparking);
    press('R', 0.04f);
    EXPECT_TRUE(drive.gears->isreverse);
    press('R', 0);
    EXPECT_FALSE(drive.gears->isreverse);

    // The manual box: a shift pressed in a frame without a step is still taken, and only once.
    drive.gears->shifttype = ShiftTpye::Manual;
    DrivingInput::SetKey('C', true);
    press(DrivingInput::LeftShift, 0);
    EXPECT_EQ(drive.gears->CurrentGear, 2);
    test::StepSeconds(0.6f);
    press(DrivingInput::RightShift, 0.04f);
    EXPECT_EQ(drive.gears->CurrentGear, 1);
    DrivingInput::SetKey('C', false);
    // A shift key without the clutch is not kept for later.
    press(DrivingInput::LeftShift, 0.04f);
    DrivingInput::SetKey('C', true);
    test::StepFrames(3);
    EXPECT_EQ(drive.gears->CurrentGear, 1);
    DrivingInput::SetKey('C', false);
}

// A new chain of marks opens with a strip from the ends worked out against where the last chain stopped, closing on
// the wheel's point.
TEST(CarDriving, ANewSkidChainOpensWithAStripClosingOnTheWheel)
{
    Drive drive;
    RVEffect& wheel = *drive.controller->m_wheelsettings.frontwheels.frontwheelcols.at(0)->Owner().Get<RVEffect>();
    wheel.generateskid.lastposition = drive.car->Position() + drive.car->Right() * 5.f;
    wheel.sidesliplimit = wheel.fowardsliplimit = 0;
    test::StepFrames(1);
    wheel.sidesliplimit = wheel.fowardsliplimit = 100;
    const engine::MeshRenderer& marks = *SkidMarks::Holder().Owner().Get<engine::MeshRenderer>();
    test::StepFrames(1);
    ASSERT_TRUE(marks.mesh);
    ASSERT_EQ(marks.mesh->vertices.size(), 4u);
    const auto corner = [&](size_t index) { return marks.mesh->vertices[index].position; };
    EXPECT_NEAR(glm::distance(corner(0), corner(1)), 2 * wheel.generateskid.width, 0.01f);
    EXPECT_LT(glm::distance(corner(2), corner(3)), 1e-4f);
    EXPECT_NEAR(glm::distance(corner(0), corner(2)), wheel.generateskid.width, 0.01f);
}

// The desktop's own keys drive as the pilot's do: the clutch and the left shift key, held in the window, take a gear
// up; N puts the car in neutral.
TEST(CarDriving, TheWindowsKeysReachTheGearbox)
{
    Drive drive;
    drive.gears->shifttype = ShiftTpye::Manual;
    const auto press = [](const char* key) {
        engine::Inspector::PressKey(key, true);
        test::StepFrames(2);
        engine::Inspector::PressKey(key, false);
        test::StepFrames(2);
    };
    ASSERT_EQ(drive.gears->CurrentGear, 1);
    engine::Inspector::PressKey("C", true);
    press("LeftShift");
    engine::Inspector::PressKey("C", false);
    EXPECT_EQ(drive.gears->CurrentGear, 2);
    test::StepSeconds(0.6f); // an up-shift passes through half a second of neutral
    EXPECT_FALSE(drive.gears->isneutral);
    press("N");
    EXPECT_TRUE(drive.gears->isneutral);
}

// The engine note picks its clip from the throttle, the speed and the gearbox, and its pitch from the engine's rpm. A
// car with no mode of its own plays the one clip of the simple mode whatever it does; the catalogue's cars ask for the
// four clips of the advanced mode.
// Traction control reads the last driven wheel whatever its contact: a wheel in the air brings no slip, so a car
// that leaves the ground does not keep cutting its torque for a spin it had on the road.
TEST(CarDriving, AWheelInTheAirBringsTheGearboxNoSlip)
{
    Drive drive;
    drive.gears->isneutral = false;
    drive.car->SetPosition(drive.car->Position() + Vec3(0, 30, 0));
    drive.car->Get<engine::RigidBody>()->SetVelocity(Vec3(0));
    test::StepSeconds(0.1f);
    ASSERT_FALSE(drive.FrontLeft().IsGrounded());
    EXPECT_EQ(drive.gears->forwardSlip, 0);
}

TEST(CarDriving, TheEngineNoteFollowsThrottleSpeedAndNeutral)
{
    Object& car = Object::Create("NoteTest");
    const engine::AudioSource& source = car.Add<engine::AudioSource>();
    RVGearShift& gears = car.Add<RVGearShift>();
    RVVehicleController& controller = car.Add<RVVehicleController>();
    // Held still, so that what the test sets is what the note reads.
    gears.SetEnabled(false);
    controller.SetEnabled(false);
    RVAudioSystem& note = car.Add<RVAudioSystem>();
    note.enginesound = engine::AudioClip::Find(CarClips::Horn);
    test::StepFrames(2);
    EXPECT_EQ(note.Playing(), note.enginesound);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Pitch(), note.PitchModifier) << "at rpm 0 the pitch is the modifier alone";

    note._soundtype = SoundType::Advanced;
    struct Case {
        bool neutral;
        float accel, speed, rpm;
        const engine::AudioClip* heard;
    };
    for (const Case& state : {
             Case{true, 0, 0, 0.5f, note.idle},
             Case{true, 0.05f, 0, 0.5f, note.acceleratehigh},
             Case{true, 0, 0, 0.6f, note.acceleratehigh},
             Case{false, 0.15f, 6, 2000, note.deccelarate},
             Case{false, -0.15f, 5, 2000, note.acceleratelow},
             Case{false, 0.16f, 5, 2000, note.acceleratehigh},
         }) {
        controller.Neutral = state.neutral;
        controller.Accel = state.accel;
        controller.CurrentSpeed = state.speed;
        gears.EngineRpm = state.rpm;
        test::StepFrames(2);
        EXPECT_EQ(note.Playing(), state.heard) << state.neutral << " " << state.accel << " " << state.speed;
        EXPECT_FLOAT_EQ(source.Pitch(), state.rpm / note.PitchMultiplier + note.PitchModifier);
    }
    for (const engine::AudioClip* clip : {note.idle, note.acceleratehigh, note.acceleratelow, note.deccelarate})
        EXPECT_NE(clip, nullptr);
    EXPECT_NE(note.idle, note.acceleratehigh);
    EXPECT_NE(note.acceleratelow, note.deccelarate);

    // The catalogue's cars have the advanced mode set.
    Drive drive;
    EXPECT_EQ(drive.car->Get<RVAudioSystem>()->_soundtype, SoundType::Advanced);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
