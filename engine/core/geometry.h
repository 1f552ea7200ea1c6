#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is in metres: x right, y up, z forward. Angles are in degrees, and a positive yaw turns right.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
float YawOf(const Quat& rotation);

// The rotation whose forward is the direction; none for a direction of no length.
Quat LookRotation(Vec3 direction, Vec3 up = Axis::Up);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Unlike glm::normalize, gives zero for zero.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// From 0 to 180; 0 when either direction is shorter than about ten microns.
float AngleBetween(Vec3 a, Vec3 b);

} // namespace engine
