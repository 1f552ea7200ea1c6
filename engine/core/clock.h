#pragma once

#include "engine/core/date_time.h"

namespace engine {

// The one clock. It moves only when a frame is stepped, so a test can run it as fast as it likes.
class Clock {
public:
    // Game time in seconds, which follows the time scale: since the run began, and of this frame.
    static double Time();
    static float DeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // The same without the scale.
    static double RealTime();
    static float RealDeltaTime();
    static int64_t FrameCount();

    // The date: the machine's, until SetDate makes it run with the frames from a chosen moment.
    static DateTime UtcNow();
    static DateTime Now();
    static void SetDate(const DateTime& utc);

    static void Advance(float realSeconds);
};

} // namespace engine
