#pragma once

#include "engine/figure/anatomy.h"
#include "engine/figure/sculptor.h"

// A garment is modelled instead of the skin it covers, so nothing can show through in any pose.
namespace engine::figure {

// The trunk's surface. A level runs from 0 at the pelvis to 1 at the root of the neck, and ease is the room that
// a garment leaves, in metres on an adult.
class Trunk {
public:
    explicit Trunk(const Anatomy& anatomy) : anatomy(anatomy) {}

    Section SectionAt(float level, float ease = 0) const;
    BoneWeights SkinAt(float level) const;

    // A ring of cloth or skin through the levels.
    void Wrap(Sculptor& sculptor, std::span<const float> levels, float ease, const Sculptor::Cells& cells) const;

    // Hangs from a level to a point of the leg and swings with the thighs.
    void Skirt(Sculptor& sculptor, float waistband, float ease, float length, float flare, Color color, Color hem,
               bool pleated) const;

    const Anatomy& anatomy;
};

// An arm or a leg. A place runs from 0 at its root to 1 at the wrist or the ankle.
class Limb {
public:
    static Limb Arm(const Anatomy& anatomy, float side);
    static Limb Leg(const Anatomy& anatomy, float side);

    Ring RingAt(float place, float width = 1) const;

    // The stretch between two places, widening from one factor to another; a garment's end is turned in.
    // The colour may change at the given places.
    struct Stretch {
        float from = 0, to = 1, fromWidth = 1, toWidth = 1;
        std::vector<float> seams;
    };
    void Wrap(Sculptor& sculptor, const Stretch& stretch,
              const std::function<Color(float angle, float place)>& color) const;
    void Wrap(Sculptor& sculptor, const Stretch& stretch, Color color) const;

private:
    Limb(const Anatomy& anatomy, Bone parent, Bone upper, Vec3 radii);

    Bone parent, upper, lower;
    Vec3 root, joint, end, radii;
};

// Neck, trunk, arms and hands; and hips, legs and feet.
void SculptUpperBody(Sculptor& sculptor, const Anatomy& anatomy);
void SculptLowerBody(Sculptor& sculptor, const Anatomy& anatomy);

} // namespace engine::figure
