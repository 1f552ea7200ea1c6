#pragma once

#include "engine/scene/object.h"

namespace engine {
class RigidBody;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RVVehicleController;

// A fuel store that drains a little in every frame in which the car moves, and is empty below 2.
class RVFuelManager : public engine::Component {
public:
    float FuelAmount = 5000;
    float Expense = 2;
    bool Empty() const { return empty; }

private:
    void Start() override;
    void Update() override;

    bool empty = false;
    engine::Handle<engine::RigidBody> body;
};

// The key: it switches the engine, its sound and the fuel's draining on and off, with a start and a stop sound.
class RVIgnition : public engine::Component {
public:
    enum class Type { Ai, UserControl };
    Type type = Type::UserControl;
    bool On() const { return on; }
    void SetOn(bool value) { on = value; }

    // The ignition key of a desktop.
    char IngnitionKey = 'I';

private:
    void Awake() override;
    void Update() override;

    bool on = true;
    bool isplay = false;
    engine::Handle<RVVehicleController> vehcilecontroller;
    engine::Handle<engine::AudioSource> startSound, stopSound;
};

} // namespace TOVRENNA_FILES::Scripts
