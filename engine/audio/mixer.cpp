/*
 * Sums the sounding voices into 16-bit samples. Mix adds each voice through AddTo, which moves its
 * position on and marks it over at the end of its clip; Mix then drops the voices that are over.
 * Paused voices keep their place.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void AddTo(std::span<float> sum, Voice& voice)
{
    const std::span<const float> samples = voice.clip->Samples();
    // The last sample serves only as the right-hand neighbour in the lerp, so index + 1 stays in
    // range.
    const double end = static_cast<double>(samples.size() - 1);
    for (float& value : sum) {
        if (voice.position >= end) {
            voice.over = !voice.loop;
            if (voice.over)
                return;
            // With an end of 100, a loop at 100.5 goes on from 0.5.
            voice.position = std::fmod(voice.position, end);
        }
        const auto index = static_cast<size_t>(voice.position);
        value +=
            voice.volume * std::lerp(samples[index], samples[index + 1], static_cast<float>(voice.position - index));
        voice.position += voice.pitch;
    }
}

} // namespace

void Mixer::Add(Ref<Voice> voice)
{
    const auto oldest = std::ranges::find_if(voices, [](const Ref<Voice>& other) { return !other->loop; });
    // If all voices are loops, none is dropped and the list grows past MaxVoices.
    if (voices.size() >= MaxVoices && oldest != voices.end())
        voices.erase(oldest);
    voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<int16_t> output, float masterVolume)
{
    std::vector<float> sum(output.size());
    for (const Ref<Voice>& voice : voices)
        if (!voice->over && !voice->paused)
            AddTo(sum, *voice);
    std::erase_if(voices, [](const Ref<Voice>& voice) { return voice->over; });

    // Many loud voices are bent softly into the range instead of crackling.
    std::ranges::transform(sum, output.begin(), [=](float value) {
        return static_cast<int16_t>(std::tanh(value * masterVolume) * INT16_MAX);
    });
}

} // namespace engine
