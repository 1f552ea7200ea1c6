/*
 * Runs whichever state is current and keeps the facts that states share, such as the target, the
 * enemies and the last damage. A switch exits the old state, records it as previous and enters the
 * new one; each frame then ticks the current state. The target search reads the enemy list, which
 * may be shared with whoever handed it over.
 */
#include "scripts/warlord/missions/vehicles/unit_state_machine.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

// Compares squares, so no root is needed, and height counts too. A gap of (0, 0, 3) with a
// stopping distance of 3 gives 9 <= 9, which is reached.
bool UnitState::HasReachedDestination(engine::Vec3 myPos, engine::Vec3 dest, float stoppingDistance)
{
    const engine::Vec3 gap = dest - myPos;
    const float distance = glm::dot(gap, gap);
    engine::Log(fmt::format("dest: ({}, {}, {})", dest.x, dest.y, dest.z));
    engine::Log(fmt::format("myPos: ({}, {}, {})", myPos.x, myPos.y, myPos.z));
    engine::Log(fmt::format("destinationDistanceSqr: {}", distance));
    engine::Log(fmt::format("stoppingDistance * stoppingDistance: {}", stoppingDistance * stoppingDistance));
    return distance <= stoppingDistance * stoppingDistance;
}

// How far an attack has played, 1 once it has played through; anything that is not an attack reads 0.
float UnitState::GetNormalizedTime(const engine::Animator& animator)
{
    // During a transition the state being entered counts, so a blend into an attack already reads
    // as the attack and a blend out of one reads 0.
    const engine::Animator::StateInfo playing =
        animator.IsInTransition() ? animator.NextState() : animator.CurrentState();
    return playing.tag == "Attack" ? playing.normalizedTime : 0;
}

// The callback is taken by value so that it lives in the routine across the wait.
Routine UnitState::DelayAction(Action callback, float seconds)
{
    co_await engine::Seconds(seconds);
    if (callback)
        callback();
}

void UnitStateMachine::SwitchState(UnitState* state, uint8_t number)
{
    if (currentState)
        currentState->Exit();
    // The fields change between Exit and Enter, so Enter already sees itself as current and may
    // switch again. Switching to the current state exits and re-enters it, and makes it its own
    // predecessor.
    previousState = currentState;
    previousStateNumber = currentStateNumber;
    currentState = state;
    currentStateNumber = number;
    if (currentState)
        currentState->Enter();
}

void UnitStateMachine::SwitchToPreviousState()
{
    if (currentState)
        currentState->Exit();
    // Back to the state it is in: it stays current, exited, and nothing is entered.
    if (currentState == previousState)
        return;
    // The previous state is not rewritten: after going 1 to 2 and back, both fields name 1, and a
    // second call takes the early return above.
    currentState = previousState;
    currentStateNumber = previousStateNumber;
    if (currentState)
        currentState->Enter();
}

// Set this before entering a state that shows the damage, since such a state reads both values on
// entry.
void UnitStateMachine::SetTakenDamage(int value, bool isCritical)
{
    TakenDamage = value;
    IsCriticalTakenDamage = isCritical;
}

void UnitStateMachine::SetCoordsToGoTo(engine::Vec3 coords)
{
    CoordsToGoTo = coords;
    engine::Log(fmt::format("999 CoordsToGoTo: ({}, {}, {})", coords.x, coords.y, coords.z));
}

void UnitStateMachine::UnregisterEnemy(engine::Object& enemy)
{
    if (!Enemies)
        return;
    // Only the first match goes; an enemy registered twice stays listed once.
    const auto found =
        std::ranges::find_if(*Enemies, [&](const Handle<engine::Object>& entry) { return entry.Get() == &enemy; });
    if (found != Enemies->end())
        Enemies->erase(found);
}

engine::Object* UnitStateMachine::GetClosestEnemy(engine::Vec3 position, const engine::Object* excluded) const
{
    engine::Object* closest = nullptr;
    if (!Enemies)
        return closest;
    float best = std::numeric_limits<float>::infinity();
    for (const Handle<engine::Object>& entry : *Enemies) {
        engine::Object* enemy = entry.Get();
        if (!enemy || enemy == excluded || enemy == &Owner() || enemy->IsDoomed())
            continue;
        const engine::Vec3 gap = enemy->Position() - position;
        const float distance = glm::dot(gap, gap);
        // The strict comparison keeps the earlier of two equally near enemies.
        if (distance < best) {
            best = distance;
            closest = enemy;
        }
    }
    return closest;
}

bool UnitStateMachine::FindNewTarget(const engine::Object* excluded)
{
    engine::Object* enemy = GetClosestEnemy(Owner().Position(), excluded);
    if (!enemy)
        return false;
    TargetInteractionObject = enemy;
    engine::Log("New target: " + enemy->Name());
    return true;
}

void UnitStateMachine::StartCoroutineWithDelay(Action callback, float delay)
{
    After(delay, std::move(callback));
}

void UnitStateMachine::Update()
{
    // A tick may switch states while it is still running, so the state objects must outlive the
    // switch. Before the first switch there is nothing to tick.
    if (currentState)
        currentState->Tick(engine::Clock::DeltaTime());
}

} // namespace TOVRENNA_FILES::Scripts
