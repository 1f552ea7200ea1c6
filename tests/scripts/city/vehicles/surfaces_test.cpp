/*
 * Builds small scenes in the engine's test world and checks the vehicle scripts by what they do to
 * the objects in them. A surface system is added to the wheel of a spawned car and read back at
 * once, with no frame stepped. The managers and the car switcher work over frames instead, so
 * those tests set up the scene first, step it, and only then read parents, lists and component
 * states.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_surfaces.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

TEST(Surfaces, AWheelTakesTheSceneSurfacesAndASoundAtItsTyre)
{
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, engine::Vec3(0), 0);
    engine::WheelCollider& wheel = *car.GetInChildren<engine::WheelCollider>();
    RVSurfaceSystem& surfaces = wheel.Owner().Add<RVSurfaceSystem>();
    ASSERT_TRUE(surfaces.surfacepreset);
    EXPECT_EQ(surfaces.surfacepreset->addsurface.front().SurfaceName, "Asphalt");
    surfaces.surfacepreset->SetDefualts(1);
    EXPECT_EQ(surfaces.surfacepreset->addsurface[1].SurfaceName, "NewSurfacePreset1");
    ASSERT_TRUE(surfaces.Source);
    // The sound sits where the tyre meets the road: a hub at height 0.35 with radius 0.3 puts it
    // at 0.05.
    EXPECT_NEAR(surfaces.Source->Position().y, wheel.Owner().Position().y - wheel.radius, 1e-4f);
    const auto* rolling = surfaces.Source->Get<engine::AudioSource>();
    ASSERT_NE(rolling, nullptr);
    EXPECT_EQ(rolling->maxDistance, 3);
    EXPECT_EQ(rolling->Volume(), 1);
    EXPECT_FALSE(rolling->IsPlaying());
    // A list of surfaces of its own making starts empty.
    EXPECT_TRUE(Object::Create("Preset").Add<RVSurfacePreset>().addsurface.empty());
}

TEST(Surfaces, LooseSkidHoldersAndParticlesAreGatheredByTheEndOfTheNextFrame)
{
    Object& managers = Object::Create("Managers");
    managers.Add<RVSkidManager>();
    managers.Add<RVParticleManager>();
    Object& skid = Object::Create("Skid");
    skid.SetTag("SkidTrashHolder");
    Object& smoke = Object::Create("Smoke");
    smoke.SetTag("Particles");
    test::StepFrames(1);
    EXPECT_EQ(skid.Parent(), &managers);
    EXPECT_EQ(smoke.Parent(), &managers);

    // The lists hold what is tagged in the scene now: a holder gone since is no longer in them.
    Object& laterSkid = Object::Create("Later skid");
    laterSkid.SetTag("SkidTrashHolder");
    test::StepFrames(1);
    // Both holders must be listed before one is destroyed, or the later count of one could pass
    // without anything having been removed.
    ASSERT_EQ(managers.Get<RVSkidManager>()->skidinscene.size(), 2u);
    skid.Destroy();
    test::StepFrames(2);
    const auto& skids = managers.Get<RVSkidManager>()->skidinscene;
    // This has to stop the test on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(skids.size(), 1u);
    EXPECT_EQ(skids.front().Get(), &laterSkid);
    const auto& particles = managers.Get<RVParticleManager>()->Particles;
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles.front().Get(), &smoke);
}

// With the third car chosen, the others stand parked with their engines off, frame after frame.
TEST(CarSwitcher, OnlyTheChosenCarIsDriven)
{
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top lies at 0, just under the cars spawned at
    // 0.05.
    ground.Add<engine::Collider>(engine::ColliderShape::Box({200, 1, 200}));
    RVSwitchCars& switcher = Object::Create("Switcher").Add<RVSwitchCars>();
    switcher.cam = Object::Create("Orbit").Add<RVThirdPersonCamera360>();
    for (int index = 0; index < 5; ++index) {
        Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {static_cast<float>(index) * 5, 0.05f, 0}, 0);
        // Every car starts out driven, so the four found switched off later were switched off by
        // the switcher.
        SetCarDriven(car, true);
        *switcher.Car(index) = car;
    }
    EXPECT_EQ(switcher.car3.Get(), switcher.Car(3)->Get());
    EXPECT_EQ(switcher.Car(5), nullptr);
    // The choice counts from zero: 2 is the third car, held in car2 and standing at x = 10.
    switcher.defualtint = 2;
    test::StepFrames(3);
    for (int index = 0; index < 5; ++index) {
        const Object& car = **switcher.Car(index);
        const bool chosen = index == 2;
        EXPECT_EQ(car.Get<RVVehicleController>()->IsEnabled(), chosen) << index;
        EXPECT_EQ(car.Get<RVGearShift>()->IsEnabled(), chosen) << index;
        // A kinematic body isn't moved by forces, which keeps a parked car still, while the chosen
        // one must stay dynamic to drive.
        EXPECT_EQ(car.Get<engine::RigidBody>()->IsKinematic(), !chosen) << index;
    }
    EXPECT_EQ(switcher.cam->Target.Get(), switcher.car2.Get());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
