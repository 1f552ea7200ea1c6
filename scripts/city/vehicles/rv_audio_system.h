#pragma once

#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class AudioClip;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;
class RVGearShift;

enum class SoundType { simple, Advanced };

// The car's own engine note: a clip by throttle and gear, at a pitch that follows the engine's rpm, or the wheels'
// slip when they spin on the spot.
class RVAudioSystem : public engine::Component {
public:
    float PitchModifier = 0.5f;
    float PitchMultiplier = 100;
    // Two settings of a car that change nothing: the note plays at the source's own loudness.
    float VolumeMultiplier = 100;
    float StartVolume = 0.6f;
    // The source's reverb zone mix and its 2D/3D blend, kept as each car's settings; the engine's mixer has neither.
    float reverb = 0;
    float spatialblend = 0.173f;
    // One clip for every state, unless the car asks for the four of the advanced mode.
    SoundType _soundtype = SoundType::simple;
    const engine::AudioClip *enginesound = nullptr, *acceleratehigh = nullptr, *acceleratelow = nullptr,
                            *deccelarate = nullptr, *idle = nullptr;

    const engine::AudioClip* Playing() const { return playing; }

private:
    void Start() override;
    void FixedUpdate() override;

    // Picks the clip by throttle and gear, and keeps the source playing.
    void AudioPlay();
    void Play(const engine::AudioClip* clip);

    engine::Handle<engine::AudioSource> audiosource;
    engine::Handle<RVVehicleController> vehiclecontroller;
    engine::Handle<RVGearShift> gearshift;
    const engine::AudioClip* playing = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts
