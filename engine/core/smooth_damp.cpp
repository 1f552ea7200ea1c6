#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    if (!std::isfinite(velocity))
        velocity = 0;
    if (deltaTime <= 0)
        return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for long steps.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float reach = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -reach, reach);
    const float goal = current - change;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    float result = goal + (change + pull) * decay;
    // Arrived from one side, it stops there rather than swing past.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace engine
