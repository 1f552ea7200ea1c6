/*
 * Splits the summed frame time into half-second rounds: red is bright for the first quarter
 * second, blue for the second.
 */
#include "scripts/city/vehicles/police_light_bar.h"

#include "engine/core/clock.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

void PoliceLightBar::Update()
{
    clock += engine::Clock::DeltaTime();
    redLit = std::fmod(clock, 0.5f) < 0.25f;
    if (red)
        red->material.glow = redLit ? 1.f : 0.15f;
    if (blue)
        blue->material.glow = redLit ? 0.15f : 1.f;
}

} // namespace TOVRENNA_FILES::Scripts
