#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// A closed mesh that faces outwards encloses a positive volume.
TEST(MeshBuilder, EveryShapeIsClosedAndFacesOutwards)
{
    const Vec3 centre(3, 4, 5), top = centre + Vec3(1, 2, 2);
    const std::pair<std::function<void(MeshBuilder&)>, float> shapes[] = {
        {[&](auto& mesh) {
             mesh.Box(centre, {1, 2, 3});
         },
         6.f},
        {[&](auto& mesh) {
             mesh.RoundedBox(centre, {1, 2, 3}, 0.1f);
         },
         5.93f},
        {[&](auto& mesh) { mesh.Sphere(centre, 1, 48); }, 4.19f},
        {[&](auto& mesh) { mesh.Cone(centre, top, 1, 0, 48); }, 3.14f},
        {[&](auto& mesh) { mesh.Capsule(centre, top, 1, 1, 48); }, 13.61f},
        {[&](auto& mesh) { mesh.Torus(centre, 2, 1, 48); }, 8.16f},
        {[&](auto& mesh) {
             mesh.At(centre, Euler(10, 20, 30), {-1, 1, 2}, [&] { mesh.Box(Vec3(0), Vec3(1)); });
         },
         2.f},
    };
    for (const auto& [model, expected] : shapes) {
        MeshBuilder builder;
        model(builder);
        const Mesh mesh = builder.Finish();
        float volume = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto corner = [&](int which) { return mesh->vertices[mesh->indices[i + which]]; };
            const Vec3 a = corner(0).position, face = glm::cross(corner(1).position - a, corner(2).position - a);
            volume += glm::dot(a, face) / 6;
            EXPECT_GE(glm::dot(face, corner(0).normal), -1e-6f);
        }
        EXPECT_NEAR(volume, expected, expected * 0.02f);
    }
}

// A town holds some hundreds of meshes, so a finished one keeps no room that it grew into while it was built.
TEST(MeshBuilder, AFinishedMeshHoldsNoMoreThanItsCorners)
{
    MeshBuilder mesh;
    for (int ball = 0; ball < 7; ++ball)
        mesh.Sphere(Vec3(static_cast<float>(ball), 0, 0), 0.5f, 10);
    ASSERT_GT(mesh.Data().vertices.capacity(), mesh.Data().vertices.size());
    const Mesh finished = mesh.Finish();
    EXPECT_EQ(finished->vertices.capacity(), finished->vertices.size());
    EXPECT_EQ(finished->indices.capacity(), finished->indices.size());
}

// A mesh drawn only keeps its bounds and triangles when the renderer takes its vertices.
TEST(MeshBuilder, AMeshThatLetsGoOfItsVerticesKeepsItsBoundsAndTriangles)
{
    const Mesh mesh = MeshBuilder().Box({1, 2, 3}, {2, 4, 6}).FinishForDrawing();
    ASSERT_TRUE(mesh->drawnOnly);
    const auto bounds = mesh->Bounds();
    mesh->LetGoOfVertices();
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_EQ(mesh->Bounds(), bounds);
    EXPECT_EQ(mesh->Bounds().first, Vec3(0, 0, 0));
    EXPECT_EQ(mesh->Bounds().second, Vec3(2, 4, 6));
    EXPECT_EQ(mesh->TriangleCount(), 12);
    EXPECT_FALSE(MeshBuilder().Box({0, 0, 0}, {1, 1, 1}).Finish()->drawnOnly);
}

TEST(Camera, MapsBetweenTheWorldAndItsPicture)
{
    Object& object = Object::Create("Camera");
    object.SetPosition({0, 1, -5});
    const Camera& camera = object.Add<Camera>(object);

    const Vec2 seen = camera.WorldToPicture({1, 2, 0}, 0.5f).value();
    EXPECT_GT(seen.x, 0.5f);
    EXPECT_LT(seen.y, 0.5f);
    EXPECT_LT(glm::distance(camera.DirectionThrough(seen, 0.5f), Normalized({1, 1, 5})), 1e-5f);
    EXPECT_FALSE(camera.WorldToPicture({0, 1, -6}, 1));
}

// Bent on the processor: a vertex follows its one bone, one shared by two bones lies between them, its normal turns
// with it and stays of unit length, and a bone that the palette lacks moves nothing.
TEST(PoseVertices, MovesEachVertexByTheBlendOfItsBones)
{
    MeshData mesh;
    mesh.vertices = {{.position = {1, 0, 0}, .normal = {1, 0, 0}, .skin = BoneWeights::Of(0)},
                     {.position = {0, 2, 0}, .normal = {0, 0, 1}, .skin = BoneWeights::Of(1)},
                     {.position = {0, 1, 0}, .normal = {0, 1, 0}, .skin = BoneWeights::Between(0, 1, 0.5f)},
                     {.position = {3, 3, 3}, .skin = BoneWeights::Of(7)}};
    // The first bone stays; the second turns a quarter about z round the origin and rises by one.
    const Mat4 turned = glm::translate(Mat4(1), {0, 1, 0}) * glm::rotate(Mat4(1), glm::radians(90.f), {0, 0, 1});
    const Mat4 palette[] = {Mat4(1), turned};
    std::vector<Vertex> posed;
    PoseVertices(mesh, palette, posed);
    ASSERT_EQ(posed.size(), 4u);
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(posed[0].position, {1, 0, 0}));
    EXPECT_TRUE(near(posed[1].position, {-2, 1, 0})) << "turned, then raised";
    EXPECT_TRUE(near(posed[1].normal, {0, 0, 1})) << "a normal along the turning axis keeps its way";
    EXPECT_TRUE(near(posed[2].position, glm::mix(Vec3(0, 1, 0), Vec3(-1, 1, 0), 0.5f)));
    EXPECT_NEAR(glm::length(posed[2].normal), 1, 1e-4f);
    EXPECT_TRUE(near(posed[2].normal, glm::normalize(Vec3(-0.5f, 0.5f, 0))));
    EXPECT_TRUE(near(posed[3].position, {0, 0, 0})) << "a bone outside the palette counts for nothing";
    EXPECT_EQ(posed[1].color, mesh.vertices[1].color);
}

// A car far down the street is drawn from a mesh whose corners are gathered on a coarse grid: a fine ball loses most
// of its triangles and keeps its size, its faces their way and its paint, and a grid finer than the corners' spacing
// changes nothing.
TEST(Coarsened, GathersTheCornersOfACellThatFaceOneWay)
{
    MeshBuilder rounded;
    rounded.Paint(0x6E9CF0).Sphere({0, 1, 0}, 1, 32);
    const MeshData& whole = rounded.Data();
    const MeshData coarse = Coarsened(whole, 0.25f);
    EXPECT_LT(coarse.TriangleCount(), whole.TriangleCount() / 2);
    EXPECT_GT(coarse.TriangleCount(), 12);
    const auto [low, high] = whole.Bounds();
    const auto [coarseLow, coarseHigh] = coarse.Bounds();
    EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(coarseLow - low), Vec3(0.25f))));
    EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(coarseHigh - high), Vec3(0.25f))));
    for (const Vertex& vertex : coarse.vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-4f);
        EXPECT_NEAR(vertex.color.b, Color::FromHex(0x6E9CF0).b, 1e-4f);
    }
    for (const uint32_t index : coarse.indices)
        ASSERT_LT(index, coarse.vertices.size());

    MeshBuilder box;
    box.Box({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Coarsened(box.Data(), 0.01f).TriangleCount(), box.Data().TriangleCount())
        << "the corners where three faces meet stay apart, as they face three ways";
}

} // namespace
} // namespace engine
