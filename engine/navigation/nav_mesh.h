// Private to engine/navigation.
#pragma once

#include "engine/core/geometry.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace engine {

class NavAgent;
class NavObstacle;
class NavSurface;

// The live parts of navigation in the running scene.
struct NavRegistry {
    static NavRegistry& Get();

    std::vector<NavSurface*> surfaces;
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
};

// A box in the world.
struct NavBlock {
    NavBlock(const Mat4& toWorld, Vec3 size, Vec3 centre, bool isWalkable);

    std::array<Vec3, 8> corners;
    Vec3 low, high;
    bool isWalkable;
};

// A tiled Detour mesh over a set of blocks, and the crowd that walks on it.
class NavMesh {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };

    explicit NavMesh(std::vector<NavBlock> scenery);

    void DirtyTilesUnder(const NavBlock& block);
    bool HasDirtyTiles() const { return !dirtyTiles.empty(); }
    void BakeDirtyTiles(const std::vector<NavBlock>& obstacles);

    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    std::vector<Vec3> Path(Vec3 from, Vec3 to) const;

    // The exact height of the scenery's top near a point of the mesh, which itself is only as fine as its cells.
    float GroundHeight(Vec3 point) const;

    dtCrowd& Crowd() { return crowd; }

private:
    std::vector<Vec3> StraightPath(const Spot& start, const Spot& end, const dtPolyRef* polygons, int count) const;
    std::optional<Spot> ByShortWay(const Spot& start, const Spot& goal, const Spot& reached) const;
    std::optional<float> WayLength(const Spot& start, const Spot& end) const;
    static float ShortWay(Vec3 from, Vec3 to);
    static bool IsCutOff(dtStatus status, const dtPolyRef* polygons, int count, dtPolyRef goal);
    std::optional<Spot> NearestReachable(const Spot& start, const Spot& goal, dtPolyRef stopped) const;

    std::vector<NavBlock> scenery;
    Vec3 low{0}, high{0};
    glm::ivec2 tileCount{1};
    std::set<std::pair<int, int>> dirtyTiles;

    dtNavMesh tiles;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
};

} // namespace engine
