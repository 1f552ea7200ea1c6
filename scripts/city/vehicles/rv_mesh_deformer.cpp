#include "scripts/city/vehicles/rv_mesh_deformer.h"

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

void RVMeshDeformer::UpdateVerts(size_t i, std::vector<engine::Vertex>& vertices, engine::Vec3 localcollisionpoint,
                                 engine::Vec3 localcollisionforce, [[maybe_unused]] float overalldamage,
                                 [[maybe_unused]] int damagedverts, float sqrmaxdist,
                                 const engine::MeshData& OriginalMesh) const
{
    const DeformSettings& settings = deformsettings;
    const float speed = myrigidbody ? glm::length(myrigidbody->Velocity()) : 0;
    // A place past the end of either list would read memory that is not the mesh's: the corner is left as it is.
    // Every caller hands in a mesh with its own original, so this only keeps a wrong call from breaking the game.
    if (i >= vertices.size() || i >= OriginalMesh.vertices.size())
        return;
    const float reach = settings.damageintensity;
    engine::Vec3& vertex = vertices[i].position;
    const engine::Vec3 offset = vertex - localcollisionpoint;
    const float squared = glm::dot(offset, offset);
    if (squared >= reach)
        return;
    const float weight = (2 * reach - std::sqrt(squared)) / (2 * reach);
    const engine::Vec3 move = localcollisionforce * weight * settings.offsetforce * (1 + 0.2f * speed);
    vertex += move;
    if (glm::dot(move, move) > sqrmaxdist) {
        const engine::Vec3 from = OriginalMesh.vertices[i].position;
        const engine::Vec3 away = vertex - from;
        const float length = glm::length(away);
        vertex = from + (length > 1e-5f ? away / length : engine::Vec3(0)) * settings.Maxdistance;
    }
}

// The point and the force come in the world's space, and are taken into the mesh's own.
void RVMeshDeformer::ApplyDeformingForce(engine::MeshRenderer& mesh, const engine::MeshData& OriginalMesh,
                                         const engine::Object& LocalTransform, engine::Vec3 ContactPoint,
                                         engine::Vec3 ContactVel)
{
    if (!mesh.mesh)
        return;
    const engine::Vec3 point = LocalTransform.ToLocal(ContactPoint);
    const engine::Vec3 force = glm::inverse(LocalTransform.Rotation()) * ContactVel;
    const float sqrmaxdist = deformsettings.Maxdistance * deformsettings.Maxdistance;
    engine::MeshData dented = *mesh.mesh;
    for (size_t i = 0; i < dented.vertices.size(); ++i)
        UpdateVerts(i, dented.vertices, point, force, 0, 0, sqrmaxdist, OriginalMesh);
    // The box around the mesh follows its corners by itself; the light needs the dented faces' normals.
    if (deformsettings.Recalute)
        RecalculateNormals(dented);
    mesh.mesh = engine::ShareMesh(std::move(dented));
}

void RVMeshDeformer::RecalculateNormals(engine::MeshData& mesh)
{
    std::vector<engine::Vec3> sums(mesh.vertices.size(), engine::Vec3(0));
    for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const uint32_t a = mesh.indices[corner], b = mesh.indices[corner + 1], c = mesh.indices[corner + 2];
        if (a >= sums.size() || b >= sums.size() || c >= sums.size())
            continue;
        const engine::Vec3 face = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                             mesh.vertices[c].position - mesh.vertices[a].position);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A corner of no triangle, or of triangles squeezed flat, keeps the normal it had.
    for (size_t i = 0; i < sums.size(); ++i)
        if (glm::dot(sums[i], sums[i]) > 1e-20f)
            mesh.vertices[i].normal = glm::normalize(sums[i]);
}

// Our meshes are shared and never written in place: a dent hands the renderer a new one, so no mesh needs marking as
// one that changes often, and the undented originals are kept by holding on to the meshes the car was built with.
// They are taken when the deformer first runs, not as it is made: the car's builder lists the meshes after adding
// the deformer, where a car laid out in an editor has them set before any of its components wakes.
void RVMeshDeformer::Start()
{
    myrigidbody = Owner().Get<engine::RigidBody>();
    for (const auto& renderer : meshes)
        OriginalMeshes.push_back(renderer ? renderer->mesh : nullptr);
    if (myrigidbody)
        myrigidbody->Contacted.Subscribe(*this, [this](const engine::Contact& contact) { OnContact(contact); });
}

// Our physics reports one contact for a collision, a point, a normal and a speed, so each counted contact is one
// impact; its velocity is the normal times the speed at which the two bodies met.
void RVMeshDeformer::OnContact(const engine::Contact& contact)
{
    if (meshes.empty() || colliders.empty() || !myrigidbody)
        return;
    const engine::Vec3 velocity = myrigidbody->PointVelocity(contact.point);
    if (glm::dot(velocity, contact.normal) >= -0.6f && contact.relativeSpeed * contact.relativeSpeed <= 3)
        return;
    ++impactcount;
    pointtoverts += Owner().ToLocal(contact.point);
    vertexvelocity += glm::inverse(Owner().Rotation()) * (contact.normal * contact.relativeSpeed);
}

void RVMeshDeformer::FixedUpdate()
{
    if (meshes.empty() || colliders.empty() || impactcount < 1 || engine::Clock::Time() - impactposition < 0.2)
        return;
    pointtoverts /= static_cast<float>(impactcount);
    vertexvelocity /= static_cast<float>(impactcount);
    const engine::Vec3 force =
        glm::dot(vertexvelocity, vertexvelocity) > 1.5f ? Owner().Rotation() * vertexvelocity * 0.02f : engine::Vec3(0);
    if (force != engine::Vec3(0)) {
        const engine::Vec3 worldPoint = Owner().ToWorld(pointtoverts);
        for (size_t index = 0; index < meshes.size(); ++index)
            if (engine::MeshRenderer* renderer = meshes[index].Get(); renderer && OriginalMeshes[index])
                ApplyDeformingForce(*renderer, *OriginalMeshes[index], renderer->Owner(), worldPoint, force);
    }
    impactcount = 0;
    pointtoverts = vertexvelocity = engine::Vec3(0);
    const float jitter = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(-0.4f, 0.4f);
    impactposition = engine::Clock::Time() + jitter * 0.2f;
}

// The undented meshes are put back when the deformer goes, which is how a car leaves the game here; the dents are
// never kept past it.
void RVMeshDeformer::OnDestroy()
{
    for (size_t index = 0; index < meshes.size() && index < OriginalMeshes.size(); ++index)
        if (meshes[index] && OriginalMeshes[index])
            meshes[index]->mesh = OriginalMeshes[index];
}

} // namespace TOVRENNA_FILES::Scripts
