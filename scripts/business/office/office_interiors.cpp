/*
 * Builds the rooms behind the business interiors from one table of styles, and runs the grid,
 * overhead camera and company signs that stand in them. Each row of the table becomes a prefab
 * whose builder paints floor, walls and fittings with one brush, puts them on a single object, and
 * then adds colliders, named points, the furniture grid, an inside sign and, for offices, the
 * desks. The lookups by interior type index the same table, so its row order is part of the
 * contract. At run time the grid turns world points into tile places, the overhead camera borrows
 * the main camera while it is enabled, and a sign redraws its label from the design record it
 * holds.
 */
#include "scripts/business/office/office_interiors.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_brush.h"
#include "scripts/business/office/office_people.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/foundation/globals.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace OfficeColors;
using engine::Object;
using engine::Tone;

// Keys tapped at an uneven pace, a little under two seconds before it comes round again.
const engine::AudioClip Typing("Audio/Business/typing", {{Tone::Wave::Noise, 0.0f, 0.04f, 4200, 3000, 0.1f},
                                                         {Tone::Wave::Noise, 0.17f, 0.04f, 3800, 2800, 0.08f},
                                                         {Tone::Wave::Noise, 0.29f, 0.04f, 4400, 3100, 0.1f},
                                                         {Tone::Wave::Noise, 0.52f, 0.04f, 4000, 2900, 0.09f},
                                                         {Tone::Wave::Noise, 0.61f, 0.04f, 4300, 3000, 0.08f},
                                                         {Tone::Wave::Noise, 0.9f, 0.05f, 3000, 2000, 0.11f},
                                                         {Tone::Wave::Noise, 1.21f, 0.04f, 4100, 3000, 0.09f},
                                                         {Tone::Wave::Noise, 1.33f, 0.04f, 3900, 2900, 0.08f},
                                                         {Tone::Wave::Sine, 1.79f, 0.01f, 60, 60, 0.0f}});
// The desk's soft two-note sign that a piece of work is done.
const engine::AudioClip WorkDone("Audio/Business/work_done", {{Tone::Wave::Bell, 0, 0.25f, 880, 880, 0.16f},
                                                              {Tone::Wave::Bell, 0.12f, 0.35f, 1175, 1175, 0.14f}});

enum class FloorKind { Boards, Checks, Tiles, Carpet };
enum class Decor { Cafe, Boutique, Market, Bakery, Kitchen, Gallery, Showroom, Office };

// One row of the room table. The name becomes the last part of the prefab path, width runs along x
// and depth along z. floorA colours the whole floor and floorB the pattern laid over it. isOffice
// decides whether desks are built, independently of decor, which picks the fittings.
struct Style {
    const char* name;
    bool isOffice;
    float width, depth;
    uint32_t wall, backWall, floorA, floorB;
    FloorKind floor;
    Decor decor;
};

// Walls are set outside the floor by half of Thick, so their inner faces lie exactly on the
// floor's edges and a room keeps its full width and depth.
constexpr float WallHeight = 3.2f, Thick = 0.2f;
constexpr const char* GridTilePath = "Prefabs/BusinessOffices/GridTile";

// Offices first, then shops, in the order of BusinessOfficeInteriorType.
constexpr Style Styles[] = {
    {"Office_1", true, 8.4f, 24, 0xEEF1F5, 0xCFE3F2, 0xD9CBB6, 0xCDBDA6, FloorKind::Boards, Decor::Office},
    {"Office_2", true, 8.4f, 24, 0xF4EFE6, 0xBFE0D4, 0xB8C4D0, 0xAAB7C4, FloorKind::Carpet, Decor::Office},
    {"Office_3", true, 8.4f, 24, 0xF1ECF7, 0xD8CCEE, 0xE2D7C4, 0xD6C9B3, FloorKind::Tiles, Decor::Office},
    {"Office_4", true, 8.4f, 24, 0xFFF4E4, 0xF6D6A8, 0xC7A784, 0xBA9875, FloorKind::Boards, Decor::Office},
    {"Office_5", true, 8.4f, 24, 0xEAF4EE, 0xA9D8C0, 0xD0D4DA, 0xC2C7CE, FloorKind::Checks, Decor::Office},
    {"Office_6", true, 8.4f, 24, 0xF6F0F0, 0xF2C4C4, 0xC9B7A4, 0xBCA995, FloorKind::Boards, Decor::Office},
    {"Office_7", true, 8.4f, 24, 0xEDF2F8, 0x9FC3E6, 0xB3BBC7, 0xA6AEBB, FloorKind::Carpet, Decor::Office},
    {"RetailShop_1", false, 8.f, 12.f, 0xFFF3E2, 0xF6C9A0, 0xE8D2B0, 0xD8BE97, FloorKind::Boards, Decor::Cafe},
    {"RetailShop_2", false, 8.4f, 12.f, 0xFDF0F4, 0xF7C6D4, 0xF4EDE4, 0xE3D6E2, FloorKind::Checks, Decor::Boutique},
    {"RetailShop_3", false, 9.f, 13.f, 0xF1F7EC, 0xC9E3B4, 0xE6E2D8, 0xD6D1C4, FloorKind::Tiles, Decor::Market},
    {"RetailShop_4", false, 8.f, 11.f, 0xFFF6E0, 0xFFD9A0, 0xD9B58C, 0xCBA57A, FloorKind::Boards, Decor::Bakery},
    {"RetailShop_5", false, 8.4f, 12.f, 0xFFF0E8, 0xF5B7A0, 0xF2F2F2, 0xE2453F, FloorKind::Checks, Decor::Kitchen},
    {"RetailShop_6", false, 8.f, 11.f, 0xF3F0FA, 0xC9C0EC, 0xEDE7DF, 0xDED6CC, FloorKind::Tiles, Decor::Gallery},
    {"RetailShop_7", false, 10.f, 14.f, 0xEFF3F6, 0xC4D4E2, 0xDCE1E6, 0xCBD1D8, FloorKind::Tiles, Decor::Showroom},
};

// The base slab is centred at -0.05 with a height of 0.1, so its top is at y = 0, the level on
// which everything else in the room stands. Patterns are laid a few millimetres above that, as
// surfaces at the same height would flicker against each other.
void LayFloor(OfficeBrush& brush, const Style& style)
{
    const float halfWidth = style.width / 2;
    brush.Slab(style.floorA, {0, -0.05f, style.depth / 2}, {style.width, 0.1f, style.depth});
    switch (style.floor) {
    case FloorKind::Boards:
        // Draws the dark seams between boards, half a metre apart and starting half a metre in
        // from the left wall. A floor 8.4 wide gets 16 of them, from x = -3.7 to 3.8.
        for (float x = -halfWidth + 0.5f; x < halfWidth; x += 0.5f)
            brush.Slab(style.floorB, {x, 0.002f, style.depth / 2}, {0.025f, 0.004f, style.depth});
        break;
    case FloorKind::Checks:
    case FloorKind::Tiles: {
        const float tile = style.floor == FloorKind::Checks ? 1.0f : 0.66f;
        // Squares are placed where column and row add up to an even number; between them the base
        // colour shows through, which makes the second colour of the pattern.
        for (int column = 0; column * tile < style.width; ++column)
            for (int row = 0; row * tile < style.depth; ++row)
                if ((column + row) % 2 == 0)
                    brush.Slab(style.floorB, {-halfWidth + (column + 0.5f) * tile, 0.002f, (row + 0.5f) * tile},
                               {tile, 0.004f, tile});
        break;
    }
    // The carpet leaves a bare border of 1 at the sides and back and 2 at the front. With a depth
    // of 24 it is 21 long and centred at 12.5, so it runs from z = 2 to z = 23.
    case FloorKind::Carpet:
        brush.Slab(style.floorB, {0, 0.003f, style.depth / 2 + 0.5f}, {style.width - 2, 0.006f, style.depth - 3});
        break;
    }
}

// Back and side walls stand full height; the front is a low sill with glass above, so that one sees in.
void RaiseWalls(OfficeBrush& brush, Object& room, const Style& style)
{
    const float halfWidth = style.width / 2;
    // What is drawn and what blocks are kept apart: the brush gathers the look of all walls into
    // the room's shell, while this makes an invisible child with a box collider. A wall that is
    // moved or resized must be changed in both calls.
    const auto solid = [&](Vec3 centre, Vec3 size) {
        Object& wall = Object::Create("Wall", &room);
        wall.SetLocalPosition(centre);
        wall.Add<engine::Collider>(engine::ColliderShape::Box(size));
    };
    // The back wall is wider than the room by two wall thicknesses, which closes the corners where
    // the side walls end at the room's depth.
    brush.Slab(style.backWall, {0, WallHeight / 2, style.depth + Thick / 2},
               {style.width + 2 * Thick, WallHeight, Thick});
    brush.Slab(White, {0, 0.06f, style.depth - 0.01f}, {style.width, 0.12f, 0.02f});
    solid({0, WallHeight / 2, style.depth + Thick / 2}, {style.width + 2 * Thick, WallHeight, Thick});
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (halfWidth + Thick / 2);
        brush.Slab(style.wall, {x, WallHeight / 2, style.depth / 2}, {Thick, WallHeight, style.depth});
        // The skirting is centred 0.11 inwards from the wall's centre. Half the wall is 0.1, so
        // the strip, 0.02 thick, lies flat against the inner face.
        brush.Slab(White, {x - side * 0.11f, 0.06f, style.depth / 2}, {0.02f, 0.12f, style.depth});
        solid({x, WallHeight / 2, style.depth / 2}, {Thick, WallHeight, style.depth});
    }
    // The front: sills either side of a two-metre door, glass over them.
    const float doorHalf = 1.0f, sill = 0.55f, sillWidth = halfWidth - doorHalf;
    // With a width of 8.4 each sill is 3.2 wide and centred at x = 2.6 on its side, so it runs
    // from the door post at 1.0 to the side wall at 4.2.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (doorHalf + sillWidth / 2);
        brush.Slab(style.wall, {x, sill / 2, -Thick / 2}, {sillWidth, sill, Thick});
        brush.Slab(White, {x, sill + 0.02f, -Thick / 2}, {sillWidth + 0.05f, 0.04f, Thick + 0.06f});
        brush.Rod(White, {side * doorHalf, 0, -Thick / 2}, {side * doorHalf, WallHeight * 0.7f, -Thick / 2}, 0.05f);
        // This collider has the full wall height and not the sill's 0.55, so the space above the
        // sill blocks as well and the door is the one gap in the front.
        solid({x, WallHeight / 2, -Thick / 2}, {sillWidth, WallHeight, Thick});
    }
    // A mat at the door, and the floor's edge before it.
    brush.Block(Coffee, {0, 0.01f, 0.55f}, {1.6f, 0.02f, 0.9f}, 0.01f);
}

// The z given is the surface the window hangs on, and the layers step from it towards the front of
// the room. Their faces end 0.06, 0.07 and 0.08 before z for frame, pane and bars, so each shows
// in front of the last. Changing one offset alone can bury a layer.
void Window(OfficeBrush& brush, float x, float z, float width)
{
    brush.Slab(White, {x, 1.75f, z - 0.04f}, {width + 0.14f, 1.34f, 0.04f});
    brush.Glow(0xBFE6FA, {x, 1.75f, z - 0.065f}, {width, 1.2f, 0.01f});
    brush.Slab(White, {x, 1.75f, z - 0.07f}, {0.05f, 1.2f, 0.02f})
        .Slab(White, {x, 1.75f, z - 0.07f}, {width, 0.05f, 0.02f});
}

// Six leaves at 1.05 radians apart go once round the pot, since 6.3 is nearly a full turn. Their
// tips cycle through heights of 0.75, 0.91 and 1.07, and everything is multiplied by scale,
// measured from the point at.
void Plant(OfficeBrush& brush, Vec3 at, float scale)
{
    brush.Paint(Terracotta).Cone(at, at + Vec3(0, 0.45f * scale, 0), 0.18f * scale, 0.24f * scale, 12);
    for (int leaf = 0; leaf < 6; ++leaf) {
        const float angle = leaf * 1.05f;
        const Vec3 tip =
            at + Vec3(std::cos(angle) * 0.24f, 0.75f + (leaf % 3) * 0.16f, std::sin(angle) * 0.24f) * scale;
        brush.Rod(DeepLeaf, at + Vec3(0, 0.45f * scale, 0), tip, 0.015f * scale);
        brush.Paint(leaf % 2 ? Leaf : DeepLeaf).Ellipsoid(tip, Vec3(0.16f, 0.06f, 0.12f) * scale, 8);
    }
}

// The bulb goes into the brush's glow part while rod and shade go into the ordinary one. It sits
// at 2.27, just above the shade's rim at 2.25, so that it can be seen from below.
void Pendant(OfficeBrush& brush, float x, float z, uint32_t shade)
{
    brush.Rod(Ink, {x, WallHeight, z}, {x, 2.5f, z}, 0.008f);
    brush.Paint(shade).Cone({x, 2.5f, z}, {x, 2.25f, z}, 0.06f, 0.26f, 14);
    brush.glow.Paint(Lamplight).Sphere({x, 2.27f, z}, 0.08f, 8);
}

void Frame(OfficeBrush& brush, float x, float y, float z, float width, float height, uint32_t colour)
{
    brush.Slab(DarkWood, {x, y, z}, {width + 0.08f, height + 0.08f, 0.03f});
    brush.Slab(colour, {x, y, z - 0.02f}, {width, height, 0.01f});
    brush.Paint(White).Box({x - width * 0.15f, y + height * 0.1f, z - 0.026f}, {width * 0.3f, height * 0.25f, 0.002f});
}

// The fittings by which one knows the place: a menu board and pendants in a café, rails in a boutique.
void Dress(OfficeBrush& brush, const Style& style)
{
    // Fittings on the back wall measure their offsets from a plane 0.02 in front of its inner
    // face. Subtracting from it brings a layer further into the room.
    const float back = style.depth - 0.02f, halfWidth = style.width / 2;
    Window(brush, -halfWidth * 0.64f, back, 1.6f);
    Window(brush, halfWidth * 0.64f, back, 1.6f);
    Plant(brush, {-halfWidth + 0.5f, 0, 0.8f}, 1.1f);
    Plant(brush, {halfWidth - 0.5f, 0, 0.8f}, 1.1f);
    Plant(brush, {-halfWidth + 0.5f, 0, style.depth - 0.6f}, 1.3f);
    // Kinds that share a case share its shapes and differ in a few colours chosen inside it. A new
    // kind needs a case here, or it gets just the windows and three plants placed above.
    switch (style.decor) {
    case Decor::Cafe:
    case Decor::Bakery: {
        // The wooden surround is larger than the board by 0.07 on each edge and its face lies
        // 0.015 further back, so it shows as a border. The lines of writing lie in front of both.
        brush.Slab(0x2F3A34, {0, 2.0f, back - 0.01f}, {2.2f, 1.2f, 0.04f})
            .Slab(DarkWood, {0, 2.0f, back}, {2.34f, 1.34f, 0.03f});
        for (int line = 0; line < 5; ++line)
            brush.Slab(line % 2 ? Butter : Cream, {-0.3f + (line % 2) * 0.25f, 2.4f - line * 0.2f, back - 0.035f},
                       {0.9f + (line % 3) * 0.3f, 0.05f, 0.005f});
        // Four lamps spread evenly about the middle, at -0.6, -0.2, 0.2 and 0.6 of the half width.
        // In a room 8 wide that is x = -2.4, -0.8, 0.8 and 2.4.
        for (int lamp = 0; lamp < 4; ++lamp)
            Pendant(brush, -halfWidth * 0.6f + lamp * halfWidth * 0.4f, style.depth * 0.55f,
                    style.decor == Decor::Cafe ? Teal : Coral);
        brush.Slab(style.decor == Decor::Cafe ? Coral : Butter, {0, WallHeight - 0.25f, back - 0.06f},
                   {style.width - 0.4f, 0.12f, 0.06f});
        break;
    }
    case Decor::Boutique:
    case Decor::Gallery:
        for (int art = 0; art < 3; ++art)
            Frame(brush, halfWidth - 0.12f, 1.8f, 2.5f + art * 2.4f, 0.9f, 0.7f, art % 2 ? Berry : Sky);
        for (int lamp = 0; lamp < 3; ++lamp)
            Pendant(brush, -halfWidth * 0.5f + lamp * halfWidth * 0.5f, style.depth * 0.5f, Gold);
        brush.Block(style.decor == Decor::Boutique ? Berry : Blue, {0, 0.01f, style.depth * 0.5f}, {3.4f, 0.02f, 2.2f},
                    0.3f);
        break;
    case Decor::Market:
    case Decor::Kitchen:
        // Eight stripes share the width exactly, so the awning fits any room. In a room 9 wide
        // each is 1.125 wide and the first is centred at about x = -3.94.
        for (int stripe = 0; stripe < 8; ++stripe)
            brush.Slab(stripe % 2 ? White : (style.decor == Decor::Market ? Leaf : Coral),
                       {-halfWidth + (stripe + 0.5f) * style.width / 8, WallHeight - 0.2f, back - 0.1f},
                       {style.width / 8, 0.4f, 0.2f});
        for (int lamp = 0; lamp < 4; ++lamp)
            Pendant(brush, -halfWidth * 0.6f + lamp * halfWidth * 0.4f, style.depth * 0.5f, White);
        break;
    case Decor::Showroom:
        for (int light = 0; light < 5; ++light)
            brush.Glow(Lamplight,
                       {-halfWidth * 0.8f + light * halfWidth * 0.4f, WallHeight - 0.05f, style.depth * 0.5f},
                       {0.9f, 0.03f, 0.25f});
        brush.Slab(Ink, {0, 2.5f, back - 0.03f}, {4.0f, 0.5f, 0.04f});
        break;
    case Decor::Office:
        for (int art = 0; art < 2; ++art)
            Frame(brush, -halfWidth + 0.12f, 1.8f, 3 + art * 4.f, 1.0f, 0.7f, art ? Teal : Butter);
        brush.Slab(White, {halfWidth * 0.1f, 1.6f, back - 0.03f}, {2.4f, 1.2f, 0.03f});
        brush.Slab(Sky, {halfWidth * 0.1f - 0.6f, 1.75f, back - 0.05f}, {0.7f, 0.4f, 0.005f})
            .Slab(Coral, {halfWidth * 0.1f + 0.5f, 1.5f, back - 0.05f}, {0.6f, 0.3f, 0.005f});
        // Fills the back right corner, opposite the plant that every room has at the back left.
        Plant(brush, {halfWidth - 0.5f, 0, style.depth - 0.6f}, 1.3f);
        break;
    }
}

// A desk that an employee can be seated at: the seat first, the desk second, the screen third.
void AddWorkStation(Object& holder, int number, Vec3 at, uint32_t desk)
{
    Object& station = Object::Create(fmt::format("WorkStation_{:02}", number), &holder);
    station.SetTag("WorkStation");
    station.SetLocalPosition(at);
    station.Add<engine::Collider>(engine::ColliderShape::Box({1.4f, 1.1f, 0.75f}, {0, 0.55f, 0.05f}));
    Object& seat = Object::Create("Seat", &station);
    // This is the point an employee is seated at. The chair is drawn below at the same offset but
    // into the desk's model, so moving the seat means changing both places.
    seat.SetLocalPosition({0, 0, -0.62f});
    OfficeBrush brush;
    brush.Legs(Ink, 1.3f, 0.62f, 0.72f).Block(desk, {0, 0.73f, 0.05f}, {1.4f, 0.04f, 0.7f}, 0.015f);
    brush.Rod(Ink, {0, 0.74f, 0.25f}, {0, 0.92f, 0.25f}, 0.015f)
        .Block(Ink, {0, 1.1f, 0.25f}, {0.56f, 0.34f, 0.03f}, 0.01f);
    brush.Block(White, {0, 0.76f, -0.05f}, {0.42f, 0.02f, 0.14f}, 0.008f)
        .Drum(number % 2 ? Coral : Butter, {0.5f, 0.75f, 0.1f}, 0.04f, 0.09f);
    brush.At({0, 0, -0.62f}, engine::NoRotation, [&] {
        brush.Drum(Ink, Vec3(0), 0.22f, 0.04f).Drum(Ink, Vec3(0), 0.03f, 0.4f);
        brush.Block(Blue, {0, 0.42f, 0}, {0.46f, 0.08f, 0.44f}, 0.03f)
            .Block(Blue, {0, 0.72f, -0.2f}, {0.44f, 0.5f, 0.06f}, 0.04f);
    });
    brush.Glow(0x26304A, {0, 1.1f, 0.233f}, {0.5f, 0.28f, 0.004f});
    // Children keep the order in which they are made here, and the office relies on it. Anything
    // added to a workstation has to be created after the screen.
    Object& model = Object::Create("Desk", &station);
    brush.PutOn(model);
    station.Add<engine::AudioSource>(&WorkDone).SetVolume(0.6f);
    Object& screen = Object::Create("Screen", &station);
    screen.SetLocalPosition({0, 1.1f, 0.23f});
    screen.Add<engine::AudioSource>(&Typing, true).SetVolume(0.5f);
    // The lit page lies a few millimetres in front of the dark pane painted on the desk model. It
    // starts hidden and is handed to the computer manager through holderObj, so the screen looks
    // switched off until the page is activated.
    Object& face = Object::Create("ScreenPicture", &screen);
    engine::MeshBuilder page;
    page.Paint(0xFFFFFF).Box({0, 0, -0.003f}, {0.46f, 0.24f, 0.002f});
    face.Add<engine::MeshRenderer>(page.Finish(), engine::Material{.glow = 0.8f, .castsShadows = false});
    face.SetActive(false);
    screen.Add<BusinessComputerManager>().holderObj = face;
    // Desks are built switched off, and nothing in the room's builder turns them on: a new office
    // has its places laid out but shows none until a station is activated.
    station.SetActive(false);
}

// The root is the middle of the front edge of the floor: x runs from minus to plus half the width
// and z from 0 at the door to the depth at the back wall. Every position below is given in that
// frame.
void BuildInterior(Object& root, const Style& style)
{
    root.Add<engine::NavSurface>();
    const float halfWidth = style.width / 2;
    OfficeBrush brush;
    LayFloor(brush, style);
    RaiseWalls(brush, root, style);
    Dress(brush, style);
    // The room's walls and floor; the editor's top-down view slides within their bounds.
    Object& shell = Object::Create("CameraBounds", &root);
    brush.PutOn(shell, 0.05f);
    Object& floor = Object::Create("Floor", &root);
    floor.SetTag("Ground");
    // The box is 1 high and centred half of that below the ground, so its top is at y = 0, level
    // with the drawn floor.
    floor.SetLocalPosition({0, -0.5f, style.depth / 2});
    floor.Add<engine::Collider>(engine::ColliderShape::Box({style.width, 1, style.depth}));

    const auto point = [&](const char* name, Vec3 at, float yaw = 0) -> Object& {
        Object& object = Object::Create(name, &root);
        object.SetLocalPosition(at);
        object.SetLocalRotation(engine::Euler(0, yaw, 0));
        return object;
    };
    // The entrance lies three tenths of the way in but no further than 4. A room 11 deep gives
    // 3.3, while one 24 deep would give 7.2 and is held at 4.
    point("Entrance", {0, 0, std::min(style.depth * 0.3f, 4.f)});
    point("ShopEnterExitAndCustomerSpawner", {0.4f, 0, 0.5f}).Add<CustomerSpawner>();
    point("ShopEnterExit", {-0.4f, 0, 0.4f}).SetTag("ShopEnterExit");
    point("CenterCameraPosition", {0, 0, style.depth / 2});
    point("CameraPoint", {0, 0, style.depth * 0.45f});
    Object& topCamera =
        point(GridPlacerManager::TopCameraName, {0, GridPlacerManager::TopCameraHeight, style.depth / 2});
    topCamera.SetLocalRotation(engine::Euler(GridPlacerManager::TopCameraPitch, 0, 0));
    // The object is switched off before the component is added, because enabling GridTopCamera
    // takes the main camera away from the player's view. Keep this order.
    topCamera.SetActive(false);
    topCamera.Add<GridTopCamera>();
    // Where the ceiling's light hangs. The room takes its light from the scene's sun and sky: a lamp over the whole
    // floor added nothing a player could see and cost a software renderer an eighth of a busy shop's frame.
    Object::Create("Light", &point("CeilingLights", {0, WallHeight - 0.1f, style.depth / 2}));
    point("BusinessObjectsHolder", Vec3(0));

    // Pieces stand on the grid inside the walls, clear of the door's mat.
    Object& grid = point("Grid", Vec3(0));
    // These are corners on the floor, so the y of each Vec2 is a z in the room. For 8.4 by 24 they
    // are (-3.9, 1.1) and (3.9, 23.7).
    const engine::Vec2 low{-halfWidth + 0.3f, 1.1f}, high{halfWidth - 0.3f, style.depth - 0.3f};
    // TileUnder steps by this size, while the tiles are laid by the manager's _gap. The two have
    // to agree, or the editor would snap to points between the tiles that are drawn.
    grid.Add<Grid>(low, high).size = 0.33f;
    // The grid's tiles, one at each point a piece snaps to, laid out from the tile template by the grid's manager; the
    // grid's own frame keeps the floor's, and the layout is turned so that its rows run into the room.
    Object& layout = Object::Create("TileLayout", &grid);
    layout.SetLocalPosition({low.x, 0, low.y});
    // GenerateGrid lays its rows down the local -y axis. This quarter turn about x carries -y to
    // +z, so later rows lie deeper in the room.
    layout.SetLocalRotation(engine::Euler(-90, 0, 0));
    auto& tiles = layout.Add<GridManager>();
    tiles.tilePrefab = GridTilePath;
    // The added 1 counts the tile at the starting edge as well, and the 0.03 keeps a span that
    // divides evenly from losing its last tile to rounding. With a gap of 0.33, a span of 7.8
    // gives 23.64, so 24 columns.
    tiles.cols = static_cast<int>(std::floor((high.x - low.x) / tiles._gap + 0.03f)) + 1;
    tiles.rows = static_cast<int>(std::floor((high.y - low.y) / tiles._gap + 0.03f)) + 1;
    // What shows of the tiles: a cross of lines over each, drawn by one renderer as copies of one mesh at the tiles'
    // places. That is how our engine draws many copies of one small thing; a renderer of its own for each tile would
    // hand the software renderer some sixteen hundred models a frame for an office's floor.
    Object& drawn = Object::Create("Tiles", &grid);
    OfficeBrush cross;
    cross.glow.Paint(0x7FC8FF).Box({0, 0.012f, 0}, {0.025f, 0.004f, tiles._gap});
    cross.glow.Paint(0x7FC8FF).Box({0, 0.012f, 0}, {tiles._gap, 0.004f, 0.025f});
    cross.PutOn(drawn);
    // The cross is painted into the brush's glow part alone, so its renderer is looked up by that
    // part's object name. If the name is not found the room is still built, but without visible
    // tiles.
    if (Object* glow = drawn.FindDescendant("Glow")) {
        auto* renderer = glow->Get<engine::MeshRenderer>();
        renderer->material.tint = {1, 1, 1, 0.8f};
        std::vector<engine::MeshInstance> places;
        // These places repeat by hand what TileLayout reaches through its offset and turn: column
        // along x and row along z from the low corner. A change to either layout must be made to
        // the other.
        for (int row = 0; row < tiles.rows; ++row)
            for (int column = 0; column < tiles.cols; ++column)
                places.push_back({.position = Vec3(low.x, 0, low.y) + tiles._gap * Vec3(column, 0, row)});
        renderer->instances = std::move(places);
    }
    // The tiles stay hidden until something activates them, as they serve for arranging furniture
    // and are no part of the finished room.
    drawn.SetActive(false);

    Object& sign = point("Sign", {0, 2.75f, style.depth - 0.05f});
    sign.Add<BusinessDisplaySign>(BusinessDisplaySignType::Inside);

    if (style.isOffice) {
        Object& stations = point("WorkStations", Vec3(0));
        for (int number = 0; number < OfficeInteriors::WorkStationCount; ++number) {
            // Desks fill rows of three, beginning at the back wall and coming forward. In a room
            // 24 deep, number 4 is column 1 of row 1 and stands at x = 0, z = 24 - 1.6 - 2.35 =
            // 20.05.
            const int column = number % 3, row = number / 3;
            AddWorkStation(stations, number, {-2.6f + column * 2.6f, 0, style.depth - 1.6f - row * 2.35f},
                           row % 2 ? White : PaleWood);
        }
    }
}

// One tile of the grid: a place that the furniture editor snaps to, whose look the grid draws for all its tiles. It
// has no collider for the editor's drag ray to meet: the editor finds the tile under the finger by the grid's own
// arithmetic (Grid::TileUnder), which gives the very points the tiles stand at.
const engine::Prefab GridTile(GridTilePath, [](Object&) {});

// Each builder keeps a reference to its row and runs later, when the prefab is spawned. That holds
// because Styles lives as long as the program; rows from a local or temporary list would leave the
// reference dangling.
std::vector<engine::Prefab> Register()
{
    std::vector<engine::Prefab> interiors;
    for (const Style& style : Styles)
        interiors.emplace_back(fmt::format("Prefabs/BusinessOffices/{}", style.name),
                               [&style](Object& root) { BuildInterior(root, style); });
    return interiors;
}

const std::vector<engine::Prefab> Interiors = Register();

} // namespace

// Gives an empty string for a value outside the table, so callers should test for that before
// spawning. Both bounds are compared as int, which lets a negative value be caught. Index 7, for
// example, gives "Prefabs/BusinessOffices/RetailShop_1".
std::string OfficeInteriors::PathOf(BusinessOfficeInteriorType interior)
{
    const int index = static_cast<int>(interior);
    if (index < 0 || index >= static_cast<int>(std::size(Styles)))
        return {};
    return fmt::format("Prefabs/BusinessOffices/{}", Styles[index].name);
}

// The y of the result is the room's depth, not a height. A value outside the table gives no size.
std::optional<engine::Vec2> OfficeInteriors::FloorSize(BusinessOfficeInteriorType interior)
{
    const int index = static_cast<int>(interior);
    if (index < 0 || index >= static_cast<int>(std::size(Styles)))
        return std::nullopt;
    return engine::Vec2{Styles[index].width, Styles[index].depth};
}

// Finds the nearest tile counted from the low corner and then tests that tile, not the point
// itself. With low.x = -3.9 and size 0.33, local x = 0 is 11.8 steps in, rounds to 12 and gives
// 0.06. A point a little outside the low edge still finds the first tile, whereas one close to the
// high edge may round past it and find none. The 0.001 allows for float error, and the height is
// dropped to the grid's floor.
std::optional<engine::Vec3> Grid::TileUnder(engine::Vec3 worldPoint) const
{
    const Vec3 local = Owner().ToLocal(worldPoint);
    const float x = low.x + std::round((local.x - low.x) / size) * size;
    const float z = low.y + std::round((local.z - low.y) / size) * size;
    if (x < low.x - 0.001f || x > high.x + 0.001f || z < low.y - 0.001f || z > high.y + 0.001f)
        return std::nullopt;
    return Owner().ToWorld({x, 0, z});
}

// Unlike TileUnder, this counts steps from the grid object's own position along the world's axes,
// height included, and has no bounds. The two can give different points for the same input: x = 0
// stays 0 here but became 0.06 there.
engine::Vec3 Grid::GetNearestPointOnGrid(engine::Vec3 position) const
{
    const Vec3 origin = Owner().Position();
    const auto snap = [this](float offset) { return static_cast<float>(std::nearbyint(offset / size)) * size; };
    return origin + Vec3(snap(position.x - origin.x), snap(position.y - origin.y), snap(position.z - origin.z));
}

// The main camera's local place, turn and field of view are saved before anything moves it, as
// OnDisable puts back exactly these. The direct call to LateUpdate sets the overhead view at once.
// Without a main camera lens is null and nothing is taken over.
void GridTopCamera::OnEnable()
{
    lens = engine::World::FindByTag("MainCamera");
    if (!lens)
        return;
    lensPosition = lens->LocalPosition();
    lensRotation = lens->LocalRotation();
    if (auto* camera = lens->Get<engine::Camera>()) {
        lensFieldOfView = camera->fieldOfView;
        camera->fieldOfView = fieldOfView;
    }
    LateUpdate();
}

// The camera object first moves over its target, keeping its own height, and then the lens copies
// it. Reversed, the lens would trail one update behind. Without a target the view stays where it
// is.
void GridTopCamera::LateUpdate()
{
    if (over)
        Owner().SetPosition({over->Position().x, Owner().Position().y, over->Position().z});
    if (lens) {
        lens->SetPosition(Owner().Position());
        lens->SetRotation(Owner().Rotation());
    }
}

// LateUpdate writes world values, but the saved ones are local, so the lens returns to its place
// relative to its parent even if the parent has moved meanwhile.
void GridTopCamera::OnDisable()
{
    if (!lens)
        return;
    lens->SetLocalPosition(lensPosition);
    lens->SetLocalRotation(lensRotation);
    if (auto* camera = lens->Get<engine::Camera>())
        camera->fieldOfView = lensFieldOfView;
}

// Spawns the template once and copies that instance for every tile. Existing tiles are not
// cleared, so a second call lays a second set over the first.
void GridManager::GenerateGrid()
{
    if (tilePrefab.empty())
        return;
    Object* working = engine::Prefab::Spawn(tilePrefab, &Owner());
    if (!working)
        return;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < cols; ++column) {
            Object* tile = engine::Prefab::Copy(*working);
            if (!tile)
                continue;
            tile->SetLocalPosition({_gap * static_cast<float>(column), -(_gap * static_cast<float>(row)), 0});
            // Names a block of seven by seven about the middle. With 69 rows and 24 columns that
            // is rows 31 to 37 and columns 9 to 15; a smaller grid has fewer such tiles.
            const bool isCentral =
                rows / 2 - 3 <= row && row <= rows / 2 + 3 && cols / 2 - 3 <= column && column <= cols / 2 + 3;
            tile->SetName(isCentral ? "CenterTile" : "Tile");
        }
    // The instance that was copied is not a tile itself, so it is removed once the copies are
    // made.
    working->Destroy();
}

bool Grid::IsInside(engine::Vec2 localLow, engine::Vec2 localHigh) const
{
    constexpr float Slack = 0.32f;
    return localLow.x >= low.x - Slack && localLow.y >= low.y - Slack - 0.8f && localHigh.x <= high.x + Slack &&
           localHigh.y <= high.y + Slack;
}

void BusinessDisplaySign::Start()
{
    // Our sign draws from its design record at every refresh rather than keeping what was painted into it, so a
    // design the city handed over before the sign's first frame is kept: replacing it here with an empty one would
    // blank a company's sign the moment it started.
    if (!currentBusinessLogoDesign)
        currentBusinessLogoDesign = New<BusinessLogoDesign>();
    // The callback reads the design through this sign each time the label refreshes and does not
    // test it for null. Every path that sets currentBusinessLogoDesign therefore has to leave a
    // record in it.
    auto& label = Owner().Add<engine::WorldLabel>(TemplatePath, [this](engine::Widget widget) {
        const auto& logo = *currentBusinessLogoDesign;
        widget.Set("title", logo.TitleText());
        widget.Set("titleColor", logo.TitleColor());
        widget.Set("iconTint", logo.IconColor());
        widget.Set("background", logo.BackgroundColor());
        widget.Set("icon", logo.IconImgPath());
    });
    label.keepsWithinPicture = false;
    // An outside sign gets no Paint call from Start, so its first visibility is settled here.
    label.hidden = IsBlank();
    if (businessDisplaySignType == BusinessDisplaySignType::Inside)
        ShowLogo_Interior();
}

// An outdoor sign that no company has painted is its empty design, every colour of which is clear: it shows nothing,
// where our badge would still draw its frame.
bool BusinessDisplaySign::IsBlank() const
{
    return businessDisplaySignType == BusinessDisplaySignType::Outside &&
           (!currentBusinessLogoDesign ||
            (currentBusinessLogoDesign->TitleText().empty() && currentBusinessLogoDesign->IconImgPath().empty()));
}

void BusinessDisplaySign::ShowLogo()
{
    if (businessDisplaySignType == BusinessDisplaySignType::Inside)
        ShowLogo_Interior();
}

// Uses the first design it finds: that of the building being visited, then the temporary one, then
// a default with the company's default name. Fields are copied into a new record, so later changes
// to the source do not show until this runs again. From the temporary design just title and icon
// are taken, and the colours stay as a new record has them.
void BusinessDisplaySign::ShowLogo_Interior()
{
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    auto design = New<BusinessLogoDesign>();
    if (building && building->BusinessLogoDesign()) {
        const auto& logo = *building->BusinessLogoDesign();
        design->SetTitleText(logo.TitleText());
        design->SetIconImgPath(logo.IconImgPath());
        design->SetBackgroundColor(logo.BackgroundColor());
        design->SetTitleColor(logo.TitleColor());
        design->SetIconColor(logo.IconColor());
    } else if (const auto& temporary = Globals().TEMP_BUSINESS_LOGO_DESIGN) {
        design->SetTitleText(temporary->TitleText());
        design->SetIconImgPath(temporary->IconImgPath());
    } else {
        design = New<BusinessLogoDesign>(DefaultCompanyName, "", engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1},
                                         engine::Color{1, 0, 0, 1});
    }
    currentBusinessLogoDesign = design;
    Paint();
}

// Keeps the caller's record itself and not a copy, so later edits to it appear at the next
// refresh. Null is ignored and the present design stays. It may be called before Start, which then
// keeps this design.
void BusinessDisplaySign::ChangeBusinessDisplaySignLogoExterior(const Ref<BusinessLogoDesign>& design)
{
    if (!design)
        return;
    currentBusinessLogoDesign = design;
    Paint();
}

// Reads the design from the CityBuilding on the direct parent, so the sign has to hang straight
// under its building. If any link is missing, the sign keeps what it shows.
void BusinessDisplaySign::ShowLogo_Exterior()
{
    const CityBuilding* building = Owner().Parent() ? Owner().Parent()->Get<CityBuilding>() : nullptr;
    if (!building || !building->cityBuildingOfficeData || !building->cityBuildingOfficeData->BusinessLogoDesign())
        return;
    const auto& logo = *building->cityBuildingOfficeData->BusinessLogoDesign();
    currentBusinessLogoDesign = New<BusinessLogoDesign>(logo.TitleText(), logo.IconImgPath(), logo.BackgroundColor(),
                                                        logo.TitleColor(), logo.IconColor());
    Paint();
}

// Compares building numbers between the business being accessed and the parent's CityBuilding.
// Without either of them the answer is false.
bool BusinessDisplaySign::CheckIfItIsPlayerBusiness() const
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const CityBuilding* building = Owner().Parent() ? Owner().Parent()->Get<CityBuilding>() : nullptr;
    if (!business || !building)
        return false;
    return std::ranges::any_of(business->Offices(), [building](const auto& office) {
        return office->BuildingNumber() == building->buildingNumber;
    });
}

// Before Start there is no label and this does nothing; the design is already stored and is drawn
// when the label is made.
void BusinessDisplaySign::Paint()
{
    if (auto* label = Owner().Get<engine::WorldLabel>()) {
        label->hidden = IsBlank();
        label->Refresh();
    }
}

// Joins the business's and the office's UIDs without a separator. The text "nil" comes back when
// there is no current business or building, and also when the building is not among that
// business's offices, so callers must test for it and not for an empty string.
std::string BusinessDisplaySign::GetBusinessOfficeUID() const
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    if (business && building)
        for (const auto& office : business->Offices())
            if (office->UID() == building->UID())
                return business->BusinessUID() + office->UID();
    return "nil";
}

} // namespace TOVRENNA_FILES::Scripts
