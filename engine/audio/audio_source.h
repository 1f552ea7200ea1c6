#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioClip;
struct Voice;

// Plays a clip for its object, and stops when that is deactivated. Without a clip it does nothing.
// Whether it is playing follows the real clock, so it reads the same with and without a device.
class AudioSource : public Component {
public:
    explicit AudioSource(const AudioClip* clip = nullptr, bool loop = false) : clip(clip), loop(loop) {}

    // A new clip or loop setting counts from the next Play, a new volume or pitch at once.
    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* value) { clip = value; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    void SetVolume(float value);
    void SetPitch(float value);
    void CopySettingsFrom(const AudioSource& other);

    // How far from its object the source carries. The mixer plays it at one loudness; the scene decides who hears.
    float maxDistance = 500;

    // Play starts the clip over; a one-shot sounds on top of whatever is playing. Stop ends both.
    void Play();
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
    void Stop();
    void SetPaused(bool value);
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        Ref<Voice> voice;
        float volumeScale;
        double secondsLeft;
    };

    void Begin(const AudioClip* sound, float volumeScale, bool looped);
    double SecondsPlayed() const;
    void CatchUp();
    void Retune();

    const AudioClip* clip;
    bool loop;
    float volume = 1;
    float pitch = 1;
    bool paused = false;

    // The seconds left are those of the clip, as of the moment of the last catching up.
    std::vector<Playing> playing;
    double caughtUpAt = 0;
};

} // namespace engine
