/*
 * Fills a grid with tiles by wave function collapse. Each step takes the open cell with the fewest
 * candidates, draws one by weight, spawns its tile and strikes from the neighbours what no longer
 * fits, until no cell has two or more left. InitializeWaveFunction lays out the grid, solves it in
 * one call and adds border and buildings, while Start takes a step every half second over a grid
 * that LayOutGrid must have made before.
 */
#include "scripts/devtools/tile_map/wave_function_collapse.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "scripts/devtools/tile_map/building_randomizer.h"
#include "scripts/devtools/tile_map/cell.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::TileMap {

namespace {

using engine::Object;
using engine::Vec3;

constexpr int NoEntropyYet = 100000;
constexpr float SecondsPerStep = 0.5f;

// The loops run while the index is below the size, so a fraction counts as one more and zero or less as none.
int CountAlong(float extent)
{
    return extent > 0 ? static_cast<int>(std::ceil(extent)) : 0;
}

// The edge to read is a template argument, so one body serves all four sides. Each socket is
// listed once, in order of first appearance, and no candidates give an empty list.
template <WFC_Socket (Prototype::*Edge)() const>
std::vector<WFC_Socket> SocketsOn(const std::vector<Ref<Prototype>>& prototypes)
{
    std::vector<WFC_Socket> sockets;
    for (const Ref<Prototype>& prototype : prototypes)
        if (const WFC_Socket socket = (*prototype.*Edge)(); std::ranges::find(sockets, socket) == sockets.end())
            sockets.push_back(socket);
    return sockets;
}

// Takes from the neighbour every candidate whose edge facing the cell shows none of the sockets; true when it lost one.
template <WFC_Socket (Prototype::*FacingEdge)() const>
bool Narrow(Cell& neighbour, const std::vector<WFC_Socket>& sockets)
{
    auto& candidates = neighbour.possiblePrototypes->Items();
    bool narrowed = false;
    // The index moves on only when a candidate stays, because an erase brings the next one into
    // its place. An empty socket list matches nothing and so removes them all.
    for (size_t index = 0; index < candidates.size();) {
        if (std::ranges::find(sockets, (*candidates[index].*FacingEdge)()) != sockets.end()) {
            ++index;
            continue;
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        // Weights belong to candidates by position, so both lists lose the same index; the check
        // allows for a weight list shorter than the candidates.
        if (index < neighbour.prototypeWeights.size())
            neighbour.prototypeWeights.erase(neighbour.prototypeWeights.begin() + static_cast<std::ptrdiff_t>(index));
        narrowed = true;
    }
    return narrowed;
}

} // namespace

std::vector<WFC_Socket>
WaveFunctionCollapse::GetPossibleSocketsPosX(const std::vector<Ref<Prototype>>& prototypesAvailable)
{
    return SocketsOn<&Prototype::posX>(prototypesAvailable);
}

std::vector<WFC_Socket>
WaveFunctionCollapse::GetPossibleSocketsPosZ(const std::vector<Ref<Prototype>>& prototypesAvailable)
{
    return SocketsOn<&Prototype::posZ>(prototypesAvailable);
}

std::vector<WFC_Socket>
WaveFunctionCollapse::GetPossibleSocketsNegX(const std::vector<Ref<Prototype>>& prototypesAvailable)
{
    return SocketsOn<&Prototype::negX>(prototypesAvailable);
}

std::vector<WFC_Socket>
WaveFunctionCollapse::GetPossibleSocketsNegZ(const std::vector<Ref<Prototype>>& prototypesAvailable)
{
    return SocketsOn<&Prototype::negZ>(prototypesAvailable);
}

std::vector<WFC_Socket> WaveFunctionCollapse::GetPossibleSockets(const std::vector<Ref<Prototype>>& possibleNeighbors)
{
    std::vector<WFC_Socket> sockets;
    for (const Ref<Prototype>& prototype : possibleNeighbors)
        for (const WFC_Socket socket : {prototype->posX(), prototype->negX(), prototype->posZ(), prototype->negZ()})
            if (!HasAConnector(sockets, socket))
                sockets.push_back(socket);
    return sockets;
}

bool WaveFunctionCollapse::HasAConnector(const std::vector<WFC_Socket>& socketsAccepted, WFC_Socket thisSocket)
{
    return std::ranges::find(socketsAccepted, thisSocket) != socketsAccepted.end();
}

// Steps only through cells that exist already: on an empty grid isCollapsed is true at once and
// the routine ends without placing anything.
void WaveFunctionCollapse::Start()
{
    StartRoutine(CollapseOverTime());
}

// The order matters. Laying out destroys all children of the owner, so the border has to follow
// it, and the building slots come with the tiles, so they can be randomized only after the
// collapse.
void WaveFunctionCollapse::InitializeWaveFunction()
{
    LayOutGrid();
    StartCollapse();
    CreateBorder();
    RandomizeBuildings();
}

void WaveFunctionCollapse::LayOutGrid()
{
    ClearAll();
    const Cell* model = allProtoPrefab ? allProtoPrefab->Get<Cell>() : nullptr;
    if (!model)
        engine::Log("[TileMap] The map has no cell template with a cell, so its cells have no tiles to choose from.");

    const int columns = CountAlong(size.x);
    const int rows = CountAlong(size.y);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            Object& holder = Object::Create(allProtoPrefab ? allProtoPrefab->Name() : "Cell", &Owner());
            holder.SetPosition(Vec3(startPosition.x + static_cast<float>(column) * gridOffset, 0,
                                    startPosition.z + static_cast<float>(row) * gridOffset));
            Cell& cell = holder.Add<Cell>();
            // Each cell needs a list of its own, since Narrow and CollapseAt cut it down; one
            // shared list would strip all the cells at once.
            if (model)
                cell.possiblePrototypes = New<PrototypeList>(model->possiblePrototypes->Items());
            cell.coords = engine::Vec2(column, row);
            cell.meshRenderer = holder.Get<engine::MeshRenderer>();
            cell.meshFilter = cell.meshRenderer;
            cells.emplace_back(cell);
            // The keys are whole numbers held as floats, which compare exactly, so a neighbour can
            // be looked up by adding or taking 1.
            activeCells[{cell.coords.x, cell.coords.y}] = cell;
        }
    // A second pass, because a cell's neighbours at higher coordinates do not exist yet while it
    // is being made.
    for (const Handle<Cell>& cell : cells)
        FindNeighbours(*cell);
    for (const Handle<Cell>& cell : cells)
        cell->GenerateWeight(weights);
}

void WaveFunctionCollapse::ClearAll()
{
    cells.clear();
    activeCells.clear();
    // The loop walks a copy of the child list, so destroying children cannot disturb it.
    const std::vector<Object*> children = Owner().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->DestroyImmediately();
}

void WaveFunctionCollapse::StartCollapse()
{
    collapsed = 0;
    while (!isCollapsed())
        if (!Iterate())
            break;
}

engine::Routine WaveFunctionCollapse::CollapseOverTime()
{
    while (!isCollapsed()) {
        if (!Iterate())
            break;
        co_await engine::Seconds(SecondsPerStep);
    }
}

bool WaveFunctionCollapse::isCollapsed() const
{
    return std::ranges::none_of(cells, [](const Handle<Cell>& cell) { return cell->possiblePrototypes->size() >= 2; });
}

bool WaveFunctionCollapse::Iterate()
{
    Cell* cell = GetCellWithLowestEntropy();
    if (!cell)
        return false;
    CollapseAt(*cell);
    Propagate(*cell);
    return true;
}

// Entropy here is the number of candidates. Counts of 5, 3, 3 and 7 leave the two cells with 3,
// and one of them is drawn at random. A cell with no candidates left goes before all others, and
// null tells Iterate that no open cell was found.
Cell* WaveFunctionCollapse::GetCellWithLowestEntropy() const
{
    size_t best = NoEntropyYet;
    std::vector<Cell*> ties;
    for (const Handle<Cell>& handle : cells) {
        Cell& cell = *handle;
        if (cell.isCollapsed)
            continue;
        const size_t count = cell.possiblePrototypes->size();
        if (count == best) {
            ties.push_back(&cell);
        } else if (count < best) {
            ties.assign(1, &cell);
            best = count;
        }
    }
    if (ties.empty())
        return nullptr;
    return ties[engine::EngineRandom().Next(static_cast<int>(ties.size()))];
}

// With weights 7, 10 and 2 the draw lies in 0 to 18; a 12 passes the first, leaving 5, and stops
// at index 1, as 5 < 10. A weight of 0 is never drawn unless the total is 0, and then index 0 is
// returned.
int WaveFunctionCollapse::SelectPrototype(const std::vector<int>& prototypeWeights)
{
    int total = 0;
    for (const int weight : prototypeWeights)
        total += weight;
    int draw = total > 0 ? engine::EngineRandom().Next(total) : 0;
    for (size_t index = 0; index < prototypeWeights.size(); ++index) {
        if (draw < prototypeWeights[index])
            return static_cast<int>(index);
        draw -= prototypeWeights[index];
    }
    return 0;
}

void WaveFunctionCollapse::CollapseAt(Cell& cell)
{
    auto& candidates = cell.possiblePrototypes->Items();
    if (candidates.empty()) {
        // Nothing fits here: the cell is done, without a tile.
        cell.isCollapsed = true;
        return;
    }
    const size_t chosenIndex = static_cast<size_t>(SelectPrototype(cell.prototypeWeights));
    // Holds its own reference to the prototype, taken before assign replaces the list it came
    // from. An index beyond the list falls back to the first candidate.
    const Ref<Prototype> chosen = candidates.at(chosenIndex < candidates.size() ? chosenIndex : 0);
    candidates.assign(1, chosen);

    if (chosen->prefab().empty()) {
        engine::Log("[TileMap] The prototype " + chosen->name() + " has no tile to place.");
    } else if (Object* tile = engine::Prefab::Spawn(chosen->prefab(), &cell.Owner())) {
        // Rotation counts quarter turns, so 3 becomes 270 degrees, applied on top of the turn the
        // spawned tile already has.
        const float angle = static_cast<float>(chosen->meshRotation() * 90);
        tile->SetLocalRotation(tile->LocalRotation() * engine::Euler(0, angle, 0));
        tile->SetLocalPosition(Vec3(0));
    }
    cell.Owner().SetName(fmt::format("({:.2f}, {:.2f})_{}", cell.coords.x, cell.coords.y, collapsed));
    cell.isCollapsed = true;
    ++collapsed;
}

// Works through a queue: a cell whose list shrank is queued so that its own neighbours are checked
// in turn. Each entry after the first has cost some cell at least one candidate, so the queue must
// run dry.
void WaveFunctionCollapse::Propagate(Cell& cell)
{
    cellsAffected.emplace_back(cell);
    while (!cellsAffected.empty()) {
        Cell& item = *cellsAffected.front();
        cellsAffected.pop_front();
        const auto& candidates = item.possiblePrototypes->Items();
        const auto narrow = [&](const Handle<Cell>& side, auto sockets, auto narrowSide) {
            Cell* neighbour = side.Get();
            if (!neighbour || !narrowSide(*neighbour, sockets(candidates)))
                return;
            cellsAffected.emplace_back(*neighbour);
        };
        // Each side is checked against the neighbour's opposite edge: if posX can only be a road
        // here, the neighbour there keeps only candidates with a road at negX. At the rim of the
        // grid the neighbour is null and is skipped.
        narrow(item.posXneighbour, GetPossibleSocketsPosX, Narrow<&Prototype::negX>);
        narrow(item.posZneighbour, GetPossibleSocketsPosZ, Narrow<&Prototype::negZ>);
        narrow(item.negXneighbour, GetPossibleSocketsNegX, Narrow<&Prototype::posX>);
        narrow(item.negZneighbour, GetPossibleSocketsNegZ, Narrow<&Prototype::posZ>);
    }
}

bool WaveFunctionCollapse::Constrain(Cell& /*otherCell*/, WFC_Socket /*socketItMustPairWith*/)
{
    return false;
}

void WaveFunctionCollapse::LoadData() {}

void WaveFunctionCollapse::FindNeighbours(Cell& c)
{
    const float column = c.coords.x;
    const float row = c.coords.y;
    c.posZneighbour = GetCell(column, row + 1);
    c.negZneighbour = GetCell(column, row - 1);
    c.posXneighbour = GetCell(column + 1, row);
    c.negXneighbour = GetCell(column - 1, row);
}

Cell* WaveFunctionCollapse::GetCell(float x, float z) const
{
    const auto found = activeCells.find({x, z});
    return found == activeCells.end() ? nullptr : found->second.Get();
}

void WaveFunctionCollapse::CreateBorder()
{
    if (borderPrefab.empty()) {
        engine::Log("[TileMap] The map has no border piece to place.");
        return;
    }
    // The ring lies one step outside the cells. With size 3 by 2, offset 1 and start 0, pieces
    // stand at z -1 and 2 and at x -1 and 3: ten in all, with the four corners left open.
    const float g = gridOffset;
    const float sx = startPosition.x;
    const float sz = startPosition.z;
    for (int column = 0; column < CountAlong(size.x); ++column) {
        const float x = sx + static_cast<float>(column) * g;
        DoInstantiate(borderPrefab, Vec3(x, 0, sz - g), engine::NoRotation, Owner());
        DoInstantiate(borderPrefab, Vec3(x, 0, sz + size.y * g), engine::NoRotation, Owner());
    }
    for (int row = 0; row < CountAlong(size.y); ++row) {
        const float z = sz + static_cast<float>(row) * g;
        DoInstantiate(borderPrefab, Vec3(sx - g, 0, z), engine::NoRotation, Owner());
        DoInstantiate(borderPrefab, Vec3(sx + size.x * g, 0, z), engine::NoRotation, Owner());
    }
}

void WaveFunctionCollapse::DoInstantiate(const std::string& prefab, Vec3 position, engine::Quat rotation,
                                         Object& parent) const
{
    // A prefab that does not spawn leaves a gap in the ring, and the rest is still placed.
    if (Object* piece = engine::Prefab::Spawn(prefab)) {
        piece->SetPosition(position);
        piece->SetRotation(rotation);
        piece->SetParent(&parent, true);
    }
}

void WaveFunctionCollapse::RandomizeBuildings()
{
    for (BuildingRandomizer* slot : Owner().GetAllInChildren<BuildingRandomizer>())
        if (slot->Owner().IsActiveInScene())
            slot->RandomizeBuilding();
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
