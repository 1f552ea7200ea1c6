/*
 * Builds furniture, street and garden pieces and whole backdrops by adding simple coloured shapes
 * to the SetBuilder it is handed. Nothing is remembered here between calls, but the builder keeps
 * its current paint, so a shape that names no colour depends on the Paint before it. Larger pieces
 * are made from smaller ones: a House is a Building with a roof, and a Building hangs Boards as
 * its windows. Standing props rise from y 0 and wall pieces are centred on their origin, so the
 * caller's spot gives their height. Backdrops lay the ground or room first and then put props in
 * it, while particle effects are returned as styles for the caller to use.
 */
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts::Props {
namespace {

using engine::Color;

// Wraps round, so callers may count past the end of Rainbow. Count from zero: a negative index
// turns into a huge unsigned number before the remainder is taken, which stays in range but breaks
// the sequence of colours.
uint32_t Shade(int index)
{
    return Rainbow[index % std::size(Rainbow)];
}

// Width and depth are measured between the centres of the legs, not their outer edges, so callers
// pass less than the size of the top to keep the legs under it.
void FourLegs(SetBuilder& set, uint32_t color, float width, float depth, float height)
{
    for (const float x : Sides)
        for (const float z : Sides)
            set.Drum(color, {x * width / 2, 0, z * depth / 2}, 0.026f, height);
}

} // namespace

void Chair(SetBuilder& set, uint32_t color)
{
    // The legs end 0.04 below SeatHeight, inside the seat, which spans from 0.07 below to 0.01
    // above. The overlap hides the joint; other furniture here is joined the same way.
    FourLegs(set, DarkWood, 0.38f, 0.36f, SeatHeight - 0.04f);
    set.Block(color, {0, SeatHeight - 0.03f, 0}, {0.48f, 0.08f, 0.46f})
        .Block(color, {0, 0.66f, -0.22f}, {0.46f, 0.52f, 0.07f});
}

void Stool(SetBuilder& set, uint32_t color)
{
    set.Drum(Steel, Vec3(0), 0.21f, 0.03f).Drum(Steel, Vec3(0), 0.035f, SeatHeight - 0.02f);
    set.Drum(color, {0, SeatHeight - 0.08f, 0}, 0.23f, 0.09f);
}

void Sofa(SetBuilder& set, uint32_t color, float width)
{
    set.Block(color, {0, 0.23f, -0.06f}, {width, 0.36f, 0.64f}, 0.08f)
        .Block(color, {0, 0.56f, -0.33f}, {width, 0.86f, 0.22f}, 0.1f);
    // The arms are centred on the ends of the seat and stick out 0.08 on both sides, so a sofa of
    // width 1.8 takes up 1.96.
    for (const float side : Sides)
        set.Block(color, {side * width / 2, 0.33f, -0.06f}, {0.16f, 0.56f, 0.68f}, 0.07f);
}

void Bench(SetBuilder& set, uint32_t color, float width)
{
    FourLegs(set, Ink, width - 0.3f, 0.34f, SeatHeight - 0.03f);
    set.Block(color, {0, SeatHeight - 0.02f, 0}, {width, 0.06f, 0.46f});
    for (const float height : {0.58f, 0.76f})
        set.Block(color, {0, height, -0.24f}, {width, 0.13f, 0.04f}, 0.02f);
    for (const float side : Sides)
        set.Drum(Ink, {side * (width / 2 - 0.15f), 0, -0.28f}, 0.022f, 0.8f);
}

void Table(SetBuilder& set, uint32_t color, float width, float depth)
{
    FourLegs(set, DarkWood, width - 0.14f, depth - 0.14f, TableHeight - 0.03f);
    // The top surface is exactly at TableHeight, as it is in RoundTable, so things can be set on
    // either table at that height.
    set.Block(color, {0, TableHeight - 0.03f, 0}, {width, 0.06f, depth});
}

void RoundTable(SetBuilder& set, uint32_t color)
{
    set.Drum(Ink, Vec3(0), 0.22f, 0.03f).Drum(Ink, Vec3(0), 0.035f, TableHeight - 0.02f);
    set.Drum(color, {0, TableHeight - 0.05f, 0}, 0.42f, 0.05f);
}

void Counter(SetBuilder& set, uint32_t color, float width, float height)
{
    set.Slab(color, {0, height / 2 - 0.02f, 0}, {width, height - 0.04f, 0.5f});
    set.Block(PaleWood, {0, height - 0.03f, 0}, {width + 0.1f, 0.06f, 0.62f});
    // Doors are 0.36 wide and start 0.3 from the left end, one every 0.5. A width of 1.3 gives
    // centres at -0.35 and 0.15; the next, 0.65, is past the limit of 0.45.
    for (float x = 0.3f - width / 2; x < width / 2 - 0.2f; x += 0.5f)
        set.Paint(Mix(Color::FromHex(color), {}, 0.12f)).Box({x, height / 2, 0.25f}, {0.36f, height - 0.3f, 0.02f});
}

// Its top is at the height of a seat, and its pillow at -z.
void Bed(SetBuilder& set, uint32_t color, float width)
{
    FourLegs(set, DarkWood, width - 0.1f, 1.8f, 0.2f);
    set.Block(color, {0, SeatHeight - 0.11f, 0}, {width, 0.22f, 2}, 0.07f);
    set.Block(White, {0, SeatHeight, -0.76f}, {width - 0.16f, 0.12f, 0.4f}, 0.06f);
}

void Rug(SetBuilder& set, uint32_t color, float radius)
{
    // The lighter middle is 0.004 higher than the rim, or the two discs would flicker where they
    // overlap.
    set.Drum(color, Vec3(0), radius, 0.008f).Paint(Mix(Color::FromHex(color), {1, 1, 1}, 0.3f));
    set.Cylinder(Vec3(0), {0, 0.012f, 0}, radius * 0.8f, 20);
}

void Bookcase(SetBuilder& set)
{
    set.Slab(DarkWood, {0, 1, -0.12f}, {1.1f, 2, 0.06f});
    for (const float side : Sides)
        set.Slab(Wood, {side * 0.55f, 1, 0}, {0.05f, 2, 0.32f});
    for (int shelf = 0; shelf < 6; ++shelf) {
        set.Slab(Wood, {0, 0.03f + shelf * 0.39f, 0}, {1.1f, 0.04f, 0.32f});
        // The sixth board is the top of the case and stays empty. The others hold 10, 9, 8, 10 and
        // 9 books. Heights run from 0.22 to 0.295, which fits the 0.35 between boards; taller
        // books would poke through.
        for (int book = 0; book < (shelf < 5 ? 10 - shelf % 3 : 0); ++book) {
            const float height = 0.22f + (book * 5 + shelf) % 4 * 0.025f;
            set.Slab(Shade(book * 3 + shelf), {book * 0.1f - 0.46f, 0.05f + shelf * 0.39f + height / 2, 0},
                     {0.085f, height, 0.2f});
        }
    }
}

void FloorLamp(SetBuilder& set)
{
    set.Drum(Ink, Vec3(0), 0.16f, 0.03f).Drum(Ink, Vec3(0), 0.018f, 1.4f);
    set.Glowing([&] { set.Paint(Lamplight).Cone({0, 1.35f, 0}, {0, 1.68f, 0}, 0.25f, 0.15f); });
}

void Plant(SetBuilder& set)
{
    set.Paint(0xDD8A62).Cone(Vec3(0), {0, 0.34f, 0}, 0.14f, 0.2f);
    // Leaf 0 stands upright, and the other six lean out by 28 degrees, 60 degrees apart.
    for (int leaf = 0; leaf < 7; ++leaf)
        set.At({0, 0.3f, 0}, Euler(leaf ? 28 : 0, leaf * 60.f, 0), [&] {
            set.Paint(leaf % 2 ? Green : 0x79C982).Ellipsoid({0, 0.4f, 0}, {0.11f, 0.42f, 0.04f}, 6);
        });
}

void Window(SetBuilder& set, uint32_t sky)
{
    set.Slab(White, Vec3(0), {1.2f, 1.1f, 0.05f}).Slab(White, {0, -0.56f, 0.04f}, {1.34f, 0.05f, 0.14f});
    set.Glowing([&] {
        // Panes of 0.5 by 0.45 leave 0.05 between them both ways, and the white slab behind shows
        // there as the glazing bars.
        for (const float x : Sides)
            for (const float y : Sides)
                set.Slab(sky, {x * 0.275f, y * 0.25f, 0.02f}, {0.5f, 0.45f, 0.03f});
    });
}

void Board(SetBuilder& set, uint32_t frame, uint32_t face, float width, float height)
{
    // The face is as thick as the frame but 0.01 further forward, so it covers the front except
    // for a border of 0.05 and stays hidden from behind. Its surface is at z 0.035, and whatever
    // is drawn on it has to lie beyond that.
    set.Slab(frame, Vec3(0), {width, height, 0.05f}).Slab(face, {0, 0, 0.01f}, {width - 0.1f, height - 0.1f, 0.05f});
}

void Painting(SetBuilder& set, uint32_t color)
{
    Board(set, DarkWood, White, 0.72f, 0.56f);
    set.Paint(color).Triangle({-0.28f, -0.2f, 0.04f}, {0.16f, -0.2f, 0.04f}, {-0.06f, 0.14f, 0.04f});
    // The two triangles overlap, so this one is 0.002 nearer to the viewer to settle which is
    // seen.
    set.Paint(Teal).Triangle({0, -0.2f, 0.042f}, {0.29f, -0.2f, 0.042f}, {0.14f, 0.02f, 0.042f});
    set.Rod(Gold, {0.19f, 0.12f, 0}, {0.19f, 0.12f, 0.04f}, 0.05f);
}

void Mirror(SetBuilder& set, float width, float height)
{
    Board(set, White, 0xCDEAF7, width, height);
    for (const float x : {-0.12f, 0.06f})
        set.At({x, 0, 0.04f}, Euler(0, 0, 30), [&] {
            // The offset also sets the width of the streak: -0.12 gives 0.04 and 0.06 gives 0.1.
            set.Slab(0xF0FAFF, Vec3(0), {0.08f + x / 3, height / 2, 0.005f});
        });
}

void BottleShelf(SetBuilder& set, float width)
{
    // Pairs of radius and height, turned round the upright axis. The last point has radius 0 and
    // closes the top of the neck.
    constexpr engine::Vec2 Bottle[] = {{0.05f, 0}, {0.05f, 0.16f}, {0.018f, 0.22f}, {0.018f, 0.3f}, {0, 0.3f}};
    set.Slab(Wood, {0, -0.02f, 0.1f}, {width, 0.04f, 0.22f});
    // Leaves room at both ends: a shelf of width 1 holds five bottles, the last 0.76 from the
    // first, since a sixth at 0.95 would pass the limit of 0.85.
    for (int bottle = 0; bottle * 0.19f < width - 0.15f; ++bottle)
        set.Paint(Shade(bottle * 2)).Lathe({0.1f + bottle * 0.19f - width / 2, 0, 0.12f}, Bottle, 6);
}

void Clock(SetBuilder& set)
{
    set.Rod(Ink, Vec3(0), {0, 0, 0.03f}, 0.2f).Rod(White, Vec3(0), {0, 0, 0.04f}, 0.17f);
    set.Rod(Ink, {0, 0, 0.05f}, {0, 0.14f, 0.05f}, 0.01f).Rod(Ink, {0, 0, 0.05f}, {-0.09f, -0.03f, 0.05f}, 0.012f);
}

void RedCross(SetBuilder& set)
{
    set.Rod(White, Vec3(0), {0, 0, 0.03f}, 0.32f);
    set.Slab(Red, {0, 0, 0.03f}, {0.42f, 0.14f, 0.03f}).Slab(Red, {0, 0, 0.03f}, {0.14f, 0.42f, 0.03f});
}

void Curtain(SetBuilder& set, uint32_t color, float width)
{
    // Columns of radius 0.12 stand 0.2 apart, so they overlap by 0.04 and read as folds without
    // gaps.
    for (float x = -width / 2; x < width / 2; x += 0.2f)
        set.Paint(color).Cylinder({x, 0, 0}, {x, 4, 0}, 0.12f, 8);
}

void Bunting(SetBuilder& set, float width)
{
    // A shallow parabola, lowest in the middle, whose ends rise by a twelfth of the width: 0.2 for
    // a width of 2.4.
    const auto line = [&](float x) { return Vec3(x, x * x / width / 3, 0.05f); };
    for (int flag = 0; flag * 0.28f < width; ++flag) {
        const float x = flag * 0.28f - width / 2;
        set.Paint(Shade(flag)).Triangle(line(x), line(x + 0.13f) - Vec3(0, 0.24f, 0), line(x + 0.26f));
    }
}

void Pendant(SetBuilder& set, uint32_t color)
{
    // The origin is the bulb and the cord runs 3 up from it, so the spot's height is where the
    // light hangs.
    set.Drum(Ink, Vec3(0), 0.008f, 3).Paint(color).Cone(Vec3(0), {0, 0.18f, 0}, 0.2f, 0.05f);
    set.Glowing([&] { set.Ball(Lamplight, Vec3(0), 0.075f); });
}

void Bricks(SetBuilder& set, uint32_t color)
{
    for (int row = 1; row < 14; ++row)
        for (int brick = -9; brick < 9; ++brick) {
            // Odd rows move by half a brick. The quads are 0.51 by 0.2 on a grid of 0.55 by 0.24,
            // and what stands behind shows through the gaps of 0.04 as mortar.
            const float x = (brick + row % 2 * 0.5f) * 0.55f, y = row * 0.24f - 0.06f;
            // Squaring keeps the remainder from going negative for bricks left of the middle. In
            // row 1, brick -9 gives 84 % 4 = 0 and brick -8 gives 67 % 4 = 3, so neighbours differ
            // by 0.12.
            set.Paint(Mix(Color::FromHex(color), {}, (brick * brick + row * 3) % 4 * 0.04f));
            set.Quad({x, y, 0}, {x + 0.51f, y, 0}, {x + 0.51f, y + 0.2f, 0}, {x, y + 0.2f, 0});
        }
}

void Candle(SetBuilder& set)
{
    set.Drum(White, Vec3(0), 0.035f, 0.15f);
    set.Glowing([&] { set.Paint(0xFFC24A).Ellipsoid({0, 0.19f, 0}, {0.022f, 0.045f, 0.022f}, 6); });
}

void Cup(SetBuilder& set, uint32_t color)
{
    set.Paint(color).Cone(Vec3(0), {0, 0.13f, 0}, 0.038f, 0.052f, 10);
    set.Paint(White).Cylinder({0, 0.11f, 0}, {0, 0.14f, 0}, 0.054f, 10);
}

void Plate(SetBuilder& set, uint32_t food)
{
    set.Paint(0xDDE6F2)
        .Cylinder(Vec3(0), {0, 0.015f, 0}, 0.15f, 14)
        .Paint(food)
        .Ellipsoid({0, 0.03f, 0}, {0.09f, 0.04f, 0.09f}, 8);
    set.Ball(Green, {0.07f, 0.04f, 0.05f}, 0.035f);
}

void Burger(SetBuilder& set)
{
    set.Paint(0xE9A554)
        .Ellipsoid({0, 0.02f, 0}, {0.08f, 0.025f, 0.08f}, 10)
        .Ellipsoid({0, 0.085f, 0}, {0.082f, 0.045f, 0.082f}, 10);
    // The filling is wider than both halves of the bun, 0.085 and 0.092 against at most 0.082, or
    // it would be hidden between them.
    set.Drum(DarkWood, {0, 0.035f, 0}, 0.085f, 0.022f).Drum(Green, {0, 0.057f, 0}, 0.092f, 0.01f);
}

void Books(SetBuilder& set)
{
    for (int book = 0; book < 3; ++book)
        set.Place({0, 0, book * 20.f, book * 0.055f}, 1, [&] {
            set.Slab(Shade(book), {0, 0.027f, 0}, {0.26f, 0.05f, 0.2f});
        });
}

void Laptop(SetBuilder& set)
{
    // The block's origin is the back edge of the base, so the lid tilts about its hinge and not
    // about its middle.
    set.Slab(Steel, {0, 0.01f, 0}, {0.36f, 0.02f, 0.25f}).At({0, 0, -0.12f}, Euler(-15, 0, 0), [&] {
        set.Slab(Steel, {0, 0.13f, 0}, {0.36f, 0.25f, 0.015f});
        set.Glowing([&] { set.Slab(0x9AD8FF, {0, 0.13f, 0.005f}, {0.32f, 0.21f, 0.015f}); });
    });
}

void Flowers(SetBuilder& set, uint32_t color)
{
    for (int flower = 0; flower < 5; ++flower) {
        const Vec3 head = Euler(flower ? 22 : 0, flower * 90.f, 0) * Vec3(0, 0.3f, 0);
        set.Rod(Green, Vec3(0), head, 0.008f).Ball(flower % 2 ? color : White, head, 0.055f);
    }
}

void Balloons(SetBuilder& set)
{
    for (int balloon = 0; balloon < 3; ++balloon) {
        const Vec3 top(balloon * 0.26f - 0.26f, 1.65f + balloon % 2 * 0.25f, 0);
        set.Rod(White, Vec3(0), top, 0.004f).Paint(Shade(balloon * 3 + 1)).Ellipsoid(top, {0.17f, 0.21f, 0.17f});
    }
}

void Carton(SetBuilder& set)
{
    // One strip makes the tape on the top, front and back: it is 0.005 higher than the box and
    // 0.01 deeper. The box is 0.44 high, a number that callers stacking cartons rely on.
    set.Block(0xD9A86C, {0, 0.22f, 0}, {0.54f, 0.44f, 0.46f}, 0.015f)
        .Slab(0xF3DDB5, {0, 0.37f, 0}, {0.09f, 0.15f, 0.47f});
}

void Suitcase(SetBuilder& set, uint32_t color)
{
    set.Block(color, {0, 0.33f, 0}, {0.42f, 0.58f, 0.24f}, 0.06f).Rod(Ink, {-0.1f, 0.88f, 0}, {0.1f, 0.88f, 0});
    for (const float side : Sides)
        set.Drum(Steel, {side * 0.09f, 0.6f, 0}, 0.01f, 0.28f).Ball(Ink, {side * 0.15f, 0.04f, 0}, 0.04f);
}

void Dumbbell(SetBuilder& set)
{
    set.Rod(Steel, {-0.14f, 0, 0}, {0.14f, 0, 0}, 0.016f);
    for (const float side : Sides)
        set.Rod(Ink, {side * 0.08f, 0, 0}, {side * 0.15f, 0, 0}, 0.075f);
}

void Speaker(SetBuilder& set)
{
    set.Block(Ink, {0, 0.55f, 0}, {0.56f, 1.1f, 0.45f});
    for (const auto& [height, radius] : {std::pair{0.34f, 0.21f}, {0.82f, 0.13f}})
        set.Rod(0x6C7088, {0, height, 0}, {0, height, 0.235f}, radius).Ball(Ink, {0, height, 0.21f}, radius / 2.5f);
}

void Heart(engine::MeshBuilder& mesh)
{
    // Both lobes start from the same low point and widen from 0.08 to 0.3. Their upper centres are
    // 0.24 from the middle, less than that radius, so they merge and leave just the notch on top.
    for (const float side : Sides)
        mesh.Capsule({0, -0.3f, 0}, {side * 0.24f, 0.14f, 0}, 0.08f, 0.3f, 8);
}

void Tree(SetBuilder& set, uint32_t leaves)
{
    set.Paint(DarkWood).Cone(Vec3(0), {0, 1.5f, 0}, 0.15f, 0.1f, 8);
    set.Ball(leaves, {0, 2.05f, 0}, 0.75f)
        .Ball(leaves, {0.55f, 1.7f, 0.1f}, 0.5f)
        .Ball(leaves, {-0.55f, 1.75f, 0.15f}, 0.52f);
}

void Pine(SetBuilder& set)
{
    set.Drum(DarkWood, Vec3(0), 0.11f, 0.6f);
    // The tiers overlap: the second starts at 1.05, below the first one's tip at 1.6, and the
    // third at 1.65, below the second one's tip at 2.15.
    for (int tier = 0; tier < 3; ++tier)
        set.Paint(tier % 2 ? 0x4FA36E : 0x3F9463)
            .Cone({0, 0.45f + tier * 0.6f, 0}, {0, 1.6f + tier * 0.55f, 0}, 0.8f - tier * 0.18f, 0, 9);
}

void Bush(SetBuilder& set)
{
    set.Ball(Green, {0, 0.22f, 0}, 0.38f)
        .Ball(0x6FC47E, {0.38f, 0.14f, 0.05f}, 0.28f)
        .Ball(0x6FC47E, {-0.36f, 0.12f, 0.08f}, 0.26f);
}

void Rock(SetBuilder& set)
{
    set.Paint(Stone).Ellipsoid({0, 0.05f, 0}, {0.3f, 0.2f, 0.24f}, 6);
}

void Fence(SetBuilder& set, float width)
{
    for (float x = -width / 2; x < width / 2; x += 0.24f)
        set.Slab(White, {x, 0.4f, 0}, {0.13f, 0.8f, 0.03f});
    set.Slab(White, {0, 0.25f, -0.03f}, {width, 0.07f, 0.03f}).Slab(White, {0, 0.6f, -0.03f}, {width, 0.07f, 0.03f});
}

void StreetLamp(SetBuilder& set)
{
    set.Drum(Ink, Vec3(0), 0.08f, 0.3f)
        .Drum(Ink, Vec3(0), 0.035f, 2)
        .Paint(Ink)
        .Cone({0, 2.2f, 0}, {0, 2.34f, 0}, 0.2f, 0);
    set.Glowing([&] { set.Ball(Lamplight, {0, 2.1f, 0}, 0.15f); });
}

void Building(SetBuilder& set, uint32_t color, float width, float height)
{
    set.Slab(color, {0, height / 2, -0.5f}, {width, height, 1})
        .Slab(White, {0, height, -0.45f}, {width + 0.1f, 0.12f, 1.1f});
    set.Block(DarkWood, {0, 0.7f, 0}, {0.75f, 1.5f, 0.08f});
    // The front wall is at z 0. Starting at x 0.9 keeps the door clear, and the limits drop
    // windows too near the roof or corners. Width 3 and height 4 give rows at 1.1, 2.2 and 3.3
    // with one window on either side, six in all.
    for (float y = 1.1f; y < height - 0.5f; y += 1.1f)
        for (float x = 0.9f; x < width / 2 - 0.3f; x += 0.9f)
            for (const float side : Sides)
                set.Put({side * x, 0, 0, y}, Board, White, 0xB5DDF5u, 0.6f, 0.72f);
}

void House(SetBuilder& set, uint32_t color)
{
    Building(set, color, 3, 1.9f);
    // The roof is a cone with four sides. It is turned by 45 degrees first, to bring its edges in
    // line with the walls, and then pressed to 0.45 in depth by this outer block. Swapping the two
    // would squash it along a diagonal.
    set.At({0, 1.95f, -0.5f}, engine::NoRotation, {1, 1, 0.45f}, [&] {
        set.Place({0, 0, 45}, 1, [&] { set.Paint(0xCB5F54).Cone(Vec3(0), {0, 1, 0}, 2.5f, 0.4f, 4); });
    });
}

void Portico(SetBuilder& set)
{
    Building(set, 0xC9785E, 9, 3.4f);
    for (const float x : {-1.5f, -0.6f, 0.6f, 1.5f})
        set.Rod(White, {x, 0, 0.6f}, {x, 2, 0.6f}, 0.13f);
    set.Slab(White, {0, 0.06f, 0.6f}, {3.8f, 0.12f, 1.1f}).Slab(White, {0, 2.08f, 0.4f}, {3.6f, 0.18f, 0.9f});
    // The gable stands on the lintel: 2.17 is the lintel's top and z 0.85 its front face, so it
    // moves with them.
    set.Paint(0xEFE8DC).Triangle({-1.9f, 2.17f, 0.85f}, {1.9f, 2.17f, 0.85f}, {0, 2.9f, 0.85f});
}

void Car(SetBuilder& set, uint32_t color)
{
    set.Block(color, {0, 0.52f, 0}, {1.45f, 0.56f, 3.1f}, 0.18f)
        .Block(0xA9D6F0, {0, 0.95f, -0.15f}, {1.28f, 0.56f, 1.6f}, 0.2f);
    // The slab is 0.02 wider than the glass, so it comes through on both sides as the pillar
    // between the windows.
    set.Block(color, {0, 1.22f, -0.15f}, {1.2f, 0.08f, 1.35f}, 0.04f)
        .Slab(color, {0, 0.98f, -0.15f}, {1.3f, 0.46f, 0.1f});
    for (const float x : Sides) {
        set.Ball(Lamplight, {x * 0.48f, 0.6f, 1.47f}, 0.11f);
        for (const float z : {-0.95f, 0.95f})
            set.Rod(Ink, {x * 0.55f, 0.3f, z}, {x * 0.76f, 0.3f, z}, 0.3f)
                .Rod(Steel, {0, 0.3f, z}, {x * 0.77f, 0.3f, z}, 0.15f);
    }
}

void Bin(SetBuilder& set)
{
    set.Drum(0x7F8C9B, Vec3(0), 0.27f, 0.72f).Drum(Steel, {0, 0.72f, 0}, 0.3f, 0.06f).Ball(Steel, {0, 0.79f, 0}, 0.05f);
}

void Goal(SetBuilder& set, uint32_t color, float width, float height)
{
    set.Rod(color, {-width / 2, height, 0}, {width / 2, height, 0}, 0.045f);
    for (const float side : Sides)
        set.Drum(color, {side * width / 2, 0, 0}, 0.045f, height);
    for (float x = -width / 2; x <= width / 2; x += 0.2f)
        set.Rod(White, {x, height, 0}, {x, 0, -0.7f}, 0.007f);
    // The strands lie in the sloping plane of the net, which falls from the crossbar to 0.7 behind
    // the goal. At t 0.5 a strand is at half the height and z -0.35. The step is exact in binary,
    // so there are always eight.
    for (float t = 0; t < 1; t += 0.125f)
        set.Rod(White, {-width / 2, height * t, 0.7f * (t - 1)}, {width / 2, height * t, 0.7f * (t - 1)}, 0.007f);
}

void Stand(SetBuilder& set)
{
    for (int row = 0; row < 4; ++row) {
        set.Slab(Stone, {0, 0.2f + row * 0.2f, row * -0.5f}, {16, 0.4f + row * 0.4f, 0.5f});
        // Adding 14 before dividing keeps the colour blocks four seats wide; dividing negative
        // seats directly would round towards zero and merge seven seats around the middle. Adding
        // the row shifts the colours by one block at each step up.
        for (int seat = -14; seat <= 14; ++seat)
            set.Slab(Shade(row + (seat + 14) / 4), {seat * 0.5f, 0.54f + row * 0.4f, row * -0.5f - 0.1f},
                     {0.4f, 0.28f, 0.1f});
    }
}

void FaceToFace(SetBuilder& set, float gap, float openness)
{
    // The gap is split evenly about x 0. Openness, in degrees, turns the two by equal and opposite
    // amounts, and at 0 they look straight at each other.
    set.Player({-gap / 2, 0, Spot::ToRight + openness});
    set.Other({gap / 2, 0, Spot::ToLeft - openness});
}

void LivingRoom(SetBuilder& set, uint32_t wall, uint32_t sofa)
{
    set.Room(wall, PaleWood);
    set.Put({0, 0}, Rug, sofa, 1.35f);
    set.Put({-0.9f, 1.5f}, Sofa, sofa, 1.8f);
    set.Put(OnWall(-0.9f, 1.55f), Painting, Blue);
    set.Put(OnWall(1.3f, 1.45f), Window, 0xC5E8FFu);
    set.Put({-2.25f, 1.5f}, FloorLamp);
    set.Put({2.3f, 1.4f}, Plant);
}

void Park(SetBuilder& set, uint32_t leaves)
{
    set.Outdoors();
    // The path covers z -0.9 to 0.9, and the plants below start at z 1.2, clear of it and of
    // figures standing near the middle.
    set.Slab(0xEBDAB4, {0, 0, 0}, {30, 0.01f, 1.8f});
    for (const Spot spot : {Spot{-2.5f, 3}, {2.9f, 3.8f}, {-0.4f, 8}, {5, 8}, {-5.5f, 7}})
        set.Put(spot, Tree, leaves);
    set.Put({1.6f, 2.6f}, Bush);
    set.Put({-1.5f, 3.6f}, Bush);
    set.Put({-1.9f, 1.3f}, Flowers, Red);
    set.Put({2.2f, 1.2f}, Flowers, Yellow);
}

void Street(SetBuilder& set)
{
    set.Outdoors(0x8E93A3);
    set.Slab(0xD9D6D2, {0, 0, 3.4f}, {30, 0.1f, 1.6f});
    int index = 0;
    // Houses 3 wide at steps of 3, from x -6 to 6, form a closed row. Their fronts at z 4.1 stand
    // just inside the pavement, which ends at 4.2, so no strip of road shows between.
    for (const uint32_t color : {0xF2B6A0, 0xA9CBE8, 0xF5DE9C, 0xB7D9B1, 0xD7BCE8})
        set.Put({index++ * 3.f - 6, 4.1f}, Building, color, 3.f, 4.f);
    set.Put({-2.3f, 2.8f}, StreetLamp);
}

void Forest(SetBuilder& set)
{
    set.Outdoors(0x7FBF72);
    for (const Spot spot : {Spot{-2.7f, 2.8f}, {2.9f, 3.4f}, {-1.3f, 5.5f}, {1.2f, 7}, {4.4f, 6}, {-4.2f, 6}})
        set.Put(spot, Pine);
    set.Put({2.1f, 1.4f}, Rock);
}

engine::ParticleStyle Confetti()
{
    std::vector<Color> colors;
    for (const uint32_t color : Rainbow)
        colors.push_back(Color::FromHex(color));
    // At 12 a second, each living 3 seconds, about 36 pieces are in the air once it settles, and
    // they fall 2.7 in that time. The first burst keeps the start from looking empty. Designated
    // fields have to follow the order in which the struct declares them.
    return {.mesh = engine::MeshBuilder().Box(Vec3(0), {1, 0.6f, 0.05f}).Finish(),
            .colors = colors,
            .lifeSeconds = 3,
            .startBox = {5, 1, 2},
            .velocity = {0, -0.9f, 0},
            .scatter = 0.25f,
            .spinDegreesPerSecond = 300,
            .perSecond = 12,
            .firstBurst = 14};
}

engine::ParticleStyle Hearts()
{
    engine::MeshBuilder heart;
    Heart(heart);
    return {.mesh = heart.Finish(),
            .colors = {Color::FromHex(0xFF6B8E), Color::FromHex(0xFFA3BC)},
            .size = 0.17f,
            .lifeSeconds = 2.2f,
            .startBox = {1.8f, 0.3f, 0.4f},
            .velocity = {0, 0.35f, 0},
            .scatter = 0.1f,
            .perSecond = 3,
            .firstBurst = 3};
}

engine::ParticleStyle Steam()
{
    // No mesh or colours are set, so the style's own defaults apply. About ten puffs are alive at
    // a time, and they rise by 1 before they go.
    return {.size = 0.2f,
            .lifeSeconds = 2,
            .startBox = {0.3f, 0.2f, 0.3f},
            .velocity = {0, 0.5f, 0},
            .scatter = 0.12f,
            .perSecond = 5,
            .firstBurst = 2};
}

} // namespace TOVRENNA_FILES::Scripts::Props
