/*
 * Builds the places where particular meetings, clinic visits and school days happen. Every public
 * function fills the SetBuilder it is given, starting with the surroundings (a room, the open air,
 * a park or a street) and going on to furniture and, in most cases, the people's marks and the
 * camera's shot. The local helpers draw one prop each around their own origin; they are handed to
 * Put, which sets them at a Spot, or called directly where the origin is already right. Nothing is
 * kept between calls and nothing is random, so a set comes out the same each time.
 */
#include "scripts/stage/sets/meeting_places.h"

#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts::MeetingPlaces {
namespace {

using namespace Props;

constexpr uint32_t Cork = 0xC99A66, Mint = 0xBFE6D0, Dusk = 0xF2A98C, Neon = 0xFF5C9A;

// A tall steel locker with vents and a handle; a row of them lines a school corridor.
void Locker(SetBuilder& set, uint32_t color)
{
    // Centred at half its height, so the locker stands on the floor at its origin. Its front is at
    // 0.21, and the vents and handle are placed just beyond that to stay visible.
    set.Block(color, {0, 0.9f, 0}, {0.46f, 1.8f, 0.42f}, 0.02f);
    for (int vent = 0; vent < 3; ++vent)
        set.Slab(Ink, {0, 1.55f + vent * 0.06f, 0.215f}, {0.26f, 0.025f, 0.01f});
    set.Slab(Steel, {0.15f, 1, 0.22f}, {0.03f, 0.14f, 0.03f});
}

// A cork board with notes pinned to it.
void PinBoard(SetBuilder& set, float width, float height)
{
    // Called directly, so the board's middle is the origin and the notes are measured from there.
    Board(set, DarkWood, Cork, width, height);
    constexpr uint32_t Notes[] = {White, Yellow, Pink, Mint, 0xBFD9FF};
    // The 5 must match the number of colours in Notes. Dividing the width by 5.5 keeps the outer
    // notes inside the frame: on a board 1.3 wide they are centred 0.47 from the middle and end at
    // 0.58, with the edge at 0.65. Odd notes hang higher than even ones.
    for (int note = 0; note < 5; ++note) {
        const float x = (note - 2) * width / 5.5f, y = (note % 2 ? 0.15f : -0.12f) * height;
        set.Slab(Notes[note], {x, y, 0.04f}, {0.22f, 0.26f, 0.01f}).Ball(Red, {x, y + 0.1f, 0.05f}, 0.015f);
    }
}

// A basketball board with its hoop, for the wall of a gym.
void Hoop(SetBuilder& set)
{
    set.Slab(White, Vec3(0), {1, 0.66f, 0.05f}).Slab(Red, {0, -0.1f, 0.03f}, {0.4f, 0.3f, 0.01f});
    // Smaller than the red plate by 0.06 both ways and 5 mm further forward, so what remains of
    // the red is a frame 3 cm wide.
    set.Slab(White, {0, -0.1f, 0.035f}, {0.34f, 0.24f, 0.01f});
    // Twelve straight links of 30 degrees close the ring, the last one ending where the first
    // began. The ring's radius is 0.2 around a centre 0.24 out, so its nearest point is 0.04 from
    // the board's middle plane, just clear of the surface.
    for (int link = 0; link < 12; ++link) {
        const float a = link * 30.f, b = a + 30;
        const auto at = [](float degrees) {
            return Vec3(0.2f * std::sin(glm::radians(degrees)), -0.28f, 0.24f + 0.2f * std::cos(glm::radians(degrees)));
        };
        set.Rod(Red, at(a), at(b), 0.015f);
    }
}

// A parasol over a small café table.
void Parasol(SetBuilder& set, uint32_t color)
{
    set.Drum(Ink, Vec3(0), 0.02f, 2.1f);
    // The canopy begins at 1.85 and the pole ends at 2.1, so the top of the pole is hidden inside
    // the cone.
    set.Paint(color).Cone({0, 1.85f, 0}, {0, 2.25f, 0}, 1, 0.04f, 12);
}

void Fridge(SetBuilder& set)
{
    set.Block(0xEEF3F6, {0, 0.95f, 0}, {0.7f, 1.9f, 0.66f}, 0.06f);
    // The seam between the two doors. The handles below are centred 0.25 under and over it, so
    // move all three heights together.
    set.Slab(Steel, {0, 1.3f, 0.34f}, {0.66f, 0.015f, 0.01f});
    for (const float y : {1.05f, 1.55f})
        set.Slab(Steel, {-0.26f, y, 0.35f}, {0.03f, 0.28f, 0.03f});
}

// A pink piggy bank: at a glance, money.
void PiggyBank(SetBuilder& set)
{
    // Ellipsoid and Cone take no colour, which is why Paint is called again before the ears: the
    // slot drawn in between is in another colour.
    set.Paint(Pink).Ellipsoid({0, 0.12f, 0}, {0.15f, 0.11f, 0.1f});
    set.Ball(Pink, {0.14f, 0.13f, 0}, 0.045f).Slab(Ink, {0, 0.235f, 0}, {0.07f, 0.01f, 0.015f});
    // Four legs, one for every pairing of the two signs. They are 0.05 high, and the curved belly
    // above them is at about 0.045, so they just sink into it.
    for (const float x : Sides)
        for (const float z : Sides)
            set.Drum(Pink, {x * 0.08f, 0, z * 0.05f}, 0.025f, 0.05f);
    for (const float z : Sides)
        set.Paint(Pink).Cone({0.08f, 0.2f, z * 0.05f}, {0.06f, 0.27f, z * 0.05f}, 0.03f, 0);
    set.Ball(Gold, {0.02f, 0.25f, 0}, 0.035f);
}

// A bed with raised head, side rails and a drip.
void HospitalBed(SetBuilder& set)
{
    Bed(set, 0xCFE8F5, 0.95f);
    // At moves the origin to the hinge, so the backrest swings about its lower end. Tilting it
    // about its own centre would lift it off the mattress. The head of the bed is on the negative
    // side here and the footboard at 1.02.
    set.At({0, SeatHeight, -0.65f}, Euler(-35, 0, 0), [&] {
        set.Block(White, {0, 0.2f, 0}, {0.8f, 0.5f, 0.12f}, 0.05f);
    });
    for (const float side : Sides)
        set.Rod(Steel, {side * 0.5f, SeatHeight + 0.12f, -0.5f}, {side * 0.5f, SeatHeight + 0.12f, 0.3f}, 0.018f);
    set.Slab(Steel, {0, 0.55f, 1.02f}, {0.95f, 0.5f, 0.04f});
}

// A monitor on a stand that shows a heartbeat.
void Monitor(SetBuilder& set)
{
    set.Drum(Steel, Vec3(0), 0.2f, 0.03f).Drum(Steel, Vec3(0), 0.025f, 1.2f);
    set.Block(Ink, {0, 1.42f, 0}, {0.5f, 0.38f, 0.14f}, 0.03f);
    // Just the trace glows; the casing is drawn before and outside this block.
    set.Glowing([&] {
        const Vec3 beat[] = {{-0.2f, 0, 0},      {-0.06f, 0, 0}, {-0.02f, 0.1f, 0},
                             {0.02f, -0.08f, 0}, {0.06f, 0, 0},  {0.2f, 0, 0}};
        // Joins each point to the next, so six points give five rods. Writing the test as point +
        // 1 avoids subtracting from an unsigned size. The 0.075 puts the line in front of the
        // screen, whose face is at 0.07.
        for (size_t point = 0; point + 1 < std::size(beat); ++point)
            set.Rod(0x7CF29A, beat[point] + Vec3(0, 1.42f, 0.075f), beat[point + 1] + Vec3(0, 1.42f, 0.075f), 0.01f);
    });
}

void DripStand(SetBuilder& set)
{
    set.Drum(Steel, Vec3(0), 0.16f, 0.03f).Drum(Steel, Vec3(0), 0.015f, 1.85f);
    set.Rod(Steel, {-0.12f, 1.82f, 0}, {0.12f, 1.82f, 0}, 0.012f);
    set.Block(Water, {0.1f, 1.62f, 0}, {0.14f, 0.24f, 0.05f}, 0.03f);
    // The tube starts at 1.5, the bottom of the bag, which is centred at 1.62 and is 0.24 tall.
    set.Rod(White, {0.1f, 1.5f, 0}, {0.3f, 0.7f, 0.1f}, 0.006f);
}

// Small bulbs that glow along a sagging line between two points.
void LightString(SetBuilder& set, Vec3 from, Vec3 to, int bulbs)
{
    // Runs straight from one end to the other and subtracts a parabola. The term t * (1 - t) * 4
    // is 0 at both ends and 1 halfway, so the line sags by 0.3 in the middle and still meets its
    // end points exactly.
    const auto at = [&](float t) { return glm::mix(from, to, t) - Vec3(0, 0.3f * t * (1 - t) * 4, 0); };
    for (int segment = 0; segment < bulbs; ++segment)
        set.Rod(Ink, at(segment / float(bulbs)), at((segment + 1) / float(bulbs)), 0.006f);
    // Bulbs hang from the inner joints and not from the ends, so 9 gives nine pieces of wire and
    // eight bulbs, and two strings that share an end do not put two bulbs there. Numbers 3 and 6
    // are pink. With 0 neither loop runs, so nothing is divided by zero.
    set.Glowing([&] {
        for (int bulb = 1; bulb < bulbs; ++bulb)
            set.Ball(bulb % 3 ? Lamplight : 0xFFC2D6, at(bulb / float(bulbs)) - Vec3(0, 0.04f, 0), 0.045f);
    });
}

// A mirror framed by glowing bulbs.
void VanityMirror(SetBuilder& set)
{
    Mirror(set, 0.9f, 1.1f);
    set.Glowing([&] {
        // Five bulbs on either side, from -0.5 to 0.5 in steps of 0.25. At 0.52 across they sit
        // outside the glass, which ends at 0.45.
        for (int bulb = 0; bulb < 5; ++bulb)
            for (const float side : Sides)
                set.Ball(Lamplight, {side * 0.52f, bulb * 0.25f - 0.5f, 0.05f}, 0.045f);
    });
}

// A round surgical lamp on an arm from the ceiling.
void SurgicalLamp(SetBuilder& set)
{
    set.Drum(Steel, {0, 1.2f, 0}, 0.02f, 1.6f).Rod(Steel, {0, 1.2f, 0}, {0.3f, 1.1f, -0.25f}, 0.02f);
    set.Paint(White).Cone({0.3f, 1.0f, -0.25f}, {0.3f, 1.14f, -0.25f}, 0.3f, 0.1f, 14);
    // The glowing disc is narrower than the shade's lower rim, 0.24 against 0.3, and lies directly
    // under it, so a white edge stays visible around the light.
    set.Glowing([&] { set.Drum(0xFFFBEA, {0.3f, 0.99f, -0.25f}, 0.24f, 0.01f); });
}

// A sunbed, its lid raised and lit from inside.
void Sunbed(SetBuilder& set)
{
    set.Block(White, {0, 0.28f, 0}, {0.8f, 0.5f, 2}, 0.08f);
    // The lit surface tops out at 0.555. TanningSalon lays the player at 0.56 to match, so change
    // the two together.
    set.Glowing([&] { set.Block(0x9FE3FF, {0, 0.54f, 0}, {0.66f, 0.03f, 1.85f}, 0.02f); });
    set.At({0, 0.6f, 0}, Euler(0, 0, -18), [&] {
        set.Block(White, {-0.2f, 0.55f, 0}, {0.85f, 0.12f, 2}, 0.05f);
        set.Glowing([&] { set.Slab(0xB7A6FF, {-0.2f, 0.48f, 0}, {0.7f, 0.02f, 1.85f}); });
    });
}

void Globe(SetBuilder& set)
{
    set.Drum(Ink, Vec3(0), 0.08f, 0.02f).Rod(Ink, Vec3(0), {0, 0.3f, 0}, 0.012f);
    // The green balls are centred inside the blue one but reach about 3 cm beyond its radius of
    // 0.13, so just their caps show as land. They are on the front side alone, so the globe should
    // not be turned round.
    set.Ball(Water, {0, 0.3f, 0}, 0.13f)
        .Ball(Green, {0.05f, 0.35f, 0.07f}, 0.06f)
        .Ball(Green, {-0.07f, 0.25f, 0.06f}, 0.05f);
}

} // namespace

void SchoolDance(SetBuilder& set)
{
    set.Room(0xF2CF8E, PaleWood);
    // The court's lines on the floor: the half-way line and the centre circle.
    set.Slab(White, {0, 0.004f, 0.4f}, {0.06f, 0.006f, 8}).Drum(White, {0, 0, 0.4f}, 1.2f, 0.006f);
    // Covers the inside of the white disc and leaves a ring 6 cm wide. At 0.008 it is higher than
    // both the disc at 0.006 and the half-way line at 0.007, so it hides the line within the
    // circle too. Its colour has to stay that of the room's floor.
    set.Drum(PaleWood, {0, 0, 0.4f}, 1.14f, 0.008f);
    set.Put(OnWall(-1.9f, 1.9f), Hoop);
    for (const float y : {2.45f, 2.2f})
        set.Put({0.9f, WallZ - 0.1f, Spot::ToCamera, y}, Bunting, 4.2f);
    set.Drum(Steel, {0.9f, 2.3f, 0.9f}, 0.008f, 2).Ball(0xDDE4F5, {0.9f, 2.3f, 0.9f}, 0.18f);
    for (const float side : Sides)
        set.Put({side * 2.35f, 1.3f}, Balloons);
    set.Put({1.75f, 1.35f}, Table, White, 1.1f, 0.55f);
    set.Drum(Pink, {1.6f, TableHeight, 1.35f}, 0.16f, 0.12f);
    // The cups zigzag: 1.9, 2.0 and 2.1 across, at depths of 1.25, 1.37 and 1.25. All three are
    // within the edges of the table above.
    for (int cup = 0; cup < 3; ++cup)
        set.Put({1.9f + cup * 0.1f, 1.25f + cup % 2 * 0.12f, 0, TableHeight}, Cup, Red);
    FaceToFace(set, 1.1f, 30);
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void SchoolHallway(SetBuilder& set)
{
    set.Room(0xD7E6F0, 0xBFC6D6, 0xE2E7EF);
    // Eight lockers, four on either side; the three middle places are skipped for the notice
    // board. The inner lockers end 0.77 from the middle and the board at 0.65. At a step of 0.5
    // and a width of 0.46, 4 cm stays open between neighbours. Negative odd numbers also give a
    // remainder other than 0, so the colours alternate on both sides.
    for (int locker = -5; locker <= 5; ++locker)
        if (locker < -1 || locker > 1)
            set.Put({locker * 0.5f, WallZ - 0.23f}, Locker, locker % 2 ? Blue : Teal);
    set.Put(OnWall(0, 1.4f), PinBoard, 1.3f, 0.9f);
    set.Put(OnWall(0, 2.3f), Clock);
    set.Put({-2.6f, 0.6f}, Plant);
    FaceToFace(set, 1.0f, 30);
    set.Shot({0, 1.05f, 0}, 4.6f, 6);
}

void ParkDate(SetBuilder& set)
{
    Park(set, 0x8ACB7A);
    set.Dim(0xFFD2B0, Dusk);
    // The two people take their depth from this Spot, so the bench can be moved back or forward
    // without leaving them sitting in the air. Moving it sideways would need their own 0.38s
    // changed.
    const Spot bench{0, 0.7f};
    set.Put(bench, Bench, Wood, 1.7f);
    set.Put({1.45f, 1}, StreetLamp);
    set.Put({-1.3f, 0.6f}, Flowers, Pink);
    set.Player({-0.38f, bench.z}, true);
    set.Other({0.38f, bench.z}, true);
    set.Shot({0, 0.85f, 0.5f}, 4.4f, 8);
}

void Lounge(SetBuilder& set)
{
    set.Room(0x5C4A86, DarkWood);
    set.Dim(0xD7B8F0, 0x3B2F5E);
    set.Put({0, 0.1f}, Rug, Purple, 1.3f);
    set.Put({-0.8f, 1.45f}, Sofa, 0x8C6BC8u, 1.9f);
    set.Put({1.5f, 1.2f}, Table, DarkWood, 0.8f, 0.5f);
    for (const float x : {1.35f, 1.62f})
        set.Drum(0xF7D8E4, {x, TableHeight, 1.2f}, 0.035f, 0.16f);
    set.Put({1.2f, 1.2f, 0, TableHeight}, Candle);
    set.Place(OnWall(1.1f, 1.75f), 0.9f, [&] {
        set.Glowing([&] {
            // Heart is given no colour, so the neon has to be painted before it is drawn.
            set.Paint(Neon);
            Heart(set);
        });
    });
    set.Put({-2.3f, 1.4f}, FloorLamp);
    FaceToFace(set, 1.0f, 30);
    set.Shot({0, 1.05f, 0}, 4.6f, 6);
}

void CafeTerrace(SetBuilder& set)
{
    set.Outdoors(0xD8D2CA);
    set.Put({0, 3.2f}, Building, 0xF5DE9C, 9.f, 4.f);
    // A striped awning over the café's window.
    for (int stripe = 0; stripe < 10; ++stripe)
        set.At({stripe * 0.3f - 1.35f, 2.35f, 2.95f}, Euler(-28, 0, 0), [&] {
            // The strip is pushed forward by nearly half its depth, so it tilts about its rear
            // edge at the wall and that edge stays put. Ten strips of 0.3, centred from -1.35 to
            // 1.35, join without gaps into an awning 3 wide.
            set.Slab(stripe % 2 ? White : Red, {0, 0, -0.35f}, {0.3f, 0.03f, 0.75f});
        });
    // The parasol and its table share a Spot on purpose: the pole goes through the middle of the
    // table.
    set.Put({2.3f, 1.2f}, Parasol, Teal);
    set.Put({2.3f, 1.2f}, RoundTable, White);
    const Spot guest{-0.55f, 0.1f, 110}, friendly{0.55f, 0.1f, -110};
    set.Put({0, 0.1f}, RoundTable, White);
    set.Put({0.05f, 0.1f, 0, TableHeight}, Cup, Wood);
    set.Put({-0.1f, 0.05f, 0, TableHeight}, Cup, White);
    set.Put(guest, Chair, Green);
    set.Put(friendly, Chair, Green);
    set.Player(guest, true);
    set.Other(friendly, true);
    set.Shot({0, 0.9f, 0}, 4.4f, 8);
}

void LawOffice(SetBuilder& set)
{
    set.Room(0xE4DCCB, DarkWood);
    for (const float x : {-1.9f, -0.8f})
        set.Put({x, 1.8f}, Bookcase);
    set.Put({1.2f, 1.2f, 180}, Table, DarkWood, 1.5f, 0.7f);
    set.Put({1.2f, 1.7f}, Chair, Ink);
    // The sheets are centred a centimetre above the table top and the pen another centimetre
    // higher, so none of them shares a surface with what it lies on.
    set.Slab(White, {1, TableHeight + 0.01f, 1.1f}, {0.34f, 0.01f, 0.44f})
        .Slab(White, {1.4f, TableHeight + 0.01f, 1.15f}, {0.34f, 0.01f, 0.44f});
    set.Rod(Blue, {1.05f, TableHeight + 0.02f, 0.95f}, {1.25f, TableHeight + 0.02f, 1}, 0.012f);
    set.Put(OnWall(1.2f, 1.85f), Board, Gold, White, 0.6f, 0.45f);
    FaceToFace(set, 1.5f, 35);
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void BusStop(SetBuilder& set)
{
    Street(set);
    // A shelter: two posts, a roof, a back pane and a bench inside.
    set.Place({1.4f, 2.2f}, 1, [&] {
        for (const float side : Sides)
            set.Drum(Steel, {side * 0.9f, 0, -0.3f}, 0.04f, 2.3f);
        set.Slab(Steel, {0, 2.32f, 0}, {2, 0.06f, 0.9f}).Slab(0xCBE7F5, {0, 1.3f, -0.32f}, {1.8f, 1.6f, 0.02f});
        // Called directly and not through Put, so the bench lands on the shelter's own origin,
        // under the roof and in front of the pane.
        Bench(set, Wood, 1.4f);
    });
    set.Drum(Ink, {-1.3f, 0, 2}, 0.03f, 2.2f).Drum(Red, {-1.3f, 2.2f, 1.97f}, 0.24f, 0.04f);
    FaceToFace(set, 1.7f, 35);
    set.Shot({0, 1.05f, 0}, 5, 6);
}

void Kitchen(SetBuilder& set)
{
    set.Room(0xF4E6C8, White, 0xDCE6EE);
    // The counter is 0.9 high, and the two steel rings of the hob are laid at that same height.
    // The counter ends at 1.0 across, which leaves the fridge, starting at 1.35, standing free.
    set.Put({-0.6f, 1.72f}, Counter, 0x9FC7A8, 3.2f, 0.9f);
    set.Slab(0x9FC7A8, {-1.3f, 2.05f, 1.85f}, {1.8f, 0.6f, 0.3f});
    set.Drum(Steel, {-1.2f, 0.9f, 1.72f}, 0.18f, 0.02f).Drum(Steel, {-0.8f, 0.9f, 1.72f}, 0.18f, 0.02f);
    set.Put({1.7f, 1.6f}, Fridge);
    set.Put(OnWall(0.55f, 1.8f), Window, 0xC5E8FFu);
    set.Put({0, -0.1f}, Table, PaleWood, 1.1f, 0.7f);
    // What tells the viewer that the talk is about money, whether it is asked for or given, since
    // both use this kitchen.
    set.Put({0.1f, -0.1f, 160, TableHeight}, PiggyBank);
    set.Put({-0.3f, 0, 0, TableHeight}, Cup, Red);
    FaceToFace(set, 1.9f, 40);
    set.Shot({0, 1.05f, 0}, 4.8f, 10);
}

void HospitalWard(SetBuilder& set)
{
    set.Room(0xD6EEF0, 0xE6ECEF, 0xF5F7F8);
    set.Put({0.7f, 0.9f, Spot::Away}, HospitalBed);
    set.Put({1.6f, 1.55f}, Monitor);
    set.Put({-0.15f, 1.5f}, DripStand);
    set.Put(OnWall(-1.6f, 1.5f), Window, 0xC5E8FFu);
    set.Put({-2.6f, 0.2f, Spot::ToRight}, Curtain, 0xA8D8E8u, 1.2f);
    set.Put({2.2f, 0.3f}, Chair, Teal);
    // The player stands beside the bed, which takes up about 0.2 to 1.2 across, so the mark has to
    // stay left of it. Nobody else is given a mark here.
    set.Player({-0.45f, 0.1f, 160});
    set.Shot({0.1f, 1, 0.4f}, 4.6f, 10);
}

void CounsellingRoom(SetBuilder& set)
{
    set.Room(0xE7E2F2, PaleWood);
    set.Put({0, 0.2f}, Rug, 0xA8C8A0, 1.2f);
    set.Put({1.45f, 0.4f, -140}, Sofa, 0x7FA7C9u, 0.9f);
    set.Put({2.05f, -0.4f, -110}, Table, Wood, 0.5f, 0.5f);
    set.Drum(Water, {2.05f, TableHeight, -0.4f}, 0.05f, 0.14f);
    set.Put(OnWall(-0.3f, 1.55f), PinBoard, 1.4f, 0.9f);
    set.Put({-2.2f, 1.4f}, Plant);
    set.Put({-1.5f, 1.5f}, Bookcase);
    set.Player({-0.3f, 0, 165});
    set.Shot({0.2f, 1, 0}, 4.6f, 8);
}

void CosmeticClinic(SetBuilder& set)
{
    set.Room(0xF6E3EA, White, 0xF3EEF2);
    // The same desk, Spots and shot as Consultation in life_sets.cpp, which is local to that file
    // and cannot be called from here. A change to one layout does not reach the other.
    const Spot visitor{-0.85f, 0, 110}, surgeon{0.85f, 0, -110};
    set.Put({0, 0.1f}, Table, White, 0.8f, 1.1f);
    set.Put({0.12f, 0.2f, Spot::ToRight, TableHeight}, Laptop);
    set.Put(visitor, Chair, Pink);
    set.Put(surgeon, Chair, Ink);
    set.Put(OnWall(-0.3f, 1.5f), VanityMirror);
    set.Put({1.9f, 1.3f}, SurgicalLamp);
    set.Put({2.1f, 1.6f, 0, 0}, Bed, 0xCFE8F5u, 0.8f);
    set.Put({-2.2f, 1.4f}, Plant);
    set.Player(visitor, true);
    set.Other(surgeon, true);
    set.Shot({0, 0.92f, 0}, 4.5f);
}

void TanningSalon(SetBuilder& set)
{
    set.Room(0x7E6FB8, 0x4E4670);
    set.Dim(0xC9B8F5, 0x3D3566);
    set.Put({0, 0.1f, Spot::ToRight}, Sunbed);
    set.Put({1.9f, 1.6f}, Counter, White, 1.1f, 0.9f);
    // Two small dark balls side by side for goggles. Their centres are at the counter's height of
    // 0.9 plus their radius of 0.05, so they rest on it.
    set.Ball(Ink, {1.7f, 0.95f, 1.55f}, 0.05f).Ball(Ink, {1.82f, 0.95f, 1.55f}, 0.05f);
    set.Put({-2.1f, 1.4f}, Plant);
    // Lies on the sunbed: the same point and turn as the bed, raised to 0.56, just above the lit
    // surface.
    set.Player({0, 0.1f, Spot::ToRight, 0.56f});
    set.Other({0.4f, 0.95f, -160});
    set.Shot({0, 0.95f, 0.2f}, 4.7f, 16);
}

void Proposal(SetBuilder& set)
{
    set.Room(0x3E4F86, 0xB9A58E, 0xCDBBA3);
    set.Dim(0xC5C9F2, 0x2E3A66);
    // A low wall and a city of lit windows beyond it.
    set.Slab(0xD8C7AE, {0, 0.45f, 1.6f}, {9, 0.9f, 0.2f});
    set.Glowing([&] {
        // window * 7 % 5 runs 0, 2, 4, 1, 3 and starts over, which scatters the windows over five
        // rows from 1.3 to 2.18 without random numbers. Across, they go from -4 to 3.98. Every
        // third one has the deeper colour.
        for (int window = 0; window < 22; ++window)
            set.Slab(window % 3 ? 0xFFE9A8 : 0xFFD37A,
                     {window * 0.38f - 4, 1.3f + window * 7 % 5 * 0.22f, WallZ - 0.03f}, {0.14f, 0.18f, 0.01f});
    });
    // Two strings that meet at (0, 2.4, 1.2). The shared point has to be the same in both calls or
    // the line breaks in the middle.
    LightString(set, {-3, 2.6f, 1.5f}, {0, 2.4f, 1.2f}, 9);
    LightString(set, {0, 2.4f, 1.2f}, {3, 2.6f, 1.5f}, 9);
    // Eight candles, 45 degrees apart, on an oval 0.6 to the side and 0.35 in depth around a
    // centre at 0.55. The first stands at the back, at 0.9, and the fifth in front, at 0.2.
    for (int candle = 0; candle < 8; ++candle) {
        const float angle = glm::radians(candle * 45.f);
        set.Put({0.6f * std::sin(angle), 0.55f + 0.35f * std::cos(angle)}, Candle);
    }
    set.Put({1.9f, 0.9f}, Flowers, Red);
    FaceToFace(set, 1.1f, 30);
    set.Particles({0, 1.2f, 0.2f}, Hearts());
    set.Shot({0, 1, 0}, 4.6f, 8);
}

void StreetCorner(SetBuilder& set)
{
    Street(set);
    set.Put({1.9f, 2.3f}, Bin);
    set.Put({2.4f, 2.4f, 190}, Carton);
    set.Drum(Ink, {-1.1f, 0, 2.4f}, 0.03f, 2.1f).Slab(Blue, {-1.1f, 2.05f, 2.37f}, {0.5f, 0.28f, 0.03f});
    FaceToFace(set, 1.4f, 30);
    set.Shot({0, 1.05f, 0}, 4.8f, 6);
}

void HighSchoolClass(SetBuilder& set)
{
    set.Room(0xDCE8D2, PaleWood);
    // Its OnWall point is repeated for the chalk below, and the two have to be moved together.
    set.Put(OnWall(-0.2f, 1.45f), Board, Wood, 0x3F6F7Fu, 2.4f, 1.15f);
    // In chalk: a squared x and an equals sign, beside a triangle.
    set.Place(OnWall(-0.2f, 1.45f), 1, [&] {
        // In order: two crossing strokes for the x, a short one above for the square, two level
        // ones for the equals sign and three that close the triangle. All are measured from the
        // board's middle.
        const Vec3 strokes[][2] = {{{-0.85f, 0.25f, 0}, {-0.6f, -0.15f, 0}},  {{-0.6f, 0.25f, 0}, {-0.85f, -0.15f, 0}},
                                   {{-0.5f, 0.3f, 0}, {-0.4f, 0.3f, 0}},      {{-0.25f, 0.1f, 0}, {0.05f, 0.1f, 0}},
                                   {{-0.25f, -0.02f, 0}, {0.05f, -0.02f, 0}}, {{0.35f, -0.25f, 0}, {0.85f, -0.25f, 0}},
                                   {{0.85f, -0.25f, 0}, {0.35f, 0.3f, 0}},    {{0.35f, 0.3f, 0}, {0.35f, -0.25f, 0}}};
        for (const auto& [from, to] : strokes)
            set.Rod(White, from + Vec3(0, 0, 0.04f), to + Vec3(0, 0, 0.04f), 0.016f);
    });
    // Three lockers on either side of the board. The board covers -1.4 to 1.0, and the nearest
    // lockers, at -1.9 and 2.0, stay clear of it. The 0.23 is half a locker's depth plus 2 cm,
    // which keeps its back out of the wall.
    for (int locker = 0; locker < 3; ++locker) {
        set.Put({-2.9f + locker * 0.5f, WallZ - 0.23f}, Locker, Blue);
        set.Put({2.0f + locker * 0.5f, WallZ - 0.23f}, Locker, Teal);
    }
    for (const float side : Sides) {
        set.Put({side * 1.4f, 0.2f}, Table, PaleWood, 0.9f, 0.55f);
        set.Put({side * 1.4f, 0.7f}, Chair, Blue);
    }
    // The globe and the books stand on the two desks placed in the loop above, so their positions
    // follow its 1.4 and 0.2.
    set.Put({-1.35f, 0.2f, 0, TableHeight}, Globe);
    set.Put({1.4f, 0.2f, 0, TableHeight}, Books);
    set.Put(OnWall(1.3f, 2.2f), Clock);
}

} // namespace TOVRENNA_FILES::Scripts::MeetingPlaces
