#pragma once

#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

class RVGearShift;

// A lamp's renderer with its lit and its unlit look.
// A lamp's lens: its renderer, and the lit (emission) and unlit (absorption) look it is given.
struct LampMaterial {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Material emission;
    engine::Material absorption;
};

// Brake lights, the reversing light and the head lamps with their two beams: a lamp is switched on by showing its
// light object and giving its lenses the lit look. A driven car feeds it from its controller; an AI car directly.
class RVLightSystem : public engine::Component {
public:
    engine::Handle<engine::Object> BrakeLightObject, HeadLighthighObject, HeadLightLowObject, ReverseLight;
    LampMaterial brakelightmaterial, reverselightmaterial;

    // The keys of a desktop: head lamps, reversing light, high and low beam.
    char headLampKey = 'L', ReverseLightKey = 'R', High_low_BeamKey = 'H';

    bool ToggleHeadLamp = false;
    bool ToggleReverseLight = false;
    bool ToggleHighBeam = false;

    void LightSystem(float handbrake, float vertical, float shoebrake);
    void KeyInput();
    void LightSystemAI(bool UseHeadLamp, bool isbraking, float accel, bool isreverse, bool High);

    bool IsBrakeLampOn() const { return brakeLampOn; }
    bool IsReverseLampOn() const { return reverseLampOn; }

private:
    void Start() override;

    void Switch(const engine::Handle<engine::Object>& object, const LampMaterial& lamp, bool on);
    void HeadLamps(bool use, bool high);

    engine::Handle<RVGearShift> gearshift;
    bool brakeLampOn = false, reverseLampOn = false;
};

} // namespace TOVRENNA_FILES::Scripts
