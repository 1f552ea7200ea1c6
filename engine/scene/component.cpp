/*
 * Drives a component's phases from its own switch, its object's activity and whether it has
 * finished. SetEnabled and Finish both go through FollowObject, which compares those with the
 * recorded state and runs only the phases that are due.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world_state.h"

namespace engine {

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (owner)
        FollowObject();
}

Task Component::StartRoutine(Routine routine, std::source_location place)
{
    return engine::StartRoutine(routines, std::move(routine), place);
}

Task Component::After(float seconds, Action action, std::source_location place)
{
    return engine::After(routines, seconds, std::move(action), place);
}

void Component::Remove()
{
    WorldState::Get().doomedComponents.emplace_back(this);
}

// Brings the component in line with its own switch and its object's. Either may change again inside a phase.
void Component::FollowObject()
{
    // The flag is set before Awake runs, so a nested call from inside it cannot wake the component
    // twice.
    if (!awake && !finished && owner->IsActiveInScene()) {
        awake = true;
        WorldState::Get().waking.emplace_back(this);
        Run(&Component::Awake);
    }
    const bool active = !finished && owner->IsActiveInScene();
    if (live != (active && enabled)) {
        live = !live;
        if (!live)
            whileEnabled.Renew();
        Run(live ? &Component::OnEnable : &Component::OnDisable);
    }
    // Switching off the component alone leaves its routines be; only an inactive object or
    // finishing renews them.
    if (!active)
        routines.Renew();
}

void Component::Finish()
{
    if (std::exchange(finished, true))
        return;
    TreeChanges::Count();
    // With finished set, a live component gets OnDisable here, ahead of OnDestroy; one that never
    // woke gets neither.
    FollowObject();
    if (awake)
        Run(&Component::OnDestroy);
    routines.End();
    End();
}

void Component::Run(void (Component::*phase)())
{
    // A phase that throws is reported and counts as run, so the caller's remaining steps still
    // follow.
    try {
        (this->*phase)();
    } catch (...) {
        ReportCurrentException(TypeName(typeid(*this)));
    }
}

} // namespace engine
