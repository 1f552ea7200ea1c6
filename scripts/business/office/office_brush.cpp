/*
 * Adds table legs and self-lit boxes to a brush and, once modelling is done, turns its two meshes
 * into child objects, one lit by the room and one glowing.
 */
#include "scripts/business/office/office_brush.h"

#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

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
    // A mesh without indices gets no child, so a brush that only glows adds just "Glow".
    if (!Data().indices.empty())
        engine::Object::Create("Model", &object).Add<engine::MeshRenderer>(Finish(), engine::Material{.gloss = gloss});
    if (!glow.Data().indices.empty())
        engine::Object::Create("Glow", &object)
            .Add<engine::MeshRenderer>(glow.Finish(), engine::Material{.glow = 0.85f, .castsShadows = false});
}

} // namespace TOVRENNA_FILES::Scripts
