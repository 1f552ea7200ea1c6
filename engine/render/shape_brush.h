#pragma once

#include "engine/render/mesh.h"

#include <cstdint>

namespace engine {

// How finely a brush rounds its shapes: the soft edge of a block, and the sides of drums, rods and balls, which get
// more sides above a size and fewer below it.
struct BrushDetail {
    struct Round {
        int large = 12, small = 12;
        float from = 0;

        constexpr int Sides(float radius) const { return radius > from ? large : small; }
    };

    float rounding = 0.03f;
    Round drum, rod, ball;
};

// A mesh builder that models in whole shapes, each in one 0xRRGGBB colour. Its chains return `Self`, so a brush of
// a scene's own can add shapes of its own beside these.
template <class Self, BrushDetail Detail>
class ShapeBrush : public MeshBuilder {
public:
    // A box with soft edges.
    Self& Block(uint32_t color, Vec3 centre, Vec3 size, float rounding = Detail.rounding)
    {
        Paint(color).RoundedBox(centre, size, rounding);
        return Me();
    }

    // A box with sharp edges.
    Self& Slab(uint32_t color, Vec3 centre, Vec3 size)
    {
        Paint(color).Box(centre, size);
        return Me();
    }

    // An upright cylinder standing on its base. Sides of 0 are chosen by its size.
    Self& Drum(uint32_t color, Vec3 base, float radius, float height, int sides = 0)
    {
        Paint(color).Cylinder(base, base + Vec3(0, height, 0), radius, sides > 0 ? sides : Detail.drum.Sides(radius));
        return Me();
    }

    Self& Rod(uint32_t color, Vec3 from, Vec3 to, float radius = 0.02f)
    {
        Paint(color).Cylinder(from, to, radius, Detail.rod.Sides(radius));
        return Me();
    }

    Self& Ball(uint32_t color, Vec3 centre, float radius, int sides = 0)
    {
        Paint(color).Sphere(centre, radius, sides > 0 ? sides : Detail.ball.Sides(radius));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace engine
