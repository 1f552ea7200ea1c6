#include "scripts/main_screen/travel/airplane_take_off.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr float FlightSeconds = 3;

struct PlaneFlight {
    bool isFlying = false;
};

} // namespace

// The class-wide flag is run-wide state that a test's restart of the game clears, as all such state is here (engine
// layer).
bool& AirplaneTakeOff::_isPlaneFlying()
{
    return engine::RunWide<PlaneFlight>().isFlying;
}

void AirplaneTakeOff::FlyPlane()
{
    _isPlaneFlying() = true;
    StartRoutine(MovePlane());
}

// An even climb, 5 along and 1.5 up; the frame that passes the three seconds leaves the plane at its destination,
// and the next one parks it out of sight.
Routine AirplaneTakeOff::MovePlane()
{
    float elapsed = 0;
    const engine::Vec3 start = Owner().Position();
    const engine::Vec3 climb(5, 1.5f, 0);
    while (elapsed < FlightSeconds) {
        elapsed += engine::Clock::DeltaTime();
        Owner().SetPosition(start + std::clamp(elapsed / FlightSeconds, 0.f, 1.f) * climb);
        co_await engine::NextFrame();
    }
    Owner().SetActive(false);
    Owner().SetLocalPosition({-3.21f, 0.37f, 2.21f});
    _isPlaneFlying() = false;
}

} // namespace TOVRENNA_FILES::Scripts
