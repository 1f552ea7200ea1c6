/*
 * Builds complete homes in code, one prefab for each row of the Plans table. A prefab's callback
 * passes its root and type to Build, which looks up the row and lets BuildHouse lay out ground,
 * walls, rooms, exits, burglary items and markers as children of that root. Furniture, Valuable
 * and WallGroup create the objects, while small model functions paint their shapes into a
 * TownPainter that Draw turns into a mesh. The house is centred on the origin with its front
 * towards negative z, and nearly every position derives from the plan's width and depth. Object
 * names and tags tie the result to the tap branches and the burglary logic, so they matter as much
 * as the shapes.
 */
#include "scripts/city_scene/home/house_interiors.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/city/crime_scenes/burglary/burglary.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/town/town_builder.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using Kind = ObjectInteractionType;

constexpr uint32_t White = 0xFFFDF8, Ink = 0x464A5E, Steel = 0xC9D0DA, Glass = 0xB7E0F7, Wood = 0xC9925E,
                   DarkWood = 0x8A5A3C, Red = 0xE8605A, Blue = 0x5B8DEF, Teal = 0x4FB8B0, Gold = 0xF5C451,
                   Leaves = 0x6CC27A, Pot = 0xD9825B;
// SkirtHeight is where a wall's lower strip ends and its upper part begins, so the upper part is
// 2.6 - 0.35 = 2.25 high.
constexpr float WallHeight = 2.6f, WallThickness = 0.2f, SkirtHeight = 0.35f;

// The look and size of one type.
struct Plan {
    HouseType type;
    // Width runs along x and depth along z. Each room takes a quarter of this area, so a smaller
    // plan also squeezes the furniture, whose sizes are fixed.
    float width, depth;
    // The accent colour is shared by the rug, armchair, dining chairs, table ornament and bed
    // cover.
    uint32_t floor, walls, accent, sofa;
    bool hasPiano;
};

// PlanOf searches by type, so row order is free, but each type should appear once because the
// first match wins. There is no row for a House_6.
constexpr Plan Plans[] = {
    {HouseType::House_1, 12, 9, 0xE9D3B4, 0xFBE7D6, 0xE88A7A, 0x7FB2E8, false},
    {HouseType::House_2, 13, 10, 0xE3C9A2, 0xDDEFF8, 0x6F8FD8, 0xF0A870, false},
    {HouseType::House_3, 14, 10, 0xF0DEC2, 0xF6F0C9, 0x67B38A, 0xE88A7A, false},
    {HouseType::House_4, 15, 11, 0xD9BF97, 0xE6F3DF, 0xC96FA5, 0x8BC78F, false},
    {HouseType::House_5, 16, 12, 0xEBD8BC, 0xF4DDEB, 0x4FB8B0, 0xB79BE6, true},
    {HouseType::House_7, 17, 12, 0xE0C59C, 0xFCE8C4, 0xD9A25A, 0x6FA8DC, true},
    {HouseType::House_8, 18, 13, 0xF2E2C8, 0xE3E0F6, 0x5B8DEF, 0xF2B36B, true},
    {HouseType::House_9, 20, 14, 0xE6CFAA, 0xDFF1EA, 0xE8605A, 0x9CCB7A, true},
};

const Plan& PlanOf(HouseType type)
{
    // The result is dereferenced without an end check, so the type must have a row in Plans.
    return *std::ranges::find(Plans, type, &Plan::type);
}

// Position and yaw are relative to the parent, with yaw in degrees about the vertical axis. The
// parent is given at creation, so the returned reference is to an object already in the tree.
Object& Piece(Object& parent, std::string name, Vec3 position, float yaw = 0)
{
    Object& piece = Object::Create(std::move(name), &parent);
    piece.SetLocalPosition(position);
    piece.SetLocalRotation(engine::Euler(0, yaw, 0));
    return piece;
}

void Draw(Object& object, TownPainter& paint, bool castsShadows = true)
{
    // Finish() comes after the last shape: whatever is to be seen must be painted before Draw is
    // called.
    auto& renderer = object.Add<engine::MeshRenderer>(paint.Finish());
    renderer.material.castsShadows = castsShadows;
}

// A piece of furniture that the player can use: solid, tagged so that the home's layout keeps it, with the seat
// marker as its first child, a reach that offers it to the player, a glow under it while it is the one chosen, and
// the spot to stand on in front of it.
Object& Furniture(Object& room, std::string name, Vec3 position, float yaw, Vec3 size, Kind kind,
                  const std::function<void(TownPainter&)>& model, Vec3 seat = Vec3(0, 0.45f, 0))
{
    Object& item = Piece(room, std::move(name), position, yaw);
    item.SetTag("Item");
    // Created before Reach, Aura and Anchor so that it stays the first child; a piece added above
    // this line would take its place.
    Piece(item, "Seat", seat);
    TownPainter paint;
    model(paint);
    Draw(item, paint);
    // The model stands on its origin, so the box is raised by half its height. A fridge 1.9 high
    // gets its centre at 0.95 and spans 0 to 1.9.
    item.Add<engine::Collider>(engine::ColliderShape::Box(size, {0, size.y / 2, 0}));
    // Dining chairs, plant and piano stop here: they are solid and have a seat, but no reach, glow
    // or standing spot.
    if (kind == Kind::None)
        return item;
    Object& reach = Piece(item, "Reach", Vec3(0));
    // The radius is half the longer side plus 1.3, so a sofa 2.2 wide is noticed within 1.1 + 1.3
    // = 2.4 of its middle.
    reach.Add<engine::Collider>(engine::ColliderShape::Sphere(std::max(size.x, size.z) / 2 + 1.3f, {0, 0.5f, 0}), true);
    Object& aura = Piece(item, "Aura", {0, 0.03f, 0});
    TownPainter ring;
    ring.Paint(Gold).Torus(Vec3(0), std::max(size.x, size.z) / 2 + 0.25f, 0.06f, 20);
    auto& glow = aura.Add<engine::MeshRenderer>(ring.Finish());
    glow.material.glow = 0.8f;
    glow.material.castsShadows = false;
    // Local positive z is the front of every model, which is why the anchor lies there. The sofa
    // is 0.9 deep, so its anchor is 1.05 out; turned by 180 degrees at room z 0.9, that puts the
    // player at -0.15, on the side of the television.
    Object& anchor = Piece(item, "Anchor", {0, 0, size.z / 2 + 0.6f});
    // The component sits on Reach, next to the wide sphere, and refers back to the item, so the
    // item keeps only its solid box.
    reach.Add<InteractionObject>(InteractionObject::Setup{
        .objectToInteractWith = item, .targetAura = aura, .interactionAnchor = anchor, .interactionType = kind});
    return item;
}

// A thing worth stealing, put away until a break-in: tapped by its name, and taken with its pickup's label.
Object& Valuable(Object& room, std::string name, Vec3 position, Vec3 size,
                 const std::function<void(TownPainter&)>& model)
{
    Object& item = Piece(room, std::move(name), position);
    item.SetTag("Item");
    TownPainter paint;
    model(paint);
    Draw(item, paint);
    item.Add<engine::Collider>(engine::ColliderShape::Box(size, {0, size.y / 2, 0}));
    item.Add<PickupItem>();
    // Switched off last, once mesh, collider and pickup are in place. BurglaryLogic receives the
    // object through houseItemsToSteal.
    item.SetActive(false);
    return item;
}

// The backrest is at negative z, so the sitter faces positive z. Width must exceed 0.6, or the two
// cushions, each width / 2 - 0.3 wide, would have no size.
void Sofa(TownPainter& paint, uint32_t color, float width)
{
    paint.Block(color, {0, 0.25f, 0}, {width, 0.4f, 0.9f}, 0.12f)
        .Block(color, {0, 0.65f, -0.35f}, {width, 0.6f, 0.25f}, 0.12f);
    // Each arm is 0.24 wide and centred 0.12 in from the edge, so its outer face ends exactly at
    // the given width.
    for (const float side : {-1.f, 1.f})
        paint.Block(color, {side * (width / 2 - 0.12f), 0.5f, 0}, {0.24f, 0.4f, 0.9f}, 0.1f);
    paint.Block(White, {-width / 4, 0.5f, 0.05f}, {width / 2 - 0.3f, 0.12f, 0.7f}, 0.06f)
        .Block(White, {width / 4, 0.5f, 0.05f}, {width / 2 - 0.3f, 0.12f, 0.7f}, 0.06f);
}

void Television(TownPainter& paint)
{
    // The frame's front face is at z 0.04, and the 0.01 thick picture starts there, so it lies on
    // the frame and not inside it.
    paint.Block(DarkWood, {0, 0.25f, 0}, {1.8f, 0.5f, 0.5f}, 0.05f)
        .Block(Ink, {0, 1.05f, 0}, {1.6f, 0.95f, 0.08f}, 0.04f)
        .Slab(0x5E7FB8, {0, 1.05f, 0.045f}, {1.45f, 0.8f, 0.01f})
        .Rod(Ink, {0, 0.5f, 0}, {0, 0.6f, 0}, 0.05f);
}

void Shelf(TownPainter& paint)
{
    // The case is one solid block, not a hollow one. Boards and books show because they reach z
    // 0.22 and 0.21, just past its front at 0.2.
    paint.Block(Wood, {0, 1, 0}, {1.6f, 2, 0.4f}, 0.04f);
    const uint32_t spines[] = {Red, Blue, Teal, Gold, 0x9B7BE0, 0xF59AB5};
    for (int row = 0; row < 4; ++row) {
        paint.Slab(DarkWood, {0, 0.2f + row * 0.48f, 0.05f}, {1.5f, 0.04f, 0.34f});
        // The row shifts the colours by three, so rows start in turn with Red and Gold and books
        // above each other differ. The seventh book wraps round to the first colour of its row.
        for (int book = 0; book < 7; ++book)
            paint.Slab(spines[(row * 3 + book) % 6], {-0.6f + book * 0.2f, 0.38f + row * 0.48f, 0.08f},
                       {0.15f, 0.3f, 0.26f});
    }
}

void Fridge(TownPainter& paint)
{
    paint.Block(White, {0, 0.95f, 0}, {0.8f, 1.9f, 0.7f}, 0.08f)
        .Slab(Steel, {0, 1.25f, 0.36f}, {0.76f, 0.02f, 0.02f})
        .Rod(Steel, {0.3f, 1.4f, 0.38f}, {0.3f, 1.7f, 0.38f}, 0.025f)
        .Rod(Steel, {0.3f, 0.6f, 0.38f}, {0.3f, 1.05f, 0.38f}, 0.025f);
}

void Bath(TownPainter& paint)
{
    paint.Block(White, {0, 0.3f, 0}, {1.7f, 0.6f, 0.8f}, 0.2f)
        .Slab(0x8FD3F0, {0, 0.56f, 0}, {1.45f, 0.02f, 0.58f})
        .Rod(Steel, {0.7f, 0.6f, -0.3f}, {0.7f, 0.9f, -0.3f}, 0.03f);
}

void Toilet(TownPainter& paint)
{
    // The lid's centre matches the seat marker that BuildHouse passes for ToiletSeat, so move both
    // together.
    paint.Drum(White, {0, 0, 0.05f}, 0.24f, 0.42f).Block(White, {0, 0.42f, 0.05f}, {0.46f, 0.05f, 0.52f}, 0.12f);
    paint.Block(White, {0, 0.7f, -0.25f}, {0.5f, 0.55f, 0.2f}, 0.06f);
}

void Desk(TownPainter& paint)
{
    paint.Slab(Wood, {0, 0.74f, 0}, {1.4f, 0.06f, 0.7f});
    for (const float x : {-0.64f, 0.64f})
        paint.Slab(DarkWood, {x, 0.37f, 0}, {0.06f, 0.74f, 0.64f});
    paint.Block(Ink, {0, 1.1f, -0.2f}, {0.7f, 0.45f, 0.05f}, 0.02f)
        .Slab(0x7FB5E8, {0, 1.1f, -0.17f}, {0.6f, 0.36f, 0.01f});
    paint.Slab(Ink, {0, 0.78f, 0.1f}, {0.5f, 0.02f, 0.18f});
    // The chair is part of the desk's mesh. Its place, 0.45 up and 0.55 out, is repeated as the
    // desk's seat marker, and it ends at z 0.8, short of the anchor at 0.35 + 0.6 = 0.95.
    paint.Block(Blue, {0, 0.45f, 0.55f}, {0.5f, 0.08f, 0.5f}, 0.04f).Rod(Ink, {0, 0, 0.55f}, {0, 0.45f, 0.55f}, 0.04f);
}

void Bed(TownPainter& paint, uint32_t cover)
{
    // The pillow and headboard are at negative z, so the bed is placed with a half turn to put its
    // head to the back wall.
    paint.Block(Wood, {0, 0.22f, 0}, {1.6f, 0.44f, 2.1f}, 0.06f)
        .Block(White, {0, 0.5f, 0.05f}, {1.5f, 0.14f, 1.95f}, 0.06f)
        .Block(cover, {0, 0.58f, 0.3f}, {1.55f, 0.08f, 1.4f}, 0.04f)
        .Block(White, {0, 0.62f, -0.72f}, {1.1f, 0.14f, 0.4f}, 0.07f)
        .Block(DarkWood, {0, 0.65f, -1.02f}, {1.6f, 1.3f, 0.1f}, 0.05f);
}

void Armchair(TownPainter& paint, uint32_t color)
{
    Sofa(paint, color, 1.1f);
}

void Piano(TownPainter& paint)
{
    paint.Block(Ink, {0, 0.7f, -0.1f}, {1.5f, 1.4f, 0.55f}, 0.04f).Slab(White, {0, 0.78f, 0.2f}, {1.35f, 0.05f, 0.22f});
    for (int key = 0; key < 8; ++key)
        paint.Slab(Ink, {-0.56f + key * 0.16f, 0.82f, 0.16f}, {0.05f, 0.03f, 0.12f});
    // The bench, which belongs to the piano's mesh. Its top is at 0.28, and the seat marker given
    // for Piano1 lies just above it at 0.3.
    paint.Block(Ink, {0, 0.25f, 0.55f}, {0.8f, 0.06f, 0.35f}, 0.03f);
}

void Guitar(TownPainter& paint)
{
    paint.Rod(Ink, {0, 0, 0}, {0, 0.5f, -0.1f}, 0.02f);
    paint.Paint(0xD9823B).Ellipsoid({0, 0.55f, 0}, {0.24f, 0.3f, 0.08f}, 10);
    paint.Paint(0xD9823B).Ellipsoid({0, 0.85f, 0}, {0.18f, 0.2f, 0.07f}, 10);
    paint.Paint(Ink).Cylinder({0, 0.6f, 0.07f}, {0, 0.6f, 0.09f}, 0.06f, 8);
    paint.Slab(DarkWood, {0, 1.25f, 0}, {0.07f, 0.6f, 0.05f});
}

void Chair(TownPainter& paint, uint32_t color)
{
    // The back is at negative z, so a yaw of 0 seats someone looking towards positive z. The yaws
    // at the dining table rely on this.
    paint.Block(color, {0, 0.45f, 0}, {0.45f, 0.06f, 0.45f}, 0.03f)
        .Block(color, {0, 0.75f, -0.2f}, {0.45f, 0.55f, 0.05f}, 0.03f);
    for (const float x : {-0.18f, 0.18f})
        for (const float z : {-0.18f, 0.18f})
            paint.Rod(DarkWood, {x, 0, z}, {x, 0.45f, z}, 0.025f);
}

void Plant(TownPainter& paint)
{
    paint.Drum(Pot, {0, 0, 0}, 0.22f, 0.4f)
        .Ball(Leaves, {0, 0.75f, 0}, 0.38f)
        .Ball(0x8ED68C, {0.15f, 0.95f, 0.05f}, 0.22f);
}

// A large house parks its cars side by side on a drive in the front garden, to the right of the path, their noses
// to the house: seen from the door as the visit begins.
constexpr float GarageSpotsX[] = {2.4f, 5.0f, 7.6f};
// Distance from the front wall to the middle of a parked car. Garden paints the drive with it and
// BuildHouse places the spots with it, so marks and cars move together.
constexpr float GarageSpotsFromFront = 3.1f;

bool HasGarage(HouseType type)
{
    // Compares the enumerator's name as text, so an entry in GarageHouses counts only if spelled
    // exactly like it, as in House_5.
    return std::ranges::any_of(CarGarageHome::GarageHouses,
                               [&](std::string_view kind) { return engine::NameOf(type) == kind; });
}

// The garden round the house: a picket fence, trees, hedges and flower beds, and the drive to the garage.
void Garden(TownPainter& paint, float w, float d, bool hasGarage)
{
    // Half the size of the fenced plot, 6 beyond the walls on each side. A 12 by 9 house gives 12
    // and 10.5.
    const float fx = w / 2 + 6, fz = d / 2 + 6;
    // The front row leaves out the pickets from x -1 to 1, five of them at this spacing, where the
    // path runs; the back row keeps them.
    for (float x = -fx; x <= fx; x += 0.5f)
        for (const float z : {-fz, fz})
            if (std::abs(x) > 1 || z > 0)
                paint.Slab(White, {x, 0.4f, z}, {0.12f, 0.8f, 0.06f});
    for (float z = -fz; z <= fz; z += 0.5f)
        for (const float x : {-fx, fx})
            paint.Slab(White, {x, 0.4f, z}, {0.06f, 0.8f, 0.12f});
    for (const float z : {-fz, fz})
        paint.Slab(White, {0, 0.62f, z}, {2 * fx, 0.06f, 0.04f});
    for (const float x : {-fx, fx})
        paint.Slab(White, {x, 0.62f, 0}, {0.04f, 0.06f, 2 * fz});
    const uint32_t blooms[] = {0xF59AB5, 0xFFD866, 0xE8605A, 0x9B7BE0};
    // Counts on across both sides, so the colours continue on the right from where the left row
    // ended.
    int bloom = 0;
    for (const float side : {-1.f, 1.f}) {
        // The drive replaces the hedge and flowers on the right only; the left side and all four
        // trees stay the same.
        if (hasGarage && side > 0) {
            // Centred on the middle spot and 8.2 wide, it runs from x 0.9 to 9.1. In depth it ends
            // 5.8 in front of the house, 0.2 short of the fence.
            paint.Slab(0xC9C3B8, {GarageSpotsX[1], 0.01f, -d / 2 - GarageSpotsFromFront}, {8.2f, 0.04f, 5.4f});
            for (const float x :
                 {GarageSpotsX[0] - 1.3f, GarageSpotsX[1] - 1.3f, GarageSpotsX[2] - 1.3f, GarageSpotsX[2] + 1.3f})
                paint.Slab(White, {x, 0.035f, -d / 2 - GarageSpotsFromFront}, {0.08f, 0.01f, 4.6f});
        } else {
            // Whatever the width, the hedge runs from 2.5 to w / 2 - 0.5 on its side, which keeps
            // it clear of the front path.
            paint.Block(0x5BB06A, {side * (w / 4 + 1), 0.4f, -d / 2 - 1.2f}, {w / 2 - 3, 0.8f, 0.9f}, 0.35f);
            for (float x = 2; x < w / 2; x += 1.2f)
                paint.Ball(blooms[bloom++ % 4], {side * x, 0.35f, -d / 2 - 2.6f}, 0.22f);
        }
        for (const float z : {-fz + 2.5f, fz - 2.5f}) {
            const Vec3 trunk(side * (fx - 2.5f), 0, z);
            paint.Rod(0x9A6A4C, trunk, trunk + Vec3(0, 1.6f, 0), 0.16f)
                .Ball(Leaves, trunk + Vec3(0, 2.4f, 0), 1.2f, 10)
                .Ball(0x8ED68C, trunk + Vec3(0.4f, 2.9f, 0.3f), 0.7f, 8);
        }
    }
    // Paving from the east wall to the fence. Its z uses the same d * 0.3 as the garage door and
    // the gap in that wall.
    paint.Slab(0xC9C3B8, {w / 2 + 3, 0.01f, -d / 2 + d * 0.3f}, {6, 0.04f, 3});
    paint.Paint(0x79B8E8).Ellipsoid({-w / 2 - 3, 0.02f, d / 4}, {1.8f, 0.04f, 1.2f}, 14);
}

// One side of the house is a group of walls, each a bottom strip that always shows and the wall above it.
void WallGroup(Object& walls, std::string name, Vec3 from, Vec3 to, uint32_t color, float doorAt = -1)
{
    // doorAt is measured along the wall from its first end, not from the middle of the house. The
    // default of -1 lies before every segment, so no gap is cut.
    Object& group = Object::Create(std::move(name), &walls);
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // Turns local x along the wall, which leaves local z pointing into the house if the ends are
    // given in the right order. The south wall runs towards positive x and gets 90 - 90 = 0; the
    // east wall runs towards positive z and gets 0 - 90 = -90. Swapping the ends would put the
    // windows on the outside.
    const float yaw = glm::degrees(std::atan2(along.x, along.z)) - 90;
    constexpr int Segments = 2;
    for (int segment = 0; segment < Segments; ++segment) {
        const float start = length * segment / Segments, end = length * (segment + 1) / Segments;
        // along keeps its full length, so the middle distance is divided by length to make a
        // fraction. On a wall of 12 the centres lie at 3 and 9.
        const Vec3 centre = from + along * ((start + end) / 2 / length);
        Object& wall = Piece(group, fmt::format("Wall_{}", segment), centre, yaw);
        const float span = end - start;
        // Two painters, since strip and upper wall become separate children and one can be hidden
        // without the other.
        TownPainter bottom, top;
        bottom.Block(color, {0, SkirtHeight / 2, 0}, {span, SkirtHeight, WallThickness}, 0.03f)
            .Slab(0xF2EEE6, {0, SkirtHeight, 0}, {span, 0.04f, WallThickness + 0.04f});
        // The door's gap, in the segment that holds it.
        const float door = doorAt - start;
        if (door > 0 && door < span) {
            // The gap is 1.4 wide. For the east wall of a house 9 deep, span is 4.5 and door 2.7,
            // leaving 2.0 of wall on the left and 1.1 on the right, with a lintel from 2.1 up to
            // 2.6.
            const float left = door - 0.7f, right = span - door - 0.7f;
            top.Block(color, {-span / 2 + left / 2, (WallHeight + SkirtHeight) / 2, 0},
                      {left, WallHeight - SkirtHeight, WallThickness}, 0.03f);
            top.Block(color, {span / 2 - right / 2, (WallHeight + SkirtHeight) / 2, 0},
                      {right, WallHeight - SkirtHeight, WallThickness}, 0.03f);
            top.Block(color, {-span / 2 + door, WallHeight - 0.25f, 0}, {1.4f, 0.5f, WallThickness}, 0.03f);
        } else {
            top.Block(color, {0, (WallHeight + SkirtHeight) / 2, 0}, {span, WallHeight - SkirtHeight, WallThickness},
                      0.03f);
            // The window is laid on the inner face, not cut through. The glass sits 0.01 further
            // out than its white frame so that it shows, and the min() keeps both narrower than a
            // short wall.
            top.Slab(White, {0, 1.5f, WallThickness / 2 + 0.01f}, {std::min(1.6f, span - 1), 1, 0.04f})
                .Slab(Glass, {0, 1.5f, WallThickness / 2 + 0.02f}, {std::min(1.4f, span - 1.2f), 0.85f, 0.04f});
        }
        Draw(Piece(wall, "Wall_Bottom", Vec3(0)), bottom);
        Draw(Piece(wall, "Wall_Top", Vec3(0)), top);
        // The collider belongs to the wall object, not to Wall_Top, and covers the whole span,
        // doorway included. Leaving works through the tagged doors, not by walking through a gap.
        wall.Add<engine::Collider>(engine::ColliderShape::Box({span, 0.6f, WallThickness}, {0, 0.3f, 0}));
    }
}

void BuildHouse(Object& root, const Plan& plan)
{
    // x0 and z0 mark the front left corner. Since the origin is the centre, -x0 and -z0 give the
    // right and back sides.
    const float w = plan.width, d = plan.depth, x0 = -w / 2, z0 = -d / 2;
    root.Add<engine::NavSurface>();
    Object& floor = Piece(root, "Floor", Vec3(0));
    {
        TownPainter paint;
        // Ground layers are stacked by small height steps so that none share a surface: the lawn
        // tops out at -0.01, the path at 0.025, the house floor at 0.05, and tiles and rug at
        // 0.06.
        paint.Slab(0x8ACB6E, {0, -0.06f, 0}, {w + 60, 0.1f, d + 60});
        Garden(paint, w, d, HasGarage(plan.type));
        paint.Slab(plan.floor, {0, 0.02f, 0}, {w, 0.06f, d});
        // Tiles in the bathroom and the kitchen, boards elsewhere.
        paint.Slab(0xDCEBF2, {w / 4, 0.055f, d / 4}, {w / 2 - 0.3f, 0.01f, d / 2 - 0.3f});
        paint.Slab(0xF3E9DA, {w / 4, 0.055f, -d / 4}, {w / 2 - 0.3f, 0.01f, d / 2 - 0.3f});
        paint.Paint(plan.accent).Cylinder({-w / 4, 0.05f, -d / 4 + 0.5f}, {-w / 4, 0.06f, -d / 4 + 0.5f}, 1.6f, 24);
        // The path to the front door.
        paint.Slab(0xE6D7BC, {0, 0.0f, z0 - 2.5f}, {1.6f, 0.05f, 5});
        Draw(floor, paint, false);
    }
    // Solid ground has its top at 0 and reaches as far as the fence, 6 beyond each wall, though
    // the painted lawn goes on to 30.
    floor.Add<engine::Collider>(engine::ColliderShape::Box({w + 12, 0.2f, d + 12}, {0, -0.1f, 0}));

    // The outer walls, in four groups, and half-height partitions that never hide the rooms.
    Object& walls = Piece(root, "Walls", Vec3(0));
    root.Add<HouseWallHiding>().wallObjectsParent = walls;
    // The four calls follow the order of ends that WallGroup needs for the windows to face
    // inwards.
    WallGroup(walls, "SouthWalls", {x0, 0, z0}, {x0 + w, 0, z0}, plan.walls, w / 2);
    WallGroup(walls, "NorthWalls", {x0 + w, 0, -z0}, {x0, 0, -z0}, plan.walls);
    WallGroup(walls, "WestWalls", {x0, 0, -z0}, {x0, 0, z0}, plan.walls);
    WallGroup(walls, "EastWalls", {-x0, 0, z0}, {-x0, 0, -z0}, plan.walls, d * 0.3f);
    {
        // Kept outside Walls, the parent handed to HouseWallHiding.
        Object& inner = Piece(root, "Partitions", Vec3(0));
        TownPainter paint;
        // For any plan the two cross partitions stop 1.2 from the middle, leaving an opening 2.4
        // wide, and the one between the back rooms starts at z 1. The front rooms are not divided.
        paint.Block(plan.walls, {-w / 4 - 0.6f, 0.55f, 0}, {w / 2 - 1.2f, 1.1f, 0.15f}, 0.04f);
        paint.Block(plan.walls, {w / 4 + 0.6f, 0.55f, 0}, {w / 2 - 1.2f, 1.1f, 0.15f}, 0.04f);
        paint.Block(plan.walls, {0, 0.55f, d / 4 + 0.5f}, {0.15f, 1.1f, d / 2 - 1}, 0.04f);
        Draw(inner, paint);
        // These centres and sizes repeat the three painted blocks above, so change both lists
        // together or the player will bump into something unseen.
        for (const auto& [centre, size] :
             std::vector<std::pair<Vec3, Vec3>>{{{-w / 4 - 0.6f, 0.55f, 0}, {w / 2 - 1.2f, 1.1f, 0.15f}},
                                                {{w / 4 + 0.6f, 0.55f, 0}, {w / 2 - 1.2f, 1.1f, 0.15f}},
                                                {{0, 0.55f, d / 4 + 0.5f}, {0.15f, 1.1f, d / 2 - 1}}})
            Piece(inner, "Partition", centre).Add<engine::Collider>(engine::ColliderShape::Box(size));
    }

    // The ways out: the front door to the town and, beside the kitchen, the garage door.
    Object& front = Piece(root, "FrontDoor", {0, 0, z0 - 0.05f});
    front.SetTag("ExitToCity");
    {
        TownPainter paint;
        paint.Block(0x9A6A4C, {0, 1.05f, 0}, {1.2f, 2.1f, 0.1f}, 0.04f).Ball(Gold, {0.4f, 1.05f, -0.08f}, 0.06f);
        paint.Slab(0xF2EEE6, {0, 0.02f, -0.7f}, {1.4f, 0.04f, 0.8f});
        Draw(front, paint);
    }
    front.Add<engine::Collider>(engine::ColliderShape::Box({1.2f, 2.1f, 0.3f}, {0, 1.05f, 0}));
    // Set at d * 0.3 from the front to match the gap asked of EastWalls. The yaw of 90 turns the
    // ribbed face outwards.
    Object& garage = Piece(root, "GarageDoor", {-x0 + 0.05f, 0, z0 + d * 0.3f}, 90);
    garage.SetTag("ExitToGarage");
    {
        TownPainter paint;
        paint.Block(Steel, {0, 1.05f, 0}, {1.3f, 2.1f, 0.1f}, 0.04f);
        for (float y = 0.35f; y < 2; y += 0.35f)
            paint.Slab(0xAEB7C4, {0, y, 0.06f}, {1.2f, 0.03f, 0.02f});
        Draw(garage, paint);
    }
    garage.Add<engine::Collider>(engine::ColliderShape::Box({1.3f, 2.1f, 0.3f}, {0, 1.05f, 0}));
    // Uses the same test that made Garden paint the drive, so spots and markings appear together
    // or not at all.
    if (HasGarage(plan.type)) {
        auto& cars = root.Add<CarGarageHome>();
        cars.isInCity = false;
        // This is the same enumerator text that HasGarage compares with GarageHouses.
        cars.houseSceneName = std::string(engine::NameOf(plan.type));
        for (const float x : GarageSpotsX)
            cars.parkingSpots.emplace_back(Piece(root, "ParkingSpot", {x, 0, z0 - GarageSpotsFromFront}));
    }

    // The living room, front left.
    Object& living = Piece(root, "LivingRoom", {-w / 4, 0, -d / 4});
    // A room's own size. Room objects stand at the centre of their quarter, so ±lw / 2 and ±ld / 2
    // below are its edges, and offsets from them keep furniture by the walls in every plan.
    const float lw = w / 2, ld = d / 2;
    Furniture(living, "Sofa", {0, 0, 0.9f}, 180, {2.2f, 1, 0.9f}, Kind::ItemSofa,
              [&](TownPainter& p) { Sofa(p, plan.sofa, 2.2f); });
    Furniture(living, "TV", {0, 0, -ld / 2 + 0.6f}, 0, {1.8f, 1.5f, 0.5f}, Kind::ItemTV, Television);
    Furniture(living, "ArmChair", {lw / 2 - 1, 0, 0.2f}, -90, {1.1f, 1, 0.9f}, Kind::ItemArmChair,
              [&](TownPainter& p) { Armchair(p, plan.accent); });
    Furniture(living, "BookShelf", {-lw / 2 + 0.5f, 0, 0.6f}, 90, {1.6f, 2, 0.4f}, Kind::ItemBookShelf, Shelf);
    // With Kind::None the piano is used by a tap on its name alone.
    if (plan.hasPiano)
        Furniture(living, "Piano1", {-lw / 2 + 0.6f, 0, -ld / 2 + 1}, 90, {1.5f, 1.4f, 0.9f}, Kind::None, Piano,
                  {0, 0.3f, 0.55f});
    Furniture(living, "Plant", {lw / 2 - 0.5f, 0, -ld / 2 + 0.5f}, 0, {0.5f, 1.1f, 0.5f}, Kind::None, Plant);

    // The kitchen, front right: the fridge and a table whose chairs are the family's seats.
    Object& kitchen = Piece(root, "Kitchen", {w / 4, 0, -d / 4});
    Furniture(kitchen, "Fridge", {lw / 2 - 0.6f, 0, ld / 2 - 0.7f}, -90, {0.8f, 1.9f, 0.7f}, Kind::ItemFridge, Fridge);
    {
        // Made with Piece rather than Furniture, so the table has no seat marker that could be
        // taken for a place to sit.
        Object& table = Piece(kitchen, "DiningTable", {-0.3f, 0, -0.2f});
        TownPainter paint;
        paint.Block(Wood, {0, 0.74f, 0}, {1.6f, 0.06f, 1}, 0.03f);
        for (const float x : {-0.7f, 0.7f})
            for (const float z : {-0.4f, 0.4f})
                paint.Rod(DarkWood, {x, 0, z}, {x, 0.74f, z}, 0.04f);
        paint.Ball(plan.accent, {0, 0.85f, 0}, 0.12f);
        Draw(table, paint);
        table.Add<engine::Collider>(engine::ColliderShape::Box({1.6f, 0.8f, 1}, {0, 0.4f, 0}));
        table.SetTag("Item");
    }
    // Positions surround the table at (-0.3, -0.2), 0.85 away in z and 1.15 in x, and each yaw
    // turns the chair towards it. For example, the one at x -1.45 has yaw 90 and looks towards
    // positive x.
    for (const auto& [place, yaw] : std::vector<std::pair<Vec3, float>>{
             {{-0.3f, 0, -1.05f}, 0}, {{-0.3f, 0, 0.65f}, 180}, {{-1.45f, 0, -0.2f}, 90}, {{0.85f, 0, -0.2f}, -90}}) {
        Furniture(kitchen, "Chair", place, yaw, {0.45f, 0.9f, 0.45f}, Kind::None,
                  [&](TownPainter& p) { Chair(p, plan.accent); });
    }

    // The bedroom, back left.
    Object& bedroom = Piece(root, "Bedroom", {-w / 4, 0, d / 4});
    Furniture(bedroom, "Bed", {-lw / 2 + 1.1f, 0, ld / 2 - 1.3f}, 180, {1.6f, 1, 2.1f}, Kind::ItemBed,
              [&](TownPainter& p) { Bed(p, plan.accent); }, {0, 0.6f, 0});
    Furniture(bedroom, "ComputerDesk", {lw / 2 - 1.2f, 0, ld / 2 - 0.6f}, 180, {1.4f, 1.2f, 0.7f},
              Kind::ItemComputerDesk, Desk, {0, 0.45f, 0.55f});
    Furniture(bedroom, "Guitar", {lw / 2 - 0.5f, 0, -ld / 2 + 0.8f}, -90, {0.5f, 1.5f, 0.4f}, Kind::ItemGuitar, Guitar);

    // The bathroom, back right.
    Object& bathroom = Piece(root, "Bathroom", {w / 4, 0, d / 4});
    Furniture(bathroom, "Bath", {lw / 2 - 1.1f, 0, ld / 2 - 0.7f}, 180, {1.7f, 0.7f, 0.8f}, Kind::ItemBath, Bath);
    Furniture(bathroom, "ToiletSeat", {-lw / 2 + 0.7f, 0, ld / 2 - 0.6f}, 180, {0.5f, 0.9f, 0.7f}, Kind::ItemToiletSeat,
              Toilet, {0, 0.42f, 0.05f});

    // Made ready for a break-in, the home's things that a tap uses by name go quiet, and its valuables come out.
    auto& burglary = root.Add<BurglaryLogic>();
    // Runs after the rooms are furnished, since it searches the finished tree. A house without a
    // piano finds no Piano1 and skips it. The names are those of the three furniture tap branches
    // and must change with them.
    for (const char* name : {"Sofa", "Piano1", "Guitar"})
        if (Object* thing = root.FindDescendant(name))
            burglary.houseItemsToDisable.emplace_back(*thing);
    burglary.houseItemsToSteal = {
        Valuable(living, "House_Item_Vase", {lw / 2 - 1.2f, 0, -ld / 2 + 0.5f}, {0.3f, 0.5f, 0.3f},
                 [](TownPainter& p) {
                     p.Drum(Teal, Vec3(0), 0.12f, 0.38f).Ball(Gold, {0, 0.42f, 0}, 0.07f);
                 }),
        Valuable(kitchen, "House_Item_SilverTray", {0.25f, 0.77f, -0.2f}, {0.4f, 0.1f, 0.3f},
                 [](TownPainter& p) {
                     p.Block(Steel, {0, 0.02f, 0}, {0.36f, 0.03f, 0.26f}, 0.01f);
                 }),
        Valuable(bedroom, "House_Item_Safe", {-lw / 2 + 2.3f, 0, ld / 2 - 0.5f}, {0.5f, 0.5f, 0.45f},
                 [](TownPainter& p) {
                     p.Block(Ink, {0, 0.24f, 0}, {0.48f, 0.48f, 0.42f}, 0.03f).Ball(Gold, {0.1f, 0.26f, -0.22f}, 0.04f);
                 }),
    };

    // Where the family stands when it comes in, and the layout that the player's changes are kept in.
    Piece(root, "MaleFamilyMemberSpawnPoint", {-w / 4 + 1.5f, 0, -d / 4 - 0.5f});
    Piece(root, "FemaleFamilyMemberSpawnPoint", {w / 4 - 1.5f, 0, -d / 4 + 1.2f});
    Piece(root, "PlacedItems", Vec3(0));
    Piece(root, "HouseBuilder", Vec3(0)).Add<HouseBuilder>();
}

void Build(Object& root, HouseType type)
{
    BuildHouse(root, PlanOf(type));
}

// These objects are constructed at program start, while the callbacks do the building. A new house
// type needs a row in Plans and a prefab here, with a path that TemplatePath would produce.
const engine::Prefab House1("Prefabs/Houses/House_1", [](Object& root) { Build(root, HouseType::House_1); });
const engine::Prefab House2("Prefabs/Houses/House_2", [](Object& root) { Build(root, HouseType::House_2); });
const engine::Prefab House3("Prefabs/Houses/House_3", [](Object& root) { Build(root, HouseType::House_3); });
const engine::Prefab House4("Prefabs/Houses/House_4", [](Object& root) { Build(root, HouseType::House_4); });
const engine::Prefab House5("Prefabs/Houses/House_5", [](Object& root) { Build(root, HouseType::House_5); });
const engine::Prefab House7("Prefabs/Houses/House_7", [](Object& root) { Build(root, HouseType::House_7); });
const engine::Prefab House8("Prefabs/Houses/House_8", [](Object& root) { Build(root, HouseType::House_8); });
const engine::Prefab House9("Prefabs/Houses/House_9", [](Object& root) { Build(root, HouseType::House_9); });

} // namespace

namespace HouseInteriors {

std::string TemplatePath(HouseType type)
{
    // Gives House_5 the path Prefabs/Houses/House_5. It only formats the name and does not check
    // that such a prefab exists.
    return fmt::format("Prefabs/Houses/{}", engine::NameOf(type));
}

engine::Vec3 EntranceOf(HouseType type)
{
    // A point in the house's own space, 1.2 inside the front wall and in line with the front door.
    // House_1 is 9 deep, so z is -4.5 + 1.2 = -3.3. As in PlanOf, the type must have a row.
    return {0, 0, -PlanOf(type).depth / 2 + 1.2f};
}

} // namespace HouseInteriors
} // namespace TOVRENNA_FILES::Scripts
