#pragma once

#include "engine/navigation/nav_surface.h"

struct dtCrowdAgent;

namespace engine {

enum class Avoidance { None, Low, Medium, Good, High };

// Walks its object over a NavSurface, round obstacles and other agents. An agent that stands still stays exactly where
// the game put it; moving its object by hand is a warp that keeps the destination.
class NavAgent : public Component {
public:
    // These may be changed at any time.
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.3f;
    Avoidance avoidance = Avoidance::Good;
    bool turnsToFaceTheWay = true;
    float turnDegreesPerSecond = 540;

    // A stopped agent keeps its path.
    bool isStopped = false;

    bool IsOnNavMesh();

    // Heads for the walkable point nearest to the target. False, and no change, when either is off the mesh.
    bool SetDestination(Vec3 target);
    // Drops the path, and with it its end.
    void ResetPath();
    void Warp(Vec3 position);

    // The path ends on arrival, within the stopping distance.
    bool HasPath() const { return destination.has_value(); }
    Vec3 Destination() const { return destination.value_or(Owner().Position()); }
    std::vector<Vec3> PathCorners() const;
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    // Where the way last ordered ends: the destination, or as near to it as the mesh goes when the way is cut off.
    // It is kept after arrival, until the path is dropped; without one it is the agent's own position.
    Vec3 PathEnd() const { return pathEnd.value_or(Owner().Position()); }

private:
    friend NavSurface;

    void OnEnable() override;
    void OnDisable() override;

    // The agent's double in the surface's crowd, placed first if need be; null off the mesh.
    dtCrowdAgent* Join();
    void Leave();
    void Stop();
    void BeforeCrowdStep();
    void AfterCrowdStep(float seconds);

    Handle<NavSurface> surface;
    int baking = 0;
    int slot = -1;
    Vec3 placedAt{0};
    Vec3 velocity{0};
    std::optional<Vec3> destination;
    std::optional<Vec3> pathEnd;
    bool isDestinationSent = false;
};

} // namespace engine
