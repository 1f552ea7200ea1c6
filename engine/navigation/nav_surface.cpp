/*
 * Keeps one walkable mesh per surface, baked when first asked for, and steps the crowd on it.
 * Queries go through Under to a surface that fits, and Mesh builds or refreshes what is stale.
 * Obstacles mark tiles dirty as they come, move or go, and the next call of Mesh bakes those
 * tiles.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

bool IsScenery(const Collider& collider)
{
    const Object& object = collider.Owner();
    // An obstacle is left out here because Mesh adds it as an unwalkable block; as scenery its top
    // could be walked on.
    return collider.IsLive() && !collider.IsTrigger() && !object.GetInParents<NavAgent>() &&
           !object.GetInParents<RigidBody>() && !object.Get<NavObstacle>();
}

} // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Invalidate()
{
    // The crowd is part of the mesh and goes with it.
    mesh.reset();
    ++bakings;
}

std::optional<Vec3> NavSurface::SamplePosition(Vec3 point, float reach)
{
    NavSurface* surface = Under(point, reach);
    if (!surface)
        return std::nullopt;
    Vec3 nearest = surface->Mesh().Nearest(point, reach)->point;
    nearest.y = surface->Mesh().GroundHeight(nearest);
    return nearest;
}

std::vector<Vec3> NavSurface::CalculatePath(Vec3 from, Vec3 to)
{
    NavSurface* surface = Under(from, 1);
    return surface ? surface->Mesh().Path(from, to) : std::vector<Vec3>();
}

// Surfaces are tried in the order they were enabled, and the first within reach wins, even if a
// later one is nearer.
NavSurface* NavSurface::Under(Vec3 point, float reach)
{
    return FindFirst(NavRegistry::Get().surfaces,
                     [&](NavSurface* surface) { return surface->Mesh().Nearest(point, reach).has_value(); });
}

NavMesh& NavSurface::Mesh()
{
    if (!mesh) {
        std::vector<NavBlock> scenery;
        // Spheres and capsules go in as boxes: a sphere of radius 0.5 becomes a block 1 wide.
        for (const Collider* collider : Owner().GetAllInChildren<Collider>())
            if (IsScenery(*collider))
                scenery.emplace_back(collider->Owner().WorldMatrix(), collider->Shape().size, collider->Shape().centre,
                                     true);
        mesh = std::make_unique<NavMesh>(std::move(scenery));
    }
    if (mesh->HasDirtyTiles()) {
        std::vector<NavBlock> obstacles;
        // Uses carvedAt, not the present matrix, so that the hole lies where the tiles were
        // marked.
        for (const NavObstacle* obstacle : NavRegistry::Get().obstacles)
            obstacles.emplace_back(obstacle->carvedAt, obstacle->size, obstacle->centre, false);
        mesh->BakeDirtyTiles(obstacles);
    }
    return *mesh;
}

void NavSurface::OnEnable()
{
    NavRegistry::Get().surfaces.push_back(this);
}

void NavSurface::OnDisable()
{
    std::erase(NavRegistry::Get().surfaces, this);
    Invalidate();
}

bool NavSurface::IsBaked() const
{
    return mesh && !mesh->HasDirtyTiles();
}

// A set on which nobody walks is never baked. One on which somebody stands is baked at once, in the first frame of the
// scene, which the player does not watch, rather than when the first of them sets out as the scene's time begins.
void NavSurface::Update()
{
    constexpr float LongestStep = 0.05f;
    const std::vector<NavAgent*>& agents = NavRegistry::Get().agents;
    if (!FindFirst(agents, [](const NavAgent* agent) { return agent->HasPath(); })) {
        if (!agents.empty())
            Mesh();
        return;
    }

    // A frame of 0.12 s becomes steps of 0.05, 0.05 and 0.02. Time beyond 1 s is dropped, and so
    // is a rounding remainder.
    for (float left = std::min(Clock::DeltaTime(), 1.f); left > 1e-5f; left -= LongestStep) {
        const float seconds = std::min(left, LongestStep);
        const auto walkers = Where(agents, [&](NavAgent* agent) { return agent->Join() && agent->surface == this; });
        for (NavAgent* agent : walkers)
            agent->BeforeCrowdStep();
        Mesh().Crowd().update(seconds, nullptr);
        for (NavAgent* agent : walkers)
            agent->AfterCrowdStep(seconds);
    }
}

void NavObstacle::OnEnable()
{
    NavRegistry::Get().obstacles.push_back(this);
    carvedAt = Owner().WorldMatrix();
    DirtyTiles();
}

void NavObstacle::OnDisable()
{
    std::erase(NavRegistry::Get().obstacles, this);
    DirtyTiles();
}

void NavObstacle::Update()
{
    constexpr float NoticeableShift = 0.1f;
    const Mat4 now = Owner().WorldMatrix();
    // One corner stands for shifts, turns and scaling. It is measured from the last carving, so
    // slow drift adds up: at 0.03 a frame, the fourth frame carves.
    const glm::vec4 corner(centre + size / 2.f, 1);
    if (glm::distance(now * corner, carvedAt * corner) < NoticeableShift)
        return;
    // First the tiles being left, to close the old hole, then those under the new place.
    DirtyTiles();
    carvedAt = now;
    DirtyTiles();
}

void NavObstacle::DirtyTiles() const
{
    for (const NavSurface* surface : NavRegistry::Get().surfaces)
        if (surface->mesh)
            surface->mesh->DirtyTilesUnder(NavBlock(carvedAt, size, centre, false));
}

} // namespace engine
