#pragma once

#include "engine/core/routine.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    InSine,
    OutSine
};

// Bends a progress from 0 to 1.
float Eased(Ease ease, float progress);

// Hands `apply` a value that runs from one end to the other, at once and then every frame; the last is exactly `to`.
// Start it like any routine. A sequence is a routine that awaits one tween after another.
Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done = {});

// The same on real time, for what the player's screens do: a game paused by its time scale must still open and close
// them, or a screen asked for meanwhile would wait unseen and take every touch.
Routine RealTween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done = {});

// A real-time tween for a screen that fades in, but the frame that first draws it counts for nothing: however long the
// screen took to build, it is seen arriving, and a tap that the player made before it was on show finds it still
// fading.
Routine PacedTween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done = {});

// Hands `apply` a jitter that dies away from the given strength to exactly zero.
Routine Shake(float strength, float seconds, std::function<void(float x, float y)> apply);

// A shake of so many vibrations, fading out to exactly zero: each swing heads back the way the last came, turned at
// random by up to `randomness` degrees either way, and reaches a little less far. The turns are drawn from the
// engine's own source when the shake is made.
Routine Shake(float strength, float seconds, int vibrato, float randomness,
              std::function<void(float x, float y)> apply);

} // namespace engine
