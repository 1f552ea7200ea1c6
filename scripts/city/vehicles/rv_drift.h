#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// Swaps a wheel's friction curves: its own, loose ones while the car drifts, and an even one for a burnout.
class RVDrift : public engine::Component {
public:
    // The five values that a drift puts into the wheel's sideways curve.
    struct sideswaysslip {
        float asymptotevalue = 2.99f;
        float asymptoteslip = 2.95f;
        float extremumvalue = 3.83f;
        float extremumslip = 5.75f;
        float Stiffness = 1;
    };
    // The five values that a drift puts into the wheel's forward curve.
    struct fowradslip {
        float asymptotevalue = 0.5f;
        float asymptoteslip = 0.8f;
        float extremumvalue = 1;
        float extremumslip = 0.4f;
        float Stiffness = 1;
    };

    bool m_dodrift = false;
    bool m_donut = false;
    sideswaysslip m_sideswaysslip;
    fowradslip m_fowardslip;

    // A drift's curves kept together, with its own flag; the wheel reads the two fields above instead.
    struct AdvanceDrift {
        bool Isdrifting = false;
        sideswaysslip sidewaysslip;
        fowradslip fowardslip;
    };

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void drift(bool dodrift);
    void PerformDonut();
    void ReturnFriction();

    engine::Handle<engine::WheelCollider> m_mywheel;
    // The wheel's own curves: the bases that a drift or a burnout changes, and the ones given back after it.
    engine::WheelFrictionCurve fowardfriction, sidefriction;
    engine::WheelFrictionCurve returnfowardfriction, returnsidewaysfriction;
    // The curves last written to the wheel.
    engine::WheelFrictionCurve scurve, fcurve;
};

// Rubber on the road, casting no shadow.
inline const engine::Material SkidRubber{.tint = {0.16f, 0.16f, 0.18f}, .castsShadows = false, .twoSided = true};

// The marks that skidding tyres leave, one strip at a time, each fading from the world after its own few seconds.
// A strip is a quad of the holder's one mesh rather than an object "SkidInstance" with a mesh of its own: an engine
// that batches small meshes of one material into one draw would draw the separate strips that way by itself, and our
// renderer batches nothing, so the holder does the merging in its place and a long drift of hundreds of strips stays
// one draw. For the same reason a wheel given no holder of its own takes the scene's, made by the first that needs one,
// where each would otherwise make a holder for itself.
class SkidMarks : public engine::Component {
public:
    // The holder tagged "SkidTrashHolder", made when there is none; a new one draws with the given look.
    static SkidMarks& Holder(const engine::Material& look = SkidRubber);

    void Add(engine::Vec3 previousLeft, engine::Vec3 previousRight, engine::Vec3 left, engine::Vec3 right,
             float lifeSeconds);
    int StripCount() const { return static_cast<int>(strips.size()); }

private:
    struct Strip {
        std::array<engine::Vec3, 4> corners;
        double dies;
    };

    void LateUpdate() override;
    void Rebuild();

    std::vector<Strip> strips;
    engine::Handle<engine::MeshRenderer> renderer;
    bool changed = false;
};

// Measures a wheel's slip every frame; past its limits the wheel lays skid marks, squeals and smokes.
class RVEffect : public engine::Component {
public:
    struct GenerateSkid {
        float width = 0.13f;
        float groundoffset = 0.01f;
        float destroyskidmarkstime = 5;
        bool isskidding = false;
        // The look of the strips; a holder draws all its strips with the look of the wheel that made it.
        engine::Material material = SkidRubber;
        float Resolution = 0.25f;
        engine::Vec3 lastwheelpos{0};
        engine::Handle<engine::Object> skidtrashholder;
        std::array<engine::Vec3, 2> lastposl_r{};
        engine::Vec3 currentpositon{0};
        engine::Vec3 lastposition{0};
    } generateskid;
    struct GenerateSkidSounds {
        bool isplayingskidsound = false;
    } generateskidsounds;

    float currentFrictionsidewaysslip = 0;
    float currentfrictionfowardslip = 0;
    float fowardsliplimit = 3.988f;
    float sidesliplimit = 3.2f;
    // Set in a scene for a look at the wheel; it changes nothing.
    bool DebugMode = false;

    bool IsSkidding() const { return generateskid.isskidding; }
    // The emitter that the wheel's smoke puffs from, at the wheel's contact with the ground; one of the wheel's own
    // where none is given.
    void SmokeInto(engine::ParticleEmitter& emitter);

private:
    void Start() override;
    void LateUpdate() override;

    void Doskid();
    // The strip is laid from the wheel's contact with the ground; the wheel's own place is handed in and not read.
    void Addskidmarks(const engine::WheelCollider& wheel, const engine::Object& wheelTransform);
    void DoSkidSound(bool play);

    engine::Handle<engine::WheelCollider> wheelcollider;
    engine::Handle<engine::AudioSource> audiosource;
    engine::Handle<engine::ParticleEmitter> burnoutparticle;
};

} // namespace TOVRENNA_FILES::Scripts
