#pragma once

#include "engine/core/routine.h"

namespace engine {

class Object;

// One behaviour of a scene object. Override the phases it needs; they are listed in the order in which they come.
// As a Lifetime it lasts until it is destroyed: pass `*this` as the owner of a subscription.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    // Known from Awake on, not yet in the constructor.
    Object& Owner() const { return *owner; }

    // A component is live while it is enabled and its object is active; only then is it updated.
    bool IsEnabled() const { return enabled; }
    bool IsLive() const { return live; }
    void SetEnabled(bool value);

    // The owner for subscriptions made in OnEnable.
    const Lifetime& WhileEnabled() const { return whileEnabled; }

    // Routines and timers that end when the component is destroyed or its object is deactivated.
    Task StartRoutine(Routine routine, std::source_location place = std::source_location::current());
    Task After(float seconds, Action action, std::source_location place = std::source_location::current());
    void StopAllRoutines() { routines.Renew(); }

    // Takes the component off its object at the end of the frame.
    void Remove();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Components start and update in the order of their waking, except that a lower number goes first.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend Object;
    friend class World;

    void FollowObject();
    void Finish();
    void Run(void (Component::*phase)());

    Object* owner = nullptr;
    Lifetime whileEnabled;
    Lifetime routines;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool finished = false;
};

} // namespace engine
