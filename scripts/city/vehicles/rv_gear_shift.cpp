/*
 * Works a car's gearbox in the physics step, turning speed, pedal and keys into the torque on the
 * wheels, the gear's top speed and the engine's rpm. Update only collects key presses; FixedUpdate
 * then runs its steps in an order that matters, from neutral and parking through traction, reverse
 * and shifting to the effects and the brakes. Gears come either from a table of ratios or as even
 * shares of the greatest torque and speed. The torque lives in the controller's
 * forceAppliedToWheels, and tempforce is the level that traction control climbs back to.
 */
#include "scripts/city/vehicles/rv_gear_shift.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/race/rv_nitro.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

// A full store leaves the pickup untouched. Otherwise the sum is capped: 90 in a store of 100 with
// a pickup of 30 gives 100.
void RVGearShift::OnTriggerEnter(engine::Object& other)
{
    RVNitroSetup* pickup = other.Get<RVNitroSetup>();
    if (!pickup || NitroValue >= MaxNitroValue)
        return;
    if (engine::AudioSource* sound = PickUpSource.Get()) {
        sound->SetClip(pickup->PickUpSound);
        sound->Play();
    }
    NitroValue = std::min(MaxNitroValue, NitroValue + pickup->NitroValue);
    pickup->Reset = true;
}

void RVGearShift::Start()
{
    vehiclecontroller = Owner().Get<RVVehicleController>();
    for (engine::Collider* body : RacingColliders(Owner()))
        body->TriggerEntered.Subscribe(*this, [this](const engine::Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(other->Owner());
        });
    // Obvious faults mended: a box of no gears would divide by nought in its ratios, so it has one at least; a manual
    // box has as many gears as ratios, or it would read past its tables in the top gears; one set to manual without
    // ratios has nothing to read and shifts as an automatic.
    MaxGear = std::max(MaxGear, 1);
    if (gearcalculationtype == GearRatioCalculationType::Manual && !GearRatios.empty()) {
        const size_t count = GearRatios.size();
        MaxGear = std::min(MaxGear, static_cast<int>(count));
        CurrentGear = 1;
        enginetorquearray.resize(count);
        topspeedarray.resize(count);
        // Torque reads the ratios from the front and top speed reads them from the back, so the
        // ratios must fall from gear to gear for the speeds to rise. Ratios 3, 2, 1 with
        // multipliers of 100 and 50 give torques 300, 200, 100 and top speeds 50, 100, 150.
        for (size_t k = 0; k < count; ++k) {
            enginetorquearray[k] = EngineTorqueMultiplier * GearRatios[k];
            topspeedarray[k] = MaxSpeedMultiplier * GearRatios[count - 1 - k];
        }
        tempforce = CurrentEngineTorque = enginetorquearray[0];
        TopSpeed = topspeedarray[0];
    } else {
        gearcalculationtype = GearRatioCalculationType::Automatic;
        CurrentGear = 1;
        oldgear = 1;
        // Counts down as CurrentGear counts up, so the two add up to MaxGear + 1. First gear has
        // the whole torque and the smallest share of speed: 40 with five gears and a MaxSpeed of
        // 200.
        Inversecurrentgear = MaxGear;
        inverseGearRatio = 1;
        GearRatio = 1.f / MaxGear;
        CurrentEngineTorque = MaxEngineTorque;
        TopSpeed = MaxSpeed / MaxGear;
        tempforce = MaxEngineTorque;
    }
    if (vehiclecontroller)
        vehiclecontroller->forceAppliedToWheels = tempforce;
    ParkingBrakeTorque = std::numeric_limits<float>::max();
    isneutral = NeutralOnAwake;
    NitroValue = MaxNitroValue;
    // NitroEngine writes this back into MaxEngineTorque in every step without nitro, so a torque
    // changed later has to be changed in both fields to last.
    ReturnTorque = MaxEngineTorque;
    Flames(false);
}

std::string RVGearShift::GearLabel() const
{
    if (isparking)
        return "P";
    if (isreverse || (vehiclecontroller && vehiclecontroller->Accel < 0 &&
                      vehiclecontroller->GetDrivingDirection() == DrivingDirection::Backward))
        return "R";
    // Neutral shows only when nearly at rest in first gear, so during the short neutral that
    // ShiftDelay sets for a shift up the label shows the new gear's number.
    if (isneutral && CurrentGear <= 1 && (!vehiclecontroller || vehiclecontroller->CurrentSpeed < 1))
        return "N";
    return std::to_string(CurrentGear);
}

float RVGearShift::RatioOfGear() const
{
    if (gearcalculationtype == GearRatioCalculationType::Manual && CurrentGear >= 1 &&
        CurrentGear <= static_cast<int>(GearRatios.size()))
        return GearRatios[CurrentGear - 1];
    return inverseGearRatio;
}

// An obvious fault mended: an engine let down by a whole step from just above nought would turn backwards, and its note
// would drop under the idle's pitch; it stops at nought.
void RVGearShift::Rev(float perSecond)
{
    // At 60 per second a step of 0.02 s moves the rpm by 1.2. The rise can pass MaxEngineRpm by
    // part of a step, which FixedUpdate cuts off near its end.
    const float step = engine::World::PhysicsStepSeconds() * perSecond;
    if (vehiclecontroller->Accel > 0) {
        if (EngineRpm < MaxEngineRpm)
            EngineRpm += step;
    } else if (EngineRpm > 0) {
        EngineRpm = std::max(EngineRpm - step, 0.f);
    }
}

void RVGearShift::Update()
{
    // A frame without a physics step keeps its presses for the next step, and a step takes each press once: a frame
    // with two steps would otherwise toggle neutral or parking twice and leave it as it was.
    presses.Gather();
}

void RVGearShift::FixedUpdate()
{
    presses.BeginStep();
    if (!vehiclecontroller)
        return;
    GoNeutral_Parking();
    ApplyClutch();
    Clutching();
    TorqueControl();
    Reverse();
    Gear();
    EmitHeavyEngineSmoke();
    if (enginemode == EngineMode::Nitro)
        NitroEngine();
    if (CallGearEffect)
        CreateGearEffect(EffectTime, true);
    EngineRpm = std::min(EngineRpm, MaxEngineRpm);
    // Must stay after GoNeutral_Parking, which writes every wheel's brake torque in each step; a
    // torque set before it would be overwritten.
    vehiclecontroller->BrakeSystem(vehiclecontroller->Handbrake);
}

void RVGearShift::GoNeutral_Parking()
{
    if (presses.Pressed('N'))
        isneutral = !isneutral;
    if (presses.Pressed('P'))
        isparking = !isparking;
    // The controller is told of neutral here, once a step, so a neutral that ShiftDelay sets
    // during a shift reaches it in the following step.
    vehiclecontroller->Neutral = isneutral;
    if (isneutral)
        Rev(RaiseModifier);

    const auto brakeAll = [&](float torque) {
        for (const auto* list : {&vehiclecontroller->m_wheelsettings.frontwheels.frontwheelcols,
                                 &vehiclecontroller->m_wheelsettings.rearwheels.rearwheelcols})
            for (const auto& wheel : *list)
                if (wheel)
                    wheel->brakeTorque = torque;
    };
    if (isparking) {
        Rev(RaiseModifier);
        brakeAll(ParkingBrakeTorque);
    } else {
        brakeAll(0);
    }
}

void RVGearShift::ApplyClutch()
{
    isclutching = DrivingInput::KeyHeld('C');
}

void RVGearShift::Clutching()
{
    if (!isneutral && isclutching)
        Rev(60);
}

// The last driven wheel read gives the slip, an empty contact when that wheel is in the air.
void RVGearShift::TorqueControl()
{
    if (isneutral)
        return;
    engine::WheelHit hit;
    const auto& settings = vehiclecontroller->m_wheelsettings;
    const CarDriveType drive = vehiclecontroller->m_enginesettings.m_cardrivetype;
    if (drive != CarDriveType::RearWheel)
        for (const auto& wheel : settings.frontwheels.frontwheelcols)
            if (wheel) {
                wheel->GetGroundHit(hit);
                forwardSlip = hit.forwardSlip;
            }
    if (drive != CarDriveType::FrontWheel)
        for (const auto& wheel : settings.rearwheels.rearwheelcols)
            if (wheel) {
                wheel->GetGroundHit(hit);
                forwardSlip = hit.forwardSlip;
            }

    float& torque = vehiclecontroller->forceAppliedToWheels;
    // Slip past the limit takes one step of torque off, and grip gives it back until tempforce is
    // reached. With steps of 10 and a tempforce of 400, a torque of 395 climbs to 405 and rests
    // there, so it can end just above.
    const float step = TractionMultiplier * TractionFactor;
    if (std::abs(forwardSlip) >= sliplimit && torque >= 0)
        torque -= step;
    else if (torque < tempforce)
        torque += step;
}

// Backing below 5 m/s ends the reverse step alone: its last check would hand the reverse top speed just set straight
// back to first gear. The gearbox's other steps still run after it, the brake step among them, so a car that backs
// slowly brakes as at any other speed.
void RVGearShift::Reverse()
{
    if (!AutoReverse) {
        if (presses.Pressed('R')) {
            isreverse = !isreverse;
            resetgear = true;
        }
    } else if (DrivingInput::Vertical() < 0) {
        // resetgear is raised only in the step in which reverse engages; raised in each step, it
        // would send the box back to first gear over and over while the car backs.
        if (!isreverse)
            resetgear = true;
        isreverse = true;
    }

    RVVehicleController& controller = *vehiclecontroller;
    const float metresPerSecond = controller.CarRb.Get() ? glm::length(controller.CarRb.Get()->Velocity()) : 0;
    if (controller.Accel <= 0 && isreverse) {
        if (controller.CurrentSpeed < 5 && resetgear)
            CallResetGear();
        if (metresPerSecond < 5) {
            // Only the change into reverse writes the torque; written in each step, it would undo
            // what TorqueControl takes off for a slipping wheel.
            if (TopSpeed != ReverseTopSpeed) {
                TopSpeed = ReverseTopSpeed;
                tempforce = CurrentEngineTorque = controller.forceAppliedToWheels =
                    controller.m_enginesettings.ReversePower;
            }
            CalcEngineRpm();
            r_mode = true;
            return;
        }
    } else if (controller.Accel > 0) {
        isreverse = false;
    }
    // r_mode makes the return to first gear happen once. The exact comparison works because
    // TopSpeed was assigned from ReverseTopSpeed itself.
    if (r_mode && TopSpeed == ReverseTopSpeed) {
        CallResetGear();
        r_mode = false;
    }
}

void RVGearShift::CallResetGear()
{
    CurrentGear = 1;
    oldgear = 1;
    resetgear = false;
    if (gearcalculationtype == GearRatioCalculationType::Manual && !enginetorquearray.empty()) {
        tempforce = CurrentEngineTorque = enginetorquearray[0];
        TopSpeed = topspeedarray[0];
    } else {
        Inversecurrentgear = MaxGear;
        inverseGearRatio = 1;
        GearRatio = 1.f / MaxGear;
        tempforce = CurrentEngineTorque = MaxEngineTorque;
        TopSpeed = MaxSpeed / MaxGear;
    }
    vehiclecontroller->forceAppliedToWheels = tempforce;
}

void RVGearShift::Gear()
{
    if (vehiclecontroller->Neutral || isparking || isreverse)
        return;
    RVVehicleController& controller = *vehiclecontroller;
    if (shifttype == ShiftTpye::Automatic) {
        EngineRpm = controller.CurrentSpeed * RatioOfGear();
        if (controller.CurrentSpeed >= controller.TopSpeed && CurrentGear < MaxGear)
            GearTransmissionUp();
        if (controller.CurrentSpeed <= oldTopSpeed && !DontShiftDown)
            GearTransmissionDown();
        // ShiftDelay ends with the shift-down point at half the lower gear's top speed; the first
        // time the pedal is let go after that, the point rises to the whole. In second gear of
        // five with a MaxSpeed of 200 that is 40 instead of 20, so a coasting car shifts down
        // sooner.
        if (controller.Accel <= 0 && !has_return_oldtopspeed) {
            oldTopSpeed = BacOldTopSeed;
            has_return_oldtopspeed = true;
        }
        return;
    }
    CalcEngineRpm();
    if (isclutching)
        Rev(60);
    if (isclutching && presses.Pressed(DrivingInput::LeftShift))
        GearTransmissionUp();
    if (isclutching && presses.Pressed(DrivingInput::RightShift) && CurrentGear >= 2) {
        EngineRpm = controller.CurrentSpeed * RatioOfGear();
        GearTransmissionDown();
    }
}

void RVGearShift::GearTransmissionUp()
{
    if (CurrentGear >= MaxGear)
        return;
    CurrentGear += 1;
    if (GearTransmissionEffect)
        ResetEffect = CallGearEffect = true;
    RVVehicleController& controller = *vehiclecontroller;
    if (gearcalculationtype == GearRatioCalculationType::Automatic) {
        Dojerk(MaxJerkForce);
        oldgear = CurrentGear - 1;
        // From second to third of five the inverse goes from 4 to 3: a MaxEngineTorque of 500
        // gives 300 after 400, and a MaxSpeed of 200 gives 120 after 80. OldGearRatio must be set
        // before ShiftDelay starts, which reads it.
        Inversecurrentgear -= 1;
        inverseGearRatio = static_cast<float>(Inversecurrentgear) / MaxGear;
        GearRatio = static_cast<float>(CurrentGear) / MaxGear;
        OldGearRatio = static_cast<float>(oldgear) / MaxGear;
        tempforce = controller.forceAppliedToWheels = MaxEngineTorque * inverseGearRatio;
        TopSpeed = MaxSpeed * GearRatio;
        StartRoutine(ShiftDelay(0.5f));
    } else {
        oldgear = CurrentGear - 1;
        tempforce = CurrentEngineTorque = controller.forceAppliedToWheels = enginetorquearray[CurrentGear - 1];
        TopSpeed = topspeedarray[CurrentGear - 1];
        oldTopSpeed = topspeedarray[oldgear - 1];
    }
}

void RVGearShift::GearTransmissionDown()
{
    if (CurrentGear < 2)
        return;
    CurrentGear -= 1;
    // In first gear oldgear stays 1, as there is no lower gear; at 0 it would index the tables
    // before their start.
    if (CurrentGear - 1 != 0)
        oldgear = CurrentGear - 1;
    RVVehicleController& controller = *vehiclecontroller;
    if (gearcalculationtype == GearRatioCalculationType::Automatic) {
        Inversecurrentgear += 1;
        inverseGearRatio = static_cast<float>(Inversecurrentgear) / MaxGear;
        GearRatio = static_cast<float>(CurrentGear) / MaxGear;
        OldGearRatio = static_cast<float>(oldgear) / MaxGear;
        tempforce = controller.forceAppliedToWheels = MaxEngineTorque * inverseGearRatio;
        TopSpeed = MaxSpeed * GearRatio;
        oldTopSpeed = MaxSpeed * OldGearRatio;
    } else {
        tempforce = CurrentEngineTorque = controller.forceAppliedToWheels = enginetorquearray[CurrentGear - 1];
        TopSpeed = topspeedarray[CurrentGear - 1];
        oldTopSpeed = topspeedarray[oldgear - 1];
    }
}

engine::Routine RVGearShift::ShiftDelay(float seconds)
{
    // The box stays in neutral for the pause, and DontShiftDown bars a drop back into the gear
    // just left. Clearing has_return_oldtopspeed lets Gear raise the shift-down point once more
    // after this shift.
    isneutral = true;
    DontShiftDown = true;
    has_return_oldtopspeed = false;
    BacOldTopSeed = MaxSpeed * OldGearRatio;
    oldTopSpeed -= 10;
    co_await engine::Seconds(seconds);
    isneutral = false;
    DontShiftDown = false;
    oldTopSpeed = MaxSpeed * OldGearRatio * 0.5f;
}

void RVGearShift::CalcEngineRpm()
{
    // Rev moves the rpm while the clutch or neutral parts the engine from the wheels; the rules
    // below would force it back to the road speed.
    if (isclutching || vehiclecontroller->Neutral)
        return;
    const RVVehicleController& controller = *vehiclecontroller;
    const float r = RatioOfGear();
    const auto rule = [&] {
        if (EngineRpm <= MaxEngineRpm)
            EngineRpm = controller.CurrentSpeed * r;
    };
    if (shifttype == ShiftTpye::Automatic) {
        rule();
        return;
    }
    if (controller.CurrentSpeed < controller.TopSpeed)
        rule();
    // At or above the top speed the rule just before is skipped, so these changes add up from step
    // to step. With a RaiseModifier of 100 and a ratio of 3, the pedal adds 6 a step; with no
    // pedal above the top speed, a step takes off 60.
    if ((controller.Handbrake > 0 && controller.CurrentSpeed < 0.3f) ||
        controller.CurrentSpeed >= controller.TopSpeed) {
        if (controller.Accel > 0)
            EngineRpm += RaiseModifier * r * 0.02f;
        else if (controller.Accel <= 0 && controller.CurrentSpeed > controller.TopSpeed)
            EngineRpm -= RaiseModifier * r * 0.2f;
    }
    if (controller.Accel < 0)
        rule();
}

// A launch in first gear smokes the tyres.
void RVGearShift::EmitHeavyEngineSmoke()
{
    if (CurrentGear != 1 || DrivingInput::Vertical() <= 0)
        return;
    for (const auto& smoke : HeavyEngineSmoke)
        if (smoke)
            smoke->Burst(1);
}

void RVGearShift::NitroEngine()
{
    RVVehicleController& controller = *vehiclecontroller;
    const float speed = controller.CarRb.Get() ? glm::length(controller.CarRb.Get()->Velocity()) : 0;
    if ((isneutral || isclutching || isparking) && controller.Accel > 0)
        NeutralNitroEffect(EngineRpm, 50, false);

    // A launch from the clutch in first gear lifts the nose.
    if (shifttype == ShiftTpye::Manual && CurrentGear == 1) {
        if (isneutral || isclutching) {
            if (controller.Accel > 0) {
                // Holding the pedal while the engine is parted from the wheels stores up force, 10
                // a step to at most MaxJerkForce; letting the pedal go bleeds off 5 a step.
                dojerk = true;
                initialforce = std::min(initialforce + 10, MaxJerkForce);
            } else if (initialforce > 0) {
                // An obvious fault mended: a force let down past nought would push the nose down at the launch.
                initialforce = std::max(initialforce - 5, 0.f);
            }
        } else if (dojerk) {
            // The lift comes a moment after the drive engages: with steps of 0.02 s mytime gains
            // 0.03 each time and passes 0.5 on about the 17th, a third of a second later.
            mytime += 1.5f * engine::World::PhysicsStepSeconds();
            if (mytime > 0.5f) {
                Dojerk(initialforce);
                dojerk = false;
                initialforce = 0;
                mytime = 0;
            }
        }
    }

    // The key lights the nitro and need not be held: it burns until the store is down to 1, a
    // brake is used or the speed falls below 10.
    if (DrivingInput::KeyHeld(NitroKey) && NitroValue > 1 && speed > 10)
        do_nitro = true;
    if (do_nitro) {
        if (NitroValue <= 1) {
            Flames(false);
            do_nitro = false;
        } else {
            NitroValue -= NitroExpense;
            Flare(false, true);
        }
    }
    if (controller.Handbrake > 0 || controller.Shoebrake > 0 || speed < 10) {
        Flames(false);
        do_nitro = false;
    }
    if (do_nitro && speed >= 10) {
        if (NitroSoundSource && !NitroSoundSource->IsPlaying())
            NitroSoundSource->Play();
    } else {
        MaxEngineTorque = ReturnTorque;
        if (NitroSoundSource)
            NitroSoundSource->Stop();
    }
}

void RVGearShift::NeutralNitroEffect(float val, float maxval, bool usesound)
{
    if (val > maxval)
        Flare(usesound, true);
    else
        Quench();
}

void RVGearShift::CreateGearEffect(float maxtime, bool usesound)
{
    // Quenching first destroys the last shift's sound; Flare would otherwise find it still there
    // and play none for the new shift.
    if (ResetEffect) {
        Quench();
        ResetEffect = false;
        effecttime = 0;
    }
    if (effecttime < maxtime) {
        effecttime += engine::World::PhysicsStepSeconds();
        Flare(usesound, false);
    } else {
        Quench();
        CallGearEffect = false;
        effecttime = 0;
    }
}

// Under the gearbox: at the first exhaust for the flare of a revving engine, at the gearbox itself for a gear change.
void RVGearShift::PlayShiftSound(bool atExhaust)
{
    engine::Object& sound = engine::Object::Create("TransmissionSound", &Owner());
    if (atExhaust && !ExhaustFlame.empty() && ExhaustFlame.front())
        sound.SetPosition(ExhaustFlame.front()->Owner().Position());
    const std::string_view clip = TransmissionSoundPrefab.empty() ? CarClips::GearShift : TransmissionSoundPrefab;
    sound.Add<engine::AudioSource>(engine::AudioClip::Find(clip)).Play();
    TransmissionSoud = sound;
}

void RVGearShift::Flare(bool usesound, bool atExhaust)
{
    for (const auto& flame : ExhaustFlame)
        if (flame)
            flame->Burst(1);
    // A flare calls this in every step, so without the check each step would add another sound
    // object.
    if (usesound && !TransmissionSoud)
        PlayShiftSound(atExhaust);
}

void RVGearShift::Quench()
{
    if (TransmissionSoud)
        TransmissionSoud->Destroy();
    Flames(false);
}

// Acts only to put flames out: lit ones come as bursts from Flare, and clearing the steady rate
// stops what an emitter would give off by itself.
void RVGearShift::Flames(bool on)
{
    for (const auto& flame : ExhaustFlame)
        if (flame && !on)
            flame->style.perSecond = 0;
}

void RVGearShift::Dojerk(float force)
{
    RVVehicleController& controller = *vehiclecontroller;
    engine::RigidBody* body = controller.CarRb.Get();
    if (!body || glm::length(body->Velocity()) <= 1 || force == 0)
        return;
    // Pushing at the front wheels, and not at the body's centre, is what makes the push lift the
    // nose. At most the first two front wheels take part, so a car with more of them gets no
    // stronger jerk.
    const auto& front = controller.m_wheelsettings.frontwheels.frontwheelcols;
    for (size_t index = 0; index < std::min<size_t>(front.size(), 2); ++index)
        if (front[index])
            body->AddAccelerationAt(force * (front[index]->Owner().Rotation() * engine::Axis::Up),
                                    front[index]->Owner().Position());
}

} // namespace TOVRENNA_FILES::Scripts
