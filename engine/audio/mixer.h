#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace engine {

// One playing of a clip. Its source may change it while it sounds.
struct Voice : Counted {
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool over = false;
    double position = 0;
};

// Sums the voices that are sounding into one stream.
class Mixer {
public:
    // One voice too many ends the oldest that is not a loop.
    static constexpr size_t MaxVoices = 32;

    void Add(Ref<Voice> voice);
    bool IsSilent() const { return voices.empty(); }
    void Mix(std::span<int16_t> output, float masterVolume);

private:
    std::vector<Ref<Voice>> voices;
};

} // namespace engine
