/*
 * Keeps particles in the emitter's own space and shows them as instances of one mesh. Bursts only
 * add to the list; an update adds the steady flow, moves and ages the particles, drops the expired
 * and rebuilds the instances. Start must come before Update, which fills the renderer made there.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void ParticleEmitter::Burst(int count)
{
    BurstAt(Vec3(0), count);
}

void ParticleEmitter::BurstAt(Vec3 point, int count)
{
    while (count-- > 0) {
        const Vec3 position = point + WithinCube() * style.startBox / 2.f;
        const Vec3 velocity = style.velocity + WithinCube() * style.scatter;
        // The offset gives a draw of exactly zero a direction to normalize.
        const Vec3 spinAxis = Normalized(WithinCube() + Vec3(0.01f));
        particles.push_back({position, velocity, spinAxis, random.Pick(style.colors)});
    }
}

void ParticleEmitter::PlayOnce(ParticleStyle style, Object& parent, Vec3 worldPosition)
{
    Object& object = Object::Create("Particles", &parent);
    object.SetPosition(worldPosition);
    // Reads the style before it is moved from below.
    object.DestroyAfter(style.lifeSeconds + 0.1f);
    object.Add<ParticleEmitter>(std::move(style));
}

void ParticleEmitter::Start()
{
    static const Mesh ball = MeshBuilder().Sphere(Vec3(0), 0.5f, 6).Finish();
    renderer = Owner().Add<MeshRenderer>(style.mesh ? style.mesh : ball,
                                         Material{.glow = style.glow, .castsShadows = false, .twoSided = true});
    // Update dereferences this list, so it must exist even while empty.
    renderer->instances.emplace();
    Burst(style.firstBurst);
}

void ParticleEmitter::Update()
{
    const float seconds = Clock::DeltaTime();
    owed += style.perSecond * seconds;
    Burst(static_cast<int>(owed));
    // The fraction carries over: 30 a second at 60 frames a second owes 0.5 a frame, so one is
    // born every second frame.
    owed -= static_cast<int>(owed);

    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= style.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= style.lifeSeconds; });

    renderer->instances->clear();
    for (const Particle& particle : particles) {
        const float life = particle.age / style.lifeSeconds;
        // Swells from a fifth to full size by life 0.1, then shrinks from 0.75 on: at 0.9 the
        // factor is 0.4.
        const float size = style.size * std::min({1.f, 0.2f + life * 8, (1 - life) * 4});
        const Quat spin = glm::angleAxis(glm::radians(style.spinDegreesPerSecond * particle.age), particle.spinAxis);
        renderer->instances->push_back({particle.position, spin, Vec3(size), particle.color});
    }
}

Vec3 ParticleEmitter::WithinCube()
{
    return {random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
}

} // namespace engine
