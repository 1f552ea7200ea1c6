#pragma once

#include "engine/core/geometry.h"
#include "engine/figure/figure_setup.h"
#include "engine/figure/skeleton.h"

namespace engine::figure {

// One person's measurements in metres, in the rest pose: what the skeleton and every mesh are built from.
struct Anatomy {
    static constexpr float AveragePelvisHeight = 0.80f;

    // Brings the set-up into its limits and applies the age rule.
    Anatomy(const FigureSetup& look, BodyType body, int age);

    Vec3 Joint(Bone bone) const { return joints[static_cast<size_t>(bone)]; }
    float Face(FaceShape shape) const { return setup[shape] / 100; }

    FigureSetup setup;
    BodyType body;
    int age;
    bool female;
    bool minor;

    // The set-up's colours as they are drawn.
    Color skin, hair;

    // From 0 to 1: a child of four, a person of eighty, and how far the body has grown into a man's or a woman's.
    float youth, oldness, manly, womanly;

    // From 0 to 1 as the years tell: the thickening of middle age (full at 55), the frailty of old age (full at 88),
    // how grey the hair has turned, and how far a man's hairline has receded.
    float midlife, frailty, greying, receding;

    // How far the neck and head have come forward of the hips, in metres, and how far the trunk is bent at a level
    // from 0 at the pelvis to 1 at the root of the neck.
    float stoop;
    float Bend(float level) const { return stoop * level * level; }

    // Half widths and half depths of the trunk, and radii of the limbs.
    Vec2 hips, waist, chest;
    float shoulders, belly, bust, neck, arm, leg;

    // The size of hands, feet and a garment's details, 1 on an adult.
    float scale;

    std::array<Vec3, BoneCount> joints;
    Vec3 headCenter;
    float headRadius;
};

} // namespace engine::figure
