// One square of the tile map: the variants still possible there, their weights and the squares beside it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "scripts/devtools/tile_map/prototype.h"

namespace engine {
class MeshRenderer;
}

namespace TOVRENNA_FILES::Scripts::TileMap {

class Cell : public engine::Component {
public:
    // Set by the solver once the cell has its final variant.
    bool isCollapsed = false;

    // The variants still possible here and, from GenerateWeight on, the weight of each at the same index: whoever
    // removes an entry from one removes the same index from the other. A cell of the map owns its list; the cell
    // template holds the generator's own list, which each new cell copies. The records in them are shared.
    Ref<PrototypeList> possiblePrototypes = New<PrototypeList>();
    std::vector<int> prototypeWeights;

    // Column along X and row along Z.
    engine::Vec2 coords{0};

    // The squares beside it; empty at the map's edge.
    Handle<Cell> posXneighbour;
    Handle<Cell> negXneighbour;
    Handle<Cell> posZneighbour;
    Handle<Cell> negZneighbour;

    // The cell object's mesh and its renderer, held for the scene; no rule reads them. The engine's renderer carries
    // its own mesh, so the two name the one component.
    Handle<engine::MeshRenderer> meshFilter;
    Handle<engine::MeshRenderer> meshRenderer;

    // Rebuilds the weights from the candidates: the whole-number mean of a variant's feature weights, and 5 for a
    // variant without features.
    void GenerateWeight(Weights weights);
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
