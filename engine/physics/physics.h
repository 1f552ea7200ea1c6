#pragma once

#include "engine/physics/collider.h"

#include <optional>

namespace engine {

// One bit for each object layer.
using LayerMask = uint32_t;
constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// Questions about where the colliders are at this moment.
namespace Physics {

// The solid colliders that a ray enters: the nearest, or all from near to far.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = AllLayers);
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = AllLayers);

// Every collider, solid or trigger, that reaches into a volume.
std::vector<Handle<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = AllLayers);
std::vector<Handle<Collider>> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask layers = AllLayers);

} // namespace Physics
} // namespace engine
