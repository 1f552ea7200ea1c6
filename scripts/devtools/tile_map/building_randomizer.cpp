/*
 * Switches a building slot to one of its child objects, picked with the engine's random generator.
 */
#include "scripts/devtools/tile_map/building_randomizer.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

void BuildingRandomizer::RandomizeBuilding()
{
    const std::vector<engine::Object*> looks = Owner().Children();
    if (looks.empty()) {
        engine::Log("[TileMap] The building slot " + Owner().Name() + " has no looks to choose from.");
        return;
    }
    const int chosen = engine::EngineRandom().Next(static_cast<int>(looks.size()));
    // Hiding them all first leaves one look shown whichever was active before, even if the same
    // one is drawn again.
    for (engine::Object* look : looks)
        look->SetActive(false);
    looks[chosen]->SetActive(true);
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
