/*
 * Builds a playable gallery scene entirely in code and puts a status display over it. Open stores
 * the starting hour, registers the scene and asks for it to be loaded; BuildScene then reads that
 * hour back, has BuildGallery assemble the set, doors, art, people, lights and camera, and spawns
 * the display with the resulting Gallery. That struct holds handles to the parts, so the display
 * reads live state instead of keeping its own. The blackboard's hour is the shared clock:
 * daylight, the wall clock's hand and the open or closed label follow it. Small brush functions
 * draw the shapes, while invisible boxes beside them do the blocking.
 */
#include "scripts/devtools/behaviour_tree/gallery_scene.h"

#include "engine/animation/human_animation.h"
#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_brush.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/devtools/behaviour_tree/gallery_agents.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::GalleryScene {
namespace {

using namespace BehaviourTreeAI;
using engine::Object;

// The palette: cream walls with a mint skirting, pale oak boards, gilt frames and a street of soft greys.
namespace Colors {
inline constexpr uint32_t Cream = 0xFBF3E4, Mint = 0x8FD9C0, Oak = 0xE9CFA6, DarkOak = 0x8A5A3C, Gilt = 0xF2C45A,
                          Ink = 0x3A3B4A, Coral = 0xF08A7A, Peach = 0xF6C6A0, Butter = 0xFFE08A, Sky = 0x8CC8F0,
                          Blue = 0x5B8DEF, Navy = 0x2E3D6B, Berry = 0xD2557A, Leaf = 0x5DB874, DeepLeaf = 0x3E9A5B,
                          Grass = 0x9AD58A, Paving = 0xDCD6CC, Kerb = 0xC2BCB2, Asphalt = 0x747A88, Lilac = 0xB9A6E8,
                          White = 0xFBF8F4, Stone = 0xE4E0EA, Glass = 0xCFEFFF, Lamplight = 0xFFF1C2, Bronze = 0xB9814A,
                          VanBlue = 0x9CC9F2, Terracotta = 0xD9774F;
}

inline constexpr engine::BrushDetail GalleryDetail{
    .rounding = 0.04f, .drum = {16, 8, 0.2f}, .rod = {10, 6, 0.1f}, .ball = {12, 6, 0.1f}};

// Models a piece of the gallery as a lit mesh and one that shines by itself.
class GalleryBrush : public engine::ShapeBrush<GalleryBrush, GalleryDetail> {
public:
    // Kept as a second builder because one mesh gets one material here: whatever shines needs the
    // glowing, shadowless material that PutOn gives it.
    engine::MeshBuilder glow;

    GalleryBrush& Glow(uint32_t color, Vec3 centre, Vec3 size)
    {
        glow.Paint(color).Box(centre, size);
        return *this;
    }

    // Finishes both builders into child objects named "Model" and "Glow". A builder with no
    // indices gets no child, so a brush that was never drawn on adds nothing. The gloss applies to
    // the lit mesh alone.
    void PutOn(Object& object, float gloss = 0.1f)
    {
        if (!Data().indices.empty())
            Object::Create("Model", &object).Add<engine::MeshRenderer>(Finish(), engine::Material{.gloss = gloss});
        if (!glow.Data().indices.empty())
            Object::Create("Glow", &object)
                .Add<engine::MeshRenderer>(glow.Finish(), engine::Material{.glow = 0.85f, .castsShadows = false});
    }
};

// The building, in metres: the hall spans x from -4.5 to 4.5 and z from -8 (the street side) to 8 (the alley).
constexpr float HallX = 4.0f, HallFront = -8, HallBack = 8, WallHeight = 3, Wall = 0.4f, FrontWallHeight = 0.9f;
// The back door opens from the east wall onto the lane where the van is parked.
constexpr float FrontDoorX = 1.6f, BackDoorZ = -3.5f, DoorWidth = 1.8f;
// The ground, and the hedges that close it, run from x -7.4 to 8.6.
constexpr float GroundX = 0.6f, GroundWidth = 16;

// A painting hung on a wall, modelled facing -z with its centre at the origin.
using Picture = void (*)(GalleryBrush&);

// Draws from back to front towards -z: the frame fills z 0 to 0.06, the canvas -0.015 to 0.005,
// and the picture's own origin sits at -0.02. A picture slab 0.01 thick at its local z 0 therefore
// ends exactly on the canvas front. The frame shows 8 cm beyond the canvas on all four sides. The
// picture is not scaled to width and height, so callers must pass a size that suits the fixed
// metres it is drawn in.
void Framed(GalleryBrush& b, float width, float height, uint32_t frame, uint32_t canvas, Picture picture)
{
    b.Block(frame, {0, 0, 0.03f}, {width + 0.16f, height + 0.16f, 0.06f}, 0.02f);
    b.Slab(canvas, {0, 0, -0.005f}, {width, height, 0.02f});
    b.At({0, 0, -0.02f}, engine::Quat(1, 0, 0, 0), [&] { picture(b); });
}

void HarbourAtDawn(GalleryBrush& b)
{
    // The sky covers y 0.04 to 0.40 and the sea -0.4 to 0, so a 4 cm strip of canvas shows between
    // them as the horizon. Both are 1.2 wide, the canvas width this picture is hung with.
    b.Slab(Colors::Butter, {0, 0.22f, 0}, {1.2f, 0.36f, 0.01f});
    b.Slab(Colors::Sky, {0, -0.2f, -0.002f}, {1.2f, 0.4f, 0.01f});
    b.Ball(Colors::Coral, {0.3f, 0.16f, -0.004f}, 0.11f, 10);
    // Parts that overlap are set a few millimetres further towards -z than what lies behind them;
    // at equal depth their faces would fight and flicker.
    b.Slab(Colors::DarkOak, {-0.22f, -0.12f, -0.008f}, {0.34f, 0.07f, 0.01f});
    b.Slab(Colors::White, {-0.22f, 0.0f, -0.008f}, {0.02f, 0.2f, 0.01f});
    b.Slab(Colors::White, {-0.17f, -0.02f, -0.008f}, {0.09f, 0.12f, 0.01f});
}

void BlueLady(GalleryBrush& b)
{
    b.Ball(Colors::Blue, {0, 0.16f, -0.01f}, 0.12f, 10);
    b.Block(Colors::Navy, {0, -0.17f, -0.005f}, {0.34f, 0.36f, 0.02f}, 0.05f);
    b.Slab(Colors::Butter, {0, 0.3f, -0.012f}, {0.22f, 0.05f, 0.01f});
}

void OrchardInMay(GalleryBrush& b)
{
    b.Slab(Colors::Leaf, {0, -0.2f, 0}, {1.0f, 0.3f, 0.01f});
    for (int tree = 0; tree < 4; ++tree) {
        // Four trees at x -0.36, -0.12, 0.12 and 0.36, evenly placed about the centre; the even
        // ones are peach and the odd ones berry.
        const float x = -0.36f + tree * 0.24f;
        b.Slab(Colors::DarkOak, {x, -0.08f, -0.004f}, {0.03f, 0.16f, 0.01f});
        b.Ball(tree % 2 ? Colors::Berry : Colors::Peach, {x, 0.06f, -0.008f}, 0.09f, 8);
    }
}

void NightSwimmers(GalleryBrush& b)
{
    b.Ball(Colors::Butter, {0.28f, 0.2f, -0.004f}, 0.08f, 10);
    // The waves lie at y -0.08, -0.18 and -0.28, which leaves the heads at -0.13 and -0.23 midway
    // between two of them.
    for (int wave = 0; wave < 3; ++wave)
        b.Slab(wave % 2 ? Colors::Sky : Colors::Lilac, {0, -0.08f - wave * 0.1f, -0.004f}, {1.0f, 0.04f, 0.01f});
    b.Ball(Colors::Peach, {-0.2f, -0.13f, -0.008f}, 0.04f, 8);
    b.Ball(Colors::Peach, {0.02f, -0.23f, -0.008f}, 0.04f, 8);
}

void ColourBlocks(GalleryBrush& b)
{
    b.Slab(Colors::Coral, {-0.1f, 0.08f, 0}, {0.26f, 0.3f, 0.01f});
    b.Slab(Colors::Butter, {0.14f, -0.1f, -0.002f}, {0.22f, 0.2f, 0.01f});
    b.Slab(Colors::Ink, {0.06f, 0.1f, -0.004f}, {0.04f, 0.34f, 0.01f});
}

void Hills(GalleryBrush& b)
{
    b.Ball(Colors::DeepLeaf, {-0.12f, -0.22f, 0}, 0.22f, 10);
    b.Ball(Colors::Leaf, {0.16f, -0.24f, -0.003f}, 0.2f, 10);
    b.Ball(Colors::Butter, {0.18f, 0.14f, -0.003f}, 0.06f, 8);
}

// Turns a model made facing -z to face into the hall from one of its walls.
enum class Side { Back, Left, Right };

// The back wall stands at positive z, so a model facing -z already looks into the hall and gets
// the identity rotation. A yaw of -90 turns -z towards +x, away from the left wall, and +90 turns
// it towards -x.
engine::Quat Facing(Side side)
{
    switch (side) {
    case Side::Left: return engine::Euler(0, -90, 0);
    case Side::Right: return engine::Euler(0, 90, 0);
    case Side::Back: break;
    }
    return engine::Quat(1, 0, 0, 0);
}

// Where on the floor one stands to look at what hangs at `along` on a wall, and how far the wall is from there.
Vec3 ViewingSpot(Side side, float along)
{
    // Worked through for the left wall: its centre is at x -4 and its inner face at -3.8, so the
    // spot is at -3.2. WallOffset must be kept in step with this distance, because the two are
    // added to find the picture's place.
    constexpr float Back = 0.6f;
    switch (side) {
    case Side::Left: return {-HallX + Wall / 2 + Back, 0, along};
    case Side::Right: return {HallX - Wall / 2 - Back, 0, along};
    case Side::Back: break;
    }
    return {along, 0, HallBack - Wall / 2 - Back};
}

Vec3 WallOffset(Side side)
{
    // Two centimetres less than the 0.6 of ViewingSpot, so a picture's origin ends up just in
    // front of the wall face: on the left, -3.2 - 0.58 = -3.78 against a face at -3.8. The frame
    // reaches 6 cm behind its origin, so its back sinks into the wall and no gap shows.
    constexpr float Out = 0.58f;
    switch (side) {
    case Side::Left: return {-Out, 0, 0};
    case Side::Right: return {Out, 0, 0};
    case Side::Back: break;
    }
    return {0, 0, Out};
}

// A solid part of the set: rays meet it and the floor's mesh is cut round it.
void Solid(Object& parent, const char* name, Vec3 centre, Vec3 size)
{
    // Draws nothing; the caller draws the matching shape itself. The position is the middle of the
    // box, not its foot, so something standing on the ground needs half its height as y.
    Object& part = Object::Create(name, &parent);
    part.SetLocalPosition(centre);
    part.Add<engine::Collider>(engine::ColliderShape::Box(size));
}

// Eases an art piece's look from its wall or plinth into the robber's arms once he holds it.
class ArtPiece : public engine::Component {
public:
    // The visible child, moved apart from the piece itself. Without it the component does nothing.
    Handle<Object> look;

private:
    void LateUpdate() override
    {
        // Being held is read from the hierarchy: while the piece hangs in the set its parent has
        // no RobberBehaviour and this returns at once. Reparenting it to the robber is what starts
        // the easing.
        const Object* holder = Owner().Parent();
        if (!look || !holder || !holder->Get<RobberBehaviour>())
            return;
        // The exponential makes the easing independent of the frame rate. A step of 1/60 s covers
        // about 12.5% of the remaining way, and two of them cover 23.4%, the same as one step of
        // 1/30 s.
        const float blend = 1 - std::exp(-8 * engine::Clock::DeltaTime());
        const Vec3 hands = holder->ToWorld({0, 1.0f, 0.42f});
        // World positions are used because the look is a child of the piece and would otherwise
        // keep its wall or plinth offset. The target is recomputed from the holder on each call,
        // so it follows him as he runs.
        look->SetPosition(glm::mix(look->Position(), hands, blend));
        // Models face -z and the hands lie on the holder's +z side, so the half turn makes the
        // front of the piece point away from his body.
        look->SetRotation(glm::slerp(look->Rotation(), holder->Rotation() * engine::Euler(0, 180, 0), blend));
        look->SetLocalScale(glm::mix(look->LocalScale(), Vec3(0.6f), blend));
    }
};

// The piece's own origin lies on the floor at the viewing spot, and its "Look" child hangs on the
// wall. Code that reads the piece's position thus gets a place to walk to, not a point inside the
// wall.
Object& HangArt(Object& root, const char* name, Side side, float along, Picture picture, float width, float height)
{
    Object& piece = Object::Create(name, &root);
    piece.SetPosition(ViewingSpot(side, along));
    Object& look = Object::Create("Look", &piece);
    // Height 1.6 is the middle of the picture. The offset needs no turning, because the piece
    // itself is unrotated and its local axes match those of the set.
    look.SetLocalPosition(WallOffset(side) + Vec3(0, 1.6f, 0));
    look.SetLocalRotation(Facing(side));
    GalleryBrush b;
    Framed(b, width, height, Colors::Gilt, Colors::Cream, picture);
    b.PutOn(look, 0.3f);
    piece.Add<ArtPiece>().look = look;
    return piece;
}

// A piece on a plinth; the plinth stays when the piece goes.
Object& ShowOnPlinth(Object& root, Object& solids, const char* name, Vec3 at,
                     const std::function<void(GalleryBrush&)>& model, bool spins)
{
    GalleryBrush plinth;
    plinth.Block(Colors::White, {0, 0.5f, 0}, {0.7f, 1.0f, 0.7f}, 0.03f)
        .Slab(Colors::Mint, {0, 0.04f, 0}, {0.74f, 0.08f, 0.74f});
    // The stand is a sibling of the piece, not its parent, so carrying off or deactivating the
    // piece leaves the stand and its solid box where they are.
    Object& stand = Object::Create(std::string(name) + "Plinth", &root);
    stand.SetPosition(at);
    plinth.PutOn(stand);
    Solid(solids, "PlinthBlock", at + Vec3(0, 0.5f, 0), {0.7f, 1.0f, 0.7f});

    Object& piece = Object::Create(name, &root);
    piece.SetPosition(at);
    Object& look = Object::Create("Look", &piece);
    // The plinth is 1 m tall, so the model functions can draw upwards from y 0 as if standing on a
    // table top.
    look.SetLocalPosition({0, 1.0f, 0});
    GalleryBrush b;
    model(b);
    b.PutOn(look, 0.5f);
    if (spins)
        look.Add<Rotate>();
    piece.Add<ArtPiece>().look = look;
    return piece;
}

void DiamondModel(GalleryBrush& b)
{
    // The two cones share a radius of 0.14 at y 0.2 and both have 8 sides, so they join there
    // without a step.
    b.Paint(Colors::Glass).Cone({0, 0.05f, 0}, {0, 0.2f, 0}, 0.01f, 0.14f, 8);
    b.Paint(Colors::Sky).Cone({0, 0.2f, 0}, {0, 0.27f, 0}, 0.14f, 0.08f, 8);
}

void HareModel(GalleryBrush& b)
{
    b.Paint(Colors::Bronze).Ellipsoid({0, 0.16f, 0}, {0.12f, 0.14f, 0.2f}, 10);
    b.Ball(Colors::Bronze, {0, 0.3f, 0.14f}, 0.08f, 8);
    b.Paint(Colors::Bronze).Capsule({0.03f, 0.36f, 0.14f}, {0.04f, 0.56f, 0.1f}, 0.025f, 0.02f, 6);
    b.Paint(Colors::Bronze).Capsule({-0.03f, 0.36f, 0.14f}, {-0.05f, 0.55f, 0.1f}, 0.025f, 0.02f, 6);
}

// The hall, the street, the alley and their furniture: one lit mesh, one glowing, and the solids under them.
void BuildShell(Object& root, Object& solids)
{
    using namespace Colors;
    GalleryBrush b;

    // Ground: grass round the block, the pavement and street in front, the alley behind.
    b.Slab(Grass, {GroundX, -0.05f, 0}, {GroundWidth, 0.1f, 29});
    // The collider is 1 m thick but centred at -0.5, so its top is at y 0, level with the grass.
    // It is the one solid underfoot; the road, paving and boards above it are drawn without one.
    Solid(solids, "Ground", {GroundX, -0.5f, 0}, {GroundWidth, 1, 29});
    // The flat layers have staggered tops so that none share a plane: grass at 0, asphalt 0.015,
    // paving 0.02, road markings 0.025, floor boards 0.035 and their seams 0.037. Keep a new layer
    // off these heights where it would overlap another.
    b.Slab(Asphalt, {GroundX, 0.005f, -12.6f}, {GroundWidth, 0.02f, 2.8f});
    for (float x = -6.5f; x <= 8; x += 2.5f)
        b.Slab(White, {x, 0.02f, -12.6f}, {1.1f, 0.01f, 0.14f});
    b.Slab(Kerb, {GroundX, 0.03f, -11.15f}, {GroundWidth, 0.06f, 0.16f});
    b.Slab(Paving, {GroundX, 0.01f, -9.5f}, {GroundWidth, 0.02f, 3.2f});
    b.Slab(Paving, {0, 0.01f, 10.8f}, {11, 0.02f, 5.2f});
    b.Slab(Paving, {-5.2f, 0.01f, 0}, {1.6f, 0.02f, 18});
    b.Slab(Asphalt, {6.2f, 0.005f, -0.5f}, {3.6f, 0.02f, 19});

    // Floor boards and the mint skirting.
    b.Slab(Oak, {0, 0.02f, 0}, {2 * HallX, 0.03f, HallBack - HallFront});
    for (float z = HallFront + 0.8f; z < HallBack; z += 0.8f)
        b.Slab(0xDDC195, {0, 0.036f, z}, {2 * HallX - 0.1f, 0.002f, 0.03f});

    // The y of centre and size is ignored: the drawn wall rises from the ground to height, while
    // the solid is WallHeight tall whatever was drawn. The front wall, drawn 0.9 high, therefore
    // blocks rays up to 3 m. The skirting is 4 cm larger than the wall, so it stands out 2 cm from
    // each face.
    const auto wall = [&](const char* name, Vec3 centre, Vec3 size, float height) {
        b.Block(Cream, {centre.x, height / 2, centre.z}, {size.x, height, size.z}, 0.02f);
        b.Slab(Mint, {centre.x, 0.1f, centre.z}, {size.x + 0.04f, 0.2f, size.z + 0.04f});
        Solid(solids, name, {centre.x, WallHeight / 2, centre.z}, {size.x, WallHeight, size.z});
    };
    // The extra Wall in the length carries this wall half a thickness past each end, to z -8.2 and
    // 8.2, which fills the corners where it meets the walls across it.
    wall("LeftWall", {-HallX, 0, 0}, {Wall, 0, HallBack - HallFront + Wall}, WallHeight);
    wall("BackWall", {0, 0, HallBack}, {2 * HallX + Wall, 0, Wall}, WallHeight);
    // The east wall, with the back door's gap.
    const float doorFront = BackDoorZ - DoorWidth / 2, doorBack = BackDoorZ + DoorWidth / 2;
    wall("EastWallFront", {HallX, 0, (HallFront + doorFront) / 2}, {Wall, 0, doorFront - HallFront + Wall}, WallHeight);
    wall("EastWallBack", {HallX, 0, (doorBack + HallBack) / 2}, {Wall, 0, HallBack - doorBack + Wall}, WallHeight);
    // Closes the opening above the back door from y 2.4 up to the wall's top at 3. It is drawn
    // only and has no solid.
    b.Block(Cream, {HallX, 2.7f, BackDoorZ}, {Wall, 0.6f, DoorWidth}, 0.02f);
    // The street front is cut low so that the hall can be seen; it stands to full height for the people in it.
    const float frontLeft = FrontDoorX - DoorWidth / 2, frontRight = FrontDoorX + DoorWidth / 2;
    // The front door spans x 0.7 to 2.5. The west piece runs from -4 to 0.7, so its centre is
    // -1.65 and its length 4.7; the east piece runs from 2.5 to 4.
    wall("FrontWallWest", {(-HallX + frontLeft) / 2, 0, HallFront}, {frontLeft + HallX, 0, Wall}, FrontWallHeight);
    wall("FrontWallEast", {(frontRight + HallX) / 2, 0, HallFront}, {HallX - frontRight, 0, Wall}, FrontWallHeight);
    // The posts stand outside the opening: 0.2 wide and centred at x 0.6 and 2.6, their inner
    // faces are flush with its edges at 0.7 and 2.5. The beam, 2.2 wide, ends flush with their
    // outer faces.
    b.Block(Mint, {FrontDoorX - DoorWidth / 2 - 0.1f, 1.2f, HallFront}, {0.2f, 2.4f, 0.5f}, 0.03f);
    b.Block(Mint, {FrontDoorX + DoorWidth / 2 + 0.1f, 1.2f, HallFront}, {0.2f, 2.4f, 0.5f}, 0.03f);
    b.Block(Mint, {FrontDoorX, 2.45f, HallFront}, {DoorWidth + 0.4f, 0.25f, 0.5f}, 0.03f);
    // The gallery's name board over the street front, in coloured tiles.
    b.Block(Ink, {-2.2f, 1.35f, HallFront - 0.05f}, {3.4f, 0.7f, 0.12f}, 0.05f);
    const uint32_t tiles[] = {Coral, Butter, Mint, Sky, Lilac, Berry};
    // The tiles run from x -3.55 to -0.85, which centres them on the board at -2.2. The count is
    // written out here, so changing the colour list means changing the loop and the spacing too.
    for (int tile = 0; tile < 6; ++tile)
        b.Block(tiles[tile], {-3.55f + tile * 0.54f, 1.35f, HallFront - 0.13f}, {0.4f, 0.4f, 0.04f}, 0.04f);
    Solid(solids, "NameBoard", {-2.2f, 1.35f, HallFront - 0.05f}, {3.4f, 0.7f, 0.12f});

    // Frames that are not for the taking: smaller pieces between the great ones.
    const auto hang = [&](Side side, float along, float height, float width, float tall, Picture picture) {
        // Same placing as HangArt, but the frame is drawn straight into the shell's mesh. With no
        // object of its own it cannot be picked up or listed as art.
        const Vec3 spot = ViewingSpot(side, along) + WallOffset(side) + Vec3(0, height, 0);
        b.At(spot, Facing(side), [&] { Framed(b, width, tall, DarkOak, White, picture); });
    };
    hang(Side::Back, -0.3f, 1.5f, 0.45f, 0.55f, ColourBlocks);
    hang(Side::Back, 3.1f, 1.5f, 0.5f, 0.6f, Hills);
    hang(Side::Left, -1.2f, 1.55f, 0.6f, 0.75f, ColourBlocks);
    hang(Side::Left, 5.6f, 1.5f, 0.7f, 0.5f, Hills);
    hang(Side::Right, 5.5f, 1.6f, 0.6f, 0.8f, Hills);
    hang(Side::Right, -6.2f, 1.5f, 0.55f, 0.55f, ColourBlocks);

    // The ticket desk by the door, with its till and a stand of tickets.
    b.Block(DarkOak, {-0.3f, 0.5f, -5.6f}, {1.9f, 1.0f, 0.7f}, 0.04f);
    b.Block(Oak, {-0.3f, 1.03f, -5.6f}, {2.0f, 0.06f, 0.8f}, 0.02f);
    b.Block(Ink, {-0.7f, 1.16f, -5.6f}, {0.36f, 0.2f, 0.3f}, 0.03f);
    b.Block(Coral, {0.2f, 1.12f, -5.7f}, {0.3f, 0.1f, 0.2f}, 0.02f);
    Solid(solids, "TicketDesk", {-0.3f, 0.5f, -5.6f}, {1.9f, 1.0f, 0.7f});

    // A free-standing wall down the middle of the hall, hung on both sides, and a bench before it.
    b.Block(Cream, {0, 1.3f, 1.6f}, {0.3f, 2.6f, 5.2f}, 0.03f);
    b.Slab(Mint, {0, 0.1f, 1.6f}, {0.34f, 0.2f, 5.24f});
    Solid(solids, "MiddleWall", {0, 1.3f, 1.6f}, {0.3f, 2.6f, 5.2f});
    for (const float side : {-1.f, 1.f}) {
        b.At({side * 0.19f, 1.55f, 0.4f}, engine::Euler(0, side * 90, 0),
             [&] { Framed(b, 0.8f, 0.6f, DarkOak, White, side < 0 ? Hills : ColourBlocks); });
        b.At({side * 0.19f, 1.55f, 2.9f}, engine::Euler(0, side * 90, 0),
             [&] { Framed(b, 0.6f, 0.8f, Gilt, White, side < 0 ? ColourBlocks : Hills); });
    }
    b.Block(Oak, {-2.0f, 0.42f, -0.6f}, {1.5f, 0.08f, 0.45f}, 0.03f);
    for (const float x : {-2.6f, -1.4f})
        b.Block(DarkOak, {x, 0.2f, -0.6f}, {0.08f, 0.4f, 0.38f}, 0.02f);
    Solid(solids, "Bench", {-2.0f, 0.25f, -0.6f}, {1.5f, 0.5f, 0.45f});

    // The street side: a bus shelter, benches, lamps and planters along the pavement.
    b.Block(Glass, {-4.2f, 1.2f, -10.7f}, {2.2f, 2.0f, 0.06f}, 0.02f);
    b.Block(Sky, {-4.2f, 2.25f, -10.3f}, {2.4f, 0.1f, 1.0f}, 0.03f);
    b.Rod(Stone, {-5.3f, 0, -10.7f}, {-5.3f, 2.2f, -10.7f}, 0.04f)
        .Rod(Stone, {-3.1f, 0, -10.7f}, {-3.1f, 2.2f, -10.7f}, 0.04f);
    Solid(solids, "Shelter", {-4.2f, 1.0f, -10.7f}, {2.2f, 2.0f, 0.1f});
    for (const float x : {-6.6f, -0.4f, 7.2f}) {
        b.Rod(Ink, {x, 0, -10.9f}, {x, 2.8f, -10.9f}, 0.05f);
        // The globes go into the glow brush and the poles into the lit one. No light component is
        // made here, so the globes look bright through their material alone.
        b.glow.Paint(Lamplight).Sphere({x, 2.9f, -10.9f}, 0.18f, 10);
    }
    for (const float x : {3.2f, 5.2f}) {
        b.Block(Terracotta, {x, 0.25f, -10.6f}, {0.9f, 0.5f, 0.5f}, 0.05f);
        b.Ball(DeepLeaf, {x - 0.2f, 0.65f, -10.6f}, 0.28f).Ball(Leaf, {x + 0.2f, 0.62f, -10.6f}, 0.25f);
        Solid(solids, "Planter", {x, 0.3f, -10.6f}, {0.9f, 0.6f, 0.5f});
    }

    // Hedges round the block keep everyone in sight.
    const float west = GroundX - GroundWidth / 2 + 0.3f, east = GroundX + GroundWidth / 2 - 0.3f;
    b.Block(DeepLeaf, {west, 0.45f, 0}, {0.6f, 0.9f, 29}, 0.2f)
        .Block(DeepLeaf, {east, 0.45f, 0}, {0.6f, 0.9f, 29}, 0.2f);
    b.Block(DeepLeaf, {GroundX, 0.45f, 14.2f}, {GroundWidth, 0.9f, 0.6f}, 0.2f);
    Solid(solids, "HedgeWest", {west, 0.5f, 0}, {0.6f, 1.0f, 29});
    Solid(solids, "HedgeEast", {east, 0.5f, 0}, {0.6f, 1.0f, 29});
    Solid(solids, "HedgeNorth", {GroundX, 0.5f, 14.2f}, {GroundWidth, 1.0f, 0.6f});
    // A barrier with nothing drawn for it. It spans z -14.5 to -14.1, just past the far edge of
    // the road at -14, and closes the one side of the block that has no hedge.
    Solid(solids, "StreetEdge", {GroundX, 0.5f, -14.3f}, {GroundWidth, 1.0f, 0.4f});

    // Bins in the alley.
    for (const float x : {-3.2f, -2.4f}) {
        b.Block(Leaf, {x, 0.5f, 12.8f}, {0.6f, 1.0f, 0.6f}, 0.05f)
            .Block(DeepLeaf, {x, 1.03f, 12.8f}, {0.66f, 0.08f, 0.66f}, 0.03f);
        Solid(solids, "Bin", {x, 0.5f, 12.8f}, {0.6f, 1.0f, 0.6f});
    }
    // The meshes are finished here, so whatever belongs to the shell must be drawn on the brush
    // before this call.
    b.PutOn(root);
}

// A door whose leaf swings open once its obstacle is off; shut, it stops rays as the walls do.
class SwingingDoor : public engine::Component {
public:
    Handle<Object> leaf;
    // The collider on the leaf, switched along with the obstacle.
    Handle<engine::Collider> panel;
    float openYaw = 100;

private:
    void Update() override
    {
        // The door's NavObstacle is the single record of shut or open. Whatever opens the door
        // disables that obstacle, and the collider and the swing follow from it here; enabling it
        // again would shut the door the same way.
        const auto* obstacle = Owner().Get<engine::NavObstacle>();
        if (!leaf || !obstacle)
            return;
        // The collider switches at once while the leaf is still swinging, so rays pass from the
        // first frame after opening. The comparison keeps the setter from being called when
        // nothing has changed.
        if (panel && panel->IsEnabled() != obstacle->IsEnabled())
            panel->SetEnabled(obstacle->IsEnabled());
        const float target = obstacle->IsEnabled() ? 0 : openYaw;
        // At this rate half a second covers 1 - e^-3, about 95% of the swing, or 95 of the 100
        // degrees.
        const float blend = 1 - std::exp(-6 * engine::Clock::DeltaTime());
        yaw += (target - yaw) * blend;
        leaf->SetLocalRotation(engine::Euler(0, yaw, 0));
    }

    // The current angle in degrees, carried from frame to frame. It starts at 0 because doors are
    // built with the obstacle on, that is, shut.
    float yaw = 0;
};

Object& Door(Object& root, const char* name, Vec3 at, uint32_t paint, bool locked)
{
    Object& door = Object::Create(name, &root);
    door.SetPosition(at);
    door.Add<Lock>().isLocked = locked;
    door.Add<engine::NavObstacle>(Vec3(DoorWidth, 2.4f, 0.5f), Vec3(0, 1.2f, 0));
    Object& hinge = Object::Create("Hinge", &door);
    // The hinge sits near the left edge, at x -0.85, so that turning it swings the leaf about its
    // side. The leaf's parts are then drawn 0.85 to the right, which puts the shut leaf back in
    // the middle of the doorway.
    hinge.SetLocalPosition({-DoorWidth / 2 + 0.05f, 0, 0});
    GalleryBrush b;
    b.Block(paint, {DoorWidth / 2 - 0.05f, 1.12f, 0}, {DoorWidth - 0.12f, 2.2f, 0.08f}, 0.03f);
    b.Block(Colors::Glass, {DoorWidth / 2 - 0.05f, 1.5f, -0.05f}, {DoorWidth - 0.6f, 0.9f, 0.02f}, 0.01f);
    b.Ball(Colors::Gilt, {DoorWidth - 0.3f, 1.05f, -0.07f}, 0.05f, 8);
    b.PutOn(hinge, 0.2f);
    // A child of the hinge, centred on the drawn leaf and of the same size, so the collider turns
    // with what is seen.
    Object& panel = Object::Create("Panel", &hinge);
    panel.SetLocalPosition({DoorWidth / 2 - 0.05f, 1.12f, 0});
    auto& swinging = door.Add<SwingingDoor>();
    swinging.leaf = hinge;
    swinging.panel = panel.Add<engine::Collider>(engine::ColliderShape::Box({DoorWidth - 0.12f, 2.2f, 0.08f}));
    return door;
}

Object& Van(Object& root, Object& solids)
{
    using namespace Colors;
    Object& van = Object::Create("Van", &root);
    van.SetPosition({6.4f, 0, 2.8f});
    // The van is modelled with its length along x; the turn lays that length along z and points
    // the windscreen towards positive z.
    van.SetRotation(engine::Euler(0, -90, 0));
    GalleryBrush b;
    b.Block(VanBlue, {0, 1.15f, 0}, {4.4f, 1.7f, 1.9f}, 0.2f);
    b.Block(White, {1.7f, 1.55f, 0}, {0.9f, 0.7f, 1.92f}, 0.08f);
    b.Block(Glass, {2.2f, 1.55f, 0}, {0.02f, 0.6f, 1.6f}, 0.02f);
    b.Block(White, {0, 1.0f, -0.96f}, {2.2f, 0.3f, 0.02f}, 0.02f);
    // The axle height equals the wheel radius, 0.36, so the wheels just touch the ground.
    for (const float x : {-1.4f, 1.4f})
        for (const float z : {-0.85f, 0.85f})
            b.Paint(Ink).Cylinder({x, 0.36f, z - 0.1f}, {x, 0.36f, z + 0.1f}, 0.36f, 12);
    b.PutOn(van, 0.35f);
    // The solid hangs under the unturned solids object, so its length and width are swapped by
    // hand to match the turned van. It does not follow the van: a new place or angle means
    // changing this box as well.
    Solid(solids, "VanBody", van.Position() + Vec3(0, 1.0f, 0), {1.9f, 2.0f, 4.4f});
    return van;
}

// Walks a figure's legs at the speed its navigation agent goes.
class Stride : public engine::Component {
    void Update() override
    {
        const auto* agent = Owner().Get<engine::NavAgent>();
        // The agent sits on the person and the figure on the spawned body below, hence the search
        // among the children.
        auto* figure = Owner().GetInChildren<engine::Figure>();
        if (!agent || !figure)
            return;
        // Takes the part of the velocity that points the way the person faces. Moving sideways
        // gives 0 and moving backwards is clamped to 0, so neither plays the forward walk.
        const float forward = std::max(0.f, glm::dot(agent->Velocity(), Owner().Forward()));
        engine::AnimatorOf(*figure).SetFloat("forwardSpeed", forward, 0.1f, engine::Clock::DeltaTime());
    }
};

using Outfit = void (CharacterGeneratorTovrenna::*)(Look&, GenderType);

Object& Person(Object& root, const std::string& name, Vec3 at, float yaw, GenderType gender, Outfit outfit, float speed)
{
    Object& person = Object::Create(name, &root);
    person.SetPosition(at);
    person.SetRotation(engine::Euler(0, yaw, 0));
    auto& agent = person.Add<engine::NavAgent>();
    agent.speed = speed;
    agent.acceleration = 30;
    agent.radius = 0.3f;
    Object* body = engine::Prefab::Spawn(gender == GenderType::Female ? "Prefabs/CharacterPrefabs/CharacterFemale"
                                                                      : "Prefabs/CharacterPrefabs/CharacterMale",
                                         &person);
    engine::Figure& figure = *body->Get<engine::Figure>();
    Look look = figure.Setup();
    const RaceType race =
        SharedRandom().Pick(std::array{RaceType::African, RaceType::Asian, RaceType::European, RaceType::Oceanian});
    CharacterGeneratorTovrenna().GenerateRandomCharacterBody(look, gender, race);
    CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, gender);
    // The outfit is applied after the random clothes. Passing null, as the patrons do, leaves
    // those clothes as they are.
    if (outfit)
        (CharacterGeneratorTovrenna().*outfit)(look, gender);
    // Body, clothes and outfit are all written into the local look first, so this call has to come
    // after them.
    figure.Apply(look);
    figure.SetAge(SharedRandom().Next(22, 66));
    // Seen from some thirty metres, a coarser body shows the same person and costs half the drawing.
    figure.ForceDetailLevel(2);
    engine::AnimatorOf(figure);
    person.Add<Stride>();
    return person;
}

GenderType AnyGender()
{
    return SharedRandom().Next(2) == 0 ? GenderType::Male : GenderType::Female;
}

// Lights the set for the hour: a warm sun by day, a blue dusk, and the hall's lamps at night.
class Daylight : public engine::Component {
public:
    Handle<Blackboard> blackboard;
    Handle<engine::Light> sun;
    Handle<engine::Camera> camera;
    Handle<engine::Light> hallLamp;

private:
    void Update() override
    {
        if (!blackboard || !sun || !camera)
            return;
        const float hour = blackboard->timeOfDay;
        // Full day is 6 to 20 with both ends included. The half light matches 5 and 21 exactly, so
        // it relies on whole hours: 20.5 would count as night.
        const float day = hour >= 6 && hour <= 20 ? 1.f : hour == 5 || hour == 21 ? 0.5f : 0.f;
        const float blend = 1 - std::exp(-3 * engine::Clock::DeltaTime());
        // Eases towards the hour's level instead of jumping when the hour changes; after one
        // second about 95% of the change is done. All the colours and brightnesses below are mixed
        // from this one value.
        light += (day - light) * blend;
        sun->brightness = 0.18f + 0.5f * light;
        sun->color = engine::Mix(engine::Color::FromHex(0x9DB2FF), engine::Color::FromHex(0xFFF4E2), light);
        camera->background = engine::Mix(engine::Color::FromHex(0x1F2A4D), engine::Color::FromHex(0xCDE7F7), light);
        camera->skyLight = engine::Mix(engine::Color::FromHex(0x4A5680), engine::Color{0.8f, 0.81f, 0.86f}, light);
        camera->groundLight = engine::Mix(engine::Color::FromHex(0x3A3550), engine::Color{0.68f, 0.63f, 0.62f}, light);
        // By day the lamp is off altogether, so that it costs no drawing.
        if (hallLamp) {
            hallLamp->brightness = 0.9f * (1 - light);
            // The easing approaches 1 ever more slowly, so a threshold just below it decides when
            // the lamp goes off; from full night that takes about 1.3 seconds. The lamp must stay
            // on an object of its own: this component sits on the root and keeps running while the
            // lamp's object is inactive, which is how it can switch it back on.
            if (const bool lit = light < 0.98f; hallLamp->Owner().IsActive() != lit)
                hallLamp->Owner().SetActive(lit);
        }
    }

    // From 0 for night to 1 for day. It starts at day, so a gallery opened in the dark fades down
    // over its first second or so.
    float light = 1;
};

// The wall clock's hand follows the blackboard's hour.
class ClockHand : public engine::Component {
public:
    Handle<Blackboard> blackboard;

private:
    void Update() override
    {
        if (blackboard)
            Owner().SetLocalRotation(engine::Euler(0, 0, -30 * blackboard->timeOfDay));
    }
};

void WallClock(Object& root, Blackboard& blackboard)
{
    Object& clock = Object::Create("WallClock", &root);
    clock.SetPosition({-2.2f, 2.45f, HallBack - Wall / 2 - 0.03f});
    GalleryBrush face;
    // The layers step towards -z, into the hall: a dark disc of radius 0.34, a white one of 0.29
    // that leaves a 5 cm rim, then the marks.
    face.Paint(Colors::Ink).Cylinder({0, 0, 0.02f}, {0, 0, -0.04f}, 0.34f, 20);
    face.Paint(Colors::White).Cylinder({0, 0, -0.04f}, {0, 0, -0.05f}, 0.29f, 20);
    for (int mark = 0; mark < 12; ++mark) {
        const float angle = glm::radians(30.f * mark);
        face.Slab(Colors::Ink, {0.24f * std::sin(angle), 0.24f * std::cos(angle), -0.055f}, Vec3(0.03f));
    }
    face.PutOn(clock, 0.2f);
    Object& hand = Object::Create("HourHand", &clock);
    // The fronts of the marks reach z -0.07, so the hand, 0.01 thick and centred there, stands 5
    // mm proud of them.
    hand.SetLocalPosition({0, 0, -0.07f});
    GalleryBrush h;
    // The bar is drawn from y -0.01 to 0.19, so the pivot lies at the object's origin and turning
    // the object sweeps the tip round.
    h.Slab(Colors::Coral, {0, 0.09f, 0}, {0.04f, 0.2f, 0.01f}).Ball(Colors::Coral, Vec3(0), 0.03f, 8);
    h.PutOn(hand);
    hand.Add<ClockHand>().blackboard = blackboard;
}

// The display over the live picture: the hour, whether the gallery is open, and what the robber is up to.
class GalleryHud : public UIView {
public:
    explicit GalleryHud(Gallery gallery) : gallery(std::move(gallery)) {}

private:
    void Awake() override
    {
        if (auto* camera = gallery.camera ? gallery.camera->Get<engine::Camera>() : nullptr)
            camera->ShowIn(Find("Picture"));
        if (gallery.blackboard) {
            // Gives the blackboard the label to hold and fills in the starting hour once. This
            // class's Update does not write the clock.
            gallery.blackboard->clock = Find("Clock");
            Find("Clock").SetText(Blackboard::ClockText(gallery.blackboard->timeOfDay));
        }
        Find("Close").OnTap(
            [] { MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.3f); });
    }

    void Update() override
    {
        if (!gallery.blackboard || !gallery.robber)
            return;
        const Blackboard& board = *gallery.blackboard;
        // Both ends count as open: at exactly closeTime the label still reads "Open".
        const bool open = board.timeOfDay >= static_cast<float>(board.openTime) &&
                          board.timeOfDay <= static_cast<float>(board.closeTime);
        Find("Status").SetText(open ? "Open" : "Closed");
        Find("Waiting").SetText(fmt::format("{} waiting for a ticket", board.patrons.size()));
        Find("Robber").SetText(fmt::format("Robber's money: {}", gallery.robber->money));
        // The cop is optional here, unlike the blackboard and the robber; without him the label
        // keeps the text it had.
        if (gallery.cop)
            Find("Chases").SetText(
                fmt::format("Chases: {} · Escapes: {}", gallery.cop->Chases(), gallery.robber->Escapes()));
        Find("Stolen").SetText(fmt::format("Stolen: {} of {}", gallery.PiecesStolen(), gallery.art.size()));
    }

    Gallery gallery;
};

// Carries the starting hour across the scene load, because BuildScene takes no arguments. The
// default of 5 applies when the scene is built without Open having been called.
struct Request {
    float startHour = 5;
};

} // namespace

int Gallery::PiecesStolen() const
{
    // A piece counts as stolen when it still exists but has been deactivated. One being carried is
    // still active and does not count yet, and an empty handle is not counted either.
    return static_cast<int>(
        std::ranges::count_if(art, [](const Handle<Object>& piece) { return piece && !piece->IsActive(); }));
}

Gallery BuildGallery(Object& root, float startHour)
{
    Gallery gallery;
    Object& set = Object::Create("GallerySet", &root);
    Object& solids = Object::Create("Solids", &set);
    set.Add<engine::NavSurface>();
    BuildShell(set, solids);

    auto& blackboard = Object::Create("Blackboard", &root).Add<Blackboard>();
    blackboard.timeOfDay = startHour;
    gallery.blackboard = blackboard;
    WallClock(set, blackboard);

    // The doors stand outside the set, so that their panels stop rays without cutting the floor's mesh. Their locks
    // are the scene's: a gallery opened at night has its front door locked, one opened by day has it unlocked, and
    // nothing turns a lock or shuts a door that someone has passed.
    const float firstHour = startHour + 1 > 23 ? 0 : startHour + 1;
    // The lock is judged by the hour after the start, wrapped past 23. Starting at 5 gives 6 and
    // an unlocked door, 20 gives 21 and a locked one, and 23 wraps to 0, which is locked too.
    Object& front = Door(root, "FrontDoor", {FrontDoorX, 0, HallFront}, Colors::Coral, firstHour < 6 || firstHour > 20);
    Object& back = Door(root, "BackDoor", {HallX, 0, BackDoorZ}, Colors::Lilac, false);
    // Turns the door's width from x to z, to lie in the east wall. The hinge, leaf and panel are
    // children of the door and turn with it.
    back.SetRotation(engine::Euler(0, -90, 0));
    gallery.frontDoor = front;
    gallery.backDoor = back;
    Object& van = Van(set, solids);
    gallery.van = van;

    Object& harbour = HangArt(set, "HarbourAtDawn", Side::Back, -2.3f, HarbourAtDawn, 1.2f, 0.8f);
    Object& lady = HangArt(set, "BlueLady", Side::Back, 1.5f, BlueLady, 0.6f, 0.8f);
    Object& orchard = HangArt(set, "OrchardInMay", Side::Left, 2.6f, OrchardInMay, 1.0f, 0.7f);
    Object& swimmers = HangArt(set, "NightSwimmers", Side::Right, 1.6f, NightSwimmers, 1.0f, 0.75f);
    Object& diamond = ShowOnPlinth(set, solids, "Diamond", {1.9f, 0, -1.6f}, DiamondModel, true);
    Object& hare = ShowOnPlinth(set, solids, "BronzeHare", {-2.0f, 0, -3.0f}, HareModel, false);
    // The robber, the patrons and the gallery all get this same list. Its length is the total in
    // the display, as in "Stolen: 2 of 6", so a new piece must be added here to be counted.
    std::vector<ObjectHandle> art{harbour, lady, orchard, swimmers, diamond, hare};
    gallery.art = art;

    Object& points = Object::Create("PatrolPoints", &set);
    std::vector<ObjectHandle> patrol;
    const std::pair<const char*, Vec3> route[] = {{"Patrol Point A", {-2.9f, 0, -6.2f}},
                                                  {"Patrol Point B", {-2.9f, 0, 6.4f}},
                                                  {"Patrol Point C", {-1.0f, 0, 6.6f}},
                                                  {"Patrol Point D", {-1.2f, 0, -3.0f}}};
    for (const auto& [name, at] : route) {
        Object& point = Object::Create(name, &points);
        point.SetPosition(at);
        patrol.push_back(point);
    }

    // People hang under the root like the doors, not under the set, so that the colliders added
    // below do not cut the floor's mesh.
    Object& people = Object::Create("People", &root);
    Object& copObject =
        Person(people, "Cop", route[0].second, 90, AnyGender(), &CharacterGeneratorTovrenna::CreateOutfit_Police, 5);
    Object& robberObject = Person(people, "Robber", van.Position() + Vec3(-1.4f, 0, -2.8f), 180, GenderType::Male,
                                  &CharacterGeneratorTovrenna::CreateOutfit_PersonnelHacker, 9);
    // Just these two get colliders, so rays can meet the cop and the robber while patrons and the
    // worker let them through. The capsule is centred at 0.9, half its height, so that it stands
    // on the floor.
    for (Object* tagged : {&copObject, &robberObject})
        tagged->Add<engine::Collider>(engine::ColliderShape::Capsule(0.32f, 1.8f, {0, 0.9f, 0}));
    copObject.SetTag("Cop");
    robberObject.SetTag("Robber");

    auto& cop = copObject.Add<Cop>();
    cop.patrolPoints = patrol;
    // The cop and the robber refer to each other, so both objects have to exist before either
    // behaviour is filled in.
    cop.robber = robberObject;
    gallery.cop = cop;

    auto& robber = robberObject.Add<RobberBehaviour>();
    robber.art = art;
    robber.diamond = diamond;
    robber.painting = harbour;
    robber.van = van;
    robber.frontdoor = front;
    robber.backdoor = back;
    robber.cop = copObject;
    gallery.robber = robber;

    // Drawn once and kept, because the body and the choice of suit or dress must agree; a second
    // draw could give a different answer.
    const GenderType workerGender = AnyGender();
    Object& workerObject =
        Person(people, "Worker", {-0.3f, 0, -4.7f}, 180, workerGender,
               workerGender == GenderType::Male ? &CharacterGeneratorTovrenna::CreateOutfit_ManSuit
                                                : &CharacterGeneratorTovrenna::CreateOutfit_LadyDress,
               5);
    Object& office = Object::Create("Office", &set);
    // The same spot the worker starts from, about half a metre behind the ticket desk. The
    // worker's yaw of 180 faces the desk and the street door.
    office.SetPosition({-0.3f, 0, -4.7f});
    auto& worker = workerObject.Add<Worker>();
    worker.office = office;
    gallery.worker = worker;

    Object& homes = Object::Create("Homes", &set);
    // Holds six positions. A larger PatronCount would leave the extra ones at x 0, and a smaller
    // one would not compile.
    const float homeX[PatronCount] = {-6.4f, -4.6f, -3.0f, -0.2f, 2.8f, 5.6f};
    for (int i = 0; i < PatronCount; ++i) {
        Object& home = Object::Create(fmt::format("Home {}", i + 1), &homes);
        // Homes alternate between z -10 and -9.5, both on the pavement, so the patrons do not
        // stand in one straight row.
        home.SetPosition({homeX[i], 0, -10.0f + (i % 2) * 0.5f});
        Object& patronObject =
            Person(people, fmt::format("Patron {}", i + 1), home.Position(), 0, AnyGender(), nullptr, 9);
        auto& patron = patronObject.Add<PatronBehaviour>();
        patron.art = art;
        patron.frontdoor = front;
        patron.homeBase = home;
        gallery.patrons.push_back(patron);
    }

    Object& sunObject = Object::Create("Sun", &root);
    sunObject.SetRotation(engine::LookRotation(Vec3(0.35f, -0.85f, 0.45f)));
    auto& sun = sunObject.Add<engine::Light>();
    Object& lampObject = Object::Create("HallLamp", &root);
    lampObject.SetPosition({0, 4.5f, 0});
    // Starts dark; Daylight sets its brightness. The range of 14 covers the hall, whose far floor
    // corners are about 10 m from the lamp.
    auto& lamp = lampObject.Add<engine::Light>(engine::Light::Kind::Point, engine::Color::FromHex(0xFFE3B0), 0.f);
    lamp.range = 14;
    lamp.castsShadows = false;

    Object& lens = Object::Create("GalleryCamera", &root);
    auto& camera = lens.Add<engine::Camera>(root);
    camera.fieldOfView = 44;
    camera.farClip = 120;
    // Seen from thirty metres, the figures' edges are small enough to go unsmoothed, which halves the drawing.
    camera.smoothEdges = false;
    const Vec3 focus(1.0f, 0, -0.9f);
    // Stands 28.5 m up and 16.5 m back on the street side, about 33 m from the focus and looking
    // down at some 60 degrees. This is the side on which the front wall is drawn low, so moving
    // the camera to another side would put a full-height wall in the view.
    lens.SetPosition(focus + Vec3(0, 28.5f, -16.5f));
    lens.SetRotation(engine::LookRotation(focus - lens.Position()));
    gallery.camera = lens;

    auto& daylight = root.Add<Daylight>();
    daylight.blackboard = blackboard;
    daylight.sun = sun;
    daylight.camera = camera;
    daylight.hallLamp = lamp;
    return gallery;
}

void Open(float startHour)
{
    // Must be stored before the load is requested, since BuildScene reads it when the scene is
    // built.
    engine::RunWide<Request>().startHour = startHour;
    engine::World::RegisterScene(SceneName, BuildScene);
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void BuildScene()
{
    Object& root = Object::Create("BehaviourTreeGallery");
    // Built before the display is spawned, because the display takes its handles from the finished
    // gallery.
    const Gallery gallery = BuildGallery(root, engine::RunWide<Request>().startHour);
    UIViewService::SpawnUIView<GalleryHud>(HudPath, false, gallery);
    MainSceneTransitionManager::PlaySceneTransition();
}

} // namespace TOVRENNA_FILES::Scripts::GalleryScene
