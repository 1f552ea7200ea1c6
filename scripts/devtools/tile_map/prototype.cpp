/*
 * Pairs the tile map's three record classes with dotted type names, whose path differs from the
 * C++ namespace.
 */
#include "scripts/devtools/tile_map/prototype.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

DEFINE_RECORD(NeighbourList, "TOVRENNA_FILES.Scripts.DevTools.MapGenerator.NeighbourList");
DEFINE_RECORD(Prototype, "TOVRENNA_FILES.Scripts.DevTools.MapGenerator.Prototype");
DEFINE_RECORD(SocketConnection, "TOVRENNA_FILES.Scripts.DevTools.MapGenerator.SocketConnection");

} // namespace TOVRENNA_FILES::Scripts::TileMap
