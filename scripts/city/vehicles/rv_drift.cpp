/*
 * Changes a wheel's grip while its car drifts or spins, and shows and sounds the slipping. In each
 * update RVDrift rewrites the wheel's friction curves from copies taken at its start; in the late
 * update RVEffect reads the wheel's slip and, past a limit, lays strips, plays the skid sound and
 * puffs smoke. Wheels hand their strips to a shared holder, which rebuilds its one mesh only in
 * frames where a strip came or ran out.
 */
#include "scripts/city/vehicles/rv_drift.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Works for any struct with these five field names, in whatever order it declares them. The base
// comes in by value, so the saved curve stays as it was.
template <typename Values>
engine::WheelFrictionCurve WithValues(engine::WheelFrictionCurve base, const Values& values)
{
    base.extremumSlip = values.extremumslip;
    base.extremumValue = values.extremumvalue;
    base.asymptoteSlip = values.asymptoteslip;
    base.asymptoteValue = values.asymptotevalue;
    base.stiffness = values.Stiffness;
    return base;
}

// A burnout's curve: every value 1.
struct Even {
    float asymptotevalue = 1, asymptoteslip = 1, extremumvalue = 1, extremumslip = 1, Stiffness = 1;
};

} // namespace

void RVDrift::Awake()
{
    m_mywheel = Owner().Get<engine::WheelCollider>();
}

void RVDrift::Start()
{
    if (!m_mywheel)
        return;
    // The copies must be taken before Update first writes to the wheel, or a drift's curve would
    // pass for the wheel's own. With neither flag set they are written back every frame, over any
    // change made to the wheel elsewhere.
    fowardfriction = returnfowardfriction = m_mywheel->forwardFriction;
    sidefriction = returnsidewaysfriction = m_mywheel->sidewaysFriction;
}

void RVDrift::ReturnFriction()
{
    m_mywheel->forwardFriction = returnfowardfriction;
    m_mywheel->sidewaysFriction = returnsidewaysfriction;
}

void RVDrift::Update()
{
    if (!m_mywheel)
        return;
    // The order settles what happens with both flags on: the burnout writes last, so the wheel
    // gets the even curve sideways and keeps the drift's curve forward.
    drift(m_dodrift);
    PerformDonut();
}

void RVDrift::drift(bool dodrift)
{
    if (dodrift) {
        scurve = WithValues(sidefriction, m_sideswaysslip);
        m_mywheel->sidewaysFriction = scurve;
        fcurve = WithValues(fowardfriction, m_fowardslip);
        m_mywheel->forwardFriction = fcurve;
    } else if (!m_donut) {
        ReturnFriction();
    }
}

// A burnout spins on an even grip sideways.
void RVDrift::PerformDonut()
{
    if (m_donut) {
        scurve = WithValues(sidefriction, Even{});
        m_mywheel->sidewaysFriction = scurve;
    } else if (!m_dodrift)
        ReturnFriction();
}

SkidMarks& SkidMarks::Holder(const engine::Material& look)
{
    if (engine::Object* holder = engine::World::FindByTag("SkidTrashHolder"))
        if (SkidMarks* marks = holder->Get<SkidMarks>())
            return *marks;
    engine::Object& holder = engine::Object::Create("SkidTrashHolder");
    holder.SetTag("SkidTrashHolder");
    SkidMarks& marks = holder.Add<SkidMarks>();
    marks.renderer = holder.Add<engine::MeshRenderer>(nullptr, look);
    return marks;
}

void SkidMarks::Add(engine::Vec3 previousLeft, engine::Vec3 previousRight, engine::Vec3 left, engine::Vec3 right,
                    float lifeSeconds)
{
    // The corners run round the quad, which Rebuild's two triangles rely on. The time kept is the
    // moment of death: a strip laid at 12 s for 5 s goes at 17 s.
    strips.push_back({{previousRight, previousLeft, left, right}, engine::Clock::Time() + lifeSeconds});
    changed = true;
}

void SkidMarks::LateUpdate()
{
    const double now = engine::Clock::Time();
    // The |= keeps a change that Add has flagged, and still runs the removal when the flag is
    // already set, which a short-circuiting || would skip.
    changed |= std::erase_if(strips, [now](const Strip& strip) { return strip.dies <= now; }) > 0;
    if (std::exchange(changed, false))
        Rebuild();
}

void SkidMarks::Rebuild()
{
    if (!renderer)
        return;
    engine::MeshData mesh;
    for (const Strip& strip : strips) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const engine::Vec3& corner : strip.corners)
            mesh.vertices.push_back({corner, engine::Axis::Up});
        for (const uint32_t index : {0u, 1u, 2u, 2u, 3u, 0u})
            mesh.indices.push_back(first + index);
    }
    renderer->mesh = engine::ShareMesh(std::move(mesh));
}

void RVEffect::SmokeInto(engine::ParticleEmitter& emitter)
{
    burnoutparticle = &emitter;
}

void RVEffect::Start()
{
    wheelcollider = Owner().Get<engine::WheelCollider>();
    audiosource = Owner().Get<engine::AudioSource>();
    if (!audiosource)
        audiosource = Owner().Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::Skid), true);
    if (!burnoutparticle)
        burnoutparticle = Owner().GetInChildren<engine::ParticleEmitter>();
    if (burnoutparticle)
        burnoutparticle->style.perSecond = 0;
    if (!generateskid.skidtrashholder)
        generateskid.skidtrashholder = SkidMarks::Holder(generateskid.material).Owner();
}

void RVEffect::LateUpdate()
{
    if (!wheelcollider)
        return;
    engine::WheelHit hit;
    const bool grounded = wheelcollider->GetGroundHit(hit);
    currentFrictionsidewaysslip = std::abs(hit.sidewaysSlip);
    currentfrictionfowardslip = std::abs(hit.forwardSlip);

    const bool skidding =
        grounded && (currentFrictionsidewaysslip >= sidesliplimit || currentfrictionfowardslip >= fowardsliplimit);
    if (skidding) {
        // Strips are spaced by distance, so a wheel spinning on the spot lays no new ones.
        // isskidding is set only when a strip is laid, so it can still be false while the sound
        // already plays.
        if (glm::distance(hit.point, generateskid.lastwheelpos) > generateskid.Resolution)
            Doskid();
        DoSkidSound(true);
        // Each wheel's smoke would be an emitter of its own, moved to the wheel's contact and puffing there. An engine
        // that draws the particles of one look together would draw the four as one; ours draws every emitter as a
        // model of its own, so the car's one emitter stands in for the four and puffs where a wheel's own would be:
        // the wheel's position less its radius along its up. It emits only when told, so not skidding stops it.
        if (burnoutparticle) {
            const engine::Vec3 contact = wheelcollider->Owner().Position() -
                                         wheelcollider->Owner().Rotation() * engine::Axis::Up * wheelcollider->radius;
            // The contact is a world position and is brought into the emitter's own space; the 1
            // in the fourth place makes the emitter's position count as well as its rotation.
            const engine::Mat4 toEmitter = glm::inverse(burnoutparticle->Owner().WorldMatrix());
            burnoutparticle->BurstAt(engine::Vec3(toEmitter * glm::vec4(contact, 1)), 1);
        }
    } else {
        DoSkidSound(false);
        // Ends the chain, so the next skid starts at its own contact instead of being joined to
        // this one by a long strip.
        generateskid.isskidding = false;
    }
}

void RVEffect::Doskid()
{
    Addskidmarks(*wheelcollider, wheelcollider->Owner());
}

void RVEffect::Addskidmarks(const engine::WheelCollider& wheel, [[maybe_unused]] const engine::Object& wheelTransform)
{
    engine::WheelHit hit;
    if (!wheel.GetGroundHit(hit))
        return;
    GenerateSkid& skid = generateskid;
    const auto ends = [&](engine::Vec3& point, engine::Vec3& left, engine::Vec3& right) {
        point = hit.point + hit.normal * skid.groundoffset;
        // The cross product lies in the road, square to the travel: moving along +Z on ground
        // whose normal is +Y it points to -X, and a width of 0.13 makes the strip 0.26 across. A
        // wheel that has not moved has no direction to normalise, so both edges fall on the point.
        const engine::Vec3 across = glm::cross(point - skid.lastposition, hit.normal);
        const engine::Vec3 side = glm::length(across) > 1e-5f ? glm::normalize(across) : engine::Vec3(0);
        left = point + side * skid.width;
        right = point - side * skid.width;
    };
    engine::Vec3 point, left, right;
    ends(point, left, right);
    if (!skid.isskidding) {
        // A new chain starts where the wheel is: its first strip closes on a point there.
        skid.currentpositon = point;
        skid.lastposition = point;
        skid.lastposl_r = {left, right};
        skid.isskidding = true;
        // Now lastposition equals the point, so left and right meet there; saved below, they make
        // the chain's second strip widen out from a point.
        ends(point, left, right);
    }
    SkidMarks* marks = skid.skidtrashholder ? skid.skidtrashholder->Get<SkidMarks>() : nullptr;
    if (!marks) {
        marks = &SkidMarks::Holder(skid.material);
        skid.skidtrashholder = marks->Owner();
    }
    marks->Add(skid.lastposl_r[0], skid.lastposl_r[1], left, right, skid.destroyskidmarkstime);
    skid.currentpositon = point;
    skid.lastwheelpos = point;
    skid.lastposition = point;
    skid.lastposl_r = {left, right};
}

void RVEffect::DoSkidSound(bool play)
{
    if (!audiosource)
        return;
    audiosource->SetLoop(true);
    // This runs every frame, so the flag lets Play and Stop through only when the state changes.
    if (play && !generateskidsounds.isplayingskidsound) {
        audiosource->Play();
        generateskidsounds.isplayingskidsound = true;
    } else if (!play && generateskidsounds.isplayingskidsound) {
        audiosource->Stop();
        generateskidsounds.isplayingskidsound = false;
    }
}

} // namespace TOVRENNA_FILES::Scripts
