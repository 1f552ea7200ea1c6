/*
 * Turns an emotion, its strength and its running time into face weights; an emotion without a case
 * gives the resting face.
 */
#include "engine/figure/expression.h"

#include <cmath>

namespace engine {

Expression Expression::Of(Emotion emotion, float weight, float seconds)
{
    const auto pulse = [seconds](float speed) { return 0.5f + 0.5f * std::cos(seconds * speed); };
    switch (emotion) {
    case Emotion::Smile: return {.smile = weight};
    // A fast flap rides on a slower swell, so speech looks uneven. At weight 1 and second 0 the
    // mouth opens by 0.75.
    case Emotion::Talk: return {.smile = 0.2f * weight, .mouthOpen = weight * pulse(15) * (0.35f + 0.4f * pulse(4))};
    case Emotion::Surprise: return {.surprise = weight};
    case Emotion::Thoughtful: return {.thoughtful = weight};
    case Emotion::Angry: return {.angry = weight};
    case Emotion::Eat:
        return {.smile = 0.3f * weight, .mouthOpen = 0.45f * weight * pulse(9), .eyesClosed = 0.3f * weight};
    }
    return {};
}

} // namespace engine
