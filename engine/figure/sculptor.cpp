/*
 * Turns brush strokes into a triangle mesh. Each shape is described by a function from column and
 * row to a vertex; Sheet and Decal sample it into a grid, derive the normals from neighbouring
 * cells and let Emit append the triangles. Tube and Blob end in Sheet, and Cord in Tube. Paint and
 * Bind only change the brush, so they must come before the strokes they are meant for.
 */
#include "engine/figure/sculptor.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

constexpr float SectionPower = 2.3f;

// The sign is kept apart because a negative base with a fractional power has no real result.
// Values near zero become exactly 0: at power 0.3 a rounding error of 1e-7 would grow to 0.008 and
// keep a pole from closing.
float SignedPower(float value, float power)
{
    return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), power), value);
}

bool Coincide(const Vertex& a, const Vertex& b)
{
    const Vec3 &p = a.position, &q = b.position;
    return std::abs(p.x - q.x) + std::abs(p.y - q.y) + std::abs(p.z - q.z) < 1e-5f;
}

std::vector<Vertex> Sample(int columns, int rows, const Sculptor::Points& at)
{
    std::vector<Vertex> points;
    points.reserve((columns + 1) * (rows + 1));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            points.push_back(at(column, row));
    return points;
}

// Normals from the cells around each point, shared across a seam and at a pole. They are not yet of unit length.
void GatherNormals(int columns, int rows, std::vector<Vertex>& points)
{
    const int stride = columns + 1;
    for (Vertex& point : points)
        point.normal = Vec3(0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Vertex* corner = &points[row * stride + column];
            // The cross product of the diagonals still gives a normal where two corners meet at a
            // pole. For diagonals of 0.001 it is about 1e-6 long, which the factor brings back to
            // about 1.
            const Vec3 normal = Normalized(glm::cross(corner[stride + 1].position - corner[0].position,
                                                      corner[stride].position - corner[1].position) *
                                           1e6f);
            for (const int offset : {0, 1, stride, stride + 1})
                corner[offset].normal += normal;
        }
    }
    for (int row = 0; row <= rows; ++row) {
        const std::span line(&points[row * stride], stride);
        if (!Coincide(line.front(), line.back()))
            continue;
        line.front().normal = line.back().normal += line.front().normal;
        if (Coincide(line.front(), line[stride / 2])) {
            Vec3 sum(0);
            // The first and last points already hold the same shared sum, so the first is left out
            // to count the seam once.
            for (const Vertex& point : line.subspan(1))
                sum += point.normal;
            for (Vertex& point : line)
                point.normal = sum;
        }
    }
}

} // namespace

float Sin(float degrees)
{
    return std::sin(degrees * 0.01745329252f);
}

float Cos(float degrees)
{
    return std::cos(degrees * 0.01745329252f);
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

float Ramp(float value, float from, float to)
{
    // `from` may be the larger end, for a ramp that falls, but the two must differ or this divides
    // by zero.
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float Bump(float value, float middle, float width)
{
    return Ramp(std::abs(value - middle), width, 0);
}

float Along(std::span<const Vec2> points, float x)
{
    if (x <= points.front().x)
        return points.front().y;
    // Points with the same x make a step and no division by zero, because such an x is met by the
    // earlier point first.
    for (size_t next = 1; next < points.size(); ++next)
        if (const Vec2& a = points[next - 1], &b = points[next]; x <= b.x)
            return Lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
    return points.back().y;
}

float Jitter(int number)
{
    // Without the offset 0 would stay 0 through both multiplications. The upper 16 bits, 0 to
    // 65535, are then spread over -1 to 1.
    uint32_t bits = (static_cast<uint32_t>(number) + 17) * 2654435761u;
    bits = (bits ^ bits >> 15) * 2246822519u;
    return (bits >> 16) / 32767.5f - 1;
}

Color Shade(Color color, float brightness)
{
    return {std::min(1.f, color.r * brightness), std::min(1.f, color.g * brightness),
            std::min(1.f, color.b * brightness)};
}

BoneWeights Blend(Bone from, Bone to, float t)
{
    return BoneWeights::Between(static_cast<int>(from), static_cast<int>(to), t);
}

Vec3 Section::At(float angle) const
{
    const float depth = SignedPower(Cos(angle), 2 / SectionPower);
    return {center.x + halfWidth * SignedPower(Sin(angle), 2 / SectionPower), center.y,
            center.z + depth * (depth > 0 ? front : back)};
}

Vec3 Section::FrontAt(float x) const
{
    // x is measured from the centre, and past the side it is held at the side, where the depth is
    // that of the centre.
    const float across = std::min(std::abs(x) / std::max(halfWidth, 1e-4f), 1.f);
    return {center.x + std::copysign(across * halfWidth, x), center.y,
            center.z + front * std::pow(1 - std::pow(across, SectionPower), 1 / SectionPower)};
}

Sculptor& Sculptor::Paint(Color value)
{
    color = value;
    return *this;
}

Sculptor& Sculptor::Bind(BoneWeights value)
{
    skin = value;
    return *this;
}

int Sculptor::Steps(int finest) const
{
    // The halves are counted in whole numbers and doubled, which keeps the result even: a finest
    // of 12 gives 12 at level 0, 6 at level 2, and at level 4 the 2 is raised to 4.
    return std::max(std::min(finest, 4), finest * (5 - detailLevel) / 10 * 2);
}

void Sculptor::Sheet(int columns, int rows, const Points& at, const Cells& cells)
{
    auto points = Sample(columns, rows, at);
    GatherNormals(columns, rows, points);
    Emit(columns, rows, points, cells, false);
}

void Sculptor::Decal(int columns, int rows, const Points& at, Vec3 facing)
{
    auto points = Sample(columns, rows, at);
    GatherNormals(columns, rows, points);
    // A negative sum means that the points run the other way round, and Emit then turns both
    // normals and triangles. The lean below is negative as well, so that it ends up towards
    // `facing` after the turn.
    float agreement = 0;
    for (const Vertex& point : points)
        agreement += glm::dot(point.normal, facing);

    // Leaning the normals keeps the points where a decal runs out to nothing evenly lit.
    for (Vertex& point : points)
        point.normal += facing * (agreement < 0 ? -0.1f : 0.1f);
    Emit(columns, rows, points, {}, agreement < 0);
}

void Sculptor::Emit(int columns, int rows, std::vector<Vertex>& points, const Cells& cells, bool flipped)
{
    for (Vertex& point : points) {
        const float length = glm::length(point.normal);
        point.normal = length > 1e-6f ? point.normal / (flipped ? -length : length) : Axis::Up;
    }
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Fetched anew for each triangle, since adding vertices for cells can move the storage.
        // Triangles with two corners in one place, as at a pole, are dropped.
        const Vertex* vertices = mesh.vertices.data();
        if (!Coincide(vertices[a], vertices[b]) && !Coincide(vertices[b], vertices[c]) &&
            !Coincide(vertices[c], vertices[a]))
            mesh.indices.insert(mesh.indices.end(), {a, flipped ? c : b, flipped ? b : c});
    };

    const uint32_t first = mesh.vertices.size(), stride = columns + 1;
    // Without cells neighbours share vertices and colours blend. With cells each cell gets four of
    // its own: a sheet of 12 by 6 takes 288 instead of 91. Normals are still shared, so only the
    // colour has an edge.
    if (!cells)
        mesh.vertices.insert(mesh.vertices.end(), points.begin(), points.end());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t low = row * stride + column;
            uint32_t corners[] = {low, low + 1, low + stride + 1, low + stride};
            if (cells) {
                const Color tone = cells(column, row);
                for (uint32_t& corner : corners) {
                    mesh.vertices.emplace_back(points[corner]).color = tone;
                    corner = mesh.vertices.size() - 1;
                }
            } else {
                for (uint32_t& corner : corners)
                    corner += first;
            }
            triangle(corners[0], corners[1], corners[2]);
            triangle(corners[0], corners[2], corners[3]);
        }
    }
}

void Sculptor::Tube(std::span<const Ring> rings, int sides, const Cells& cells)
{
    const int last = static_cast<int>(rings.size()) - 1, columns = Steps(sides);
    Vec3 right, ahead;
    const auto at = [&](int column, int row) {
        const Ring& ring = rings[row];
        // Sample visits column 0 first in every row, so the directions found here serve the rest
        // of it. `facing` must not run along the tube, or the cross product vanishes.
        if (column == 0) {
            const Vec3 along = Normalized(rings[std::min(row + 1, last)].center - rings[std::max(row - 1, 0)].center);
            right = Normalized(glm::cross(along, ring.facing));
            ahead = glm::cross(right, along);
        }
        // The wrap makes the last column land exactly on the first, so that the seam is found and
        // lit as one.
        const float angle = 360.f * (column % columns) / columns;
        return Vertex{ring.center + right * (ring.radii.x * Sin(angle)) + ahead * (ring.radii.y * Cos(angle)), Axis::Up,
                      ring.color.value_or(color), ring.skin.value_or(skin)};
    };
    Sheet(columns, last, at, cells);
}

void Sculptor::Cord(std::span<const Vec3> path, float radius, int sides)
{
    // Whichever way the path extends least is a safe way for all its rings to face.
    Vec3 low = path.front(), high = low;
    for (const Vec3& point : path) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec3 size = high - low;
    const Vec3 facing = size.z <= std::min(size.x, size.y) ? Axis::Forward : size.y <= size.x ? Axis::Up : Axis::Right;

    std::vector<Ring> rings;
    for (const Vec3& point : path)
        rings.push_back({.center = point, .radii = Vec2(radius), .facing = facing});
    Tube(rings, sides);
}

void Sculptor::Blob(Vec3 center, Vec3 radii, int sides, Quat rotation, float squareness)
{
    const int columns = Steps(sides), rows = std::max(3, columns / 2 + (columns > 6));
    const float power = 1 - 0.7f * squareness;
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Sheet(columns, rows, [&](int column, int row) {
        // Half a step of turn puts a flat side, not a corner, to the front.
        const float around = 360.f * (column % columns + 0.5f) / columns, up = 180.f * row / rows - 90;
        const float girth = SignedPower(Cos(up), power);
        const Vec3 unit(girth * SignedPower(Sin(around), power), SignedPower(Sin(up), power),
                        girth * SignedPower(Cos(around), power));
        return Dab(center + turn * (unit * radii));
    });
}

void Sculptor::Add(const MeshData& part, Vec3 position, float scale)
{
    const uint32_t first = mesh.vertices.size();
    // Normals can stay as they are because the part is only moved and scaled evenly. Colours are
    // kept, the bones come from this brush, and `part` must not be this mesh, which grows here.
    for (const Vertex& vertex : part.vertices)
        mesh.vertices.push_back({position + vertex.position * scale, vertex.normal, vertex.color, skin});
    for (const uint32_t index : part.indices)
        mesh.indices.push_back(first + index);
}

} // namespace engine::figure
