#include "scripts/warlord/missions/projectiles/mission_projectiles.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/follow_camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/missions/models/mission_effects.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

Vec3 Direction(Vec3 from, Vec3 to)
{
    const Vec3 gap = to - from;
    const float length = glm::length(gap);
    return length < 1e-5f ? Vec3(0) : gap / length;
}

// The stage's follow rig places its camera itself every frame, so the shake of its position is the rig's own.
void ShakeStageCamera()
{
    if (ActionStudio* studio = ActionStudio::Instance())
        studio->GetFollowCamera().Shake(engine::Vec3(0.25f, 0.25f, 0), 0.5f, 10, 90);
}

} // namespace

// ---- The shared flight

void MissionProjectile::SetTarget(Vec3 targetPosition, Object* newShooter, Object* newTarget, int attackPower,
                                  float newAccuracyOffset)
{
    shooter = newShooter;
    target = newTarget;
    attackPowerValue = attackPower;
    accuracyOffset = newAccuracyOffset;
    const float a = accuracyOffset;
    // The aim's spread is the engine's own draw, both ends possible, not the game's shared one; drawn into locals one
    // after another, in this order.
    const auto spread = [](float lowest, float highest) {
        return lowest < highest ? engine::EngineRandom().Range(lowest, std::nextafter(highest, highest + 1))
                                : engine::EngineRandom().Range(lowest, lowest);
    };
    const float dx = spread(-a, a);
    const float dy = spread(-a * strayDown, a * strayUp);
    const float dz = spread(-a, a);
    const Vec3 aim = targetPosition + Vec3(dx, aimHeight + dy, dz);
    OnAimed(aim);
    targetDirection = Direction(Owner().Position(), aim);
    if (glm::length(targetDirection) > 0)
        Owner().SetRotation(engine::LookRotation(targetDirection));
    velocity = targetDirection * speed;
    isFlying = true;
    lifetime.Stop();
    lifetime = After(maxLifetime, [this] {
        OnLifetimeEnded();
        Owner().Destroy();
    });
}

bool MissionProjectile::IsPartOf(const Object& other, const Object* whole)
{
    for (const Object* part = &other; part && whole; part = part->Parent())
        if (part == whole)
            return true;
    return false;
}

bool MissionProjectile::IsTarget(const Object& other) const
{
    return IsPartOf(other, target.Get());
}

void MissionProjectile::Update()
{
    if (isStuck) {
        if (stuckTo)
            Owner().SetPosition(stuckTo->ToWorld(stuckAt));
        return;
    }
    if (!isFlying)
        return;
    const float frame = engine::Clock::DeltaTime();
    if (frame <= 0)
        return;
    // A missile spent on a unit it was not sent at goes on hunting its target to the end of its life.
    Steer(frame);
    const Vec3 from = Owner().Position();
    const Vec3 step = velocity * frame;
    const float distance = glm::length(step);
    if (distance <= 0)
        return;
    if (!hasHit) {
        for (const engine::RayHit& hit : engine::Physics::RaycastAll(from, step / distance, distance)) {
            Object* other = hit.collider ? &hit.collider->Owner() : nullptr;
            // The ray starts in the barrel, inside the shooter: its own body and the projectile's are never a
            // contact. Spending the one contact on the shooter would leave every shot dead in its gun: an obvious
            // fault, mended by looking past the shooter.
            if (!other || IsPartOf(*other, &Owner()) || IsPartOf(*other, shooter.Get()))
                continue;
            Owner().SetPosition(hit.point);
            hasHit = true;
            OnContact(*other, hit.point);
            return;
        }
    }
    Owner().SetPosition(from + step);
    if (glm::length(velocity) > 1e-4f)
        Owner().SetRotation(engine::LookRotation(glm::normalize(velocity)));
}

// It rides along with what it hit, without joining that object's children in the middle of a frame.
void MissionProjectile::StopAndStick(Object& other)
{
    velocity = Vec3(0);
    isStuck = true;
    stuckTo = &other;
    stuckAt = other.ToLocal(Owner().Position());
}

void MissionProjectile::SpawnHitEffect(bool parented)
{
    if (hitEffectPrefab.empty())
        return;
    Object* parent = parented ? &Owner() : Owner().Parent();
    Object* effect = engine::Prefab::Spawn(hitEffectPrefab, parent);
    if (!effect)
        return;
    effect->SetPosition(Owner().Position());
    effect->SetRotation(engine::NoRotation);
    effect->DestroyAfter(1);
}

// ---- The shell

ShellProjectile::ShellProjectile()
{
    speed = 150;
    maxLifetime = 3;
    aimHeight = 1.5f;
    strayUp = 0.5f;
    hitEffectPrefab = MissionEffects::ShellHitPath;
}

void ShellProjectile::OnContact(Object& other, Vec3)
{
    if (auto* health = other.GetInParents<HealthConditionEquipment>()) {
        engine::Log("target HAS health component");
        // Another tank of either side is no business of this shell: it passes on out of the fight.
        if (!IsTarget(other))
            return;
        health->TakeDamage(attackPowerValue, shooter.Get(), false);
        SpawnHitEffect(true);
    } else {
        engine::Log("target DOESNT HAVE health component");
    }
    StopAndStick(other);
    engine::Log("Shell hit " + other.Name());
    Owner().DestroyAfter(1);
}

// ---- The sniper's bullet

BulletProjectile::BulletProjectile()
{
    speed = 8;
    maxLifetime = 20;
    hitEffectPrefab = MissionEffects::BulletHitPath;
}

void BulletProjectile::Report(bool isHit)
{
    if (hasReported)
        return;
    hasReported = true;
    engine::Log(isHit ? "Has Enemy component" : "Sniper didnt hit the target! FAIL!");
    ActiveMissionAssassination::BulletHitTarget.Raise(isHit);
}

void BulletProjectile::OnContact(Object& other, Vec3)
{
    if (auto* machine = other.GetInParents<NpcCharacterStateMachine>()) {
        engine::Log("target HAS health component");
        // Someone other than the one aimed at spends the bullet's one contact: it flies on, and the end of its life
        // reports the miss.
        if (!IsTarget(other))
            return;
        machine->SwitchStateToDead();
        SpawnHitEffect(true);
    } else {
        engine::Log("target DOESNT HAVE health component");
    }
    CameraSystemManager::StopAndResetCameraFollowInScene();
    StartRoutine(SlowDown(1));
    engine::Log("Bullet hit " + other.Name());
    Report(other.GetInParents<EnemyComp>() != nullptr);
    Owner().DestroyAfter(1);
}

// A bullet whose life ends without a report (it met nothing, or only someone it was not aimed at) is a miss. Without
// this the mission would wait for ever for a result that never comes: an obvious fault, mended.
void BulletProjectile::OnLifetimeEnded()
{
    CameraSystemManager::StopAndResetCameraFollowInScene();
    Report(false);
}

Routine BulletProjectile::SlowDown(float duration)
{
    const Vec3 initial = velocity;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Clock::DeltaTime();
        velocity = initial * (1 - std::min(1.f, elapsed / duration));
        co_await engine::NextFrame();
    }
    velocity = Vec3(0);
    isStuck = true;
}

// ---- The missile

MissileProjectile::MissileProjectile()
{
    blastAudioClip = SoundService::FindClip(MissionEffects::BlastSound);
    speed = 30;
    maxLifetime = 10;
    aimHeight = 1.5f;
    strayUp = 0.5f;
    hitEffectPrefab = MissionEffects::ExplosionSmallPath;
}

void MissileProjectile::Awake()
{
    lastTargetPosition = Owner().Position();
}

void MissileProjectile::OnDestroy()
{
    if (trail)
        trail->Owner().DestroyAfter(trail->style.lifeSeconds + 0.1f);
}

// A trail of smoke left in the world behind the missile: fourteen puffs a second, of one emitter, so that a sky of
// missiles costs a draw for each missile and not for each puff.
void MissileProjectile::LeaveSmoke(float deltaTime)
{
    smokeOwed += deltaTime * 14;
    const int puffs = static_cast<int>(smokeOwed);
    if (puffs < 1)
        return;
    smokeOwed -= static_cast<float>(puffs);
    if (!trail) {
        Object* parent = Owner().Parent();
        if (!parent)
            return;
        engine::ParticleStyle smoke = MissionEffects::SmokePuff();
        smoke.firstBurst = 0;
        trail = Object::Create("Trail", parent).Add<engine::ParticleEmitter>(std::move(smoke));
    }
    trail->BurstAt(trail->Owner().ToLocal(Owner().Position()), puffs);
}

void MissileProjectile::Steer(float deltaTime)
{
    LeaveSmoke(deltaTime);
    if (!target)
        return;
    // The first step measures from the aim point, so its lead carries the aim's offset.
    const Vec3 present = target->Position();
    simulatedVelocity = (present - lastTargetPosition) / deltaTime;
    lastTargetPosition = present;
    const Vec3 predicted = present + simulatedVelocity * predictionTime;
    const Vec3 wanted = Direction(Owner().Position(), predicted);
    const Vec3 forward = glm::length(velocity) > 1e-4f ? glm::normalize(velocity) : Owner().Forward();
    // It turns about the axis between where it heads and where it wants to, the faster the further off it is.
    const Vec3 axis = glm::cross(forward, wanted);
    const float sine = glm::length(axis);
    if (sine > 1e-5f) {
        const float angle = std::min(std::asin(std::min(1.f, sine)), sine * rotateSpeed * deltaTime);
        velocity = glm::angleAxis(angle, axis / sine) * forward * speed;
    } else {
        velocity = forward * speed;
    }
}

void MissileProjectile::OnAimed(Vec3 aim)
{
    lastTargetPosition = aim;
}

void MissileProjectile::OnContact(Object& other, Vec3)
{
    if (auto* health = other.GetInParents<HealthConditionEquipment>()) {
        engine::Log("target HAS health component");
        // Another unit is no business of this missile: it passes on, spent, out of the fight.
        if (!IsTarget(other))
            return;
        ShakeStageCamera();
        health->TakeDamage(attackPowerValue, shooter.Get(), true);
    } else {
        engine::Log("target DOESNT HAVE health component");
    }
    engine::Log("Impact effect!");
    SpawnHitEffect(false);
    if (auto* source = Owner().Get<engine::AudioSource>())
        SoundService::PlaySound(blastAudioClip, *source);
    StopAndStick(other);
    engine::Log("Missile hit " + other.Name());
    if (const auto parts = Owner().Children(); !parts.empty())
        parts[0]->SetActive(false);
    Owner().DestroyAfter(1);
}

// ---- The launcher

void PropMissileLauncher::Start()
{
    unitTankStateMachine = Owner().Get<UnitTankStateMachine>();
    attackPower = 33;
    accuracyOffset = ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(0.01f, 0.1f);
    target = engine::World::FindByTag("Target");
    targetObject = target;
    StartRoutine(TargetCheckLoop());
}

Routine PropMissileLauncher::TargetCheckLoop()
{
    for (;;) {
        for (const Handle<engine::Collider>& collider :
             engine::Physics::OverlapSphere(Owner().Position(), detectionRadius)) {
            if (collider && collider->Owner().Tag() == "Target") {
                engine::Log("HELICOPTER IS IN FIRING RANGE!");
                shouldRotate = true;
                MissileLaunch();
                break;
            }
        }
        co_await engine::Seconds(fireInterval);
    }
}

void PropMissileLauncher::LateUpdate()
{
    if (!shouldRotate || !target)
        return;
    shouldRotate = false;
    RotateTurretTowardsTarget();
}

void TurnTurretTowards(engine::Component& owner, engine::Task& turn, const Handle<Object>& turret,
                       const Handle<Object>& target, float seconds)
{
    if (!turret || !target)
        return;
    Vec3 direction = target->Position() - turret->Position();
    direction.y = 0;
    if (glm::length(direction) < 1e-5f)
        return;
    const engine::Quat from = turret->Rotation(), to = engine::LookRotation(glm::normalize(direction));
    turn.Stop();
    turn = owner.StartRoutine(engine::Tween(0, 1, seconds, engine::Ease::InOutSine, [turret, from, to](float t) {
        if (turret)
            turret->SetRotation(glm::slerp(from, to, t));
    }));
}

void PropMissileLauncher::RotateTurretTowardsTarget()
{
    TurnTurretTowards(*this, turretTurn, turretObj, target, turretRotationSpeed);
}

void PropMissileLauncher::OnLaunchMissile()
{
    shouldRotate = true;
    MissileLaunch();
}

void PropMissileLauncher::MissileLaunch()
{
    Blast();
    engine::Log("Shot complete!");
}

void PropMissileLauncher::Blast()
{
    engine::Log("BLAST!");
    ShootMissile(target.Get());
}

void PropMissileLauncher::ReloadBlast()
{
    if (!turretObj)
        return;
    if (const auto tube = turretObj->Children(); !tube.empty())
        if (const auto flash = tube[0]->Children(); !flash.empty())
            flash[0]->SetActive(false);
}

void PropMissileLauncher::ShootMissile(Object* targetObject)
{
    engine::Log("Missile Launched!");
    if (missilePrefab.empty() || !missileSpawnPoint || !targetObject) {
        engine::Log("Missile prefab, spawn point, or target is missing!");
        return;
    }
    Object* missile = engine::Prefab::Spawn(missilePrefab, Owner().Parent());
    if (!missile)
        return;
    missile->SetPosition(missileSpawnPoint->Position());
    missile->SetRotation(missileSpawnPoint->Rotation());
    if (auto* projectile = missile->Get<MissileProjectile>())
        projectile->SetTarget(targetObject->Position(), &Owner(), targetObject, attackPower, accuracyOffset);
}

void PropMissileLauncher::WaitForTimeThenShoot(float seconds)
{
    shouldRotate = true;
    StartRoutine(ShootAfter(seconds));
}

Routine PropMissileLauncher::ShootAfter(float seconds)
{
    co_await engine::Seconds(seconds);
    MissileLaunch();
}

} // namespace TOVRENNA_FILES::Scripts
