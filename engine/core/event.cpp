/*
 * Keeps listeners in order of subscribing; those whose owner has ended are passed over and are
 * removed at the next Add.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void EventBase::Add(const Lifetime& owner, Listener* listener)
{
    std::erase_if(listeners, [](const Ref<Listener>& old) { return !old->owner.Alive(); });
    listener->owner = owner.Watched();
    listeners.emplace_back(listener);
}

void EventBase::Unsubscribe(const Lifetime& owner)
{
    const Lifetime::Watch leaving = owner.Watched();
    // Only cleared, not erased, because a raise in progress walks a copy that shares these
    // listeners and must see them as ended.
    for (const Ref<Listener>& listener : listeners)
        if (listener->owner == leaving)
            listener->owner = {};
}

bool EventBase::HasListeners() const
{
    return std::ranges::any_of(listeners, [](const Ref<Listener>& listener) { return listener->owner.Alive(); });
}

void EventBase::ForEachListener(const std::function<void(Listener&)>& call) const
{
    // A copy, since a handler may subscribe and so change the list.
    for (const Ref<Listener>& listener : std::vector(listeners))
        if (listener->owner.Alive())
            call(*listener);
}

} // namespace engine
