/*
 * Runs one fighter frame by frame: Update counts down the wait between attacks, then flees, chases
 * or walks to a set point, as the current behaviour asks. Chase closes in and calls Attack or
 * Shoot once the wait is over; a punch is settled a moment later through Land, while a shot hands
 * its damage to a bullet. SetAggressive, FleeFrom and GoTo put the character's state machine to
 * sleep through HandToMachine, and SetPassive wakes it. After MarkDead, Update does nothing.
 */
#include "scripts/city_scene/combat/combat_agent.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_agent.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/floating_number.h"
#include "scripts/city_scene/combat/players_bullet.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/state_machine/character_state_machine.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

constexpr std::string_view Punches[] = {"Fight_Punching_1", "Fight_Punching_2", "Fight_Punching_3", "Fight_Kick_1"};
constexpr float HitFrameSeconds = 0.3f;

// Distance over the ground, with height left out: from (0, 0, 0) to (3, 5, 4) it is 5.
float Flat(Vec3 a, Vec3 b)
{
    return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

// Either sign of death is enough, as a target may carry a CombatAgent, a ragdoll or both. One with
// neither counts as standing.
bool IsDown(const Object& target)
{
    if (const auto* agent = target.Get<CombatAgent>(); agent && agent->isDead)
        return true;
    const auto* ragdoll = target.Get<RagdollOnOff>();
    return ragdoll && ragdoll->isCharacterDead;
}

} // namespace

void CombatAgent::Awake()
{
    navAgent = Owner().Get<engine::NavAgent>();
    machine = Owner().Get<CharacterStateMachine>();
    if (auto* animation = Owner().Get<CharacterAnimationManager>())
        animator = animation->GetAnimator();
    currentHealth = startingHealth;
}

Vec3 CombatAgent::HitPoint() const
{
    return Owner().Position() + Vec3(0, HitHeight, 0);
}

void CombatAgent::ShowCombatText(int damage)
{
    FloatingNumber::ShowAt(Owner(), HitPoint(), damage, damage >= CharacterStateMachine::CriticalDamage);
}

void CombatAgent::SetAggressive(Object* target)
{
    // A null target keeps the one already held. If there is none, the next Update finds nobody to
    // fight and turns the agent passive again.
    if (target)
        combatTarget = *target;
    if (isDead)
        return;
    behaviour = CombatBehaviour::Aggressive;
    isCombatStateActive = true;
    destination.reset();
    fleeFrom = {};
    HandToMachine(false);
}

void CombatAgent::SetPassive()
{
    // Read before the fields below are cleared. An agent that was already idle leaves its path and
    // the state machine alone, so repeated calls do not break into what the machine is playing.
    const bool wasActive = behaviour != CombatBehaviour::Passive || destination;
    behaviour = CombatBehaviour::Passive;
    isCombatStateActive = false;
    fleeFrom = {};
    destination.reset();
    if (wasActive && !isDead) {
        StopMovement();
        HandToMachine(true);
    }
}

void CombatAgent::FleeFrom(Object& threat)
{
    if (isDead)
        return;
    fleeFrom = threat;
    behaviour = CombatBehaviour::Fleeing;
    isCombatStateActive = false;
    destination.reset();
    HandToMachine(false);
}

void CombatAgent::GoTo(Vec3 point)
{
    if (isDead)
        return;
    wanderType = WanderType::Destination;
    // The point is kept as well as sent, so that Walk can ask for the path again when the nav
    // agent has none.
    destination = point;
    HandToMachine(false);
    if (navAgent && navAgent->IsLive())
        navAgent->SetDestination(point);
}

void CombatAgent::StopMovement()
{
    destination.reset();
    if (navAgent && navAgent->IsLive())
        navAgent->ResetPath();
    SetPace(0, 1);
}

void CombatAgent::CancelAttack()
{
    // Only lengthens the wait: 0.1 seconds left becomes 0.5, while 1.4 stays 1.4.
    untilNextAttack = std::max(untilNextAttack, 0.5f);
    if (animator && animator->CurrentState().tag == "Attack")
        animator->CrossFade(isCombatStateActive ? "Fight Idle"
                                                : AnimationConstants::AnimationStateHashName::LocomotionSH);
}

void CombatAgent::Reset()
{
    isDead = false;
    currentHealth = startingHealth;
    combatTarget = {};
    SetPassive();
}

void CombatAgent::TakeDamage(int damage)
{
    // Negative damage counts as 0, so it cannot heal, and health stops at 0: 8 less 12 gives 0 and
    // leads to MarkDead.
    currentHealth = std::max(currentHealth - std::max(damage, 0), 0);
    if (currentHealth < 1)
        MarkDead();
}

void CombatAgent::MarkDead()
{
    if (isDead)
        return;
    // Set before Died is raised, so that listeners already see a dead agent and a second call
    // returns above without raising it again.
    isDead = true;
    behaviour = CombatBehaviour::Passive;
    isCombatStateActive = false;
    destination.reset();
    if (navAgent && navAgent->IsLive())
        navAgent->ResetPath();
    if (machine)
        machine->SetEnabled(false);
    Died.Raise();
}

void CombatAgent::ShowHealthBar()
{
    auto* bar = Owner().GetInChildren<CharacterWorldUI>();
    if (!bar)
        return;
    bar->UpdateHealthBar(std::max(currentHealth, 0), startingHealth);
    isHealthBarShown = true;
    healthBarFade.Stop();
}

void CombatAgent::FadeOutHealthBar()
{
    if (auto* bar = Owner().GetInChildren<CharacterWorldUI>())
        bar->ToggleShowHolder(false);
    isHealthBarShown = false;
}

// While it fights, runs or walks somewhere on its own, the state machine is asleep, so that the two never pull the
// character different ways.
void CombatAgent::HandToMachine(bool isHandedBack) const
{
    // A machine already in the wanted state is left as it is, so the locomotion clip starts on a
    // real hand-back and not at every call.
    if (!machine || machine->IsEnabled() == isHandedBack)
        return;
    machine->SetEnabled(isHandedBack);
    if (isHandedBack && animator)
        animator->CrossFade(AnimationConstants::AnimationStateHashName::LocomotionSH);
}

void CombatAgent::SetPace(float speed, float deltaTime) const
{
    // The nav agent's speed is held at 0.1 or more, while the animator is given the true figure, 0
    // included, so that a halted figure can stand still.
    if (navAgent)
        navAgent->speed = std::max(speed, 0.1f);
    if (animator)
        animator->SetFloat(AnimationConstants::AnimationParameterHashName::ForwardSpeedParamHash, speed, 0.1f,
                           deltaTime);
}

bool CombatAgent::IsInRangedMode() const
{
    return weaponType != CombatWeaponKind::Melee && !isWeaponPutAway;
}

void CombatAgent::Update()
{
    if (isDead)
        return;
    const float deltaTime = engine::Clock::DeltaTime();
    // The wait runs down in every behaviour, so an agent that turns aggressive after a long pause
    // can strike as soon as it is in reach.
    untilNextAttack -= deltaTime;
    if (behaviour == CombatBehaviour::Fleeing)
        return Flee(deltaTime);
    if (behaviour == CombatBehaviour::Aggressive) {
        if (combatTarget && combatTarget->IsActiveInScene() && !IsDown(*combatTarget))
            return Chase(*combatTarget, deltaTime);
        combatTarget = {};
        return SetPassive();
    }
    if (destination)
        Walk(deltaTime);
}

void CombatAgent::Walk(float deltaTime)
{
    SetPace(walkSpeed, deltaTime);
    if (navAgent && !navAgent->HasPath())
        navAgent->SetDestination(*destination);
    if (Flat(Owner().Position(), *destination) > 0.35f)
        return;
    // This clears the destination before the event goes out, so a listener may call GoTo at once
    // and keep its new point.
    StopMovement();
    ReachedDestination.Raise();
}

void CombatAgent::Flee(float deltaTime)
{
    if (!fleeFrom)
        return SetPassive();
    Vec3 away = Owner().Position() - fleeFrom->Position();
    away.y = 0;
    const float distance = glm::length(away);
    // Far enough away it stands still but stays Fleeing, so it runs again if the threat comes back
    // within 25.
    if (distance > 25) {
        StopMovement();
        return;
    }
    // Standing on the very spot of the threat gives no direction and would divide by zero, so it
    // runs straight ahead instead.
    away = distance > 0.01f ? away / distance : Owner().Forward();
    SetPace(runSpeed, deltaTime);
    // Aims 6 units further off and picks a new point before the old one is reached, so it does not
    // halt between legs. With the threat at the origin and the agent at (3, 0, 4), away is (0.6,
    // 0, 0.8) and the next point (6.6, 0, 8.8).
    if (navAgent && navAgent->IsLive() && (!navAgent->HasPath() || navAgent->RemainingDistance() < 1.5f))
        navAgent->SetDestination(Owner().Position() + away * 6.f);
}

void CombatAgent::Chase(Object& target, float deltaTime)
{
    const float distance = Flat(Owner().Position(), target.Position());
    const bool isRanged = IsInRangedMode();
    const float reach = isRanged ? firingRange : attackDistance;
    // With the default melee figures it runs at a distance of 4, walks at 2 and stops to strike at
    // 0.8.
    if (distance > reach) {
        SetPace(distance <= forceWalkDistance ? walkSpeed : runSpeed, deltaTime);
        if (navAgent && navAgent->IsLive())
            navAgent->SetDestination(target.Position());
        return;
    }
    if (navAgent && navAgent->IsLive() && navAgent->HasPath())
        navAgent->ResetPath();
    SetPace(0, deltaTime);
    Vec3 towards = target.Position();
    // Looking at a point on its own height turns the figure without tilting it up or down.
    towards.y = Owner().Position().y;
    if (Flat(towards, Owner().Position()) > tooCloseDistance)
        Owner().LookAt(towards);
    if (untilNextAttack > 0)
        return;
    if (isRanged)
        Shoot(target);
    else
        Attack(target);
}

void CombatAgent::Attack(Object& target)
{
    auto& random = SharedRandom();
    // The two bounds are sorted because the fight club draws them separately and the lower may
    // come out larger. The floor of 0.35 keeps a pause even where both are 0.
    untilNextAttack = std::max(0.35f, ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(
                                          std::min(minMeleeAttackSpeed, maxMeleeAttackSpeed),
                                          std::max(minMeleeAttackSpeed, maxMeleeAttackSpeed)));
    const MeleeAttack attack = meleeAttacks.empty() ? MeleeAttack{} : random.Pick(meleeAttacks);
    // The attack's animation is the profile's numbered slot when the profile has that many attacks.
    if (animator) {
        const auto count = animations.counts.find(AnimationFamily::Attack);
        // Attack indexes count from 0 and slots from 1, so index 0 plays slot 1. Outside the
        // profile, the index is clamped to the built-in clips: 7 plays the last one.
        const bool isInProfile = count != animations.counts.end() && attack.animationIndex < count->second;
        const std::string clip =
            isInProfile
                ? animations.slots[AnimationProfile::SlotName(AnimationFamily::Attack, attack.animationIndex + 1)].clip
                : std::string(Punches[std::clamp(attack.animationIndex, 0, int(std::size(Punches)) - 1)]);
        animator->CrossFade(clip, 0.1f);
    }
    const int damage =
        random.Next(std::min(attack.minDamage, attack.maxDamage), std::max(attack.minDamage, attack.maxDamage) + 1);

    // The blow lands at its hit frame, and only on one still in reach and in front.
    After(HitFrameSeconds, [this, target = Handle(target), damage] {
        // Checked again because time has passed since the swing: the agent may have died or been
        // made passive, and the target may be gone.
        if (isDead || !target || behaviour != CombatBehaviour::Aggressive)
            return;
        const Vec3 offset = target->Position() - Owner().Position();
        // The tiny vector keeps normalize from dividing by zero when both stand on one spot, and
        // the clamp keeps a rounding error just past 1 from turning acos into NaN.
        const float angle = glm::degrees(std::acos(std::clamp(
            glm::dot(glm::normalize(Vec3(offset.x, 0, offset.z) + Vec3(0, 0, 1e-6f)), Owner().Forward()), -1.f, 1.f)));
        // The target may have stepped back half a unit beyond the reach. The angle is the whole
        // width of the arc, so 180 allows 90 to either side.
        if (Flat(target->Position(), Owner().Position()) <= attackDistance + 0.5f && angle <= maxDamageAngle / 2)
            Land(target, damage);
    });
}

void CombatAgent::Shoot(Object& target)
{
    auto& random = SharedRandom();
    untilNextAttack =
        ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(minFireInterval, maxFireInterval);
    if (animator) {
        const auto count = animations.counts.find(AnimationFamily::RangedAttack);
        const int shots = count == animations.counts.end() ? 0 : count->second;
        const std::string clip =
            shots > 0
                ? animations.slots[AnimationProfile::SlotName(AnimationFamily::RangedAttack, random.Next(1, shots + 1))]
                      .clip
                : "Weapon Pistol Shoot";
        animator->CrossFade(clip, 0.05f);
    }
    const int damage = random.Next(minRangedDamage, maxRangedDamage + 1);
    const Vec3 muzzle = rangedFiringPoint ? rangedFiringPoint->Position() : HitPoint() + Owner().Forward() * 0.5f;
    PlayersBullet::Fire(muzzle, Owner(), &target, damage);
    // The event reports 0 for a shot, as the drawn damage travels with the bullet.
    DealtDamage.Raise(target, 0);
}

void CombatAgent::Land(Handle<Object> target, int damage) const
{
    if (!target)
        return;
    DealtDamage.Raise(*target, damage);
    auto* ragdoll = target->Get<RagdollOnOff>();
    // The player is tested first, since the ragdoll takes a figure for the player but DamageAI
    // takes none for the others. Health is lowered directly here only on an agent without a
    // ragdoll.
    if (target->Get<PlayerCharacter>() && ragdoll)
        return ragdoll->AddDamageToMainPlayer(static_cast<float>(damage));
    if (ragdoll && target->Get<CombatAgent>())
        return ragdoll->DamageAI();
    if (auto* other = target->Get<CombatAgent>())
        other->TakeDamage(damage);
}

} // namespace TOVRENNA_FILES::Scripts
