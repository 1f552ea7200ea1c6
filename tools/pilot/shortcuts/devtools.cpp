#include "engine/core/named_enum.h"
#include "scripts/devtools/behaviour_tree/gallery_scene.h"
#include "scripts/devtools/tile_map/tile_map_scene.h"
#include "tools/pilot/shortcut.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open tile-map [solved|prototypes|stepped]: the developers' tile map, a town solved at once by default.
const pilot::Shortcut TileMapShortcut("tile-map", [](pilot::Words words) {
    std::string name = words.Count() > 0 ? words.Text(0) : "solved";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto view = engine::ParseEnum<TileMap::TileMapView>(name);
    if (!view)
        throw std::runtime_error("the tile map has no view " + words.Text(0));
    TileMap::TileMapScene::Open(*view);
});

// open gallery [HOUR]: the behaviour-tree gallery, its clock set to the hour before the first one shown.
const pilot::Shortcut GalleryShortcut("gallery", [](pilot::Words words) {
    const int64_t hour = words.Count() > 0 ? words.Number(0) : 5;
    GalleryScene::Open(static_cast<float>(std::clamp<int64_t>(hour, 0, 23)));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
