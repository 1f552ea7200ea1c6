// The developers' scene of the tile map: the generated prototypes laid out for a look, a town solved at once, or one
// solved a tile every half second. Nothing in the game leads here.
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts::TileMap {

NAMED_ENUM(TileMapView, Solved, Prototypes, Stepped);

namespace TileMapScene {

inline constexpr const char* SceneName = "TileMap";
inline constexpr const char* HudPath = "Prefabs/UI/DevTools/TileMapHud";
inline constexpr const char* LabelPath = "Prefabs/UI/DevTools/TileLabel";
inline constexpr int Columns = 6;
inline constexpr int Rows = 10;

void Open(TileMapView view);
void BuildScene();

} // namespace TileMapScene
} // namespace TOVRENNA_FILES::Scripts::TileMap
