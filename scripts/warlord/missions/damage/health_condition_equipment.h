#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class UnitTankStateMachine;
class PMCEquipment;

// Lets a mission's vehicle take hits. A helicopter counts its own health; a tank counts the condition of the
// company's record behind it. A lost vehicle of the company is marked broken in the life at once.
class HealthConditionEquipment : public engine::Component {
public:
    // Raised after every hit on a tank, for the battle bar.
    static inline Event<> DamagedEquipmentUnit;

    // Health mode is the helicopter's; otherwise the tank's condition counts.
    void TakeDamage(int damage, engine::Object* attacker, bool isHealthCompInUse);
    // The helicopter's end: a blast, a tremble, and its wreck in its place.
    void DestroyUnit();

    int CurrentHealth() const { return _currentHealth; }
    bool IsDestroyed() const { return _isDestroyed; }

    int _maxHealth = 100;

private:
    void Start() override;
    void UpdateBar(double value, double maximum) const;
    static void BreakInCompany(const Ref<PMCEquipment>& equipment);
    Routine ShakeAndLeaveWreck(std::string wreck);

    int _currentHealth = 100;
    bool _isDestroyed = false;
    Handle<UnitTankStateMachine> _npcStateMachine;
};

// Swings a door open when the hostage rescue says so.
class DoorOpener : public engine::Component {
public:
    float openAngle = 90;
    float closeAngle = 0;
    float animationDuration = 1;

    void OpenDoor();
    void CloseDoor();

private:
    void OnEnable() override;
    void Turn(float degrees);
};

} // namespace TOVRENNA_FILES::Scripts
