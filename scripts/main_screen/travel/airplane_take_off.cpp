#include "scripts/main_screen/travel/airplane_take_off.h"

#include "engine/core/tween.h"
#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

// The routine's own life tells whether the plane is in the air, so no flag is kept beside it.
void AirplaneTakeOff::FlyPlane()
{
    StartRoutine(MovePlane());
}

Routine AirplaneTakeOff::MovePlane()
{
    const engine::Vec3 start = Owner().Position();
    const auto climb = [this, start](float share) { Owner().SetPosition(start + share * engine::Vec3(5, 1.5f, 0)); };
    co_await engine::Tween(0, 1, 3, engine::Ease::Linear, climb);
    Owner().SetLocalPosition({-3.21f, 0.37f, 2.21f});
    Owner().SetActive(false);
}

} // namespace TOVRENNA_FILES::Scripts
