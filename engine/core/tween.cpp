/*
 * Runs eased values over time as routines that hand out one value per frame. Tween, RealTween and
 * PacedTween differ only in the clock and the pacing flag they pass to Run, which holds the one
 * loop and bends progress through Eased. Both Shake overloads wrap their motion in a linear Tween,
 * so they follow Clock::Time and end when it does.
 */
#include "engine/core/tween.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas, each landing on 1.
float Bounce(float t)
{
    // 7.5625 is 2.75 squared, so the first arc reaches 7.5625 / 2.75² = 1 just where the second
    // begins.
    const auto arc = [t](float peak, float height) { return 7.5625f * (t - peak) * (t - peak) + height; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t)
{
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    // InBack run backwards. InBack dips below 0 (about -0.088 at 0.5), so this one passes 1 and
    // callers receive values beyond `to`.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, left);
    case Ease::OutBounce: return Bounce(t);
    // At t = 1 this gives about 1.0005; the closing apply(to) in Run removes the rest.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::InSine: return 1 - std::cos(Pi * t / 2);
    case Ease::OutSine: return std::sin(Pi * t / 2);
    }
    return t;
}

namespace {

Routine Run(double (*now)(), bool isPaced, float from, float to, float seconds, Ease ease,
            std::function<void(float)> apply, Action done)
{
    // The clock is read only after this first frame, so its length is not counted.
    if (isPaced) {
        apply(from);
        co_await NextFrame();
    }
    const double start = now();
    // A length of zero or less skips the loop, so nothing is divided by zero and only `to` is
    // applied.
    for (float elapsed = 0; elapsed < seconds - 1e-6f; elapsed = static_cast<float>(now() - start)) {
        apply(from + (to - from) * Eased(ease, elapsed / seconds));
        co_await NextFrame();
    }
    apply(to);
    if (done)
        done();
}

} // namespace

Routine Tween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done)
{
    return Run(Clock::Time, false, from, to, seconds, ease, std::move(apply), std::move(done));
}

Routine RealTween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done)
{
    return Run(Clock::RealTime, false, from, to, seconds, ease, std::move(apply), std::move(done));
}

Routine PacedTween(float from, float to, float seconds, Ease ease, std::function<void(float)> apply, Action done)
{
    return Run(Clock::RealTime, true, from, to, seconds, ease, std::move(apply), std::move(done));
}

Routine Shake(float strength, float seconds, std::function<void(float, float)> apply)
{
    // The falling value is both strength and clock, so both axes are zero at the end.
    return Tween(1, 0, seconds, Ease::Linear, [=](float left) {
        const float time = left * seconds;
        apply(strength * left * std::sin(time * 71), strength * left * std::sin(time * 53 + 1));
    });
}

Routine Shake(float strength, float seconds, int vibrato, float randomness, std::function<void(float, float)> apply)
{
    vibrato = std::max(vibrato, 1);
    // The places each swing reaches, from rest and back to rest.
    std::vector<float> xs{0}, ys{0};
    float heading = EngineRandom().Range(0, 360);
    for (int swing = 1; swing < vibrato; ++swing) {
        // With strength 10 and vibrato 4 the swings reach 10, 7.5 and 5.
        const float reach = strength * (1 - static_cast<float>(swing - 1) / static_cast<float>(vibrato));
        xs.push_back(reach * std::cos(heading * Pi / 180));
        ys.push_back(reach * std::sin(heading * Pi / 180));
        heading += 180 + EngineRandom().Range(-randomness, randomness);
    }
    xs.push_back(0);
    ys.push_back(0);
    return Tween(0, 1, seconds, Ease::Linear, [=](float progress) {
        const float along = progress * static_cast<float>(vibrato);
        // At progress 1 `along` equals vibrato; the cap keeps at + 1 on the last point, with a
        // share of 1.
        const int swing = std::min(static_cast<int>(along), vibrato - 1);
        const float share = along - static_cast<float>(swing);
        const auto at = static_cast<size_t>(swing);
        apply(xs[at] + (xs[at + 1] - xs[at]) * share, ys[at] + (ys[at + 1] - ys[at]) * share);
    });
}

} // namespace engine
