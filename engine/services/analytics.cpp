/*
 * Turns each analytics call into one log line and keeps no state.
 */
#include "engine/services/analytics.h"

#include "engine/core/log.h"

namespace engine {

void Analytics::Start()
{
    Log("Analytics started");
}

void Analytics::LogEvent(std::string_view name)
{
    Log("Analytics event: " + std::string(name));
}

} // namespace engine
