#pragma once

#include "scripts/warlord/missions/vehicles/unit_state_machine.h"

#include "engine/core/routine.h"

#include <map>
#include <memory>

namespace engine {
class NavAgent;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class AnimationEventReceiver;
class EquipmentTank;
class PMCEquipment;

// A tank of a tank battle, which fights by itself: it looks for the nearest tank of the other side within 100
// metres, drives at it, aims from 50, fires, and blows up when its equipment's condition is gone.
class UnitTankStateMachine : public UnitStateMachine {
public:
    enum class UnitTankStateType : uint8_t { Idle, Chasing, Aiming, Attacking, Impact, Destroyed };

    void SwitchCachedState(uint8_t cachedState) override;
    void SwitchTo(UnitTankStateType state) { SwitchCachedState(static_cast<uint8_t>(state)); }
    UnitTankStateType State() const { return static_cast<UnitTankStateType>(CurrentStateEnumRef()); }
    bool IsDestroyed() const { return GetCurrentState() && State() == UnitTankStateType::Destroyed; }

    void SetPmcEquipment(Ref<PMCEquipment> equipment) { PmcEquipment = std::move(equipment); }
    void SetDoesHaveToChase(bool value) { DoesHaveToChase = value; }
    void SetTargetChasingRange(float range);
    bool IsInAttackRange() const;

    // Fists do not hurt a tank: a blow is only logged.
    void RefreshSubEvents(AnimationEventReceiver& receiver);
    void Health_OnDamaged();

    // Keeps the tanks of the other side among the colliders near, one entry a collider in the order they are found:
    // an ally tank hunts enemy ones and back.
    void DetectAndAssignEnemies();

    Handle<EquipmentTank> EquipmentTankController;
    // The tank's navigation agent, found with the controller; the controller drives the tank itself.
    Handle<engine::NavAgent> NavigationAgent;
    Ref<PMCEquipment> PmcEquipment;
    float TargetChasingRange = 100;
    bool DoesHaveToChase = true;
    float DetectionRadius = 100;

    // The repeated search of Idle, so that leaving it stops the search.
    engine::Task enemySearch;

private:
    void Awake() override;
    void Start() override;

    std::map<uint8_t, std::unique_ptr<UnitState>> cachedStates;
    engine::Lifetime whileSubscribed;
};

} // namespace TOVRENNA_FILES::Scripts
