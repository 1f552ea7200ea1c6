#pragma once

#include <limits>

namespace engine {

// Eases a value towards a target like a critically damped spring that arrives in about the smoothing time, keeping its
// speed in the velocity between calls. It does not overshoot the target, and moves no faster than the largest speed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine
