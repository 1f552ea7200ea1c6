#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"

#include <optional>

namespace engine {

// Plays a controller's states on a body. Disable it to hand the bones to a ragdoll.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        std::string_view tag;

        // 1 when the state has played through once; it goes on rising.
        float normalizedTime = 0;
    };

    // The controller must outlive the animator. `show` puts a pose on the bones.
    Animator(const AnimatorController& controller, std::function<void(const Pose&)> show);

    // A state stays until another is asked for. "Exit" eases back to the resting state; an unknown one is reported.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds = 0.1f);
    bool HasState(std::string_view state) const { return controller->Find(state); }
    void SetController(const AnimatorController& value);

    // A trigger plays its state once, or holds it until another is asked for when the controller says so. A bool
    // holds its state while it is on, and the one switched on last rules.
    // Parameters that the controller does not know do nothing.
    void SetTrigger(std::string_view name) { pendingTrigger = name; }
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // With a damping time, the value only moves towards the target by what the time step allows.
    void SetFloat(std::string_view name, float value, float dampSeconds = 0, float deltaSeconds = 0);
    float GetFloat(std::string_view name) const;

    // During a cross-fade, the current state is the one being left.
    bool IsInTransition() const { return leaving.has_value(); }
    StateInfo CurrentState() const { return leaving.value_or(NextState()); }
    StateInfo NextState() const { return {state->name, state->tag, time}; }
    std::string_view CurrentClipName() const { return Mix().Leading().name; }

    float speed = 1;

    // Raised with the event's name when the playing clip passes it.
    Event<std::string> ClipEvent;

    // Moves on, and shows the pose. The frame loop does this; call it with 0 for a picture in this same frame.
    void Advance(float seconds);

private:
    struct Mixture {
        const Clip *low, *high;
        float weight;

        const Clip& Leading() const { return weight < 0.5f ? *low : *high; }
    };

    void Update() override;
    void Enter(const AnimatorController::State& next, float fadeSeconds);
    void Rest();
    Mixture Mix() const;
    void RaiseEvents(const Clip& clip, float from, float to);

    const AnimatorController* controller;
    std::function<void(const Pose&)> show;

    const AnimatorController::State* state = nullptr;
    float time = 0;
    int visits = 0;
    bool endsByItself = false;
    std::optional<Pose> shown;

    std::optional<StateInfo> leaving;
    Pose leftPose;
    float fadeSeconds = 0;
    float fadeElapsed = 0;

    std::string pendingTrigger;
    std::vector<std::string> boolsOn;
    std::map<std::string, float, std::less<>> floats;
};

} // namespace engine
