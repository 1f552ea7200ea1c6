// The sets of nights out, salons and hobbies.
#include "scripts/stage/sets/hand_items.h"
#include "scripts/stage/sets/meeting_places.h"
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;

// The player sits at a table that stands to the right, so that both are in sight.
constexpr Spot Diner{-0.4f, 0.1f, 125};
// SeatDiner, OnTable and the tablecloth in Restaurant all take the table's place from here, so
// moving it moves the dishes along.
constexpr Spot DinersTable{0.2f, -0.3f};

// Shared by the three places to eat. The chair and the player use the same Diner spot, so they
// stay together, while the second chair is left empty. The room itself is up to the caller.
void SeatDiner(SetBuilder& set, uint32_t table, uint32_t chairs)
{
    set.Put(Diner, Chair, chairs);
    set.Put({0.95f, -0.1f, -110}, Chair, chairs);
    set.Put(DinersTable, RoundTable, table);
    set.Player(Diner, true);
    set.Shot({0.1f, 0.95f, 0}, 4.2f);
}

// Offsets count from the middle of the table: OnTable(0.1f, 0) gives x 0.3 and z -0.3. The fourth
// value of a Spot is its height, here the table top.
Spot OnTable(float x, float z)
{
    return {DinersTable.x + x, DinersTable.z + z, 0, TableHeight};
}

void CoffeeShop(SetBuilder& set)
{
    set.Room(0xEBD3B5, Wood);
    SeatDiner(set, PaleWood, Green);
    set.Put(OnTable(0.1f, 0), Plate, 0xE9A554u);
    set.Put({1.2f, 1.6f}, Counter, DarkWood, 2.4f, 0.9f);
    set.Block(Steel, {1.5f, 1.12f, 1.65f}, {0.7f, 0.44f, 0.4f}).Slab(Ink, {1.5f, 1.03f, 1.46f}, {0.56f, 0.2f, 0.04f});
    // The cups stand at x 0.4, 0.6 and 0.8. Their height of 0.9 repeats the counter's last
    // argument, so the two must change together.
    for (int cup = 0; cup < 3; ++cup)
        set.Put({0.4f + cup * 0.2f, 1.5f, 0, 0.9f}, Cup, Wood);
    set.Put(OnWall(-1.4f, 1.5f), Board, Wood, Ink, 1.1f, 1.1f);
    // The sign is the ordinary cup model, enlarged 4.4 times in front of the board by the frame
    // that Place sets up for its callback.
    set.Place({-1.4f, WallZ, 0, 1.2f}, 4.4f, [&] { Cup(set, White); });
    set.Put({0.3f, 0.8f, 0, 1.85f}, Pendant, Green);
}

void FastFood(SetBuilder& set)
{
    set.Room(Yellow, White, Red);
    SeatDiner(set, White, Red);
    set.Put(OnTable(0.15f, 0.1f), Cup, Red);
    set.Put(OnTable(0, -0.15f), Plate, Gold);
    set.Put({0.8f, 1.65f}, Counter, Red, 3.2f, 0.85f);
    set.Place({-1.5f, WallZ, 0, 1.25f}, 5, [&] { Burger(set); });
    // The menu boards hang at x 0.2, 1.0 and 1.8; at 0.72 wide they leave gaps of 0.08. They take
    // every second colour: Rainbow 0, 2 and 4.
    for (int board = 0; board < 3; ++board)
        set.Put(OnWall(board * 0.8f + 0.2f, 1.65f), Board, Ink, Rainbow[board * 2], 0.72f, 0.55f);
}

void Restaurant(SetBuilder& set)
{
    set.Room(0x9E4A56, DarkWood);
    SeatDiner(set, White, 0xC2964F);
    // The tablecloth flares from 0.43 at the top to 0.46 at the hem. It ends 0.01 below
    // TableHeight, so it does not share a plane with the table top.
    set.Paint(White).Cone({DinersTable.x, 0.42f, DinersTable.z}, {DinersTable.x, TableHeight - 0.01f, DinersTable.z},
                          0.46f, 0.43f, 20);
    set.Put(OnTable(-0.15f, 0.05f), Plate, Red);
    set.Put(OnTable(0.12f, -0.1f), Candle);
    set.Put(OnTable(0.2f, 0.15f), Flowers, Red);
    set.Put(OnWall(1.3f, 1.5f), Window, 0x39457Fu);
    set.Put(OnWall(-1.3f, 1.55f), Painting, Purple);
    set.Put({-1.8f, 1.3f}, RoundTable, White);
    set.Put({0.2f, 0.2f, 0, 1.8f}, Pendant, Gold);
}

void Bar(SetBuilder& set)
{
    set.Room(0x3F6B68, DarkWood);
    set.Put({0, 0.85f}, Counter, DarkWood, 3.6f, 0.85f);
    for (const float height : {1.15f, 1.6f})
        set.Put(OnWall(0, height), BottleShelf, 3.6f);
    // The two spots mirror each other in x and turn. They are named because the stools, the cups
    // and the people all use them.
    const Spot player{-0.55f, 0, 135}, other{0.55f, 0, -135};
    for (const Spot stool : {player, other, Spot{-1.5f, 0.1f}, Spot{1.5f, 0.1f}}) {
        set.Put(stool, Stool, Red);
        // Each cup sits a little further out than its stool, so the player's at x -0.55 gets one
        // at -0.66. The height of 0.85 is that of the counter.
        set.Put({stool.x * 1.2f, 0.75f, 0, 0.85f}, Cup, Gold);
    }
    for (const float side : Sides)
        set.Put({side * 1.4f, 0.8f, 0, 1.85f}, Pendant, Gold);
    set.Player(player, true);
    set.Other(other, true);
    set.Shot({0, 0.98f, 0}, 4.3f, 8);
}

void NightClub(SetBuilder& set)
{
    set.Room(0x3A2C6B, 0x2B2450);
    set.Dim(0xC0A8E8, 0x2B2450);
    set.Glowing([&] {
        // Six columns by four rows, with tile / 6 as a whole-number row. Stepping the colour by 3
        // modulo 7 gives 0, 3, 6, 2, 5, 1, 4, so neighbours differ both along a row and between
        // rows.
        for (int tile = 0; tile < 24; ++tile)
            set.Slab(Rainbow[tile * 3 % 7], {tile % 6 * 0.62f - 1.55f, 0, tile / 6 * 0.62f - 0.9f},
                     {0.57f, 0.01f, 0.57f});
        // The bars look like a sound meter, with heights that vary but are the same on each build.
        // Bar 0 gives 6 % 5 = 1 and a height of 0.65; bar -1 gives 8 % 5 = 3 and 1.15. The sum
        // stays positive for negative bars, so the remainder does too.
        for (int bar = -6; bar <= 6; ++bar)
            set.Slab(bar % 2 ? Pink : Teal, {bar * 0.24f, 1.2f, WallZ - 0.02f},
                     {0.12f, 0.4f + (bar * bar * 3 + bar + 6) % 5 * 0.25f, 0.02f});
    });
    set.Drum(Steel, {0, 2.1f, 0.6f}, 0.01f, 2).Ball(0xDDE4F5, {0, 2.1f, 0.6f}, 0.22f);
    for (const float side : Sides)
        set.Put({side * 2.15f, 1.4f, 180 + side * 20}, Speaker);
    FaceToFace(set, 1.3f, 55);
    set.Shot({0, 1.1f, 0}, 5);
}

// Two rows of seats seen from behind and aside, with whatever they face at the back wall.
void Auditorium(SetBuilder& set, uint32_t wall)
{
    set.Room(wall, 0x5C3550);
    set.Dim(0xC6B6D2, wall);
    // The upper bound grows with the row: the front row has seats -3 to -1, the one behind it has
    // -3 to 1. The loop's z values are -1.3 and -0.25.
    for (int row = 0; row < 2; ++row)
        for (int seat = -3; seat < 2 * row; ++seat)
            set.Put({seat * 0.72f, row * 1.05f - 1.3f, Spot::Away}, Sofa, 0xC9424Du, 0.56f);
    // This is seat -1 of row 0, at -1 * 0.72, so a change to the seat spacing has to be repeated
    // here.
    set.Player({-0.72f, -1.3f, 15}, true);
    set.Shot({-0.35f, 1.05f, -0.5f}, 4.6f, 10, -42);
}

void Cinema(SetBuilder& set)
{
    Auditorium(set, 0x2E2A4A);
    set.Glowing([&] {
        set.Place(OnWall(-1.4f, 1.35f), 1, [&] {
            Board(set, White, 0x9AD8FF, 4, 1.9f);
            // The shapes on the screen sit at z 0.05 and 0.06, so the two overlapping triangles
            // are never in the same plane.
            set.Paint(Purple).Triangle({-1.9f, -0.9f, 0.05f}, {0.7f, -0.9f, 0.05f}, {-0.6f, 0.5f, 0.05f});
            set.Paint(Teal).Triangle({-0.3f, -0.9f, 0.06f}, {1.9f, -0.9f, 0.06f}, {0.9f, 0.1f, 0.06f});
            // A rod much thicker than it is long makes a flat disc, here the sun in the picture.
            // Other sets use the same trick.
            set.Rod(Yellow, {0.4f, 0.5f, 0}, {0.4f, 0.5f, 0.05f}, 0.22f);
        });
    });
}

void Theater(SetBuilder& set)
{
    Auditorium(set, 0x40366B);
    // The slab is centred on its position, so the stage floor ends up at 0.2 + 0.2 = 0.4, the
    // height at which the tree below is placed.
    set.Slab(Wood, {-1.4f, 0.2f, 1.5f}, {6, 0.4f, 1}).Slab(Gold, {-1.4f, 2.3f, 1.2f}, {6, 0.25f, 0.3f});
    for (const float side : Sides)
        set.Put({-1.4f + side * 2, 1.35f}, Curtain, 0xC9323Fu, 1.4f);
    set.Place({-2, 1.7f, 0, 0.4f}, 0.6f, [&] { Tree(set, Green); });
    set.Glowing([&] { set.Ball(Lamplight, {-1, 1.7f, WallZ}, 0.28f); });
}

// The common part of Barber and NailBar: room, counter, mirror, bottles and camera shot. Each
// caller adds its own seat and people afterwards.
void Salon(SetBuilder& set, uint32_t wall, uint32_t accent)
{
    set.Room(wall, White, 0xEBE2EA);
    set.Put({-1.2f, 1.7f}, Counter, accent, 1.8f, 0.75f);
    set.Put(OnWall(-1.2f, 1.45f), Mirror, 1.3f, 1.1f);
    for (const float height : {1.15f, 1.6f})
        set.Put(OnWall(1.4f, height), BottleShelf, 1.4f);
    set.Put({2.2f, 1.2f}, Plant);
    set.Shot({0, 0.98f, 0}, 4.5f);
}

void Barber(SetBuilder& set)
{
    Salon(set, 0xBFDDEB, Ink);
    const Spot chair{-0.2f, 0, 160};
    set.Put(chair, Sofa, 0xC9424Du, 0.62f);
    // Odd bands are white; of the even ones, 0 and 4 are red, 2 and 6 blue. Each band is as high
    // as the step of 0.1, so they stack into one pole without gaps.
    for (int band = 0; band < 8; ++band)
        set.Drum(band % 2 ? White : band % 4 ? Blue : Red, {0.1f, 1.15f + band * 0.1f, WallZ - 0.12f}, 0.09f, 0.1f);
    set.Player(chair, true);
    set.Other({0.7f, 0.2f, -110});
}

void NailBar(SetBuilder& set)
{
    Salon(set, 0xFAD3E0, Pink);
    const Spot chair{-0.6f, 0, 120};
    set.Put(chair, Chair, Pink);
    set.Put({0.05f, -0.15f}, RoundTable, White);
    // The wall shelf is reused as a row of nail polish: scaled by 0.45, its width of 1.2 becomes
    // 0.54, which suits the small table.
    set.Place({0.05f, -0.4f, 0, TableHeight}, 0.45f, [&] { BottleShelf(set, 1.2f); });
    set.Player(chair, true);
    set.Other({0.9f, 0.1f, -110});
}

void MassageRoom(SetBuilder& set)
{
    set.Room(0xD4E4C5, PaleWood);
    // The bed is raised by 0.14, and the player's height further down adds the same 0.14 to
    // SeatHeight. Change both or the body sinks into the bed or floats.
    set.Put({0, 0, Spot::ToRight, 0.14f}, Bed, 0xF3E3CEu, 0.8f);
    set.Put({1.6f, 1.7f}, Counter, Wood, 1.4f, 0.7f);
    for (int candle = 0; candle < 4; ++candle)
        set.Put({1.15f + candle * 0.3f, 1.6f, 0, 0.7f}, Candle);
    for (int cane = 0; cane < 7; ++cane)
        set.Drum(cane % 2 ? Green : 0x8FCB76, {-2.3f + cane * 0.17f, 0, 1.8f}, 0.035f, 1.7f + cane % 3 * 0.25f);
    set.Player({0, 0, Spot::ToRight, SeatHeight + 0.14f});
    set.Other({0.1f, 0.75f, -160});
    set.Shot({0, 0.95f, 0.2f}, 4.7f, 16);
}

void Sauna(SetBuilder& set)
{
    set.Room(0xB9793F, Wood);
    // Planks 0.2 high at steps of 0.22 leave dark joints of 0.02 through which the wall shows.
    for (int plank = 1; plank < 14; ++plank)
        set.Slab(plank % 2 ? 0xE2AE70 : 0xD9A263, {0, plank * 0.22f, WallZ - 0.02f}, {12, 0.2f, 0.03f});
    set.Block(PaleWood, {-0.8f, 0.2f, 0.75f}, {3, SeatHeight, 0.55f})
        .Block(PaleWood, {-0.8f, 0.42f, 1.5f}, {3, 0.84f, 0.95f});
    // The stove's top is at 0.6, where the stones are laid, and the steam starts above them at
    // 0.9.
    set.Block(Ink, {1.35f, 0.3f, 0.6f}, {0.65f, 0.6f, 0.6f});
    set.Place({1.35f, 0.6f, 0, 0.6f}, 1, [&] { Rock(set); });
    set.Particles({1.35f, 0.9f, 0.6f}, Steam());
    set.Player({-0.3f, 0.68f, 170}, true);
    set.Shot({0.1f, 0.95f, 0.6f}, 4.2f);
}

void Pool(SetBuilder& set)
{
    set.Room(0xCDEBF7, White, 0xDCEFF7);
    // The water's surface is at 0.22 and the rim's top at 0.28, so the edge stands just clear of
    // the water.
    set.Slab(Water, {0, 0.11f, -0.6f}, {9, 0.22f, 3.6f}).Slab(White, {0, 0.14f, 1.3f}, {9, 0.28f, 0.3f});
    // Whole-number division groups the buoys in threes by colour. It rounds towards zero, so the
    // middle group, -2 to 2, is five white ones, and the groups on either side mirror each other.
    for (int buoy = -16; buoy <= 16; ++buoy)
        for (const float side : Sides)
            set.Ball(buoy / 3 % 2 ? Red : White, {buoy * 0.16f, 0.23f, side * 0.7f}, 0.05f);
    set.At({1.3f, 0.9f, WallZ - 0.08f}, Euler(90, 0, 0), [&] { set.Paint(Red).Torus(Vec3(0), 0.26f, 0.14f); });
    for (const float x : {-1.7f, -1.3f})
        set.Drum(Steel, {x, 0.1f, 1.1f}, 0.025f, 0.7f).Rod(Steel, {x, 0.8f, 1.1f}, {x, 0.28f, 1.45f}, 0.025f);
    set.Player({-0.15f, 0, 100, -0.02f});
    set.Shot({0, 0.45f, 0.2f}, 4.2f, 24);
}

void Gym(SetBuilder& set)
{
    set.Room(0xF59C6B, 0x5F6680, 0x585E77);
    set.Put(OnWall(0.2f, 1.3f), Mirror, 2.2f, 1.5f);
    set.Put({-1.5f, 1.4f}, Table, Steel, 1.3f, 0.4f);
    // The dumbbell model is centred on its grip, so it is lifted 0.07 above the table top to lie
    // on it.
    for (int weight = 0; weight < 4; ++weight)
        set.Put({-2 + weight * 0.33f, 1.35f, 0, TableHeight + 0.07f}, Dumbbell);
    // The bench is modelled in a frame of its own, so its 200 degree turn applies to all the parts
    // at once. The uprights are 1 high and end at the bar, and the weights sit outside them.
    set.Place({1.6f, 0.9f, 200}, 1, [&] {
        set.Block(Red, {0, 0.36f, 0.3f}, {0.34f, 0.12f, 1.1f}).Slab(Ink, {0, 0.15f, 0.3f}, {0.1f, 0.3f, 0.8f});
        set.Rod(Steel, {-0.85f, 1, -0.2f}, {0.85f, 1, -0.2f});
        for (const float side : Sides)
            set.Drum(Steel, {side * 0.4f, 0, -0.2f}, 0.03f, 1)
                .Rod(Ink, {side * 0.58f, 1, -0.2f}, {side * 0.72f, 1, -0.2f}, 0.24f);
    });
    set.Ball(Teal, {-1.4f, 0.3f, 0.2f}, 0.3f);
}

void ZenRoom(SetBuilder& set)
{
    set.Room(0xE9E0F3, PaleWood);
    set.Put({}, Rug, Purple, 0.9f);
    set.Glowing([&] { set.Rod(0xFFE3B8, {0, 1.1f, WallZ}, {0, 1.1f, WallZ - 0.03f}, 0.85f); });
    for (const float side : Sides) {
        set.Put({side * 1.7f, 1.4f}, Plant);
        set.Put({side * 1.1f, 0.1f}, Candle);
        set.Put({side * 1.25f, 0.3f}, Candle);
    }
    set.Shot({0, 0.92f, 0}, 4.4f);
}

void DanceStudio(SetBuilder& set)
{
    set.Room(0xF8D0DC, PaleWood);
    // Mirrors 1.55 wide at steps of 1.6 leave narrow joints. The posts stand half a step to the
    // right of each mirror, and their height of 0.9 meets the rail drawn after the loop.
    for (const float x : {-1.6f, 0.f, 1.6f}) {
        set.Put(OnWall(x, 1.25f), Mirror, 1.55f, 1.9f);
        set.Drum(Steel, {x + 0.8f, 0, 1.7f}, 0.02f, 0.9f);
    }
    set.Rod(Wood, {-3, 0.9f, 1.7f}, {3, 0.9f, 1.7f}, 0.03f);
    set.Put({1.8f, 0.9f, 200}, Speaker);
}

void Atelier(SetBuilder& set)
{
    set.Room(0xF5EBD8, PaleWood);
    set.Place({0.55f, 0.25f, -140}, 1, [&] {
        // The three legs meet in one point at y 1.7. The canvas is placed inside the same frame,
        // so it turns with the easel.
        for (const Vec3 foot : {Vec3(-0.35f, 0, 0.1f), Vec3(0.35f, 0, 0.1f), Vec3(0, 0, -0.5f)})
            set.Rod(Wood, foot, {0, 1.7f, -0.1f}, 0.022f);
        set.Place({0, 0.04f, 0, 1.15f}, 1.3f, [&] { Painting(set, Purple); });
    });
    // picture / 2 is 0, 0 and 1, so only the last picture moves by the extra 0.8: they hang at
    // -1.9, -0.4 and 1.9, with the wide gap behind the easel. Rainbow is read at 0, 3 and 6.
    for (int picture = 0; picture < 3; ++picture)
        set.Put(OnWall(picture * 1.5f - 1.9f + picture / 2 * 0.8f, 1.6f), Painting, Rainbow[picture * 3]);
    for (int pot = 0; pot < 4; ++pot)
        set.Drum(Rainbow[pot], {1.2f + pot * 0.24f, 0, 0.2f * (pot % 2)}, 0.1f, 0.2f);
    set.Player({-0.45f, 0, 105});
}

// The stage that Karaoke and FilmSet share. One colour serves both the wall and the curtain, and
// the thin glowing disc at the origin is the pool of a spotlight.
void Boards(SetBuilder& set, uint32_t curtain)
{
    set.Room(curtain, Wood);
    set.Put({0, 1.85f}, Curtain, curtain, 8.f);
    set.Glowing([&] { set.Drum(Lamplight, Vec3(0), 0.85f, 0.006f); });
}

void Karaoke(SetBuilder& set)
{
    Boards(set, 0x6A55B8);
    for (const float side : Sides)
        set.Put({side * 1.6f, 0.9f, 180 + side * 15}, Speaker);
    set.Glowing([&] {
        // The square of the bulb number makes the string sag: 1.9 in the middle, 1.9 + 64 * 0.005
        // = 2.22 at both ends. Odd negative numbers leave -1, which still counts as true, so the
        // colours alternate on both sides.
        for (int bulb = -8; bulb <= 8; ++bulb)
            set.Ball(bulb % 2 ? Lamplight : Pink, {bulb * 0.3f, 1.9f + bulb * bulb * 0.005f, 1.6f}, 0.05f);
    });
}

void FilmSet(SetBuilder& set)
{
    Boards(set, 0xC9424D);
    set.Place({1.5f, -0.2f, -80}, 1, [&] {
        // Turning one foot by 0, 120 and 240 degrees spreads the tripod evenly. The legs meet at
        // 1.1, which is also the underside of the camera body: 1.24 less half of 0.28.
        for (int leg = 0; leg < 3; ++leg)
            set.Rod(Steel, Euler(0, leg * 120.f, 0) * Vec3(0, 0, 0.35f), {0, 1.1f, 0});
        set.Block(Ink, {0, 1.24f, 0}, {0.22f, 0.28f, 0.45f}).Cone({0, 1.24f, 0.2f}, {0, 1.24f, 0.42f}, 0.06f, 0.12f);
        for (const float side : Sides)
            set.Rod(Steel, {-0.04f, 1.5f, side * 0.14f}, {0.04f, 1.5f, side * 0.14f}, 0.14f);
    });
    set.Put({-1.5f, 0.5f, 140}, Chair, Ink);
}

// Soft wedges of foam in a checker of ridges, which keep a room's echo off the recording.
void FoamPanels(SetBuilder& set, int columns, int rows)
{
    constexpr float Tile = 0.3f;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            // Columns are centred on the origin, and dividing by 2.f keeps the half: four columns
            // start at -1.5 tiles, or -0.45. Rows grow upwards from the origin, so the height
            // given to OnWall is the middle of the bottom row, not of the whole panel.
            const Vec3 at{(column - (columns - 1) / 2.f) * Tile, row * Tile, 0};
            // Tiles with an even sum have level ridges and the others upright ones, so the
            // direction changes at each edge between tiles.
            const bool across = (column + row) % 2 == 0;
            set.Block(0x3B4766, at, {Tile - 0.02f, Tile - 0.02f, 0.04f}, 0.01f);
            for (const float offset : {-0.08f, 0.f, 0.08f})
                set.Block(0x4A5A80, at + (across ? Vec3(0, offset, 0.03f) : Vec3(offset, 0, 0.03f)),
                          across ? Vec3(Tile - 0.05f, 0.035f, 0.03f) : Vec3(0.035f, Tile - 0.05f, 0.03f), 0.01f);
        }
}

// The engineer's desk: a sloping console of faders and knobs, a glowing screen, and headphones laid beside them.
void MixingDesk(SetBuilder& set)
{
    Table(set, DarkWood, 1.3f, 0.6f);
    // Everything in this callback is measured from the tilted console, so the faders and knobs
    // follow its slope without sums of their own.
    set.At({0, TableHeight, 0.05f}, Euler(-14, 0, 0), [&] {
        set.Block(Ink, {0, 0.04f, 0}, {1.0f, 0.08f, 0.42f}, 0.015f);
        for (int fader = 0; fader < 8; ++fader) {
            // Centres the eight faders: x runs from -0.385 to 0.385.
            const float x = fader * 0.11f - 0.385f;
            // The caps take four positions, z 0.02 to 0.14, within a slot that spans -0.02 to
            // 0.18. Faders 0, 3 and 6 are red.
            set.Slab(0x1E1F28, {x, 0.085f, 0.08f}, {0.015f, 0.01f, 0.2f})
                .Block(fader % 3 ? White : Red, {x, 0.1f, 0.02f + (fader % 4) * 0.04f}, {0.05f, 0.025f, 0.03f}, 0.005f);
            set.Ball(fader % 2 ? Yellow : White, {x, 0.095f, -0.13f}, 0.018f);
        }
    });
    set.Block(Ink, {0, TableHeight + 0.35f, -0.2f}, {0.62f, 0.4f, 0.04f}, 0.015f)
        .Drum(Ink, {0, TableHeight, -0.2f}, 0.03f, 0.16f);
    // The screen starts where the monitor's front face ends, at z -0.18, and is 0.08 smaller each
    // way, which leaves a dark frame around it.
    set.Glowing([&] { set.Slab(0x5FD3C8, {0, TableHeight + 0.35f, -0.175f}, {0.54f, 0.32f, 0.01f}); });
    // The headphones, stood on the desk: two cups under a band.
    set.At({-0.45f, TableHeight, 0.15f}, Euler(0, 25, 0), [&] {
        for (const float side : Sides)
            set.Ball(Ink, {side * 0.09f, 0.06f, 0}, 0.055f).Ball(Red, {side * 0.06f, 0.06f, 0}, 0.035f);
        // Each rod starts where the last one ended, so the three straight pieces read as a bent
        // band.
        set.Rod(Ink, {-0.1f, 0.08f, 0}, {-0.07f, 0.17f, 0}, 0.014f)
            .Rod(Ink, {-0.07f, 0.17f, 0}, {0.07f, 0.17f, 0}, 0.014f)
            .Rod(Ink, {0.07f, 0.17f, 0}, {0.1f, 0.08f, 0}, 0.014f);
    });
}

void MusicRoom(SetBuilder& set)
{
    set.Room(0x7C8FC9, Wood);
    set.Put({}, Rug, Red, 1.1f);
    set.Place({1.5f, 1.4f, 200}, 1, [&] {
        set.Block(Ink, {0, 0.6f, -0.1f}, {1.4f, 1.2f, 0.4f}).Slab(White, {0, 0.7f, 0.2f}, {1.3f, 0.07f, 0.24f});
        // Keys 2 and 9 shrink from 0.04 to 0.004 wide, a thin line instead of a black key, which
        // breaks the even row into groups.
        for (int key = 0; key < 14; ++key)
            set.Slab(Ink, {key * 0.09f - 0.585f, 0.745f, 0.17f}, {key % 7 == 2 ? 0.004f : 0.04f, 0.03f, 0.16f});
    });
    // A drum kit beside the piano, for the drummers among the musicians who record here: the kick on its side, the
    // snare and the toms, the floor tom, the hi-hat and a crash.
    set.Place({0.2f, 1.75f, 180}, 1, [&] {
        // The radius equals the height of the axis, 0.24, so the kick drum rests on the floor. The
        // white skin is a thin, slightly smaller disc on its front end.
        set.Rod(Red, {0, 0.24f, -0.16f}, {0, 0.24f, 0.16f}, 0.24f)
            .Rod(White, {0, 0.24f, 0.16f}, {0, 0.24f, 0.17f}, 0.21f);
        // Each skin starts where its tom ends, at 0.5 + 0.12 = 0.62.
        for (const float side : Sides)
            set.Drum(Red, {side * 0.14f, 0.5f, 0}, 0.1f, 0.12f).Drum(White, {side * 0.14f, 0.62f, 0}, 0.095f, 0.01f);
        set.Rod(Steel, {0.34f, 0, 0.28f}, {0.34f, 0.52f, 0.28f}, 0.012f)
            .Drum(White, {0.34f, 0.52f, 0.28f}, 0.13f, 0.09f)
            .Drum(Red, {-0.46f, 0, 0.16f}, 0.16f, 0.42f)
            .Drum(White, {-0.46f, 0.42f, 0.16f}, 0.15f, 0.01f);
        // The hi-hat is two cymbals on one stand: the lower ends at 0.812 and the upper starts at
        // 0.83, so a slit stays open between them.
        set.Rod(Steel, {0.62f, 0, 0.12f}, {0.62f, 0.82f, 0.12f}, 0.01f)
            .Drum(Gold, {0.62f, 0.8f, 0.12f}, 0.15f, 0.012f)
            .Drum(Gold, {0.62f, 0.83f, 0.12f}, 0.15f, 0.012f);
        set.Rod(Steel, {-0.62f, 0, -0.12f}, {-0.62f, 1.08f, -0.12f}, 0.01f)
            .Drum(Gold, {-0.62f, 1.08f, -0.12f}, 0.2f, 0.012f);
    });
    set.Put({-2.35f, 1.0f, 155}, Speaker);
    set.Put({-1.35f, 1.45f}, MixingDesk);
    // With tiles of 0.3, four rows from 1.2 have their centres at up to 2.1; the narrower panel's
    // five rows from 1.0 reach 2.2.
    set.Put(OnWall(-0.3f, 1.2f), FoamPanels, 4, 4);
    set.Put(OnWall(2.45f, 1.0f), FoamPanels, 2, 5);
    // Where a band joins the session: the guitarist on a stool, the singer at the microphone.
    const Spot guitarist{-1.05f, 0.35f, 150}, singer{1.0f, 0.25f, -150};
    // The stool and the seated guitarist share one spot. Other is called twice below, once for
    // each musician, and only the guitarist is passed as seated.
    set.Put(guitarist, Stool, Red);
    set.Rod(Ink, {1.22f, 0, 0.05f}, {1.22f, 1.45f, 0.05f}, 0.015f).Ball(Ink, {1.2f, 1.5f, 0.02f}, 0.05f);
    set.Other(guitarist, true);
    set.Other(singer);
}

void Library(SetBuilder& set)
{
    set.Room(0xD9C7A8, DarkWood);
    for (int shelf = -2; shelf <= 2; ++shelf)
        set.Put({shelf * 1.15f, 1.8f}, Bookcase);
    const Spot chair{-0.1f, 0.3f, 160};
    set.Put(chair, Chair, Green);
    // The table stands about 0.6 from the chair in the direction the chair faces and has the same
    // turn of 160, as does the book on it. Turn or move one and the others must follow.
    set.Put({0.1f, -0.27f, 160}, Table, Wood, 1.4f, 0.6f);
    set.Put({0.55f, -0.15f, 0, TableHeight}, Books);
    set.Place({0.08f, -0.25f, 160, TableHeight}, 1, [&] {
        set.Slab(Red, {0, 0.01f, 0}, {0.44f, 0.02f, 0.3f}).Slab(White, {0, 0.03f, 0}, {0.4f, 0.03f, 0.27f});
    });
    set.Put({-1.3f, 0.6f}, FloorLamp);
    set.Player(chair, true);
    set.Shot({0, 0.95f, 0}, 4.1f, 12);
}

// Ties each scenario to the function that builds its set. After that come the items to hold, or a
// list of other sets with the interaction or scene each belongs to. The item names must match rows
// in hand_items.cpp. Named only puts a path together, so this table does not need the item table
// to be initialised first, an order C++ leaves open between source files.
const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionCoffeeShop, CoffeeShop, HandItems::Named("Coffee")},
    {StageScenarios::InteractionFastFood, FastFood, HandItems::Named("Burger")},
    {StageScenarios::InteractionRestaurant, Restaurant, HandItems::Named("Juice")},
    {StageScenarios::InteractionBar, Bar, HandItems::Named("Drink")},
    {StageScenarios::InteractionNightClub, NightClub},
    {StageScenarios::InteractionCinema, Cinema},
    {StageScenarios::InteractionTheater, Theater},
    {StageScenarios::InteractionHaircut, Barber},
    {StageScenarios::InteractionNailsSalon, NailBar},
    {StageScenarios::InteractionMassage,
     MassageRoom,
     {{.name = "TanningSalon",
       .build = MeetingPlaces::TanningSalon,
       .interaction = InteractionType::SalonAndWellness_TanningSalon}}},
    {StageScenarios::InteractionSaunaAndSpa, Sauna},
    {StageScenarios::InteractionSwimmingPool, Pool},
    {StageScenarios::InteractionGym, Gym, HandItems::Named("Dumbbell"), HandItems::Named("Dumbbell")},
    {StageScenarios::InteractionMeditate,
     ZenRoom,
     {{.name = "HospitalWard", .build = MeetingPlaces::HospitalWard, .scene = ActivityInteractionSceneType::NewIllness},
      {.name = "CounsellingRoom",
       .build = MeetingPlaces::CounsellingRoom,
       .scene = ActivityInteractionSceneType::NewAddiction}}},
    {StageScenarios::InteractionDance, DanceStudio},
    {StageScenarios::InteractionDrawArt, Atelier, HandItems::Named("Brush")},
    {StageScenarios::InteractionSing, Karaoke, HandItems::Named("Microphone")},
    {StageScenarios::InteractionActorBG, FilmSet},
    {StageScenarios::InteractionMusicianBG, MusicRoom},
    {StageScenarios::InteractionReadBook, Library},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
