#pragma once

#include "engine/core/event.h"

#include <coroutine>
#include <exception>
#include <source_location>

namespace engine {

struct RunningRoutine;

// A function that waits: `co_await Seconds(0.5f)`, or `co_await` another routine. It does nothing until it is started
// or awaited. Take its arguments by value, and never write one as a lambda with captures: both must outlive the call.
// Inside a `co_await` expression, hand an awaited routine no argument that must be converted on the way (a lambda
// capturing by value made into a std::function, a braced list made into a struct): our compiler destroys such a
// temporary twice. Name it first and hand over the name; `tools/await_check`, run by ./check, finds the pattern.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();

// A started routine or timer. Dropping the task lets it run on.
class Task {
public:
    Task() = default;
    explicit Task(RunningRoutine& running);

    bool IsRunning() const { return static_cast<bool>(running); }
    void Stop();

private:
    Handle<RunningRoutine> running;
};

// Runs the routine up to its first wait now, and on from there frame by frame while the owner lasts.
Task StartRoutine(const Lifetime& owner, Routine routine, std::source_location place = std::source_location::current());

// Runs the action once, after that much game time, if the owner still lasts.
Task After(const Lifetime& owner, float seconds, Action action,
           std::source_location place = std::source_location::current());

// For the frame loop: resumes the routines that are due after the updates, or at the end of the frame.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

// Seconds until the next routine is due: 0 while something animates, infinity when nothing waits.
double SecondsUntilNextRoutine();

} // namespace engine
