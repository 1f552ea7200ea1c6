#include "engine/scene/input.h"

#include "engine/core/run_wide.h"

#include <algorithm>
#include <map>

namespace engine::Input {
namespace {

using Axes = std::map<std::string, float, std::less<>>;

} // namespace

void SetAxis(std::string_view name, float value)
{
    const float clamped = std::clamp(value, -1.f, 1.f);
    Axes& axes = RunWide<Axes>();
    if (const auto found = axes.find(name); found != axes.end())
        found->second = clamped;
    else
        axes.emplace(std::string(name), clamped);
}

void RemoveAxis(std::string_view name)
{
    Axes& axes = RunWide<Axes>();
    if (const auto found = axes.find(name); found != axes.end())
        axes.erase(found);
}

float GetAxis(std::string_view name)
{
    const Axes& axes = RunWide<Axes>();
    const auto found = axes.find(name);
    return found == axes.end() ? 0.f : found->second;
}

} // namespace engine::Input
