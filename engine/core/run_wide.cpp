/*
 * Holds the clean-up functions that together end a run.
 */
#include "engine/core/run_wide.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Forgetters()
{
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}

} // namespace

void OnRunEnd(std::function<void()> forget)
{
    Forgetters().push_back(std::move(forget));
}

void ResetRunWideState()
{
    // Each function is taken off the list before it is called, since it may create state anew and
    // so register another; the loop goes on until none is left.
    while (!Forgetters().empty()) {
        const auto forget = std::move(Forgetters().back());
        Forgetters().pop_back();
        forget();
    }
}

} // namespace engine
