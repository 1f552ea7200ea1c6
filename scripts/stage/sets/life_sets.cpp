// The sets of what happens between people, and of life's great days.
#include "scripts/outlaw/outlaw_logic_main_scene_manager.h"
#include "scripts/stage/action_animation_controller.h"
#include "scripts/stage/sets/hand_items.h"
#include "scripts/stage/sets/meeting_places.h"
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;

// Sets no shot and places nobody directly; both people come from FaceToFace. It is also the set a
// chat falls back on when none of the places in MeetingsElsewhere is taken.
void Meeting(SetBuilder& set)
{
    LivingRoom(set, 0xF7DCC0, Teal);
    FaceToFace(set, 1.3f);
}

// Used twice in the tables below: as the whole set of the break-up scenario, and as the "BreakUp"
// place for a relationship that ends during a meeting. A change here shows in both.
void Quarrel(SetBuilder& set)
{
    LivingRoom(set, 0xB7C2D9, 0x8792B5);
    set.Put({1.7f, 0.3f}, Suitcase, Red);
    // A Spot is written as distance across, depth, turn in degrees and height above the floor. The
    // parts left out at the end keep their defaults, so this carton stands on the floor, turned by
    // 160.
    set.Put({2, 0.9f, 160}, Carton);
    FaceToFace(set, 1.6f, 40);
}

// Nothing shows but two faces above a blanket.
void Bedroom(SetBuilder& set)
{
    set.Room(0x8A78B8, DarkWood);
    set.Dim(0xA99AC8, 0x40365E);
    set.Put({0, 0.9f}, Bed, White, 1.9f);
    // Blocks are given by their centre and full size. The headboard's middle is at a depth of
    // 1.93, and the blanket runs from -0.15 to 1.35, stopping short of it so that the faces stay
    // uncovered.
    set.Block(DarkWood, {0, 0.6f, 1.93f}, {2, 1.1f, 0.1f}, 0.05f)
        .Block(0xE56F8F, {0, 0.52f, 0.6f}, {2, 0.68f, 1.5f}, 0.24f);
    // The turned-down sheet is 2.02 wide against the blanket's 2, so it stands out by a centimetre
    // on both sides instead of sharing the blanket's surface. In depth it runs from 1.18 to 1.38
    // and so covers the blanket's upper edge at 1.35.
    set.Block(White, {0, 0.62f, 1.28f}, {2.02f, 0.42f, 0.2f}, 0.1f);
    for (const float side : Sides) {
        // The last number is the counter's height. The candle's Spot repeats it as its own height,
        // so change both 0.5s together or the candle floats or sinks.
        set.Put({side * 1.35f, 1.65f}, Counter, Wood, 0.5f, 0.5f);
        set.Put({side * 1.35f, 1.6f, 0, 0.5f}, Candle);
    }
    set.Player({-0.36f, 0.82f, Spot::ToCamera, SeatHeight});
    set.Other({0.36f, 0.82f, Spot::ToCamera, SeatHeight});
    set.Particles({0, 1, 0.9f}, Hearts());
    set.Shot({0, 0.75f, 1.35f}, 3.6f, 48);
}

void Picnic(SetBuilder& set)
{
    Park(set, 0x6FC47E);
    set.Put({-1.6f, 1.9f}, Bench, Wood, 1.5f);
    set.Put({1.9f, 0.9f}, Balloons);
    FaceToFace(set, 1.4f, 50);
}

void Garden(SetBuilder& set)
{
    Park(set, 0xF7B9CF);
    set.Put({1.6f, 1.6f}, StreetLamp);
    // The second argument is the gap between the two and the third turns them. A turn of 0 leaves
    // them square to each other, which DarkAlley counts on when it works out its victim's mark.
    FaceToFace(set, 0.9f, 0);
    set.Shot({0, 1.02f, 0}, 4.4f, 6);
}

void Embrace(SetBuilder& set)
{
    Park(set, 0xF2B45E);
    // The two are placed by hand, half a metre apart and 8 cm out of line in depth, so that the
    // bodies overlap in a hug instead of meeting nose to nose.
    set.Player({-0.25f, -0.03f});
    set.Other({0.25f, 0.05f});
    set.Shot({0, 1.05f, 0}, 4.2f, 6);
}

void Yard(SetBuilder& set)
{
    set.Outdoors();
    set.Put({0, 2.6f}, Fence, 10.f);
    set.Put({-2.4f, 3.4f}, Tree, Green);
    // Everything inside is measured from the kennel's own middle and turned with it. The walls
    // stand 0.7 high with their front at 0.45. The dark doorway reaches to 0.5, just proud of that
    // front, and starts 0.1 below the ground, which hides part of its lower rounding and leaves an
    // arch.
    set.Place({1.6f, 1.5f, 205}, 1, [&] {
        set.Slab(Red, {0, 0.35f, 0}, {0.8f, 0.7f, 0.9f}).Block(Ink, {0, 0.2f, 0.3f}, {0.42f, 0.6f, 0.4f}, 0.19f);
        // Triangle takes no colour of its own, so Paint has to come first. The gable rises 0.3
        // over a half width of 0.4, a slope of about 37 degrees, which is the angle the roof
        // boards below are turned by.
        set.Paint(Red).Triangle({-0.4f, 0.7f, 0.45f}, {0.4f, 0.7f, 0.45f}, {0, 1, 0.45f});
        // One board for either slope, mirrored by the sign of side. Turned by 37 degrees, a board
        // 0.66 long runs from the ridge at a height of about 1.05 down to about 0.65, and its
        // lower edge sits 0.5 from the middle, past the wall at 0.4.
        for (const float side : Sides)
            set.At({side * 0.24f, 0.85f, 0}, Euler(0, 0, side * -37), [&] {
                set.Slab(DarkWood, Vec3(0), {0.66f, 0.05f, 1.05f});
            });
    });
    // The ball's centre is as high as its radius, 0.08, so it rests on the ground. The bowl
    // narrows from 0.18 at the bottom to 0.14 at the top.
    set.Ball(Yellow, {1, 0.08f, -0.5f}, 0.08f).Paint(Blue).Cone({-1.3f, 0, 0}, {-1.3f, 0.1f, 0}, 0.18f, 0.14f);
    set.Player({-0.45f, 0, 110});
    set.Other({0.55f, -0.1f, -115});
    set.Shot({0, 0.8f, 0}, 4.2f, 12);
}

// The first point stays free, and the last is the pet's when it is not a relative's.
void Nursery(SetBuilder& set)
{
    set.Room(0xCFE9F3, PaleWood);
    set.Put({0, -0.2f}, Rug, Yellow, 1.2f);
    set.Put(OnWall(0, 2.25f), Bunting, 6.f);
    for (const float side : Sides)
        set.Put({side * 2.3f, 1.6f}, Balloons);
    set.Place({0, -0.55f, 0}, 1, [&] {
        // The mattress ends at a height of 0.42 and the pink blanket starts at 0.37, sunk into it
        // so that no gap shows. The blanket begins at -0.14 across, which leaves that end of the
        // cot for the baby's head.
        set.Block(White, {0, 0.34f, 0}, {0.95f, 0.16f, 0.55f}).Block(Pink, {0.1f, 0.47f, 0}, {0.48f, 0.2f, 0.3f}, 0.1f);
        // The baby's skin and hair are the child's own once the stage knows who was born.
        set.Tinted("BabySkin", 0xE9B48F, [&] { set.Ball(0xFFFFFF, {-0.22f, 0.54f, 0}, 0.125f); });
        // The hair is a slightly smaller ball pushed towards the crown and away from the face. It
        // sticks out about 5 cm behind the head and stays hidden inside the skin in front.
        set.Tinted("BabyHair", Yellow, [&] { set.Ball(0xFFFFFF, {-0.27f, 0.57f, 0.02f}, 0.115f); });
        for (const float side : Sides) {
            // The eyes lie one above the other because the baby is on its side, looking out of the
            // open side of the cot. Both are set at about the head's radius of 0.125 from its
            // centre, so they break the surface. If the head moves, they must move with it.
            set.Ball(Ink, {-0.18f, 0.56f + side * 0.04f, -0.108f}, 0.014f)
                .Rod(Wood, {-0.48f, 0.7f, side * 0.28f}, {0.48f, 0.7f, side * 0.28f});
            set.Slab(Wood, {side * 0.48f, 0.38f, 0}, {0.04f, 0.76f, 0.58f});
        }
        // Seven bars, 12 cm apart from -0.36 to 0.36. A drum grows upwards from the point given,
        // so each runs from 0.4 to the rail at 0.7. They stand on the far side alone; bars on the
        // near side would cross the baby's face.
        for (int bar = -3; bar <= 3; ++bar)
            set.Drum(Wood, {bar * 0.12f, 0.4f, 0.28f}, 0.012f, 0.3f);
    });
    set.Player({-1, -0.3f, 140});
    // Keep the order, since what a point is for depends on its place in the list. The first entry
    // names its type because the loop deduces the list's type from it; plain braces have none.
    for (const Spot spot : {Spot{1, -0.3f, -140},
                            {-0.42f, 0.3f, 170},
                            {0.42f, 0.3f, -170},
                            {-1.2f, 0.5f, 155},
                            {1.2f, 0.5f, -155},
                            {0, 1.2f},
                            {-1.85f, 0.9f, 150},
                            {1.45f, -0.75f, -130}})
        set.Other(spot);
    set.Particles({0, 2.6f, 0.6f}, Confetti());
    // Headroom over the family, for what they say to the baby.
    set.Shot({0, 1.45f, 0}, 6.4f, 9);
}

void Cemetery(SetBuilder& set)
{
    set.Outdoors(0x86AD88);
    set.Dim(0xC3C8D8, 0xB4BDD2);
    // One grave near the player, turned towards them, and three further back. The body is shared,
    // so whatever is changed on one stone changes on all four.
    for (const Spot spot : {Spot{0.7f, 0.5f, 200}, {-1.8f, 2.4f}, {0, 3}, {2.2f, 2.4f}})
        set.Place(spot, 1, [&] {
            // The headstone runs from 0.2 below the ground to 0.9 above it, which buries its
            // rounded lower edge. The mound is centred at ground level, so half of its 0.16 shows.
            set.Block(Stone, {0, 0.35f, 0}, {0.6f, 1.1f, 0.18f}, 0.09f)
                .Block(0x9C8468, {0, 0, 0.6f}, {0.66f, 0.16f, 1}, 0.08f);
            // Lines of writing, every second one shorter: the widths are 0.34, 0.22 and 0.34 at
            // heights of 0.68, 0.56 and 0.44. Their depth of 0.09 is half the stone's thickness,
            // so they sit on its face.
            for (int line = 0; line < 3; ++line)
                set.Slab(0x7C8091, {0, 0.68f - line * 0.12f, 0.09f}, {0.34f - line % 2 * 0.12f, 0.035f, 0.01f});
            set.Put({0, 0.35f, 0, 0.02f}, Flowers, Purple);
        });
    set.Put({-3, 4}, Pine);
    set.Put({3.2f, 4.6f}, Pine);
    set.Put({0, 5}, Fence, 14.f);
    set.Player({-0.7f, 0, 120});
}

void Classroom(SetBuilder& set)
{
    set.Room(0xFBE9B7, PaleWood);
    // The chalk below is placed with the same OnWall point. Move the board and that point has to
    // follow.
    set.Put(OnWall(0, 1.45f), Board, Wood, 0x3F7F68u, 2.6f, 1.2f);
    set.Put(OnWall(2, 1.85f), Clock);
    set.Put(OnWall(0, 2.3f), Bunting, 5.f);

    // In chalk: a letter and a sum.
    set.Place(OnWall(0, 1.45f), 1, [&] {
        // Each pair holds the two ends of a stroke, measured from the middle of the board. The
        // first three strokes make an A and the other four read 1 + 1. The board reaches 1.3 to
        // the side and 0.6 up and down, so all of them fit.
        const Vec3 strokes[][2] = {{{1.1f, -0.3f, 0}, {0.85f, 0.3f, 0}},    {{0.85f, 0.3f, 0}, {0.6f, -0.3f, 0}},
                                   {{1, -0.08f, 0}, {0.7f, -0.08f, 0}},     {{-0.5f, 0.3f, 0}, {-0.5f, 0, 0}},
                                   {{-0.65f, 0.15f, 0}, {-0.9f, 0.15f, 0}}, {{-0.775f, 0.27f, 0}, {-0.775f, 0.03f, 0}},
                                   {{-1.05f, 0.3f, 0}, {-1.05f, 0, 0}}};
        // The 0.04 brings the strokes forward from the plane of the wall point; without it they
        // would be sunk in the board.
        for (const auto& [from, to] : strokes)
            set.Rod(White, from + Vec3(0, 0, 0.04f), to + Vec3(0, 0, 0.04f), 0.018f);
    });
    for (const float side : Sides) {
        set.Put({side * 1.4f, 0.3f}, Table, Teal, 0.9f, 0.55f);
        set.Put({side * 1.4f, 0.8f}, Chair, Red);
        set.Put({side * 1.4f, 0.3f, 0, TableHeight}, Books);
    }
}

// The shared ground of CollegeBench and Graduation. It places no people, so a set built on it adds
// its own or leaves the defaults.
void Campus(SetBuilder& set)
{
    set.Outdoors();
    // Centred at ground level, the path rises just 5 mm, so nobody standing on it looks sunk. Its
    // length of 14 ends at a depth of 7, where the portico stands.
    set.Slab(0xE3D9C8, {0, 0, 0}, {2.2f, 0.01f, 14});
    set.Put({0, 7}, Portico);
    for (const float side : Sides) {
        set.Put({side * 3.2f, 3.6f}, Tree, Green);
        set.Put({side * 1.8f, 2}, Bush);
    }
    set.Shot({0, 1.1f, 0}, 5, 4);
}

// The school leaver waits on a bench before the college, books beside them.
void CollegeBench(SetBuilder& set)
{
    Campus(set);
    // One Spot serves both the bench and the player, so they cannot drift apart. The bench covers
    // -0.9 to 0.6 across, which leaves room for the books at 0.4.
    const Spot bench{-0.15f, 0.5f};
    set.Put(bench, Bench, Wood, 1.5f);
    set.Put({0.4f, 0.5f, 170, SeatHeight + 0.01f}, Books);
    set.Player(bench, true);
    // Campus has already called Shot, so this closer view has to come after it.
    set.Shot({0, 0.9f, 0}, 4.6f, 6);
}

void Graduation(SetBuilder& set)
{
    Campus(set);
    set.Put({0, 1.8f, Spot::ToCamera, 2.2f}, Bunting, 7.f);
    set.Put({-1.6f, 0.6f}, Balloons);
    set.Put({1.3f, 0.5f}, Counter, DarkWood, 0.6f, 1.f);
    set.Particles({0, 2.6f, 0}, Confetti());
}

// A desk between two chairs, seen from the side.
void Consultation(SetBuilder& set, uint32_t desk, uint32_t chairs)
{
    // Both Spots are used twice, for a chair and for the person sitting on it. The caller sets the
    // room first and may then add to the desk, as Office does with its books.
    const Spot visitor{-0.85f, 0, 110}, host{0.85f, 0, -110};
    set.Put({0, 0.1f}, Table, desk, 0.8f, 1.1f);
    set.Put({0.12f, 0.2f, Spot::ToRight, TableHeight}, Laptop);
    set.Put(visitor, Chair, chairs);
    set.Put(host, Chair, Ink);
    set.Player(visitor, true);
    set.Other(host, true);
    set.Shot({0, 0.92f, 0}, 4.5f);
}

void Office(SetBuilder& set)
{
    set.Room(0xDCE4EE, 0x9FAECB);
    Consultation(set, Wood, Blue);
    set.Put({-0.1f, -0.25f, 0, TableHeight}, Books);
    set.Put(OnWall(-1.3f, 1.45f), Window, 0xC5E8FFu);
    set.Put(OnWall(0.5f, 1.55f), Board, Steel, White, 1.2f, 0.85f);
    // A bar chart on the board. Height grows by 0.13 a bar and the centre by half of that, 0.065,
    // so all the bars stand on one line at 1.21. The last is 0.55 tall and ends at 1.76, within
    // the board's top edge at 1.975.
    for (int bar = 0; bar < 4; ++bar)
        set.Slab(Rainbow[bar], {0.14f + bar * 0.24f, 1.29f + bar * 0.065f, WallZ - 0.07f},
                 {0.16f, 0.16f + bar * 0.13f, 0.02f});
    set.Put({2.1f, 1.8f}, Bookcase);
    set.Put({-2.3f, 1.3f}, Plant);
}

void Surgery(SetBuilder& set)
{
    set.Room(0xCDEEE8, White, 0xDDEBF0);
    Consultation(set, White, Teal);
    set.Put(OnWall(0, 1.6f), RedCross);
    set.Put(OnWall(1.7f, 1.45f), BottleShelf, 1.2f);
    set.Put({1.7f, 1.7f}, Counter, White, 1.3f, 0.9f);
    set.Put({-1.9f, 1.5f, Spot::ToRight, 0.12f}, Bed, 0x9FD6F0u, 0.8f);
    set.Drum(Steel, {-1.2f, 0, 1.85f}, 0.015f, 1.8f).Block(Water, {-1.3f, 1.6f, 1.85f}, {0.16f, 0.26f, 0.06f});
}

void CourtRoom(SetBuilder& set)
{
    set.Room(0xE8D3AE, 0xB5564F);
    set.Put({0, WallZ + 0.2f}, Counter, DarkWood, 10.f, 1.2f);
    // The judge's bench is 1.15 high. The gavel lies at 1.21, which is that height plus the head's
    // radius of 0.05 and a centimetre to spare. The chair's platform of 0.35 is repeated in the
    // judge's own mark below.
    set.Put({0.6f, 0.95f}, Counter, DarkWood, 1.9f, 1.15f);
    set.Put({0.6f, 1.5f, Spot::ToCamera, 0.35f}, Chair, Red);
    set.Rod(Ink, {1.1f, 1.21f, 0.85f}, {1.25f, 1.21f, 0.95f}, 0.05f)
        .Rod(Wood, {1.17f, 1.21f, 0.9f}, {1.35f, 1.17f, 0.7f}, 0.014f);

    // The scales of justice.
    set.Place(OnWall(-0.75f, 1.9f), 1, [&] {
        set.Rod(Gold, {0, -0.4f, 0.04f}, {0, 0.3f, 0.04f}, 0.03f)
            .Rod(Gold, {-0.36f, 0.2f, 0.04f}, {0.36f, 0.2f, 0.04f}, 0.025f);
        // Cone takes no colour and nothing is painted here, so the pans depend on the gold used
        // just before. Keep them directly after the beam.
        for (const float side : Sides)
            set.Cone({side * 0.36f, -0.16f, 0.04f}, {side * 0.36f, 0.2f, 0.04f}, 0.15f, 0.01f, 8);
    });
    const Spot accused{-0.7f, -0.4f, 125};
    set.Put(accused, Chair, Wood);
    set.Player(accused, true);
    // The officer who brought the accused in sits through the session beside the door; the other keeps watch.
    const Spot guard{1.75f, 0, -130};
    set.Put(guard, Bench, Wood, 0.9f);
    set.Other(guard, true);
    set.Other({-1.6f, 0.3f, 140});
    set.Other({0.6f, 1.5f, -165, 0.35f});
    set.Shot({0, 1.15f, 0.3f}, 5.8f);
}

void Arrest(SetBuilder& set)
{
    Street(set);
    set.Place({0.4f, 1.6f, -80}, 1, [&] {
        Car(set, White);
        set.Slab(0x2F4A8C, {0, 0.55f, 0}, {1.47f, 0.2f, 1.2f});
        // The red and blue lights are 0.34 deep with their centres 0.35 apart, which leaves a
        // centimetre between them so that the colours do not run into each other.
        set.Glowing([&] {
            set.Block(0xFF4040, {0, 1.34f, -0.35f}, {0.5f, 0.16f, 0.34f})
                .Block(0x4080FF, {0, 1.34f, 0}, {0.5f, 0.16f, 0.34f});
        });
    });
    set.Other({-0.95f, 0.1f, 135});
    set.Other({0.95f, 0.1f, -135});
}

void Checkpoint(SetBuilder& set)
{
    set.Room(0xD5DEEA, 0xE6E8EE, 0xD3D8E3);
    set.Put({1.2f, 0.4f, -125}, Counter, Blue, 1.3f, 0.95f);
    set.Put({1.3f, 0.3f, 55, 0.95f}, Laptop);
    // The posts of the gate stand at -0.9 and 0.1 across. The beam is 1.14 wide, their distance
    // plus one post, so its ends are flush, and it starts at 1.95, overlapping their tops at 2 to
    // close the joint.
    for (const float side : Sides)
        set.Block(Steel, {-0.4f + side * 0.5f, 1, 1.3f}, {0.14f, 2, 0.5f});
    set.Block(Steel, {-0.4f, 2.05f, 1.3f}, {1.14f, 0.2f, 0.5f}).Ball(Green, {-0.4f, 2.05f, 1.03f}, 0.06f);
    set.Put(OnWall(1.5f, 2.05f), Board, Ink, Yellow, 1.5f, 0.45f);
    set.Put({-0.85f, -0.3f}, Suitcase, Red);
    set.Player({-0.2f, -0.2f, 115});
    set.Other({1.6f, 0.85f, -130});
    set.Other({-1.6f, 0.8f, 140});
}

void Alley(SetBuilder& set)
{
    set.Room(0xD8C5B8, 0x9599A8);
    set.Put(OnWall(0, 0), Bricks, 0xC9785Eu);
    set.Put({-2.1f, 1.55f}, Bin);
    set.Put({2.2f, 1.5f, 165}, Carton);
    // The second carton stands on the first, so 0.44 has to match a carton's height. The different
    // turn keeps the two from looking like one tall box.
    set.Put({2.2f, 1.5f, 190, 0.44f}, Carton);
    set.Put({1.3f, 1.7f}, StreetLamp);
}

void Brawl(SetBuilder& set)
{
    Alley(set);
    FaceToFace(set, 1.8f, 0);
    set.Shot({0, 1.1f, 0}, 5.2f);
}

// The hold-up and the murder. The victim is put in the outlaw scene's own frame, 1.85 m across, 2.76 m on and a
// quarter of a metre down, turned -135 degrees; the frame is laid out so that this lands on the set's mark for them,
// facing the player.
void DarkAlley(SetBuilder& set)
{
    Alley(set);
    set.Dim(0x9AA0CC, 0x2A2E4D);
    // Used for FaceToFace and again for the victim's mark at half the gap, 0.9 to the side. Both
    // must come from the same number, or the victim is out of line with the set.
    constexpr float gap = 1.8f;
    FaceToFace(set, gap, 0);
    constexpr float victimYaw = Spot::ToLeft;
    engine::Object& targets = set.Root().Add<OutlawLogicMainSceneManager>().TargetsHolder();
    // The turn that takes the scene's own victim yaw to the one wanted here. It is worked out
    // first because the position below needs it.
    const engine::Quat turn = engine::Euler(0, victimYaw - ActionAnimationController::VictimYaw, 0);
    targets.SetLocalRotation(turn);
    // The holder turns about its own origin, so the victim's place is turned first and then taken
    // away from the wanted mark. Holder position plus turned place then gives exactly (0.9, 0, 0).
    targets.SetLocalPosition(Vec3(gap / 2, 0, 0) - turn * ActionAnimationController::VictimPlace);
}

void Pavement(SetBuilder& set)
{
    Street(set);
    set.Put({2, 2.2f}, Bin);
    // Both face nearly the same way, 95 and 105 degrees, with the player 0.85 behind, so the other
    // person has their back to the hand that reaches for the pocket.
    set.Player({-0.45f, 0, 95});
    set.Other({0.4f, 0, 105});
}

void Study(SetBuilder& set)
{
    set.Room(0xC9D8C0, Wood);
    set.Put({1.3f, 0.9f, 200}, Table, PaleWood, 1.3f, 0.6f);
    set.Put({1.3f, 0.9f, 200, TableHeight}, Laptop);
    set.Put(OnWall(-1.2f, 1.45f), Window, 0xC5E8FFu);
    set.Put(OnWall(1.3f, 1.7f), Clock);
    set.Put({-2.1f, 1.3f}, Plant);
    set.Player({-0.1f, 0, 165});
}

using Scene = ActivityInteractionSceneType;
using Kind = InteractionType;

// The two people of a chat stay in the living room; the other scenes that share it have places of their own.
const std::vector<ScenarioPlace> MeetingsElsewhere = {
    {.name = "SchoolDance", .build = MeetingPlaces::SchoolDance, .scene = Scene::FirstKiss, .title = "School Dance"},
    {.name = "SchoolHallway", .build = MeetingPlaces::SchoolHallway, .scene = Scene::FirstKiss},
    {.name = "ParkDate", .build = MeetingPlaces::ParkDate, .scene = Scene::AddNewFriend, .title = "Date Opportunity"},
    {.name = "Lounge", .build = MeetingPlaces::Lounge, .scene = Scene::HookUp},
    {.name = "CafeTerrace", .build = MeetingPlaces::CafeTerrace, .scene = Scene::AddNewFriend},
    {.name = "BreakUp", .build = Quarrel, .scene = Scene::RelationshipOver},
    {.name = "LawOffice", .build = MeetingPlaces::LawOffice, .scene = Scene::Divorce},
    {.name = "BusStop", .build = MeetingPlaces::BusStop, .scene = Scene::FriendshipOver},
    {.name = "KitchenAsking", .build = MeetingPlaces::Kitchen, .interaction = Kind::NPC_AskForCash},
    {.name = "KitchenGiving", .build = MeetingPlaces::Kitchen, .interaction = Kind::NPC_GiveCash},
};

// These are picked by interaction, while most of the meetings above are picked by scene. Other
// visits to the doctor stay in Surgery.
const std::vector<ScenarioPlace> ClinicsElsewhere = {
    {.name = "CounsellingRoom", .build = MeetingPlaces::CounsellingRoom, .interaction = Kind::Healthcare_CureAddiction},
    {.name = "CosmeticClinic", .build = MeetingPlaces::CosmeticClinic, .interaction = Kind::Healthcare_PlasticSurgery},
};

// A kiss and a compliment stay in the blossoming garden.
const std::vector<ScenarioPlace> KissesElsewhere = {
    {.name = "Proposal", .build = MeetingPlaces::Proposal, .interaction = Kind::NPC_Propose},
    {.name = "StreetCorner", .build = MeetingPlaces::StreetCorner, .interaction = Kind::NPC_BeAggressive},
};

const std::vector<ScenarioPlace> LaterSchools = {
    {.name = "HighSchoolClass", .build = MeetingPlaces::HighSchoolClass, .scene = Scene::StartMiddleHighSchool},
};

// Each row gives a scenario and its usual set, then, where needed, either a list of other places
// or an item for the hand. The lists must stay above this array, since globals in one source file
// are initialised from top to bottom.
const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionGeneralTwoCharactersFacingSides, Meeting, MeetingsElsewhere},
    {StageScenarios::InteractionBreakUp, Quarrel},
    {StageScenarios::InteractionSex, Bedroom},
    {StageScenarios::InteractionSpendTime, Picnic},
    {StageScenarios::InteractionKiss, Garden, KissesElsewhere},
    {StageScenarios::InteractionHug, Embrace},
    {StageScenarios::InteractionPet, Yard},
    {StageScenarios::InteractionNewBabyBorn, Nursery},
    {StageScenarios::InteractionDeath, Cemetery},
    {StageScenarios::InteractionStartSchool, Classroom, LaterSchools},
    {StageScenarios::InteractionApplyToCollege, CollegeBench},
    {StageScenarios::InteractionGraduation, Graduation, HandItems::Named("Diploma")},
    {StageScenarios::InteractionJobInterview, Office},
    {StageScenarios::InteractionVisitDoctor, Surgery, ClinicsElsewhere},
    {StageScenarios::InteractionJusticeCourt, CourtRoom},
    {StageScenarios::InteractionPoliceArrest, Arrest},
    {StageScenarios::InteractionBorderCheck, Checkpoint},
    {StageScenarios::InteractionFight, Brawl},
    {StageScenarios::InteractionOutlawMurder, DarkAlley},
    {StageScenarios::InteractionOutlawPickpocket, Pavement},
    {StageScenarios::InteractionOutlawPhoneCall, Study, HandItems::Named("Phone")},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
