#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioClip;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class ActionStudio;
class UnitTankStateMachine;

// A shot of a mission in flight: it sets off toward a point near its target, a little off by its accuracy, and
// reacts to the first thing it meets. It never meets its shooter.
// The engine layer's bodies have no continuous collision detection, which a shell of 150 units a second needs not to
// pass through a wall between two steps; so a shot keeps no body and no trigger of its own but moves itself, sweeping
// a ray over each frame's path to find its first contact, and its flight and a missile's homing run once a frame with
// the frame's time in place of the physics step (the engine layer's stand-in).
class MissionProjectile : public engine::Component {
public:
    void SetTarget(engine::Vec3 targetPosition, engine::Object* shooter, engine::Object* target, int attackPower,
                   float accuracyOffset);

    bool HasHit() const { return hasHit; }
    engine::Vec3 TargetDirection() const { return targetDirection; }
    engine::Vec3 Velocity() const { return velocity; }
    const Handle<engine::Object>& Target() const { return target; }

    std::string hitEffectPrefab;
    float speed = 10;
    float maxLifetime = 5;
    float accuracyOffset = 0.5f;
    // How high above the target the aim point lies, and how far down and up it may stray, as shares of the offset.
    float aimHeight = 0;
    float strayDown = 1, strayUp = 1;

protected:
    // Called once, with the object met and the point.
    virtual void OnContact(engine::Object& other, engine::Vec3 point) = 0;
    // Called when it flew its whole life without being stopped.
    virtual void OnLifetimeEnded() {}
    virtual void Steer(float /*deltaTime*/) {}
    // Called once the aim point, offset and all, is known.
    virtual void OnAimed(engine::Vec3 /*aim*/) {}

    void StopAndStick(engine::Object& other);
    void SpawnHitEffect(bool parented);
    bool IsTarget(const engine::Object& other) const;
    static bool IsPartOf(const engine::Object& other, const engine::Object* whole);

    engine::Vec3 velocity{0};
    engine::Vec3 targetDirection{0};
    Handle<engine::Object> shooter, target;
    int attackPowerValue = 0;
    bool hasHit = false;
    bool isFlying = false;
    bool isStuck = false;
    Handle<engine::Object> stuckTo;
    engine::Vec3 stuckAt{0};

private:
    void Update() override;
    engine::Task lifetime;
};

// A tank's shell: it hurts the tank it was fired at, and only that one.
class ShellProjectile : public MissionProjectile {
public:
    ShellProjectile();

private:
    void OnContact(engine::Object& other, engine::Vec3 point) override;
};

// The sniper's bullet. Its first contact decides the assassination: the marked target wins and anything else loses,
// but for a person it was not aimed at, who spends the contact and leaves the bullet flying; a bullet whose life ends
// without a result loses too.
class BulletProjectile : public MissionProjectile {
public:
    BulletProjectile();

private:
    void OnContact(engine::Object& other, engine::Vec3 point) override;
    void OnLifetimeEnded() override;
    Routine SlowDown(float duration);
    void Report(bool isHit);
    bool hasReported = false;
};

// A launcher's missile, which homes on a moving target by leading it.
class MissileProjectile : public MissionProjectile {
public:
    MissileProjectile();

    // Played on the missile's own source as it strikes.
    const engine::AudioClip* blastAudioClip = nullptr;
    float rotateSpeed = 1.3f;
    float predictionTime = 0.5f;

private:
    void Awake() override;
    void OnDestroy() override;
    void Steer(float deltaTime) override;
    void OnAimed(engine::Vec3 aim) override;
    void OnContact(engine::Object& other, engine::Vec3 point) override;
    void LeaveSmoke(float deltaTime);

    engine::Vec3 lastTargetPosition{0};
    engine::Vec3 simulatedVelocity{0};
    float smokeOwed = 0;
    // Beside the missile, where it stays as the missile flies on, and goes once its last puff has.
    Handle<engine::ParticleEmitter> trail;
};

// Starts the owner swinging a turret round its upright axis to face the target over that many seconds, easing in and
// out, in place of the turn it was making. Nothing while either is missing or the target stands right above it.
void TurnTurretTowards(engine::Component& owner, engine::Task& turn, const Handle<engine::Object>& turret,
                       const Handle<engine::Object>& target, float seconds);

// A fixed launcher of the helicopter escape: every two seconds it looks for the object tagged "Target" within its
// radius, turns its turret after it and fires a missile at it.
class PropMissileLauncher : public engine::Component {
public:
    static constexpr const char* MissilePath = "Prefabs/Warlord/Projectiles/Missile";

    void OnLaunchMissile();
    void MissileLaunch();
    void Blast();
    void ReloadBlast();
    void RotateTurretTowardsTarget();
    void ShootMissile(engine::Object* targetObject);
    void WaitForTimeThenShoot(float seconds);

    Handle<engine::Object> turretObj;
    // The template's turret, which no step reads: the turret object is what turns.
    Handle<engine::Object> turretTransform;
    float turretRotationSpeed = 10;
    // Settings of the template that no step reads.
    float minZ = 0, maxZ = 1, duration = 1;
    bool shouldRotate = false;
    float detectionRadius = 150;
    float fireInterval = 2;
    std::string missilePrefab = MissilePath;
    Handle<engine::Object> missileSpawnPoint;
    int AttackPower() const { return attackPower; }

private:
    void Start() override;
    void LateUpdate() override;
    Routine TargetCheckLoop();
    Routine ShootAfter(float seconds);

    int attackPower = 33;
    float accuracyOffset = 0.05f;
    Handle<engine::Object> target;
    // The tank machine on the launcher's own object, if any; kept and never used further.
    Handle<UnitTankStateMachine> unitTankStateMachine;
    // The object tagged "Target", as found at start, beside `target`.
    Handle<engine::Object> targetObject;
    engine::Task turretTurn;
};

} // namespace TOVRENNA_FILES::Scripts
