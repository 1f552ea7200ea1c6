#pragma once

#include "engine/core/ref.h"

namespace engine {

// The span for which something exists. Subscriptions, routines and handles tied to it end with it.
class Lifetime {
    struct Token : Counted {
        bool alive = true;
    };

public:
    // Tells, for as long as anyone asks, whether the span still lasts.
    class Watch {
    public:
        Watch() = default;
        bool Alive() const { return token && token.Get()->alive; }
        friend bool operator==(const Watch& a, const Watch& b) { return a.token == b.token; }

    private:
        friend Lifetime;
        Ref<Token> token;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    Watch Watched() const;

    // Ends the span for good, or ends what is tied to it so far and begins anew.
    void End();
    void Renew();

private:
    mutable Ref<Token> token;
    bool ended = false;
};

// The owner of whatever lasts until the game is closed.
const Lifetime& WholeRun();

// A weak reference to an object or component. It reads as empty once that is destroyed; reading through it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), watch(target ? target->Watched() : Lifetime::Watch()) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get())
    {}

    T* Get() const { return watch.Alive() ? target : nullptr; }
    explicit operator bool() const { return watch.Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!watch.Alive())
            ThrowEmptyReference(typeid(T*));
        return target;
    }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime::Watch watch;
};

} // namespace engine
