#include "engine/physics/collider.h"
#include "engine/scene/world.h"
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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
