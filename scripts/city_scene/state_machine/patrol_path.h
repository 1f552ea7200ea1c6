#pragma once

#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

// A closed circuit whose waypoints are its object's children, in their order.
class PatrolPath : public engine::Component {
public:
    // The radius of each waypoint's mark, with a line on to the next, where a scene editor draws the circuit. This
    // game has no scene editor, so nothing draws them: the routes are placed by the scenes' builder code.
    static constexpr float waypointGizmoRadius = 0.3f;

    int WaypointCount() const { return static_cast<int>(Owner().Children().size()); }
    int GetNextIndex(int i) const { return i + 1 < WaypointCount() ? i + 1 : 0; }
    engine::Vec3 GetWaypoint(int i) const { return Owner().Children().at(i)->Position(); }
};

} // namespace TOVRENNA_FILES::Scripts
