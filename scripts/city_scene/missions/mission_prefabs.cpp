// The things the errands put in the town: a glowing ring where the player must go, and the bag, the wrench and the
// stick to be picked up. Each is a trigger that only the player sets off.
#include "engine/physics/collider.h"
#include "engine/quest/spawner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/town/town_builder.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// The trigger, and a glowing ball over head height that a finger can rest on to walk there.
void Destination(Object& root, float radius)
{
    root.Add<engine::Collider>(engine::ColliderShape::Sphere(radius, {0, 1, 0}), true);
    root.Add<engine::TriggerEvent>();
    root.Add<MissionTriggerEventSetter>();
    Object& beacon = Object::Create("AuraBeacon", &root);
    beacon.SetLocalPosition({0, 2.4f, 0});
    beacon.Add<engine::Collider>(engine::ColliderShape::Sphere(0.35f));
    TownPainter ball;
    ball.Paint(0xFFD84D).Sphere({0, 0, 0}, 0.3f, 12);
    auto& light = beacon.Add<engine::MeshRenderer>(ball.Finish());
    light.material.glow = 0.7f;
    light.material.castsShadows = false;
}

engine::MeshRenderer& Shape(Object& root, const char* name, TownPainter& paint)
{
    auto& renderer = Object::Create(name, &root).Add<engine::MeshRenderer>(paint.Finish());
    return renderer;
}

// A ring of light on the ground under a soft column, seen from across the park.
const engine::Prefab Aura(MissionSpawnerHelper::AuraPath, [](Object& root) {
    TownPainter ring;
    // Over the park's paths, which lie a little above the grass.
    ring.Paint(0xFFC93C).Torus({0, 0.28f, 0}, 1.3f, 0.12f, 24);
    ring.Paint(0xFFF1B8).Cylinder({0, 0.2f, 0}, {0, 0.23f, 0}, 1.2f, 24);
    auto& ground = Shape(root, "AuraRing", ring);
    ground.material.glow = 0.6f;
    ground.material.castsShadows = false;
    TownPainter column;
    column.Paint(0xFFE27A).Cone({0, 0.22f, 0}, {0, 2.2f, 0}, 1.15f, 0.85f, 20);
    auto& light = Shape(root, "AuraColumn", column);
    light.material.tint = {1, 1, 1, 0.22f};
    light.material.glow = 0.8f;
    light.material.castsShadows = false;
    light.material.twoSided = true;
    Destination(root, 1.6f);
});

void Pickup(Object& root, const std::function<void(TownPainter&)>& paint)
{
    TownPainter thing;
    paint(thing);
    // Laid on top of the park's paths and lawns, which stand a little above the ground.
    Shape(root, "PickupMesh", thing).Owner().SetLocalPosition({0, 0.18f, 0});
    TownPainter ring;
    ring.Paint(0xFFC93C).Torus({0, 0.24f, 0}, 0.75f, 0.07f, 20);
    auto& glow = Shape(root, "PickupRing", ring);
    glow.material.glow = 0.6f;
    glow.material.castsShadows = false;
    Destination(root, 1.2f);
    root.Add<PickupItem>();
}

const engine::Prefab LostBag(MissionSpawnerHelper::Mission03Path, [](Object& root) {
    Pickup(root, [](TownPainter& paint) {
        paint.Block(0xF4C430, {0, 0.22f, 0}, {0.6f, 0.42f, 0.3f}, 0.1f);
        paint.Paint(0x8A5A3C).Torus({0, 0.5f, 0}, 0.16f, 0.03f, 10);
    });
});

const engine::Prefab Wrench(MissionSpawnerHelper::Mission07Path, [](Object& root) {
    Pickup(root, [](TownPainter& paint) {
        paint.Rod(0x9AA5B1, {-0.35f, 0.06f, 0}, {0.3f, 0.06f, 0}, 0.05f);
        paint.Paint(0x9AA5B1).Torus({0.38f, 0.06f, 0}, 0.1f, 0.04f, 10);
        paint.Paint(0xD9534F).Capsule({-0.4f, 0.06f, 0}, {-0.1f, 0.06f, 0}, 0.07f, 0.07f, 8);
    });
});

const engine::Prefab Stick(MissionSpawnerHelper::Mission19Path, [](Object& root) {
    Pickup(root, [](TownPainter& paint) {
        paint.Rod(0x8A5A3C, {-0.5f, 0.05f, -0.1f}, {0.1f, 0.05f, 0.05f}, 0.04f);
        paint.Rod(0x8A5A3C, {0.1f, 0.05f, 0.05f}, {0.5f, 0.05f, -0.05f}, 0.035f);
        paint.Rod(0x8A5A3C, {0.1f, 0.05f, 0.05f}, {0.25f, 0.05f, 0.25f}, 0.02f);
    });
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
