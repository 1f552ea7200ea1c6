#include "scripts/city/vehicles/rv_fuel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/driven_car_sounds.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

namespace TOVRENNA_FILES::Scripts {

void RVFuelManager::Start()
{
    body = Owner().Get<engine::RigidBody>();
}

void RVFuelManager::Update()
{
    if (body && glm::length(body->Velocity()) > 0.1f && FuelAmount > 0)
        FuelAmount -= Expense;
    empty = FuelAmount < 2;
}

void RVIgnition::Awake()
{
    vehcilecontroller = Owner().Get<RVVehicleController>();
    engine::Object& start = engine::Object::Create("StartSound", &Owner());
    startSound = start.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Ignition));
    engine::Object& stop = engine::Object::Create("StopSound", &Owner());
    stopSound = stop.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::EngineStop));
}

void RVIgnition::Update()
{
    if (type == Type::UserControl && DrivingInput::KeyPressedThisFrame(IngnitionKey))
        on = !on;
    if (on) {
        if (!startSound->IsPlaying() && !isplay) {
            stopSound->Stop();
            if (RVGearShift* gears = type == Type::UserControl ? Owner().Get<RVGearShift>() : nullptr)
                gears->EngineRpm = 0;
            startSound->Play();
            isplay = true;
        }
    } else {
        startSound->Stop();
        if (isplay) {
            stopSound->Play();
            isplay = false;
        }
    }
    if (RVFuelManager* fuel = Owner().Get<RVFuelManager>())
        fuel->SetEnabled(on);
    if (engine::AudioSource* engineSound = Owner().Get<engine::AudioSource>())
        engineSound->SetEnabled(on);
}

} // namespace TOVRENNA_FILES::Scripts
