#include "engine/navigation/nav_mesh.h"

#include "engine/core/run_wide.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr float CellSize = 0.15f;
constexpr float CellHeight = 0.05f;
constexpr int TileCells = 96;
constexpr float TileSize = TileCells * CellSize;

// The walker that the mesh is made for, in cells.
constexpr int WalkerRadius = 2;
constexpr int WalkerHeight = 30;
constexpr int WalkerClimb = 6;
constexpr float SteepestSlope = 45;

constexpr int BorderCells = WalkerRadius + 3;
constexpr int MaxAgents = 128;
constexpr int MaxPathPolygons = 256;
constexpr float PathEndReach = 3;

// Corner i has bit 0 for +x, bit 1 for +y and bit 2 for +z. Each face is wound outwards.
constexpr int BoxTriangles[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*))
{
    return {object, release};
}

void Rasterize(rcContext& context, const NavBlock& block, rcHeightfield& field)
{
    std::array<unsigned char, 12> areas{};
    if (block.isWalkable)
        rcMarkWalkableTriangles(&context, SteepestSlope, &block.corners[0].x, 8, BoxTriangles, 12, areas.data());
    rcRasterizeTriangles(&context, &block.corners[0].x, 8, BoxTriangles, areas.data(), 12, field, WalkerClimb);
}

// A box is rasterized as a shell, which would leave the floor inside a tall one walkable.
void BlockInside(rcContext& context, const NavBlock& block, rcCompactHeightfield& field)
{
    const float top = block.isWalkable ? block.high.y - (WalkerClimb + 1) * CellHeight : block.high.y;
    const Vec3 footprint[] = {block.corners[0], block.corners[1], block.corners[5], block.corners[4]};
    const bool isUpright = std::abs(block.corners[0].y - block.corners[5].y) < CellHeight;
    if (isUpright && top > block.low.y)
        rcMarkConvexPolyArea(&context, &footprint[0].x, 4, block.low.y - CellHeight, top, RC_NULL_AREA, field);
}

} // namespace

NavRegistry& NavRegistry::Get()
{
    return RunWide<NavRegistry>();
}

NavBlock::NavBlock(const Mat4& toWorld, Vec3 size, Vec3 centre, bool isWalkable) : isWalkable(isWalkable)
{
    for (int i = 0; i < 8; ++i)
        corners[i] = toWorld * glm::vec4(centre + size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f), 1);
    low = high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
}

NavMesh::NavMesh(std::vector<NavBlock> blocks) : scenery(std::move(blocks))
{
    if (!scenery.empty())
        low = high = scenery.front().low;
    for (const NavBlock& block : scenery) {
        low = glm::min(low, block.low);
        high = glm::max(high, block.high);
    }
    tileCount = glm::ivec2(Vec2(high.x - low.x, high.z - low.z) / TileSize) + 1;

    // A polygon's reference has 22 bits to share between its tile and its place in the tile.
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(tileCount.x * tileCount.y)));
    const dtNavMeshParams params{
        {low.x, low.y, low.z}, TileSize, TileSize, 1 << tileBits, 1 << std::min(22 - tileBits, 14)};
    tiles.init(&params);
    query.init(&tiles, 2048);
    crowd.init(MaxAgents, 1, &tiles);

    // One sampling pattern for each Avoidance but None.
    for (int quality = 0; quality < 4; ++quality) {
        dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = quality < 2 ? 5 : 7;
        avoidance.adaptiveRings = quality < 3 ? 2 : 3;
        avoidance.adaptiveDepth = static_cast<unsigned char>(std::min(quality + 1, 3));
        crowd.setObstacleAvoidanceParams(quality, &avoidance);
    }
    for (const NavBlock& block : scenery)
        DirtyTilesUnder(block);
}

void NavMesh::DirtyTilesUnder(const NavBlock& block)
{
    const auto tileAt = [&](Vec3 point) {
        return glm::ivec2(glm::floor(Vec2(point.x - low.x, point.z - low.z) / TileSize));
    };
    const glm::ivec2 first = glm::max(tileAt(block.low - BorderCells * CellSize), 0);
    const glm::ivec2 last = glm::min(tileAt(block.high + BorderCells * CellSize), tileCount - 1);
    for (int x = first.x; x <= last.x; ++x)
        for (int z = first.y; z <= last.y; ++z)
            dirtyTiles.emplace(x, z);
}

void NavMesh::BakeDirtyTiles(const std::vector<NavBlock>& obstacles)
{
    for (const auto& [x, z] : std::exchange(dirtyTiles, {}))
        BakeTile(x, z, obstacles);
}

void NavMesh::BakeTile(int x, int z, const std::vector<NavBlock>& obstacles)
{
    tiles.removeTile(tiles.getTileRefAt(x, z, 0), nullptr, nullptr);

    constexpr float Border = BorderCells * CellSize;
    constexpr int FieldCells = TileCells + 2 * BorderCells;
    const Vec3 from = low + Vec3(x * TileSize - Border, 0, z * TileSize - Border);
    const Vec3 to(from.x + FieldCells * CellSize, high.y + 1, from.z + FieldCells * CellSize);
    std::vector<const NavBlock*> blocks;
    for (const auto* list : {&std::as_const(scenery), &obstacles})
        for (const NavBlock& block : *list)
            if (dtOverlapBounds(&block.low.x, &block.high.x, &from.x, &to.x))
                blocks.push_back(&block);

    rcContext context(false);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *solid, FieldCells, FieldCells, &from.x, &to.x, CellSize, CellHeight);
    for (const NavBlock* block : blocks)
        Rasterize(context, *block, *solid);
    rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *solid);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *solid, *open);
    for (const NavBlock* block : blocks)
        BlockInside(context, *block, *open);
    rcErodeWalkableArea(&context, WalkerRadius, *open);

    // Islands smaller than a table top are left out.
    constexpr int SmallestIsland = 100;
    rcBuildRegionsMonotone(&context, *open, BorderCells, SmallestIsland, 400);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    rcBuildContours(&context, *open, 1.1f, 80, *contours);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts == 0 || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons))
        return;
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.tileX = x;
    params.tileY = z;
    dtVcopy(params.bmin, polygons->bmin);
    dtVcopy(params.bmax, polygons->bmax);
    params.walkableHeight = WalkerHeight * CellHeight;
    params.walkableRadius = WalkerRadius * CellSize;
    params.walkableClimb = WalkerClimb * CellHeight;
    params.cs = CellSize;
    params.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (dtCreateNavMeshData(&params, &data, &size) &&
        dtStatusFailed(tiles.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float reach) const
{
    const Vec3 extents(reach);
    Spot spot{};
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon && glm::distance(spot.point, point) <= reach ? std::optional(spot) : std::nullopt;
}

std::vector<Vec3> NavMesh::Path(Vec3 from, Vec3 to) const
{
    const auto start = Nearest(from, PathEndReach);
    const auto end = Nearest(to, PathEndReach);
    if (!start || !end)
        return {};

    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, polygons, &polygonCount,
                   MaxPathPolygons);
    std::vector<Vec3> corners(MaxPathPolygons);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &end->point.x, polygons, polygonCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, MaxPathPolygons);
    corners.resize(cornerCount);
    return corners;
}

float NavMesh::GroundHeight(Vec3 point) const
{
    std::optional<float> height;
    for (const NavBlock& block : scenery)
        if (std::abs(block.high.y - point.y) <= 2.5f * CellHeight && point.x >= block.low.x &&
            point.x <= block.high.x && point.z >= block.low.z && point.z <= block.high.z)
            height = std::max(height.value_or(block.high.y), block.high.y);
    return height.value_or(point.y);
}

} // namespace engine
