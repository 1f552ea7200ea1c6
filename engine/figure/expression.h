#pragma once

namespace engine {

enum class Emotion { Smile, Talk, Surprise, Thoughtful, Angry, Eat };

// What a face is doing on top of its resting look, each from 0 to 1.
struct Expression {
    float smile = 0, sadness = 0, surprise = 0, thoughtful = 0, angry = 0;
    float mouthOpen = 0, eyesClosed = 0;

    // An emotion at a strength, some seconds after it began: talking and eating move the mouth.
    static Expression Of(Emotion emotion, float weight, float seconds = 0);

    friend bool operator==(const Expression&, const Expression&) = default;
};

} // namespace engine
