/*
 * Checks sound without a device, from the samples of the clips through the mixer's output to a
 * source on an object. The mixer and source tests share one half-second hum, and their timings are
 * chosen around that length.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "tests/support/engine_test.h"

namespace engine {

namespace {

const AudioClip Hum("Test/hum", {{Tone::Wave::Sine, 0, 0.5f, 440, 440, 0.5f, 0.004f, true}});

// Mixing moves the voices on, so successive calls hear successive stretches of sound.
int Peak(Mixer& mixer, float seconds, float masterVolume = 1)
{
    std::vector<int16_t> output(static_cast<size_t>(seconds * AudioClip::SampleRate));
    mixer.Mix(output, masterVolume);
    return std::ranges::max(output);
}

TEST(Audio, EveryClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds)
{
    for (const std::string& path : AudioClip::Paths()) {
        const auto samples = AudioClip::Find(path)->Samples();
        // The lowest sample is negated below so that the larger swing of either sign is measured.
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.1f), testing::Le(1.f))) << path;
        EXPECT_NEAR(samples.front(), 0, 0.01) << path;
        EXPECT_NEAR(samples[samples.size() - 4], 0, 0.01) << path;
    }
}

TEST(Audio, TheMixerLoopsMutesAndLetsFinishedVoicesGo)
{
    const auto voice = New<Voice>();
    voice->clip = &Hum;
    voice->loop = true;
    Mixer mixer;
    mixer.Add(voice);
    EXPECT_EQ(Peak(mixer, 0.7f, 0), 0);
    EXPECT_GT(Peak(mixer, 0.1f), 10'000);

    // The muted stretch counts as played: 0.7 + 0.1 seconds leaves the half-second loop at 0.3,
    // and another 0.3 runs past its end.
    voice->loop = false;
    Peak(mixer, 0.3f);
    EXPECT_TRUE(mixer.IsSilent());
}

TEST(Audio, ASourcePlaysForItsClipsLengthEvenWithoutADevice)
{
    AudioSource& source = Object::Create("Radio").Add<AudioSource>(&Hum);
    source.Play();
    test::StepSeconds(0.3f);
    // The paused second must not count: 0.3 seconds are played before it and 0.3 after, which
    // together pass the clip's 0.5.
    source.SetPaused(true);
    test::StepSeconds(1);
    source.SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    test::StepSeconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    test::StepSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    // A looping source does not end by itself, so it is the inactive owner that stops it here.
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace

} // namespace engine
