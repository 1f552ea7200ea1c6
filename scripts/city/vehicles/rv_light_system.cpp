/*
 * Turns driving state into visible lamps by showing or hiding light objects and swapping lens
 * materials. For a driven car, KeyInput changes the toggles and LightSystem turns them, with the
 * pedal and handbrake values, into lamp states. LightSystemAI takes its states as arguments and
 * leaves those toggles alone.
 */
#include "scripts/city/vehicles/rv_light_system.h"

#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

namespace TOVRENNA_FILES::Scripts {

void RVLightSystem::Start()
{
    // Without a gearbox on the same object, KeyInput falls back to the reversing light key.
    gearshift = Owner().Get<RVGearShift>();
}

void RVLightSystem::Switch(const engine::Handle<engine::Object>& object,
                           const engine::Handle<engine::MeshRenderer>& renderer, const engine::Material& emission,
                           const engine::Material& absorption, bool on)
{
    if (object)
        object->SetActive(on);
    if (renderer)
        renderer->material = on ? emission : absorption;
}

void RVLightSystem::SwitchBrakeLamp(bool on)
{
    brakeLampOn = on;
    const BrakeLightMaterial& lens = brakelightmaterial;
    Switch(BrakeLightObject, lens.BrakeLightMeshRenderer, lens.BrakeLightEmission, lens.BrakeLightAbsorption, on);
}

void RVLightSystem::SwitchReverseLamp(bool on)
{
    reverseLampOn = on;
    const ReverseLightMaterial& lens = reverselightmaterial;
    Switch(ReverseLight, lens.ReverseLightMeshRenderer, lens.ReverseLightEmission, lens.ReverseLightAbsorption, on);
}

// At most one beam object shows; with use false both are hidden, whatever high says.
void RVLightSystem::HeadLamps(bool use, bool high)
{
    if (HeadLighthighObject)
        HeadLighthighObject->SetActive(use && high);
    if (HeadLightLowObject)
        HeadLightLowObject->SetActive(use && !high);
}

void RVLightSystem::LightSystem(float handbrake, float vertical, float shoebrake)
{
    // While reversing light is requested the foot brake leaves the brake lamp dark, but the
    // handbrake still lights it. This reads the request before gas clears it below.
    SwitchBrakeLamp(handbrake > 0 || (shoebrake > 0 && !ToggleReverseLight));
    HeadLamps(ToggleHeadLamp, ToggleHighBeam);

    // Only a requested reversing light is lit, and gas puts it out.
    if (vertical > 0 && ToggleReverseLight)
        ToggleReverseLight = false;
    SwitchReverseLamp(ToggleReverseLight && vertical <= 0);
}

void RVLightSystem::KeyInput()
{
    if (DrivingInput::KeyPressedThisFrame(keyboardinput.headLampKey))
        ToggleHeadLamp = !ToggleHeadLamp;
    // With AutoReverse the key is ignored. Leaving reverse at speed 1 keeps the request until
    // speed passes 2 or LightSystem sees gas.
    if (gearshift && gearshift->AutoReverse) {
        const engine::RigidBody* body = gearshift->Owner().Get<engine::RigidBody>();
        const float speed = body ? glm::length(body->Velocity()) : 0;
        if (gearshift->isreverse && speed < 5 && DrivingInput::Vertical() < 0)
            ToggleReverseLight = true;
        else if (!gearshift->isreverse && speed > 2)
            ToggleReverseLight = false;
    } else if (DrivingInput::KeyPressedThisFrame(keyboardinput.ReverseLightKey)) {
        ToggleReverseLight = !ToggleReverseLight;
    }
    if (DrivingInput::KeyPressedThisFrame(keyboardinput.High_low_BeamKey))
        ToggleHighBeam = !ToggleHighBeam;
}

void RVLightSystem::LightSystemAI(bool UseHeadLamp, bool isbraking, float accel, bool isreverse, bool High)
{
    HeadLamps(UseHeadLamp, High);
    SwitchBrakeLamp(isbraking);
    // Positive accel darkens the lamp only for this call, since no request is cleared.
    SwitchReverseLamp(isreverse && accel <= 0);
}

} // namespace TOVRENNA_FILES::Scripts
