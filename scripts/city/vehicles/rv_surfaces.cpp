#include "scripts/city/vehicles/rv_surfaces.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/rv_drift.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// The scene's surfaces: the town's and the track's asphalt, and the grass beside them.
const engine::Prefab SurfacePrefab(RVSurfacePreset::TemplatePath, [](Object& root) {
    RVSurfacePreset& preset = root.Add<RVSurfacePreset>();
    preset.addsurface.resize(2);
    preset.addsurface[0].SurfaceName = "Asphalt";
    preset.addsurface[0].IsTerrain = false;
    preset.addsurface[0].TagName = "Ground";
    preset.addsurface[1].SurfaceName = "Grass";
    preset.addsurface[1].IsTerrain = false;
    preset.addsurface[1].TagName = "Grass";
    preset.addsurface[1].usewheelfrictincurve = true;
    preset.addsurface[1].forwardslip.extremumvalue = 0.8f;
    preset.addsurface[1].sideslip.extremumvalue = 0.7f;
    preset.addsurface[1].EmitParticle = true;
});

} // namespace

// A place that is not in the list names no surface and is left alone: writing past the list's end would break the
// game, where the editor's own reset of a missing entry only failed that one call.
void RVSurfacePreset::SetDefualts(int i)
{
    if (i < 0 || i >= static_cast<int>(addsurface.size()))
        return;
    addsurface[static_cast<size_t>(i)].SurfaceName = fmt::format("NewSurfacePreset{}", i);
}

// Without the packaged surface list the wheel has none, and rolls on as it is. Our templates are builders, not
// loaded objects that could be read in place, so the wheel reads the list from an instance of its own, kept switched
// off under the wheel so that it neither shows nor updates.
void RVSurfaceSystem::Awake()
{
    if (engine::Prefab::Exists(RVSurfacePreset::TemplatePath))
        if (Object* surface = engine::Prefab::Spawn(RVSurfacePreset::TemplatePath, &Owner())) {
            surface->SetActive(false);
            Surface = *surface;
            surfacepreset = surface->Get<RVSurfacePreset>();
        }
    wheelcollider = Owner().Get<engine::WheelCollider>();
    _effect = Owner().Get<RVEffect>();
    Object& source = Object::Create("SurfaceSoundSource", &Owner());
    const float radius = wheelcollider ? wheelcollider->radius : 0;
    source.SetPosition(Owner().Position() - (Owner().Rotation() * engine::Axis::Up) * radius);
    // The rolling sound carries only a few metres from its tyre. It is looped and silent until played; our mixer
    // plays every source at one loudness, so it takes no spatial blend or priority.
    source.Add<engine::AudioSource>(nullptr, true).maxDistance = 3;
    Source = source;
}

namespace {

// Everything of the tag is made a child of the manager, and the list holds what the scene has of it this frame.
void Gather(Object& manager, const char* tag, std::vector<Handle<Object>>& gathered)
{
    gathered.clear();
    for (Object* found : engine::World::FindAllByTag(tag)) {
        if (found->Parent() != &manager)
            found->SetParent(&manager, true);
        gathered.emplace_back(*found);
    }
}

} // namespace

void RVSkidManager::ManageSkid()
{
    Gather(Owner(), "SkidTrashHolder", skidinscene);
}

void RVParticleManager::ManagerParticles()
{
    Gather(Owner(), "Particles", Particles);
}

void RVSwitchCars::Update()
{
    for (int digit = 0; digit <= 4; ++digit)
        if (DrivingInput::KeyPressedThisFrame(static_cast<char>('0' + digit))) {
            defualtint = digit;
            break;
        }
    const Handle<engine::Object>* chosen = Car(defualtint);
    if (!chosen)
        return;
    // The camera and the five cars are the scene's: one left unset fails the frame, as any missing part of a scene.
    cam->Target = *chosen;
    for (int index = 0; index <= 4; ++index)
        shufflecompnents(index == defualtint, **Car(index));
}

Handle<engine::Object>* RVSwitchCars::Car(int index)
{
    switch (index) {
    case 0: return &car0;
    case 1: return &car1;
    case 2: return &car2;
    case 3: return &car3;
    case 4: return &car4;
    default: return nullptr;
    }
}

void RVSwitchCars::shufflecompnents(bool on, Object& car) const
{
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{car.Get<engine::AudioSource>(), car.Get<RVGearShift>(),
                                                   car.Get<RVAudioSystem>(), car.Get<RVVehicleController>()})
        if (part && part->IsEnabled() != on)
            part->SetEnabled(on);
    if (const RVVehicleController* controller = car.Get<RVVehicleController>())
        if (engine::RigidBody* body = controller->CarRb.Get(); body && body->IsKinematic() == on)
            body->SetKinematic(!on);
}

} // namespace TOVRENNA_FILES::Scripts
