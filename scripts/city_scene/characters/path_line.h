#pragma once

#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

// A ribbon on the ground through points of the world.
class PathLine : public engine::Component {
public:
    const std::vector<engine::Vec3>& Points() const { return points; }
    void SetPoints(std::vector<engine::Vec3> value) { points = std::move(value); }

private:
    void LateUpdate() override;

    std::vector<engine::Vec3> points;
};

} // namespace TOVRENNA_FILES::Scripts
