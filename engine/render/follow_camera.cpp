#include "engine/render/follow_camera.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FollowCamera::SnapToTarget()
{
    if (target)
        Owner().SetPosition(RestingPlace() + tremor);
}

void FollowCamera::Shake(float strength, float seconds)
{
    if (strength < shakeStrength || seconds <= 0)
        return;
    shakeStrength = strength;
    shakeDecay = strength / seconds;
}

void FollowCamera::LateUpdate()
{
    if (!target && shakeStrength == 0)
        return;
    const float seconds = Clock::DeltaTime();
    Vec3 position = Owner().Position() - tremor;
    if (target)
        position = glm::mix(RestingPlace(), position, damping > 0 ? std::exp(-seconds / damping) : 0.f);

    shakeStrength = std::max(shakeStrength - shakeDecay * seconds, 0.f);
    const double time = Clock::Time();
    tremor = Owner().Rotation() * Vec3(std::sin(time * 71), std::sin(time * 53 + 1), 0) * shakeStrength;
    Owner().SetPosition(position + tremor);
}

Vec3 FollowCamera::RestingPlace() const
{
    return target->Position() + offset - Owner().Forward() * distance;
}

} // namespace engine
