#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Which bones move a vertex, and by how much. The weights add up to 1.
struct BoneWeights {
    std::array<int32_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};

    static BoneWeights Of(int bone) { return {{bone}}; }
    static BoneWeights Between(int from, int to, float t) { return {{from, to}, {1 - t, t}}; }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1};
    BoneWeights skin;
};

// Triangles coloured at their corners. The front of a, b, c is the side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // A mesh that only the renderer reads, drawn without bones: the first view to draw it keeps its corners in the
    // renderer's own form, which any other view takes too, and the list of vertices is emptied. The triangles and the
    // bounds stay. A town's parked cars and blocks are held twice over otherwise, once here and once by the renderer.
    bool drawnOnly = false;
    // What the renderer made of the corners of a mesh drawn only; the renderer alone knows its type.
    mutable std::shared_ptr<const void> handedOver;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    // The lowest and the highest corner of the box around it.
    std::pair<Vec3, Vec3> Bounds() const;

    // Called by the renderer once it holds the corners of a mesh drawn only. Every finished mesh comes from ShareMesh,
    // which makes none const in itself.
    void LetGoOfVertices() const;

private:
    // The bounds of the corners given up.
    std::pair<Vec3, Vec3> keptBounds{Vec3(0), Vec3(0)};
};

// Each vertex of the mesh moved by the blend of its bones' matrices, which take it from the pose it was modelled in to
// the one wanted; normals turn with it. A bone outside the palette counts for nothing.
void PoseVertices(const MeshData& mesh, std::span<const Mat4> palette, std::vector<Vertex>& posed);

// A finished mesh never changes, so any number of objects can share it.
using Mesh = std::shared_ptr<const MeshData>;

// Finishes a mesh: its lists give back the room that they grew into while it was built, which is up to half again.
Mesh ShareMesh(MeshData data);

// A lighter mesh for a model seen from far off, where a rounded edge or a fine ring is smaller than a pixel: the
// corners that lie in one cell of a grid of that size and face much the same way become one, and the triangles that
// this flattens go. Faces that meet at an edge stay apart, so a box keeps its edges; bones are not kept.
MeshData Coarsened(const MeshData& mesh, float cell);

// Models with a brush: choose a colour, a bone and a place, then add shapes.
class MeshBuilder {
public:
    MeshBuilder& Paint(Color value);
    MeshBuilder& Paint(uint32_t rgb) { return Paint(Color::FromHex(rgb)); }
    MeshBuilder& Bind(BoneWeights value);

    // What `model` adds is scaled, turned and moved, within the place that holds so far. A negative scale mirrors.
    MeshBuilder& At(Vec3 position, Quat rotation, Vec3 scale, const std::function<void()>& model);
    MeshBuilder& At(Vec3 position, Quat rotation, const std::function<void()>& model)
    {
        return At(position, rotation, Vec3(1), model);
    }

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius);
    MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);
    MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 12) { return Ellipsoid(centre, Vec3(radius), sides); }
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 12)
    {
        return Cone(from, to, radius, radius, sides);
    }
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);

    // Both stand on the y axis. A profile runs upwards, as (radius, height).
    MeshBuilder& Torus(Vec3 centre, float radius, float thickness, int sides = 16);
    MeshBuilder& Lathe(Vec3 base, std::span<const Vec2> profile, int sides = 12);

    // A smooth sheet of columns x rows cells. `at` gives the position, colour and bones of each grid point; normals
    // are worked out. It faces cross(along the columns, along the rows); edges that meet are joined smoothly.
    MeshBuilder& Sheet(int columns, int rows, const std::function<Vertex(int column, int row)>& at);

    // A vertex there with the brush's colour and bones, for Sheet.
    Vertex Dab(Vec3 position) const { return {position, Axis::Up, color, skin}; }

    // Another mesh in its own colours.
    MeshBuilder& Append(const MeshData& other);

    // What was built so far, for touching up.
    MeshData& Data() { return data; }
    Mesh Finish() { return ShareMesh(std::move(data)); }
    // A mesh that nothing but the renderer reads again, which may then let go of its vertices.
    Mesh FinishForDrawing();

private:
    MeshData data;
    Color color{1, 1, 1};
    BoneWeights skin;
};

} // namespace engine
