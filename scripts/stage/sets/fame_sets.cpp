// The sets of a public life: the day one becomes famous, the accounts one posts from, and the fame activities.
#include "scripts/stage/sets/hand_items.h"
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;
using namespace StageScenarios;

constexpr uint32_t Velvet = 0xC8324A, Night = 0x2D2A4A, Paper = 0xF4F1EA, Flash = 0xFFF6D6;

// A spotlight on a stand that throws a soft cone of light ahead of it.
void Spotlight(SetBuilder& set)
{
    set.Drum(Ink, Vec3(0), 0.14f, 0.03f).Drum(Ink, Vec3(0), 0.02f, 1.7f);
    set.At({0, 1.75f, 0}, Euler(20, 0, 0), [&] {
        set.Paint(Ink).Cylinder({0, 0, -0.15f}, {0, 0, 0.15f}, 0.13f, 10);
        set.Glowing([&] { set.Drum(Lamplight, {0, 0, 0.15f}, 0.11f, 0.01f); });
    });
}

// A camera on three legs; with a flash on top when the press holds it.
void TripodCamera(SetBuilder& set, bool flash)
{
    for (const float angle : {0.f, 120.f, 240.f})
        set.Rod(Ink, {0, 1.2f, 0}, {0.3f * std::sin(glm::radians(angle)), 0, 0.3f * std::cos(glm::radians(angle))},
                0.012f);
    set.Block(Ink, {0, 1.32f, 0}, {0.24f, 0.17f, 0.14f}, 0.02f).Rod(Steel, {0, 1.32f, 0.07f}, {0, 1.32f, 0.16f}, 0.05f);
    if (flash)
        set.Glowing([&] { set.Block(Flash, {0, 1.47f, 0}, {0.12f, 0.08f, 0.06f}, 0.01f); });
}

// A golden figure on a black base.
void Statuette(SetBuilder& set)
{
    set.Block(Ink, {0, 0.05f, 0}, {0.16f, 0.1f, 0.16f}, 0.01f);
    set.Paint(Gold).Cylinder({0, 0.1f, 0}, {0, 0.32f, 0}, 0.035f, 8);
    set.Ball(Gold, {0, 0.36f, 0}, 0.045f);
}

// A velvet rope between brass posts.
void Rope(SetBuilder& set, float length)
{
    for (const float side : Sides)
        set.Drum(Gold, {side * length / 2, 0, 0}, 0.03f, 0.9f).Ball(Gold, {side * length / 2, 0.92f, 0}, 0.045f);
    set.Rod(Velvet, {-length / 2, 0.85f, 0}, {0, 0.7f, 0}, 0.025f)
        .Rod(Velvet, {0, 0.7f, 0}, {length / 2, 0.85f, 0}, 0.025f);
}

// A wall printed with stars, before which the famous are photographed.
void PressWall(SetBuilder& set, uint32_t color)
{
    set.Slab(color, {0, 1.5f, 0}, {7, 3, 0.06f});
    for (int star = 0; star < 24; ++star)
        set.Ball(star % 2 ? Gold : White, {star % 8 * 0.85f - 3, 0.6f + star / 8 * 0.8f, -0.04f}, 0.07f);
}

void RedCarpetBase(SetBuilder& set)
{
    set.Room(Night, 0x3C3A5C);
    set.Dim(0xD6CCF2, Night);
    set.Put({0, WallZ - 0.05f}, PressWall, 0x3F3B7A);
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
            for (int bulb = 0; bulb < 16; ++bulb) {
                const float angle = glm::radians(bulb * 22.5f);
                set.Ball(White, {0.3f * std::sin(angle), 1.6f + 0.3f * std::cos(angle), 0}, 0.05f);
            }
        });
        set.Block(Ink, {0, 1.6f, 0.02f}, {0.1f, 0.19f, 0.015f}, 0.01f);
    });
    set.Put({-1.5f, 1.5f}, Table, White, 1.2f, 0.6f);
    set.Put({-1.5f, 1.5f, 180, TableHeight}, Laptop);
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

void AwardStage(SetBuilder& set)
{
    set.Room(0x5A2A48, 0x40304F);
    set.Dim(0xF0D2E6, 0x2F1E33);
    set.Put(OnWall(0, 0), Curtain, Velvet, 6.f);
    set.Slab(0x2B2438, {0, 0.15f, 0.6f}, {5, 0.3f, 2.6f});
    set.Place({0.5f, 0.1f, 180, 0.3f}, 1, [&] {
        set.Block(DarkWood, {0, 0.55f, 0}, {0.6f, 1.1f, 0.4f}, 0.03f)
            .Slab(Gold, {0, 0.75f, 0.21f}, {0.3f, 0.3f, 0.01f});
    });
    set.Put({0.5f, 0.1f, 180, 1.4f}, Statuette);
    for (const float side : Sides)
        set.Put({side * 2.3f, -0.2f, 180 - side * 40}, Spotlight);
    set.Player({-0.4f, 0.2f, 170, 0.3f});
    set.Other({0.5f, 0.6f, 180, 0.3f});
    set.Shot({0, 1.25f, 0}, 5, 8);
}

void TalkShow(SetBuilder& set)
{
    set.Room(0x2F4F7F, 0x6B4E3F);
    // A night skyline behind the desk.
    set.Glowing([&] {
        for (int tower = 0; tower < 12; ++tower)
            set.Slab(tower % 2 ? 0x5D7FB8 : 0x4A6AA0, {tower * 0.55f - 3, 0.8f + tower * 5 % 4 * 0.3f, WallZ - 0.03f},
                     {0.45f, 1.6f + tower * 5 % 4 * 0.6f, 0.01f});
    });
    set.Put({1.1f, 0.5f, -150}, Counter, Blue, 1.3f, 0.85f);
    set.Put({1.4f, 1.0f, -150}, Chair, Ink);
    set.Put({-0.9f, 0.5f, 150}, Sofa, 0xE8A65Au, 1.4f);
    set.Rod(Ink, {0.9f, 0.85f, 0.4f}, {0.85f, 1.05f, 0.35f}, 0.012f);
    set.Player({-0.9f, 0.5f, 150}, true);
    set.Other({1.4f, 1.0f, -150}, true);
    set.Shot({0, 0.95f, 0}, 4.8f, 8);
}

void PhotoStudio(SetBuilder& set)
{
    set.Room(0xDADDE3, 0x8E929C);
    // A roll of backdrop paper that sweeps down the wall and across the floor.
    set.Slab(Paper, {0, 1.6f, WallZ - 0.08f}, {3.2f, 3.2f, 0.02f}).Slab(Paper, {0, 0.005f, 0.8f}, {3.2f, 0.01f, 2.4f});
    set.Rod(Ink, {-1.7f, 3.1f, WallZ - 0.1f}, {1.7f, 3.1f, WallZ - 0.1f}, 0.06f);
    for (const float side : Sides)
        set.Place({side * 1.9f, 0.4f, 180 - side * 35}, 1, [&] {
            set.Drum(Ink, Vec3(0), 0.14f, 0.03f).Drum(Ink, Vec3(0), 0.02f, 1.6f);
            set.Block(Ink, {0, 1.75f, -0.1f}, {0.6f, 0.6f, 0.2f}, 0.03f);
            set.Glowing([&] { set.Slab(White, {0, 1.75f, 0.01f}, {0.52f, 0.52f, 0.02f}); });
        });
    set.Put({0.9f, -0.9f, 200}, TripodCamera, false);
    set.Player({-0.2f, 0.5f});
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void CommercialSet(SetBuilder& set)
{
    set.Room(0xFFE7A8, PaleWood);
    set.Put({-0.9f, 1.2f}, Counter, White, 1.6f, 0.95f);
    // The product: a bright bottle on a turntable.
    set.Drum(Steel, {-0.9f, 0.95f, 1.2f}, 0.2f, 0.04f).Drum(Red, {-0.9f, 0.99f, 1.2f}, 0.07f, 0.3f);
    set.Drum(White, {-0.9f, 1.29f, 1.2f}, 0.03f, 0.08f);
    set.Put({2.1f, 0.2f, -135}, TripodCamera, false);
    set.Put({-2.3f, 0.4f, 145}, Spotlight);
    set.Player({0.2f, 0.3f, 190});
    set.Other({1.4f, 0.9f, -140});
    set.Shot({0, 1, 0}, 4.8f, 8);
}

void Showroom(SetBuilder& set)
{
    set.Room(0xE9EEF5, White, 0xF1F4F8);
    for (const float x : {-2.f, 2.f})
        set.Place({x, 1.7f}, 1, [&] {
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
    for (const float side : Sides) {
        set.Put({side * 1.9f, 1.1f}, RoundTable, White);
        set.Put({side * 1.9f, 1.1f, 0, TableHeight}, Candle);
        set.Put({side * 1.9f, 1.1f, 0, 2.2f}, Pendant, Gold);
    }
    set.Block(Gold, {0.1f, 0.45f, 1.3f}, {0.4f, 0.9f, 0.4f}, 0.03f)
        .Slab(Ink, {0.1f, 0.91f, 1.3f}, {0.2f, 0.01f, 0.03f});
    FaceToFace(set, 1.3f, 35);
    set.Shot({0, 1.05f, 0}, 4.8f, 8);
}

void MerchStall(SetBuilder& set)
{
    set.Outdoors(0xC9C2B5);
    set.Put({0, 3.5f}, Building, 0xB7D9B1, 9.f, 4.f);
    // A stall: a counter of folded shirts under a striped roof, and a rail of hung ones.
    set.Put({-0.4f, 1.4f}, Counter, DarkWood, 2.4f, 0.95f);
    for (int shirt = 0; shirt < 6; ++shirt)
        set.Block(Rainbow[shirt % 7], {-1.3f + shirt * 0.36f, 0.99f, 1.3f}, {0.3f, 0.06f, 0.3f}, 0.02f);
    for (int stripe = 0; stripe < 9; ++stripe)
        set.Slab(stripe % 2 ? White : Blue, {-1.6f + stripe * 0.3f, 2.3f, 1.3f}, {0.3f, 0.05f, 1});
    for (const float side : Sides)
        set.Drum(Wood, {-0.4f + side * 1.3f, 0, 1.0f}, 0.04f, 2.3f);
    set.Rod(Steel, {1.5f, 1.6f, 0.9f}, {2.5f, 1.6f, 0.9f}, 0.02f);
    for (int hung = 0; hung < 4; ++hung)
        set.Block(Rainbow[(hung + 3) % 7], {1.65f + hung * 0.25f, 1.3f, 0.9f}, {0.06f, 0.5f, 0.4f}, 0.02f);
    set.Player({-0.3f, 0.3f});
    set.Other({0.9f, 0.2f, -140});
    set.Shot({0, 1.05f, 0}, 5, 8);
}

void ConfessionRoom(SetBuilder& set)
{
    set.Room(0x8D5FA8, 0x4B3A5C);
    set.Dim(0xE2CCF5, 0x3A2A4E);
    const Spot chair{0, 0.6f};
    set.Place(chair, 1, [&] {
        set.Block(Pink, {0, SeatHeight / 2, 0}, {0.9f, SeatHeight, 0.8f}, 0.1f);
        set.Block(Pink, {0, 0.7f, -0.33f}, {0.9f, 0.9f, 0.2f}, 0.1f);
        for (const float side : Sides)
            set.Block(Pink, {side * 0.45f, 0.5f, 0}, {0.16f, 0.5f, 0.8f}, 0.07f);
    });
    set.Put({0.2f, -1, 190}, TripodCamera, false);
    set.Glowing([&] { set.Ball(Red, {0.32f, 1.47f, -1}, 0.03f); });
    set.Put({-1.8f, 0.8f, 150}, Spotlight);
    set.Put({2, 1.5f}, Plant);
    set.Player(chair, true);
    set.Shot({0, 0.95f, 0}, 4.4f, 8);
}

void WritersDesk(SetBuilder& set)
{
    set.Room(0xCFC3A6, DarkWood);
    set.Put({-1.6f, 1.8f}, Bookcase);
    set.Put({1.8f, 1.8f}, Bookcase);
    const Spot chair{0, 0.55f};
    set.Put({0, 0}, Table, Wood, 1.4f, 0.7f);
    set.Put(chair, Chair, Green);
    set.Put({0, -0.05f, 0, TableHeight}, Laptop);
    for (int sheet = 0; sheet < 5; ++sheet)
        set.Slab(Paper, {0.45f, TableHeight + 0.01f + sheet * 0.012f, -0.05f}, {0.24f, 0.01f, 0.32f});
    set.Put({-0.45f, 0, 0, TableHeight}, Cup, White);
    set.Put({0.9f, 0.6f}, FloorLamp);
    set.Player(chair, true);
    set.Shot({0, 0.95f, -0.1f}, 4.2f, 14);
}

const ActionStudioScenarioSO Scenarios[] = {
    {InteractionBecameFamous, Stardom},           {InteractionSocialMedia, CreatorCorner, HandItems::Named("Phone")},
    {InteractionFameRedCarpetEvents, RedCarpet},  {InteractionFameAwardShows, AwardStage},
    {InteractionFameTalkShow, TalkShow},          {InteractionFamePhotoShoot, PhotoStudio},
    {InteractionFameCommercial, CommercialSet},   {InteractionFameBrandCollabs, Showroom},
    {InteractionFameCharityEvents, CharityGala},  {InteractionFameMerch, MerchStall},
    {InteractionFameRealityShow, ConfessionRoom}, {InteractionFameWriteBook, WritersDesk},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
