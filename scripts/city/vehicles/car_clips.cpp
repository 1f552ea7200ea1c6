/*
 * Builds the car sounds from synthesized tones instead of recordings, as one constant table of
 * named clips. Each entry pairs a name from CarClips with a list of tones, which overlap or follow
 * one another by their start times and lengths. The running-engine notes share one recipe,
 * Engine(), and differ only in pitch, loudness and rumble; the other sounds spell out their tones
 * in place.
 */
#include "scripts/city/vehicles/car_clips.h"

#include "engine/audio/audio_clip.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Tone;
using Wave = engine::Tone::Wave;

// Engine notes last a whole second of whole cycles, so that they loop without a click; their pitch is then bent by
// the gearbox's rpm.
std::vector<Tone> Engine(float hertz, float loudness, float rumble)
{
    // The octave above keeps whole cycles only if hertz is itself a whole number: 48 gives 48 and
    // 96 cycles in the second, while 48.3 would break off mid-cycle. At loudness 0.22 the octave
    // sounds at 0.077.
    return {{Wave::Reed, 0, 1, hertz, hertz, loudness, 0.004f, true},
            {Wave::Reed, 0, 1, hertz * 2, hertz * 2, loudness * 0.35f, 0.004f, true},
            {Wave::Noise, 0, 1, 400, 400, rumble, 0.004f, true}};
}

const engine::AudioClip Clips[] = {
    {std::string(CarClips::EngineIdle), Engine(48, 0.22f, 0.05f)},
    {std::string(CarClips::EngineLow), Engine(62, 0.26f, 0.06f)},
    {std::string(CarClips::EngineHigh), Engine(80, 0.3f, 0.08f)},
    {std::string(CarClips::EngineCoast), Engine(56, 0.18f, 0.04f)},
    {std::string(CarClips::Acceleration), Engine(90, 0.16f, 0.05f)},
    {std::string(CarClips::Brake),
     {{Wave::Noise, 0, 0.45f, 6000, 3000, 0.25f}, {Wave::Sine, 0, 0.4f, 1900, 1500, 0.06f}}},
    {std::string(CarClips::AirBrake), {{Wave::Noise, 0, 0.8f, 9000, 5000, 0.3f, 0.01f}}},
    {std::string(CarClips::GearShift),
     {{Wave::Noise, 0, 0.08f, 2500, 1200, 0.25f}, {Wave::Reed, 0.02f, 0.12f, 140, 90, 0.18f}}},
    {std::string(CarClips::Skid),
     {{Wave::Noise, 0, 1, 3200, 3200, 0.22f, 0.02f, true}, {Wave::Sine, 0, 1, 1100, 1100, 0.05f, 0.02f, true}}},
    {std::string(CarClips::Horn),
     {{Wave::Reed, 0, 0.55f, 392, 392, 0.3f, 0.01f, true}, {Wave::Reed, 0, 0.55f, 494, 494, 0.25f, 0.01f, true}}},
    {std::string(CarClips::DoorOpen),
     {{Wave::Noise, 0, 0.12f, 1800, 900, 0.3f}, {Wave::Sine, 0.02f, 0.1f, 320, 240, 0.2f}}},
    {std::string(CarClips::DoorClose),
     {{Wave::Noise, 0, 0.1f, 900, 300, 0.45f}, {Wave::Sine, 0, 0.18f, 110, 70, 0.4f}}},
    {std::string(CarClips::Ignition),
     {{Wave::Reed, 0, 0.5f, 30, 45, 0.25f},
      {Wave::Reed, 0.5f, 0.7f, 45, 60, 0.3f},
      {Wave::Noise, 0, 1.2f, 600, 300, 0.08f}}},
    {std::string(CarClips::EngineStop), {{Wave::Reed, 0, 0.6f, 50, 20, 0.25f}}},
    {std::string(CarClips::Siren),
     {{Wave::Sine, 0, 0.5f, 700, 1150, 0.22f, 0.01f, true}, {Wave::Sine, 0.5f, 0.5f, 1150, 700, 0.22f, 0.01f, true}}},
    {std::string(CarClips::Crash),
     {{Wave::Noise, 0, 0.35f, 2500, 400, 0.4f},
      {Wave::Sine, 0, 0.3f, 90, 50, 0.3f},
      {Wave::Bell, 0.02f, 0.5f, 1400, 1300, 0.1f}}},
    {std::string(CarClips::Nitro), {{Wave::Noise, 0, 1, 5000, 5000, 0.2f, 0.05f, true}}},
};

} // namespace

} // namespace TOVRENNA_FILES::Scripts
