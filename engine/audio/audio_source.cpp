/*
 * Starts voices and keeps its own count of how much of each is left, in seconds of the clip.
 * CatchUp settles that count at the pitch and pause in force so far, so it must run before either
 * changes. Retune then passes the new settings to the voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    Retune();
}

void AudioSource::SetPitch(float value)
{
    // After 0.4 seconds at pitch 1, a clip of one second has 0.6 left; at pitch 2 that lasts 0.3
    // seconds more.
    CatchUp();
    pitch = std::max(value, 0.f);
    Retune();
}

void AudioSource::CopySettingsFrom(const AudioSource& other)
{
    clip = other.clip;
    loop = other.loop;
    SetVolume(other.volume);
    SetPitch(other.pitch);
}

void AudioSource::Play()
{
    Stop();
    Begin(clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale)
{
    Begin(shot, volumeScale, false);
}

void AudioSource::Stop()
{
    for (const Playing& sound : playing)
        sound.voice->over = true;
    playing.clear();
    paused = false;
}

void AudioSource::SetPaused(bool value)
{
    // On resuming, this counts nothing as played but moves the mark to now, so the pause itself is
    // never charged.
    CatchUp();
    paused = value;
    Retune();
}

bool AudioSource::IsPlaying() const
{
    return !paused &&
           std::ranges::any_of(playing, [&](const Playing& sound) { return sound.secondsLeft > SecondsPlayed(); });
}

void AudioSource::Begin(const AudioClip* sound, float volumeScale, bool looped)
{
    if (!sound || !IsLive())
        return;
    // Moves the mark to now before the new sound joins, or it would be charged for time before it
    // began.
    CatchUp();
    const auto voice = New<Voice>();
    voice->clip = sound;
    voice->loop = looped;
    playing.push_back({voice, volumeScale, looped ? std::numeric_limits<double>::infinity() : sound->Length()});
    // The voice needs its volume, pitch and pause before it is handed on to be mixed.
    Retune();
    Audio::Play(voice);
}

double AudioSource::SecondsPlayed() const
{
    return paused ? 0 : (Clock::RealTime() - caughtUpAt) * pitch;
}

void AudioSource::CatchUp()
{
    for (Playing& sound : playing)
        sound.secondsLeft -= SecondsPlayed();
    std::erase_if(playing, [](const Playing& sound) { return sound.secondsLeft <= 0; });
    caughtUpAt = Clock::RealTime();
}

void AudioSource::Retune()
{
    for (const Playing& sound : playing) {
        sound.voice->volume = volume * sound.volumeScale;
        sound.voice->pitch = pitch;
        sound.voice->paused = paused;
    }
}

} // namespace engine
