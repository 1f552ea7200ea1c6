#include "scripts/business/office/office_brush.h"

#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

OfficeBrush& OfficeBrush::Block(uint32_t color, Vec3 centre, Vec3 size, float rounding)
{
    Paint(color).RoundedBox(centre, size, rounding);
    return *this;
}

OfficeBrush& OfficeBrush::Slab(uint32_t color, Vec3 centre, Vec3 size)
{
    Paint(color).Box(centre, size);
    return *this;
}

OfficeBrush& OfficeBrush::Drum(uint32_t color, Vec3 base, float radius, float height)
{
    Paint(color).Cylinder(base, base + Vec3(0, height, 0), radius, radius > 0.2f ? 18 : 8);
    return *this;
}

OfficeBrush& OfficeBrush::Rod(uint32_t color, Vec3 from, Vec3 to, float radius)
{
    Paint(color).Cylinder(from, to, radius, radius > 0.1f ? 12 : 6);
    return *this;
}

OfficeBrush& OfficeBrush::Ball(uint32_t color, Vec3 centre, float radius)
{
    Paint(color).Sphere(centre, radius, radius > 0.1f ? 10 : 6);
    return *this;
}

OfficeBrush& OfficeBrush::Legs(uint32_t color, float width, float depth, float height, float radius)
{
    for (const float x : {-width / 2, width / 2})
        for (const float z : {-depth / 2, depth / 2})
            Drum(color, {x, 0, z}, radius, height);
    return *this;
}

OfficeBrush& OfficeBrush::Glow(uint32_t color, Vec3 centre, Vec3 size)
{
    glow.Paint(color).Box(centre, size);
    return *this;
}

void OfficeBrush::PutOn(engine::Object& object, float gloss)
{
    if (!Data().indices.empty())
        engine::Object::Create("Model", &object).Add<engine::MeshRenderer>(Finish(), engine::Material{.gloss = gloss});
    if (!glow.Data().indices.empty())
        engine::Object::Create("Glow", &object)
            .Add<engine::MeshRenderer>(glow.Finish(), engine::Material{.glow = 0.85f, .castsShadows = false});
}

} // namespace TOVRENNA_FILES::Scripts
