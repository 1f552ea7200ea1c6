#include "scripts/foundation/sound_service.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace TOVRENNA_FILES::Scripts {

using engine::AudioClip;
using engine::AudioSource;

namespace {

using Tones = std::vector<engine::Tone>;
using enum engine::Tone::Wave;

// Every tune is in C major, so sounds that overlap still agree.
constexpr float E4 = 329.6f, G4 = 392, C5 = 523.3f, E5 = 659.3f, G5 = 784, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568,
                C7 = 2093;

Tones Chime(std::initializer_list<float> notes, float interval, float ring, float loudness)
{
    Tones tones;
    for (const float note : notes)
        tones.push_back({Bell, tones.size() * interval, ring, note, note, loudness});
    return tones;
}

// A fanfare over the roar of a crowd, and clapping that thins out.
Tones Applause()
{
    Tones tones = Chime({C5, E5, G5, C6, E6}, 0.08f, 0.9f, 0.14f);
    tones.push_back({Noise, 0, 2.2f, 900, 600, 0.2f, 0.35f});
    engine::Random hands(7);
    for (int clap = 0; clap < 90; ++clap) {
        const float start = hands.Range(0.05f, 1.9f);
        const float pitch = hands.Range(1500, 3500);
        tones.push_back({Noise, start, 0.05f, pitch, pitch, 0.07f * (2.1f - start), 0.001f});
    }
    return tones;
}

// A held tone that slides from each pitch to the next.
Tones Wail(std::initializer_list<float> pitches, float slide)
{
    Tones tones;
    for (const float* pitch = pitches.begin(); pitch + 1 != pitches.end(); ++pitch)
        tones.push_back({Reed, tones.size() * slide, slide + 0.008f, pitch[0], pitch[1], 0.18f, 0.008f, true});
    return tones;
}

std::string PathOf(std::string_view fileName)
{
    return "Audio/" + std::string(fileName);
}

const AudioClip Clips[] = {
    {PathOf(Sounds::Button), {{Sine, 0, 0.08f, C5, G5, 0.3f}}},
    {PathOf(Sounds::Close), {{Sine, 0, 0.12f, E5, E4, 0.28f}}},
    {PathOf(Sounds::Live), Chime({C5, G5, C6}, 0.055f, 0.4f, 0.18f)},
    {PathOf(Sounds::Popup), {{Sine, 0, 0.14f, G4, G5, 0.22f, 0.02f}}},
    {PathOf(Sounds::Success), Chime({C5, E5, G5, C6}, 0.09f, 0.7f, 0.2f)},
    {PathOf(Sounds::Failure), Chime({G4, E4}, 0.16f, 0.5f, 0.26f)},
    {PathOf(Sounds::Cheer), Applause()},
    {PathOf(Sounds::Coins), Chime({E6, C7, G6, C7}, 0.06f, 0.35f, 0.13f)},
    {PathOf(Sounds::Pickup), Chime({G5, E6}, 0.07f, 0.3f, 0.2f)},
    {PathOf(Sounds::Typing), {{Noise, 0, 0.03f, 4500, 2000, 0.2f, 0.001f}, {Sine, 0, 0.04f, 320, 220, 0.14f}}},
    {PathOf(Sounds::Punch), {{Noise, 0, 0.09f, 2500, 400, 0.4f, 0.001f}, {Sine, 0, 0.18f, 170, 55, 0.5f}}},
    {PathOf(Sounds::Kick), {{Noise, 0, 0.14f, 1400, 200, 0.4f, 0.001f}, {Sine, 0, 0.26f, 120, 40, 0.55f}}},
    {PathOf(Sounds::Swing), {{Noise, 0, 0.24f, 400, 2200, 0.25f, 0.11f}}},
    {PathOf(Sounds::Gunshot), {{Noise, 0, 0.4f, 5000, 150, 0.4f, 0.001f}, {Sine, 0, 0.2f, 130, 40, 0.35f}}},
    {PathOf(Sounds::Alarm), Wail({G5, G5, E5, E5, G5}, 0.2f)},
    {PathOf(Sounds::Siren), Wail({E4, G5, G4, G5, E4}, 1.1f)},
};

AudioSource& SourceOf(engine::Object& object)
{
    return *engine::Handle<AudioSource>(object.Get<AudioSource>());
}

} // namespace

SoundService SoundService::_instance;

// The engine layer: its audio plays a one-shot clip to its end by itself, so no "TempAudio" object is made to carry
// the clip and be destroyed after its length.
void SoundService::PlaySound(std::string_view fileName)
{
    if (const AudioClip* clip = FindClip(fileName))
        engine::Audio::PlayOneShot(*clip);
}

const AudioClip* SoundService::FindClip(std::string_view fileName)
{
    const AudioClip* clip = AudioClip::Find(PathOf(fileName));
    // Logged, and reported as a missing resource as well, so that the tests and the pilot fail on a sound not packaged.
    if (!clip) {
        const std::string line = "Audio file " + std::string(fileName) + " not found in Resources/Audio/";
        engine::Log(line);
        engine::ReportFault(engine::Fault::MissingResource, line);
    }
    return clip;
}

void SoundService::PlaySound(const AudioClip* clip, AudioSource& source)
{
    source.SetClip(clip);
    source.Stop();
    source.PlayOneShot(clip);
}

void SoundService::PlaySoundFromAudioSource_OneShot(AudioSource& source)
{
    source.PlayOneShot(source.Clip());
}

void SoundService::PlaySoundFromGameObjectAudioSource(engine::Object& object)
{
    PlaySoundFromAudioSource_OneShot(SourceOf(object));
}

void SoundService::PlaySoundFromGameObjectAudioSourceOnce(engine::Object& object)
{
    if (!SourceOf(object).IsPlaying())
        PlaySoundFromGameObjectAudioSource(object);
}

void SoundService::PlaySoundFromGameObjectAudioSource_Loop(engine::Object* object)
{
    if (object && !SourceOf(*object).IsPlaying())
        SourceOf(*object).Play();
}

void SoundService::StopSoundFromGameObjectAudioSource_Loop(engine::Object* object)
{
    if (object)
        SourceOf(*object).Stop();
}

} // namespace TOVRENNA_FILES::Scripts
