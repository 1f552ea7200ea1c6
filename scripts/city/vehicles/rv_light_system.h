#pragma once

#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

class RVGearShift;

// The brake lamps' lenses: their renderer, and the lit (emission) and unlit (absorption) look they are given.
struct BrakeLightMaterial {
    engine::Handle<engine::MeshRenderer> BrakeLightMeshRenderer;
    engine::Material BrakeLightEmission;
    engine::Material BrakeLightAbsorption;
};

// The reversing lamp's lens, the same way.
struct ReverseLightMaterial {
    engine::Handle<engine::MeshRenderer> ReverseLightMeshRenderer;
    engine::Material ReverseLightEmission;
    engine::Material ReverseLightAbsorption;
};

// The keys of a desktop: head lamps, reversing light, high and low beam.
struct KeyBoardInput {
    char headLampKey = 'L';
    char ReverseLightKey = 'R';
    char High_low_BeamKey = 'H';
};

// Brake lights, the reversing light and the head lamps with their two beams: a lamp is switched on by showing its
// light object and giving its lenses the lit look. A driven car feeds it from its controller; an AI car directly.
class RVLightSystem : public engine::Component {
public:
    engine::Handle<engine::Object> BrakeLightObject, HeadLighthighObject, HeadLightLowObject, ReverseLight;
    KeyBoardInput keyboardinput;
    BrakeLightMaterial brakelightmaterial;
    ReverseLightMaterial reverselightmaterial;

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

    // On: the light object shows and the lenses take the lit look; off: the object hides and they take the unlit one.
    static void Switch(const engine::Handle<engine::Object>& object,
                       const engine::Handle<engine::MeshRenderer>& renderer, const engine::Material& emission,
                       const engine::Material& absorption, bool on);
    void SwitchBrakeLamp(bool on);
    void SwitchReverseLamp(bool on);
    void HeadLamps(bool use, bool high);

    engine::Handle<RVGearShift> gearshift;
    bool brakeLampOn = false, reverseLampOn = false;
};

} // namespace TOVRENNA_FILES::Scripts
