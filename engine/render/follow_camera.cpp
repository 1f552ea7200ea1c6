#include "engine/render/follow_camera.h"

#include "engine/core/clock.h"
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float PaceSmoothing = 0.1f;
// How fast the lead may grow, shrink or swing round, in metres a second: half a walker's pace, so that the view never
// races over the ground much faster than the figure it follows when the figure sets off or turns back.
constexpr float LeadChangePace = 2;
} // namespace

void FollowCamera::SnapToTarget()
{
    if (!target)
        return;
    // A jump of the target is no pace to lead by.
    lastTargetPlace = target->Position();
    targetVelocity = Vec3(0);
    lead = Vec3(0);
    paceOf = target.Get();
    Owner().SetPosition(RestingPlace() + tremor);
}

std::optional<Vec3> FollowCamera::SettledPlace() const
{
    if (!target)
        return std::nullopt;
    return target->Position() + offset - Owner().Forward() * distance;
}

void FollowCamera::Shake(float strength, float seconds)
{
    if (strength < shakeStrength || seconds <= 0)
        return;
    shakeStrength = strength;
    shakeDecay = strength / seconds;
}

void FollowCamera::Shake(Vec3 strength, float seconds, int vibrato, float randomness)
{
    swingShake.Stop();
    swing = Vec3(0);
    if (seconds <= 0)
        return;
    // The shake swings in a plane; its first swing runs along x and z alike, its second along y.
    swingShake = StartRoutine(engine::Shake(1, seconds, vibrato, randomness, [this, strength](float x, float y) {
        swing = Vec3(x * strength.x, y * strength.y, x * strength.z);
    }));
}

void FollowCamera::LateUpdate()
{
    if (!target && shakeStrength == 0 && swing == Vec3(0) && tremor == Vec3(0))
        return;
    const float seconds = onRealTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
    Vec3 position = Owner().Position() - tremor;
    if (target) {
        TrackPace(seconds);
        const Vec3 change = WantedLead() - lead;
        const float length = glm::length(change);
        const float most = LeadChangePace * seconds;
        lead += length > most ? change * (most / length) : change;
        position = glm::mix(RestingPlace(), position, damping > 0 ? std::exp(-seconds / damping) : 0.f);
    }

    shakeStrength = std::max(shakeStrength - shakeDecay * seconds, 0.f);
    const double time = Clock::Time();
    tremor = Owner().Rotation() * Vec3(std::sin(time * 71), std::sin(time * 53 + 1), 0) * shakeStrength + swing;
    Owner().SetPosition(position + tremor);
}

// The pace is smoothed over about a tenth of a second, so that one uneven frame does not jolt the view. A new target
// starts from rest.
void FollowCamera::TrackPace(float seconds)
{
    const Vec3 place = target->Position();
    if (paceOf != target.Get())
        targetVelocity = Vec3(0);
    else if (seconds > 0)
        targetVelocity =
            glm::mix((place - lastTargetPlace) / seconds, targetVelocity, std::exp(-seconds / PaceSmoothing));
    lastTargetPlace = place;
    paceOf = target.Get();
}

Vec3 FollowCamera::WantedLead() const
{
    Vec3 wanted = lookAhead > 0 ? Vec3(targetVelocity.x, 0, targetVelocity.z) * lookAhead : Vec3(0);
    if (sidewaysLead != 1) {
        const Vec3 right = Owner().Right();
        const Vec3 across = Vec3(right.x, 0, right.z);
        const float length = glm::length(across);
        if (length > 1e-4f) {
            const Vec3 side = across / length;
            wanted -= side * glm::dot(wanted, side) * (1 - sidewaysLead);
        }
    }
    return wanted;
}

Vec3 FollowCamera::RestingPlace() const
{
    return target->Position() + lead + offset - Owner().Forward() * distance;
}

} // namespace engine
