#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioClip;
class WheelCollider;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVEffect;
class RVThirdPersonCamera360;

// One kind of ground under the wheels: a terrain layer or objects of a tag, with its grip, particles and sound.
struct AddSurface {
    struct ForwardSlip {
        float asymptoteslip = 0.8f, asymptotevalue = 0.5f, extremumslip = 0.4f, extremumvalue = 1, Stiffness = 1;
        std::vector<Handle<engine::WheelCollider>> wheelcollider;
        std::vector<Handle<engine::Object>> WheelObject;
        std::string WheelColliderTagName;
    };
    struct SideSlip {
        float asymptoteslip = 0.5f, asymptotevalue = 0.75f, extremumslip = 0.2f, extremumvalue = 1, Stiffness = 1;
    };

    std::string SurfaceName = "NewSurfacePreset";
    bool usewheelfrictincurve = false;
    Handle<engine::Object> ActiveTerrain;
    std::string TerrainName;
    bool IsTerrain = true;
    // The wheel particles' template, named by its resource path as every template of ours is.
    std::string ParticlePrefab;
    Handle<engine::Object> Particles;
    bool EmitParticle = false;
    int TerrainTextureIndex = 0;
    std::string TagName;
    const engine::AudioClip* clip = nullptr;
    ForwardSlip forwardslip;
    SideSlip sideslip;
};

struct GrougSurfaces {
    int currentsurface = 0;
};

// The list of the scene's surfaces, packaged as the template "Surfaces/SurfacePreset". The surfaces are built in code,
// not in a scene editor, so the two flag lists that only an editor's display reads (the entries folded open,
// m_surafaceFoldout, and the wheel-collider presets shown, wheelcolliderpreset) have no place here.
class RVSurfacePreset : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Surfaces/SurfacePreset";

    int surfaceindex = 1;
    // Empty, with room for one.
    std::vector<AddSurface> addsurface = [] {
        std::vector<AddSurface> surfaces;
        surfaces.reserve(1);
        return surfaces;
    }();

    // The surface at that place gets its default name with the place's number.
    void SetDefualts(int i);
};

// On a wheel: the scene's surface list, and a quiet looped source at the tyre's contact for its rolling sound.
// The engine layer keeps the wheel's ground contact in its wheel collider (GetGroundHit), and the town is built of
// objects, not of a terrain: the contact and the terrain that the wheel would keep beside the surface list have no
// field here.
class RVSurfaceSystem : public engine::Component {
public:
    Handle<engine::Object> Surface;
    Handle<RVSurfacePreset> surfacepreset;
    Handle<engine::WheelCollider> wheelcollider;
    bool NotOnTerrain = false;
    int currentterrainindex = 0, cursurfindex = 0;
    Handle<RVEffect> _effect;
    Handle<engine::Object> Source;

private:
    void Awake() override;
};

// Keeps the scene tidy: skid-mark holders and loose particle objects are gathered under one object each.
class RVSkidManager : public engine::Component {
public:
    std::vector<Handle<engine::Object>> skidinscene;
    void ManageSkid();

private:
    void Update() override { ManageSkid(); }
};

class RVParticleManager : public engine::Component {
public:
    std::vector<Handle<engine::Object>> Particles;
    void ManagerParticles();

private:
    void Update() override { ManagerParticles(); }
};

// The number keys 0 to 4 choose which of five cars is driven and followed; the others stand parked.
class RVSwitchCars : public engine::Component {
public:
    Handle<RVThirdPersonCamera360> cam;
    Handle<engine::Object> car0, car1, car2, car3, car4;
    int defualtint = 0;

    // The car of key 0 to 4; null past them.
    Handle<engine::Object>* Car(int index);

    void shufflecompnents(bool on, engine::Object& car) const;

private:
    void Update() override;
};

} // namespace TOVRENNA_FILES::Scripts
