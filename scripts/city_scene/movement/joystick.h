#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The knob of the on-screen stick. Dragged, it publishes the axes "Horizontal" and "Vertical" from -1 to 1, each
// saturating on its own; let go, it springs back and both read 0.
class JoystickTovrenna : public engine::Component {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    JoystickTovrenna(engine::Widget pad, engine::Widget knob) : pad(pad), knob(knob) {}

    // How far, in points, the knob may leave its rest on each axis.
    int MovementRange = 50;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    void OnDrag(engine::Vec2 pointer);
    void OnPointerUp();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVirtualAxes(engine::Vec2 offset) const;
    bool UsesX() const { return axesToUse != AxisOption::OnlyVertical; }
    bool UsesY() const { return axesToUse != AxisOption::OnlyHorizontal; }

    engine::Widget pad, knob;
};

// Shows, hides and places the stick by the player's setting and the scene's mode.
class JoystickHelper : public engine::Component {
public:
    explicit JoystickHelper(engine::Widget joystick) : joystick(joystick) {}

    bool isJoystickEnabled = false;

    void EnableJoystick(bool enable);
    void ToggleJoystick() { EnableJoystick(!isJoystickEnabled); }
    // The driving test's stick never changes once the exam car is entered, and the exam is steered with it: it is
    // shown then, whatever the joystick setting says.
    void ShowForDrivingTest();
    static bool ToShowShootBtn();

private:
    void Start() override;
    Routine ShowWhenSettled();

    engine::Widget joystick;
};

} // namespace TOVRENNA_FILES::Scripts
