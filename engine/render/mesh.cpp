/*
 * Builds triangle meshes from simple shapes, and thins, measures and poses finished ones. Lathe
 * turns a profile round the y axis into a grid for Sheet, which adds up the normals of the cells,
 * and JoinEdges merges them where the grid's edges meet. The builder's shapes append to one vertex
 * list and one index list, so new indices count from the vertices already there. Triangles wind
 * counter-clockwise as seen from the side their normal faces.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Quat Upright(Vec3 direction)
{
    // The right-hand turn lays the y axis along z, which LookRotation then points in the
    // direction, so that shapes modelled upwards from the origin run that way.
    return LookRotation(direction) * Euler(90, 0, 0);
}

// Appends an arc of the profile, from one latitude to another.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps)
{
    // Both ends are included: 6 steps add 7 points. A profile has to climb on its outer side for
    // the lathed faces to look outwards.
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + (to - from) * step / steps;
        profile.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

// Points of a sheet's edges that lie on one another, at a seam or a pole, share their normal.
void JoinEdges(std::span<Vertex> grid, int columns, int rows)
{
    std::vector<Vertex*> edge;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; column += row == 0 || row == rows ? 1 : columns)
            edge.push_back(&grid[row * (columns + 1) + column]);

    // The sums are gathered before any is written back, so that no point reads a normal already
    // joined. Each point also meets itself, so a lone one keeps its own.
    std::vector<Vec3> sums(edge.size(), Vec3(0));
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vec3 here = edge[i]->position;
        for (const Vertex* other : edge)
            if (std::abs(here.x - other->position.x) + std::abs(here.y - other->position.y) +
                    std::abs(here.z - other->position.z) <
                1e-5f)
                sums[i] += other->normal;
    }
    for (size_t i = 0; i < edge.size(); ++i)
        edge[i]->normal = sums[i];
}

} // namespace

Mesh ShareMesh(MeshData data)
{
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    return std::make_shared<MeshData>(std::move(data));
}

// Merges the vertices of a cubic cell that face the same way into their average, and drops the
// triangles whose corners fall together. The cell must be above zero, since positions are divided
// by it. Bone weights are not carried over.
MeshData Coarsened(const MeshData& mesh, float cell)
{
    struct Gathered {
        Vec3 position{0}, normal{0};
        Color color{0, 0, 0, 0};
        int count = 0;
    };
    // A corner's cell, and which of the six ways along the axes its normal points most.
    const auto keyOf = [cell](const Vertex& vertex) {
        // Floor is needed because a plain cast would put -0.2 and 0.2 in one cell.
        const glm::ivec3 at(glm::floor(vertex.position / cell));
        const Vec3 facing = glm::abs(vertex.normal);
        const int axis = facing.x >= facing.y && facing.x >= facing.z ? 0 : facing.y >= facing.z ? 1 : 2;
        // Ways run from 0 to 5: a normal of (0, -1, 0) gives axis 1 and way 3. Keeping them apart
        // stops the two faces of a thin wall from cancelling each other's normals.
        const int way = axis * 2 + (vertex.normal[axis] < 0);
        return std::tuple(at.x, at.y, at.z, way);
    };
    std::map<std::tuple<int, int, int, int>, uint32_t> gatherings;
    std::vector<Gathered> gathered;
    std::vector<uint32_t> into(mesh.vertices.size());
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        const auto [found, isNew] = gatherings.try_emplace(keyOf(vertex), static_cast<uint32_t>(gathered.size()));
        if (isNew)
            gathered.emplace_back();
        Gathered& sum = gathered[found->second];
        sum.position += vertex.position;
        sum.normal += vertex.normal;
        sum.color = {sum.color.r + vertex.color.r, sum.color.g + vertex.color.g, sum.color.b + vertex.color.b,
                     sum.color.a + vertex.color.a};
        ++sum.count;
        into[index] = found->second;
    }
    MeshData coarse;
    coarse.vertices.reserve(gathered.size());
    for (const Gathered& sum : gathered) {
        const float share = 1.f / static_cast<float>(sum.count);
        coarse.vertices.push_back(
            {sum.position * share,
             Normalized(sum.normal + Vec3(0, 1e-6f, 0)),
             {sum.color.r * share, sum.color.g * share, sum.color.b * share, sum.color.a * share}});
    }
    for (size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const uint32_t a = into[mesh.indices[corner]], b = into[mesh.indices[corner + 1]],
                       c = into[mesh.indices[corner + 2]];
        if (a != b && b != c && a != c)
            coarse.indices.insert(coarse.indices.end(), {a, b, c});
    }
    return coarse;
}

Mesh MeshBuilder::FinishForDrawing()
{
    data.drawnOnly = true;
    return Finish();
}

void MeshData::LetGoOfVertices() const
{
    auto& self = const_cast<MeshData&>(*this);
    // The bounds are taken first, because Bounds falls back on this copy once the list is empty; a
    // second call therefore changes nothing.
    self.keptBounds = Bounds();
    // Assigning an empty list would keep the room.
    std::vector<Vertex>().swap(self.vertices);
}

std::pair<Vec3, Vec3> MeshData::Bounds() const
{
    if (vertices.empty())
        return keptBounds;
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

MeshBuilder& MeshBuilder::Paint(Color value)
{
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::Bind(BoneWeights value)
{
    skin = value;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale, const std::function<void()>& model)
{
    // Only what the callback appends from here on is moved, so calls can nest, with the inner one
    // applied first.
    const size_t firstVertex = data.vertices.size();
    const size_t firstIndex = data.indices.size();
    model();

    const glm::mat3 turn = glm::mat3_cast(rotation);
    for (Vertex& vertex : std::span(data.vertices).subspan(firstVertex)) {
        vertex.position = position + turn * (scale * vertex.position);
        // Dividing by the scale keeps the normal square to a stretched surface: under a scale of
        // (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before it is turned and
        // normalized. No part of the scale may be zero.
        vertex.normal = Normalized(turn * (vertex.normal / scale));
    }
    // A mirroring scale reverses the winding, so two corners of each new triangle are swapped to
    // restore it. Two negative parts cancel out and need no swap.
    if (scale.x * scale.y * scale.z < 0)
        for (size_t index = firstIndex; index < data.indices.size(); index += 3)
            std::swap(data.indices[index], data.indices[index + 1]);
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = glm::cross(Normalized(b - a), Normalized(c - a));
    for (const Vec3& corner : {a, b, c}) {
        data.indices.push_back(static_cast<uint32_t>(data.vertices.size()));
        data.vertices.push_back({corner, Normalized(normal), color, skin});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    const auto first = static_cast<uint32_t>(data.vertices.size());
    Triangle(a, b, c);
    data.vertices.push_back({d, data.vertices.back().normal, color, skin});
    data.indices.insert(data.indices.end(), {first, first + 2, first + 3});
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size)
{
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 middle = centre, u(0), v(0);
            middle[axis] += side * size[axis];
            // u changes sign with the side and v does not, so that u cross v points out of the box
            // on both faces.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3];
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            Quad(middle - u - v, middle + u - v, middle + u + v, middle - u + v);
        }
    return *this;
}

// A sphere cut into its eight octants, which are then pulled apart. The normals stay the sphere's.
MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius)
{
    constexpr int Columns = 12, Rows = 5;
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.f - radius;
    const auto first = static_cast<uint32_t>(data.vertices.size());
    std::vector<Vec3> normals;
    Sheet(Columns, Rows, [&](int column, int row) {
        // Columns 0 to 2 stand at 0, 45 and 90 degrees, and column 3 repeats 90 in the next
        // quadrant; the gap between those two becomes a flat side. Column 12 falls on column 0.
        // Rows do the same with -90, -45, 0, 0, 45 and 90 degrees.
        const int quadrant = column / 3 % 4;
        const float around = (quadrant + column % 3 / 2.f) * Pi / 2;
        const float up = (row - 2 - row / 3) * Pi / 4;
        const Vec3 octant(quadrant < 2 ? 1 : -1, row < 3 ? -1 : 1, quadrant % 3 == 0 ? 1 : -1);
        normals.emplace_back(std::sin(around) * std::cos(up), std::sin(up), std::cos(around) * std::cos(up));
        return Dab(centre + octant * core + normals.back() * radius);
    });
    // Sheet works out normals of its own and ignores those given, so the sphere's are written in
    // afterwards, in the order in which Sheet asked for its points.
    for (size_t i = 0; i < normals.size(); ++i)
        data.vertices[first + i].normal = normals[i];

    // At the poles each quadrant shrinks to one corner, at columns 0, 3, 6 and 9. That leaves a
    // rectangle open at the top and the bottom, which these four triangles fill.
    const uint32_t top = first + Rows * (Columns + 1);
    data.indices.insert(data.indices.end(), {top, top + 3, top + 6, top, top + 6, top + 9, first, first + 6, first + 3,
                                             first, first + 9, first + 6});
    return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides)
{
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0), 1, -Pi / 2, Pi / 2, std::max(sides * 2 / 3, 2));
    return At(centre, NoRotation, radii, [&] { Lathe(Vec3(0), profile, sides); });
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const float length = glm::distance(from, to);
    const Vec2 profile[] = {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}};
    return At(from, Upright(to - from), [&] {
        // Base, side and top are lathed apart, so that their normals are not blended and the rims
        // stay sharp. An end of radius 0 has two equal points and is left out.
        for (int part = 0; part < 3; ++part)
            if (profile[part] != profile[part + 1])
                Lathe(Vec3(0), std::span(profile).subspan(part, 2), sides);
    });
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0), fromRadius, -Pi / 2, 0, std::max(sides / 4, 2));
    AddArc(profile, {0, glm::distance(from, to)}, toRadius, 0, Pi / 2, std::max(sides / 4, 2));
    return At(from, Upright(to - from), [&] { Lathe(Vec3(0), profile, sides); });
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float radius, float thickness, int sides)
{
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, thickness / 2, -Pi, Pi, 6);
    return Lathe(centre, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, std::span<const Vec2> profile, int sides)
{
    return Sheet(sides, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
        // The remainder gives the last column exactly the angle of the first, so that the points
        // of the seam coincide.
        const float angle = 2 * Pi * (column % sides) / sides;
        const Vec2 point = profile[row];
        return Dab(base + Vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle)));
    });
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vertex(int, int)>& at)
{
    const auto first = static_cast<uint32_t>(data.vertices.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            data.vertices.push_back(at(column, row));
            data.vertices.back().normal = Vec3(0);
        }

    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const uint32_t a = first + row * (columns + 1) + column, b = a + 1, d = a + columns + 1, c = d + 1;
            const auto position = [&](uint32_t index) { return data.vertices[index].position; };
            // The diagonals still give a normal where one edge of the cell has shrunk to a point.
            const Vec3 normal =
                glm::cross(Normalized(position(c) - position(a)), Normalized(position(d) - position(b)));
            for (const uint32_t corner : {a, b, c, d})
                data.vertices[corner].normal += normal;

            // At a pole one of the cell's two triangles has no area.
            if (glm::distance(position(a), position(b)) > 1e-6f)
                data.indices.insert(data.indices.end(), {a, b, c});
            if (glm::distance(position(c), position(d)) > 1e-6f)
                data.indices.insert(data.indices.end(), {a, c, d});
        }

    const std::span<Vertex> grid = std::span(data.vertices).subspan(first);
    // This comes before normalizing, while each point still holds the plain sum of its cells'
    // normals.
    JoinEdges(grid, columns, rows);
    for (Vertex& vertex : grid)
        vertex.normal = Normalized(vertex.normal);
    return *this;
}

// The other mesh must still have its vertices, as its indices are copied regardless. With 10
// vertices here already, its index 0 becomes 10.
MeshBuilder& MeshBuilder::Append(const MeshData& other)
{
    const auto first = static_cast<uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices)
        data.indices.push_back(first + index);
    return *this;
}

void PoseVertices(const MeshData& mesh, std::span<const Mat4> palette, std::vector<Vertex>& posed)
{
    posed.resize(mesh.vertices.size());
    for (size_t i = 0; i < posed.size(); ++i) {
        const Vertex& from = mesh.vertices[i];
        // Weights are used as they stand, so they must add up to 1 for the vertex to keep its
        // place under unmoved bones. Bone numbers outside the palette are passed over, negative
        // ones included, since the cast makes them huge.
        Mat4 blend(0);
        for (size_t k = 0; k < from.skin.bones.size(); ++k) {
            const auto bone = static_cast<size_t>(from.skin.bones[k]);
            if (from.skin.weights[k] > 0 && bone < palette.size())
                blend += palette[bone] * from.skin.weights[k];
        }
        Vertex& to = posed[i] = from;
        to.position = Vec3(blend * glm::vec4(from.position, 1));
        const Vec3 normal = glm::mat3(blend) * from.normal;
        const float length = glm::length(normal);
        // Where the blended bones flatten the normal to almost nothing, the unposed one is kept,
        // which avoids a division by zero.
        to.normal = length > 1e-6f ? normal / length : from.normal;
    }
}

} // namespace engine
