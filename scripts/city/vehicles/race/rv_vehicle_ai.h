#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class RigidBody;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVDrift;
class RVFuelManager;
class RVLightSystem;

// The self-driving car drives its wheels by this; its engine mode is the gearbox's `EngineMode`, with nitro or without.
enum class DriveType { FourWheel, RearWheel, FrontWheel };
enum class AIBehavoiur { Aggressive, Gentle };
enum class AiWrapMode { Once, Continous };
enum class NitroUsage { Decisive, Immediate };

// A trigger at one side of a self-driving car: set while something tagged "Obstacles" is beside it.
class RVSideSensors : public engine::Component {
public:
    bool avoid = false;

private:
    void Start() override;
};

// A car that drives itself along a route of waypoints, or after a moving target: it looks ahead with five rays and to
// its sides for anything tagged as an obstacle and swerves round it, slows before bends and behind what it follows,
// shifts its own gears and uses nitro. It drives its own wheels every physics step; the player's controller is not
// used. Nothing in the town places one: it is the race track's and test scenes' opponent.
class RVVehicleAI : public engine::Component {
public:
    struct FrontSensor {
        float raylength = 20;
        engine::Vec3 frontsensorpos{0, 0, 0.5f};
        float angle = 30;
        float skinwidth = 0.2f;
    };
    struct SideSensor {
        Handle<RVSideSensors> _Leftsidesensors, _Rightsidesensors;
        float steersensitivity = 0.58f;
    };
    struct Sensor {
        FrontSensor frontsensor;
        SideSensor sidesensor;
    };
    // Collider i and drawn wheel i are one wheel.
    struct FrontWheel {
        std::vector<Handle<engine::WheelCollider>> frontwheelcol;
        std::vector<Handle<engine::Object>> frontwheelmesh;
    };
    struct RearWheel {
        std::vector<Handle<engine::WheelCollider>> rearwheelcol;
        std::vector<Handle<engine::Object>> rearwheelmesh;
    };
    struct WheelSettings {
        FrontWheel frontwheel;
        RearWheel rearwheel;
    };
    struct GearShift {
        float enginerpm = 0;
        int maxgear = 5;
        bool geartransmissioneffect = false;
        float effecttime = 0.2f;
        int currentgear = 1;
        std::vector<Handle<engine::ParticleEmitter>> exhaustflame;
        int oldgear = 1;
        float inversegearratio = 1, oldTopSpeed = 0, oldgearratio = 0, gearratio = 0, inversecurrentgear = 0;
    };
    struct Drift {
        std::vector<Handle<RVDrift>> wheelDrifts;
        float killbrakespeed = 100;
        float driftangle = 60;
        bool drifting = false;
        float killriftspeed = 80;
    };
    struct AudioSettings {
        Handle<engine::AudioSource> audiosource;
        float pitchmultiplier = 60;
        float pitchmodifier = 0.7f;
    };

    Sensor sensor;
    GearShift gearshift;
    WheelSettings wheelsettings;
    Drift drift;
    AudioSettings audiosettings;
    engine::Vec3 carridigbodycenterofmass{0, -0.5f, 0};
    bool IsMovingTarget = false;
    bool StopTracking = false;
    Handle<engine::Object> path;
    float distanceapart = 12;
    AiWrapMode _wrapmode = AiWrapMode::Continous;
    std::vector<Handle<engine::Object>> Obstacles;
    std::string ObstacleTagName, PathName;
    EngineMode enginemode = EngineMode::Normal;
    DriveType drivetype = DriveType::FrontWheel;
    float maxsteerangle = 20;
    float SteerBalanceFactor = 0.5f;
    float reversetime = 4;
    float turnspeed = 5;
    float maxtorque = 1500, maxbraketorque = 0;
    float currentspeed = 0;
    bool isbraking = false;
    float maxspeed = 100, topspeed = 0;
    float sliplimit = 0.9f, forceAppliedToWheels = 0, tractionfactor = 1;
    AIBehavoiur aibehaviour = AIBehavoiur::Aggressive;
    float detectiondistance = 100;
    float smoothtargetangle = 10;
    float smoothtargetspeed = 25;
    bool UseHeadLamp = false, High = false;
    NitroUsage nitro_usage = NitroUsage::Immediate;
    bool do_nitro = false;
    float NitroValue = 0, NitroTorque = 3000, DecisionDelay = 2;
    int decisionindex = 0;
    float ReturnTorque = 0;
    Handle<engine::AudioSource> PickUpSource;
    float MaxNitroValue = 100, NitroExpense = 0.5f;
    bool once = false;
    std::vector<Handle<engine::Object>> nodes;
    int currentnode = 0;
    bool showdebuglog = true;
    float mul = 1, drag = 0.5f, AirDrag = 5;
    bool isavoiding = false, isreverse = false;
    float targetangle = 0;
    float startdrag = 0, startangdrag = 0;
    bool isgrounded = false;
    float forwardslip = 0, fdist = 0, accel = 0, angle = 0;
    Handle<engine::Object> currentobstacle;
    Handle<RVFuelManager> fuelmanager;
    Handle<RVLightSystem> lightAi;
    bool usefuel = false, uselight = false;
    float fuelmul = 1;
    bool capespeed = false;

    // The wheels, drawn wheels and drift of a car built by the game's car builder.
    void UseWheelsOf(engine::Object& car);

    // The steps of a physics step, in their order; public for tests of one step at a time.
    void ApplyDrag();
    void SteerBalance();
    void ApplySteer();
    void Drive();
    void Gear();
    void WheelAlignment();
    void Braking();
    void followMovingTarget();
    // The five front rays. A scene editor would draw them on a chosen car; this game has none, and a drawing of them
    // would change nothing in the drive.
    void DetectObstacles();
    void LerpToSteerAngle();
    void AI_Behavoiur();
    void TorqueControl();
    void CarSpeed();
    void Nitro();
    void AudioAI();

    void DoRandom();
    void DoDriftAI(bool value);
    void AiTakePrecution();
    void GearTransmissionUp();
    void GearTransmissionDown();
    void OnTriggerEnter(engine::Object& other);
    Routine ReverseTime(float seconds);
    Routine DriftTime(float seconds);

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void CheckRangePointDist(const std::optional<engine::RayHit>& hit);
    void Advance();
    void Flames(bool on) const;
    Routine flametime(float seconds);
    Routine Decisions();
    void Agressive_Gentle_NitroAI();
    std::vector<engine::WheelCollider*> Driven() const;

    Handle<engine::RigidBody> CarRb;
    float OldRot = 0;
    bool isStarted = false;
};

} // namespace TOVRENNA_FILES::Scripts
