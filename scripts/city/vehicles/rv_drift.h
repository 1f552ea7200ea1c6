#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class MeshRenderer;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// Swaps a wheel's friction curves: its own, loose ones while the car drifts, and an even one for a burnout.
class RVDrift : public engine::Component {
public:
    bool m_dodrift = false;
    bool m_donut = false;
    engine::WheelFrictionCurve m_sideswaysslip{5.75f, 3.83f, 2.95f, 2.99f, 1};
    engine::WheelFrictionCurve m_fowardslip{0.4f, 1, 0.8f, 0.5f, 1};

    // A drift's curves kept together, with its own flag; the wheel reads the two fields above instead.
    struct AdvanceDrift {
        bool Isdrifting = false;
        engine::WheelFrictionCurve sidewaysslip{5.75f, 3.83f, 2.95f, 2.99f, 1};
        engine::WheelFrictionCurve fowardslip{0.4f, 1, 0.8f, 0.5f, 1};
    };

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void drift(bool dodrift);
    void PerformDonut();
    void ReturnFriction();

    engine::Handle<engine::WheelCollider> m_mywheel;
    engine::WheelFrictionCurve returnfowardfriction, returnsidewaysfriction;
};

// The marks that skidding tyres leave, one strip at a time, each fading from the world after its own few seconds.
// All of them are one mesh, so that a long skid costs a single draw: four wheels lay a strip each a few frames apart
// and each lives five seconds, and as an object "SkidInstance" of its own with its own mesh every strip would be a
// draw call of its own, hundreds of them in a long drift, where the town's frame has room for few.
class SkidMarks : public engine::Component {
public:
    static SkidMarks& Holder();

    void Add(engine::Vec3 previousLeft, engine::Vec3 previousRight, engine::Vec3 left, engine::Vec3 right,
             float lifeSeconds);
    int StripCount() const { return static_cast<int>(strips.size()); }

private:
    struct Strip {
        std::array<engine::Vec3, 4> corners;
        double dies;
    };

    void Awake() override;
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
        float Resolution = 0.25f;
        engine::Vec3 lastwheelpos{0};
        std::array<engine::Vec3, 2> lastposl_r{};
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
    void Addskidmarks(const engine::WheelCollider& wheel);
    void DoSkidSound(bool play);

    engine::Handle<engine::WheelCollider> wheelcollider;
    engine::Handle<engine::AudioSource> audiosource;
    engine::Handle<engine::ParticleEmitter> burnoutparticle;
};

} // namespace TOVRENNA_FILES::Scripts
