#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <vector>

namespace engine {

using Action = std::function<void()>;

// The listeners of an event, whatever its arguments.
class EventBase {
public:
    // Ends every subscription of that owner.
    void Unsubscribe(const Lifetime& owner);
    bool HasListeners() const;

protected:
    struct Listener : Counted {
        Lifetime::Watch owner;
    };

    void Add(const Lifetime& owner, Listener* listener);
    void ForEachListener(const std::function<void(Listener&)>& call) const;

private:
    std::vector<Ref<Listener>> listeners;
};

// Calls its listeners in the order of subscribing. They may subscribe, unsubscribe or be destroyed meanwhile;
// one that subscribes during a raise hears the next.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(const Args&...)>;

    // The subscription ends with its owner: a component, a component's WhileEnabled(), or WholeRun().
    void Subscribe(const Lifetime& owner, Handler handler) { Add(owner, new Typed(std::move(handler))); }

    void Raise(const Args&... args) const
    {
        ForEachListener([&](Listener& listener) { static_cast<Typed&>(listener).handler(args...); });
    }

private:
    struct Typed : Listener {
        explicit Typed(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
    };
};

} // namespace engine
