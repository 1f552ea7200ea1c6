/*
 * Builds a flat mesh in LateUpdate from the stored world points, one quad for each pair of
 * neighbours, so new points show at the next update without a further call.
 */
#include "scripts/city_scene/characters/path_line.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Vec3;

void PathLine::LateUpdate()
{
    auto* renderer = Owner().Get<engine::MeshRenderer>();
    // One point makes no segment. Dropping the mesh also clears a line drawn earlier.
    if (points.size() < 2 || !engine::Camera::CanDraw()) {
        if (renderer)
            renderer->mesh = nullptr;
        return;
    }
    if (!renderer)
        renderer = &Owner().Add<engine::MeshRenderer>(
            nullptr, engine::Material{.glow = 1, .castsShadows = false, .twoSided = true});

    // Above the town's pavements and lawns, which stand a little over the walkable floor.
    constexpr float HalfWidth = 0.05f, Lift = 0.2f;
    engine::MeshBuilder ribbon;
    ribbon.Paint(0x6FD3FF);
    for (size_t end = 1; end < points.size(); ++end) {
        const Vec3 from = Owner().ToLocal(points[end - 1]) + engine::Axis::Up * Lift;
        const Vec3 to = Owner().ToLocal(points[end]) + engine::Axis::Up * Lift;
        // Level and square to the segment: for one along x, (0, 1, 0) x (1, 0, 0) = (0, 0, -1),
        // giving a total width of 0.1.
        const Vec3 side = engine::Normalized(glm::cross(engine::Axis::Up, to - from)) * HalfWidth;
        ribbon.Quad(from - side, to - side, to + side, from + side);
    }
    renderer->mesh = ribbon.Finish();
}

} // namespace TOVRENNA_FILES::Scripts
