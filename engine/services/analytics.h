#pragma once

#include <string_view>

namespace engine {

// Named events, written to the log and sent nowhere.
class Analytics {
public:
    static void Start();
    static void LogEvent(std::string_view name);
};

} // namespace engine
