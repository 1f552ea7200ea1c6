/*
 * Builds a set under one root object. The constructor makes the marker points, the sun and the
 * mood, and the modelling calls then append to one growing mesh. Glowing and Tinted only note
 * which stretch of its index list they filled, so nothing may remove or reorder indices before
 * Complete, which comes last, splits those stretches off and attaches the renderers and the
 * collider.
 */
#include "scripts/stage/sets/set_builder.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Color;
using engine::Object;

// The tag is written in both cases, so placing the player again on a standing spot clears an
// earlier "Seat".
void Mark(Object& point, Spot spot, bool seated)
{
    point.SetLocalPosition({spot.x, spot.y, spot.z});
    point.SetLocalRotation(engine::Euler(0, spot.yaw, 0));
    point.SetTag(seated ? "Seat" : "");
}

} // namespace

// Members are initialised in the order the header declares them, so spawners must stay declared
// before the three points that take it as their parent.
SetBuilder::SetBuilder(Object& root)
    : root(root), spawners(Object::Create("Spawners", &root)), cameraPoint(Object::Create("CameraPos", &spawners)),
      playerPoint(Object::Create("PlayerPos", &spawners)), otherPoints(Object::Create("NpcPositions", &spawners)),
      sun(Object::Create("Sun", &root).Add<engine::Light>()), mood(root.Add<StageMood>())
{
    sun.Owner().SetLocalRotation(engine::Euler(42, 28, 0));
    // Defaults for a set that calls neither Player nor Shot; later calls move these same two
    // objects.
    Player({});
    Shot({0, 1, 0}, 4.8f);
}

void SetBuilder::Room(uint32_t wall, uint32_t floor, uint32_t secondTile)
{
    const Color first = Color::FromHex(floor);
    // Zero means boards, so pure black cannot be asked for as a second tile.
    const Color second = secondTile ? Color::FromHex(secondTile) : Mix(first, {}, 0.05f);
    const float width = secondTile ? 0.6f : 0.4f, depth = secondTile ? 0.6f : 9;
    // Boards are as deep as the whole floor, giving 35 columns of one row; tiles give 24 columns
    // by 15 rows, the last column reaching x = 7.4.
    for (int column = 0; column * width < 14; ++column)
        for (int row = 0; row * depth < 9; ++row) {
            const float x = column * width - 7, z = WallZ - row * depth;
            Paint((column + row) % 2 ? first : second);
            Quad({x, 0, z}, {x + width, 0, z}, {x + width, 0, z - depth}, {x, 0, z - depth});
        }
    // Centred half its thickness behind WallZ, so its front face lies exactly there.
    Slab(wall, {0, 3, WallZ + 0.05f}, {16, 6, 0.1f});
    Paint(Mix(Color::FromHex(wall), {1, 1, 1}, 0.45f)).Box({0, 0.07f, WallZ}, {16, 0.14f, 0.06f});
    // Dim writes the background too, so call it after Room or its colour is lost.
    mood.background = Color::FromHex(wall);
}

void SetBuilder::Outdoors(uint32_t ground)
{
    Paint(ground).Quad({-30, 0, 12}, {30, 0, 12}, {30, 0, -8}, {-30, 0, -8});
    // A negative odd number leaves -1, which still counts as odd for the colour but sets that hill
    // nearer: hill -1 stands at z 12, hill 1 at z 14, the even ones at 13.
    for (int hill = -2; hill <= 2; ++hill)
        Paint(hill % 2 ? 0x9FD3A8 : 0xB2DDB6).Ellipsoid({hill * 6.f + 1, -0.4f, 13.f + hill % 2}, {4.6f, 1.7f, 2});
    for (const Vec3 cloud : {Vec3(-4.5f, 2.3f, 16), Vec3(3.5f, 2.6f, 17)})
        Glowing([&] { Ball(0xFFFFFF, cloud, 0.5f).Ellipsoid(cloud - Vec3(0, 0.2f, 0), {1.2f, 0.32f, 0.5f}); });
}

void SetBuilder::Dim(uint32_t light, uint32_t background, float brightness)
{
    mood.skyLight = Color::FromHex(light);
    mood.groundLight = Mix(mood.skyLight, {}, 0.25f);
    mood.background = Color::FromHex(background);
    sun.brightness = brightness;
}

void SetBuilder::Player(Spot spot, bool seated)
{
    Mark(playerPoint, spot, seated);
}

// Each call adds another point, in call order, whereas Player moves its single one.
void SetBuilder::Other(Spot spot, bool seated)
{
    Mark(Object::Create("NpcPos", &otherPoints), spot, seated);
}

void SetBuilder::Shot(Vec3 focus, float distance, float pitch, float yaw)
{
    cameraPoint.SetLocalRotation(engine::Euler(pitch, yaw, 0));
    // Steps back from the focus against the view direction, so the rotation must be set first. The
    // constructor's shot, 4.8 away at pitch 10, puts the camera near (0, 1.83, -4.73).
    cameraPoint.SetLocalPosition(focus - cameraPoint.LocalRotation() * engine::Axis::Forward * distance);
}

void SetBuilder::Place(Spot spot, float scale, const Action& model)
{
    At({spot.x, spot.y, spot.z}, engine::Euler(0, spot.yaw, 0), Vec3(scale), model);
}

void SetBuilder::Glowing(const Action& model)
{
    const size_t first = Data().indices.size();
    model();
    // The run is half-open, and its empty name sends it to the lamps' mesh. Runs must not overlap,
    // so never nest Glowing or Tinted calls.
    lifted.push_back({first, Data().indices.size(), {}});
}

void SetBuilder::Tinted(std::string name, uint32_t color, const Action& model)
{
    const size_t first = Data().indices.size();
    model();
    // The name must not be empty, or Complete would treat the run as glowing and ignore the tint.
    lifted.push_back({first, Data().indices.size(), std::move(name), color});
}

void SetBuilder::Particles(Vec3 position, engine::ParticleStyle style)
{
    Object& emitter = Object::Create("Particles", &root);
    // Relative to the set's root, even when called while a prop is being placed.
    emitter.SetLocalPosition(position);
    emitter.Add<engine::ParticleEmitter>(std::move(style));
}

// Glowing and tinted things are moved to their own meshes only now, when every placement has been applied to them.
void SetBuilder::Complete(Walkers walkers)
{
    std::vector<uint32_t>& indices = Data().indices;
    engine::MeshBuilder lamps;
    std::vector<std::pair<const Lifted*, engine::MeshBuilder>> parts;
    const auto copy = [&](const Lifted& run, engine::MeshBuilder& into) {
        for (size_t at = run.first; at < run.end; ++at) {
            // The index is taken before its vertex is pushed, so it points at that vertex. Each
            // index gets its own copy, and shared vertices are duplicated.
            into.Data().indices.push_back(static_cast<uint32_t>(into.Data().vertices.size()));
            into.Data().vertices.push_back(Data().vertices[indices[at]]);
        }
    };
    // Last run first, so that erasing one leaves the offsets of the earlier ones valid. With runs
    // 30-60 and 90-120, erasing the first would shift the second to 60-90.
    for (const Lifted& run : std::views::reverse(lifted)) {
        if (run.part.empty())
            copy(run, lamps);
        else
            copy(run, parts.emplace_back(&run, engine::MeshBuilder()).second);
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(run.first),
                      indices.begin() + static_cast<std::ptrdiff_t>(run.end));
    }
    // Must follow the erasing, or the lifted shapes would also be drawn in the lit mesh.
    root.Add<engine::MeshRenderer>(Finish());
    root.Add<engine::MeshRenderer>(lamps.Finish(), engine::Material{.glow = 1, .castsShadows = false});
    for (auto& [run, mesh] : parts)
        Object::Create(run->part, &root)
            .Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.tint = Color::FromHex(run->tint)});
    // The top lies at y = 0, and the box covers x from -4 to 4 and z from -3 to the back wall at
    // 2. It is added even when nobody walks.
    root.Add<engine::Collider>(engine::ColliderShape::Box({8, 0.2f, 5}, {0, -0.1f, -0.5f}));
    if (walkers == Walkers::Some)
        root.Add<engine::NavSurface>();
}

} // namespace TOVRENNA_FILES::Scripts
