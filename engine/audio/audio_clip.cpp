/*
 * Renders sounds from lists of tones and finds them by path. The constructor only measures the
 * clip and registers its address; the first call of Samples adds every tone into one buffer, which
 * later calls reuse. Tones that overlap simply sum.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace engine {

namespace {

constexpr double Turn = 2 * std::numbers::pi;

// Every tone ends on a short ramp, since a wave that is cut off clicks.
constexpr double ReleaseSeconds = 0.008;

// Clips may be global objects that register before main, in no fixed order between source files,
// so the map is made at its first use.
std::map<std::string, const AudioClip*, std::less<>>& Clips()
{
    static std::map<std::string, const AudioClip*, std::less<>> clips;
    return clips;
}

double Envelope(const Tone& tone, double time)
{
    // The smallest of the three wins: with an attack of 0.004, a tone is at half strength after
    // 0.002 seconds, and again 0.004 before its end.
    const double ramps = std::min({time / tone.attack, (tone.seconds - time) / ReleaseSeconds, 1.0});
    if (tone.held || time <= tone.attack)
        return ramps;
    return ramps * std::exp(-5 * (time - tone.attack) / (tone.seconds - tone.attack));
}

void Render(const Tone& tone, Random& noise, std::span<float> samples)
{
    double phase = 0;
    double filtered = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / AudioClip::SampleRate;
        const double progress = time / tone.seconds;
        // The pitch glides by equal ratios, so from 200 to 800 it passes 400 halfway. Both ends
        // must be above zero. Adding up steps keeps the wave unbroken as the pitch moves.
        const double step =
            Turn * tone.fromHertz * std::pow(tone.toHertz / tone.fromHertz, progress) / AudioClip::SampleRate;
        phase += step;

        double value = std::sin(phase);
        switch (tone.wave) {
        case Tone::Wave::Sine: break;
        case Tone::Wave::Bell:
            value += (0.35 * std::sin(2 * phase) + 0.15 * std::sin(4 * phase)) * std::exp(-6 * progress);
            break;
        case Tone::Wave::Reed: value += 0.25 * std::sin(3 * phase) + 0.08 * std::sin(5 * phase); break;
        case Tone::Wave::Noise:
            // A low-pass filter: the smaller the step, the less each new random value moves the
            // result, and the duller the noise.
            filtered += (1 - std::exp(-step)) * (noise.Range(-1, 1) - filtered);
            value = 2 * filtered;
            break;
        }
        samples[index] += static_cast<float>(value * tone.loudness * Envelope(tone, time));
    }
}

size_t SampleCount(float seconds)
{
    return static_cast<size_t>(seconds * AudioClip::SampleRate);
}

} // namespace

AudioClip::AudioClip(std::string path, std::vector<Tone> tones) : tones(std::move(tones))
{
    for (const Tone& tone : this->tones)
        length = std::max(length, tone.start + tone.seconds);
    // The map owns nothing, so a clip must outlive its lookups. A second clip under the same path
    // replaces the first.
    Clips()[std::move(path)] = this;
}

const AudioClip* AudioClip::Find(std::string_view path)
{
    const auto found = Clips().find(path);
    return found == Clips().end() ? nullptr : found->second;
}

std::vector<std::string> AudioClip::Paths()
{
    std::vector<std::string> paths;
    for (const auto& [path, clip] : Clips())
        paths.push_back(path);
    return paths;
}

std::span<const float> AudioClip::Samples() const
{
    if (samples.empty()) {
        // A source of its own: whether a sound is heard must not change the game's draws.
        Random noise(1);
        // Start and duration are cut to whole samples apart from their sum, so rounding could push
        // a tone past the end without the spare two. They also keep a clip without tones from
        // counting as unrendered.
        samples.resize(SampleCount(length) + 2);
        for (const Tone& tone : tones)
            Render(tone, noise, std::span(samples).subspan(SampleCount(tone.start), SampleCount(tone.seconds)));
    }
    return samples;
}

} // namespace engine
