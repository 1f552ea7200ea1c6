/*
 * Keeps the run's input state and answers axis reads from it. Controls publish values by name,
 * while held directions and pointer motion are reported separately. GetAxis picks one source for a
 * read: mouse motion for its two names, then held keys, then the published value, then 0. The
 * state lives in RunWide storage, so callers share it.
 */
#include "engine/scene/input.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine::Input {
namespace {

using Axes = std::map<std::string, float, std::less<>>;

// Motion that came since the frame began counts in the next one; motion of the frame before is gone.
struct MouseMotion {
    float comingX = 0, comingY = 0;
    float x = 0, y = 0;
    int64_t frame = -1;

    // The first call in a later frame hands over what was gathered: moves of 2 and 3 in frame 10
    // read as 5 in frame 11 and as 0 in frame 12.
    void Settle()
    {
        if (Clock::FrameCount() == frame)
            return;
        frame = Clock::FrameCount();
        x = std::exchange(comingX, 0.f);
        y = std::exchange(comingY, 0.f);
    }
};

struct HeldDirections {
    bool held[4] = {};
};

bool& HeldFlag(Direction direction)
{
    return RunWide<HeldDirections>().held[static_cast<int>(direction)];
}

// -1, 0 or 1 from the keys of one axis; 0 also while both of its keys are held.
float KeyAxis(Direction negative, Direction positive)
{
    return static_cast<float>(HeldFlag(positive)) - static_cast<float>(HeldFlag(negative));
}

} // namespace

void HoldDirection(Direction direction, bool isHeld)
{
    HeldFlag(direction) = isHeld;
}

bool IsHeld(Direction direction)
{
    return HeldFlag(direction);
}

bool IsAnyDirectionHeld()
{
    return std::ranges::any_of(RunWide<HeldDirections>().held, [](bool held) { return held; });
}

void ReleaseAllDirections()
{
    RunWide<HeldDirections>() = {};
}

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

VirtualAxis::VirtualAxis(std::string name) : name(std::move(name))
{
    // The parameter has been moved from by now, so the member must be read.
    SetAxis(this->name, 0);
}

VirtualAxis::~VirtualAxis()
{
    Remove();
}

void VirtualAxis::Update(float value) const
{
    // Once removed, an update must do nothing, since SetAxis would put the axis back.
    if (isRegistered)
        SetAxis(name, value);
}

void VirtualAxis::Remove()
{
    // Only the first call erases, so the destructor after an explicit Remove cannot take away an
    // axis published since under the same name.
    if (std::exchange(isRegistered, false))
        RemoveAxis(name);
}

void MoveMouse(float x, float y)
{
    MouseMotion& motion = RunWide<MouseMotion>();
    // Settled before adding, or motion left from an earlier frame would mix with this frame's.
    motion.Settle();
    if (std::isfinite(x) && std::isfinite(y)) {
        motion.comingX += x;
        motion.comingY += y;
    }
}

float GetAxis(std::string_view name)
{
    if (name == "Mouse X" || name == "Mouse Y") {
        MouseMotion& motion = RunWide<MouseMotion>();
        motion.Settle();
        return name == "Mouse X" ? motion.x : motion.y;
    }
    const bool isHorizontal = name == "Horizontal", isVertical = name == "Vertical";
    // Keys win while either key of the axis is held: with Left and Right both down the result is
    // 0, even if a stick publishes 0.7.
    if ((isHorizontal && (IsHeld(Direction::Left) || IsHeld(Direction::Right))) ||
        (isVertical && (IsHeld(Direction::Up) || IsHeld(Direction::Down))))
        return isHorizontal ? KeyAxis(Direction::Left, Direction::Right) : KeyAxis(Direction::Down, Direction::Up);
    const Axes& axes = RunWide<Axes>();
    const auto found = axes.find(name);
    return found == axes.end() ? 0.f : found->second;
}

} // namespace engine::Input
