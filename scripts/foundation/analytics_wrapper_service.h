#pragma once

#include "engine/services/analytics.h"

namespace TOVRENNA_FILES::Scripts {

// Where features report what the player does.
class AnalyticsWrapperService {
public:
    static void EnableAnalytics() { engine::Analytics::Start(); }
    static void LogAnalyticsEvent(std::string_view withTitle) { engine::Analytics::LogEvent(withTitle); }
};

} // namespace TOVRENNA_FILES::Scripts
