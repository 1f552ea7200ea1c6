/*
 * Builds the compound's scenery from plain blocks, rods and discs, and registers it as a template
 * together with the asset that names it. One painter passes through the helper functions, which
 * add their parts in the compound's own coordinates, with the gate towards positive z and the
 * ground at 0. What it gathered then becomes a single mesh on one object. The spawn holders and
 * the two parked vehicles stay objects of their own.
 */
#include "scripts/warlord/base/warlord_base_location.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/warlord/missions/warlord_assets.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

constexpr uint32_t Sand = 0xE6CF98, SandDark = 0xD4B97C, Concrete = 0xCFC8B6, Olive = 0x8E9A63, OliveDark = 0x6E7A4A,
                   Canvas = 0xB9A777, Sandbag = 0xC2A26A, Wood = 0xA8794E, Steel = 0x6F7682, Tarmac = 0x5E6470,
                   White = 0xF7F4EC, Red = 0xD9574A, Glass = 0x9FC6DE;

// Half sizes round an origin in the middle: the walls stand at x = ±26 and z = ±21, and the gate's
// opening runs from x = -4 to 4. WallHeight is a full height, so the wall blocks, placed by their
// centres, sit at half of it.
constexpr float HalfWidth = 26, HalfDepth = 21, WallHeight = 2.6f, GateHalf = 4;

void Walls(TownPainter& paint)
{
    // Three whole walls and a front one cut by the gate.
    paint.Block(Concrete, {0, WallHeight / 2, -HalfDepth}, {2 * HalfWidth, WallHeight, 0.8f}, 0.1f);
    for (const float side : {-1.f, 1.f}) {
        paint.Block(Concrete, {side * HalfWidth, WallHeight / 2, 0}, {0.8f, WallHeight, 2 * HalfDepth}, 0.1f);
        // What is left of the front on one side of the gate: 26 - 4 = 22 long, centred at 4 + 11 =
        // 15, so it runs from 4 to the corner at 26.
        const float length = HalfWidth - GateHalf;
        paint.Block(Concrete, {side * (GateHalf + length / 2), WallHeight / 2, HalfDepth}, {length, WallHeight, 0.8f},
                    0.1f);
        paint.Block(Olive, {side * GateHalf, 1.8f, HalfDepth}, {1, 3.6f, 1}, 0.1f);
    }
    // The barrier across the gate, striped.
    for (int stripe = 0; stripe < 6; ++stripe)
        paint.Slab(stripe % 2 ? White : Red, {-GateHalf + 0.75f + stripe * 1.3f, 1.1f, HalfDepth + 0.3f},
                   {1.3f, 0.18f, 0.18f});
}

void Headquarters(TownPainter& paint)
{
    // Every part below is placed from this point, so changing it moves the building with its mast,
    // flag and sandbags. The spawn place by the door is a fixed number elsewhere and does not
    // follow.
    const engine::Vec3 at{-6, 0, -11};
    paint.Block(Olive, at + engine::Vec3(0, 2.6f, 0), {16, 5.2f, 9}, 0.2f);
    paint.Slab(OliveDark, at + engine::Vec3(0, 5.3f, 0), {16.8f, 0.3f, 9.8f});
    // The front face lies at z = 4.5. The door stands out to 4.75 and the panes to 4.57, because
    // surfaces sharing the wall's plane would flicker.
    paint.Block(SandDark, at + engine::Vec3(0, 1.2f, 4.6f), {2.2f, 2.4f, 0.3f}, 0.05f);
    for (const float x : {-5.5f, -2.8f, 2.8f, 5.5f})
        paint.Slab(Glass, at + engine::Vec3(x, 3.1f, 4.52f), {1.6f, 1.1f, 0.1f});
    // The radio mast and the flag.
    paint.Rod(Steel, at + engine::Vec3(6, 5.4f, -2), at + engine::Vec3(6, 12, -2), 0.1f);
    paint.Rod(Steel, at + engine::Vec3(5, 5.4f, -2), at + engine::Vec3(6, 9, -2), 0.04f);
    paint.Rod(Steel, at + engine::Vec3(7, 5.4f, -2), at + engine::Vec3(6, 9, -2), 0.04f);
    paint.Rod(Steel, at + engine::Vec3(-9.5f, 0, 5), at + engine::Vec3(-9.5f, 8, 5), 0.07f);
    paint.Slab(OliveDark, at + engine::Vec3(-8.5f, 7.3f, 5), {2, 1.2f, 0.05f});
    // A ball of radius 0.32 pushed through a cloth 0.05 thick, so that the emblem shows on both
    // faces of the flag.
    paint.Ball(Sand, at + engine::Vec3(-8.5f, 7.3f, 5.05f), 0.32f, 8);
    // Sandbags along its front.
    for (int bag = 0; bag < 9; ++bag)
        paint.Block(Sandbag, at + engine::Vec3(-7.2f + bag * 1.8f, 0.35f, 6.3f), {1.6f, 0.7f, 0.8f}, 0.3f);
}

void Barracks(TownPainter& paint)
{
    for (int tent = 0; tent < 3; ++tent) {
        // The row runs along z at -14, -7.5 and -1; with bodies 4.6 deep, 1.9 stays free between
        // two tents. The x is 13 for all three, as the tent's number is multiplied by 0.
        const engine::Vec3 at{13 + tent * 0.f, 0, -14.f + tent * 6.5f};
        paint.Block(Canvas, at + engine::Vec3(0, 0.8f, 0), {7, 1.6f, 4.6f}, 0.1f);
        paint.Roof(Canvas, at + engine::Vec3(0, 1.6f, 0), 7.4f, 5, 1.8f);
        paint.Slab(OliveDark, at + engine::Vec3(-3.52f, 1, 0), {0.05f, 1.6f, 1.4f});
    }
}

void Watchtower(TownPainter& paint, engine::Vec3 at)
{
    // The legs lean inwards, from 1.2 off the middle at the ground to 1 at height 5, where the
    // platform's underside begins.
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            paint.Rod(Wood, at + engine::Vec3(x * 1.2f, 0, z * 1.2f), at + engine::Vec3(x, 5, z), 0.12f);
    paint.Block(Wood, at + engine::Vec3(0, 5.2f, 0), {2.8f, 0.4f, 2.8f}, 0.05f);
    for (const float side : {-1.f, 1.f}) {
        paint.Slab(Wood, at + engine::Vec3(side * 1.35f, 5.8f, 0), {0.1f, 0.9f, 2.8f});
        paint.Slab(Wood, at + engine::Vec3(0, 5.8f, side * 1.35f), {2.8f, 0.9f, 0.1f});
    }
    paint.Roof(OliveDark, at + engine::Vec3(0, 6.9f, 0), 3.4f, 3.4f, 1.2f);
}

void Helipad(TownPainter& paint, engine::Vec3 at)
{
    // Three discs, each a hair above the last: the white one of radius 5.4 is covered again up to
    // 5, which leaves a ring 0.4 wide. The letter's bars lie on top, from 0.1 to 0.12.
    paint.Paint(Tarmac).Cylinder(at + engine::Vec3(0, 0.02f, 0), at + engine::Vec3(0, 0.08f, 0), 6, 28);
    paint.Paint(White).Cylinder(at + engine::Vec3(0, 0.081f, 0), at + engine::Vec3(0, 0.09f, 0), 5.4f, 28);
    paint.Paint(Tarmac).Cylinder(at + engine::Vec3(0, 0.091f, 0), at + engine::Vec3(0, 0.1f, 0), 5, 28);
    for (const float x : {-1.4f, 1.4f})
        paint.Slab(White, at + engine::Vec3(x, 0.11f, 0), {0.6f, 0.02f, 4});
    paint.Slab(White, at + engine::Vec3(0, 0.11f, 0), {2.4f, 0.02f, 0.6f});
}

void MotorPool(TownPainter& paint, engine::Vec3 at)
{
    paint.Slab(Tarmac, at + engine::Vec3(0, 0.03f, 0), {14, 0.04f, 8});
    for (const float x : {-4.5f, 0.f, 4.5f})
        paint.Slab(White, at + engine::Vec3(x + 2.25f, 0.06f, 0), {0.15f, 0.02f, 7});
    // Crates and fuel drums at the back.
    for (int crate = 0; crate < 4; ++crate)
        paint.Block(Wood, at + engine::Vec3(-6 + crate * 1.3f, 0.55f + (crate == 1 ? 1.1f : 0), -5.2f),
                    {1.1f, 1.1f, 1.1f}, 0.05f);
    for (int drum = 0; drum < 3; ++drum)
        paint.Drum(drum == 1 ? Red : Olive, at + engine::Vec3(2 + drum * 0.9f, 0, -5.3f), 0.4f, 1.2f, 10);
}

void BuildWarlordBaseLocation(Object& root)
{

    // Where the player may stand, first: by the headquarters' door, on the helipad's edge, among the vehicles.
    Object& holders = Object::Create("SpawnPoints", &root);
    // In the compound's coordinates, since the holders stay at its origin. The second place is
    // exactly the pad's radius, 6, from its centre at x = 10, and the third lies between the two
    // vehicles, so moving those parts means changing these numbers too.
    const engine::Vec3 places[] = {{-6, 0, -4}, {4, 0, 12}, {-16, 0, 10}};
    const float yaws[] = {180, 200, 150};
    for (int index = 0; index < 3; ++index) {
        Object& holder = Object::Create("SpawnHolder_" + std::to_string(index), &holders);
        Object& marker = Object::Create("Marker", &holder);
        marker.SetLocalPosition(places[index]);
        marker.SetLocalRotation(engine::Euler(0, yaws[index], 0));
    }

    TownPainter paint;
    // The ground layers differ by hundredths, with the sand's top at 0.02, the road's at 0.03 and
    // the motor pool's at 0.05, so that none shares a plane with the one below.
    paint.Slab(Sand, {0, 0.01f, 0}, {2 * HalfWidth + 30, 0.02f, 2 * HalfDepth + 30});
    paint.Slab(SandDark, {0, 0.02f, HalfDepth + 8}, {2 * GateHalf, 0.02f, 16});
    Walls(paint);
    Headquarters(paint);
    Barracks(paint);
    for (const float x : {-HalfWidth + 1.5f, HalfWidth - 1.5f})
        for (const float z : {-HalfDepth + 1.5f, HalfDepth - 1.5f})
            Watchtower(paint, {x, 0, z});
    Helipad(paint, {10, 0, 12});
    MotorPool(paint, {-16, 0, 9});
    Object& compound = Object::Create("Compound", &root);
    compound.Add<engine::MeshRenderer>(paint.Finish());

    // Two vehicles parked in the motor pool.
    for (const float x : {-18.25f, -13.75f}) {
        Object& car = Object::Create("Vehicle", &root);
        car.Add<engine::MeshRenderer>(CarMesh(x < -15 ? OliveDark : Olive));
        car.SetLocalPosition({x, 0, 10});
    }
}

const engine::Prefab Location(WarlordBaseLocationPrefab, BuildWarlordBaseLocation);
// The name has to match the folder and the default _warlordSO that UniqueProfessionsManager loads
// by; if it finds no set-up, its Start leaves the base out.
const WarlordSO SetUp(std::string(WarlordSO::Folder) + "WarlordSetupSO", WarlordBaseLocationPrefab);

} // namespace

} // namespace TOVRENNA_FILES::Scripts
