#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// One line of diagnostics. Lines go to standard error until a sink takes them.
void Log(std::string_view line);
void SetLogSink(std::function<void(std::string_view)> sink);

// Something that must not happen in a sound game. Play goes on, but tests and the pilot fail on it.
enum class Fault { Error, MissingResource };
void ReportFault(Fault kind, std::string_view what);
int FaultCount(Fault kind);
void ClearFaults();

// Reports the exception being handled as a fault of the named place.
void ReportCurrentException(std::string_view place);

// Runs a handler so that what it throws costs one tap and not the game. False when it threw.
template <class Handler>
bool Guarded(std::string_view place, Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        ReportCurrentException(place);
        return false;
    }
}

std::string TypeName(const std::type_info& type);

} // namespace engine
