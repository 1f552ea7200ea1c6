#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {
class RigidBody;
class MeshRenderer;
class Collider;
struct Contact;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

struct DeformSettings {
    float offsetforce = 0.09f;
    float damageintensity = 0.2f;
    float Maxdistance = 0.1f;
    bool Recalute = true;
};

// Dents the body where the car hits something, harder the faster it goes. Impacts that come close together are
// averaged into one dent.
class RVMeshDeformer : public engine::Component {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> meshes;
    // The car's own colliders: a car listing none never dents.
    std::vector<engine::Handle<engine::Collider>> colliders;
    DeformSettings deformsettings;

    // Moves vertex i of a mesh for a dent at a point with a force, both in the mesh's own space, harder the faster the
    // car's body goes: a vertex moved further than the limit in one dent ends at the limit from where it was made. The
    // tallies of the damage done and of the corners dented are handed in and not read.
    void UpdateVerts(size_t i, std::vector<engine::Vertex>& vertices, engine::Vec3 localcollisionpoint,
                     engine::Vec3 localcollisionforce, float overalldamage, int damagedverts, float sqrmaxdist,
                     const engine::MeshData& OriginalMesh) const;

    // Each corner's normal, from the faces of the triangles that share it, weighted by their area.
    static void RecalculateNormals(engine::MeshData& mesh);

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnContact(const engine::Contact& contact);
    void ApplyDeformingForce(engine::MeshRenderer& mesh, const engine::MeshData& OriginalMesh,
                             const engine::Object& LocalTransform, engine::Vec3 ContactPoint, engine::Vec3 ContactVel);

    engine::Handle<engine::RigidBody> myrigidbody;
    std::vector<engine::Mesh> OriginalMeshes;
    int impactcount = 0;
    double impactposition = 0;
    engine::Vec3 pointtoverts{0};
    engine::Vec3 vertexvelocity{0};
};

} // namespace TOVRENNA_FILES::Scripts
