/*
 * Runs coroutines from the frame loop. StartRoutine puts a RunningRoutine into the run-wide
 * Scheduler and resumes it up to its first wait. Awaiting another Routine pushes its frame on the
 * chain, and awaiting a Wait records when to go on. ResumeRoutines and ResumeEndOfFrameRoutines
 * later resume those that are due and sweep out those that are over.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"

#include <fmt/core.h>
#include <limits>
#include <memory>

namespace engine {

// A started routine and the chain of routines that it is awaiting.
struct RunningRoutine : Lifetime {
    RunningRoutine(const Lifetime& owner, Routine routine, std::source_location place)
        : owner(owner.Watched()), root(std::move(routine)), place(place)
    {
        Enter(root.frame);
    }

    // Only records the frame; the loop in Resume runs it. The promise points back here so that the
    // await_suspend functions can find the chain they belong to.
    void Enter(Routine::Frame frame)
    {
        frame.promise().running = this;
        frames.push_back(frame);
    }

    bool IsOver() const { return frames.empty() || !owner.Alive(); }

    double SecondsLeft() const
    {
        return due - (waitingFor == Wait::Kind::RealTime ? Clock::RealTime() : Clock::Time());
    }

    void Resume()
    {
        // Each turn resumes the innermost frame. It comes back finished, so that its caller goes
        // on next, or with a newly entered frame on top of it, or waiting.
        for (waiting = false; !waiting && !IsOver();) {
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (frame.done())
                frames.pop_back();
        }
        // An error in an awaited routine is rethrown in its caller by await_resume, where it can
        // be caught. Only one that escapes the root is reported here.
        if (frames.empty() && root.frame.promise().error)
            Guarded(fmt::format("a routine started at {}:{}", place.file_name(), place.line()),
                    [&] { root.await_resume(); });
        if (IsOver())
            End();
    }

    Lifetime::Watch owner;
    Routine root;
    std::source_location place;
    // Innermost last. These handles own nothing; a frame is destroyed by its Routine object.
    std::vector<Routine::Frame> frames;

    bool waiting = false;
    Wait::Kind waitingFor = Wait::Kind::GameTime;
    double due = 0;
    int64_t waitingSinceFrame = 0;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

template <class Test>
void ResumeThose(Test isDue)
{
    auto& routines = RunWide<Scheduler>().routines;
    // Uses an index and a fixed count because a resumed routine may start others and so grow the
    // vector. Those have already run to their first wait and are left for a later pass.
    for (size_t index = 0, count = routines.size(); index < count; ++index)
        if (RunningRoutine& routine = *routines[index]; !routine.IsOver() && isDue(routine))
            routine.Resume();

    // What a finished routine held is freed last, since that may start routines of its own.
    std::vector<std::unique_ptr<RunningRoutine>> finished;
    for (auto& routine : routines)
        if (routine->IsOver())
            finished.push_back(std::move(routine));
    std::erase(routines, nullptr);
}

Routine WaitThenRun(float seconds, Action action)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

} // namespace

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

void Routine::await_suspend(Frame caller) const
{
    caller.promise().running->Enter(frame);
}

void Routine::await_resume() const
{
    if (frame.promise().error)
        std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const
{
    RunningRoutine& routine = *frame.promise().running;
    routine.waiting = true;
    routine.waitingFor = kind;
    routine.due = (kind == Kind::RealTime ? Clock::RealTime() : Clock::Time()) + seconds;
    // Lets ResumeRoutines hold even a wait of 0 seconds, as NextFrame makes, until a later frame.
    routine.waitingSinceFrame = Clock::FrameCount();
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

Wait NextFrame()
{
    return RealSeconds(0);
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

Task::Task(RunningRoutine& running) : running(running) {}

void Task::Stop()
{
    if (RunningRoutine* routine = running.Get()) {
        // Without an owner the routine counts as over, but its frames stay until a later sweep, so
        // a routine may stop itself while it is running.
        routine->owner = {};
        routine->End();
    }
}

Task StartRoutine(const Lifetime& owner, Routine routine, std::source_location place)
{
    auto& routines = RunWide<Scheduler>().routines;
    // The object is on the heap, so this reference still holds when the routine starts others and
    // the vector moves its elements.
    RunningRoutine& running = *routines.emplace_back(new RunningRoutine(owner, std::move(routine), place));
    running.Resume();
    return Task(running);
}

Task After(const Lifetime& owner, float seconds, Action action, std::source_location place)
{
    return StartRoutine(owner, WaitThenRun(seconds, std::move(action)), place);
}

void ResumeRoutines()
{
    // A wait that rounding leaves a hair short, say by 5e-7 seconds, ends now and not a frame
    // later.
    constexpr double RoundingSlack = 1e-6;
    ResumeThose([](const RunningRoutine& routine) {
        return routine.waitingFor != Wait::Kind::EndOfFrame && routine.waitingSinceFrame < Clock::FrameCount() &&
               routine.SecondsLeft() <= RoundingSlack;
    });
}

void ResumeEndOfFrameRoutines()
{
    ResumeThose([](const RunningRoutine& routine) { return routine.waitingFor == Wait::Kind::EndOfFrame; });
}

double SecondsUntilNextRoutine()
{
    double soonest = std::numeric_limits<double>::infinity();
    // Each wait is measured on its own clock, and an overdue one counts as 0.
    for (const auto& routine : RunWide<Scheduler>().routines)
        if (!routine->IsOver())
            soonest = std::min(soonest, std::max(routine->SecondsLeft(), 0.0));
    return soonest;
}

} // namespace engine
