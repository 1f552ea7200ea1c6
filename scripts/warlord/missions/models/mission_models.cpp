// The machines, shots and blasts of the missions, modelled in code: two tanks, a transport helicopter, a missile
// launcher, the bullet, shell and missile, their wrecks and the fire and smoke they leave.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/missions/models/mission_effects.h"
#include "scripts/warlord/missions/projectiles/mission_projectiles.h"
#include "scripts/warlord/missions/vehicles/equipment_helicopter.h"
#include "scripts/warlord/missions/vehicles/equipment_tank.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "scripts/warlord/missions/warlord_assets.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Euler;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

namespace MissionEffects {

// Stands outside the unnamed namespace below because the header declares it for other sources to
// call.
engine::ParticleStyle SmokePuff()
{
    // Designated initialisers must follow the order in which ParticleStyle declares its fields, so
    // a new setting has to go in at its own place. Fields left out keep their defaults.
    return {.colors = {{0.82f, 0.8f, 0.78f}, {0.7f, 0.69f, 0.68f}},
            .size = 0.45f,
            .lifeSeconds = 1.2f,
            .glow = 0.2f,
            .velocity = {0, 0.6f, 0},
            .scatter = 0.25f,
            .firstBurst = 1};
}

} // namespace MissionEffects

namespace {

using namespace MissionEffects;
using enum engine::Tone::Wave;

// The short names Noise and Sine come from the using enum above. Each clip is layered from two
// tones that both start with 0, a noise and a sine.
const engine::AudioClip Sounds[] = {
    {"Audio/sound_blast", {{Noise, 0, 1.1f, 1800, 60, 0.42f, 0.002f}, {Sine, 0, 0.9f, 90, 28, 0.42f}}},
    {"Audio/sound_rotor",
     {{Noise, 0, 0.6f, 260, 180, 0.25f, 0.05f, true}, {Sine, 0, 0.6f, 22, 22, 0.35f, 0.05f, true}}},
};

engine::ParticleStyle Fireball(float scale)
{
    return {.colors = {{1, 0.82f, 0.3f}, {1, 0.55f, 0.18f}, {1, 0.95f, 0.6f}},
            .size = 0.7f * scale,
            .lifeSeconds = 0.7f,
            .glow = 1,
            .startBox = Vec3(0.6f * scale),
            .velocity = {0, 1.8f * scale, 0},
            .scatter = 3.2f * scale,
            .firstBurst = static_cast<int>(26 * scale)};
}

// Rate and burst are passed apart from the scale, so one style serves both a single puff (rate 0,
// as in Blast) and a steady column over a wreck. The sideways drift of 0.3 and the box height of
// 0.3 do not grow with the scale.
engine::ParticleStyle Smoke(float scale, float perSecond, int burst)
{
    return {.colors = {{0.45f, 0.44f, 0.46f}, {0.6f, 0.59f, 0.6f}, {0.35f, 0.34f, 0.36f}},
            .size = 0.9f * scale,
            .lifeSeconds = 2.2f,
            .glow = 0.1f,
            .startBox = Vec3(0.8f * scale, 0.3f, 0.8f * scale),
            .velocity = {0.3f, 1.5f * scale, 0},
            .scatter = 0.6f * scale,
            .perSecond = perSecond,
            .firstBurst = burst};
}

// The burst of 4 makes the fire visible at once, before the steady rate has built it up. At 10 a
// second and a life of 0.6 seconds, about 6 flames are alive at a time.
engine::ParticleStyle Flames(float perSecond)
{
    return {.colors = {{1, 0.6f, 0.2f}, {1, 0.8f, 0.35f}},
            .size = 0.45f,
            .lifeSeconds = 0.6f,
            .glow = 1,
            .startBox = {1.2f, 0.2f, 1.6f},
            .velocity = {0, 1.4f, 0},
            .scatter = 0.3f,
            .perSecond = perSecond,
            .firstBurst = 4};
}

// Gives the emitter a child object of its own, so that it can sit at an offset without moving the
// root, and so that one root can carry several, as fire and smoke do.
void Emit(Object& root, Vec3 at, engine::ParticleStyle style)
{
    Object& emitter = Object::Create("Particles", &root);
    emitter.SetLocalPosition(at);
    emitter.Add<engine::ParticleEmitter>(std::move(style));
}

// Finishes the mesh and hangs it on the object with a material that shines fully and throws no
// shadow. Draw all shapes into the builder before calling this.
void Glow(Object& object, MeshBuilder& mesh)
{
    object.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.glow = 1, .castsShadows = false});
}

// A blast: a ball of fire, a ring of smoke and the sound of it.
class Blast : public engine::Component {
public:
    // The constructor just keeps the scale. The emitters are made in Start, which finds the owner
    // through Owner().
    explicit Blast(float scale) : scale(scale) {}

private:
    void Start() override
    {
        // Fire starts at the centre and smoke a little above it, 0.64 up at scale 1.6. The smoke
        // has rate 0, so it is one burst of 10 * scale: 16, 8 or 6 puffs for the three blasts
        // below.
        Emit(Owner(), Vec3(0), Fireball(scale));
        Emit(Owner(), Vec3(0, 0.4f * scale, 0), Smoke(scale, 0, static_cast<int>(10 * scale)));
        // Just the name is passed, so a shell hit asks for the same sound as the largest
        // explosion.
        SoundService::PlaySound(BlastSound);
    }
    float scale;
};

// The three blasts differ in nothing but the scale given to Blast. The bullet hit and the muzzle
// flash do not use Blast and so ask for no sound.
const engine::Prefab Effects[] = {
    {ExplosionPath, [](Object& root) { root.Add<Blast>(1.6f); }},
    {ExplosionSmallPath, [](Object& root) { root.Add<Blast>(0.8f); }},
    {ShellHitPath, [](Object& root) { root.Add<Blast>(0.6f); }},
    {BulletHitPath,
     [](Object& root) {
         // A bright spark: whoever is hit falls, and nothing more is shown.
         Emit(root, Vec3(0),
              {.colors = {{1, 0.95f, 0.7f}}, .size = 0.12f, .lifeSeconds = 0.3f, .scatter = 1.5f, .firstBurst = 10});
     }},
    {MuzzleFlashPath,
     [](Object& root) {
         // The cone narrows from 0.16 to 0.02 along +z, the way the barrels and tubes below point,
         // so a flash spawned at a muzzle without rotation faces outward.
         MeshBuilder flash;
         flash.Paint(0xFFE59A)
             .Cone({0, 0, 0}, {0, 0, 0.5f}, 0.16f, 0.02f, 8)
             .Paint(0xFFF6D8)
             .Sphere({0, 0, 0.05f}, 0.1f, 6);
         Glow(root, flash);
     }},
};

// ---- Shots

const engine::Prefab Shots[] = {
    {BulletPath,
     [](Object& root) {
         // Shots are modelled with +z as forward and the origin inside the body.
         MeshBuilder bullet;
         bullet.Paint(0xFFD36B).Capsule({0, 0, -0.12f}, {0, 0, 0.06f}, 0.035f, 0.03f, 6);
         // The trail thins to almost nothing at its far end, z -0.9. Its near end at -0.1 lies
         // inside the capsule, which begins at -0.12, so no gap shows between them.
         bullet.Paint(0xFFF2C4).Cone({0, 0, -0.9f}, {0, 0, -0.1f}, 0.002f, 0.025f, 5);
         Glow(root, bullet);
         root.Add<BulletProjectile>();
     }},
    {ShellPath,
     [](Object& root) {
         MeshBuilder shell;
         shell.Paint(0xFFB35C).Capsule({0, 0, -0.25f}, {0, 0, 0.2f}, 0.09f, 0.07f, 6);
         shell.Paint(0xFFE0A8).Cone({0, 0, -1.8f}, {0, 0, -0.2f}, 0.01f, 0.07f, 5);
         Glow(root, shell);
         root.Add<ShellProjectile>();
     }},
    {MissilePath,
     [](Object& root) {
         // The white body keeps the default material while the flame needs the glowing one, so
         // they are two meshes on two objects. The exhaust is a child of the body and moves with
         // it.
         Object& body = Object::Create("Body", &root);
         MeshBuilder missile;
         missile.Paint(0xF2F2EE).Cylinder({0, 0, -0.6f}, {0, 0, 0.45f}, 0.11f, 8);
         missile.Paint(0xE0524A).Cone({0, 0, 0.45f}, {0, 0, 0.75f}, 0.11f, 0.01f, 8);
         // At places and turns whatever the callback draws, so one fin is modelled and repeated at
         // quarter turns around the long axis. Box sizes are full lengths: the fin spans 0.08 to
         // 0.24 from the axis, which sinks its root into the hull of radius 0.11.
         for (const float angle : {0.f, 90.f, 180.f, 270.f})
             missile.Paint(0x8C939C).At({0, 0, -0.5f}, Euler(0, 0, angle), [&] {
                 missile.Box({0, 0.16f, 0}, {0.02f, 0.16f, 0.2f});
             });
         body.Add<engine::MeshRenderer>(missile.Finish());
         MeshBuilder flame;
         flame.Paint(0xFFC35A).Cone({0, 0, -0.6f}, {0, 0, -1.1f}, 0.09f, 0.01f, 6);
         Object& exhaust = Object::Create("Exhaust", &body);
         Glow(exhaust, flame);
         root.Add<engine::AudioSource>(SoundService::FindClip(BlastSound));
         root.Add<MissileProjectile>();
     }},
};

// ---- Tanks

struct TankLook {
    // Colours as 0xRRGGBB. The light one goes on the front plate, the dark one on guards, hatch
    // and gun tube.
    uint32_t hull, dark, light;
};

// BuildTankWreck tells the two looks apart by their hull colour, so the two hull values must stay
// different.
constexpr TankLook Desert{0xC8B27A, 0x8E7D52, 0xDCCB98};
constexpr TankLook Forest{0x6E8A4E, 0x4B6236, 0x8FA870};

// Adds to the caller's builder and does not finish it, like the other functions here that take a
// MeshBuilder.
void Tracks(MeshBuilder& mesh, const TankLook& look)
{
    for (const float side : {-1.f, 1.f}) {
        // The track's top is at 0.55 + 0.5 = 1.05, exactly where the underside of the guard drawn
        // below begins.
        mesh.Paint(0x3E3F44).RoundedBox({side * 1.55f, 0.55f, 0}, {0.75f, 1.0f, 6.1f}, 0.35f);
        // Steps through seven wheels, from -2.4 to 2.4. The bound is 2.41 because adding 0.8
        // repeatedly gathers rounding error, and a bound of 2.4 could drop the last wheel.
        for (float z = -2.4f; z <= 2.41f; z += 0.8f)
            mesh.Paint(0x6B6D73).Cylinder({side * 1.95f, 0.5f, z}, {side * 1.9f, 0.5f, z}, 0.34f, 10);
        mesh.Paint(look.dark).Box({side * 1.55f, 1.1f, 0}, {0.9f, 0.1f, 6.2f});
    }
}

void Hull(MeshBuilder& mesh, const TankLook& look)
{
    // The hull's top is at 1.25 + 0.45 = 1.7, the height at which the builders set the turret.
    // Change one and the turret floats or sinks.
    mesh.Paint(look.hull).RoundedBox({0, 1.25f, 0.1f}, {2.6f, 0.9f, 5.8f}, 0.2f);
    mesh.Paint(look.light).RoundedBox({0, 1.55f, 2.6f}, {2.4f, 0.35f, 0.9f}, 0.12f);
    mesh.Paint(look.dark).Box({0, 1.72f, -2.3f}, {1.8f, 0.1f, 0.9f});
    Tracks(mesh, look);
}

// Puts the turret mesh on the given object and hangs the barrel below it, with flash and shell
// point below the barrel. Turning the turret or tilting the barrel therefore carries the muzzle
// along.
void Turret(Object& turret, const TankLook& look, bool rounded)
{
    MeshBuilder mesh;
    if (rounded)
        mesh.Paint(look.hull).Ellipsoid({0, 0.4f, -0.2f}, {1.25f, 0.55f, 1.5f}, 14);
    else
        mesh.Paint(look.hull).RoundedBox({0, 0.4f, -0.2f}, {2.2f, 0.8f, 2.6f}, 0.22f);
    mesh.Paint(look.dark).Cylinder({0.5f, 0.8f, -0.6f}, {0.5f, 1.05f, -0.6f}, 0.32f, 12);
    mesh.Paint(0x2F3034).Cylinder({-0.6f, 0.8f, -1.1f}, {-0.6f, 2.4f, -1.1f}, 0.02f);
    turret.Add<engine::MeshRenderer>(mesh.Finish());

    // The barrel's origin is its rear end, so tilting pivots it at the turret. At z 1.0 that end
    // is hidden inside the turret, whose box form reaches 1.1 and rounded form 1.3.
    Object& barrel = Object::Create("Barrel", &turret);
    barrel.SetLocalPosition({0, 0.45f, 1.0f});
    MeshBuilder gun;
    gun.Paint(look.dark)
        .Cylinder({0, 0, 0}, {0, 0, 3.4f}, 0.14f, 10)
        .Paint(look.hull)
        .Cylinder({0, 0, 3.2f}, {0, 0, 3.6f}, 0.2f, 10);
    barrel.Add<engine::MeshRenderer>(gun.Finish());
    // The muzzle collar ends at 3.6, so the flash begins just in front of it.
    Object* flash = engine::Prefab::Spawn(MuzzleFlashPath, &barrel, {0, 0, 3.65f});
    // Spawn returns a pointer that can be null; the tank is then built without a flash. Otherwise
    // the flash is tripled, from 0.5 to 1.5 long, and hidden, since it belongs to the model from
    // the start and would shine before a shot.
    if (flash) {
        flash->SetLocalScale(Vec3(3));
        flash->SetActive(false);
    }
    // BuildTank looks this point up by name, as it does "Barrel", so the strings must match there.
    Object::Create("ShellSpawn", &barrel).SetLocalPosition({0, 0, 3.9f});
}

// A tank standing for show in the hangar or on the market: the same machine, with nothing to drive it.
void BuildTankShowpiece(Object& root, const TankLook& look, bool roundedTurret)
{
    // Repeats the turret offset of BuildTank. Keep the two equal, or the displayed tank will
    // differ from the driven one.
    Object& turret = Object::Create("Turret", &root);
    turret.SetLocalPosition({0, 1.7f, -0.2f});
    Turret(turret, look, roundedTurret);
    MeshBuilder hull;
    Hull(hull, look);
    root.Add<engine::MeshRenderer>(hull.Finish());
}

// Hull and collider go on the root, while the turret is a child with its own mesh so that it can
// turn by itself. Turret() has to run before the tank component is wired, because the barrel and
// shell point are found among the children it creates.
void BuildTank(Object& root, const TankLook& look, bool roundedTurret)
{
    // The label with the name and health rides above the turret.
    Object& ui = Object::Create("UI", &root);
    Object& bar = Object::Create("HealthBar", &ui);
    // The turret's thin rod ends at 1.7 + 2.4 = 4.1, so the label clears it by 0.1.
    bar.SetLocalPosition({0, 4.2f, 0});
    bar.Add<CharacterWorldUI>();

    Object& turret = Object::Create("Turret", &root);
    turret.SetLocalPosition({0, 1.7f, -0.2f});
    Turret(turret, look, roundedTurret);

    MeshBuilder hull;
    Hull(hull, look);
    root.Add<engine::MeshRenderer>(hull.Finish());
    // One box from the ground to 2.6 covers hull and turret body, the flat turret's roof being at
    // 2.5. The barrel gets no collider of its own.
    root.Add<engine::Collider>(engine::ColliderShape::Box({3.6f, 2.6f, 6.2f}, {0, 1.3f, 0}));

    auto& tank = root.Add<EquipmentTank>();
    // The same turret object fills both turret fields; keep them together if the turret is ever
    // replaced.
    tank._turretObj = turret;
    tank.turretTransform = turret;
    tank.barrelTransform = turret.FindDescendant("Barrel");
    tank.tankBodyTransform = root;
    // The shell is given as a path, which must match an entry of Shots.
    tank.shellPrefab = ShellPath;
    tank.shellSpawnPoint = turret.FindDescendant("ShellSpawn");
    root.Add<UnitTankStateMachine>();
    root.Add<HealthConditionEquipment>();
}

// Hull and turret go into one mesh, since nothing on a wreck has to turn.
void BuildTankWreck(Object& root, const TankLook& look)
{
    // A desert hull burns to a brownish grey and the other to a greenish one; the dark and light
    // parts are the same for both.
    const TankLook burnt{look.hull == Desert.hull ? 0x4A4438u : 0x343B2Eu, 0x1E1E20, 0x2A2A2C};
    MeshBuilder mesh;
    Hull(mesh, burnt);
    // Draws the turret shifted and tilted by angles in degrees, as if knocked off its ring. The
    // gun is drawn inside the same callback, so it tilts along, and it droops from 0.35 to 0.1
    // towards its tip.
    mesh.At({0.4f, 1.9f, -0.5f}, Euler(8, 35, 14), [&] {
        mesh.Paint(burnt.hull).RoundedBox({0, 0.3f, 0}, {2.1f, 0.7f, 2.4f}, 0.2f);
        mesh.Paint(burnt.dark).Cylinder({0, 0.35f, 1.1f}, {0, 0.1f, 3.6f}, 0.13f, 8);
    });
    root.Add<engine::MeshRenderer>(mesh.Finish());
    root.Add<engine::Collider>(engine::ColliderShape::Box({3.6f, 2.2f, 6.2f}, {0, 1.1f, 0}));
    // Smoke starts 0.4 above the flames. At 5 puffs a second living 2.2 seconds each, the column
    // holds about 11 once it has built up.
    Emit(root, {0, 2.2f, -0.5f}, Flames(10));
    Emit(root, {0, 2.6f, -0.5f}, Smoke(1.2f, 5, 3));
}

// The wreck paths are written out again in the equipment tables at the end, so a change here must
// be repeated there.
const engine::Prefab Tanks[] = {
    {TankUSAPath, [](Object& root) { BuildTank(root, Desert, false); }},
    {TankRussianPath, [](Object& root) { BuildTank(root, Forest, true); }},
    {"Prefabs/Warlord/Vehicles/TankUSA_Wreck", [](Object& root) { BuildTankWreck(root, Desert); }},
    {"Prefabs/Warlord/Vehicles/TankRussian_Wreck", [](Object& root) { BuildTankWreck(root, Forest); }},
};

// ---- The helicopter

void HelicopterBody(MeshBuilder& mesh, uint32_t paint, uint32_t trim)
{
    // Draws the parts that never move, for the flying machine, the showpiece and the wreck alike;
    // the two colours let the wreck reuse the shape charred. The rotors are left out because they
    // need objects of their own.
    mesh.Paint(paint).Ellipsoid({0, 1.6f, 0.4f}, {1.3f, 1.15f, 2.6f}, 16);
    mesh.Paint(0x9ED8F2).Ellipsoid({0, 1.9f, 2.3f}, {0.95f, 0.7f, 0.9f}, 12);
    mesh.Paint(paint).Cone({0, 1.9f, -1.8f}, {0, 2.2f, -6.4f}, 0.55f, 0.18f, 10);
    mesh.Paint(trim).Box({0, 2.8f, -6.3f}, {0.1f, 1.4f, 0.8f});
    mesh.Paint(trim).Box({0, 2.25f, -6.1f}, {2.0f, 0.08f, 0.5f});
    for (const float side : {-1.f, 1.f}) {
        mesh.Paint(0x4A4D52).Cylinder({side * 0.9f, 0.45f, -0.9f}, {side * 0.9f, 0.45f, 1.9f}, 0.08f);
        // The struts set no colour and so keep the grey of the skid painted just before.
        mesh.Cylinder({side * 0.9f, 0.45f, 1.2f}, {side * 0.7f, 1.0f, 1.2f}, 0.05f);
        mesh.Cylinder({side * 0.9f, 0.45f, -0.4f}, {side * 0.7f, 1.0f, -0.4f}, 0.05f);
    }
    mesh.Paint(trim).Cylinder({0, 2.7f, 0.3f}, {0, 3.05f, 0.3f}, 0.35f, 10);
}

// Makes each rotor a child with its origin at the hub, so that turning the object spins the blades
// in place. BuildHelicopter finds both by name.
void HelicopterRotors(Object& root, uint32_t dark)
{
    Object& top = Object::Create("TopRotor", &root);
    // The hub starts 0.05 below this point, at 3.05, which is where the mast of HelicopterBody
    // ends.
    top.SetLocalPosition({0, 3.1f, 0.3f});
    MeshBuilder blades;
    // Each box is centred on the hub and spans both sides, so two of them crossed at 90 degrees
    // make four blades.
    for (const float angle : {0.f, 90.f})
        blades.Paint(dark).At(Vec3(0), Euler(0, angle, 0), [&] { blades.Box(Vec3(0), {0.35f, 0.05f, 10.5f}); });
    blades.Paint(0x2E3033).Cylinder({0, -0.05f, 0}, {0, 0.15f, 0}, 0.2f, 8);
    top.Add<engine::MeshRenderer>(blades.Finish(), engine::Material{.castsShadows = true});

    Object& tail = Object::Create("TailRotor", &root);
    tail.SetLocalPosition({0.2f, 2.8f, -6.35f});
    MeshBuilder small;
    // These blades are crossed about the x axis, since the tail rotor stands upright beside the
    // fin.
    for (const float angle : {0.f, 90.f})
        small.Paint(dark).At(Vec3(0), Euler(angle, 0, 0), [&] { small.Box(Vec3(0), {0.04f, 1.9f, 0.18f}); });
    tail.Add<engine::MeshRenderer>(small.Finish());
}

void BuildHelicopter(Object& root)
{
    // The tag is set on the root, the object that also carries the collider and the health
    // component.
    root.SetTag("Target");
    Object& ui = Object::Create("UI", &root);
    Object& bar = Object::Create("HealthBar", &ui);
    bar.SetLocalPosition({0, 4.4f, 0});
    bar.Add<CharacterWorldUI>();
    // An empty object that marks a position at about the middle of the cabin's height.
    Object& follow = Object::Create("FollowPoint", &root);
    follow.SetLocalPosition({0, 1.8f, 0});

    MeshBuilder body;
    HelicopterBody(body, 0x7F9A62, 0x5B7045);
    root.Add<engine::MeshRenderer>(body.Finish(), engine::Material{.gloss = 0.3f});
    HelicopterRotors(root, 0x33363A);

    // The door runs on a rail along the cabin's side, so that its slide carries it back toward the tail.
    Object& rail = Object::Create("DoorRail", &root);
    rail.SetLocalPosition({1.18f, 1.5f, 0.6f});
    // Turned by 90 degrees, the rail's +x points to the tail, which is -z. Moving 1.3 along it,
    // the slideDistance set below, takes the door from z 0.6 to -0.7.
    rail.SetLocalRotation(Euler(0, 90, 0));
    Object& door = Object::Create("Door", &rail);
    // Undoes the rail's turn, so the panel can be modelled in the helicopter's own axes while its
    // position is still measured along the rail.
    door.SetLocalRotation(Euler(0, -90, 0));
    MeshBuilder panel;
    // The pane reaches x 0.07 and the panel 0.06, so the glass stands out enough to be seen from
    // outside.
    panel.Paint(0x6E8854)
        .RoundedBox(Vec3(0), {0.12f, 1.2f, 1.4f}, 0.05f)
        .Paint(0x9ED8F2)
        .Box({0.05f, 0.25f, 0}, {0.04f, 0.45f, 0.8f});
    door.Add<engine::MeshRenderer>(panel.Finish());

    // Covers the cabin, from 0.3 to 2.9 in height and 3 either way in length. The tail boom, which
    // runs back to -6.4, and the rotors lie outside it.
    root.Add<engine::Collider>(engine::ColliderShape::Box({2.8f, 2.6f, 6}, {0, 1.6f, 0}));
    root.Add<engine::RigidBody>(900.f, true);
    // The source is kept by reference because the helicopter component is handed this very one, so
    // it must be added first.
    auto& rotorSound = root.Add<engine::AudioSource>(SoundService::FindClip(RotorSound), true);
    auto& helicopter = root.Add<EquipmentHelicopter>();
    helicopter.audioSource = rotorSound;
    // These lookups rely on HelicopterRotors having run already and on the names it gives.
    helicopter._topRotaryBladesObj = root.FindDescendant("TopRotor");
    helicopter._backRotaryBladesObj = root.FindDescendant("TailRotor");
    helicopter._doorObj = door;
    helicopter.slideDistance = 1.3f;
    root.Add<HealthConditionEquipment>();
}

void BuildHelicopterWreck(Object& root)
{
    MeshBuilder body;
    // Reuses the whole body rolled by 24 degrees and lowered by 0.6, so that it lies on its side
    // partly sunk. The bar drawn after it is a loose rotor blade next to the body.
    body.At({0, -0.6f, 0}, Euler(0, 0, 24), [&] { HelicopterBody(body, 0x3A3A36, 0x2A2A28); });
    body.Paint(0x222325).At({2.2f, 0.1f, 1}, Euler(0, 30, 4), [&] { body.Box(Vec3(0), {0.3f, 0.05f, 5}); });
    root.Add<engine::MeshRenderer>(body.Finish());
    Emit(root, {0, 1.4f, 0}, Flames(12));
    Emit(root, {0, 2, 0}, Smoke(1.4f, 6, 4));
}

// These builders need no extra arguments and are passed as they are, where the tank builders need
// a lambda to supply look and turret form.
const engine::Prefab Helicopters[] = {
    {HelicopterPath, BuildHelicopter},
    {"Prefabs/Warlord/Vehicles/HelicopterTransport_Wreck", BuildHelicopterWreck},
};

// ---- The launcher

void BuildLauncher(Object& root)
{
    MeshBuilder base;
    base.Paint(0x6D7358)
        .RoundedBox({0, 0.35f, 0}, {2.2f, 0.7f, 2.2f}, 0.15f)
        .Paint(0x4B4F3D)
        .Cylinder({0, 0.7f, 0}, {0, 1.2f, 0}, 0.4f, 10);
    root.Add<engine::MeshRenderer>(base.Finish());
    // Reaches 1.4 high, around base and pedestal; the tubes above have no collider.
    root.Add<engine::Collider>(engine::ColliderShape::Box({2.2f, 1.4f, 2.2f}, {0, 0.7f, 0}));

    Object& turret = Object::Create("Turret", &root);
    turret.SetLocalPosition({0, 1.3f, 0});
    Object& tubes = Object::Create("Tubes", &turret);
    // The upward tilt of 25 degrees sits on a child of the turret, so turning the turret about its
    // upright axis leaves the elevation alone.
    tubes.SetLocalRotation(Euler(-25, 0, 0));
    MeshBuilder rack;
    // Four tubes, two by two, each closed by a thin dark disc that reads as its open mouth.
    for (const float x : {-0.35f, 0.35f})
        for (const float y : {0.f, 0.5f})
            rack.Paint(0x5E6450)
                .Cylinder({x, y, -0.9f}, {x, y, 1.1f}, 0.2f, 8)
                .Paint(0x2B2D2F)
                .Cylinder({x, y, 1.1f}, {x, y, 1.12f}, 0.15f, 8);
    tubes.Add<engine::MeshRenderer>(rack.Finish());
    // Flash and missile point share x 0.35 and y 0.5, the axis of one upper tube, so a missile
    // placed at that point starts in front of the same tube each time. Both are children of the
    // tubes and inherit the tilt.
    Object* flash = engine::Prefab::Spawn(MuzzleFlashPath, &tubes, {0.35f, 0.5f, 1.2f});
    if (flash)
        flash->SetActive(false);
    Object::Create("MissileSpawn", &tubes).SetLocalPosition({0.35f, 0.5f, 1.6f});

    auto& launcher = root.Add<PropMissileLauncher>();
    launcher.turretObj = turret;
    // Looked up by the name given just above, so the two strings must agree.
    launcher.missileSpawnPoint = tubes.FindDescendant("MissileSpawn");
}

const engine::Prefab Launcher(LauncherPath, BuildLauncher);

// ---- The showpieces of the hangar and the market

void Wheels(MeshBuilder& mesh, std::initializer_list<float> axles, float track, float radius)
{
    // The axle height equals the radius, so wheels of any size touch the ground at y 0. The track
    // is the outer face and the tyre goes 0.3 inward: 1.35 for the Apc gives 1.35 to 1.05.
    for (const float z : axles)
        for (const float side : {-1.f, 1.f}) {
            mesh.Paint(0x2F3034).Cylinder({side * track, radius, z}, {side * (track - 0.3f), radius, z}, radius, 12);
            // The hub stands out by 0.01, since two faces in the same plane would flicker.
            mesh.Paint(0x9AA0A8).Cylinder({side * (track + 0.01f), radius, z}, {side * track, radius, z},
                                          radius * 0.45f, 8);
        }
}

void Utility(MeshBuilder& mesh, uint32_t paint, bool armoured)
{
    // Both forms have the same shape; the armoured flag changes nothing but the colour of the
    // windscreen.
    mesh.Paint(paint).RoundedBox({0, 0.95f, 0}, {1.9f, 0.8f, 4.4f}, 0.18f);
    mesh.Paint(paint).RoundedBox({0, 1.65f, -0.3f}, {1.75f, 0.75f, 2.4f}, 0.15f);
    // The cabin's front is at -0.3 + 1.2 = 0.9, where the pane's back face lies. Move the cabin
    // and the pane has to follow.
    mesh.Paint(armoured ? 0x5B6470 : 0x9ED8F2).Box({0, 1.7f, 0.92f}, {1.5f, 0.5f, 0.04f});
    mesh.Paint(0x2F3034).Box({0, 0.7f, 2.22f}, {1.6f, 0.3f, 0.08f});
    Wheels(mesh, {-1.4f, 1.4f}, 1.0f, 0.42f);
}

void Pickup(MeshBuilder& mesh)
{
    mesh.Paint(0xC9A46A).RoundedBox({0, 0.95f, 0}, {1.9f, 0.7f, 4.8f}, 0.15f);
    mesh.Paint(0xC9A46A).RoundedBox({0, 1.6f, 0.9f}, {1.8f, 0.7f, 1.6f}, 0.15f);
    mesh.Paint(0x9ED8F2).Box({0, 1.65f, 1.71f}, {1.5f, 0.45f, 0.04f});
    // The gun's barrel rises from 2.1 to 2.2 and so passes over the cab roof at 1.95.
    mesh.Paint(0x3E4146)
        .Cylinder({0, 1.3f, -1.2f}, {0, 2.1f, -1.2f}, 0.08f, 8)
        .Cylinder({0, 2.1f, -1.2f}, {0, 2.2f, 0.3f}, 0.05f, 6);
    mesh.Paint(0x4E5257).Box({0, 2.15f, -1.25f}, {0.5f, 0.3f, 0.6f});
    Wheels(mesh, {-1.5f, 1.5f}, 1.0f, 0.42f);
}

void Apc(MeshBuilder& mesh)
{
    // The body ends at 2.1, where the turret cylinder starts.
    mesh.Paint(0x7A8456).RoundedBox({0, 1.35f, 0}, {2.6f, 1.5f, 6.2f}, 0.25f);
    mesh.Paint(0x7A8456).At({0, 1.9f, 2.6f}, Euler(-30, 0, 0), [&] { mesh.Box(Vec3(0), {2.4f, 0.2f, 1.4f}); });
    mesh.Paint(0x5E6740)
        .Cylinder({0, 2.1f, 0}, {0, 2.5f, 0}, 0.6f, 12)
        .Paint(0x3E4146)
        .Cylinder({0, 2.35f, 0}, {0, 2.35f, 2.4f}, 0.06f, 6);
    Wheels(mesh, {-2, 0, 2}, 1.35f, 0.55f);
}

void AttackHelicopter(MeshBuilder& mesh)
{
    // The rotor is drawn into the same mesh as the body, so this model is a still display with no
    // part that could spin alone.
    mesh.Paint(0x4E5A48).Ellipsoid({0, 1.5f, 0.6f}, {0.9f, 0.95f, 2.6f}, 14);
    mesh.Paint(0x9ED8F2).Ellipsoid({0, 1.95f, 2.1f}, {0.6f, 0.5f, 0.8f}, 10);
    mesh.Paint(0x4E5A48)
        .Cone({0, 1.7f, -1.6f}, {0, 2.0f, -6}, 0.45f, 0.15f, 10)
        .Box({0, 2.5f, -5.9f}, {0.1f, 1.2f, 0.7f});
    for (const float side : {-1.f, 1.f}) {
        mesh.Paint(0x3E4146).Box({side * 1.3f, 1.3f, 0.4f}, {1.6f, 0.12f, 0.6f});
        // The pod's top at 1.29 reaches into the stub wing, whose underside is at 1.24, so it
        // looks attached.
        mesh.Paint(0xD9DCDF).Cylinder({side * 1.9f, 1.15f, -0.2f}, {side * 1.9f, 1.15f, 1.1f}, 0.14f, 8);
        mesh.Paint(0x4A4D52).Cylinder({side * 0.7f, 0.3f, -0.8f}, {side * 0.7f, 0.3f, 1.8f}, 0.07f, 6);
    }
    mesh.Paint(0x2E3033).Cylinder({0, 2.45f, 0.4f}, {0, 2.75f, 0.4f}, 0.25f, 8);
    for (const float angle : {0.f, 90.f})
        mesh.Paint(0x33363A).At({0, 2.8f, 0.4f}, Euler(0, angle + 45, 0), [&] { mesh.Box(Vec3(0), {0.3f, 0.04f, 9}); });
}

void Drone(MeshBuilder& mesh)
{
    mesh.Paint(0xD6D9DD).RoundedBox({0, 0.6f, 0}, {1.2f, 0.35f, 1.6f}, 0.12f);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            // The signs of x and z pick the four corners. Arm and rotor disc use the same end
            // point, 1.3 and 1.4 out, and have to be changed together.
            mesh.Paint(0x50555C).Cylinder({x * 0.5f, 0.65f, z * 0.6f}, {x * 1.3f, 0.7f, z * 1.4f}, 0.06f, 6);
            mesh.Paint(0x2E3033).Cylinder({x * 1.3f, 0.72f, z * 1.4f}, {x * 1.3f, 0.78f, z * 1.4f}, 0.55f, 14);
        }
    mesh.Paint(0x2E3033).Sphere({0, 0.35f, 0.6f}, 0.2f, 8);
    for (const float x : {-0.4f, 0.4f})
        mesh.Paint(0x50555C)
            .Cylinder({x, 0.45f, -0.5f}, {x, 0, -0.6f}, 0.04f, 5)
            .Cylinder({x, 0, -0.8f}, {x, 0, 0.8f}, 0.04f, 5);
}

void Bomb(MeshBuilder& mesh)
{
    mesh.Paint(0x7C8288).Box({0, 0.25f, 0}, {1.4f, 0.5f, 3.2f});
    // The crossbars rise to 0.8 while the bomb's underside is at about 0.7 to 0.75, so it rests in
    // its cradle instead of hovering.
    for (const float z : {-1.f, 1.f})
        mesh.Paint(0x5E6368).Box({0, 0.65f, z}, {1.1f, 0.3f, 0.25f});
    mesh.Paint(0x5F6B4F).Capsule({0, 1.3f, -1.3f}, {0, 1.3f, 1.1f}, 0.55f, 0.6f, 14);
    // The band's radius of 0.62 exceeds the body's widest, 0.6; a smaller one could vanish inside.
    mesh.Paint(0xFFD866).Cylinder({0, 1.3f, 0.3f}, {0, 1.3f, 0.5f}, 0.62f, 14);
    for (const float angle : {0.f, 90.f, 180.f, 270.f})
        mesh.Paint(0x4E5940).At({0, 1.3f, -1.6f}, Euler(0, 0, angle), [&] {
            mesh.Box({0, 0.5f, 0}, {0.06f, 0.5f, 0.7f});
        });
}

// Wraps a function that draws into a single mesh as a prefab. The model is a plain function
// pointer, so a lambda passed here must capture nothing; the inner lambda copies the pointer and
// remains valid after the return.
engine::Prefab Showpiece(const std::string& name, void (*model)(MeshBuilder&))
{
    return {"Prefabs/Warlord/Showpieces/" + name, [model](Object& root) {
                MeshBuilder mesh;
                model(mesh);
                root.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.25f});
            }};
}

// The tanks and the transport helicopter are written out in full because they are built from child
// objects, which a function given just a MeshBuilder cannot create.
const engine::Prefab Showpieces[] = {
    Showpiece("PMC_SUV", [](MeshBuilder& mesh) { Utility(mesh, 0xD8CDB4, false); }),
    Showpiece("PMC_SUV_Scout", [](MeshBuilder& mesh) { Utility(mesh, 0x7E8C6A, false); }),
    Showpiece("PMC_LightArmoredHammerSUV", [](MeshBuilder& mesh) { Utility(mesh, 0x8C8F6A, true); }),
    Showpiece("PMC_TruckPickupWithGun", Pickup),
    Showpiece("PMC_APCHeavy", Apc),
    Showpiece("PMC_HelicopterAttackSmall", AttackHelicopter),
    Showpiece("PMC_HeavyDrone", Drone),
    Showpiece("PMC_NukeBomb", Bomb),
    {"Prefabs/Warlord/Showpieces/PMC_TankUSA", [](Object& root) { BuildTankShowpiece(root, Desert, false); }},
    {"Prefabs/Warlord/Showpieces/PMC_TankRussian", [](Object& root) { BuildTankShowpiece(root, Forest, true); }},
    {"Prefabs/Warlord/Showpieces/PMC_HelicopterTransport",
     [](Object& root) {
         // Colours and gloss repeat those of BuildHelicopter and should change with them.
         MeshBuilder body;
         HelicopterBody(body, 0x7F9A62, 0x5B7045);
         root.Add<engine::MeshRenderer>(body.Finish(), engine::Material{.gloss = 0.3f});
         HelicopterRotors(root, 0x33363A);
     }},
};

// The showpieces by the template names the company's records give, each at the scale the hangar holds it.
const WarlordEquipmentSO ShowpieceAssets[] = {
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_SUV", "Prefabs/Warlord/Showpieces/PMC_SUV", "",
     ExplosionPath, 0.6f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_SUV_Scout",
     "Prefabs/Warlord/Showpieces/PMC_SUV_Scout", "", ExplosionPath, 0.6f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_LightArmoredHammerSUV",
     "Prefabs/Warlord/Showpieces/PMC_LightArmoredHammerSUV", "", ExplosionPath, 0.6f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_TruckPickupWithGun",
     "Prefabs/Warlord/Showpieces/PMC_TruckPickupWithGun", "", ExplosionPath, 0.6f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_APCHeavy", "Prefabs/Warlord/Showpieces/PMC_APCHeavy",
     "", ExplosionPath, 0.5f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_HelicopterAttackSmall",
     "Prefabs/Warlord/Showpieces/PMC_HelicopterAttackSmall", "", ExplosionPath, 0.4f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_HeavyDrone",
     "Prefabs/Warlord/Showpieces/PMC_HeavyDrone", "", ExplosionPath, 0.8f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_NukeBomb", "Prefabs/Warlord/Showpieces/PMC_NukeBomb",
     "", ExplosionPath, 0.6f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_TankUSA", "Prefabs/Warlord/Showpieces/PMC_TankUSA",
     "Prefabs/Warlord/Vehicles/TankUSA_Wreck", ExplosionPath, 0.45f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_TankRussian",
     "Prefabs/Warlord/Showpieces/PMC_TankRussian", "Prefabs/Warlord/Vehicles/TankRussian_Wreck", ExplosionPath, 0.45f},
    {"ScriptableObjects/UniqueProfessions/Equipment/SO_Warlord_PMC_HelicopterTransport",
     "Prefabs/Warlord/Showpieces/PMC_HelicopterTransport", "Prefabs/Warlord/Vehicles/HelicopterTransport_Wreck",
     ExplosionPath, 0.35f},
};

// Each row links a record name to its model, wreck, blast and a scale. The links are plain text,
// so a mistyped path still compiles; it must equal a path registered above.
const WarlordEquipmentSO EquipmentAssets[] = {
    {WarlordEquipmentSO::TankUSA, TankUSAPath, "Prefabs/Warlord/Vehicles/TankUSA_Wreck", ExplosionPath, 0.3f},
    {WarlordEquipmentSO::TankRussian, TankRussianPath, "Prefabs/Warlord/Vehicles/TankRussian_Wreck", ExplosionPath,
     0.3f},
    {WarlordEquipmentSO::HelicopterTransport, HelicopterPath, "Prefabs/Warlord/Vehicles/HelicopterTransport_Wreck",
     ExplosionPath, 0.3f},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
