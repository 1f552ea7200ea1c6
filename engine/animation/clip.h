#pragma once

#include "engine/core/geometry.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// A body at one moment: each bone's turn from rest, and where the root bone is.
struct Pose {
    static constexpr int MaxBones = 17;

    Pose() { rotations.fill(NoRotation); }

    std::array<Quat, MaxBones> rotations;

    // The root's place scales with the body. The seat under it is as high for a child as for an adult.
    Vec3 root{0};
    float seatHeight = 0;
};

Pose Blend(const Pose& from, const Pose& to, float t);

// Key poses over a time that runs from 0 to 1, joined by curves that never overshoot a key.
struct Clip {
    struct Key {
        float time;
        Pose pose;
    };
    struct Cue {
        float time;
        std::string name;
    };

    void AddKey(float time, Pose pose);

    // A loop runs on from its last key to its first; any other clip holds its last.
    Pose Sample(float time) const;

    std::string name;
    float seconds = 1;
    bool loops = false;
    std::vector<Key> keys;
    std::vector<Cue> events;
};

} // namespace engine
