#pragma once

#include "engine/scene/object.h"

#include <optional>

namespace engine {

class NavMesh;

// Makes the set under its object walkable. The mesh is baked from the boxes around the solid colliders below it,
// leaving out those of agents and rigid bodies. A floor is a collider like any other.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    // The set has changed: bake it again.
    void Invalidate();

    // Whether the mesh stands baked, with every change under it baked in too. It is baked on the first frame in which
    // anyone stands in the scene, so that it is ready before the first of them sets out.
    bool IsBaked() const;

    // On any surface: the nearest walkable point within reach, and the corners of the way between two points.
    // A way that is cut off ends as near as it gets; there is none from or to a point off the mesh.
    static std::optional<Vec3> SamplePosition(Vec3 point, float reach);
    static std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to);

private:
    friend class NavAgent;
    friend class NavObstacle;

    static NavSurface* Under(Vec3 point, float reach);
    NavMesh& Mesh();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int ExecutionOrder() const override { return -100; }

    std::unique_ptr<NavMesh> mesh;
    int bakings = 0;
};

// A box that agents walk round. Only the tiles under it are baked again when it comes, goes or is moved.
class NavObstacle : public Component {
public:
    explicit NavObstacle(Vec3 size, Vec3 centre = Vec3(0)) : size(size), centre(centre) {}

private:
    friend NavSurface;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DirtyTiles() const;

    Vec3 size;
    Vec3 centre;
    Mat4 carvedAt{1};
};

} // namespace engine
