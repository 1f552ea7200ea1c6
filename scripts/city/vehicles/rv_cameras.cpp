#include "scripts/city/vehicles/rv_cameras.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {

float FollowYaw(float current, float wanted, float share)
{
    float difference = wanted - current;
    difference = std::clamp(difference - 360 * std::floor(difference / 360), 0.f, 360.f);
    if (difference > 180)
        difference -= 360;
    return current + difference * std::clamp(share, 0.f, 1.f);
}

void RVThirdPersonCarmera::Snap()
{
    if (!Target)
        return;
    const float yaw = engine::YawOf(Target->Rotation());
    const engine::Vec3 behind = engine::Euler(0, yaw, 0) * engine::Axis::Forward;
    Owner().SetPosition(Target->Position() - behind * DistanceFromTarget + engine::Vec3(0, HeightFromTarget, 0));
    Owner().LookAt(Target->Position() + engine::Vec3(0, lookHeight, 0));
}

void RVThirdPersonCarmera::LateUpdate()
{
    if (!Target)
        return;
    const float t = engine::Clock::DeltaTime();
    engine::Object& camera = Owner();
    const engine::Vec3 target = Target->Position();
    const float yaw =
        FollowYaw(engine::YawOf(camera.Rotation()), engine::YawOf(Target->Rotation()), RotationDamping * t);
    const engine::Vec3 wanted = target - engine::Euler(0, yaw, 0) * engine::Axis::Forward * DistanceFromTarget;
    const float share = std::clamp(FollowSpeed * t, 0.f, 1.f);
    const float oldHeight = camera.Position().y;
    engine::Vec3 place = camera.Position();
    if (_lerptype == LerpType::Linear) {
        place = glm::mix(place, wanted, share);
    } else {
        // Round the target rather than through it.
        const engine::Vec3 from = place - target, to = wanted - target;
        const float fromLength = glm::length(from), toLength = glm::length(to);
        const engine::Vec3 direction = fromLength > 1e-4f && toLength > 1e-4f
                                           ? glm::normalize(glm::mix(from / fromLength, to / toLength, share))
                                           : engine::Vec3(0);
        place = glm::length(direction) > 0 ? target + direction * glm::mix(fromLength, toLength, share)
                                           : glm::mix(place, wanted, share);
    }
    place.y = oldHeight + (target.y + HeightFromTarget - oldHeight) * std::clamp(HeightDamping * t, 0.f, 1.f);
    camera.SetPosition(place);
    camera.LookAt(target + engine::Vec3(0, lookHeight, 0));
}

} // namespace TOVRENNA_FILES::Scripts
