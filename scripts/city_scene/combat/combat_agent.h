#pragma once

#include "engine/scene/object.h"
#include "scripts/city_scene/combat/animation_profile.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CharacterStateMachine;

NAMED_ENUM(CombatBehaviour, Passive, Aggressive, Fleeing);
NAMED_ENUM(CombatConfidence, Coward, Brave);
NAMED_ENUM(WanderType, Stationary, Destination);

// One of a fighter's melee attacks: which of the fist-fight animations it plays, and the damage it may deal.
struct MeleeAttack {
    int animationIndex = 0;
    int minDamage = 5;
    int maxDamage = 10;
};

// A fighter of the 3D scenes that no state machine of its own moves: police officers, guards, gang members, the bank's
// staff and the fight club's opponents. It keeps a whole-number health, and while aggressive it takes over the
// character from its state machine: it runs at its target, punches within reach or shoots from its firing range, and
// hands the character back when made passive. A blow lands on the player through the player's ragdoll, on anyone
// else through their own.
class CombatAgent : public engine::Component {
public:
    static constexpr float HitHeight = 1.25f;

    int startingHealth = 100;
    int currentHealth = 100;
    bool isDead = false;
    CombatBehaviour behaviour = CombatBehaviour::Passive;
    CombatConfidence confidence = CombatConfidence::Brave;
    bool isCombatStateActive = false;
    CombatWeaponKind weaponType = CombatWeaponKind::Melee;
    WanderType wanderType = WanderType::Stationary;

    // Melee: reach, the distance inside which it walks rather than runs, and the seconds between attacks.
    float attackDistance = 1;
    float forceWalkDistance = 2.5f;
    float attackHeight = 20;
    float tooCloseDistance = 0.1f;
    float maxDamageAngle = 180;
    float minMeleeAttackSpeed = 1;
    float maxMeleeAttackSpeed = 2;
    std::vector<MeleeAttack> meleeAttacks{{0, 5, 10}, {1, 6, 12}};

    // Ranged: from how far it shoots, how often, and what a shot takes.
    float firingRange = 9;
    float minFireInterval = 1.2f;
    float maxFireInterval = 2.4f;
    int minRangedDamage = 4;
    int maxRangedDamage = 9;
    bool isWeaponPutAway = false;
    Handle<engine::Object> rangedFiringPoint;

    // The animations it plays, loaded by ShootingAIScriptExtension::ReloadAnimator.
    AnimationProfile animations;

    float walkSpeed = 1.6f;
    float runSpeed = 4.2f;

    // Whom it fights; an override wins over whatever it would pick itself.
    Handle<engine::Object> combatTarget;
    Handle<engine::Object> fleeFrom;

    // Where blows and bullets meet it, and the health bar over its head.
    engine::Vec3 HitPoint() const;
    // The floating number of a hit it took, shown at its hit point.
    void ShowCombatText(int damage);
    void ShowHealthBar();
    void FadeOutHealthBar();
    bool IsHealthBarShown() const { return isHealthBarShown; }

    void SetAggressive(engine::Object* target = nullptr);
    void SetPassive();
    void OverrideTarget(engine::Object& target) { SetAggressive(&target); }
    void ClearTarget() { combatTarget = {}; }
    void FleeFrom(engine::Object& threat);
    void GoTo(engine::Vec3 destination);
    void StopMovement();
    void CancelAttack();
    void PutAwayWeapon() { isWeaponPutAway = true; }

    // Living again with full health, passive and with no target.
    void Reset();

    // Lowers the health; at nothing the agent dies, once.
    void TakeDamage(int damage);
    void MarkDead();

    // Arrival at a place sent to by GoTo, and the one death.
    Event<> ReachedDestination;
    Event<> Died;

    // A blow or a shot that it has just dealt, with the damage, for tests and the fight club's log.
    Event<engine::Object&, int> DealtDamage;

private:
    void Awake() override;
    void Update() override;

    void Chase(engine::Object& target, float deltaTime);
    void Flee(float deltaTime);
    void Walk(float deltaTime);
    void Attack(engine::Object& target);
    void Shoot(engine::Object& target);
    void Land(Handle<engine::Object> target, int damage) const;
    void SetPace(float speed, float deltaTime) const;
    void HandToMachine(bool isHandedBack) const;
    bool IsInRangedMode() const;

    Handle<engine::NavAgent> navAgent;
    Handle<engine::Animator> animator;
    Handle<CharacterStateMachine> machine;
    std::optional<engine::Vec3> destination;
    float untilNextAttack = 0;
    bool isHealthBarShown = false;
    engine::Task healthBarFade;
};

} // namespace TOVRENNA_FILES::Scripts
