// Fills a grid of map cells with tiles by wave-function collapse: take an open cell with the fewest candidates, fix
// it to one by a weighted draw, place its tile, and take from the cells around it every candidate whose edge no
// longer fits, spreading from cell to cell. A ring of border pieces goes round the grid, and every building slot
// shows one look.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "scripts/devtools/tile_map/prototype.h"

#include <deque>
#include <map>

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts::TileMap {

class Cell;

class WaveFunctionCollapse : public engine::Component {
public:
    // The cell template, an object carrying a Cell with every variant; each grid position gets a cell made from it.
    Handle<engine::Object> allProtoPrefab;
    // Between neighbouring cell centres, and from the grid to its border.
    float gridOffset = 1;
    // Columns along X and rows along Z; a fraction counts as one more, zero or less as none.
    engine::Vec2 size{0};
    // Where the cell at column 0, row 0 stands; only x and z are read.
    engine::Vec3 startPosition{0};
    // Column 0 from row 0 up, then column 1, and so on.
    std::vector<Handle<Cell>> cells;
    std::map<std::pair<float, float>, Handle<Cell>> activeCells;
    std::deque<Handle<Cell>> cellsAffected;
    Weights weights;
    // The resource path of the border piece.
    std::string borderPrefab;

    // Lays the grid out anew, solves it at once, places the border and shuffles the buildings.
    void InitializeWaveFunction();
    // Our scenes are built by code, not stored by an editor, so what an editor would have stored for the stepped run
    // is made by these: the setup's first half (clear, make, place and link the cells and weigh their candidates), and
    // the border. The scene's display and the devtools read the solver's progress as an editor's inspector would.
    void LayOutGrid();
    void CreateBorder();
    bool isCollapsed() const;
    int Collapsed() const { return collapsed; }
    // Forgets the cells and destroys every child object at once.
    void ClearAll();
    // Collapses until no cell holds two or more candidates.
    void StartCollapse();
    // The same, one cell every half second of game time. It runs when the component starts.
    engine::Routine CollapseOverTime();
    void RandomizeBuildings();

private:
    friend struct WaveFunctionCollapseProbe;

    void Start() override;

    // One step: lowest entropy, collapse, propagation. It answers false, and both runs stop, when no open cell is left
    // to take: a grid whose fixed cell still holds two candidates would otherwise draw from an empty list of ties.
    bool Iterate();
    Cell* GetCellWithLowestEntropy() const;
    void CollapseAt(Cell& cell);
    static int SelectPrototype(const std::vector<int>& prototypeWeights);
    void Propagate(Cell& cell);
    void FindNeighbours(Cell& c);
    Cell* GetCell(float x, float z) const;
    void DoInstantiate(const std::string& prefab, engine::Vec3 position, engine::Quat rotation,
                       engine::Object& parent) const;
    // Narrowing a neighbour to what pairs with one socket is propagation's work: this changes nothing, answers false.
    bool Constrain(Cell& otherCell, WFC_Socket socketItMustPairWith);
    // Reads nothing back: a map is solved anew each time.
    void LoadData();

    // The distinct sockets that the prototypes show on one edge, in order of first appearance.
    static std::vector<WFC_Socket> GetPossibleSocketsPosX(const std::vector<Ref<Prototype>>& prototypesAvailable);
    static std::vector<WFC_Socket> GetPossibleSocketsPosZ(const std::vector<Ref<Prototype>>& prototypesAvailable);
    static std::vector<WFC_Socket> GetPossibleSocketsNegX(const std::vector<Ref<Prototype>>& prototypesAvailable);
    static std::vector<WFC_Socket> GetPossibleSocketsNegZ(const std::vector<Ref<Prototype>>& prototypesAvailable);

    // The distinct sockets of all four edges, per prototype in the order +x, -x, +z, -z; and whether a list holds one.
    static std::vector<WFC_Socket> GetPossibleSockets(const std::vector<Ref<Prototype>>& possibleNeighbors);
    static bool HasAConnector(const std::vector<WFC_Socket>& socketsAccepted, WFC_Socket thisSocket);

    // A run that ends on a contradiction says nothing of it: the cells left without a tile show where it came.
    int collapsed = 0;
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
