/*
 * Builds cars from simple shapes: a body style gives the measures and driving figures, and
 * BuildCar assembles drawn parts, colliders, wheels, sounds and controllers under one root. The
 * prefabs at the end call BuildCar, and CarPrefabs::Spawn asks for them by path. Meshes come from
 * a shared cache keyed by what they depend on, so cars built alike hold the same mesh. A car
 * carries two looks, CarModel in many parts and BakedModel in two meshes, and SetCarDriven swaps
 * them as it turns physics and sound on or off. Baking has to follow the building of the parts.
 */
#include "scripts/city/vehicles/car_models.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/prefab.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/city/vehicles/police_light_bar.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_drift.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_light_system.h"
#include "scripts/city/vehicles/rv_mesh_deformer.h"
#include "scripts/city/vehicles/rv_spring_balance.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/foundation/content/load_json_service.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

// These colours are the same for every car, so a mesh painted with them alone, such as the glass
// or a wheel, can be cached without the car's paint in its key.
constexpr uint32_t Glass = 0x4B6486, Tyre = 0x2E3038, Rim = 0xDDE3EC, Trim = 0x474B57, Lamp = 0xFFF4D0,
                   TailRed = 0xFF3B47, Interior = 0x3B3F4C, SeatCloth = 0x5A6070, Chrome = 0xF2F4F8;

// The measures of each body, as a friendly toy car would have them: big wheels, a deep body, a bubble of glass.
const std::map<CarBodyStyle, CarShape> Shapes = {
    {CarBodyStyle::Hatchback, {3.9f, 1.78f, 0.62f, 0.2f, 2.05f, 0.62f, -0.35f, 0.18f, 0.34f, 2.5f}},
    {CarBodyStyle::Sedan, {4.5f, 1.82f, 0.6f, 0.2f, 2.1f, 0.6f, -0.15f, 0.14f, 0.34f, 2.75f}},
    {CarBodyStyle::Wagon, {4.6f, 1.84f, 0.62f, 0.2f, 2.7f, 0.62f, -0.5f, 0.14f, 0.35f, 2.8f}},
    {CarBodyStyle::SUV, {4.6f, 1.95f, 0.8f, 0.3f, 2.6f, 0.68f, -0.35f, 0.12f, 0.42f, 2.8f}},
    {CarBodyStyle::Pickup, {5.1f, 1.95f, 0.78f, 0.32f, 1.6f, 0.7f, 0.45f, 0.12f, 0.42f, 3.2f, false, true}},
    {CarBodyStyle::Van, {4.9f, 1.95f, 0.95f, 0.22f, 3.9f, 0.95f, -0.4f, 0.3f, 0.38f, 3.1f}},
    {CarBodyStyle::Convertible, {4.3f, 1.82f, 0.55f, 0.17f, 1.5f, 0.38f, -0.3f, 0.16f, 0.34f, 2.6f, true}},
    {CarBodyStyle::Coupe, {4.4f, 1.85f, 0.55f, 0.17f, 1.9f, 0.52f, -0.2f, 0.18f, 0.35f, 2.65f}},
    {CarBodyStyle::Supercar, {4.5f, 1.98f, 0.5f, 0.14f, 1.8f, 0.46f, 0.05f, 0.22f, 0.37f, 2.7f}},
};

// Lifts the paint 16 % of the way to white: a channel of 0 becomes 0.16, one of 0.5 becomes 0.58,
// and one of 1 stays as it is. BuildCar does this once and uses the result for the shell, the door
// and the cache keys alike, so the door matches the body.
Color Pastel(Color paint)
{
    return engine::Mix(paint, {1, 1, 1}, 0.16f);
}

// Reads exactly "#" and six hex digits, in either case. A wrong length, a missing "#" or one bad
// digit gives the fallback for the whole colour, never a half-read one.
Color ParseHex(std::string_view text, Color fallback)
{
    if (text.size() != 7 || text[0] != '#')
        return fallback;
    // Each digit shifts the earlier ones up by four bits: "#9A..." gives 9, then 9 * 16 + 10 =
    // 154. Six digits fill 24 bits, so the value cannot overflow.
    uint32_t value = 0;
    for (const char digit : text.substr(1)) {
        // The cast matters: isdigit is undefined for a negative char, which a byte of non-English
        // text can be.
        const int nibble = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                           : digit >= 'a' && digit <= 'f'                  ? digit - 'a' + 10
                           : digit >= 'A' && digit <= 'F'                  ? digit - 'A' + 10
                                                                           : -1;
        if (nibble < 0)
            return fallback;
        value = value * 16 + static_cast<uint32_t>(nibble);
    }
    return Color::FromHex(value);
}

// Cars of one body, paint and livery are alike to the last corner, and the town parks a dozen of them: each mesh is
// made once while any car shows it, and shared by every car built the same way. A dent copies the mesh it bends.
class SharedCarMeshes {
public:
    // Gives the living mesh of that key, or calls build and remembers the result. The map holds
    // weak pointers, so the mesh lives only as long as somebody keeps the returned pointer, here
    // mostly the renderers of the cars.
    template <class Build>
    engine::Mesh Get(const std::string& key, Build build)
    {
        // A new key gets an empty weak pointer, which locks to null just as an expired one does,
        // so a first build and a rebuild take the same path.
        std::weak_ptr<const engine::MeshData>& kept = meshes[key];
        engine::Mesh mesh = kept.lock();
        if (!mesh) {
            mesh = build();
            kept = mesh;
        }
        if (meshes.size() > std::exchange(sweptAt, meshes.size()) * 2)
            std::erase_if(meshes, [](const auto& entry) { return entry.second.expired(); });
        return mesh;
    }

private:
    std::unordered_map<std::string, std::weak_ptr<const engine::MeshData>> meshes;
    size_t sweptAt = 16;
};

// The key has to name everything that build reads. On a hit build is not called at all, so a
// measure or colour left out of the key would give a car the mesh of a different one. The prefix,
// such as "door/", keeps different parts of one body apart.
template <class Build>
engine::Mesh SharedCarMesh(const std::string& key, Build build)
{
    return engine::RunWide<SharedCarMeshes>().Get(key, build);
}

// Four decimals are kept for each channel, so colours that agree that far share their meshes.
std::string KeyOf(Color color)
{
    return fmt::format("{:.4f},{:.4f},{:.4f},{:.4f}", color.r, color.g, color.b, color.a);
}

// A box whose top is narrower and shorter than its base, such as the glass over a cabin.
void Hull(MeshBuilder& mesh, Vec3 base, Vec2 bottom, Vec2 top, float height, float topShift)
{
    // The base point is the middle of the lower rectangle, not of the whole shape. In both sizes x
    // is the width and y the depth along z.
    const float y0 = base.y, y1 = base.y + height;
    const Vec3 b[4] = {{base.x - bottom.x / 2, y0, base.z - bottom.y / 2},
                       {base.x + bottom.x / 2, y0, base.z - bottom.y / 2},
                       {base.x + bottom.x / 2, y0, base.z + bottom.y / 2},
                       {base.x - bottom.x / 2, y0, base.z + bottom.y / 2}};
    // The shift moves the upper rectangle along z alone, which makes one end steeper than the
    // other.
    const float tz = base.z + topShift;
    const Vec3 t[4] = {{base.x - top.x / 2, y1, tz - top.y / 2},
                       {base.x + top.x / 2, y1, tz - top.y / 2},
                       {base.x + top.x / 2, y1, tz + top.y / 2},
                       {base.x - top.x / 2, y1, tz + top.y / 2}};
    // The corners of each face run counter-clockwise seen from outside, which is what turns its
    // front outwards; the remainder joins the last side back to corner 0.
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        mesh.Quad(b[next], b[side], t[side], t[next]);
    }
    // Closes the top. No face is made for the bottom, so the shape must stand on or in something
    // that hides its open underside.
    mesh.Quad(t[3], t[2], t[1], t[0]);
}

// The wheel lies around the origin with its axle along x and looks the same on both ends, so one
// mesh serves the left and the right of a car.
engine::Mesh WheelMesh(float radius)
{
    const float half = 0.13f;
    MeshBuilder mesh;
    mesh.Paint(Tyre).Cylinder({-half, 0, 0}, {half, 0, 0}, radius, 18);
    // Each layer reaches a few millimetres further out than the one below it, here 0.005 beyond
    // the tyre. Ends in the same plane would flicker against each other.
    mesh.Paint(Trim).Cylinder({-half - 0.005f, 0, 0}, {half + 0.005f, 0, 0}, radius * 0.72f, 16);
    for (const float side : {-1.f, 1.f}) {
        mesh.Paint(Rim).Cylinder({side * (half - 0.01f), 0, 0}, {side * (half + 0.012f), 0, 0}, radius * 0.6f, 16);
        mesh.Paint(Chrome).Sphere({side * (half + 0.02f), 0, 0}, radius * 0.16f, 10);
        // Five knobs at steps of 72 degrees, set at 0.36 of the radius, between the hub at the
        // centre and the edge of the rim at 0.6.
        for (int spoke = 0; spoke < 5; ++spoke) {
            const float angle = glm::radians(72.f * spoke);
            const Vec3 at{side * (half + 0.016f), std::sin(angle) * radius * 0.36f, std::cos(angle) * radius * 0.36f};
            mesh.Paint(Trim).Sphere(at, radius * 0.08f, 8);
        }
    }
    return mesh.Finish();
}

// The painted shell: body, bonnet and boot, the roof, bumpers, arches and mirrors.
engine::Mesh BodyMesh(const CarShape& s, Color paint, CarLivery livery)
{
    // Car space has its origin on the ground under the middle of the car, with the nose towards +z
    // and the driver's side at -x. The other part builders and the colliders rely on the same
    // axes.
    MeshBuilder mesh;
    // The top of the body without the cabin: for a sedan 0.2 + 0.6 = 0.8, with the middle of the
    // body at 0.5. Roof, glass and light bar are stacked from this height.
    const float top = s.clearance + s.bodyHeight;
    const float mid = s.clearance + s.bodyHeight / 2;
    mesh.Paint(paint).RoundedBox({0, mid, 0}, {s.width, s.bodyHeight, s.length}, 0.16f);

    // The bonnet falls away towards the nose.
    const float noseZ = s.length / 2 - 0.05f;
    mesh.Paint(paint).Quad(
        {s.width / 2 - 0.08f, top - 0.01f, noseZ - 0.9f}, {-s.width / 2 + 0.08f, top - 0.01f, noseZ - 0.9f},
        {-s.width / 2 + 0.12f, top - s.bonnetSlope, noseZ}, {s.width / 2 - 0.12f, top - s.bonnetSlope, noseZ});

    // The band is a box 0.02 wider than the body, so it stands out 0.01 on each flank and is
    // hidden inside the shell everywhere else.
    if (livery == CarLivery::Police) {
        mesh.Paint(0x2F5DB8).RoundedBox({0, s.clearance + s.bodyHeight * 0.38f, 0},
                                        {s.width + 0.02f, s.bodyHeight * 0.34f, s.length * 0.62f}, 0.06f);
    }
    if (livery == CarLivery::Taxi) {
        // Eight checks of 0.2 with their centres from -0.7 to 0.7 meet edge to edge and cover -0.8
        // to 0.8 along the flank, dark and white by turns.
        for (int check = 0; check < 8; ++check)
            for (const float side : {-1.f, 1.f})
                mesh.Paint(check % 2 ? 0x2E3038 : 0xFFFFFF)
                    .Box({side * (s.width / 2 + 0.005f), mid + 0.02f, -0.7f + check * 0.2f}, {0.02f, 0.1f, 0.2f});
    }

    // Bumpers, a grille and the arches over the wheels.
    for (const float end : {-1.f, 1.f})
        mesh.Paint(Trim).RoundedBox({0, s.clearance + 0.14f, end * (s.length / 2 - 0.02f)},
                                    {s.width + 0.04f, 0.2f, 0.16f}, 0.07f);
    // The grille is 0.06 deep and centred 0.01 behind the nose, so it shows 0.02 in front of it.
    mesh.Paint(Interior).RoundedBox({0, mid + 0.02f, s.length / 2 - 0.01f},
                                    {s.width * 0.42f, s.bodyHeight * 0.3f, 0.06f}, 0.03f);
    for (const float side : {-1.f, 1.f})
        for (const float end : {-1.f, 1.f})
            mesh.Paint(Interior).Cylinder({side * (s.width / 2 - 0.02f), s.wheelRadius, end * s.wheelBase / 2},
                                          {side * (s.width / 2 + 0.012f), s.wheelRadius, end * s.wheelBase / 2},
                                          s.wheelRadius + 0.06f, 18);

    // The roof over the glass, or an open top with its seats on show.
    const float roofY = top + s.cabinHeight;
    if (!s.openTop) {
        // The roof plate is 0.08 thick and centred 0.03 above the glass, so its underside sinks
        // 0.01 into the glass and leaves no slit. Its upper face lies 0.07 above the cabin height,
        // which the light bar and the taxi sign build on.
        mesh.Paint(paint).RoundedBox({0, roofY + 0.03f, s.cabinShift + s.cabinLength * 0.06f},
                                     {s.width * 0.8f, 0.08f, s.cabinLength * 0.74f}, 0.04f);
        for (const float side : {-1.f, 1.f})
            mesh.Paint(paint).RoundedBox({side * (s.width * 0.44f), top + 0.18f, s.cabinShift + s.cabinLength * 0.38f},
                                         {0.14f, 0.08f, 0.16f}, 0.03f);
    } else {
        // The body below is a closed box, so the open cabin is a dark mat laid on its top with the
        // seats standing on it.
        mesh.Paint(Interior).RoundedBox({0, top + 0.01f, s.cabinShift - 0.1f}, {s.width * 0.82f, 0.05f, s.cabinLength},
                                        0.02f);
        for (const float side : {-1.f, 1.f}) {
            mesh.Paint(SeatCloth).RoundedBox({side * 0.38f, top + 0.12f, s.cabinShift - 0.25f}, {0.5f, 0.22f, 0.5f},
                                             0.08f);
            mesh.Paint(SeatCloth).RoundedBox({side * 0.38f, top + 0.36f, s.cabinShift - 0.5f}, {0.5f, 0.5f, 0.14f},
                                             0.07f);
        }
    }
    if (s.bed) {
        // The bed fills the space from the tail to the back of the cabin. For the pickup the tail
        // is at -2.55 and the cabin ends at 0.45 - 0.8 = -0.35, so the middle is -1.45.
        const float bedZ = -s.length / 2 + (s.length / 2 + s.cabinShift - s.cabinLength / 2) / 2;
        // The same space less 0.25 for its ends: 2.2 - 0.25 = 1.95 for the pickup. A style with a
        // bed needs a cabin that ends well ahead of the tail, or this length falls to nothing or
        // below.
        const float bedLength = s.length / 2 + s.cabinShift - s.cabinLength / 2 - 0.25f;
        // The floor's upper face lies 0.009 above the body, just enough to be drawn over the
        // paint.
        mesh.Paint(Interior).Box({0, top + 0.004f, bedZ}, {s.width - 0.24f, 0.01f, bedLength});
        for (const float side : {-1.f, 1.f})
            mesh.Paint(paint).RoundedBox({side * (s.width / 2 - 0.07f), top + 0.08f, bedZ}, {0.14f, 0.16f, bedLength},
                                         0.04f);
        mesh.Paint(paint).RoundedBox({0, top + 0.08f, bedZ - bedLength / 2}, {s.width, 0.16f, 0.12f}, 0.04f);
    }
    return mesh.Finish();
}

engine::Mesh GlassMesh(const CarShape& s)
{
    MeshBuilder mesh;
    const float top = s.clearance + s.bodyHeight;
    if (s.openTop) {
        // Only a windscreen.
        mesh.Paint(Glass).Quad({-s.width * 0.42f, top, s.cabinShift + s.cabinLength / 2},
                               {s.width * 0.42f, top, s.cabinShift + s.cabinLength / 2},
                               {s.width * 0.4f, top + s.cabinHeight, s.cabinShift + s.cabinLength / 2 - 0.3f},
                               {-s.width * 0.4f, top + s.cabinHeight, s.cabinShift + s.cabinLength / 2 - 0.3f});
        return mesh.Finish();
    }
    mesh.Paint(Glass);
    // The glass starts 0.02 inside the body and is made 0.02 taller to match, so its upper edge
    // still ends at the cabin height, where the roof plate expects it.
    Hull(mesh, {0, top - 0.02f, s.cabinShift}, {s.width * 0.88f, s.cabinLength},
         {s.width * 0.78f, s.cabinLength * 0.72f}, s.cabinHeight + 0.02f, s.cabinLength * 0.04f);
    return mesh.Finish();
}

engine::Mesh LensMesh(const CarShape& s, uint32_t color, bool front, float inset, float size)
{
    MeshBuilder mesh;
    // Front lamps sit lower because the bonnet falls towards the nose. On a sedan the rear ones
    // are at 0.2 + 0.6 * 0.72 = 0.632 and the front ones 0.14 * 0.6 = 0.084 below that.
    const float y = s.clearance + s.bodyHeight * 0.72f - (front ? s.bonnetSlope * 0.6f : 0);
    const float z = (front ? 1 : -1) * (s.length / 2 - 0.03f);
    // One mesh holds the left and the right lamp, so a pair is always switched together. The inset
    // is counted inwards from the flank.
    for (const float side : {-1.f, 1.f})
        mesh.Paint(color).Ellipsoid({side * (s.width / 2 - inset), y, z}, {size, size * 0.6f, 0.06f}, 12);
    return mesh.Finish();
}

engine::Mesh DoorMesh(const CarShape& s, Color paint, float length)
{
    MeshBuilder mesh;
    const float height = s.bodyHeight * 0.78f;
    // The panel runs from z = 0 back to -length, so the origin is the hinge and turning the door
    // object swings the panel about its front edge. The outside faces -x, where the handle is
    // added.
    mesh.Paint(paint).RoundedBox({-0.012f, 0, -length / 2}, {0.03f, height, length}, 0.012f);
    mesh.Paint(Chrome).RoundedBox({-0.035f, height * 0.25f, -length + 0.2f}, {0.025f, 0.04f, 0.16f}, 0.012f);
    return mesh.Finish();
}

engine::Mesh LightBarMesh(uint32_t color, float side)
{
    MeshBuilder mesh;
    // Side -1 or 1 picks the half. Each is 0.44 wide and centred 0.24 out, from 0.02 to 0.46,
    // which leaves a gap of 0.04 between the two.
    mesh.Paint(color).RoundedBox({side * 0.24f, 0, 0}, {0.44f, 0.12f, 0.22f}, 0.05f);
    return mesh.Finish();
}

// Adds a drawn child to the parent. Most meshes are already built in car space and keep the
// default place at the parent's origin; a mesh built around its own origin, such as a wheel, has
// to be given one.
engine::Object& Part(engine::Object& parent, const char* name, engine::Mesh mesh, engine::Material material,
                     Vec3 at = Vec3(0))
{
    engine::Object& part = engine::Object::Create(name, &parent);
    part.SetLocalPosition(at);
    part.Add<engine::MeshRenderer>(std::move(mesh), material);
    return part;
}

struct Tuning {
    float mass, torque, maxSpeed, steer;
    CarDriveType drive;
};

// The driving figures hang on the body style alone, so paint and livery change nothing in how a
// car drives. Hatchback, sedan and wagon take the default row.
Tuning TuningOf(CarBodyStyle style)
{
    switch (style) {
    case CarBodyStyle::SUV:
    case CarBodyStyle::Pickup: return {1700, 2600, 150, 28, CarDriveType::FourWheel};
    case CarBodyStyle::Van: return {1800, 2400, 130, 28, CarDriveType::RearWheel};
    case CarBodyStyle::Coupe:
    case CarBodyStyle::Convertible: return {1250, 2000, 200, 30, CarDriveType::RearWheel};
    case CarBodyStyle::Supercar: return {1300, 2500, 250, 30, CarDriveType::RearWheel};
    default: return {1200, 1700, 160, 32, CarDriveType::FrontWheel};
    }
}

// The parts that a parked car shows, in the car's own space: its lamps, or all the rest.
engine::Mesh BakeParts(const engine::Object& root, const engine::Object& model, bool lamps)
{
    MeshBuilder into;
    // Undoing the root's own turn makes the result the same whichever way the car faces. It has to
    // be, because the mesh baked from the first car is reused for later ones standing elsewhere.
    const engine::Quat unturn = glm::inverse(root.Rotation());
    for (const engine::MeshRenderer* part : model.GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Object& owner = part->Owner();
        // The dark opening belongs behind an open door, and a parked car's door is shut. It is
        // known by its name, so a new name for that part has to be changed here too.
        bool shown = owner.Name() != "DoorOpening";
        // A part counts as shown only if it and every parent below the model are active. The model
        // itself is not asked, so its own state does not matter to the baking.
        for (const engine::Object* at = &owner; at && at != &model; at = at->Parent())
            shown &= at->IsActive();
        // The glow decides the mesh: above 0.3 a part goes to the lamps, so HeadLamps at 0.35 and
        // the taxi sign at 0.45 do, while BrakeLights at 0.12 and ReverseLight at 0.1 stay with
        // the paint. A change to a part's glow across that mark moves it to the other mesh.
        if (!part->mesh || !shown || (part->material.glow > 0.3f) != lamps)
            continue;
        into.At(root.ToLocal(owner.Position()), unturn * owner.Rotation(), [&] { into.Append(*part->mesh); });
    }
    return into.FinishForDrawing();
}

// A parked car is drawn as two meshes, its paint and its lamps, instead of a dozen parts: the town is full of them.
// Cars built alike bake alike, and their lamps take no paint.
// Down the street a car is drawn lighter, its rounded edges and wheels gathered on a grid of a few pixels there.
constexpr float DistantFrom = 40, DistantCell = 0.12f;

// The key "painted" stands for style, paint and livery; "lit" leaves the paint out. The build
// functions run, if at all, before each SharedCarMesh call returns, so they can hold root and
// model by reference.
void Bake(engine::Object& root, const engine::Object& model, const std::string& painted, const std::string& lit)
{
    engine::Object& baked = engine::Object::Create("BakedModel", &root);
    auto& paint = baked.Add<engine::MeshRenderer>(
        SharedCarMesh("baked/" + painted, [&] { return BakeParts(root, model, false); }),
        engine::Material{.gloss = 0.75f});
    // The far mesh is made from the finer one, baked again rather than read from the renderer, and
    // has a key prefix of its own so the two never stand in for each other.
    paint.distantMesh = SharedCarMesh("baked-distant/" + painted, [&] {
        engine::MeshData distant = engine::Coarsened(*BakeParts(root, model, false), DistantCell);
        distant.drawnOnly = true;
        return engine::ShareMesh(std::move(distant));
    });
    paint.distantFrom = DistantFrom;
    Part(baked, "BakedLamps", SharedCarMesh("baked-lamps/" + lit, [&] { return BakeParts(root, model, true); }),
         {.glow = 0.8f, .castsShadows = false});
}

} // namespace

// The reference points into the constant table and stays valid for the whole run. A style without
// a row makes the lookup throw, so a new style needs its measures added first.
const CarShape& ShapeOf(CarBodyStyle style)
{
    return Shapes.at(style);
}

// Capitals do not matter, so "SUV" and "suv" give the same body. A type that is not in the table,
// an empty one included, gives a sedan.
CarBodyStyle StyleOfType(std::string_view type)
{
    static const std::map<std::string, CarBodyStyle, std::less<>> types = {
        {"hatchback", CarBodyStyle::Hatchback},
        {"sedan", CarBodyStyle::Sedan},
        {"wagon", CarBodyStyle::Wagon},
        {"suv", CarBodyStyle::SUV},
        {"pickup", CarBodyStyle::Pickup},
        {"van", CarBodyStyle::Van},
        {"convertible", CarBodyStyle::Convertible},
        {"coupe", CarBodyStyle::Coupe},
        {"supercar", CarBodyStyle::Supercar},
    };
    const auto found = types.find(engine::ToLower(type));
    return found == types.end() ? CarBodyStyle::Sedan : found->second;
}

// Fills an empty root with a complete car and leaves it parked. The order matters towards the end:
// lamps are switched off and the siren is set before the baking, since the baked meshes keep what
// is active at that moment, and only then is the car put into its parked state.
void BuildCar(engine::Object& root, CarBodyStyle style, Color paint, CarLivery livery)
{
    const CarShape& s = ShapeOf(style);
    const Tuning tuning = TuningOf(style);
    const Color shell = Pastel(paint);
    const float top = s.clearance + s.bodyHeight;
    root.SetTag("DriveableCar");

    // What a mesh depends on beside its part: the body's shape alone, or its paint and livery too.
    const std::string bodyStyle = std::to_string(static_cast<int>(style));
    // The style goes in as a number and the paint after its lightening, since that is the colour
    // the meshes really hold.
    const std::string painted = fmt::format("{}/{}/{}", bodyStyle, KeyOf(shell), static_cast<int>(livery));

    // The body: one shell, its glass and lamps, with the colliders that the world bumps into.
    engine::Object& model = engine::Object::Create("CarModel", &root);
    engine::Object& holder = engine::Object::Create("Body", &model);
    engine::MeshRenderer& body =
        *holder
             .Add<engine::MeshRenderer>(SharedCarMesh("body/" + painted, [&] { return BodyMesh(s, shell, livery); }),
                                        engine::Material{.gloss = 0.75f})
             .Owner()
             .Get<engine::MeshRenderer>();
    Part(model, "Glass", SharedCarMesh("glass/" + bodyStyle, [&] { return GlassMesh(s); }), {.gloss = 1});
    // All the measures of a lens go into its key. Without the size, for example, the low beam at
    // 0.17 and the lamp beneath it at 0.16 would share one mesh.
    const auto lens = [&](uint32_t color, bool front, float inset, float size) {
        return SharedCarMesh(fmt::format("lens/{}/{:06x}/{}/{}/{}", bodyStyle, color, front, inset, size),
                             [&] { return LensMesh(s, color, front, inset, size); });
    };
    engine::Object& headLow =
        Part(model, "HeadLightLow", lens(Lamp, true, 0.3f, 0.17f), {.glow = 1, .castsShadows = false});
    engine::Object& headHigh =
        Part(model, "HeadLightHigh", lens(0xFFFFFF, true, 0.3f, 0.2f), {.glow = 1, .castsShadows = false});
    // These lamps are always there and glow faintly. The low and high beams are slightly larger
    // lenses in the same place, so one that is switched on covers them.
    Part(model, "HeadLamps", lens(Lamp, true, 0.3f, 0.16f), {.glow = 0.35f, .gloss = 1});
    engine::Object& brake = Part(model, "BrakeLights", lens(TailRed, false, 0.26f, 0.16f), {.glow = 0.12f, .gloss = 1});
    engine::Object& reverse = Part(model, "ReverseLight", lens(0xFFFFFF, false, 0.6f, 0.07f), {.glow = 0.1f});
    engine::Object& brakeGlow = Part(model, "BrakeGlow", lens(TailRed, false, 0.26f, 0.2f),
                                     {.tint = {1, 1, 1, 0.55f}, .glow = 1, .castsShadows = false});

    // The driver's door swings on its front edge.
    const float doorLength = std::min(s.cabinLength * 0.55f, 1.15f);
    // The door begins 0.05 ahead of the cabin. For a sedan that is -0.15 + 1.05 + 0.05 = 0.95, and
    // with the door length held to 1.15 its middle lies at 0.375, where the driver stands to get
    // in.
    const float doorFront = s.cabinShift + s.cabinLength / 2 + 0.05f;
    engine::Object& door = engine::Object::Create("CarDoor", &model);
    door.SetLocalPosition({-s.width / 2 - 0.005f, s.clearance + s.bodyHeight * 0.45f, doorFront});
    Part(door, "DoorPanel", SharedCarMesh("door/" + painted, [&] { return DoorMesh(s, shell, doorLength); }),
         {.gloss = 0.75f});
    // A dark panel in the flank behind the door, a little smaller than the door, so that it shows
    // only once the door swings away.
    Part(model, "DoorOpening",
         SharedCarMesh("opening/" + bodyStyle,
                       [&] {
                           MeshBuilder opening;
                           opening.Paint(Interior).Box(
                               {-s.width / 2 + 0.01f, s.clearance + s.bodyHeight * 0.45f, doorFront - doorLength / 2},
                               {0.02f, s.bodyHeight * 0.7f, doorLength - 0.04f});
                           return opening.Finish();
                       }),
         {});

    // A police car's light bar, a taxi's sign.
    engine::Object* siren = nullptr;
    if (livery == CarLivery::Police) {
        siren = &engine::Object::Create("PoliceSiren", &model);
        // The bar is 0.12 high and centred 0.13 above the cabin, so its underside meets the upper
        // face of the roof plate at 0.07. On a sedan the centre is at 0.8 + 0.6 + 0.13 = 1.53.
        siren->SetLocalPosition({0, top + s.cabinHeight + 0.13f, s.cabinShift});
        engine::Object& red =
            Part(*siren, "Red", SharedCarMesh("bar/red", [] { return LightBarMesh(0xFF3344, -1); }), {.glow = 1});
        engine::Object& blue =
            Part(*siren, "Blue", SharedCarMesh("bar/blue", [] { return LightBarMesh(0x3D7BFF, 1); }), {.glow = 1});
        siren->Add<PoliceLightBar>(red.Get<engine::MeshRenderer>(), blue.Get<engine::MeshRenderer>());
    } else if (livery == CarLivery::Taxi) {
        const engine::Mesh sign = SharedCarMesh("taxi-sign", [] {
            MeshBuilder sign;
            sign.Paint(0xFFE066).RoundedBox({0, 0, 0}, {0.7f, 0.2f, 0.3f}, 0.06f);
            // The dark strips stand 0.007 out of the sign at the front and at the back, so it
            // reads from both directions.
            sign.Paint(0x2E3038).Box({0, 0, 0.152f}, {0.5f, 0.08f, 0.01f}).Box({0, 0, -0.152f}, {0.5f, 0.08f, 0.01f});
            return sign.Finish();
        });
        Part(model, "TaxiSign", sign, {.glow = 0.45f}, {0, top + s.cabinHeight + 0.16f, s.cabinShift});
    }

    // Where the driver sits, and where one stands to get in.
    engine::Object& seat = engine::Object::Create("CarSittingPos", &root);
    seat.SetLocalPosition({-0.4f, s.clearance + 0.25f, s.cabinShift + 0.1f});
    // The seat hangs on the root, not on the model, so it is not baked and stays when the two
    // looks are swapped. It is alike in every car, hence a key without a style.
    seat.Add<engine::MeshRenderer>(SharedCarMesh("seat", [] {
        MeshBuilder seatMesh;
        seatMesh.Paint(SeatCloth)
            .RoundedBox({0, 0.1f, 0}, {0.5f, 0.2f, 0.5f}, 0.06f)
            .RoundedBox({0, 0.4f, -0.25f}, {0.5f, 0.55f, 0.12f}, 0.05f);
        return seatMesh.Finish();
    }));
    engine::Object& entry = engine::Object::Create("CarEntryExitPos", &root);
    // The spot is on the ground, 0.8 out from the driver's flank and level with the middle of the
    // door; the quarter turn faces whoever stands there towards the car.
    entry.SetLocalPosition({-s.width / 2 - 0.8f, 0, doorFront - doorLength / 2});
    entry.SetLocalRotation(engine::Euler(0, 90, 0));

    engine::Object& carHolder = engine::Object::Create("CarHolder", &root);
    // SetCarDriven finds these two objects by their names, so the names must stay the same in both
    // places.
    engine::Object::Create("DrivingObjects", &carHolder).Add<DrivingObjects>();

    // Physics: a sturdy body low down, on four sprung wheels.
    root.Add<engine::Collider>(
        engine::ColliderShape::Box({s.width, s.bodyHeight, s.length}, {0, s.clearance + s.bodyHeight / 2, 0}));
    // An open car has no cabin to bump into. The number of boxes also changes the reckoning of the
    // centre of mass below.
    if (!s.openTop)
        root.Add<engine::Collider>(engine::ColliderShape::Box({s.width * 0.8f, s.cabinHeight, s.cabinLength * 0.8f},
                                                              {0, top + s.cabinHeight / 2, s.cabinShift}));
    engine::RigidBody& rigid = root.Add<engine::RigidBody>(tuning.mass, true);
    // The mean height of the collider centres, from which the offset is counted. For a sedan the
    // boxes lie at 0.5 and 1.1, which gives 0.8, and the offset 0.2 + 0.18 - 0.8 = -0.42 brings
    // the centre down to 0.38. Along z half the cabin's shift is taken back in the same way. A
    // change to either collider has to be followed here.
    const float averageY =
        s.openTop ? s.clearance + s.bodyHeight / 2 : (s.clearance + s.bodyHeight / 2 + top + s.cabinHeight / 2) / 2;
    rigid.SetCentreOfMassOffset({0, s.clearance + 0.18f - averageY, s.openTop ? 0 : -s.cabinShift / 2});

    // The spring grows with the mass, so heavy and light cars ride alike.
    const float springRate = 30 * tuning.mass;
    const float suspension = 0.2f;
    // How far a quarter of the weight presses a spring. The mass cancels out, which leaves 9.81 /
    // 120, about 0.082, for every style.
    const float sag = tuning.mass * 9.81f / 4 / springRate;
    // The drawn wheels belong to the model and are baked with it; the wheel colliders hang on the
    // root, so hiding the model for a parked car leaves them alone.
    engine::Object& wheelMeshes = engine::Object::Create("Wheels", &model);
    engine::Object& colliders = engine::Object::Create("WheelColliders", &root);
    const engine::Mesh wheelMesh =
        SharedCarMesh(fmt::format("wheel/{}", s.wheelRadius), [&] { return WheelMesh(s.wheelRadius); });
    RVVehicleController& controller = root.Add<RVVehicleController>();
    // The four tyres smoke into one emitter, drawn as one model: the first drawing of a model costs its frame a
    // millisecond or so of the renderer's making, and a first skid brought four of them at once.
    engine::ParticleEmitter& smoke =
        engine::Object::Create("Smoke", &root)
            .Add<engine::ParticleEmitter>(engine::ParticleStyle{.colors = {{0.92f, 0.92f, 0.95f, 0.7f}},
                                                                .size = 0.35f,
                                                                .lifeSeconds = 1.2f,
                                                                .glow = 0.2f,
                                                                .velocity = {0, 0.8f, 0},
                                                                .scatter = 0.6f});
    const char* names[] = {"FL", "FR", "RL", "RR"};
    // Indices 0 to 3 are front left, front right, rear left and rear right: an odd one is on the
    // right, one below 2 is at the front. The anti-roll bars below rely on left being added before
    // right.
    for (int index = 0; index < 4; ++index) {
        const float x = (index % 2 ? 1 : -1) * (s.width / 2 - 0.14f);
        const float z = (index < 2 ? 1 : -1) * s.wheelBase / 2;
        engine::Object& mount = engine::Object::Create(fmt::format("Wheel{}", names[index]), &colliders);
        // The mount is raised by the spring's travel less its sag. On a sedan that is 0.34 + 0.2 -
        // 0.082 = 0.458, and at rest the wheel hangs 0.118 lower, at its radius of 0.34, so the
        // tyre just touches the ground.
        mount.SetLocalPosition({x, s.wheelRadius + suspension - sag, z});
        engine::WheelCollider& wheel = mount.Add<engine::WheelCollider>();
        wheel.radius = s.wheelRadius;
        wheel.suspensionDistance = suspension;
        wheel.spring = springRate;
        wheel.damper = springRate * 0.12f;
        wheel.mass = 22;
        wheel.forceAppPointDistance = 0.2f;
        wheel.forwardFriction = {0.4f, 1.15f, 0.9f, 0.75f, 1};
        wheel.sidewaysFriction = {0.3f, 1.1f, 0.8f, 0.8f, 1};
        mount.Add<RVDrift>();
        mount.Add<RVEffect>().SmokeInto(smoke);
        // Drawn at the height the wheel has at rest, so a parked car, which is baked with its
        // wheels here, stands on the ground.
        engine::Object& drawn = Part(wheelMeshes, names[index], wheelMesh, {.gloss = 0.3f}, {x, s.wheelRadius, z});
        auto& settings = controller.m_wheelsettings;
        (index < 2 ? settings.frontwheels.frontwheelcols : settings.rearwheels.rearwheelcols).push_back(wheel);
        (index < 2 ? settings.frontwheels.frontwheelmeshes : settings.rearwheels.rearwheelmeshes).push_back(drawn);
        settings.m_drift.push_back(mount.Get<RVDrift>());
    }

    EngineSettings& engineSettings = controller.m_enginesettings;
    engineSettings.SteerAngle = tuning.steer;
    engineSettings.HighSpeedSteerAngle = 12;
    engineSettings.TargetSpeed = 45;
    // Reverse gets 60 % of the forward torque: 1020 for a sedan with 1700.
    engineSettings.ReversePower = tuning.torque * 0.6f;
    engineSettings.m_cardrivetype = tuning.drive;
    controller.SteerBalanceFactor = 0.25f;
    controller.GripForce = 25;
    controller.RotDiffLimit = 0.5f;
    controller.KillDriftSpeed = 20;
    controller.AirDrag = 3;
    controller.m_wheelsettings.sidewaysslip = 2;

    RVGearShift& gears = root.Add<RVGearShift>();
    gears.MaxGear = 5;
    gears.MaxSpeed = tuning.maxSpeed;
    gears.MaxEngineTorque = tuning.torque;
    gears.MaxEngineRpm = 90;
    gears.ReverseTopSpeed = 30;
    gears.sliplimit = 3;
    gears.TractionMultiplier = 40;
    // Nitro goes beyond the style's own limits, for a sedan to a torque of 2720 and a top speed of
    // 208.
    gears.NitroTorque = tuning.torque * 1.6f;
    gears.NitroTopSpeed = tuning.maxSpeed * 1.3f;
    gears.MaxJerkForce = 1.5f;
    gears.GearTransmissionEffect = true;
    gears.EffectTime = 0.25f;
    gears.TransmissionSoundPrefab = CarClips::GearShift;
    gears.NitroSoundSource = engine::Object::Create("NitroSound", &root)
                                 .Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Nitro), true);

    // The engine's sound sits on the root itself, where SetCarDriven looks for it. Nitro, siren
    // and horn have child objects of their own, so that lookup does not meet them.
    root.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::EngineIdle), true).SetVolume(0.6f);
    RVAudioSystem& audio = root.Add<RVAudioSystem>();
    audio._soundtype = SoundType::Advanced;
    audio.PitchMultiplier = 60;
    audio.PitchModifier = 0.7f;

    RVLightSystem& lights = root.Add<RVLightSystem>();
    lights.HeadLightLowObject = headLow;
    lights.HeadLighthighObject = headHigh;
    lights.BrakeLightObject = brakeGlow;
    // No object is switched for reversing. The light's own renderer is handed over instead, with a
    // glow of 1 for lit and 0.1 for unlit, the same 0.1 it was built with.
    lights.ReverseLight = engine::Handle<engine::Object>();
    lights.reverselightmaterial = {.ReverseLightMeshRenderer = reverse.Get<engine::MeshRenderer>(),
                                   .ReverseLightEmission = {.glow = 1},
                                   .ReverseLightAbsorption = {.glow = 0.1f}};
    lights.ToggleHeadLamp = true;
    // Both go off before the baking, which skips inactive parts; otherwise a parked car would show
    // high beams and braking lights for good.
    headHigh.SetActive(false);
    brakeGlow.SetActive(false);

    // One bar for each axle, the front one first, joining the two wheel colliders of that axle.
    for (int axle = 0; axle < 2; ++axle) {
        RVSpringBalance& bar = root.Add<RVSpringBalance>();
        const auto& wheels = axle == 0 ? controller.m_wheelsettings.frontwheels.frontwheelcols
                                       : controller.m_wheelsettings.rearwheels.rearwheelcols;
        bar.m_mywheelleft = wheels[0];
        bar.m_mywheelright = wheels[1];
        bar.AntiRollFactor = tuning.mass * 12;
    }

    VehicleCollisionHelper& helper = root.Add<VehicleCollisionHelper>();
    helper.carDoor = door;
    helper.carEntryExitPos = entry;
    helper.carSittingPos = seat;
    // Only a police car has a siren; on other cars the two siren fields of the helper are left
    // untouched.
    if (siren) {
        helper.policeSiren = *siren;
        engine::Object& sound = engine::Object::Create("SirenSound", &root);
        helper.sirenAudio = sound.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Siren), true);
        siren->SetActive(false);
    }
    RVMeshDeformer& deformer = root.Add<RVMeshDeformer>();
    // Among the drawn parts only the shell is given to be bent. Of the colliders the loop takes
    // the solid boxes on the root itself, not triggers and not colliders of child objects.
    deformer.meshes = {body.Owner().Get<engine::MeshRenderer>()};
    for (engine::Collider* collider : root.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &root && !collider->IsTrigger())
            deformer.colliders.emplace_back(*collider);

    engine::Object& horn = engine::Object::Create("HornSound", &root);
    horn.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Horn));
    engine::Object& front = engine::Object::Create("FrontTriggerHolder", &root);
    engine::Object& trigger = engine::Object::Create("FrontTrigger", &front);
    // The box is 2.2 long and centred 1.2 ahead of the nose, so it starts 0.1 in front of the car
    // and ends 2.3 in front, at heights from 0.1 to 1.5. The gap keeps it clear of the car's own
    // body.
    trigger.SetLocalPosition({0, 0.8f, s.length / 2 + 1.2f});
    trigger.Add<engine::Collider>(engine::ColliderShape::Box({s.width, 1.4f, 2.2f}), true);
    trigger.Add<VehicleFrontTrigger>().carMesh = brake.Get<engine::MeshRenderer>();

    // The light bar is switched on just for the baking, so that a parked police car has one on its
    // roof, and off again afterwards, as the detailed model starts without it.
    if (siren)
        siren->SetActive(true);
    Bake(root, model, painted, fmt::format("{}/{}", bodyStyle, static_cast<int>(livery)));
    if (siren)
        siren->SetActive(false);
    // Parts are created switched on, so this call is what makes the new car stand still, silent
    // and in its baked look.
    SetCarDriven(root, false);
}

// The one switch between parked and driven. It skips whatever the car lacks, so it can also be
// called for an object that has only some of these components.
void SetCarDriven(engine::Object& car, bool driven, bool hideWheels)
{
    // A kinematic body is not moved by forces, so a parked car keeps its place and costs little to
    // simulate.
    if (engine::RigidBody* rigid = car.Get<engine::RigidBody>())
        rigid->SetKinematic(!driven);
    if (RVVehicleController* controller = car.Get<RVVehicleController>()) {
        // The brake is pressed while the controller is still enabled, before the next line may
        // switch it off.
        if (!driven)
            controller->BreakButton_Down();
        controller->SetEnabled(driven);
    }
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             car.Get<RVGearShift>(), car.Get<RVAudioSystem>(), car.Get<engine::AudioSource>()})
        if (part)
            part->SetEnabled(driven);
    for (RVSpringBalance* bar : car.GetAllInChildren<RVSpringBalance>())
        bar->SetEnabled(driven);
    // Every "DrivingObjects" under the body, however deep it sits.
    if (engine::Object* holder = car.FindDescendant("CarHolder"))
        for (DrivingObjects* driving : holder->GetAllInChildren<DrivingObjects>())
            if (driving->Owner().Name() == "DrivingObjects")
                driving->EnableObjects(driven, hideWheels);
    // Comes with the same flag, so the detailed model is on show exactly when the car is driven.
    ShowCarInDetail(car, driven);
}

// Looks at the direct children alone and knows the two looks by name, showing one and hiding the
// other. Seat, colliders and sounds are not touched.
void ShowCarInDetail(engine::Object& car, bool detailed)
{
    for (engine::Object* part : car.Children()) {
        if (part->Name() == "CarModel")
            part->SetActive(detailed);
        else if (part->Name() == "BakedModel")
            part->SetActive(!detailed);
    }
}

std::string CarPrefabs::PathOf(std::string_view prefabName)
{
    return std::string(Folder) + std::string(prefabName);
}

// The empty name is ruled out first, since its path would be the bare folder. Callers use this to
// log a car without a model in words of their own before they try to spawn it.
bool CarPrefabs::HasModel(std::string_view prefabName)
{
    return !prefabName.empty() && engine::Prefab::Exists(PathOf(prefabName));
}

// Gives null, with a line in the log, when no prefab has that name, so callers have to check the
// result. The angle is in degrees about the upright axis alone, so the car is set down level.
engine::Object* CarPrefabs::Spawn(std::string_view prefabName, engine::Object* parent, Vec3 position, float yaw)
{
    if (!HasModel(prefabName)) {
        engine::Log(fmt::format("No car model for \"{}\"", prefabName));
        return nullptr;
    }
    return engine::Prefab::Spawn(PathOf(prefabName), parent, position, engine::Euler(0, yaw, 0));
}

namespace {

// Each car of the catalogue is built from its own row: its type gives the body, its special use the paint.
void BuildCatalogueCar(engine::Object& root, std::string_view prefabName)
{
    // The catalogue is read when the first of these cars is built and kept for the rest of the
    // run, so later changes to its data are not seen.
    static const std::vector<JsonModel::NewCar> catalogue = LoadJsonService().LoadJSON_Cars();
    const auto row = std::ranges::find(catalogue, prefabName, &JsonModel::NewCar::PrefabName);
    // A prefab without a row still becomes a car, a sedan in the same grey-blue that stands in for
    // an unreadable paint.
    if (row == catalogue.end())
        return BuildCar(root, CarBodyStyle::Sedan, Color::FromHex(0x9AA5B1));
    BuildCar(root, StyleOfType(row->Type), ParseHex(row->SpecialUse, Color::FromHex(0x9AA5B1)));
}

// A name is needed here as well as in the catalogue: a row whose prefab is not listed has no model
// to spawn. Each build function takes its own copy of the name, because the loop's string is gone
// by the time a car is built.
const std::vector<engine::Prefab> CataloguePrefabs = [] {
    std::vector<engine::Prefab> prefabs;
    for (const std::string name :
         {"Car1_tovrenna",      "Car2_tovrenna",        "Car3_tovrenna",      "Car4_tovrenna",
          "Car5_tovrenna",      "Car6_tovrenna",        "Car7_tovrenna",      "Car8_tovrenna",
          "Car9_tovrenna",      "Car10_tovrenna",       "Car11_tovrenna",     "Car12_tovrenna",
          "Car13_tovrenna",     "Car14_tovrenna",       "MuleTruck_tovrenna", "LonghornTruck_tovrenna",
          "ParcelVan_tovrenna", "WandererVan_tovrenna", "Car15_tovrenna",     "Car16_tovrenna",
          "Car17_tovrenna",     "Car18_tovrenna",       "Car19_tovrenna",     "Car20_tovrenna",
          "Car21_tovrenna",     "Car22_tovrenna",       "Car23_tovrenna",     "Car24_tovrenna",
          "Car25_tovrenna",     "Car26_tovrenna",       "Car27_tovrenna",     "Car28_tovrenna",
          "Car29_tovrenna"})
        prefabs.emplace_back(CarPrefabs::PathOf(name), [name](engine::Object& root) { BuildCatalogueCar(root, name); });
    return prefabs;
}();

// Taxi and police car are fixed in code and do not read the catalogue, so they keep body and
// colours whatever its rows say.
const engine::Prefab TaxiPrefab(CarPrefabs::PathOf(CarPrefabs::Taxi), [](engine::Object& root) {
    BuildCar(root, CarBodyStyle::Sedan, Color::FromHex(0xFFC93C), CarLivery::Taxi);
});

const engine::Prefab PolicePrefab(CarPrefabs::PathOf(CarPrefabs::Police), [](engine::Object& root) {
    BuildCar(root, CarBodyStyle::Sedan, Color::FromHex(0xF4F6FA), CarLivery::Police);
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
