/*
 * Keeps game and real time in one shared Times, whose times stand still between two calls of
 * Advance. SetTimeScale takes effect with the next Advance. The date comes from the machine's
 * clock until SetDate is called; from then on Advance moves it too, by real seconds whatever the
 * time scale.
 */
#include "engine/core/clock.h"

#include "engine/core/run_wide.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct Times {
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frames = 0;
};

// The calendar does not stop when the game is restarted.
std::optional<double> steppedUnixTime;

double UnixTime()
{
    const std::chrono::duration<double> machine = std::chrono::system_clock::now().time_since_epoch();
    return steppedUnixTime.value_or(machine.count());
}

} // namespace

double Clock::Time()
{
    return RunWide<Times>().game;
}

float Clock::DeltaTime()
{
    return RunWide<Times>().gameDelta;
}

float Clock::TimeScale()
{
    return RunWide<Times>().scale;
}

void Clock::SetTimeScale(float scale)
{
    RunWide<Times>().scale = scale;
}

double Clock::RealTime()
{
    return RunWide<Times>().real;
}

float Clock::RealDeltaTime()
{
    return RunWide<Times>().realDelta;
}

int64_t Clock::FrameCount()
{
    return RunWide<Times>().frames;
}

DateTime Clock::UtcNow()
{
    return DateTime::FromUnixSeconds(UnixTime());
}

DateTime Clock::Now()
{
    const double now = UnixTime();
    const auto whole = static_cast<std::time_t>(now);
    // A stepped date leaves this zeroed, so its offset is 0 and the result does not depend on the
    // machine's zone. Otherwise tm_gmtoff, in seconds, becomes minutes: 3600 gives 60.
    std::tm local{};
    if (!steppedUnixTime)
        localtime_r(&whole, &local);
    return DateTime::FromUnixSeconds(now, static_cast<int>(local.tm_gmtoff / 60));
}

void Clock::SetDate(const DateTime& utc)
{
    steppedUnixTime = utc.SecondsSince(DateTime::FromUnixSeconds(0));
}

void Clock::Advance(float realSeconds)
{
    Times& times = RunWide<Times>();
    times.realDelta = realSeconds;
    // At a scale of 0.5, a frame of 0.02 real seconds adds 0.01 of game time.
    times.gameDelta = realSeconds * times.scale;
    times.real += times.realDelta;
    times.game += times.gameDelta;
    ++times.frames;
    if (steppedUnixTime)
        *steppedUnixTime += realSeconds;
}

} // namespace engine
