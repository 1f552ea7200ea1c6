#include "scripts/city/vehicles/race/rv_nitro.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Tone;
using engine::Vec3;

// A rising whoosh with a bright ping on top.
const engine::AudioClip PickUp(std::string(RVNitroSetup::PickUpClip),
                               {{Tone::Wave::Noise, 0, 0.35f, 900, 3200, 0.18f, 0.05f},
                                {Tone::Wave::Sine, 0.05f, 0.25f, 880, 1760, 0.2f},
                                {Tone::Wave::Sine, 0.18f, 0.2f, 2640, 2640, 0.12f}});

// A blue canister with a glowing band, floating at bumper height inside a trigger a car can hardly miss.
const engine::Prefab NitroPrefab(RVNitroSetup::Template, [](Object& root) {
    root.Add<engine::Collider>(engine::ColliderShape::Sphere(1.6f, {0, 0.9f, 0}), true);
    engine::MeshBuilder shape;
    shape.Paint(0x3F7FEF).Cylinder({0, 0.45f, 0}, {0, 1.35f, 0}, 0.32f, 14);
    shape.Paint(0xEAF2FF).Cylinder({0, 0.82f, 0}, {0, 0.98f, 0}, 0.34f, 14);
    shape.Paint(0xFFD866).Cylinder({0, 1.35f, 0}, {0, 1.5f, 0}, 0.14f, 10);
    Object& model = Object::Create("Canister", &root);
    model.Add<engine::MeshRenderer>(shape.Finish(), engine::Material{.glow = 0.35f, .gloss = 0.8f});
    root.Add<RVNitroSetup>();
});

} // namespace

void RVNitroSetup::Awake()
{
    if (!PickUpSound)
        PickUpSound = engine::AudioClip::Find(PickUpClip);
}

void RVNitroSetup::FixedUpdate()
{
    Owner().SetLocalRotation(Owner().LocalRotation() * engine::Euler(RotationSpeed, RotationSpeed, RotationSpeed));
    if (std::exchange(Reset, false))
        StartRoutine(ResetNitro());
}

Routine RVNitroSetup::ResetNitro()
{
    const auto show = [this](bool shown) {
        if (engine::Collider* trigger = Owner().Get<engine::Collider>())
            trigger->SetEnabled(shown);
        for (engine::MeshRenderer* renderer : Owner().GetAllInChildren<engine::MeshRenderer>())
            renderer->SetEnabled(shown);
    };
    show(false);
    co_await engine::Seconds(ResetTime);
    show(true);
}

void RVNitroManager::Start()
{
    StartRoutine(Spawning());
}

Routine RVNitroManager::Spawning()
{
    co_await engine::Seconds(Starttime);
    while (true) {
        spawnme();
        co_await engine::Seconds(DelayTime);
    }
}

// At the spawner's place and upright in the world, as a child of the spawner however the spawner is turned.
void RVNitroManager::spawnme()
{
    if (nitorobj)
        return;
    if (Object* pickup = engine::Prefab::Spawn(nitroprefab, &Owner())) {
        pickup->SetRotation(engine::NoRotation);
        nitorobj = *pickup;
    }
}

} // namespace TOVRENNA_FILES::Scripts
