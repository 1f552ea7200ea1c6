#pragma once

#include "engine/render/shape_brush.h"
#include "engine/scene/object.h"

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

using engine::Vec3;

// The palette of the offices and shops: soft woods, cream walls and bright accents.
namespace OfficeColors {
inline constexpr uint32_t Wood = 0xC9925E, DarkWood = 0x8A5A3C, PaleWood = 0xE9CFA6, Cream = 0xFBF3E4, White = 0xFBF8F4,
                          Ink = 0x3A3B4A, Steel = 0xC3CAD6, Chrome = 0xE3E8EF, Mint = 0x8FD9C0, Teal = 0x4FB8B0,
                          Coral = 0xF08A7A, Peach = 0xF6C6A0, Butter = 0xFFE08A, Sky = 0x8CC8F0, Blue = 0x5B8DEF,
                          Berry = 0xD2557A, Leaf = 0x5DB874, DeepLeaf = 0x3E9A5B, Terracotta = 0xD9774F,
                          Gold = 0xF5C451, Lamplight = 0xFFF1C2, Glass = 0xCFEFFF, Coffee = 0x6B4430;
}

// Models a piece or a room as two meshes: one lit by the room's lights and one that shines by itself (lamps,
// screens, a fridge's light). Colours are 0xRRGGBB.
inline constexpr engine::BrushDetail OfficeDetail{
    .rounding = 0.03f, .drum = {18, 8, 0.2f}, .rod = {12, 6, 0.1f}, .ball = {10, 6, 0.1f}};

class OfficeBrush : public engine::ShapeBrush<OfficeBrush, OfficeDetail> {
public:
    OfficeBrush& Legs(uint32_t color, float width, float depth, float height, float radius = 0.025f);

    // What is modelled inside shines in its own colour.
    engine::MeshBuilder glow;
    OfficeBrush& Glow(uint32_t color, Vec3 centre, Vec3 size);

    // Puts both meshes on the object, as children named "Model" and "Glow".
    void PutOn(engine::Object& object, float gloss = 0.15f);
};

} // namespace TOVRENNA_FILES::Scripts
