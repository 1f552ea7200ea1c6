#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class UnitTankStateMachine;

// The body and gun of a tank: it turns on the spot and drives at its target, stopping 10.1 metres short, and turns
// its turret, recoils and fires a shell when its machine attacks.
class EquipmentTank : public engine::Component {
public:
    static constexpr float StoppingDistance = 10.1f;

    // Stores the target and fires one shell a second later, the turret turning meanwhile.
    void OnShootTank(engine::Object* target);
    // One frame of driving; a null target keeps the stored one.
    void MoveTankTowardsTarget(engine::Object* target);

    void TankShoot();
    void Blast();
    void ReloadBlast();
    void RotateTurretTowardsTarget();
    void ShootShell(engine::Object* targetObject);

    int AttackPower() const { return _attackPower; }
    float AccuracyOffset() const { return _accuracyOffset; }

    // The template's parts and settings, in the order the template lists them.
    Handle<engine::Object> _turretObj;
    // What turns toward the target; the turret object is what recoils. No step reads the barrel.
    Handle<engine::Object> turretTransform, barrelTransform;
    Handle<engine::Object> tankBodyTransform;
    float turretRotationSpeed = 2;
    float movementSpeed = 3;
    float bodyRotationSpeed = 180;
    Handle<engine::Object> target;
    // Settings of the template that no step reads.
    float _minZ = 0, _maxZ = 1, _duration = 1;
    bool shouldRotate = false;
    bool shouldMove = false;
    std::string shellPrefab;
    Handle<engine::Object> shellSpawnPoint;

private:
    int _attackPower = 50;
    float _accuracyOffset = 0.05f;
    Handle<UnitTankStateMachine> _unitTankStateMachine;

    void Start() override;
    void LateUpdate() override;
    Routine ShotRoutine(float step);
    Routine Recoil();
    engine::Object* MuzzleFlash() const;
};

} // namespace TOVRENNA_FILES::Scripts
