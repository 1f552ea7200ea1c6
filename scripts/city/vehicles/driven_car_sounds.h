#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

#include <functional>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The synthesised sounds of cars, by resource path.
namespace CarClips {
inline constexpr std::string_view EngineIdle = "Audio/Cars/EngineIdle";
inline constexpr std::string_view EngineLow = "Audio/Cars/EngineLow";
inline constexpr std::string_view EngineHigh = "Audio/Cars/EngineHigh";
inline constexpr std::string_view EngineCoast = "Audio/Cars/EngineCoast";
inline constexpr std::string_view Acceleration = "Audio/Cars/Acceleration";
inline constexpr std::string_view Brake = "Audio/Cars/Brake";
inline constexpr std::string_view AirBrake = "Audio/Cars/AirBrake";
inline constexpr std::string_view GearShift = "Audio/Cars/GearShift";
inline constexpr std::string_view Skid = "Audio/Cars/Skid";
inline constexpr std::string_view Horn = "Audio/Cars/Horn";
inline constexpr std::string_view DoorOpen = "Audio/Cars/DoorOpen";
inline constexpr std::string_view DoorClose = "Audio/Cars/DoorClose";
inline constexpr std::string_view Ignition = "Audio/Cars/Ignition";
inline constexpr std::string_view EngineStop = "Audio/Cars/EngineStop";
inline constexpr std::string_view Siren = "Audio/Cars/Siren";
inline constexpr std::string_view Crash = "Audio/Cars/Crash";
inline constexpr std::string_view Nitro = "Audio/Cars/Nitro";
} // namespace CarClips

// The one set of sounds for the car the player drives: doors, ignition, the engine, the pedals and the horn. The pedal
// sounds start and stop only while time runs at its normal speed, so a paused or slowed scene leaves them as they are.
class DrivenCarSounds : public engine::Component {
public:
    void PlayEngineSound(bool isOn);
    void ResetEngineSound();
    void PlayCarIgnitionSound();
    void PlayCarBrakeSound();
    void PlayCarAccelerationSound(bool isOn);
    void PlayOpenDoorSound();
    void PlayCloseDoorSound();
    void HonkBtnPressed();

    // Whether the player is at a wheel now; the horn and the ignition sound only then.
    std::function<bool()> isDriving = [] { return true; };

    bool IsAccelerationPlaying() const;

protected:
    void Awake() override;

private:
    engine::AudioSource& Source(std::string_view name, std::string_view clip, bool loop = false);

    std::vector<engine::Handle<engine::AudioSource>> carEngineSoundsObjs;
    engine::Handle<engine::AudioSource> _carEngineAudioSource;
    engine::Handle<engine::AudioSource> openDoorSound, closeDoorSound, carIginitionSoundObj, carBrakeSoundObj,
        carAccelerationSoundObj, _hornSound;
};

} // namespace TOVRENNA_FILES::Scripts
