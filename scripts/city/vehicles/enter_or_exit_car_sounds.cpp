/*
 * Makes the driven car's sound sources and starts or stops them on request. SetUpSounds builds
 * them through Source and keeps handles; until it has run, the play methods find no source and
 * stay silent. The engine sound has two variants, and one is drawn at the first request and kept
 * until ResetEngineSound. Ignition and horn go through the SoundService and depend on the player
 * being at the wheel, while the other sounds play straight from their sources.
 */
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"

namespace TOVRENNA_FILES::Scripts {

// The sound objects of the driven car are made with the component, under it, in place of the scene's: the engine's two
// variants, the doors, the ignition, the brake, the acceleration and the horn, named as the town's horn is found.
engine::AudioSource& EnterOrExitCar::Source(std::string_view name, std::string_view clip, bool loop)
{
    engine::Object& holder = engine::Object::Create(std::string(name), &Owner());
    return holder.Add<engine::AudioSource>(engine::AudioClip::Find(clip), loop);
}

void EnterOrExitCar::SetUpSounds()
{
    // Both variants loop, since the engine has to run until PlayEngineSound stops it.
    for (const std::string_view clip : {CarClips::EngineLow, CarClips::EngineHigh})
        carEngineSoundsObjs.push_back(Source("CarEngineSound", clip, true));
    openDoorSound = Source("OpenDoorSound", CarClips::DoorOpen);
    closeDoorSound = Source("CloseDoorSound", CarClips::DoorClose);
    carIginitionSoundObj = Source("CarIgnitionSound", CarClips::Ignition);
    carBrakeSoundObj = Source("CarBrakeSound", CarClips::Brake);
    carAccelerationSoundObj = Source("CarAccelerationSound", CarClips::Acceleration, true);
    carAccelerationSoundObj->SetVolume(0.5f);
    _hornSound = Source("HornSound", CarClips::Horn);
}

void EnterOrExitCar::PlayEngineSound(bool isOn)
{
    if (carEngineSoundsObjs.empty())
        return;
    // The drawn source is remembered so that a later stop reaches the same variant that was
    // started.
    if (!_carEngineAudioSource) {
        const int index =
            ProbabilityAndRandomizerService::RandomizerRandom().Next(static_cast<int>(carEngineSoundsObjs.size()));
        _carEngineAudioSource = carEngineSoundsObjs.at(index);
    }
    if (!_carEngineAudioSource)
        return;
    if (isOn && !_carEngineAudioSource->IsPlaying())
        _carEngineAudioSource->Play();
    else if (!isOn && _carEngineAudioSource->IsPlaying())
        _carEngineAudioSource->Stop();
}

void EnterOrExitCar::ResetEngineSound()
{
    // The loop is stopped before its handle is dropped; otherwise it would play on, and the next
    // draw could pick the other variant on top of it.
    if (_carEngineAudioSource)
        _carEngineAudioSource->Stop();
    _carEngineAudioSource = nullptr;
}

// Only while the player is still the car whose door sequence asks for it.
void EnterOrExitCar::PlayCarIgnitionSound()
{
    if (carIginitionSoundObj && car && _playerObject.Get() == car.Get())
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(carIginitionSoundObj->Owner());
}

void EnterOrExitCar::PlayCarBrakeSound()
{
    if (engine::Clock::TimeScale() != 1 || !carBrakeSoundObj)
        return;
    if (!carBrakeSoundObj->IsPlaying())
        carBrakeSoundObj->Play();
}

void EnterOrExitCar::PlayCarAccelerationSound(bool isOn)
{
    // A stop asked for while time is scaled is dropped, not stored, so the caller has to ask again
    // once time runs normally.
    if (engine::Clock::TimeScale() != 1 || !carAccelerationSoundObj)
        return;
    if (isOn && !carAccelerationSoundObj->IsPlaying())
        carAccelerationSoundObj->Play();
    else if (!isOn && carAccelerationSoundObj->IsPlaying())
        carAccelerationSoundObj->Stop();
}

bool EnterOrExitCar::IsAccelerationPlaying() const
{
    return carAccelerationSoundObj && carAccelerationSoundObj->IsPlaying();
}

void EnterOrExitCar::PlayOpenDoorSound()
{
    if (openDoorSound)
        openDoorSound->Play();
}

void EnterOrExitCar::PlayCloseDoorSound()
{
    if (closeDoorSound)
        closeDoorSound->Play();
}

void EnterOrExitCar::HonkBtnPressed()
{
    const PlayerCharacter* player = Player();
    if (_hornSound && player && player->IsPlayerDrivingCar())
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(_hornSound->Owner());
}

} // namespace TOVRENNA_FILES::Scripts
