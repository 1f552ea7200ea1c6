#include "scripts/city/happenings/road_crossing_cars.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::Car {

using engine::Object;

void CarSpawner::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    StartRoutine(KeepSpawning());
}

// The pace is the delay set when the spawning starts; a later change of it does not alter the pace.
Routine CarSpawner::KeepSpawning()
{
    const float delay = timeoutDelay;
    co_await engine::Seconds(5);
    while (true) {
        SpawnCar();
        co_await engine::Seconds(delay);
    }
}

void CarSpawner::SpawnCar()
{
    const Handle<Object>& point = _hasSpawnedLeftSideCar ? spawner2 : spawner1;
    Object& copy = car(*point);
    copy.SetPosition(point->Position());
    copy.SetRotation(point->Rotation());
    _carInstantiated = copy;
    _hasSpawnedLeftSideCar = !_hasSpawnedLeftSideCar;
    copy.SetActive(true);
}

void CarMovement::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    const Handle<PlayerCharacter> player = engine::World::Find<PlayerCharacter>();
    _playersDistancePos = player->GetPlayerObject().Position();
    _rb = Owner().Get<engine::RigidBody>();
    StartRoutine(StartDriving());
}

Routine CarMovement::StartDriving()
{
    co_await engine::Seconds(0.1f);
    Owner().SetPosition(Owner().Position() + engine::Vec3(0, 0.1f, 0));
    _lane = Owner().Forward();
    _laneStart = Owner().Position();
    _isDriving = true;
}

// A car of the crossing drives straight along its lane. Whatever it meets there, a passer-by on the road or a car
// of the town turning at the end of the stretch, may hold it up or shove it back, but never off the road: only what
// it carries along the lane is kept of its motion, and a push that moved it aside is undone. Pushed along its nose
// alone, a car knocked aside kept the new heading and went on gaining speed over the kerb, into the pavement where
// the player waits with the stranger to cross, and could strike them there: a hit that the happening counts as a
// failed crossing although no one had stepped onto the road.
void CarMovement::FixedUpdate()
{
    if (!hasStarted)
        return;
    if (_isDriving && _rb) {
        _rb->AddImpulse(Owner().Forward() * m_Thrust);
        _rb->SetVelocity(_lane * glm::dot(_rb->Velocity(), _lane));
        const engine::Vec3 onLane = _laneStart + _lane * glm::dot(Owner().Position() - _laneStart, _lane);
        if (glm::distance(Owner().Position(), onLane) > 0.01f)
            Owner().SetPosition(onLane);
    }
    if (glm::length(Owner().Position() - _playersDistancePos) > 200)
        Owner().Destroy();
}

void CarWheel::Update()
{
    targetWheel->GetWorldPose(wheelPosition, wheelRotation);
    Owner().SetPosition(wheelPosition);
    Owner().SetRotation(wheelRotation);
}

void CarBumperZone::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    const auto isPerson = [](const Handle<engine::Collider>& other) {
        return other && (other->Owner().Tag() == "Player" || other->Owner().Tag() == "CharacterNPC");
    };
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this, isPerson](Handle<engine::Collider> other) {
        if (_hasEntered || !isPerson(other))
            return;
        _hasEntered = true;
        engine::Log(fmt::format("Collision with TAG: {}", other->Owner().Tag()));
        engine::Log("Collision HIT ");
        OnBumperHitTriggered.Raise();
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this, isPerson](Handle<engine::Collider> other) {
        if (isPerson(other))
            _hasEntered = false;
    });
}

void CarDeactivatorZone::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        if (_hasEntered || !other || other->Owner().Tag() != "Car")
            return;
        _hasEntered = true;
        engine::Log(fmt::format("Collision with car TAG: {}", other->Owner().Tag()));
        other->Owner().Destroy();
    });
    // A car removed inside the zone leaves it too, so the zone is ready for the next.
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        if (!other || other->Owner().Tag() == "Car")
            _hasEntered = false;
    });
}

} // namespace TOVRENNA_FILES::Scripts::Car
