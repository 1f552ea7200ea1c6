/*
 * Walks an object by way of a double in the crowd of the NavSurface under it. SetDestination
 * stores a walkable point, BeforeCrowdStep hands it and the current settings to the crowd, and
 * AfterCrowdStep copies the double's position back and ends the path on arrival. Both steps use
 * surface and slot unchecked, so Join has to have succeeded first. slot, baking and placedAt
 * together tell whether the double still stands for the object.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr float JoiningReach = 1;
constexpr float DestinationReach = 3;
constexpr float CloseEnough = 0.08f;

dtCrowdAgentParams ParamsOf(const NavAgent& agent)
{
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = 1.8f;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.isStopped ? 0 : agent.speed;
    params.collisionQueryRange = agent.radius * 10;
    params.pathOptimizationRange = agent.radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Low is 1 and takes pattern 0, High is 4 and takes pattern 3, matching the four that the
    // NavMesh constructor sets. None would give -1, so it is kept out.
    if (agent.avoidance != Avoidance::None && agent.HasPath() && params.maxSpeed > 0) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent.avoidance) - 1);
    }
    return params;
}

float GroundDistance(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

bool NavAgent::IsOnNavMesh()
{
    return Join() != nullptr;
}

bool NavAgent::SetDestination(Vec3 target)
{
    const auto spot = Join() ? surface->Mesh().Nearest(target, DestinationReach) : std::nullopt;
    if (!spot)
        return false;

    // States name their target every frame; only a new one is worth a new search.
    if (!destination || GroundDistance(*destination, spot->point) > CloseEnough / 2) {
        destination = spot->point;
        // Makes the next BeforeCrowdStep request the new target. pathEnd is worked out below at
        // once, so PathEnd can answer before the crowd has planned.
        isDestinationSent = false;
        const std::vector<Vec3> corners = NavSurface::CalculatePath(Owner().Position(), spot->point);
        pathEnd = corners.empty() ? Owner().Position() : corners.back();
    }
    return true;
}

void NavAgent::ResetPath()
{
    Stop();
    pathEnd.reset();
}

void NavAgent::Stop()
{
    destination.reset();
    velocity = Vec3(0);
    Leave();
}

void NavAgent::Warp(Vec3 position)
{
    ResetPath();
    Owner().SetPosition(NavSurface::SamplePosition(position, JoiningReach).value_or(position));
}

std::vector<Vec3> NavAgent::PathCorners() const
{
    return destination ? NavSurface::CalculatePath(Owner().Position(), *destination) : std::vector<Vec3>();
}

// Searches the path afresh on each call. It is 0 without a destination and also when no path is
// found, so 0 alone does not mean arrival.
float NavAgent::RemainingDistance() const
{
    const std::vector<Vec3> corners = PathCorners();
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void NavAgent::OnEnable()
{
    NavRegistry::Get().agents.push_back(this);
}

void NavAgent::OnDisable()
{
    std::erase(NavRegistry::Get().agents, this);
    ResetPath();
}

dtCrowdAgent* NavAgent::Join()
{
    if (!IsLive())
        return nullptr;
    const Vec3 position = Owner().Position();
    if (slot < 0 || !surface || surface->bakings != baking || glm::distance(position, placedAt) > 0.01f) {
        // Has to come before surface changes, as the slot belongs to the old crowd. It also clears
        // isDestinationSent, so a kept destination is requested again for the new double.
        Leave();
        surface = NavSurface::Under(position, JoiningReach);
        if (!surface)
            return nullptr;
        const dtCrowdAgentParams params = ParamsOf(*this);
        // A full crowd gives -1; getEditableAgent then returns null, and the next Join tries
        // again.
        slot = surface->Mesh().Crowd().addAgent(&position.x, &params);
        baking = surface->bakings;
        placedAt = position;
    }
    return surface->Mesh().Crowd().getEditableAgent(slot);
}

void NavAgent::Leave()
{
    // A slot number counts only within the baking that gave it; after another it is merely
    // forgotten.
    if (slot >= 0 && surface && surface->bakings == baking)
        surface->mesh->Crowd().removeAgent(slot);
    slot = -1;
    isDestinationSent = false;
}

void NavAgent::BeforeCrowdStep()
{
    NavMesh& mesh = surface->Mesh();
    const dtCrowdAgentParams params = ParamsOf(*this);
    mesh.Crowd().updateAgentParameters(slot, &params);
    if (destination && !std::exchange(isDestinationSent, true))
        if (const auto spot = mesh.Nearest(*destination, DestinationReach))
            mesh.Crowd().requestMoveTarget(slot, spot->polygon, &spot->point.x);
}

void NavAgent::AfterCrowdStep(float seconds)
{
    const dtCrowdAgent& walker = *surface->Mesh().Crowd().getAgent(slot);
    Vec3 position = glm::make_vec3(walker.npos);
    if (!destination) {
        // Whoever stands is not shoved about: the double goes back to where the object is.
        if (GroundDistance(position, placedAt) > 0.01f)
            Leave();
        return;
    }

    position.y = surface->Mesh().GroundHeight(position);
    velocity = glm::make_vec3(walker.vel);
    // placedAt moves with the object, or the next Join could take this step for a move by hand.
    Owner().SetPosition(placedAt = position);
    if (turnsToFaceTheWay && GroundDistance(velocity, Vec3(0)) > 0.1f)
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation({velocity.x, 0, velocity.z}),
                                          turnDegreesPerSecond * seconds));

    // The corridor's own target is where a way that is cut off ends.
    const bool isPlanned = walker.targetState == DT_CROWDAGENT_TARGET_VALID;
    const Vec3 end = isPlanned ? glm::make_vec3(walker.corridor.getTarget()) : *destination;
    if (isPlanned)
        pathEnd = end;
    // With a stopping distance of 0 the agent still arrives within 0.08. Stop, unlike ResetPath,
    // keeps pathEnd.
    if (GroundDistance(position, end) <= std::max(stoppingDistance, CloseEnough))
        Stop();
}

} // namespace engine
