// Private to engine/render.
#pragma once

#include "engine/core/geometry.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

struct MeshData;
struct SkinBone;

// A box in the world: its centre and its three half axes, which need not be at right angles nor of one length.
struct SightBox {
    Vec3 centre{0};
    std::array<Vec3, 3> half{Vec3(0), Vec3(0), Vec3(0)};

    // The box round the lowest and highest corners, taken through a matrix.
    static SightBox Of(Vec3 low, Vec3 high, const Mat4& matrix);
    // The box with its sides along the axes that holds this one.
    std::pair<Vec3, Vec3> Corners() const;
};

// What a camera's picture takes in: the space between its four edges and its two clip planes. A software renderer
// shades every corner of every model handed to it, seen or not, so whatever lies wholly outside is not handed over.
class Sight {
public:
    // The camera's eye, its turn, its angle from the top of the picture to the bottom and the picture's width over
    // its height.
    Sight(Vec3 eye, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip);

    // Shadows thrown along that direction (the sun's forward) fall into the picture from outside it as well.
    void ThrowShadowsAlong(Vec3 direction);

    // Whether any part of the box could be in the picture, or, for one that casts a shadow, its shadow.
    bool Sees(const SightBox& box, bool castsShadow) const;

private:
    bool Holds(const SightBox& box) const;

    Vec3 eye;
    // Each plane as its normal, pointing inward, and the distance along it from the eye at which it lies.
    std::array<std::pair<Vec3, float>, 6> planes;
    std::optional<Vec3> shadows;
};

// How far any corner of a skinned mesh can lie from the bones that move it, in the pose it was modelled in: the box
// round its bones, grown by that, holds it in any pose its bones take without stretching.
float ReachFromBones(const MeshData& mesh, std::span<const SkinBone> bones);

} // namespace engine
