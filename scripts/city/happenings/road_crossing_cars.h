#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class RigidBody;
class WheelCollider;
} // namespace engine

namespace TOVRENNA_FILES::Scripts::Car {

// The road of the crossing happening: cars appear at one end or the other in turn, drive straight on under a push
// of their own and are gone at the far end. They are not the town's traffic and no one can take them.
class CarSpawner : public engine::Component {
public:
    CarSpawner(std::function<engine::Object&(engine::Object& parent)> car, Handle<engine::Object> spawner1,
               Handle<engine::Object> spawner2)
        : car(std::move(car)), spawner1(std::move(spawner1)), spawner2(std::move(spawner2))
    {}

    void SpawnCar();

    float timeoutDelay = 2;
    engine::Object* LastCar() const { return _carInstantiated.Get(); }

private:
    void Update() override;
    Routine KeepSpawning();

    // The car to copy. Our engine copies no object that stands in the scene, so the car is its builder, which makes a
    // fresh copy under the parent it is given: each spawn is a new car, made as a copy of one would be.
    std::function<engine::Object&(engine::Object& parent)> car;
    Handle<engine::Object> spawner1;
    Handle<engine::Object> spawner2;
    bool _hasSpawnedLeftSideCar = false;
    Handle<engine::Object> _carInstantiated;
    bool hasStarted = false;
};

// Pushes its car along its nose at every physics step, from a tenth of a second after it appears, and removes it
// once it is 200 metres from where the player stood then. The car keeps to the line it set off along.
class CarMovement : public engine::Component {
public:
    float m_Thrust = 2000;
    bool IsDriving() const { return _isDriving; }

private:
    void Update() override;
    void FixedUpdate() override;
    Routine StartDriving();

    Handle<engine::RigidBody> _rb;
    engine::Vec3 _playersDistancePos{0};
    engine::Vec3 _lane{0, 0, 1};
    engine::Vec3 _laneStart{0};
    bool _isDriving = false;
    bool hasStarted = false;
};

// A drawn wheel that follows its wheel collider.
class CarWheel : public engine::Component {
public:
    explicit CarWheel(Handle<engine::WheelCollider> targetWheel) : targetWheel(std::move(targetWheel)) {}

    engine::Vec3 wheelPosition{0};
    engine::Quat wheelRotation{1, 0, 0, 0};

private:
    void Update() override;

    Handle<engine::WheelCollider> targetWheel;
};

// The trigger on a car's bumper. It tells whoever listens that the player or the person they walk with was hit.
class CarBumperZone : public engine::Component {
public:
    static inline Event<> OnBumperHitTriggered;

private:
    void OnEnable() override;

    bool _hasEntered = false;
};

// At the end of the road: a car that drives in is removed.
class CarDeactivatorZone : public engine::Component {
private:
    void OnEnable() override;

    bool _hasEntered = false;
};

} // namespace TOVRENNA_FILES::Scripts::Car
