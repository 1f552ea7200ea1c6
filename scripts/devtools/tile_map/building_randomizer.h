// A building slot of the tile map, whose child objects are the alternative looks of one building.
#pragma once

#include "engine/scene/component.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

class BuildingRandomizer : public engine::Component {
public:
    // Shows exactly one look drawn at random and hides the others. A slot without looks is left as it is.
    void RandomizeBuilding();
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
