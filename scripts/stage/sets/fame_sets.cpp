// The sets of a public life: the day one becomes famous, the accounts one posts from, the fame activities, and the
// stages, studios and offices of actors and musicians.
#include "scripts/stage/sets/hand_items.h"
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;

// Velvet colours the ropes, the carpet, two curtains and the signed book, so a change to it
// reaches several sets.
constexpr uint32_t Velvet = 0xC8324A, Night = 0x2D2A4A, Paper = 0xF4F1EA, Flash = 0xFFF6D6;

// A spotlight on a stand that throws a soft cone of light ahead of it.
void Spotlight(SetBuilder& set)
{
    set.Drum(Ink, Vec3(0), 0.14f, 0.03f).Drum(Ink, Vec3(0), 0.02f, 1.7f);
    // The head is drawn in a frame of its own at the top of the pole, so that one tilt of 20
    // degrees turns the housing and its lamp together.
    set.At({0, 1.75f, 0}, Euler(20, 0, 0), [&] {
        set.Paint(Ink).Cylinder({0, 0, -0.15f}, {0, 0, 0.15f}, 0.13f, 10);
        set.Glowing([&] { set.Drum(Lamplight, {0, 0, 0.15f}, 0.11f, 0.01f); });
    });
}

// A camera on three legs; with a flash on top when the press holds it.
void TripodCamera(SetBuilder& set, bool flash)
{
    // The feet lie on a circle of radius 0.3 round the post: 0 degrees gives (0, 0.3) in x and z,
    // 120 gives about (0.26, -0.15), and 240 mirrors that.
    for (const float angle : {0.f, 120.f, 240.f})
        set.Rod(Ink, {0, 1.2f, 0}, {0.3f * std::sin(glm::radians(angle)), 0, 0.3f * std::cos(glm::radians(angle))},
                0.012f);
    // The lens starts at z 0.07, which is the front face of a body 0.14 deep.
    set.Block(Ink, {0, 1.32f, 0}, {0.24f, 0.17f, 0.14f}, 0.02f).Rod(Steel, {0, 1.32f, 0.07f}, {0, 1.32f, 0.16f}, 0.05f);
    if (flash)
        set.Glowing([&] { set.Block(Flash, {0, 1.47f, 0}, {0.12f, 0.08f, 0.06f}, 0.01f); });
}

// A golden figure on a black base.
void Statuette(SetBuilder& set)
{
    // The base runs from 0 to 0.1, so the origin is its underside and the height given to Put is
    // that of the surface it stands on.
    set.Block(Ink, {0, 0.05f, 0}, {0.16f, 0.1f, 0.16f}, 0.01f);
    set.Paint(Gold).Cylinder({0, 0.1f, 0}, {0, 0.32f, 0}, 0.035f, 8);
    set.Ball(Gold, {0, 0.36f, 0}, 0.045f);
}

// A velvet rope between brass posts.
void Rope(SetBuilder& set, float length)
{
    for (const float side : Sides)
        set.Drum(Gold, {side * length / 2, 0, 0}, 0.03f, 0.9f).Ball(Gold, {side * length / 2, 0.92f, 0}, 0.045f);
    // Two straight rods meet in the middle at 0.7, which is 0.15 below their ends, and so pass for
    // a sagging rope. It runs along x; a yaw of 90 lays it along z.
    set.Rod(Velvet, {-length / 2, 0.85f, 0}, {0, 0.7f, 0}, 0.025f)
        .Rod(Velvet, {0, 0.7f, 0}, {length / 2, 0.85f, 0}, 0.025f);
}

// A wall printed with stars, before which the famous are photographed.
void PressWall(SetBuilder& set, uint32_t color)
{
    set.Slab(color, {0, 1.5f, 0}, {7, 3, 0.06f});
    // The whole-number division comes before the scaling and gives three rows of eight. Star 10 is
    // in column 2 and row 1, at x -1.3 and height 1.4. As a row has an even count, the two colours
    // form columns and not a chequerboard.
    for (int star = 0; star < 24; ++star)
        set.Ball(star % 2 ? Gold : White, {star % 8 * 0.85f - 3, 0.6f + star / 8 * 0.8f, -0.04f}, 0.07f);
}

// The fans, press and guests who cheer a celebrity on: the places after the set's own people.
void Crowd(SetBuilder& set, std::initializer_list<Spot> spots)
{
    // No seat flag is passed on, so somebody who sits has to be added with Other directly.
    for (const Spot spot : spots)
        set.Other(spot);
}

// Shared by Stardom and RedCarpet. It places no people and sets no shot, so both builders add
// their own.
void RedCarpetBase(SetBuilder& set)
{
    set.Room(Night, 0x3C3A5C);
    set.Dim(0xD6CCF2, Night);
    // The wall's centre is 0.05 before the room's and it is 0.06 thick, which leaves 0.02 between
    // the two surfaces.
    set.Put({0, WallZ - 0.05f}, PressWall, 0x3F3B7A);
    // Half the thickness as the height puts the underside on the floor. The same sum recurs for
    // most flat things in these sets.
    set.Slab(Velvet, {0, 0.006f, 0.3f}, {1.6f, 0.012f, 5});
    for (const float side : Sides) {
        set.Put({side * 1.15f, -0.2f, 90}, Rope, 1.6f);
        set.Put({side * 2.6f, 0.9f, 180 - side * 30}, Spotlight);
    }
}

void Stardom(SetBuilder& set)
{
    RedCarpetBase(set);
    set.Player({0, 0.2f});
    // Naming the type of the first place is enough for the compiler to deduce the list; with bare
    // braces alone it could not.
    for (const Spot spot :
         {Spot{-1.8f, -0.6f, 120}, {1.8f, -0.6f, -120}, {-2.1f, 0.6f, 135}, {2.1f, 0.6f, -135}, {-1.5f, 1.4f, 150}})
        set.Other(spot);
    for (const float side : Sides)
        set.Put({side * 2.5f, -0.9f, 180 - side * 60}, TripodCamera, true);
    set.Particles({0, 2.4f, 0.3f}, Confetti());
    set.Shot({0, 1.05f, 0}, 5.4f, 8);
}

void RedCarpet(SetBuilder& set)
{
    RedCarpetBase(set);
    set.Put({-2.2f, -0.6f, 135}, TripodCamera, true);
    set.Player({0, 0.3f});
    set.Other({1.7f, 0.4f, -130});
    Crowd(set, {{-1.7f, 1.1f, 150}, {1.8f, 1.4f, -150}, {-2.0f, 0.2f, 125}, {1.9f, 0.2f, -125}});
    set.Shot({0, 1.05f, 0}, 5, 8);
}

// A corner of a bedroom made for filming: a ring light, a phone on its stand, a glowing heart.
void CreatorCorner(SetBuilder& set)
{
    set.Room(0xF6D9E6, PaleWood);
    set.Put({0, 0}, Rug, Pink, 1.1f);
    set.Place({1.3f, -0.6f, -150}, 1, [&] {
        set.Drum(Ink, Vec3(0), 0.14f, 0.03f).Drum(Ink, Vec3(0), 0.015f, 1.45f);
        set.Glowing([&] {
            // Sixteen bulbs 22.5 degrees apart close the circle. Bulb 4 is at 90 degrees, so it
            // sits 0.3 to the side at height 1.6, level with the phone in the middle.
            for (int bulb = 0; bulb < 16; ++bulb) {
                const float angle = glm::radians(bulb * 22.5f);
                set.Ball(White, {0.3f * std::sin(angle), 1.6f + 0.3f * std::cos(angle), 0}, 0.05f);
            }
        });
        set.Block(Ink, {0, 1.6f, 0.02f}, {0.1f, 0.19f, 0.015f}, 0.01f);
    });
    set.Put({-1.5f, 1.5f}, Table, White, 1.2f, 0.6f);
    // The fourth number of a spot is its height, so the laptop repeats the table's place and is
    // lifted to its top.
    set.Put({-1.5f, 1.5f, 180, TableHeight}, Laptop);
    // Heart takes no colour and draws with the current paint, so Paint has to come first.
    set.Place(OnWall(0.6f, 1.75f), 0.8f, [&] {
        set.Glowing([&] {
            set.Paint(0xFF5C8A);
            Heart(set);
        });
    });
    set.Put({2.3f, 1.5f}, Plant);
    set.Player({-0.2f, 0.1f, 160});
    set.Shot({0, 1, 0}, 4.4f, 8);
}

// Built for two scenarios, the actor's award and the award shows, so a change here shows in both.
void AwardStage(SetBuilder& set)
{
    set.Room(0x5A2A48, 0x40304F);
    set.Dim(0xF0D2E6, 0x2F1E33);
    set.Put(OnWall(0, 0), Curtain, Velvet, 6.f);
    // The platform's top is at 0.3, and that is the height given to the lectern and to all who
    // stand on it.
    set.Slab(0x2B2438, {0, 0.15f, 0.6f}, {5, 0.3f, 2.6f});
    set.Place({0.5f, 0.1f, 180, 0.3f}, 1, [&] {
        set.Block(DarkWood, {0, 0.55f, 0}, {0.6f, 1.1f, 0.4f}, 0.03f)
            .Slab(Gold, {0, 0.75f, 0.21f}, {0.3f, 0.3f, 0.01f});
    });
    // The height is the platform's 0.3 plus the lectern's 1.1.
    set.Put({0.5f, 0.1f, 180, 1.4f}, Statuette);
    for (const float side : Sides)
        set.Put({side * 2.3f, -0.2f, 180 - side * 40}, Spotlight);
    set.Player({-0.4f, 0.2f, 170, 0.3f});
    set.Other({0.5f, 0.6f, 180, 0.3f});
    Crowd(set,
          {{-1.6f, 1.3f, 160, 0.3f}, {1.7f, 1.3f, -160, 0.3f}, {-1.8f, 0.3f, 140, 0.3f}, {1.8f, 0.4f, -140, 0.3f}});
    set.Shot({0, 1.25f, 0}, 5, 8);
}

void TalkShow(SetBuilder& set)
{
    set.Room(0x2F4F7F, 0x6B4E3F);
    // A night skyline behind the desk.
    set.Glowing([&] {
        // The product is taken before the remainder, so tower * 5 % 4 runs 0, 1, 2, 3 and repeats.
        // Tower 3 is 3.4 high with its centre at 1.7. The centre rises by half of what the height
        // does, which keeps the feet of all the towers on the floor.
        for (int tower = 0; tower < 12; ++tower)
            set.Slab(tower % 2 ? 0x5D7FB8 : 0x4A6AA0, {tower * 0.55f - 3, 0.8f + tower * 5 % 4 * 0.3f, WallZ - 0.03f},
                     {0.45f, 1.6f + tower * 5 % 4 * 0.6f, 0.01f});
    });
    set.Put({1.1f, 0.5f, -150}, Counter, Blue, 1.3f, 0.85f);
    // The chair shares the desk's yaw and stands about 0.58 behind it, so the host faces across
    // the desk. Turn or move the two together, along with the host's place below.
    set.Put({1.4f, 1.0f, -150}, Chair, Ink);
    set.Put({-0.9f, 0.5f, 150}, Sofa, 0xE8A65Au, 1.4f);
    // The microphone's foot is at 0.85, the height given to the desk.
    set.Rod(Ink, {0.9f, 0.85f, 0.4f}, {0.85f, 1.05f, 0.35f}, 0.012f);
    // The same spot as the sofa's, with the flag that marks the figure as seated; moving one
    // without the other would sit the player on air.
    set.Player({-0.9f, 0.5f, 150}, true);
    set.Other({1.4f, 1.0f, -150}, true);
    Crowd(set, {{-1.8f, 0.3f, 150}, {1.9f, 0.2f, -150}, {-2.1f, 1.3f, 140}, {0.2f, 1.6f, 180}});
    set.Shot({0, 0.95f, 0}, 4.8f, 8);
}

void PhotoStudio(SetBuilder& set)
{
    // The floor sheet reaches from z -0.4 to 2, so the player at 0.5 stands on the paper.
    set.Room(0xDADDE3, 0x8E929C);
    // A roll of backdrop paper that sweeps down the wall and across the floor.
    set.Slab(Paper, {0, 1.6f, WallZ - 0.08f}, {3.2f, 3.2f, 0.02f}).Slab(Paper, {0, 0.005f, 0.8f}, {3.2f, 0.01f, 2.4f});
    set.Rod(Ink, {-1.7f, 3.1f, WallZ - 0.1f}, {1.7f, 3.1f, WallZ - 0.1f}, 0.06f);
    for (const float side : Sides)
        set.Place({side * 1.9f, 0.4f, 180 - side * 35}, 1, [&] {
            set.Drum(Ink, Vec3(0), 0.14f, 0.03f).Drum(Ink, Vec3(0), 0.02f, 1.6f);
            set.Block(Ink, {0, 1.75f, -0.1f}, {0.6f, 0.6f, 0.2f}, 0.03f);
            // The box's front face is at z 0, and the lit panel starts there and reaches 0.02
            // ahead. At 0.52 wide against 0.6 it leaves a dark rim of 0.04.
            set.Glowing([&] { set.Slab(White, {0, 1.75f, 0.01f}, {0.52f, 0.52f, 0.02f}); });
        });
    set.Put({0.9f, -0.9f, 200}, TripodCamera, false);
    set.Player({-0.2f, 0.5f});
    // The photographer behind the camera, and the crew who watch.
    set.Other({1.25f, -0.7f, -50});
    Crowd(set, {{-1.4f, -0.2f, 150}, {-2.1f, 0.8f, 130}, {2.1f, 1.0f, -130}, {1.9f, -0.1f, -140}});
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void CommercialSet(SetBuilder& set)
{
    set.Room(0xFFE7A8, PaleWood);
    set.Put({-0.9f, 1.2f}, Counter, White, 1.6f, 0.95f);
    // The product: a bright bottle on a turntable.
    set.Drum(Steel, {-0.9f, 0.95f, 1.2f}, 0.2f, 0.04f).Drum(Red, {-0.9f, 0.99f, 1.2f}, 0.07f, 0.3f);
    // Each part starts where the one below ends: the turntable on the counter at 0.95 is 0.04
    // thick, the bottle from 0.99 is 0.3 high, and so the cap starts at 1.29.
    set.Drum(White, {-0.9f, 1.29f, 1.2f}, 0.03f, 0.08f);
    set.Put({2.1f, 0.2f, -135}, TripodCamera, false);
    set.Put({-2.3f, 0.4f, 145}, Spotlight);
    set.Player({0.2f, 0.3f, 190});
    set.Other({1.4f, 0.9f, -140});
    Crowd(set, {{1.4f, -0.4f, -150}, {-1.6f, -0.4f, 150}, {-2.0f, 0.6f, 130}, {2.2f, 1.2f, -140}});
    set.Shot({0, 1, 0}, 4.8f, 8);
}

void Showroom(SetBuilder& set)
{
    set.Room(0xE9EEF5, White, 0xF1F4F8);
    for (const float x : {-2.f, 2.f})
        set.Place({x, 1.7f}, 1, [&] {
            // The lowest shelf's top is at 0.32, and so are the undersides of its boxes, whose
            // centres are at 0.42; both rise by 0.5 a shelf. Colours shift by two from shelf to
            // shelf and wrap after seven: item 1 on shelf 3 gives index 7, which becomes 0.
            for (int shelf = 0; shelf < 4; ++shelf) {
                set.Slab(PaleWood, {0, 0.3f + shelf * 0.5f, 0}, {1.2f, 0.04f, 0.36f});
                for (int item = 0; item < 4; ++item)
                    set.Block(Rainbow[(item + shelf * 2) % 7], {item * 0.28f - 0.42f, 0.42f + shelf * 0.5f, 0},
                              {0.16f, 0.2f, 0.16f}, 0.03f);
            }
        });
    set.Put(OnWall(0, 1.6f), Board, Ink, White, 1.8f, 1.1f);
    set.Put(OnWall(0, 1.6f), Board, Ink, Pink, 1.2f, 0.6f);
    set.Put({0.1f, 0.3f}, Table, White, 1.2f, 0.6f);
    set.Put({0.35f, 0.3f, 0, TableHeight}, Laptop);
    FaceToFace(set, 1.6f, 35);
    Crowd(set, {{-2.1f, 0.5f, 135}, {2.1f, 0.5f, -135}, {-1.5f, -0.6f, 160}, {1.5f, -0.6f, -160}});
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void CharityGala(SetBuilder& set)
{
    set.Room(0x3E5A8C, DarkWood);
    set.Dim(0xE6DCF8, 0x2E3F66);
    set.Place(OnWall(0, 2.1f), 1, [&] {
        set.Slab(White, Vec3(0), {2.6f, 0.7f, 0.03f});
        set.Paint(Red).At({0, 0, 0.03f}, Euler(0, 0, 0), Vec3(0.7f), [&] { Heart(set); });
    });
    // The table, the candle and the lamp above it share one x and z, so that they stay in line;
    // change all three to move a table.
    for (const float side : Sides) {
        set.Put({side * 1.9f, 1.1f}, RoundTable, White);
        set.Put({side * 1.9f, 1.1f, 0, TableHeight}, Candle);
        set.Put({side * 1.9f, 1.1f, 0, 2.2f}, Pendant, Gold);
    }
    set.Block(Gold, {0.1f, 0.45f, 1.3f}, {0.4f, 0.9f, 0.4f}, 0.03f)
        .Slab(Ink, {0.1f, 0.91f, 1.3f}, {0.2f, 0.01f, 0.03f});
    FaceToFace(set, 1.3f, 35);
    Crowd(set, {{-1.8f, 0.3f, 135}, {1.8f, 0.3f, -135}, {-1.0f, 1.8f, 170}, {1.1f, 1.8f, -170}});
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void MerchStall(SetBuilder& set)
{
    set.Outdoors(0xC9C2B5);
    set.Put({0, 3.5f}, Building, 0xB7D9B1, 9.f, 4.f);
    // A stall: a counter of folded shirts under a striped roof, and a rail of hung ones.
    set.Put({-0.4f, 1.4f}, Counter, DarkWood, 2.4f, 0.95f);
    // The folded shirts start at 0.96, just clear of the counter's 0.95. Six of them never reach
    // the wrap at seven, which matters if more are added.
    for (int shirt = 0; shirt < 6; ++shirt)
        set.Block(Rainbow[shirt % 7], {-1.3f + shirt * 0.36f, 0.99f, 1.3f}, {0.3f, 0.06f, 0.3f}, 0.02f);
    // Nine stripes 0.3 wide, set 0.3 apart, join without gaps into a roof from x -1.75 to 0.95. It
    // is centred on -0.4 like the counter, and the odd count makes both ends blue.
    for (int stripe = 0; stripe < 9; ++stripe)
        set.Slab(stripe % 2 ? White : Blue, {-1.6f + stripe * 0.3f, 2.3f, 1.3f}, {0.3f, 0.05f, 1});
    for (const float side : Sides)
        set.Drum(Wood, {-0.4f + side * 1.3f, 0, 1.0f}, 0.04f, 2.3f);
    set.Rod(Steel, {1.5f, 1.6f, 0.9f}, {2.5f, 1.6f, 0.9f}, 0.02f);
    // The hung shirts end at 1.55, a little under the rail at 1.6, and take the colours from index
    // 3 to 6.
    for (int hung = 0; hung < 4; ++hung)
        set.Block(Rainbow[(hung + 3) % 7], {1.65f + hung * 0.25f, 1.3f, 0.9f}, {0.06f, 0.5f, 0.4f}, 0.02f);
    set.Player({-0.3f, 0.3f});
    set.Other({0.9f, 0.2f, -140});
    Crowd(set, {{-1.5f, -0.5f, 150}, {1.9f, -0.3f, -145}, {-2.2f, 0.4f, 130}, {0.6f, -0.9f, -170}});
    set.Shot({0, 1.05f, 0}, 5, 8);
}

void ConfessionRoom(SetBuilder& set)
{
    set.Room(0x8D5FA8, 0x4B3A5C);
    set.Dim(0xE2CCF5, 0x3A2A4E);
    // One spot serves the armchair and the player, so the two cannot drift apart. The cushion
    // fills the space from the floor to SeatHeight.
    const Spot chair{0, 0.6f};
    set.Place(chair, 1, [&] {
        set.Block(Pink, {0, SeatHeight / 2, 0}, {0.9f, SeatHeight, 0.8f}, 0.1f);
        set.Block(Pink, {0, 0.7f, -0.33f}, {0.9f, 0.9f, 0.2f}, 0.1f);
        for (const float side : Sides)
            set.Block(Pink, {side * 0.45f, 0.5f, 0}, {0.16f, 0.5f, 0.8f}, 0.07f);
    });
    set.Put({0.2f, -1, 190}, TripodCamera, false);
    // The camera here has no flash; its recording light is added apart, at the 1.47 where a flash
    // would be. It is placed in the room's coordinates, so it does not follow if the tripod is
    // moved.
    set.Glowing([&] { set.Ball(Red, {0.32f, 1.47f, -1}, 0.03f); });
    set.Put({-1.8f, 0.8f, 150}, Spotlight);
    set.Put({2, 1.5f}, Plant);
    set.Player(chair, true);
    // The housemates who crowd in to watch.
    Crowd(set, {{-1.4f, 0.1f, 150}, {1.4f, 0.2f, -150}, {-2.1f, 1.1f, 135}, {2.1f, 1.2f, -135}, {-1.0f, -0.7f, 165}});
    set.Shot({0, 0.95f, 0}, 4.4f, 8);
}

// A stack of new books, their covers up.
void BookStack(SetBuilder& set, uint32_t cover, int count)
{
    // Books 0.04 thick are stacked 0.045 apart, which leaves a thin line between them. Five end at
    // 0.22.
    for (int book = 0; book < count; ++book)
        set.Block(book % 2 ? cover : White, {0, 0.02f + book * 0.045f, 0}, {0.26f, 0.04f, 0.34f}, 0.005f);
    // The sheet lies just above the top book, at about 0.226 for five, and shows the cover's
    // colour even when the top book is a white one, as it is for an odd count.
    set.Slab(cover, {0, 0.045f * count + 0.001f, 0}, {0.24f, 0.004f, 0.32f});
}

// A bookshop's signing: the author at a table of stacked books under the cover's poster, the fans gathered round.
void BookSigning(SetBuilder& set)
{
    set.Room(0xCFC3A6, DarkWood);
    set.Put({-2.1f, 1.8f}, Bookcase);
    set.Put({2.1f, 1.8f}, Bookcase);
    // The book's cover, large, on a stand behind the table.
    set.Place({0, 1.6f}, 1, [&] {
        // The pole ends at 1.2 and the poster starts at 1.15, so its tip is hidden inside.
        set.Drum(Ink, Vec3(0), 0.2f, 0.03f).Drum(Ink, Vec3(0), 0.02f, 1.2f);
        set.Block(Velvet, {0, 1.75f, 0}, {0.9f, 1.2f, 0.05f}, 0.02f);
        set.Slab(Gold, {0, 2.05f, 0.03f}, {0.6f, 0.1f, 0.01f}).Slab(Paper, {0, 1.6f, 0.03f}, {0.5f, 0.45f, 0.01f});
    });
    // Used for the chair and for the player in it, behind the table at z 0.35.
    const Spot chair{0, 0.75f};
    set.Put({0, 0.35f}, Table, Red, 1.8f, 0.7f);
    set.Put(chair, Chair, DarkWood);
    set.Put({-0.65f, 0.3f, 0, TableHeight}, BookStack, Velvet, 5);
    set.Put({0.65f, 0.3f, 0, TableHeight}, BookStack, Velvet, 4);
    set.Slab(Paper, {0.1f, TableHeight + 0.01f, 0.2f}, {0.24f, 0.01f, 0.32f});
    set.Rod(Ink, {0.22f, TableHeight + 0.012f, 0.1f}, {0.3f, TableHeight + 0.012f, 0.25f}, 0.008f);
    set.Player(chair, true);
    Crowd(set, {{-1.3f, -0.3f, 130}, {1.3f, -0.3f, -130}, {-1.9f, 0.3f, 115}, {1.9f, 0.3f, -115}, {-2.2f, 1.0f, 105}});
    set.Shot({0, 1.05f, -0.2f}, 5, 12);
}

// A film camera on a dolly, with its operator's seat.
void FilmCamera(SetBuilder& set)
{
    set.Block(Ink, {0, 0.12f, 0}, {0.7f, 0.16f, 0.9f}, 0.03f);
    // The two loops combine the signs of x and z, which puts a wheel near each corner of the
    // platform.
    for (const float x : Sides)
        for (const float z : Sides)
            set.Drum(Steel, {x * 0.3f, 0, z * 0.38f}, 0.06f, 0.06f);
    set.Drum(Steel, {0, 0.2f, 0}, 0.05f, 1.05f).Block(Ink, {0, 1.35f, 0}, {0.28f, 0.3f, 0.5f}, 0.03f);
    set.Rod(Ink, {0, 1.35f, 0.25f}, {0, 1.35f, 0.45f}, 0.09f);
    // A rod 0.02 long with a radius of 0.13 is a disc on its edge: these are the film reels,
    // resting on the body's top at 1.5.
    for (const float z : {-0.12f, 0.12f})
        set.Rod(Ink, {0, 1.62f, z}, {0.02f, 1.62f, z}, 0.13f);
}

// The slate that opens each take: a board on an apple box, its hinged clapper striped black and white and raised.
void Clapperboard(SetBuilder& set)
{
    set.Block(Wood, {0, 0.14f, 0}, {0.4f, 0.28f, 0.3f}, 0.02f);
    // The frame's origin is the top of the box at 0.28, and the tilt of 12 degrees takes the slate
    // and its clapper along.
    set.At({0, 0.28f, 0}, Euler(-12, 0, 0), [&] {
        set.Block(Ink, {0, 0.13f, 0}, {0.32f, 0.24f, 0.025f}, 0.01f);
        set.Slab(White, {0, 0.1f, 0.014f}, {0.26f, 0.01f, 0.004f})
            .Slab(White, {0, 0.05f, 0.014f}, {0.26f, 0.01f, 0.004f});
        // The hinge is at the slate's upper left corner. The first stripe's centre is half a
        // stripe from it, so the bar starts at the hinge, and six stripes make 0.324, about the
        // slate's width. Turned by 18 degrees, its far end rises by 0.1.
        set.At({-0.16f, 0.26f, 0}, Euler(0, 0, 18), [&] {
            for (int stripe = 0; stripe < 6; ++stripe)
                set.Block(stripe % 2 ? White : Ink, {0.027f + stripe * 0.054f, 0.025f, 0}, {0.054f, 0.05f, 0.027f},
                          0.004f);
        });
    });
}

// A director's folding chair.
void DirectorsChair(SetBuilder& set)
{
    // On either side two legs cross, from the front at the floor to the back at the seat and the
    // other way round. The back rest is at negative z, so a sitter with the chair's own yaw leans
    // against it.
    for (const float x : Sides) {
        set.Rod(DarkWood, {x * 0.22f, 0, -0.18f}, {x * 0.22f, SeatHeight + 0.02f, 0.18f}, 0.02f);
        set.Rod(DarkWood, {x * 0.22f, 0, 0.18f}, {x * 0.22f, SeatHeight + 0.02f, -0.18f}, 0.02f);
        set.Drum(DarkWood, {x * 0.22f, SeatHeight, -0.2f}, 0.018f, 0.45f);
    }
    set.Slab(Ink, {0, SeatHeight, 0}, {0.46f, 0.03f, 0.4f})
        .Slab(Ink, {0, SeatHeight + 0.3f, -0.2f}, {0.46f, 0.18f, 0.02f});
}

// A street front of painted flats, propped from behind, for the first of the sets on the lot.
void StreetScene(SetBuilder& set)
{
    set.Room(0x39364D, 0x5A5670);
    set.Dim(0xE6DDF5, 0x2A283A);
    // The loop over colours has no counter, so this one sets the houses at x -2.2, 0 and 2.2, with
    // 0.1 between fronts 2.1 wide.
    int index = 0;
    for (const uint32_t color : {0xE8B08A, 0xA8C4E0, 0xF0D48A})
        set.Put({index++ * 2.2f - 2.2f, 1.6f}, Building, color, 2.1f, 3.f);
    set.Put({-1.3f, 0.4f}, StreetLamp);
    set.Put({1.8f, -0.2f, -140}, FilmCamera);
    set.Put({-2.0f, 0.9f, 160}, Spotlight);
    set.Put({-1.25f, -0.35f, 140}, DirectorsChair);
    set.Put({-0.65f, -0.75f, 170}, Clapperboard);
    set.Player({0.1f, 0.2f});
    // The director comes before the co-star, the order in which ActionStudio names its pair and
    // looks them up, at 0 and 1. The spot is the folding chair's. The two film sets below keep to
    // the same order.
    set.Other({-1.25f, -0.35f, 140}, true);
    set.Other({0.9f, 0.3f, -120});
    set.Shot({0, 1.05f, -0.2f}, 5.2f, 8);
}

// A drawing room of another century, on the second set.
void PeriodDrama(SetBuilder& set)
{
    set.Room(0x8C6A8E, DarkWood);
    set.Put(OnWall(-1.3f, 1.55f), Painting, Gold);
    set.Put(OnWall(1.2f, 1.5f), Window, 0x9FB7E8u);
    // Hung at the window's x and 0.15 before the wall, so that it falls in front of the glass.
    set.Put({1.2f, WallZ - 0.15f}, Curtain, Velvet, 1.6f);
    set.Put({-1.2f, 1.3f}, Sofa, 0xB0445Au, 1.6f);
    set.Put({0.4f, 1.4f}, RoundTable, DarkWood);
    set.Put({0.4f, 1.4f, 0, TableHeight}, Candle);
    set.Put({1.9f, 0.5f, -150}, FilmCamera);
    set.Put({-2.0f, 0.9f, 160}, Spotlight);
    // Chair and seated director share this spot, repeated at the first Other below.
    set.Put({-1.3f, -0.4f, 145}, DirectorsChair);
    set.Put({-0.7f, -0.8f, 170}, Clapperboard);
    set.Player({-0.3f, 0.2f, 170});
    set.Other({-1.3f, -0.4f, 145}, true);
    set.Other({0.7f, 0.2f, -160});
    set.Shot({0, 1.05f, 0}, 5, 8);
}

// The bridge of a starship, on the third: glowing panels and a round window on the stars.
void StarshipSet(SetBuilder& set)
{
    set.Room(0x27304F, 0x3B4566, 0x34405E);
    set.Dim(0xBFD4F5, 0x182038);
    set.Glowing([&] {
        // A rod along z just 0.02 long, with a radius of 0.9, serves as the round window.
        set.Rod(0x0B1024, {0, 1.6f, WallZ}, {0, 1.6f, WallZ - 0.02f}, 0.9f);
        // Sine and cosine at different rates scatter the stars with no random draw, so the sky is
        // the same each time. Star 0 is straight above the centre by 0.7.
        for (int star = 0; star < 14; ++star)
            set.Ball(White, {std::sin(star * 2.4f) * 0.7f, 1.6f + std::cos(star * 1.7f) * 0.7f, WallZ - 0.04f}, 0.02f);
        // The comparison counts as 0 or 1 and moves the last three panels by 3: panel 2 is at x
        // -1.75 and panel 3 at 1.75, which leaves the middle to the window.
        for (int panel = 0; panel < 6; ++panel)
            set.Slab(panel % 2 ? Teal : 0x7CF29A, {panel * 0.5f - 2.75f + (panel > 2) * 3, 1.1f, WallZ - 0.05f},
                     {0.36f, 0.22f, 0.02f});
    });
    for (const float side : Sides)
        set.Put({side * 1.5f, 1.1f, 180 - side * 20}, Counter, Steel, 1.2f, 0.9f);
    set.Put({-1.95f, 0.4f, 150}, FilmCamera);
    set.Put({2.0f, 0.9f, -160}, Spotlight);
    // The chair is on the right here and the film camera on the left, the reverse of the two sets
    // above.
    set.Put({1.3f, -0.4f, -145}, DirectorsChair);
    set.Put({0.7f, -0.8f, -170}, Clapperboard);
    set.Player({-0.4f, 0.1f, 170});
    set.Other({1.3f, -0.4f, -145}, true);
    set.Other({0.5f, 0.2f, -170});
    set.Shot({0, 1.05f, 0}, 5, 8);
}

void ProducersOffice(SetBuilder& set)
{
    set.Room(0xE2D6C2, DarkWood);
    // Posters hang at x -1.6, -0.4 and 0.8 in the colours 1, 3 and 5. Board is called inside the
    // frame, not through Put, so that the white title strip shares its place.
    for (int poster = 0; poster < 3; ++poster)
        set.Place(OnWall(poster * 1.2f - 1.6f, 1.6f), 1, [&] {
            Board(set, Ink, Rainbow[poster * 2 + 1], 0.7f, 1);
            set.Slab(White, {0, -0.3f, 0.04f}, {0.5f, 0.08f, 0.01f});
        });
    set.Put({0.9f, 0.6f, 180}, Table, DarkWood, 1.5f, 0.7f);
    set.Put({0.9f, 1.1f}, Chair, Ink);
    set.Put({1.3f, 0.55f, 0, TableHeight}, Statuette);
    set.Slab(White, {0.7f, TableHeight + 0.01f, 0.5f}, {0.3f, 0.01f, 0.4f});
    set.Put({-0.6f, 0.6f}, Chair, Red);
    set.Put({-2.3f, 1.4f}, Plant);
    // Both seated places repeat the spots of the two chairs above.
    set.Player({-0.6f, 0.6f}, true);
    set.Other({0.9f, 1.1f}, true);
    set.Shot({0, 0.95f, 0}, 4.6f, 8);
}

void CastingRoom(SetBuilder& set)
{
    set.Room(0xD6DBE3, 0x9AA0AA);
    set.Put({0.9f, 1.2f, 180}, Table, White, 2, 0.6f);
    // The two chairs are matched by the two seated places below, at the same x and z.
    for (const float x : {0.4f, 1.4f})
        set.Put({x, 1.65f}, Chair, Ink);
    set.Slab(White, {0.9f, TableHeight + 0.01f, 1.1f}, {0.3f, 0.01f, 0.4f});
    // An X of tape marks where to stand.
    set.At({-0.4f, 0.004f, 0.1f}, Euler(0, 45, 0), [&] {
        set.Slab(Yellow, Vec3(0), {0.5f, 0.008f, 0.07f}).Slab(Yellow, Vec3(0), {0.07f, 0.008f, 0.5f});
    });
    set.Put({-2.2f, -0.5f, 140}, TripodCamera, false);
    set.Put(OnWall(-1.2f, 1.6f), Board, Ink, White, 1.2f, 0.8f);
    set.Player({-0.4f, 0.1f, 165});
    set.Other({0.4f, 1.65f}, true);
    set.Other({1.4f, 1.65f}, true);
    set.Shot({0, 1, 0}, 4.8f, 8);
}

void AuditionRoom(SetBuilder& set)
{
    set.Room(0x4F5F8A, Wood);
    set.Put({0, 0}, Rug, Red, 1.f);
    // The stand rises to 1.45 and the head has a radius of 0.05, so its centre is at 1.5. It is
    // half a unit before the player, on the side they face.
    set.Drum(Ink, {0, 0, -0.5f}, 0.14f, 0.02f)
        .Drum(Ink, {0, 0, -0.5f}, 0.012f, 1.45f)
        .Ball(Steel, {0, 1.5f, -0.5f}, 0.05f);
    set.Put({1.3f, 1.3f, 200}, Table, DarkWood, 1.6f, 0.6f);
    set.Put({1.3f, 1.75f, 200}, Chair, Ink);
    for (const float side : Sides)
        set.Put({side * 2.3f, 1.4f, 180 + side * 20}, Speaker);
    set.Player({0, 0, 180});
    set.Other({1.3f, 1.75f, 200}, true);
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

// A dark hall round a stage in full light: the rig lights the singer warm from the front, while the screen behind, the
// lamps on the truss, the pool on the boards and the footlights shine in their own colours.
void ConcertStage(SetBuilder& set)
{
    set.Room(0x2A2147, 0x2E2A44);
    set.Dim(0xFFE7CF, 0x1A1530, 0.95f);
    // The stage's top is at 0.5, the height from which the stands, the speakers and the singer
    // start. The front row has no height given and stays below.
    set.Slab(0x6E6590, {0, 0.25f, 0.7f}, {6.4f, 0.5f, 2.8f});
    set.Slab(0xB9AEDB, {0, 0.505f, -0.69f}, {6.4f, 0.01f, 0.04f});
    set.Glowing([&] {
        // The screen: a sunset of stripes in a dark frame.
        constexpr uint32_t Screen[] = {0xFF8A5B, 0xFF6F91, 0xD65DB1, 0x845EC2, 0x4B4BA8};
        // Stripes 0.3 high and 0.3 apart fill the screen from 2.6 down to 1.1 without gaps.
        for (int stripe = 0; stripe < 5; ++stripe)
            set.Slab(Screen[stripe], {0, 2.45f - stripe * 0.3f, WallZ - 0.06f}, {3.6f, 0.3f, 0.02f});
        set.Ball(0xFFE08A, {0, 1.95f, WallZ - 0.08f}, 0.32f);
        // Lifted a hair above the boards at 0.5, since two surfaces at one height would flicker.
        set.Drum(0xFFF3D6, {0, 0.506f, 0.3f}, 0.85f, 0.008f);
        for (int lamp = 0; lamp < 8; ++lamp) {
            const float x = lamp * 0.8f - 2.8f;
            set.Drum(Ink, {x, 2.78f, 1.8f}, 0.13f, 0.2f);
            // The remainder is 0 for lamps 0, 3 and 6, which take a rainbow colour; the others
            // stay warm. The lit disc ends at 2.78, where the dark housing begins.
            set.Drum(lamp % 3 ? Lamplight : Rainbow[lamp % 7], {x, 2.76f, 1.8f}, 0.11f, 0.02f);
        }
        for (int light = 0; light < 12; ++light)
            set.Ball(light % 2 ? Pink : Lamplight, {light * 0.55f - 3, 0.53f, -0.65f}, 0.05f);
    });
    set.Rod(Steel, {-3.2f, 3, 1.8f}, {3.2f, 3, 1.8f}, 0.05f);
    for (const float side : Sides) {
        set.Rod(Steel, {side * 3.2f, 0.5f, 1.8f}, {side * 3.2f, 3, 1.8f}, 0.05f);
        // The right stack has a yaw of 195 and the left 165, so both turn inward. The second
        // speaker stands 0.75 above the first.
        set.Put({side * 2.5f, 1.5f, 180 + side * 15, 0.5f}, Speaker);
        set.Put({side * 2.5f, 1.5f, 180 + side * 15, 1.25f}, Speaker);
    }
    set.Drum(Ink, {0, 0.5f, 0.3f}, 0.14f, 0.02f)
        .Drum(Ink, {0, 0.5f, 0.3f}, 0.012f, 1.4f)
        .Ball(Steel, {0, 1.95f, 0.3f}, 0.05f);
    set.Particles({0, 2.4f, 0.6f}, Confetti());
    set.Player({0, 0.6f, 180, 0.5f});
    // The front row stands below the stage's corners with its back to us, turned a little to the singer, whom it
    // leaves in view. Its fifth fan stands back between two on the right, so that the row keeps within a tall
    // phone's picture, whose sides are the nearest.
    Crowd(set,
          {{-1.6f, -1.0f, 20}, {-0.85f, -1.25f, 10}, {0.85f, -1.3f, -10}, {1.15f, -0.9f, -20}, {1.55f, -1.25f, -25}});
    set.Shot({0, 1.2f, 0}, 6.2f, 8);
}

// Constructing an entry registers its set as a template and adds it to the list that Load
// searches, so the array needs no other use. A name must be unique, as Load returns the first
// match. The optional third value is what the player holds in the right hand; the left stays
// empty. No entry gives places, so PrefabFor always answers with the main set.
const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionActorActingSet1, StreetScene},
    {StageScenarios::InteractionActorActingSet2, PeriodDrama},
    {StageScenarios::InteractionActorActingSet3, StarshipSet},
    {StageScenarios::InteractionActorAward, AwardStage},
    {StageScenarios::InteractionActorProducers, ProducersOffice},
    {StageScenarios::InteractionActorCasting, CastingRoom},
    {StageScenarios::InteractionMusicianAudition, AuditionRoom},
    {StageScenarios::InteractionMusicianConcertAndFestival, ConcertStage, HandItems::Named("Microphone")},
    {StageScenarios::InteractionBecameFamous, Stardom},
    {StageScenarios::InteractionSocialMedia, CreatorCorner, HandItems::Named("Phone")},
    {StageScenarios::InteractionFameRedCarpetEvents, RedCarpet},
    {StageScenarios::InteractionFameAwardShows, AwardStage},
    {StageScenarios::InteractionFameTalkShow, TalkShow},
    {StageScenarios::InteractionFamePhotoShoot, PhotoStudio},
    {StageScenarios::InteractionFameCommercial, CommercialSet},
    {StageScenarios::InteractionFameBrandCollabs, Showroom},
    {StageScenarios::InteractionFameCharityEvents, CharityGala},
    {StageScenarios::InteractionFameMerch, MerchStall},
    {StageScenarios::InteractionFameRealityShow, ConfessionRoom},
    {StageScenarios::InteractionFameWriteBook, BookSigning},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
