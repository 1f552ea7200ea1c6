#pragma once

#include "engine/core/geometry.h"

#include <optional>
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

// The crossing one who flees makes for after the one ahead, coming to it from a place on the way there: one of the
// crossings next to it along the streets, never back the way one came while another is open, the one that leaves the
// nearest of the chasers furthest behind, and without a chaser the one straightest on. The crossing itself without a
// map of roads.
engine::Vec3 FleeingTurn(engine::Vec3 crossing, engine::Vec3 cameFrom, const std::vector<engine::Vec3>& chasers);

// The way one who flees drives through a crossing on to the next, on the right-hand lane: the corner, when the way
// turns there, and the next crossing.
std::vector<engine::Vec3> FleeingRoute(engine::Vec3 cameFrom, engine::Vec3 crossing, engine::Vec3 next);

// The crossing nearest a place that lies ahead of the way one faces there, or the nearest of all if none does; the
// place itself without a map of roads.
engine::Vec3 CrossingAhead(engine::Vec3 from, engine::Vec3 facing);

} // namespace pilot
