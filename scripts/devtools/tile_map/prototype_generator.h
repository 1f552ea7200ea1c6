// The tool that turns the hand-made source tiles, one per tile and unturned, into all their turned variants, works
// out which variants may stand beside each, and hands the list to the cell template.
#pragma once

#include "engine/scene/component.h"
#include "scripts/devtools/tile_map/prototype.h"

#include <string>

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts::TileMap {

class PrototypeGenerator : public engine::Component {
public:
    // The sources, one per tile, unturned, with their sockets and features.
    std::vector<Ref<Prototype>> protoypePrefabs;
    // The variants: index 4 x s + r holds source s turned r quarter turns.
    Ref<PrototypeList> prototypes = New<PrototypeList>();
    // Where the tool stores the generated records, below the folder it is given.
    std::string path = "Assets/MapPrototypes/Data/Prototypes";

private:
    // The sockets of the variant made last, carried to the next turn of the same source.
    WFC_Socket posXHolder = WFC_Socket::Socket_Road;
    WFC_Socket negXHolder = WFC_Socket::Socket_Road;
    WFC_Socket posZHolder = WFC_Socket::Socket_Road;
    WFC_Socket negZHolder = WFC_Socket::Socket_Road;

public:
    // The display objects of DisplayPrototypes.
    std::vector<Handle<engine::Object>> prototypeHolder;
    // The cell template: an object that carries a Cell, whose candidates become the generated list itself.
    Handle<engine::Object> prototypeHolderPrefab;

    // Rebuilds the variants with new records and hands the list to the cell template. A template without a Cell
    // is logged and left alone.
    void GeneratePrototypes();

    // A new variant record. The asset folder, the source's name and the turn as text name it among the assets.
    static Ref<Prototype> CreateMyAsset(const std::string& assetFolder, const std::string& name, const std::string& j);

    // Fills every variant from its source, with its sockets turned, and then every variant's neighbours. Needs four
    // records per source in `prototypes`.
    void UpdatePrototypes();

    // Lays out every source in its four turns under the generator for a look: one column per source along X, one
    // row per turn along Z, 1.5 apart. Replaces what an earlier call laid out.
    void DisplayPrototypes();

private:
    Ref<NeighbourList> GetValidNeighbors(const Prototype& proto) const;
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
