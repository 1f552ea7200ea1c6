/*
 * Builds and compares rotations and directions, with care for the cases that would divide by zero
 * or leave the range of acos.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Euler(float pitch, float yaw, float roll)
{
    return glm::angleAxis(glm::radians(yaw), Axis::Up) * glm::angleAxis(glm::radians(pitch), Axis::Right) *
           glm::angleAxis(glm::radians(roll), Axis::Forward);
}

float YawOf(const Quat& rotation)
{
    const Vec3 forward = rotation * Axis::Forward;
    // A forward of (1, 0, 0) gives 90, a turn to the right.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

Quat LookRotation(Vec3 direction, Vec3 up)
{
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0))
        return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // A direction along up leaves no cross product, so the right axis stands in.
    if (right == Vec3(0))
        right = Axis::Right;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees)
{
    // q and -q are the same rotation, so abs picks the shorter way; min keeps rounding from
    // passing 1, where acos gives NaN.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float AngleBetween(Vec3 a, Vec3 b)
{
    if (glm::dot(a, a) < 1e-10f || glm::dot(b, b) < 1e-10f)
        return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

} // namespace engine
