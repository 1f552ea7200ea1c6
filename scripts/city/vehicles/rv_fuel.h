#pragma once

#include "engine/scene/object.h"

namespace engine {
class RigidBody;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;
class RVVehicleAI;

// A fuel store that drains a little in every frame in which the car moves, and is empty below 2.
class RVFuelManager : public engine::Component {
public:
    float FuelAmount = 5000;
    float Expense = 2;
    bool Empty = false;

private:
    void Start() override;
    void Update() override;
    void FuelControl();

    engine::Handle<engine::RigidBody> VechicleRigidbody;
};

// The key: it switches the engine, its sound and the fuel's draining on and off, with a start and a stop sound. A
// player's car answers the key; a car of the AI driver keeps the state it was given, and its driver rests with it.
class RVIgnition : public engine::Component {
public:
    enum class Type { Ai, UserControl };
    Type type = Type::UserControl;
    bool On = true;

    // The ignition key of a desktop.
    char IngnitionKey = 'I';

    engine::Handle<engine::AudioSource> StartSound, StopSound;

private:
    void Awake() override;
    void Update() override;
    void IgnitionControl();
    void PlayIgnitionSounds(bool resetsRpm);

    bool isplay = false;
    engine::Handle<RVVehicleController> vehcilecontroller;
    engine::Handle<RVVehicleAI> Aicontrol;
};

} // namespace TOVRENNA_FILES::Scripts
