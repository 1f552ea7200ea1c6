/*
 * Plays one state at a time and turns it into a pose on each Advance. Every change of state goes
 * through Enter, which resets the clock and keeps the pose on show as the start of a fade. Rest
 * chooses the state to fall back on from the bools that are on, or else the default. A trigger
 * waits for the next Advance, while Play, CrossFade and bools act at once.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"

#include <cmath>

namespace engine {
namespace {

constexpr float ParameterFadeSeconds = 0.2f;

} // namespace

Animator::Animator(const AnimatorController& controller, std::function<void(const Pose&)> show)
    : controller(&controller), show(std::move(show))
{
    // Gives the animator a state from the start, so the other methods can use it unchecked.
    // Nothing is on show yet, so there is no fade.
    Rest();
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    CrossFade(name, 0);
    // Entering a state sets the time to 0, so the wanted start has to be written afterwards.
    time = normalizedTime;
}

void Animator::CrossFade(std::string_view name, float seconds)
{
    if (name == "Exit")
        Rest();
    else if (const auto* next = controller->Find(name))
        Enter(*next, seconds);
    else
        ReportFault(Fault::MissingResource, "the animation state " + std::string(name));
}

void Animator::SetController(const AnimatorController& value)
{
    // Setting the same controller again leaves the animation running. With a new one, the current
    // state still points into the old controller and must be replaced at once.
    if (std::exchange(controller, &value) != &value)
        Rest();
}

void Animator::ResetTrigger(std::string_view name)
{
    if (pendingTrigger == name)
        pendingTrigger.clear();
}

void Animator::SetBool(std::string_view name, bool value)
{
    const auto held = controller->stateOfBool.find(name);
    if (held == controller->stateOfBool.end() || GetBool(name) == value)
        return;
    if (value)
        boolsOn.emplace_back(name);
    else
        std::erase(boolsOn, name);
    // Switching off a bool whose state is not playing changes nothing on screen. With A and then B
    // on, B plays, and dropping A leaves it undisturbed.
    if (value || state->name == held->second)
        Rest();
}

bool Animator::GetBool(std::string_view name) const
{
    return Has(boolsOn, name);
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds)
{
    float& current = floats[std::string(name)];
    // The exponential is the share of the gap that remains: a step as long as the damping time
    // leaves about 37 percent, and a step of 0 leaves the value alone.
    current = dampSeconds > 0 ? glm::mix(value, current, std::exp(-deltaSeconds / dampSeconds)) : value;
}

float Animator::GetFloat(std::string_view name) const
{
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Animator::Update()
{
    Advance(Clock::DeltaTime() * speed);
}

void Animator::Advance(float seconds)
{
    // Taking the trigger out here makes it count once, even if the controller does not know it.
    const auto triggered = controller->stateOfTrigger.find(std::exchange(pendingTrigger, {}));
    if (triggered != controller->stateOfTrigger.end()) {
        Enter(*controller->Find(triggered->second), ParameterFadeSeconds / 2);
        // Has to follow Enter, which clears the flag.
        endsByItself = !controller->heldTriggers.contains(triggered->first);
    } else if (endsByItself && time >= 1) {
        Rest();
    }

    const Mixture mix = Mix();
    const float before = time;
    // Time counts in play lengths. Halfway between clips of 1 and 0.5 seconds the length is 0.75,
    // so 0.15 seconds add 0.2, and both clips are sampled at the same phase.
    time += seconds / glm::mix(mix.low->seconds, mix.high->seconds, mix.weight);
    shown = mix.weight > 0 ? Blend(mix.low->Sample(time), mix.high->Sample(time), mix.weight) : mix.low->Sample(time);

    fadeElapsed += seconds;
    // Tested before the blend, so the share passed to Eased stays below 1.
    if (fadeElapsed >= fadeSeconds)
        leaving.reset();
    if (leaving)
        shown = Blend(leftPose, *shown, Eased(Ease::InOutSine, fadeElapsed / fadeSeconds));
    show(*shown);
    RaiseEvents(mix.Leading(), before, time);
}

// A fade starts from whatever is on show, so one that interrupts another never jumps.
void Animator::Enter(const AnimatorController::State& next, float seconds)
{
    leaving = shown && seconds > 0 ? std::optional(NextState()) : std::nullopt;
    leftPose = shown.value_or(Pose());
    fadeSeconds = seconds;
    fadeElapsed = 0;
    state = &next;
    time = 0;
    endsByItself = false;
    ++visits;
}

void Animator::Rest()
{
    std::string_view name = controller->defaultState;
    for (const std::string& parameter : boolsOn)
        if (const auto held = controller->stateOfBool.find(parameter); held != controller->stateOfBool.end())
            name = held->second;
    Enter(*controller->Find(name), ParameterFadeSeconds);
}

Animator::Mixture Animator::Mix() const
{
    const float value = GetFloat(state->parameter);
    const auto& clips = state->clips;
    size_t low = 0;
    while (low + 1 < clips.size() && value >= clips[low + 1].first)
        ++low;
    const size_t high = std::min(low + 1, clips.size() - 1);
    // With clips at 0, 2 and 5, a value of 3 blends the last two with weight 1/3. Above 5 both
    // ends are the same clip; below 0 the weight would be negative and is raised to 0. The clips
    // must be in rising order.
    const float weight = high > low ? (value - clips[low].first) / (clips[high].first - clips[low].first) : 0;
    return {clips[low].second.get(), clips[high].second.get(), std::max(weight, 0.f)};
}

// A listener may start another state, after which the rest of this one's events are void.
void Animator::RaiseEvents(const Clip& clip, float from, float to)
{
    const int visit = visits;
    // Looping clips repeat their events each round: going from 0.9 to 1.2 passes an event at 0.1
    // as 1.1. The start counts and the end does not, so an event on the border between two steps
    // is raised once.
    for (float round = clip.loops ? std::floor(from) : 0; round <= (clip.loops ? to : 0); ++round)
        for (const Clip::Cue& event : clip.events)
            if (visit == visits && round + event.time >= from && round + event.time < to)
                ClipEvent.Raise(event.name);
}

} // namespace engine
