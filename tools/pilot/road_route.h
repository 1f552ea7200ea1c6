#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace engine {
class Object;
}

namespace pilot {

// The car the player drives in town, if any.
engine::Object* DrivenCar();

// The way a driver takes along the town's streets, as the map shows them, from one place to the stretch of road
// nearest another: the corners to drive through, each on the right-hand lane, and last the place itself. Without a
// map of roads, or off its streets, it is the place alone.
std::vector<engine::Vec3> RoadRoute(engine::Vec3 from, engine::Vec3 to);

// The end of a street that lies furthest from a place and ahead of the way one faces there, where a driver who flees
// would head without turning round; the place itself without a map of roads.
engine::Vec3 FarRoadEnd(engine::Vec3 from, engine::Vec3 facing);

} // namespace pilot
