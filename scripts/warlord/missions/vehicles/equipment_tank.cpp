/*
 * Drives a tank's body toward a target and plays out its shots. A shot order stores the target and
 * starts a routine that flags the turret for turning, waits, then starts the recoil, which spawns
 * the shell at the end of its backward slide. Driving is separate: it advances one frame per call,
 * so a caller must keep calling it, and it shares the stored target with the shots.
 */
#include "scripts/warlord/missions/vehicles/equipment_tank.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/scene/prefab.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/warlord/missions/projectiles/mission_projectiles.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

void EquipmentTank::Start()
{
    _unitTankStateMachine = Owner().Get<UnitTankStateMachine>();
    _attackPower = SharedRandom().Next(35, 75);
    _accuracyOffset = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(0.01f, 0.1f);
}

void EquipmentTank::OnShootTank(Object* newTarget)
{
    // Each shot runs to its end: one that comes less than two seconds after the last plays beside it.
    target = newTarget;
    StartRoutine(ShotRoutine(1));
}

// With a step of 1 the recoil starts at 1 s and shouldMove is set at 2 s. The recoil is a routine
// of its own, which this one does not wait for.
Routine EquipmentTank::ShotRoutine(float step)
{
    shouldRotate = true;
    co_await engine::Seconds(step);
    TankShoot();
    co_await engine::Seconds(step);
    shouldMove = true;
}

void EquipmentTank::LateUpdate()
{
    // The flag drops once a turn is started, so each order turns the turret once; without a target
    // it stays up.
    if (shouldRotate && target) {
        RotateTurretTowardsTarget();
        shouldRotate = false;
    }
}

void EquipmentTank::RotateTurretTowardsTarget()
{
    // Each turn runs to its end too, so it is given a task of its own that no later turn stops.
    engine::Task turn;
    TurnTurretTowards(*this, turn, turretTransform, target, turretRotationSpeed);
}

void EquipmentTank::TankShoot()
{
    StartRoutine(Recoil());
}

Routine EquipmentTank::Recoil()
{
    if (!_turretObj)
        co_return;
    const Handle<Object> turret = _turretObj;
    // Each slide position is set from this resting place, not added to the last one, so the turret
    // ends where it began.
    const Vec3 rest = turret->LocalPosition();
    const auto slide = [turret, rest](float z) {
        if (turret)
            turret->SetLocalPosition(rest + Vec3(0, 0, z));
    };
    co_await engine::Tween(0, -0.5f, 0.3f, engine::Ease::OutSine, slide);
    Blast();
    co_await engine::Tween(-0.5f, 0, 0.3f, engine::Ease::InSine, slide);
    co_await engine::Seconds(1);
    ReloadBlast();
    engine::Log("Shot complete!");
}

// The flash is the first child of the turret object's first child, so the order of children
// matters. If either level is missing, the shot goes on without a flash.
Object* EquipmentTank::MuzzleFlash() const
{
    if (!_turretObj)
        return nullptr;
    const auto barrel = _turretObj->Children();
    if (barrel.empty())
        return nullptr;
    const auto flash = barrel[0]->Children();
    return flash.empty() ? nullptr : flash[0];
}

void EquipmentTank::Blast()
{
    if (Object* flash = MuzzleFlash())
        flash->SetActive(true);
    // The target is read now, not at the order, so one stored in between is the one shot at.
    ShootShell(target.Get());
}

void EquipmentTank::ReloadBlast()
{
    if (Object* flash = MuzzleFlash())
        flash->SetActive(false);
}

void EquipmentTank::ShootShell(Object* targetObject)
{
    engine::Log("Shell Shots Fired!");
    if (shellPrefab.empty() || !shellSpawnPoint || !targetObject) {
        engine::Log("Shell prefab, spawn point, or target is missing!");
        return;
    }
    Object* shell = engine::Prefab::Spawn(shellPrefab);
    if (!shell)
        return;
    shell->SetPosition(shellSpawnPoint->Position());
    shell->SetRotation(shellSpawnPoint->Rotation());
    if (auto* projectile = shell->Get<ShellProjectile>())
        projectile->SetTarget(targetObject->Position(), &Owner(), targetObject, _attackPower, _accuracyOffset);
}

void EquipmentTank::MoveTankTowardsTarget(Object* newTarget)
{
    if (newTarget)
        target = newTarget;
    if (!target || !tankBodyTransform)
        return;
    Object& body = *tankBodyTransform;
    Vec3 gap = target->Position() - body.Position();
    gap.y = 0;
    const float distance = glm::length(gap);
    // Past this check the distance is above 10.1, so the division below never meets zero.
    if (distance <= StoppingDistance) {
        shouldMove = false;
        return;
    }
    const engine::Quat facing = engine::LookRotation(gap / distance);
    const engine::Quat now = body.Rotation();
    float angle = 0;
    // A rotation and its negative are the same facing, hence the absolute value. Dots above
    // 0.999999, about 0.16 degrees apart, count as aligned.
    if (std::abs(glm::dot(now, facing)) <= 0.999999f)
        angle = glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(now, facing)))));
    const float frame = engine::Clock::DeltaTime();
    if (angle > 1) {
        // The share of the remaining angle to turn this frame: at 180 degrees a second, a 0.02 s
        // frame and 90 degrees left, it is 3.6 / 90 = 0.04. The cap at 1 prevents overshoot.
        const float step = std::min(1.f, bodyRotationSpeed * frame / angle);
        body.SetRotation(glm::slerp(now, facing, step));
        // From 10 degrees up the tank turns on the spot; between 1 and 10 it turns and drives; at
        // 1 or less it only drives.
        if (angle >= 10)
            return;
    }
    body.SetPosition(body.Position() + body.Forward() * movementSpeed * frame);
}

} // namespace TOVRENNA_FILES::Scripts
