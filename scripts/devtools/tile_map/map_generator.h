// The tile map scene's own component, which has nothing to do at start or in a frame.
#pragma once

#include "engine/scene/component.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

class MapGenerator : public engine::Component {};

} // namespace TOVRENNA_FILES::Scripts::TileMap
