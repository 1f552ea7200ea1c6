#pragma once

#include "engine/figure/skeleton.h"
#include "engine/render/mesh.h"

#include <optional>

// The modelling of the figure. Round a body an angle runs in degrees from the front (0) by its right side (90).
namespace engine::figure {

inline constexpr float Sides[] = {-1, 1};

float Sin(float degrees);
float Cos(float degrees);
float Lerp(float from, float to, float t);

// From 0 at `from` to 1 at `to`, smoothly; and a hill of height 1 that ends `width` away from its middle.
float Ramp(float value, float from, float to);
float Bump(float value, float middle, float width);

// The value at x on straight lines between points that are sorted by x.
float Along(std::span<const Vec2> points, float x);
inline float Along(std::initializer_list<Vec2> points, float x)
{
    return Along(std::span(points.begin(), points.size()), x);
}

// A fixed value from -1 to 1 for every number, so that a person's curls fall the same way each time.
float Jitter(int number);

template <class Point>
Point Bezier(const Point& from, const Point& via, const Point& to, float t)
{
    return from * ((1 - t) * (1 - t)) + via * (2 * t * (1 - t)) + to * (t * t);
}

Color Shade(Color color, float brightness);
BoneWeights Blend(Bone from, Bone to, float t);

// A level cut through a head or a trunk: an oval, a little squared.
struct Section {
    Vec3 center;
    float halfWidth, front, back;

    Vec3 At(float angle) const;
    Vec3 FrontAt(float x) const;
};

// One cut through a tube.
struct Ring {
    Vec3 center;
    Vec2 radii;
    std::optional<Color> color;
    std::optional<BoneWeights> skin;

    // Where the second radius points.
    Vec3 facing = Axis::Forward;
};

// Builds smooth organic shapes with a brush, more coarsely at higher detail levels.
class Sculptor {
public:
    using Points = std::function<Vertex(int column, int row)>;
    using Cells = std::function<Color(int column, int row)>;

    explicit Sculptor(int detailLevel) : detailLevel(detailLevel) {}

    Sculptor& Paint(Color value);
    Sculptor& Paint(uint32_t rgb) { return Paint(Color::FromHex(rgb)); }
    Sculptor& Bind(BoneWeights value);
    Sculptor& Bind(Bone bone) { return Bind(BoneWeights::Of(static_cast<int>(bone))); }
    Vertex Dab(Vec3 position) const { return {position, Axis::Up, color, skin}; }
    Vertex Dab(Vec3 position, Color tone) const { return {position, Axis::Up, tone, skin}; }

    // An even number of steps at this detail level.
    int Steps(int finest) const;

    // A sheet that faces out when its columns go round by the right and its rows go up. Cells colour it with crisp
    // edges.
    void Sheet(int columns, int rows, const Points& at, const Cells& cells = {});

    // A sheet that faces the given way however its points are ordered.
    void Decal(int columns, int rows, const Points& at, Vec3 facing = Axis::Forward);

    void Tube(std::span<const Ring> rings, int sides, const Cells& cells = {});
    void Cord(std::span<const Vec3> path, float radius, int sides = 4);
    void Cord(std::initializer_list<Vec3> path, float radius, int sides = 4)
    {
        Cord(std::span(path.begin(), path.size()), radius, sides);
    }

    // An ellipsoid, or with squareness up to 1 a rounded box.
    void Blob(Vec3 center, Vec3 radii, int sides = 8, Quat rotation = NoRotation, float squareness = 0);

    // Another sculptor's work, scaled, moved and bound to the brush's bones.
    void Add(const MeshData& part, Vec3 position, float scale);

    const int detailLevel;
    MeshData mesh;

private:
    void Emit(int columns, int rows, std::vector<Vertex>& points, const Cells& cells, bool flipped);

    Color color{1, 1, 1};
    BoneWeights skin;
};

} // namespace engine::figure
