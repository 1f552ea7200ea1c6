#pragma once

#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

// A closed circuit whose waypoints are its object's children, in their order.
class PatrolPath : public engine::Component {
public:
    // The radius of each waypoint's mark, with a line on to the next, where a scene editor draws the circuit. This
    // game has no scene editor, so nothing draws them: the routes are placed by the scenes' builder code.
    static constexpr float waypointGizmoRadius = 0.3f;

    // How many waypoints the circuit has: a path with none, or an index beyond the last of a shorter path newly
    // given, has no waypoint to walk to, and the patrol asks this so as to stand still or start over instead of
    // failing.
    int WaypointCount() const { return static_cast<int>(Owner().Children().size()); }
    int GetNextIndex(int i) const { return i + 1 < WaypointCount() ? i + 1 : 0; }
    engine::Vec3 GetWaypoint(int i) const { return Owner().Children().at(i)->Position(); }
};

} // namespace TOVRENNA_FILES::Scripts
