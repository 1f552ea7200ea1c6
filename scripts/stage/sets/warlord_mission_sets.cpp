// The sets of the warlord's missions. Each is laid out as its mission reads it: the ally, enemy and neutral points,
// the camera stations, the move points, the dressing, the patrols or launchers by risk, what a high risk takes away,
// and the vehicle the camera may follow.
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/stage/sets/props.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/missions/models/mission_effects.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace Props;
using engine::Object;

constexpr uint32_t Olive = 0x6F7D4E, Khaki = 0xC9B27C, Sand = 0xE3C98F, Dune = 0xEBD6A4, Road = 0x8E8A86,
                   Canvas = 0xB9A27A, Jungle = 0x6FAF62, Rust = 0xB0683E;

// The holders every mission set has, in the order the missions count them: the spawn points first, whose first child
// holds the ally, enemy and neutral groups, then the camera stations and the move points.
struct MissionSet {
    explicit MissionSet(Object& root)
        : root(root), positions(Object::Create("Positions", &root)), sides(Object::Create("Sides", &positions)),
          allies(Object::Create("Allies", &sides)), enemies(Object::Create("Enemies", &sides)),
          neutrals(Object::Create("Neutrals", &sides)), cameras(Object::Create("CameraStations", &root)),
          moves(Object::Create("MovePoints", &root)), dressing(Object::Create("Dressing", &root)),
          groups(Object::Create("ByRisk", &root)), extras(Object::Create("Extras", &root)),
          vehicle(Object::Create("Vehicle", &root)), set(dressing)
    {
        // The set's camera manager, which puts the stage's follow camera back at rest when a shot or a flight ends.
        root.Add<CameraSystemManager>();
    }

    static void Mark(Object& parent, const char* name, Vec3 at, float yaw)
    {
        Object& point = Object::Create(name, &parent);
        point.SetLocalPosition(at);
        point.SetLocalRotation(engine::Euler(0, yaw, 0));
    }

    void Ally(Vec3 at, float yaw = 0) { Mark(allies, "Ally", at, yaw); }
    void Enemy(Vec3 at, float yaw = Spot::ToCamera) { Mark(enemies, "Enemy", at, yaw); }
    void Neutral(Vec3 at, float yaw = Spot::ToCamera) { Mark(neutrals, "Neutral", at, yaw); }
    void Move(Vec3 at) { Mark(moves, "Move", at, 0); }

    // A camera that looks at a point from a distance, from above.
    void Camera(Vec3 focus, float distance, float pitch, float yaw = 0)
    {
        Object& station = Object::Create("Station", &cameras);
        station.SetLocalRotation(engine::Euler(pitch, yaw, 0));
        station.SetLocalPosition(focus - station.LocalRotation() * engine::Axis::Forward * distance);
    }

    // A risk's group of patrols, each a loop through its points.
    Object& Group()
    {
        Object& group = Object::Create("Risk", &groups);
        group.SetActive(false);
        return group;
    }
    static void Path(Object& group, std::initializer_list<Vec3> points)
    {
        Object& path = Object::Create("Patrol", &group);
        path.Add<PatrolPath>();
        for (const Vec3 point : points)
            Mark(path, "Waypoint", point, 0);
    }

    // The ground that shots and walkers meet, as wide as the set.
    void Ground(float halfWidth, float nearZ, float farZ)
    {
        Object& ground = Object::Create("Ground", &dressing);
        ground.Add<engine::Collider>(
            engine::ColliderShape::Box({halfWidth * 2, 0.2f, farZ - nearZ}, {0, -0.1f, (farZ + nearZ) / 2}));
    }

    // Open ground to the horizon, with low hills along its far edge and a few clouds, for a set too large for the
    // stage's own ground.
    void Land(uint32_t color, uint32_t hills, float halfWidth, float nearZ, float farZ)
    {
        set.Paint(color).Quad({-halfWidth, 0, farZ}, {halfWidth, 0, farZ}, {halfWidth, 0, nearZ},
                              {-halfWidth, 0, nearZ});
        for (float x = -halfWidth; x <= halfWidth; x += halfWidth / 3)
            set.Paint(hills).Ellipsoid({x, -1, farZ + 4}, {halfWidth / 4, halfWidth / 10, 6}, 10);
        for (const Vec3 cloud :
             {Vec3(-halfWidth / 3, halfWidth / 5, farZ + 10), Vec3(halfWidth / 3, halfWidth / 4, farZ + 14)})
            set.Glowing([&] {
                set.Ball(0xFFFFFF, cloud, halfWidth / 40)
                    .Ellipsoid(cloud - Vec3(0, halfWidth / 120, 0), {halfWidth / 16, halfWidth / 60, halfWidth / 40});
            });
    }

    void Finish(SetBuilder::Walkers walkers = SetBuilder::Walkers::Some) { set.Complete(walkers); }

    Object& root;
    Object &positions, &sides, &allies, &enemies, &neutrals, &cameras, &moves, &dressing, &groups, &extras, &vehicle;
    SetBuilder set;
};

void Sandbags(SetBuilder& set, float width)
{
    for (int course = 0; course < 3; ++course)
        for (float x = -width / 2 + 0.2f + (course % 2) * 0.18f; x < width / 2 - 0.15f; x += 0.38f)
            set.Paint(course % 2 ? Khaki : 0xB8A070).Ellipsoid({x, 0.12f + course * 0.2f, 0}, {0.21f, 0.11f, 0.17f}, 8);
}

void Crates(SetBuilder& set)
{
    for (const Vec3 crate : {Vec3(0, 0.3f, 0), Vec3(0.9f, 0.3f, 0.05f), Vec3(0.45f, 0.9f, 0)}) {
        set.Block(Olive, crate, {0.85f, 0.6f, 0.62f}, 0.03f);
        set.Slab(Yellow, crate + Vec3(0, 0, 0.315f), {0.34f, 0.08f, 0.01f});
    }
}

void Tent(SetBuilder& set, uint32_t cloth)
{
    set.Place({0, 0}, 1, [&] {
        for (const float side : Sides)
            set.At({side * 0.9f, 1.05f, 0}, Euler(0, 0, -side * 38), [&] {
                set.Slab(cloth, Vec3(0), {1.9f, 0.05f, 3});
            });
        set.Paint(0x4A3B2A).Triangle({-1.6f, 0, 1.5f}, {0, 2.2f, 1.5f}, {1.6f, 0, 1.5f});
    });
}

void Watchtower(SetBuilder& set)
{
    for (const float x : Sides)
        for (const float z : Sides)
            set.Rod(DarkWood, {x * 0.8f, 0, z * 0.8f}, {x * 0.6f, 3.4f, z * 0.6f}, 0.07f);
    set.Block(Wood, {0, 3.5f, 0}, {1.8f, 0.15f, 1.8f}).Slab(PaleWood, {0, 4.0f, 0.85f}, {1.8f, 0.9f, 0.08f});
    set.Slab(Olive, {0, 5.1f, 0}, {2.2f, 0.08f, 2.2f});
}

void Barrels(SetBuilder& set)
{
    for (const Vec3 at : {Vec3(0), Vec3(0.65f, 0, 0.1f), Vec3(0.3f, 0, -0.55f)})
        set.Drum(Rust, at, 0.3f, 0.9f).Drum(0x8C5430, at + Vec3(0, 0.3f, 0), 0.31f, 0.05f);
}

void Palm(SetBuilder& set)
{
    set.Paint(0x9C7B52).Cone({0, 0, 0}, {0.3f, 4, 0}, 0.18f, 0.1f, 8);
    for (int leaf = 0; leaf < 6; ++leaf)
        set.At({0.3f, 4, 0}, Euler(25, leaf * 60.f, 0), [&] {
            set.Paint(0x4F9A4A).Ellipsoid({0, 0, 1}, {0.35f, 0.06f, 1.1f}, 8);
        });
}

// The cage: bars round three sides, and a door on a hinge that swings when the rescue asks.
void Cage(MissionSet& mission, Vec3 at)
{
    SetBuilder& set = mission.set;
    set.Place({at.x, at.z}, 1, [&] {
        set.Slab(0x5E5A55, {0, 0.05f, 0}, {2.2f, 0.1f, 2.2f}).Slab(0x5E5A55, {0, 2.3f, 0}, {2.3f, 0.12f, 2.3f});
        for (float t = -1; t <= 1.01f; t += 0.25f) {
            set.Rod(0x3B3D42, {t, 0, 1.05f}, {t, 2.3f, 1.05f}, 0.035f);
            set.Rod(0x3B3D42, {-1.05f, 0, t}, {-1.05f, 2.3f, t}, 0.035f);
            set.Rod(0x3B3D42, {1.05f, 0, t}, {1.05f, 2.3f, t}, 0.035f);
        }
    });
    Object& hinge = Object::Create("CageDoor", &mission.dressing);
    hinge.SetLocalPosition(at + Vec3(-1.05f, 0, -1.05f));
    engine::MeshBuilder door;
    for (float t = 0.1f; t <= 2.01f; t += 0.25f)
        door.Paint(0x3B3D42).Cylinder({t, 0, 0}, {t, 2.3f, 0}, 0.035f, 6);
    door.Paint(0x3B3D42)
        .Box({1.05f, 1.15f, 0}, {2.1f, 0.06f, 0.06f})
        .Paint(Gold)
        .Box({1.9f, 1.1f, -0.05f}, {0.16f, 0.2f, 0.1f});
    hinge.Add<engine::MeshRenderer>(door.Finish());
    hinge.Add<DoorOpener>().openAngle = -100;
}

// ---- The hostage outpost

void OutpostCommon(MissionSet& mission, uint32_t ground, bool jungle)
{
    SetBuilder& set = mission.set;
    set.Outdoors(ground);
    if (jungle) {
        for (const Spot tree : {Spot{-9, 8}, {-6, 11}, {7, 10}, {10, 6}, {-11, 2}, {12, -2}})
            set.Put(tree, Palm);
        for (const Spot bush : {Spot{-8, -3}, {8, -4}, {-10, 5}, {9, 2}})
            set.Put(bush, Bush);
    } else {
        for (const Spot dune : {Spot{-12, 12}, {2, 15}, {13, 11}})
            set.Paint(Dune).Ellipsoid({dune.x, -0.6f, dune.z}, {6, 2.2f, 3});
        set.Put({-9, 4}, Rock);
        set.Put({10, -3}, Rock);
    }
    // The company's men wait behind sandbags in the front; the first cover is a wall of crates, the second a
    // stack of barrels, and the cage stands at the back on the same side, away from the guards' beat.
    set.Put({-3, -5.2f}, Sandbags, 4.f);
    set.Put({-4.6f, 0.6f}, Crates);
    set.Put({-3.6f, 4.4f}, Barrels);
    set.Put({6.5f, 7.5f}, Watchtower);
    set.Place({-8, 10.5f, 150}, 1, [&] { Tent(set, jungle ? 0x6B7B4A : Canvas); });
    Cage(mission, {-1, 0, 7.2f});
    // A jeep parked across the yard: cover that a well-guarded outpost does not leave lying about.
    engine::MeshBuilder jeep;
    jeep.Paint(Olive).RoundedBox({0, 0.75f, 0}, {1.8f, 0.9f, 3.6f}, 0.15f).Paint(0x3A3B40);
    for (const float x : Sides)
        for (const float z : {-1.2f, 1.2f})
            jeep.Cylinder({x * 0.95f, 0.4f, z}, {x * 0.75f, 0.4f, z}, 0.4f, 10);
    Object& spare = Object::Create("Jeep", &mission.extras);
    spare.SetLocalPosition({2, 0, -2.5f});
    spare.SetLocalRotation(Euler(0, 75, 0));
    spare.Add<engine::MeshRenderer>(jeep.Finish());
    spare.Add<engine::Collider>(engine::ColliderShape::Box({1.8f, 1.4f, 3.6f}, {0, 0.7f, 0}));

    for (int i = 0; i < 5; ++i)
        mission.Ally({-4.6f + i * 0.8f, 0, -6.2f - (i % 2) * 0.5f});
    const Vec3 guards[] = {{9, 0, 1.5f}, {3, 0, 10.5f}, {7.5f, 0, 5}, {4, 0, 7.5f}, {-6, 0, 6.5f}};
    for (const Vec3 guard : guards)
        mission.Enemy(guard, 200);
    mission.Neutral({-1, 0, 7.2f});
    mission.Move({-4.4f, 0, -0.4f});
    mission.Move({-3.6f, 0, 3.4f});
    mission.Move({-1, 0, 5.7f});

    mission.Camera({0, 0.5f, 1.5f}, 20, 30);
    mission.Camera({0, 1, 3}, 13, 38, 15);
    mission.Camera({-1, 1, 6.5f}, 8, 25, 20);

    // Low: one beat across the right of the yard. Medium: a second behind the cage. High: a third up the right.
    // None looks along the way from cover to cover to the cage for long, which is the window to go.
    const std::initializer_list<Vec3> yard = {{9.5f, 0, 1.5f}, {4, 0, 1.5f}};
    const std::initializer_list<Vec3> back = {{6, 0, 10.5f}, {-2, 0, 10.5f}};
    const std::initializer_list<Vec3> side = {{7.5f, 0, 3}, {7.5f, 0, 9}};
    Object& low = mission.Group();
    MissionSet::Path(low, yard);
    Object& medium = mission.Group();
    MissionSet::Path(medium, yard);
    MissionSet::Path(medium, back);
    Object& high = mission.Group();
    MissionSet::Path(high, yard);
    MissionSet::Path(high, back);
    MissionSet::Path(high, side);
    mission.Ground(16, -10, 16);
}

const engine::Prefab HostageSets[] = {
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractHostageRescue/Desert",
     [](Object& root) {
         MissionSet mission(root);
         OutpostCommon(mission, Sand, false);
         mission.Finish();
     }},
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractHostageRescue/Jungle",
     [](Object& root) {
         MissionSet mission(root);
         OutpostCommon(mission, Jungle, true);
         mission.Finish();
     }},
};

// ---- The sniper's ground

void Hut(SetBuilder& set, uint32_t wall, uint32_t roof)
{
    set.Block(wall, {0, 1.2f, 0}, {3.2f, 2.4f, 2.6f}, 0.05f);
    set.Paint(roof).At({0, 2.4f, 0}, Euler(0, 0, 0), [&] {
        for (const float side : Sides)
            set.At({side * 0.9f, 0.45f, 0}, Euler(0, 0, -side * 28), [&] {
                set.Slab(roof, Vec3(0), {2.1f, 0.12f, 3});
            });
    });
    set.Slab(0x4A3B2A, {0, 0.9f, -1.31f}, {0.8f, 1.8f, 0.04f}).Slab(0x9ED8F2, {1, 1.5f, -1.31f}, {0.6f, 0.5f, 0.04f});
}

void SniperCommon(MissionSet& mission, bool village)
{
    SetBuilder& set = mission.set;
    const float far = 30;
    mission.Land(village ? 0x9CCB7E : Sand, village ? 0x86B86A : Dune, 40, -12, far + 26);
    // The nest: a rise with a low wall of sandbags, behind which the company's marksmen lie.
    set.Paint(village ? 0x8FBF71 : Dune).Ellipsoid({0, -0.35f, -1.8f}, {5.5f, 0.55f, 2.4f}, 14);
    // Two lengths of sandbags with a gap between, where the first marksman lies with a clear line to the yard.
    set.Put({-2.3f, -0.4f}, Sandbags, 2.8f);
    set.Put({2.3f, -0.4f}, Sandbags, 2.8f);
    set.Put({-4.6f, -2.6f}, Crates);
    // The compound far ahead: huts, crates, a tower and a parked car round an open yard where the target stands.
    set.Put({-7, far + 4, 160}, Hut, village ? 0xE9D8B8u : 0xD9C39Au, village ? 0xB5553Cu : 0x9C8A66u);
    set.Put({7, far + 5, 200}, Hut, village ? 0xDCE6EAu : 0xD6BE92u, village ? 0x5B7FA8u : 0x8E7D5Au);
    set.Put({-4, far - 3}, Crates);
    set.Put({5, far - 2}, Barrels);
    set.Put({10, far + 1}, Watchtower);
    set.Put({-10, far - 1, 120}, Car, 0x7E8C6A);
    set.Paint(Road).Quad({-2, 0.01f, far - 6}, {2, 0.01f, far - 6}, {2, 0.01f, far + 8}, {-2, 0.01f, far + 8});
    set.Paint(Road).Quad({-14, 0.01f, far + 8}, {14, 0.01f, far + 8}, {14, 0.01f, far + 5}, {-14, 0.01f, far + 5});
    if (village)
        for (const Spot tree : {Spot{-14, 20}, {14, 22}, {-12, 38}, {13, 40}, {0, 45}, {-6, 12}, {7, 14}})
            set.Put(tree, Tree, 0x6FB45E);
    else
        for (const Spot palm : {Spot{-13, 24}, {13, 26}, {-2, 44}, {-7, 12}})
            set.Put(palm, Palm);

    const Vec3 marksmen[] = {{0, 0, -1.1f}, {-1.6f, 0, -1.3f}, {1.6f, 0, -1.3f}, {-3, 0, -1.5f}, {3, 0, -1.5f}};
    for (const Vec3 marksman : marksmen)
        mission.Ally(marksman);
    const Vec3 guards[] = {{-3, 0, far + 1}, {3.5f, 0, far + 1.5f}, {-1.5f, 0, far + 4}, {6, 0, far + 4}, {-6, 0, far}};
    for (const Vec3 guard : guards)
        mission.Enemy(guard);
    mission.Neutral({0.5f, 0, far + 2.5f});
    mission.Move({0, 0, -1.6f});

    // The start shows the whole ground; the second looks over the marksmen's shoulders; the third is the scope.
    mission.Camera({0, 0.5f, 12}, 24, 26);
    mission.Camera({0, 0.3f, 8}, 15.8f, 10.6f);
    mission.Camera({0.5f, 1.1f, far + 2.5f}, 12, 5);

    Object& low = mission.Group();
    MissionSet::Path(low, {{-3, 0, far + 1}, {3, 0, far + 1}});
    Object& medium = mission.Group();
    MissionSet::Path(medium, {{-3, 0, far + 1}, {3, 0, far + 1}});
    MissionSet::Path(medium, {{3.5f, 0, far + 1.5f}, {3.5f, 0, far + 5}});
    Object& high = mission.Group();
    MissionSet::Path(high, {{-3, 0, far + 1}, {3, 0, far + 1}});
    MissionSet::Path(high, {{3.5f, 0, far + 1.5f}, {3.5f, 0, far + 5}});
    MissionSet::Path(high, {{-1.5f, 0, far + 4}, {1.5f, 0, far + 0.5f}});
    mission.Ground(40, -12, far + 26);
}

const engine::Prefab SniperSets[] = {
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractAssassination/Village",
     [](Object& root) {
         MissionSet mission(root);
         SniperCommon(mission, true);
         mission.Finish();
     }},
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractAssassination/Compound",
     [](Object& root) {
         MissionSet mission(root);
         SniperCommon(mission, false);
         mission.Finish();
     }},
};

// ---- The helicopter's route, on which nobody walks: the guards keep to their posts and the helicopter flies.

void RouteCommon(MissionSet& mission, bool canyon)
{
    SetBuilder& set = mission.set;
    const uint32_t ground = canyon ? 0xD9A877 : Sand;
    set.Paint(ground).Quad({-40, 0, 70}, {520, 0, 70}, {520, 0, -70}, {-40, 0, -70});
    // Roads across the desert, and the ridges that line it.
    set.Paint(Road).Quad({-30, 0.02f, 2.5f}, {520, 0.02f, 2.5f}, {520, 0.02f, -2.5f}, {-30, 0.02f, -2.5f});
    set.Paint(0xF2E8C8);
    for (float x = -25; x < 520; x += 10)
        set.Quad({x, 0.03f, 0.15f}, {x + 4, 0.03f, 0.15f}, {x + 4, 0.03f, -0.15f}, {x, 0.03f, -0.15f});
    set.Paint(Road).Quad({90, 0.02f, 60}, {95, 0.02f, 60}, {95, 0.02f, -60}, {90, 0.02f, -60});
    for (float x = -20; x < 520; x += 28)
        for (const float side : Sides)
            set.Paint(canyon ? 0xC48A5A : Dune)
                .Ellipsoid({x + side * 6, -1, side * (38 + std::fmod(x, 9.f))}, {14, canyon ? 9.f : 4.f, 8}, 10);
    // The pad it leaves from.
    set.Slab(0x9A968E, {0, 0.05f, 0}, {12, 0.1f, 12}).Paint(White).Box({0, 0.11f, 0}, {6, 0.02f, 0.6f});
    set.Paint(White).Box({-2.7f, 0.11f, 0}, {0.6f, 0.02f, 4}).Box({2.7f, 0.11f, 0}, {0.6f, 0.02f, 4});
    set.Put({-5, 8}, Crates);
    set.Put({7, -8}, Barrels);
    // The border, far along the road: a fence, striped posts and a flag of the safe side.
    set.Place({430, 0, 90}, 1, [&] {
        for (float x = -55; x <= 55; x += 5)
            set.Drum(x == 0 ? Red : White, {x, 0, 0}, 0.2f, 3);
        set.Slab(0xBFC6CC, {0, 1.5f, 0}, {110, 0.1f, 0.1f});
    });

    Object& helicopter = *engine::Prefab::Spawn(MissionEffects::HelicopterPath, &mission.vehicle);
    helicopter.SetLocalRotation(Euler(0, 90, 0));
    Object& border = Object::Create("FinishBorder", &mission.extras);
    border.SetLocalPosition({422, 10, 0});
    border.Add<engine::Collider>(engine::ColliderShape::Box({6, 40, 120}), true);

    for (int i = 0; i < 5; ++i)
        mission.Ally({-3 + i * 1.5f, 0, -5}, 0);
    const Vec3 guards[] = {{12, 0, 4}, {14, 0, -4}, {185, 0, 20}, {285, 0, -22}, {355, 0, 18}};
    for (const Vec3 guard : guards)
        mission.Enemy(guard, -90);
    mission.Move({422, 10, 0});
    mission.Camera({0, 2, 0}, 24, 18, 50);
    mission.Camera({6, 6, 0}, 30, 22, 70);

    // Launchers by risk: two on the low road, three on the middle one, five on the high one, all beside the way and
    // out of reach of the pad, so that the fire begins once the helicopter is on its way.
    const std::vector<std::vector<Vec3>> launchers = {
        {{220, 0, 26}, {330, 0, -26}},
        {{200, 0, 24}, {280, 0, -26}, {350, 0, 22}},
        {{180, 0, 24}, {225, 0, -24}, {270, 0, 26}, {320, 0, -22}, {365, 0, 24}}};
    for (const auto& group : launchers) {
        Object& risk = mission.Group();
        for (const Vec3 at : group)
            engine::Prefab::Spawn(MissionEffects::LauncherPath, &risk, at, Euler(0, at.z > 0 ? 180.f : 0.f, 0));
    }
    // The ground along the whole route, where missiles that miss come down.
    Object::Create("Ground", &mission.dressing)
        .Add<engine::Collider>(engine::ColliderShape::Box({560, 0.2f, 140}, {240, -0.1f, 0}));
}

const engine::Prefab RouteSets[] = {
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractHelicopterEscape/Desert",
     [](Object& root) {
         MissionSet mission(root);
         RouteCommon(mission, false);
         mission.Finish(SetBuilder::Walkers::None);
     }},
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractHelicopterEscape/Canyon",
     [](Object& root) {
         MissionSet mission(root);
         RouteCommon(mission, true);
         mission.Finish(SetBuilder::Walkers::None);
     }},
};

// ---- The tank field

void FieldCommon(MissionSet& mission, bool snow)
{
    SetBuilder& set = mission.set;
    mission.Land(snow ? 0xE4ECF1 : 0x9CC072, snow ? 0xF4F8FA : 0x8DB567, 80, -70, 70);
    for (const Spot trees : {Spot{-42, 10}, {-46, -20}, {44, 14}, {47, -18}, {-30, 48}, {32, 50}, {0, 56}})
        set.Put(trees, Pine);
    for (const Spot rock : {Spot{-12, 4}, {15, -6}, {4, 14}, {-20, -12}})
        set.Place(rock, 3, [&] { Rock(set); });
    set.Place({-6, 0, 20}, 1, [&] { Sandbags(set, 8); });
    set.Place({8, 0, -20}, 1, [&] { Sandbags(set, 8); });
    for (int i = 0; i < 5; ++i) {
        mission.Ally({-20 + i * 10.f, 0, -28}, 0);
        mission.Enemy({-20 + i * 10.f, 0, 28}, 180);
    }
    mission.Camera({0, 0, 2}, 80, 27, 15);
    mission.Ground(60, -60, 60);
}

const engine::Prefab FieldSets[] = {
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractTankBattle/Steppe",
     [](Object& root) {
         MissionSet mission(root);
         FieldCommon(mission, false);
         mission.Finish();
     }},
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractTankBattle/Snowfield",
     [](Object& root) {
         MissionSet mission(root);
         FieldCommon(mission, true);
         mission.Finish();
     }},
};

// ---- A rival's base

void RivalBase(Object& root)
{
    MissionSet mission(root);
    SetBuilder& set = mission.set;
    set.Outdoors(0xC9B98E);
    set.Slab(0xB8B5AE, {0, 1.4f, 12}, {22, 2.8f, 0.5f}).Slab(0x8E8A80, {0, 2.9f, 12}, {22, 0.2f, 0.8f});
    set.Put({-6, 9, 180}, Hut, 0xD6D1C6, 0x7D868C);
    set.Put({6, 9.5f, 180}, Hut, 0xD6D1C6, 0x7D868C);
    set.Put({-9, 13}, Watchtower);
    set.Put({9, 13}, Watchtower);
    set.Put({-3, 4}, Sandbags, 3.f);
    set.Put({3.5f, 4.5f}, Sandbags, 3.f);
    set.Put({0, -5}, Sandbags, 5.f);
    set.Put({-7, 2}, Crates);
    set.Put({7, 1}, Barrels);
    set.Place({0, 11.7f, 180}, 1, [&] {
        set.Drum(Steel, Vec3(0), 0.05f, 4);
        set.Slab(Red, {0.6f, 3.6f, 0}, {1.2f, 0.7f, 0.03f});
    });
    for (int i = 0; i < 5; ++i) {
        mission.Ally({-4 + i * 2.f, 0, -7}, 0);
        mission.Enemy({-4 + i * 2.f, 0, 6}, 180);
    }
    mission.Camera({0, 0.5f, -0.5f}, 24, 40);
    mission.Ground(16, -14, 16);
    mission.Finish();
}

const engine::Prefab RivalSets[] = {
    {"Prefabs/ActionStudio/AS_SO_InteractionWarlordContractRivalBattleAttack", RivalBase},
};

// ---- The strike

// A city far across the plain, and over it the glare and the rising cloud of the strike; the warlord watches from a
// hill beside the launch truck.
void Strike(SetBuilder& set)
{
    set.Dim(0xFFD9A8, 0xF2B27A);
    set.Paint(0xB9A888).Quad({-90, 0, 130}, {90, 0, 130}, {90, 0, -20}, {-90, 0, -20});
    for (int block = -9; block <= 9; ++block) {
        const float height = 4 + std::abs((block * 37) % 11) * 1.3f;
        set.Block(block % 2 ? 0x8E98A6 : 0x7C8594, {block * 4.2f, height / 2, 80 + (block % 3) * 3.f},
                  {3.4f, height, 3}, 0.1f);
    }
    set.Glowing([&] {
        set.Paint(0xFFF4D6).Ellipsoid({0, 0, 74}, {12, 7, 7}, 16);
        set.Paint(0xFFC46B).Ellipsoid({0, 3, 74}, {8, 6, 5}, 14);
    });
    // The cloud's stem and cap, in the smoke of the blast.
    set.Paint(0x9C8F86).Cylinder({0, 6, 76}, {0, 22, 76}, 3, 14);
    set.Paint(0xB5A89E).Ellipsoid({0, 25, 76}, {11, 5, 8}, 16);
    set.Paint(0xA3968C).Ellipsoid({0, 22, 76}, {13, 3.5f, 9}, 16);
    set.Particles({0, 20, 74}, {.colors = {{0.72f, 0.66f, 0.62f}, {0.6f, 0.55f, 0.52f}},
                                .size = 3,
                                .lifeSeconds = 4,
                                .glow = 0.15f,
                                .startBox = {9, 3, 5},
                                .velocity = {0, 2.5f, 0},
                                .scatter = 1.5f,
                                .perSecond = 6,
                                .firstBurst = 10});
    set.Put({4, 47, -20}, Car, 0x6F7D4E);
    set.Put({-4, 47.5f}, Crates);
    set.Player({0.6f, 46, 0});
    set.Shot({0, 11, 70}, 74, 3);
}

const ActionStudioScenarioSO Scenarios[] = {
    {StageScenarios::InteractionWarlordNuke, Strike},
    {StageScenarios::InteractionWarlordContractHostageRescue, nullptr, {{"Desert", nullptr}, {"Jungle", nullptr}}},
    {StageScenarios::InteractionWarlordContractAssassination, nullptr, {{"Village", nullptr}, {"Compound", nullptr}}},
    {StageScenarios::InteractionWarlordContractHelicopterEscape, nullptr, {{"Desert", nullptr}, {"Canyon", nullptr}}},
    {StageScenarios::InteractionWarlordContractTankBattle, nullptr, {{"Steppe", nullptr}, {"Snowfield", nullptr}}},
    {StageScenarios::InteractionWarlordContractRivalBattleAttack, nullptr, std::vector<ScenarioPlace>{}},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
