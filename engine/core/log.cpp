/*
 * Writes log lines to a sink, or to stderr while none is set, and counts faults by kind.
 * ReportFault goes to stderr whatever the sink, and ReportCurrentException passes through it.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/core.h>
#include <memory>

namespace engine {
namespace {

std::function<void(std::string_view)> logSink;
std::array<int, 2> faultCounts;

} // namespace

void Log(std::string_view line)
{
    if (logSink)
        logSink(line);
    else
        fmt::print(stderr, "{}\n", line);
}

void SetLogSink(std::function<void(std::string_view)> sink)
{
    logSink = std::move(sink);
}

void ReportFault(Fault kind, std::string_view what)
{
    ++faultCounts[static_cast<size_t>(kind)];
    fmt::print(stderr, "{}: {}\n", kind == Fault::Error ? "ERROR" : "MISSING RESOURCE", what);
}

int FaultCount(Fault kind)
{
    return faultCounts[static_cast<size_t>(kind)];
}

void ClearFaults()
{
    faultCounts = {};
}

void ReportCurrentException(std::string_view place)
{
    try {
        // Throws the exception being handled once more to learn its type, so this must be called
        // while one is being handled; with none, the program would terminate.
        throw;
    } catch (const std::exception& error) {
        ReportFault(Fault::Error, fmt::format("{} (in {})", error.what(), place));
    } catch (...) {
        ReportFault(Fault::Error, fmt::format("unknown exception (in {})", place));
    }
}

std::string TypeName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence free; it is null on failure, and then the
    // raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace engine
