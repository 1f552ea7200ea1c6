#include "scripts/city/vehicles/rv_fuel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/race/rv_vehicle_ai.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

namespace TOVRENNA_FILES::Scripts {

void RVFuelManager::Start()
{
    VechicleRigidbody = Owner().Get<engine::RigidBody>();
}

void RVFuelManager::Update()
{
    FuelControl();
}

// A frame's use whatever the frame's length; the last use may leave a little below nothing.
void RVFuelManager::FuelControl()
{
    if (VechicleRigidbody && glm::length(VechicleRigidbody->Velocity()) > 0.1f && FuelAmount > 0)
        FuelAmount -= Expense;
    Empty = FuelAmount < 2;
}

void RVIgnition::Awake()
{
    vehcilecontroller = Owner().Get<RVVehicleController>();
    Aicontrol = Owner().Get<RVVehicleAI>();
    engine::Object& start = engine::Object::Create("StartSound", &Owner());
    StartSound = start.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Ignition));
    engine::Object& stop = engine::Object::Create("StopSound", &Owner());
    StopSound = stop.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::EngineStop));
}

void RVIgnition::Update()
{
    IgnitionControl();
}

// A car set up without its controller or AI driver, or without an engine sound on their object, is a fault of the
// scene, and fails the frame; only the fuel store is optional.
void RVIgnition::IgnitionControl()
{
    if (type == Type::UserControl) {
        if (DrivingInput::KeyPressedThisFrame(IngnitionKey))
            On = !On;
        PlayIgnitionSounds(true);
        engine::Object& car = vehcilecontroller->Owner();
        if (RVFuelManager* fuel = car.Get<RVFuelManager>())
            fuel->SetEnabled(On);
        engine::Handle<engine::AudioSource>(car.Get<engine::AudioSource>())->SetEnabled(On);
        return;
    }
    engine::Object& car = Aicontrol->Owner();
    engine::Handle<engine::AudioSource>(car.Get<engine::AudioSource>())->SetEnabled(On);
    if (RVFuelManager* fuel = car.Get<RVFuelManager>())
        fuel->SetEnabled(On);
    Aicontrol->SetEnabled(On);
    PlayIgnitionSounds(false);
}

// The start sound once each time the engine comes on, the stop sound once each time it goes off.
void RVIgnition::PlayIgnitionSounds(bool resetsRpm)
{
    if (On) {
        if (!StartSound->IsPlaying() && !isplay) {
            StopSound->Stop();
            if (RVGearShift* gears =
                    resetsRpm && vehcilecontroller ? vehcilecontroller->Owner().Get<RVGearShift>() : nullptr)
                gears->EngineRpm = 0;
            StartSound->Play();
            isplay = true;
        }
    } else {
        StartSound->Stop();
        if (isplay) {
            StopSound->Play();
            isplay = false;
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts
