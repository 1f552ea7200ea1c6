#pragma once

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// What one kind of particle looks like and how it flies, in its emitter's own space.
struct ParticleStyle {
    // Of size 1; a small ball when there is none.
    Mesh mesh;
    std::vector<Color> colors{{1, 1, 1}};
    float size = 0.08f;
    float lifeSeconds = 1;
    float glow = 1;

    // Each starts somewhere in the box, at the velocity plus up to the scatter in any direction.
    Vec3 startBox{0};
    Vec3 velocity{0, 1, 0};
    float scatter = 0.5f;
    float gravity = 0;
    float spinDegreesPerSecond = 0;

    // The steady flow, and one burst when the emitter starts.
    float perSecond = 0;
    int firstBurst = 0;
};

// Confetti, sparks, steam, hearts. Particles swell when they are born and shrink away at the end.
class ParticleEmitter : public Component {
public:
    explicit ParticleEmitter(ParticleStyle style) : style(std::move(style)) {}

    ParticleStyle style;

    void Burst(int count);
    // The same about a point of the emitter's own space: one emitter that stays where it is leaves a trail of them
    // along a path, all drawn as one.
    void BurstAt(Vec3 point, int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // One burst at a point, on an object of its own that goes with the last particle.
    static void PlayOnce(ParticleStyle style, Object& parent, Vec3 worldPosition);

private:
    struct Particle {
        Vec3 position, velocity, spinAxis;
        Color color;
        float age = 0;
    };

    void Start() override;
    void Update() override;
    Vec3 WithinCube();

    Handle<MeshRenderer> renderer;
    std::vector<Particle> particles;
    float owed = 0;

    // Fixed, so that decoration never shifts the draws of the game.
    Random random{1};
};

} // namespace engine
