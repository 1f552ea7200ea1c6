#pragma once

#include "engine/render/shape_brush.h"
#include "engine/scene/object.h"
#include "scripts/city_scene/town/city_place.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Vec3;

// The parts of the town that the scene managers switch and the traffic drives on.
struct Town {
    Handle<engine::Object> ground;
    Handle<engine::Object> trees;
    Handle<engine::Object> buildings;
    Handle<engine::Object> activeBuildings;
    Handle<engine::Object> roads;

    // Loops of points along the middle of a lane, in driving order.
    std::vector<std::vector<Vec3>> lanes;

    // Each road as the lowest and highest corner of its rectangle on the ground, in x and z.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> roadRectangles;
    Vec3 playerSpawn{0};

    // Spots of the walkways and the park's paths, where passers-by walk.
    std::vector<Vec3> walkways;
};

// A sunny town of a few blocks round a park: numbered houses and flats, shops and service buildings each known by
// its shape, sign and props, trees, lamps and benches. Each block is one mesh; trees and lamps are instanced.
Town BuildTown(engine::Object& root);

// A brush with soft shapes, as the town's builder paints with. Colours are 0xRRGGBB.
inline constexpr engine::BrushDetail TownDetail{.rounding = 0.08f, .drum = {12, 12}, .rod = {6, 6}, .ball = {8, 8}};

class TownPainter : public engine::ShapeBrush<TownPainter, TownDetail> {
public:
    TownPainter& Roof(uint32_t color, Vec3 centre, float width, float depth, float height);
};

// A car body in one paint, nose along +z, standing on the origin.
engine::Mesh CarMesh(uint32_t paint);

} // namespace TOVRENNA_FILES::Scripts
