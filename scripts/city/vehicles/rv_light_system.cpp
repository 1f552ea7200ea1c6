#include "scripts/city/vehicles/rv_light_system.h"

#include "engine/physics/rigid_body.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

namespace TOVRENNA_FILES::Scripts {

void RVLightSystem::Start()
{
    gearshift = Owner().Get<RVGearShift>();
}

void RVLightSystem::Switch(const engine::Handle<engine::Object>& object, const LampMaterial& lamp, bool on)
{
    if (object)
        object->SetActive(on);
    if (lamp.renderer)
        lamp.renderer->material = on ? lamp.emission : lamp.absorption;
}

void RVLightSystem::HeadLamps(bool use, bool high)
{
    if (HeadLighthighObject)
        HeadLighthighObject->SetActive(use && high);
    if (HeadLightLowObject)
        HeadLightLowObject->SetActive(use && !high);
}

void RVLightSystem::LightSystem(float handbrake, float vertical, float shoebrake)
{
    brakeLampOn = handbrake > 0 || (shoebrake > 0 && !ToggleReverseLight);
    Switch(BrakeLightObject, brakelightmaterial, brakeLampOn);
    HeadLamps(ToggleHeadLamp, ToggleHighBeam);

    // Only a requested reversing light is lit, and gas puts it out.
    if (vertical > 0 && ToggleReverseLight)
        ToggleReverseLight = false;
    reverseLampOn = ToggleReverseLight && vertical <= 0;
    Switch(ReverseLight, reverselightmaterial, reverseLampOn);
}

void RVLightSystem::KeyInput()
{
    if (DrivingInput::KeyPressedThisFrame(headLampKey))
        ToggleHeadLamp = !ToggleHeadLamp;
    if (gearshift && gearshift->AutoReverse) {
        const engine::RigidBody* body = gearshift->Owner().Get<engine::RigidBody>();
        const float speed = body ? glm::length(body->Velocity()) : 0;
        if (gearshift->isreverse && speed < 5 && DrivingInput::Vertical() < 0)
            ToggleReverseLight = true;
        else if (!gearshift->isreverse && speed > 2)
            ToggleReverseLight = false;
    } else if (DrivingInput::KeyPressedThisFrame(ReverseLightKey)) {
        ToggleReverseLight = !ToggleReverseLight;
    }
    if (DrivingInput::KeyPressedThisFrame(High_low_BeamKey))
        ToggleHighBeam = !ToggleHighBeam;
}

void RVLightSystem::LightSystemAI(bool UseHeadLamp, bool isbraking, float accel, bool isreverse, bool High)
{
    HeadLamps(UseHeadLamp, High);
    brakeLampOn = isbraking;
    Switch(BrakeLightObject, brakelightmaterial, brakeLampOn);
    reverseLampOn = isreverse && accel <= 0;
    Switch(ReverseLight, reverselightmaterial, reverseLampOn);
}

} // namespace TOVRENNA_FILES::Scripts
