/*
 * Keeps a car's engine sound going and tunes it to the engine. Start finds the neighbouring
 * components and fills in missing clips; each physics step then chooses a clip, lets the fuel
 * state silence it and sets the pitch. Without the source, the controller or the gearbox the step
 * does nothing.
 */
#include "scripts/city/vehicles/rv_audio_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/rv_fuel.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

void RVAudioSystem::Start()
{
    gearshift = Owner().Get<RVGearShift>();
    vehiclecontroller = Owner().Get<RVVehicleController>();
    // Only the loop is set: our mixer plays every source at one loudness, with no spatial blend or reverb zone to mix,
    // so spatialblend and reverb stay the car's settings.
    audiosource = Owner().Get<engine::AudioSource>();
    if (audiosource)
        audiosource->SetLoop(true);
    // Clips the car brings are kept; only empty ones get the shared defaults.
    if (!enginesound)
        enginesound = engine::AudioClip::Find(CarClips::EngineLow);
    if (!acceleratehigh)
        acceleratehigh = engine::AudioClip::Find(CarClips::EngineHigh);
    if (!acceleratelow)
        acceleratelow = engine::AudioClip::Find(CarClips::EngineLow);
    if (!deccelarate)
        deccelarate = engine::AudioClip::Find(CarClips::EngineCoast);
    if (!idle)
        idle = engine::AudioClip::Find(CarClips::EngineIdle);
}

void RVAudioSystem::Play(const engine::AudioClip* clip)
{
    // Called at each physics step, so an unchanged clip is restarted only if it has stopped;
    // otherwise the loop would begin again each time.
    if (clip != playing) {
        playing = clip;
        audiosource->SetClip(clip);
        audiosource->Play();
    } else if (!audiosource->IsPlaying()) {
        audiosource->Play();
    }
}

void RVAudioSystem::AudioPlay()
{
    const RVVehicleController& controller = *vehiclecontroller;
    if (_soundtype == SoundType::simple) {
        Play(enginesound);
    } else if (!controller.Neutral) {
        // Reverse throttle counts too. At 0.1 throttle a car at speed 20 coasts, and one at speed
        // 3 gets the low clip.
        if (std::abs(controller.Accel) > 0.15f)
            Play(acceleratehigh);
        else
            Play(controller.CurrentSpeed > 5 ? deccelarate : acceleratelow);
    } else {
        Play(gearshift->EngineRpm <= 0.5f && controller.Accel == 0 ? idle : acceleratehigh);
    }
}

void RVAudioSystem::FixedUpdate()
{
    if (!audiosource || !vehiclecontroller || !gearshift)
        return;
    const RVVehicleController& controller = *vehiclecontroller;
    AudioPlay();

    // Must follow AudioPlay, which restarts a silent source: on an empty tank the stop then has
    // the last word.
    if (controller.usefuel) {
        const RVFuelManager* fuel = Owner().Get<RVFuelManager>();
        if (fuel && fuel->Empty && audiosource->IsPlaying())
            audiosource->Stop();
        else if (fuel && !fuel->Empty && !audiosource->IsPlaying())
            audiosource->Play();
    }

    // Wheels spinning while the car stands give the slip itself as pitch. Otherwise an rpm of 150
    // with the default settings gives 150 / 100 + 0.5 = 2.
    const bool spinning = controller.Rpm != 0 && std::abs(gearshift->forwardSlip) > gearshift->sliplimit + 0.1f &&
                          controller.CurrentSpeed < 0.3f && DrivingInput::Vertical() != 0;
    // A multiplier of nought, as a car set up without one has, would send the pitch to infinity.
    audiosource->SetPitch(spinning ? gearshift->forwardSlip
                                   : gearshift->EngineRpm / std::max(PitchMultiplier, 1e-3f) + PitchModifier);
}

} // namespace TOVRENNA_FILES::Scripts
