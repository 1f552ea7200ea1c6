#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/traffic/traffic_system.h"

#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

Object& Crate(Vec3 at)
{
    Object& crate = Object::Create("Crate");
    crate.SetPosition(at);
    crate.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(1.5f), {0, 0.75f, 0}));
    return crate;
}

TrafficCar& CarHeadingNorth(Vec3 at)
{
    Object& car = Object::Create("Car");
    car.SetPosition(at);
    return car.Add<TrafficCar>(std::vector<Vec3>{at, at + Vec3(0, 0, 200)}, 1, 9.f);
}

// A car brakes for whatever stands ahead and drives on once it is gone, near the player or far off, where it looks
// ahead less often; the far one stops within a metre of where the near one does.
TEST(Traffic, ACarStopsShortOfWhatStandsAheadAndGoesOnWhenItIsGone)
{
    Object& player = Object::Create("Player");
    // The map follows the player; drawn nowhere here.
    auto& map =
        Object::Create("Map").Add<CityMinimap>(engine::Widget{}, std::vector<std::pair<engine::Vec2, engine::Vec2>>{});
    map.SetTarget(player);
    map.SetEnabled(false);
    TrafficCar& near = CarHeadingNorth({0, 0, 5});
    TrafficCar& far = CarHeadingNorth({200, 0, 5});
    Object& nearCrate = Crate({0, 0, 35});
    Crate({200, 0, 35});
    test::StepSeconds(6);

    for (const TrafficCar* car : {&near, &far}) {
        EXPECT_FALSE(car->IsDriving());
        EXPECT_LT(car->Owner().Position().z, 35 - 0.75f - 2.2f);
        EXPECT_GT(car->Owner().Position().z, 25);
    }
    EXPECT_NEAR(far.Owner().Position().z, near.Owner().Position().z, 1);

    nearCrate.Destroy();
    test::StepSeconds(2);
    EXPECT_TRUE(near.IsDriving());
    EXPECT_GT(near.Owner().Position().z, 35);
    EXPECT_FALSE(far.IsDriving());
}

// A child of a metre and a half, as solid as the player.
Object& Walker(Vec3 at)
{
    Object& walker = Object::Create("Walker");
    walker.SetPosition(at);
    walker.Add<engine::Collider>(engine::ColliderShape::Box({0.6f, 1.5f, 0.6f}, {0, 0.75f, 0}));
    RagdollOnOff::Equip(walker);
    return walker;
}

// Whoever a car can see in its way, it stops short of: one who stands at the bumper of a car held at a crossing as it
// is let go, and one who walks down the lane towards it. The car hits a walker only where its bumper meets one while
// it moves: that never comes.
TEST(Traffic, ACarNeverDrivesIntoAWalkerItCanSee)
{
    struct Case {
        const char* walk;
        Vec3 start;
        Vec3 pace;
        bool isCarHeld;
    };
    const std::vector<Case> cases = {
        {"standing at the bumper of a car let go", {0.4f, 0, 7.5f}, {0, 0, 0}, true},
        {"standing at a corner of the bumper of a car let go", {1, 0, 8}, {0, 0, 0}, true},
        {"walking down the lane towards the car", {0, 0, 30}, {0, 0, -1.5f}, false},
        {"running down the lane towards the car", {0, 0, 34}, {0, 0, -4}, false},
    };
    Object& player = Object::Create("Player");
    auto& map =
        Object::Create("Map").Add<CityMinimap>(engine::Widget{}, std::vector<std::pair<engine::Vec2, engine::Vec2>>{});
    map.SetTarget(player);
    map.SetEnabled(false);
    for (const Case& walk : cases) {
        TrafficCar& car = CarHeadingNorth({0, 0, 5});
        if (walk.isCarHeld) {
            car.StopDriving();
            test::StepSeconds(0.5f);
        }
        Object& walker = Walker(walk.start);
        if (walk.isCarHeld)
            car.ContinueDriving();
        for (int frame = 0; frame < 150; ++frame) {
            test::StepSeconds(1 / 30.f);
            if (walker.Position().z > car.Owner().Position().z + 3.5f)
                walker.SetPosition(walker.Position() + walk.pace / 30.f);
            const Vec3 bumper = car.Owner().Position() + car.Owner().Forward() * 2.f;
            const float apart = glm::distance(Vec3(bumper.x, 0, bumper.z), walker.Position() * Vec3(1, 0, 1));
            ASSERT_FALSE(car.Speed() >= 0.1f && apart < 1 + 0.3f)
                << "the car drives into a walker " << walk.walk << " at " << frame / 30.f << " s";
        }
        EXPECT_FALSE(car.IsDriving()) << walk.walk;
        car.Owner().Destroy();
        walker.Destroy();
        test::StepFrames();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
