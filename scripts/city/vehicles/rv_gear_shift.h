#pragma once

#include "engine/scene/object.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

namespace engine {
class ParticleEmitter;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;

enum class EngineMode { Nitro, Normal };
enum class ShiftTpye { Automatic, Manual };
enum class GearRatioCalculationType { Automatic, Manual };

// The gearbox and engine of a drivable car: every physics step it picks the gear, the engine's rpm, the torque on the
// driven wheels and the gear's top speed, and runs traction control, reverse and the nitro boost. On a phone only the
// automatic parts act; the keys of the manual box, neutral, parking, the clutch and nitro are a desktop's.
class RVGearShift : public engine::Component {
public:
    EngineMode enginemode = EngineMode::Nitro;
    ShiftTpye shifttype = ShiftTpye::Automatic;
    bool GearTransmissionEffect = false;
    float EngineRpm = 0;
    float MaxEngineRpm = 7000;
    float RaiseModifier = 15;
    float MaxEngineTorque = 0;
    float EngineTorqueMultiplier = 1000;
    float MaxSpeedMultiplier = 100;
    float CurrentEngineTorque = 0;
    std::vector<float> enginetorquearray, topspeedarray;
    float TopSpeed = 0;
    float ReverseTopSpeed = 100;
    float MaxSpeed = 150;
    bool AutoReverse = true;
    bool NeutralOnAwake = false;
    // A setting of each car, and a value kept with the others, that change nothing.
    bool Debug = false;
    float h = 0;
    std::vector<engine::Handle<engine::ParticleEmitter>> ExhaustFlame, HeavyEngineSmoke;
    // The clip a gear change plays, and the sound of it while it plays.
    std::string TransmissionSoundPrefab;
    engine::Handle<engine::Object> TransmissionSoud;
    float EffectTime = 2;
    int MaxGear = 7;
    GearRatioCalculationType gearcalculationtype = GearRatioCalculationType::Automatic;
    std::vector<float> GearRatios{500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 45, 40};
    float TractionFactor = 1, TractionMultiplier = 10;
    int CurrentGear = 1;
    float forwardSlip = 0;
    float sliplimit = 4;
    char NitroKey = 'V';
    float MaxJerkForce = 0;
    float NitroTorque = 0;
    float NitroValue = 0;
    float NitroTopSpeed = 500;
    float MaxNitroValue = 100;
    float NitroExpense = 0.5f;
    bool do_nitro = false;
    bool isparking = false, isneutral = false, isclutching = false, isreverse = false;

    // The gear as a driver reads it: "R", "N", "P" or the number.
    std::string GearLabel() const;

    // The car's nitro store takes what a pickup it drives through holds, up to the full store; a full store leaves
    // the pickup where it is.
    engine::Handle<engine::AudioSource> PickUpSource;
    void OnTriggerEnter(engine::Object& other);

    // Plays while the nitro burns.
    engine::Handle<engine::AudioSource> NitroSoundSource;

    void GearTransmissionUp();
    void GearTransmissionDown();
    void CallResetGear();
    void CalcEngineRpm();

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GoNeutral_Parking();
    void ApplyClutch();
    void Clutching();
    void TorqueControl();
    void Reverse();
    void Gear();
    void EmitHeavyEngineSmoke();
    void NitroEngine();
    void CreateGearEffect(float maxtime, bool usesound);
    void NeutralNitroEffect(float val, float maxval, bool usesound);
    void Dojerk(float initialforce);
    void Rev(float perSecond);
    void Flames(bool on);
    // A puff from every exhaust, with the shift's sound if asked and none is playing yet.
    void Flare(bool usesound, bool atExhaust);
    // Stops the shift's sound and the exhausts' flames.
    void Quench();
    void PlayShiftSound(bool atExhaust);
    float RatioOfGear() const;
    engine::Routine ShiftDelay(float seconds);

    engine::Handle<RVVehicleController> vehiclecontroller;
    // Neutral, parking, reverse and the two shift keys: a press toggles or shifts once.
    DrivingInput::StepPresses presses{{'N', 'P', 'R', DrivingInput::LeftShift, DrivingInput::RightShift}};
    float tempforce = 0;
    bool DontShiftDown = false;
    float mytime = 0;
    float oldTopSpeed = 0;
    float OldGearRatio = 0, GearRatio = 0, inverseGearRatio = 0;
    int oldgear = 0;
    bool r_mode = false;
    float ReturnTorque = 0;
    int Inversecurrentgear = 0;
    float ParkingBrakeTorque = 0;
    bool dojerk = false;
    float initialforce = 0;
    bool resetgear = false;
    float effecttime = 0;
    bool ResetEffect = false, CallGearEffect = false;
    float BacOldTopSeed = 0;
    bool has_return_oldtopspeed = false;
};

} // namespace TOVRENNA_FILES::Scripts
