/*
 * Turns one table of source tiles into ground meshes, building slots, prefabs and solver records.
 * While static objects are initialised, each row gets a prefab whose builder paints the ground
 * from the row's four sockets and then puts a building slot in each paved quarter. TownSources
 * turns the same rows into Prototype records that name those prefabs by path, so path and tile
 * name must agree on both sides. A tile is one unit wide and centred on the origin, and its paint
 * is layered in small steps of height.
 */
#include "scripts/devtools/tile_map/tile_set.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/devtools/tile_map/building_randomizer.h"

#include <array>
#include <map>

namespace TOVRENNA_FILES::Scripts::TileMap {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using enum WFC_Socket;

constexpr uint32_t Grass = 0x9BD67E, GrassDeep = 0x84C46C, Paving = 0xF1E2C8, PavingLine = 0xE4D1B2, Asphalt = 0x7D8597,
                   Kerb = 0xE1DBD0, Stripe = 0xFFF7DE, Sand = 0xF4DFA2, Water = 0x86D3EE, WaterDeep = 0x6CC1E6,
                   Wood = 0xB98458, Leaves = 0x6CC27A, LeavesLight = 0x93D98E, Pine = 0x4FA56E, Stone = 0xD9D3CB,
                   Glass = 0xBCE3F8, Door = 0x9A6A4C, White = 0xFFFDF8, Pink = 0xF7A8C4, Yellow = 0xF9D65C,
                   Lily = 0x79C77F;

// Half a tile: the ground slab runs from -0.5 to 0.5, and whatever should join the next tile has
// to reach this far from the centre.
constexpr float Half = 0.5f;
// Measured from the centre line, so a road is 0.32 wide. Road edges all use this width, which is
// why two of them line up however the tiles are turned.
constexpr float RoadHalfWidth = 0.16f;
constexpr float KerbOuter = 0.22f;
constexpr float Verge = 0.06f;
constexpr float SlotDistance = 0.31f;

enum class Scenery { Streets, Meadow, Park, Pond, LilyPond };

// One row of the table. Sockets and features go to the solver through TownSources, while the
// painters read only the sockets and the scenery; a row that names no scenery is painted as
// Streets.
struct SourceTile {
    const char* name;
    WFC_Socket posX, negX, posZ, negZ;
    std::vector<Attribute> features;
    Scenery scenery = Scenery::Streets;
};

constexpr WFC_Socket R = Socket_Road, C = Socket_Curb, F = Socket_FullBuildings;

// In the order posX, negX, posZ, negZ. Every way of giving four edges a road, a verge or lots is here once up to a
// turn, so a cell always has a tile that meets its neighbours, whatever they are.
const std::vector<SourceTile>& Sources()
{
    using enum Attribute;
    // Inside this function Water means the attribute, since the local using enum hides the colour
    // constant of that name. Row order matters too: a row's index decides which building looks its
    // tile shows first, and TownSources keeps the order.
    static const std::vector<SourceTile> sources{
        {"Meadow", C, C, C, C, {}, Scenery::Meadow},
        {"Park", C, C, C, C, {}, Scenery::Park},
        {"Pond", C, C, C, C, {Water}, Scenery::Pond},
        {"LilyPond", C, C, C, C, {WaterBend}, Scenery::LilyPond},
        {"LotEnd", F, C, C, C, {}},
        {"LotCorner", F, C, F, C, {}},
        {"LotRow", F, F, C, C, {}},
        {"LotEdge", F, F, F, C, {}},
        {"Block", F, F, F, F, {}},
        {"Crossroads", R, R, R, R, {Intersection}},
        {"Junction", R, R, R, C, {Intersection}},
        {"JunctionLots", R, R, R, F, {Intersection}},
        {"Street", R, R, C, C, {RoadStraight}},
        {"HighStreet", R, R, F, F, {RoadStraight}},
        {"StreetLotsOneSide", R, R, F, C, {RoadStraight}},
        {"Bend", R, C, R, C, {}},
        {"BendLots", R, F, R, F, {}},
        {"BendLotsBehind", R, F, R, C, {}},
        {"BendLotsBeside", R, C, R, F, {}},
        {"DeadEnd", R, C, C, C, {}},
        {"DeadEndLotRight", R, C, C, F, {}},
        {"DeadEndLotAhead", R, F, C, C, {}},
        {"DeadEndLotLeft", R, C, F, C, {}},
        {"DeadEndLotsAheadRight", R, F, C, F, {}},
        {"DeadEndLotsSides", R, C, F, F, {}},
        {"DeadEndLotsAheadLeft", R, F, F, C, {}},
        {"DeadEndInBlock", R, F, F, F, {}},
    };
    return sources;
}

// One edge of a tile, with the unit vector pointing out through it. In these ground vectors x is
// the tile's x and y is its z.
struct Side {
    Vec2 out;
    WFC_Socket socket;
};

std::array<Side, 4> SidesOf(const SourceTile& tile)
{
    return {{{{1, 0}, tile.posX}, {{-1, 0}, tile.negX}, {{0, 1}, tile.posZ}, {{0, -1}, tile.negZ}}};
}

// Compares directions exactly, so pass one of the four unit vectors; anything else falls through
// to C. A negated zero still matches, because -0.0 equals 0.0, so callers can turn and negate
// directions freely.
WFC_Socket SocketFacing(const SourceTile& tile, Vec2 out)
{
    for (const Side& side : SidesOf(tile))
        if (side.out == out)
            return side.socket;
    return C;
}

// A flat rectangle between two corners of the ground, its top at that height.
void Patch(TownPainter& paint, uint32_t color, Vec2 low, Vec2 high, float top, float thickness = 0.02f)
{
    const Vec2 centre = (low + high) * 0.5f;
    const Vec2 extent = high - low;
    paint.Slab(color, {centre.x, top - thickness / 2, centre.y}, {extent.x, thickness, extent.y});
}

// A patch running out from the centre along a side: `along` from the centre, `across` to either hand.
void Strip(TownPainter& paint, uint32_t color, Vec2 out, Vec2 along, Vec2 across, float top)
{
    // A quarter turn of out. For out (0, 1) it is (-1, 0), so along 0.16 to 0.5 and across 0.16 to
    // 0.22 give the corners (-0.16, 0.16) and (-0.22, 0.5).
    const Vec2 hand(-out.y, out.x);
    const Vec2 a = out * along.x + hand * across.x;
    const Vec2 b = out * along.y + hand * across.y;
    // The corners come out in an order that depends on the side. Sorting them, here to (-0.22,
    // 0.16) and (-0.16, 0.5), keeps the extent that Patch takes as high minus low positive.
    Patch(paint, color, glm::min(a, b), glm::max(a, b), top);
}

void Tree(TownPainter& paint, Vec2 at, float scale, uint32_t leaves)
{
    paint.Rod(Wood, {at.x, 0, at.y}, {at.x, 0.08f * scale, at.y}, 0.014f * scale);
    paint.Ball(leaves, {at.x, 0.12f * scale, at.y}, 0.055f * scale, 8);
    paint.Ball(leaves, {at.x + 0.02f * scale, 0.16f * scale, at.y - 0.01f * scale}, 0.038f * scale, 7);
}

void PineTree(TownPainter& paint, Vec2 at, float scale)
{
    paint.Rod(Wood, {at.x, 0, at.y}, {at.x, 0.05f * scale, at.y}, 0.014f * scale);
    paint.Paint(Pine).Cone({at.x, 0.04f * scale, at.y}, {at.x, 0.24f * scale, at.y}, 0.06f * scale, 0, 8);
}

void Flowers(TownPainter& paint, Vec2 at)
{
    paint.Slab(0x8C6A4E, {at.x, 0.006f, at.y}, {0.1f, 0.012f, 0.05f});
    for (int bloom = 0; bloom < 4; ++bloom)
        paint.Ball(bloom % 2 ? Pink : Yellow, {at.x - 0.036f + 0.024f * bloom, 0.02f, at.y}, 0.012f, 5);
}

void Bench(TownPainter& paint, Vec2 at, bool alongX)
{
    const Vec3 size = alongX ? Vec3(0.08f, 0.012f, 0.025f) : Vec3(0.025f, 0.012f, 0.08f);
    paint.Slab(Wood, {at.x, 0.025f, at.y}, size);
    paint.Slab(0x5A6178, {at.x, 0.012f, at.y}, size * Vec3(0.8f, 2, 0.8f));
}

// Water with a sandy shore, its surface just above the grass.
void Pool(TownPainter& paint, Vec2 at, float radius)
{
    // The shore disc is wider but lower than the water, so only its outer 0.05 shows, and the
    // shore of one pool cannot cover the water of another that overlaps it.
    paint.Drum(Sand, {at.x, 0, at.y}, radius + 0.05f, 0.006f, 18);
    paint.Drum(Water, {at.x, 0, at.y}, radius, 0.01f, 18);
}

// Lays an arm to each road edge, then closes the middle by the number of arms: a turning circle
// for one, a square with kerbs on the closed sides for more. A tile without a road edge is left
// alone.
void PaintRoads(TownPainter& paint, const SourceTile& tile)
{
    std::vector<Vec2> arms;
    for (const Side& side : SidesOf(tile))
        if (side.socket == R)
            arms.push_back(side.out);
    if (arms.empty())
        return;

    constexpr float Top = 0.02f, KerbTop = 0.028f;
    const bool deadEnd = arms.size() == 1;
    for (const Vec2 out : arms) {
        // A lone arm starts at the centre, beneath the turning circle. Other arms start at the
        // edge of the middle square, which is laid once after the loop, so their asphalt does not
        // overlap it.
        const float from = deadEnd ? 0.f : RoadHalfWidth;
        Strip(paint, Asphalt, out, {from, Half}, {-RoadHalfWidth, RoadHalfWidth}, Top);
        Strip(paint, Kerb, out, {RoadHalfWidth, Half}, {RoadHalfWidth, KerbOuter}, KerbTop);
        Strip(paint, Kerb, out, {RoadHalfWidth, Half}, {-KerbOuter, -RoadHalfWidth}, KerbTop);
        for (const float dash : {0.27f, 0.43f})
            Strip(paint, Stripe, out, {dash - 0.04f, dash + 0.04f}, {-0.009f, 0.009f}, Top + 0.002f);
        if (arms.size() >= 3)
            for (int bar = -2; bar <= 2; ++bar) {
                const float across = 0.06f * static_cast<float>(bar);
                Strip(paint, White, out, {0.18f, 0.23f}, {across - 0.015f, across + 0.015f}, Top + 0.002f);
            }
    }

    if (deadEnd) {
        // A turning circle with a tree on its island.
        paint.Drum(Kerb, Vec3(0), 0.27f, KerbTop, 20);
        paint.Drum(Asphalt, Vec3(0), 0.21f, Top + 0.01f, 20);
        paint.Drum(Grass, Vec3(0), 0.07f, Top + 0.016f, 12);
        Tree(paint, {0, 0}, 0.9f, LeavesLight);
        return;
    }
    Patch(paint, Asphalt, {-RoadHalfWidth, -RoadHalfWidth}, {RoadHalfWidth, RoadHalfWidth}, Top);
    for (const Side& side : SidesOf(tile))
        if (side.socket != R)
            Strip(paint, Kerb, side.out, {RoadHalfWidth, KerbOuter}, {-KerbOuter, KerbOuter}, KerbTop);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            Patch(paint, Kerb, Vec2(x, z) * RoadHalfWidth, Vec2(x, z) * KerbOuter, KerbTop);
}

// The paved half of each lot side, kept off the verge of every side that is not a lot as well.
void PaintLots(TownPainter& paint, const SourceTile& tile)
{
    // The verge is kept only at a hand whose side is not a lot, so neighbouring lot sides meet
    // without a gap. For LotCorner the posX paving runs from -0.44 at negZ, a curb, to 0.5 at
    // posZ, a lot.
    const auto inset = [&](Vec2 out) { return SocketFacing(tile, out) == F ? 0.f : Verge; };
    for (const Side& side : SidesOf(tile)) {
        if (side.socket != F)
            continue;
        const Vec2 hand(-side.out.y, side.out.x);
        Strip(paint, Paving, side.out, {0, Half}, {-Half + inset(-hand), Half - inset(hand)}, 0.012f);
        Strip(paint, PavingLine, side.out, {Half - 0.14f, Half - 0.12f}, {-0.12f, 0.12f}, 0.014f);
    }
}

// A quarter is given by the signs of its corner and counts as paved when either of its two sides
// is a lot. StreetLotsOneSide has F only at posZ, so its two quarters with z = 1 are paved. Street
// trees and building slots both ask this, so no quarter gets both.
bool IsPaved(const SourceTile& tile, Vec2 quarter)
{
    return SocketFacing(tile, {quarter.x, 0}) == F || SocketFacing(tile, {0, quarter.y}) == F;
}

void PaintScenery(TownPainter& paint, const SourceTile& tile)
{
    const bool anyRoad = SocketFacing(tile, {1, 0}) == R || SocketFacing(tile, {-1, 0}) == R ||
                         SocketFacing(tile, {0, 1}) == R || SocketFacing(tile, {0, -1}) == R;
    switch (tile.scenery) {
    case Scenery::Streets: {
        int quarterNumber = 0;
        for (const float x : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f}) {
                const Vec2 quarter(x, z);
                if (!IsPaved(tile, quarter))
                    Tree(paint, quarter * SlotDistance, 1.f, quarterNumber++ % 2 ? Leaves : LeavesLight);
            }
        const bool centreFree = !anyRoad;
        const bool centrePaved = centreFree && (SocketFacing(tile, {1, 0}) == F || SocketFacing(tile, {-1, 0}) == F ||
                                                SocketFacing(tile, {0, 1}) == F || SocketFacing(tile, {0, -1}) == F);
        // The planter needs a middle free of road and at least one lot side.
        if (centrePaved) {
            paint.Drum(Stone, Vec3(0), 0.07f, 0.05f, 12);
            Tree(paint, {0, 0}, 0.8f, Leaves);
        }
        break;
    }
    case Scenery::Meadow:
        Tree(paint, {-0.26f, 0.22f}, 1.2f, Leaves);
        Tree(paint, {0.2f, -0.27f}, 0.9f, LeavesLight);
        PineTree(paint, {0.28f, 0.25f}, 1.f);
        Flowers(paint, {-0.12f, -0.12f});
        Flowers(paint, {0.08f, 0.1f});
        break;
    case Scenery::Park:
        paint.Drum(Sand, Vec3(0), 0.3f, 0.004f, 20);
        paint.Drum(Grass, Vec3(0), 0.25f, 0.006f, 20);
        paint.Drum(Stone, Vec3(0), 0.1f, 0.04f, 14);
        paint.Drum(Water, Vec3(0), 0.08f, 0.045f, 14);
        paint.Rod(Stone, {0, 0.04f, 0}, {0, 0.1f, 0}, 0.012f);
        paint.Ball(WaterDeep, {0, 0.105f, 0}, 0.02f, 6);
        for (const float x : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f})
                Tree(paint, Vec2(x, z) * 0.37f, 1.f, x * z > 0 ? Leaves : LeavesLight);
        Bench(paint, {0, 0.18f}, true);
        Bench(paint, {0, -0.18f}, true);
        Flowers(paint, {0.18f, 0});
        Flowers(paint, {-0.18f, 0});
        break;
    case Scenery::Pond:
        Pool(paint, {0.02f, 0}, 0.28f);
        // The boards run from x 0.22 to 0.38: they start over the water, which ends at 0.3, and
        // end past the shore at 0.35. Their underside at 0.012 just clears the water at 0.01.
        paint.Slab(Wood, {0.3f, 0.016f, 0}, {0.16f, 0.008f, 0.06f});
        for (const float z : {-0.12f, -0.06f, 0.1f})
            paint.Rod(0x6FA35A, {-0.3f, 0, z}, {-0.31f, 0.08f, z}, 0.005f);
        paint.Ball(White, {-0.06f, 0.02f, 0.08f}, 0.02f, 6).Ball(White, {-0.04f, 0.04f, 0.08f}, 0.012f, 6);
        paint.Ball(Yellow, {-0.028f, 0.04f, 0.08f}, 0.005f, 4);
        Tree(paint, {-0.38f, 0.36f}, 0.9f, Leaves);
        Tree(paint, {0.36f, -0.38f}, 1.1f, LeavesLight);
        break;
    case Scenery::LilyPond:
        Pool(paint, {-0.12f, -0.1f}, 0.2f);
        Pool(paint, {0.13f, 0.11f}, 0.19f);
        paint.Drum(Water, {0.01f, 0, 0.01f}, 0.15f, 0.01f, 14);
        for (const Vec2 pad : {Vec2(-0.18f, -0.05f), Vec2(0.1f, 0.18f), Vec2(0.05f, 0.05f), Vec2(-0.08f, -0.2f)})
            paint.Drum(Lily, {pad.x, 0, pad.y}, 0.03f, 0.013f, 8);
        paint.Ball(Pink, {0.1f, 0.02f, 0.18f}, 0.012f, 5);
        Tree(paint, {0.34f, -0.3f}, 1.f, Leaves);
        PineTree(paint, {-0.33f, 0.32f}, 1.1f);
        break;
    }
}

engine::Mesh GroundOf(const SourceTile& tile)
{
    TownPainter paint;
    paint.Slab(tile.scenery == Scenery::Streets ? Grass : GrassDeep, {0, -0.03f, 0}, {1, 0.06f, 1});
    PaintLots(paint, tile);
    PaintRoads(paint, tile);
    PaintScenery(paint, tile);
    return paint.Finish();
}

// The looks a building slot chooses from, each fronting +z on a plot of about a quarter of a tile.
struct Look {
    const char* name;
    engine::Mesh mesh;
};

// Centres each pane in an equal share of the width: two across 0.16 stand at -0.04 and 0.04. The
// front has to lie just beyond the wall; a block 0.17 deep has its wall at 0.085 and its panes at
// 0.086.
void Windows(TownPainter& paint, float width, float front, std::initializer_list<float> heights, int across)
{
    for (const float y : heights)
        for (int column = 0; column < across; ++column) {
            const float x = -width / 2 + width * (static_cast<float>(column) + 0.5f) / static_cast<float>(across);
            paint.Slab(Glass, {x, y, front}, {0.03f, 0.035f, 0.006f});
        }
}

const std::vector<Look>& Looks()
{
    // Built once, on the first call, and used by all slots. PlaceBuildings picks by position in
    // this list, so adding or moving a look changes which ones the tiles show at first.
    static const std::vector<Look> looks = [] {
        std::vector<Look> made;
        const auto add = [&](const char* name, auto&& build) {
            TownPainter paint;
            build(paint);
            made.push_back({name, paint.Finish()});
        };
        add("Cottage", [](TownPainter& p) {
            p.Block(0xFBD9C4, {0, 0.065f, 0}, {0.2f, 0.13f, 0.17f}, 0.01f);
            p.Roof(0xE0735F, {0, 0.13f, 0}, 0.23f, 0.2f, 0.08f);
            p.Slab(0xC4B8A8, {0.06f, 0.2f, -0.03f}, {0.03f, 0.06f, 0.03f});
            p.Slab(Door, {0, 0.04f, 0.086f}, {0.035f, 0.07f, 0.006f});
            Windows(p, 0.16f, 0.086f, {0.075f}, 2);
        });
        add("BlueCottage", [](TownPainter& p) {
            p.Block(0xCFE7F7, {0, 0.065f, 0}, {0.22f, 0.13f, 0.16f}, 0.01f);
            p.Roof(0x6F8FD8, {0, 0.13f, 0}, 0.25f, 0.19f, 0.07f);
            p.Slab(Door, {-0.05f, 0.04f, 0.081f}, {0.035f, 0.07f, 0.006f});
            Windows(p, 0.12f, 0.081f, {0.075f}, 2);
            p.Slab(0x7BBE63, {0, 0.015f, 0.1f}, {0.2f, 0.03f, 0.025f});
        });
        add("Townhouse", [](TownPainter& p) {
            p.Block(0xF9F1B8, {0, 0.12f, 0}, {0.18f, 0.24f, 0.17f}, 0.01f);
            p.Slab(0xD9A25A, {0, 0.245f, 0}, {0.19f, 0.018f, 0.18f});
            p.Slab(Door, {0, 0.04f, 0.086f}, {0.035f, 0.07f, 0.006f});
            Windows(p, 0.14f, 0.086f, {0.12f, 0.19f}, 2);
        });
        add("CornerShop", [](TownPainter& p) {
            p.Block(0xF4D6EC, {0, 0.08f, 0}, {0.21f, 0.16f, 0.18f}, 0.01f);
            p.Slab(0xC96FA5, {0, 0.165f, 0}, {0.22f, 0.014f, 0.19f});
            p.Slab(Glass, {0, 0.05f, 0.091f}, {0.15f, 0.06f, 0.006f});
            for (int stripe = 0; stripe < 5; ++stripe)
                p.Slab(stripe % 2 ? White : 0xF07A6E, {-0.08f + 0.04f * stripe, 0.1f, 0.11f}, {0.04f, 0.008f, 0.05f});
            p.Slab(White, {0, 0.14f, 0.093f}, {0.12f, 0.025f, 0.006f});
        });
        add("Flats", [](TownPainter& p) {
            p.Block(0xDCD6F7, {0, 0.19f, 0}, {0.19f, 0.38f, 0.19f}, 0.01f);
            p.Slab(0xA98BE8, {0, 0.385f, 0}, {0.2f, 0.016f, 0.2f});
            p.Slab(Door, {0, 0.04f, 0.096f}, {0.04f, 0.07f, 0.006f});
            Windows(p, 0.15f, 0.096f, {0.12f, 0.19f, 0.26f, 0.33f}, 3);
        });
        add("Cafe", [](TownPainter& p) {
            p.Block(0xFCE3B4, {0, 0.06f, -0.03f}, {0.2f, 0.12f, 0.12f}, 0.01f);
            p.Roof(0x67B38A, {0, 0.12f, -0.03f}, 0.22f, 0.14f, 0.05f);
            p.Slab(Glass, {0, 0.05f, 0.031f}, {0.12f, 0.05f, 0.006f});
            for (const float x : {-0.06f, 0.06f}) {
                p.Rod(White, {x, 0, 0.08f}, {x, 0.08f, 0.08f}, 0.004f);
                p.Paint(x < 0 ? 0xF07A6E : 0x5EC2B7).Cone({x, 0.07f, 0.08f}, {x, 0.095f, 0.08f}, 0.045f, 0, 8);
                p.Drum(White, {x, 0.025f, 0.08f}, 0.02f, 0.004f, 8);
            }
        });
        return made;
    }();
    return looks;
}

// A building slot in each paved quarter, facing the road beside it when there is one.
void PlaceBuildings(Object& root, const SourceTile& tile, size_t tileNumber)
{
    int slotNumber = 0;
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            const Vec2 quarter(x, z);
            if (!IsPaved(tile, quarter))
                continue;
            // Faces the tile's x axis, where a road from the quarter's x side runs. Only when the
            // z side has a road and the x side has none does the building turn to the z axis: in
            // BendLots the quarter (-1, 1) has a road at posZ and a lot at negX, so it faces (1,
            // 0).
            Vec2 facing = -Vec2(0, z);
            if (SocketFacing(tile, {0, z}) == R && SocketFacing(tile, {x, 0}) != R)
                facing = -Vec2(x, 0);
            Object& slot = Object::Create("Building", &root);
            slot.SetLocalPosition({x * SlotDistance, 0, z * SlotDistance});
            slot.SetLocalRotation(engine::LookRotation({facing.x, 0, facing.y}));
            slot.Add<BuildingRandomizer>();
            const auto& looks = Looks();
            // Staggers the first look by tile and slot, with the same result on each spawn. Block
            // is row 8, so its slots start at 24 % 6 and show looks 0, 1, 2 and 3.
            const size_t shown = (tileNumber * 3 + static_cast<size_t>(slotNumber++)) % looks.size();
            for (size_t look = 0; look < looks.size(); ++look) {
                Object& building = Object::Create(looks[look].name, &slot);
                building.Add<engine::MeshRenderer>(looks[look].mesh);
                building.SetActive(look == shown);
            }
        }
}

std::vector<engine::Prefab> RegisterTiles()
{
    std::vector<engine::Prefab> prefabs;
    for (size_t number = 0; number < Sources().size(); ++number) {
        const SourceTile& tile = Sources()[number];
        // The builder keeps a reference to the row, which stays valid because Sources() holds its
        // table in a static that never changes. The number is captured by value, as the loop
        // variable does not outlive the loop.
        prefabs.emplace_back(std::string(TilePrefabsPath) + tile.name, [&tile, number](Object& root) {
            // One map serves all the tiles, since they share this lambda, so tile names must be
            // unique: two rows of one name would share the first one's ground. A ground is painted
            // when its builder first runs and reused after that.
            static std::map<std::string, engine::Mesh> grounds;
            auto& ground = grounds[tile.name];
            if (!ground)
                ground = GroundOf(tile);
            root.Add<engine::MeshRenderer>(ground);
            PlaceBuildings(root, tile, number);
        });
    }
    return prefabs;
}

// Runs during static initialisation, when statics of other files may not be ready yet; Sources()
// builds its table on first use and so does not depend on that order.
const std::vector<engine::Prefab> Tiles = RegisterTiles();

// A square of woodland ringing the town, the same seen from any side.
const engine::Prefab Border(BorderPrefab, [](Object& root) {
    static const engine::Mesh mesh = [] {
        TownPainter paint;
        paint.Slab(GrassDeep, {0, -0.03f, 0}, {1, 0.06f, 1});
        for (const Vec2 at : {Vec2(-0.28f, -0.26f), Vec2(0.24f, 0.3f), Vec2(0.02f, -0.02f)})
            PineTree(paint, at, 1.25f);
        for (const Vec2 at : {Vec2(0.27f, -0.24f), Vec2(-0.26f, 0.27f)})
            Tree(paint, at, 1.15f, Leaves);
        paint.Ball(0x7FB86A, {0.02f, 0.02f, 0.32f}, 0.05f, 7).Ball(0x7FB86A, {-0.3f, 0.02f, 0.02f}, 0.045f, 7);
        return paint.Finish();
    }();
    root.Add<engine::MeshRenderer>(mesh);
});

} // namespace

// Makes new records and new attribute lists on each call, so a caller can change its set without
// touching the table or another caller's set.
std::vector<Ref<Prototype>> TownSources()
{
    std::vector<Ref<Prototype>> sources;
    for (const SourceTile& tile : Sources()) {
        auto source = New<Prototype>();
        source->Setname(tile.name);
        // Must be spelled exactly as in RegisterTiles, or the path names no tile prefab.
        source->Setprefab(std::string(TilePrefabsPath) + tile.name);
        source->SetposX(tile.posX);
        source->SetnegX(tile.negX);
        source->SetposZ(tile.posZ);
        source->SetnegZ(tile.negZ);
        source->Setattributes(New<AttributeList>(tile.features));
        sources.push_back(source);
    }
    return sources;
}

Weights TownWeights()
{
    constexpr Weights town{.intersectionWeight = 7, .roadStraightWeight = 10, .waterWeight = 2, .waterBendWeight = 2};
    // Checked at compile time: a weight outside the limits stops the build.
    static_assert(town.IsWithinLimits(), "a weight lies from 0 to 10");
    return town;
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
