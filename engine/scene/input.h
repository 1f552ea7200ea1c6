#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named axes from -1 to 1 that a control publishes and any script reads, such as an on-screen stick's "Horizontal".
// An axis that nothing publishes reads 0.
namespace Input {

void SetAxis(std::string_view name, float value);
void RemoveAxis(std::string_view name);
float GetAxis(std::string_view name);

// One named axis that a control owns: registered at rest when made, publishing each value it is updated with, and
// gone from the input layer when removed or destroyed.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name);
    ~VirtualAxis();
    VirtualAxis(const VirtualAxis&) = delete;
    VirtualAxis& operator=(const VirtualAxis&) = delete;

    const std::string& Name() const { return name; }
    void Update(float value) const;
    void Remove();

private:
    std::string name;
    bool isRegistered = true;
};

// The four ways a desktop's keys steer, by the arrow keys or by W, A, S and D. While one is held, "Horizontal" and
// "Vertical" read the keys instead of what a control publishes: right and up are positive, as on the stick.
enum class Direction { Left, Right, Up, Down };
void HoldDirection(Direction direction, bool isHeld);
bool IsHeld(Direction direction);
bool IsAnyDirectionHeld();
void ReleaseAllDirections();

// Motion of a pointer over a picture, in axis units that have no bound, which "Mouse X" and "Mouse Y" give for the
// whole of the next frame: rightward and upward are positive.
void MoveMouse(float x, float y);

} // namespace Input
} // namespace engine
