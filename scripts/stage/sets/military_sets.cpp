// The sets of soldiering: the company's yard where its people are shown, its hangar, and an outpost in the desert.
#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;

constexpr uint32_t Olive = 0x6F7D4E, Khaki = 0xC9B27C, Sand = 0xE3C98F, Concrete = 0xB8B5AE;

// A low wall of sandbags, two courses high.
void Sandbags(SetBuilder& set, float width)
{
    for (int course = 0; course < 2; ++course)
        for (float x = -width / 2 + 0.2f + course * 0.18f; x < width / 2 - 0.15f; x += 0.38f)
            set.Paint(course ? Khaki : 0xB8A070).Ellipsoid({x, 0.12f + course * 0.2f, 0}, {0.2f, 0.11f, 0.16f}, 8);
}

// A stack of ammunition crates with stencilled lids.
void Crates(SetBuilder& set)
{
    for (const Vec3 crate : {Vec3(0, 0.2f, 0), Vec3(0.62f, 0.2f, 0.05f), Vec3(0.3f, 0.6f, 0)}) {
        set.Block(Olive, crate, {0.58f, 0.4f, 0.42f}, 0.02f);
        set.Slab(Yellow, crate + Vec3(0, 0, 0.215f), {0.24f, 0.06f, 0.01f});
    }
}

// A flag on a pole, in the company's colours.
void Banner(SetBuilder& set)
{
    set.Drum(Steel, Vec3(0), 0.03f, 3);
    set.Slab(Olive, {0.4f, 2.65f, 0}, {0.8f, 0.5f, 0.02f}).Slab(Gold, {0.4f, 2.65f, 0.012f}, {0.22f, 0.22f, 0.01f});
}

void Yard(SetBuilder& set)
{
    set.Outdoors(0xA89F86);
    set.Slab(Concrete, {0, 3.2f, 3.4f}, {9, 6.4f, 0.3f});
    set.Slab(0x8E8A80, {0, 6.45f, 3.4f}, {9, 0.1f, 0.4f});
    set.Put({-2, 1.8f}, Crates);
    set.Put({1.6f, 1.9f}, Sandbags, 2.4f);
    set.Put({2.6f, 2.6f}, Banner);
}

void CompanyYard(SetBuilder& set)
{
    Yard(set);
    set.Other({0, 0.2f});
    set.Player({-1.2f, 0.6f, 160});
    set.Shot({0, 1.05f, 0}, 4.6f, 6);
}

void Hangar(SetBuilder& set)
{
    set.Room(0x9AA3A8, Concrete, 0xA9A69F);
    // Ribs of the vaulted roof, the painted bay on the floor, and a workbench.
    for (float x = -3; x <= 3; x += 1.5f)
        set.Slab(0x7D868C, {x, 2.2f, WallZ - 0.06f}, {0.12f, 4.4f, 0.08f});
    set.Slab(Yellow, {0, 0.005f, 0.4f}, {4.2f, 0.01f, 0.08f}).Slab(Yellow, {0, 0.005f, -1.6f}, {4.2f, 0.01f, 0.08f});
    for (const float side : Sides)
        set.Slab(Yellow, {side * 2.1f, 0.005f, -0.6f}, {0.08f, 0.01f, 2});
    set.Put({-2.6f, 1.5f}, Counter, Olive, 1.3f, 0.9f);
    set.Put({2.6f, 1.6f}, Crates);
    set.Other({0, -0.6f});
    set.Player({-1.6f, 0, 150});
    set.Shot({0, 1.1f, -0.4f}, 6, 10);
}

void Outpost(SetBuilder& set)
{
    set.Outdoors(Sand);
    for (const Spot dune : {Spot{-4, 8}, {3, 9}, {7, 7}})
        set.Paint(0xEBD6A4).Ellipsoid({dune.x, -0.5f, dune.z}, {3.5f, 1.4f, 2});
    set.Put({0, 1.2f}, Sandbags, 4.f);
    set.Put({-2.3f, 2.3f}, Crates);
    set.Place({2.2f, 2.6f}, 1, [&] {
        for (const float side : Sides)
            set.Drum(DarkWood, {side * 0.9f, 0, 0}, 0.06f, 1.8f);
        set.At({0, 1.95f, 0}, Euler(-15, 0, 0), [&] { set.Slab(Olive, Vec3(0), {2.2f, 0.04f, 1.3f}); });
    });
    set.Put({-3.2f, 1.8f}, Banner);
    FaceToFace(set, 1.4f, 40);
    set.Shot({0, 1.05f, 0}, 5, 6);
}

const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionWarlordNPCWarlordPersonnelBG, CompanyYard},
    {StageScenarios::InteractionWarlordEquipmentBG, Hangar},
    {StageScenarios::InteractionWarlordBattle_1, Outpost},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
