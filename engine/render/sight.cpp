#include "engine/render/sight.h"

#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sun lower than this over the horizon throws shadows so long that no model is left out for them.
constexpr float LowestSun = 0.05f;

} // namespace

SightBox SightBox::Of(Vec3 low, Vec3 high, const Mat4& matrix)
{
    const Vec3 middle = (low + high) / 2.f, half = (high - low) / 2.f;
    return {Vec3(matrix * glm::vec4(middle, 1)),
            {Vec3(matrix[0]) * half.x, Vec3(matrix[1]) * half.y, Vec3(matrix[2]) * half.z}};
}

std::pair<Vec3, Vec3> SightBox::Corners() const
{
    const Vec3 reach = glm::abs(half[0]) + glm::abs(half[1]) + glm::abs(half[2]);
    return {centre - reach, centre + reach};
}

Sight::Sight(Vec3 eye, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip) : eye(eye)
{
    const Vec3 forward = rotation * Axis::Forward, right = rotation * Axis::Right, up = rotation * Axis::Up;
    const float tall = std::tan(glm::radians(fieldOfView) / 2), wide = tall * aspect;
    planes = {{{forward, nearClip},
               {-forward, -farClip},
               {right + wide * forward, 0},
               {-right + wide * forward, 0},
               {up + tall * forward, 0},
               {-up + tall * forward, 0}}};
}

void Sight::ThrowShadowsAlong(Vec3 direction)
{
    shadows = direction;
}

bool Sight::Holds(const SightBox& box) const
{
    for (const auto& [normal, distance] : planes) {
        const float reach = std::abs(glm::dot(normal, box.half[0])) + std::abs(glm::dot(normal, box.half[1])) +
                            std::abs(glm::dot(normal, box.half[2]));
        if (glm::dot(normal, box.centre - eye) - distance < -reach)
            return false;
    }
    return true;
}

// A shadow falls from the box along the light, onto the ground at height 0 where the scenes stand or onto whatever
// lies below the box: the box drawn out along the light down to there holds it.
bool Sight::Sees(const SightBox& box, bool castsShadow) const
{
    if (Holds(box))
        return true;
    if (!castsShadow || !shadows)
        return false;
    if (shadows->y > -LowestSun)
        return true;
    auto [low, high] = box.Corners();
    const float floor = std::min(low.y, 0.f);
    const Vec3 fall = *shadows * ((high.y - floor) / -shadows->y);
    Vec3 lowest = glm::min(low, low + fall), highest = glm::max(high, high + fall);
    lowest.y = floor;
    highest.y = high.y;
    return Holds({(lowest + highest) / 2.f,
                  {Vec3((highest.x - lowest.x) / 2, 0, 0), Vec3(0, (highest.y - lowest.y) / 2, 0),
                   Vec3(0, 0, (highest.z - lowest.z) / 2)}});
}

// A corner that several bones move lies, in any pose, within the largest of its distances from them of the space
// between them.
float ReachFromBones(const MeshData& mesh, std::span<const SkinBone> bones)
{
    std::vector<Vec3> rests;
    rests.reserve(bones.size());
    for (const SkinBone& bone : bones)
        rests.emplace_back(glm::inverse(bone.inverseBindPose)[3]);
    float reach = 0;
    for (const Vertex& vertex : mesh.vertices)
        for (size_t i = 0; i < vertex.skin.bones.size(); ++i) {
            const auto bone = static_cast<size_t>(vertex.skin.bones[i]);
            if (vertex.skin.weights[i] > 0 && bone < rests.size())
                reach = std::max(reach, glm::length(vertex.position - rests[bone]));
        }
    return reach;
}

} // namespace engine
