#include "engine/navigation/nav_mesh.h"

#include "engine/core/run_wide.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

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

namespace {

// What a tile is baked from, as bytes: its place, its field's bounds and every block that reaches into it. Two tiles
// with the same inputs come out the same, so a tile baked once in a run is taken again as it was.
struct TileInputs {
    int x = 0, z = 0;
    Vec3 from{0}, to{0};
    std::vector<const NavBlock*> blocks;

    std::string Key() const
    {
        std::string key;
        const auto put = [&key](const void* bytes, size_t size) { key.append(static_cast<const char*>(bytes), size); };
        put(&x, sizeof x);
        put(&z, sizeof z);
        put(&from, sizeof from);
        put(&to, sizeof to);
        for (const NavBlock* block : blocks) {
            put(block->corners.data(), sizeof block->corners);
            put(&block->isWalkable, sizeof block->isWalkable);
        }
        return key;
    }
};

// The Detour data of one tile, empty where nothing is walkable. Safe on any thread: it touches nothing but its inputs.
std::vector<unsigned char> BakeTileData(const TileInputs& tile)
{
    constexpr int FieldCells = TileCells + 2 * BorderCells;
    rcContext context(false);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *solid, FieldCells, FieldCells, &tile.from.x, &tile.to.x, CellSize, CellHeight);
    for (const NavBlock* block : tile.blocks)
        Rasterize(context, *block, *solid);
    rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *solid);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *solid, *open);
    for (const NavBlock* block : tile.blocks)
        BlockInside(context, *block, *open);
    rcErodeWalkableArea(&context, WalkerRadius, *open);

    // Islands smaller than a table top are left out.
    constexpr int SmallestIsland = 100;
    rcBuildRegionsMonotone(&context, *open, BorderCells, SmallestIsland, 400);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    rcBuildContours(&context, *open, 1.1f, 80, *contours);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts == 0 || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons))
        return {};
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.tileX = tile.x;
    params.tileY = tile.z;
    dtVcopy(params.bmin, polygons->bmin);
    dtVcopy(params.bmax, polygons->bmax);
    params.walkableHeight = WalkerHeight * CellHeight;
    params.walkableRadius = WalkerRadius * CellSize;
    params.walkableClimb = WalkerClimb * CellHeight;
    params.cs = CellSize;
    params.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return {};
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

// The tiles baked in this run, the oldest going first once they hold more than a town's worth of several scenes.
struct BakedTiles {
    static constexpr size_t MostBytes = 16u << 20;

    const std::vector<unsigned char>* Find(const std::string& key) const
    {
        const auto found = tiles.find(key);
        return found == tiles.end() ? nullptr : &found->second;
    }

    void Keep(std::string key, std::vector<unsigned char> data)
    {
        bytes += key.size() + data.size();
        order.push_back(key);
        tiles.insert_or_assign(std::move(key), std::move(data));
        while (bytes > MostBytes && !order.empty()) {
            const auto oldest = tiles.find(order.front());
            if (oldest != tiles.end()) {
                bytes -= oldest->first.size() + oldest->second.size();
                tiles.erase(oldest);
            }
            order.pop_front();
        }
    }

    std::unordered_map<std::string, std::vector<unsigned char>> tiles;
    std::deque<std::string> order;
    size_t bytes = 0;
};

} // namespace

// Tiles not baked before in this run are baked side by side, each on its own inputs, and added in order.
void NavMesh::BakeDirtyTiles(const std::vector<NavBlock>& obstacles)
{
    constexpr float Border = BorderCells * CellSize;
    constexpr int FieldCells = TileCells + 2 * BorderCells;
    BakedTiles& baked = RunWide<BakedTiles>();

    struct Job {
        TileInputs inputs;
        std::string key;
        std::vector<unsigned char> data;
        bool isKnown = false;
    };
    std::vector<Job> jobs;
    for (const auto& [x, z] : std::exchange(dirtyTiles, {})) {
        Job& job = jobs.emplace_back();
        job.inputs.x = x;
        job.inputs.z = z;
        job.inputs.from = low + Vec3(x * TileSize - Border, 0, z * TileSize - Border);
        job.inputs.to =
            Vec3(job.inputs.from.x + FieldCells * CellSize, high.y + 1, job.inputs.from.z + FieldCells * CellSize);
        for (const auto* list : {&std::as_const(scenery), &obstacles})
            for (const NavBlock& block : *list)
                if (dtOverlapBounds(&block.low.x, &block.high.x, &job.inputs.from.x, &job.inputs.to.x))
                    job.inputs.blocks.push_back(&block);
        job.key = job.inputs.Key();
        if (const std::vector<unsigned char>* known = baked.Find(job.key)) {
            job.data = *known;
            job.isKnown = true;
        }
    }

    std::vector<Job*> toBake;
    for (Job& job : jobs)
        if (!job.isKnown)
            toBake.push_back(&job);
    const size_t workers = std::min<size_t>(toBake.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t at = next++; at < toBake.size(); at = next++)
            toBake[at]->data = BakeTileData(toBake[at]->inputs);
    };
    std::vector<std::thread> helpers;
    for (size_t helper = 1; helper < workers; ++helper)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();

    for (Job& job : jobs) {
        tiles.removeTile(tiles.getTileRefAt(job.inputs.x, job.inputs.z, 0), nullptr, nullptr);
        if (!job.isKnown)
            baked.Keep(job.key, job.data);
        if (job.data.empty())
            continue;
        // Detour keeps the bytes it is given and frees them with the tile.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(job.data.size()), DT_ALLOC_PERM));
        std::ranges::copy(job.data, data);
        if (dtStatusFailed(tiles.addTile(data, static_cast<int>(job.data.size()), DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(data);
    }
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
    auto end = Nearest(to, PathEndReach);
    if (!start || !end)
        return {};

    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    const dtStatus status = query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter,
                                           polygons, &polygonCount, MaxPathPolygons);
    if (IsCutOff(status, polygons, polygonCount, end->polygon)) {
        auto closest = NearestReachable(*start, *end, polygons[polygonCount - 1]);
        if (auto nearer = ByShortWay(*start, *end, closest.value_or(Spot{polygons[polygonCount - 1], end->point})))
            closest = nearer;
        if (closest) {
            end = closest;
            query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, polygons,
                           &polygonCount, MaxPathPolygons);
        }
    }
    return StraightPath(*start, *end, polygons, polygonCount);
}

std::vector<Vec3> NavMesh::StraightPath(const Spot& start, const Spot& end, const dtPolyRef* polygons, int count) const
{
    std::vector<Vec3> corners(MaxPathPolygons);
    int cornerCount = 0;
    query.findStraightPath(&start.point.x, &end.point.x, polygons, count, &corners[0].x, nullptr, nullptr, &cornerCount,
                           MaxPathPolygons);
    corners.resize(cornerCount);
    return corners;
}

// A goal that cannot be reached, the floor of a shut vault, lies behind walls, and the floor nearest it may be the
// far side of the thinnest, reached by a walk out of the building and round it. A finger on the vault means its door:
// the nearest point that a short walk reaches, when the walk to the point the search found is a long way round.
std::optional<NavMesh::Spot> NavMesh::ByShortWay(const Spot& start, const Spot& goal, const Spot& reached) const
{
    const auto way = WayLength(start, reached);
    if (!way || *way <= ShortWay(start.point, reached.point))
        return std::nullopt;
    constexpr int MaxAround = 256;
    dtPolyRef around[MaxAround];
    int aroundCount = 0;
    const float radius = glm::distance(start.point, goal.point) + PathEndReach;
    if (dtStatusFailed(query.findPolysAroundCircle(start.polygon, &start.point.x, radius, &filter, around, nullptr,
                                                   nullptr, &aroundCount, MaxAround)))
        return std::nullopt;
    std::vector<std::pair<float, Spot>> candidates;
    for (int i = 0; i < aroundCount; ++i) {
        Vec3 point;
        if (dtStatusSucceed(query.closestPointOnPoly(around[i], &goal.point.x, &point.x, nullptr)))
            candidates.emplace_back(glm::distance(point, goal.point), Spot{around[i], point});
    }
    std::ranges::sort(candidates, {}, &std::pair<float, Spot>::first);
    // A large polygon entered near the start may still reach its nearest point only by the long way round.
    constexpr size_t MaxTried = 8;
    for (size_t i = 0; i < std::min(candidates.size(), MaxTried); ++i) {
        const Spot& candidate = candidates[i].second;
        if (const auto length = WayLength(start, candidate);
            length && *length <= ShortWay(start.point, candidate.point))
            return candidate;
    }
    return std::nullopt;
}

// The length of the walk between two spots, or none when the search cannot join them.
std::optional<float> NavMesh::WayLength(const Spot& start, const Spot& end) const
{
    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons, &polygonCount,
                   MaxPathPolygons);
    if (polygonCount == 0 || polygons[polygonCount - 1] != end.polygon)
        return std::nullopt;
    const std::vector<Vec3> corners = StraightPath(start, end, polygons, polygonCount);
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// At most twice the straight line and a few steps more.
float NavMesh::ShortWay(Vec3 from, Vec3 to)
{
    return 2 * glm::distance(from, to) + 5;
}

// A way that ends short of its goal only because it is long says nothing of whether the goal can be reached.
bool NavMesh::IsCutOff(dtStatus status, const dtPolyRef* polygons, int count, dtPolyRef goal)
{
    return count > 0 && polygons[count - 1] != goal && count < MaxPathPolygons &&
           !dtStatusDetail(status, DT_BUFFER_TOO_SMALL) && !dtStatusDetail(status, DT_OUT_OF_NODES);
}

// A search that cannot reach its goal stops at the polygon whose way in lies nearest the goal, which on a large
// polygon can be metres from the nearest point that can be reached. Every reachable point nearer the goal than the
// start lies within a circle round the start; one nearer than where the search stopped is taken, or none.
std::optional<NavMesh::Spot> NavMesh::NearestReachable(const Spot& start, const Spot& goal, dtPolyRef stopped) const
{
    Vec3 stoppedAt;
    if (dtStatusFailed(query.closestPointOnPoly(stopped, &goal.point.x, &stoppedAt.x, nullptr)))
        return std::nullopt;
    constexpr int MaxAround = 512;
    dtPolyRef around[MaxAround];
    int aroundCount = 0;
    const float radius = glm::distance(start.point, goal.point) + glm::distance(stoppedAt, goal.point);
    if (dtStatusFailed(query.findPolysAroundCircle(start.polygon, &start.point.x, radius, &filter, around, nullptr,
                                                   nullptr, &aroundCount, MaxAround)))
        return std::nullopt;
    std::optional<Spot> best;
    float bestDistance = glm::distance(stoppedAt, goal.point) - 0.05f;
    for (int i = 0; i < aroundCount; ++i) {
        Vec3 point;
        if (dtStatusFailed(query.closestPointOnPoly(around[i], &goal.point.x, &point.x, nullptr)))
            continue;
        if (const float distance = glm::distance(point, goal.point); distance < bestDistance) {
            bestDistance = distance;
            best = Spot{around[i], point};
        }
    }
    return best;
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
