#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
}

namespace TOVRENNA_FILES::Scripts {

class CharacterWorldUI;
class SceneCharacter;

// One thing a combat vehicle can be doing. The object lives as long as its machine and is entered many times.
class UnitState {
public:
    virtual ~UnitState() = default;

    virtual void Enter() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Exit() = 0;

protected:
    static bool HasReachedDestination(engine::Vec3 myPos, engine::Vec3 dest, float stoppingDistance);
    static float GetNormalizedTime(const engine::Animator& animator);
    // Waits that much game time, then runs the callback; only a component that starts it runs it.
    static Routine DelayAction(Action callback, float seconds);
};

// Drives one combat vehicle: the machine owns a state for each number and ticks the current one. It mirrors the
// characters' machine without their gestures, weapons in hand and fight popups.
class UnitStateMachine : public engine::Component {
    UnitState* currentState = nullptr;
    UnitState* previousState = nullptr;
    uint8_t previousStateNumber = 0;
    uint8_t currentStateNumber = 0;

public:
    using EnemyList = std::vector<Handle<engine::Object>>;

    // A number without a state does nothing.
    virtual void SwitchCachedState(uint8_t cachedState) = 0;
    void SwitchState(UnitState* state, uint8_t number);
    void SwitchToPreviousState();
    UnitState* GetCurrentState() const { return currentState; }
    // The number of the current state in the derived machine's enum. SwitchState keeps it; set by hand, it names
    // whatever the caller says until the next switch.
    uint8_t CurrentStateEnumRef() const { return currentStateNumber; }
    void SetCurrentStateEnumRef(uint8_t value) { currentStateNumber = value; }

    bool GetIsInWalkingCurrentState() const { return currentStateNumber == 2 || currentStateNumber == 3; }
    bool GetIsInRunningCurrentState() const { return currentStateNumber == 3; }
    bool GetIsInCrouchingCurrentState() const { return currentStateNumber == 4; }

    void SetDoesHaveToAttack(bool value) { DoesHaveToAttack = value; }
    void SetIsInInteractiveMission(bool value) { IsInInteractiveMission = value; }
    void SetIsReadyToProceed(bool value) { IsReadyToProceed = value; }
    void SetTargetInteractionObject(engine::Object* object) { TargetInteractionObject = object; }
    void SetEnemiesList(std::shared_ptr<EnemyList> list) { Enemies = std::move(list); }
    void SetTakenDamage(int value, bool isCritical);
    void SetCoordsToGoTo(engine::Vec3 coords);

    // Without a list of enemies (one handed over as none) there is nothing to add to, take from or search.
    void RegisterEnemy(engine::Object& enemy)
    {
        if (Enemies)
            Enemies->emplace_back(enemy);
    }
    void UnregisterEnemy(engine::Object& enemy);
    // The strictly nearest enemy, skipping the excluded one, the gone and the unit itself; ties go to the earlier.
    engine::Object* GetClosestEnemy(engine::Vec3 position, const engine::Object* excluded) const;
    // The closest enemy becomes the target; without one the target stays as it was.
    bool FindNewTarget(const engine::Object* excluded);

    void StartCoroutineWithDelay(Action callback, float delay);

    bool IsReadyToProceed = false;
    engine::Vec3 CoordsToGoTo{0};
    Handle<SceneCharacter> InteractionTargetSceneCharacter;
    bool DoesHaveToAttack = false;
    bool IsInInteractiveMission = false;
    float AttackRange = 50;
    int TakenDamage = 0;
    bool IsCriticalTakenDamage = false;
    std::shared_ptr<EnemyList> Enemies = std::make_shared<EnemyList>();
    Handle<CharacterWorldUI> characterWorldUI;
    float timeSinceLastAttack = 0;
    float TimeAttackInterval = 1.5f;
    bool IsTimedGesture = true;
    Handle<engine::Object> TargetInteractionObject;
    engine::LayerMask obstructionMask = 0;

protected:
    void Update() override;
};

} // namespace TOVRENNA_FILES::Scripts
