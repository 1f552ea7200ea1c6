// The tile map's content: the hand-made source tiles of a small town, each with its sockets, its features and an
// object template that is painted from its edges, so that whatever two sockets meet also looks joined. A road edge
// carries a road in its middle third between kerbs, a curb edge is a grass verge, and a full-buildings edge is the
// paved ground of a block of lots, with a building slot in each paved corner.
#pragma once

#include "scripts/devtools/tile_map/prototype.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

inline constexpr const char* BorderPrefab = "Prefabs/TileMap/Border";
inline constexpr const char* TilePrefabsPath = "Prefabs/TileMap/Tiles/";

// New source records, unturned, in the order the generator lays them out.
std::vector<Ref<Prototype>> TownSources();

// The weights with which the town favours through roads over dead ends, and keeps its ponds few.
Weights TownWeights();

} // namespace TOVRENNA_FILES::Scripts::TileMap
