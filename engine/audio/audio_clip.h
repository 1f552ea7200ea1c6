#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One note or noise of a synthesised sound.
struct Tone {
    // A bell is a sine with bright overtones that fade first; the pitch of a noise is where its treble ends.
    enum class Wave { Sine, Bell, Reed, Noise };

    Wave wave;
    float start, seconds;
    float fromHertz, toHertz;
    float loudness;

    // The tone swells for the attack, then dies away over the rest unless it is held.
    float attack = 0.004f;
    bool held = false;
};

// A mono sound, described by its tones and rendered when it is first heard. Each registers itself under its path:
//     const engine::AudioClip Beep("Audio/beep", {{Tone::Wave::Sine, 0, 0.1f, 880, 880, 0.3f}});
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string path, std::vector<Tone> tones);
    AudioClip(const AudioClip&) = delete;

    // Null for an unknown path.
    static const AudioClip* Find(std::string_view path);
    static std::vector<std::string> Paths();

    float Length() const { return length; }
    std::span<const float> Samples() const;

private:
    std::vector<Tone> tones;
    float length = 0;
    mutable std::vector<float> samples;
};

} // namespace engine
