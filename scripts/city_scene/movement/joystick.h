#pragma once

#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Camera;
}

namespace TOVRENNA_FILES::Scripts {

class CombatModeManager;
class ShootingAIScript;

// The knob of the on-screen stick. Dragged, it publishes the axes "Horizontal" and "Vertical" from -1 to 1, each
// saturating on its own; let go, it springs back and both read 0.
class JoystickTovrenna : public engine::Component {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    JoystickTovrenna(engine::Widget pad, engine::Widget knob) : pad(pad), knob(knob) {}

    // How far, in points, the knob may leave its rest on each axis. Screens are laid out in points, where 100 pixels
    // of a phone's screen come to some 35 to 50; the stick's template anchors it at the lower left, where a shift of
    // the drawn stick by pixels would place it differently on every screen.
    int MovementRange = 50;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    // The finger on the knob: pressed (nothing happens), dragged to a point of the window, lifted.
    void OnPointerDown(engine::Vec2 pointer);
    void OnDrag(engine::Vec2 pointer);
    void OnPointerUp();

    // The stick's two axes, from -1 to 1, a desktop's held keys reading in their place. They are taken once a frame,
    // at its end, so that everyone who reads them in the next frame reads the same way, whichever runs first.
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    // Registers the axes in use with the input layer, at rest; disabling the knob removes them again.
    void CreateVirtualAxes();
    // Publishes the axes for the knob at this point of the window.
    void UpdateVirtualAxes(engine::Vec3 position) const;
    // The rest becomes where the knob is now, or the point given.
    void UpdateStartingPos();
    void UpdateJoystickStartPos(engine::Vec3 position);
    engine::Vec3 StartPos() const { return m_StartPos; }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    engine::Vec3 KnobPosition() const;

    engine::Widget pad, knob;
    // The finger on the pad was set down on the knob.
    bool isKnobHeld = false;
    engine::Vec2 input{0};
    // The knob's rest, in the window's points.
    engine::Vec3 m_StartPos{0};
    bool m_UseX = false;
    bool m_UseY = false;
    std::unique_ptr<engine::Input::VirtualAxis> m_HorizontalVirtualAxis;
    std::unique_ptr<engine::Input::VirtualAxis> m_VerticalVirtualAxis;
};

// Shows and hides the stick by the player's setting and the scene's mode.
// The engine layer's stand-in for placing it: the stick's template anchors it at the lower left of the HUD in layout
// points, so the shift of (half the screen's width less 210) pixels that a canvas in screen pixels needed, made once as
// the helper is made and once more by the placing step, has no counterpart here: the layout keeps the stick in place
// on every screen. The steps themselves stay, and take the knob's rest from where the layout put it.
class JoystickHelper : public engine::Component {
public:
    explicit JoystickHelper(engine::Widget joystick) : joystick(joystick) {}

    // The stick and its switch button, laid out in the HUD.
    engine::Widget joystick;
    engine::Widget joystickBtnSwitch;
    bool isJoystickEnabled = false;

    void EnableJoystick(bool enable);
    // The switch button: the flag flips and the stick follows it.
    void ToggleJoystick();
    // The placing step, once a scene, as the stick is first shown or the player gets out of a car.
    void UpdateJoystickPosition(bool toShow);
    // The combat button, through the combat mode manager when the scene has one.
    static void ShowCombatBtn(bool isShown);
    // The driving test's stick never changes once the exam car is entered, and the exam is steered with it: it is
    // shown then, whatever the joystick setting says, and the town's record of the stick as shown is left as it is.
    void ShowForDrivingTest();
    static bool ToShowShootBtn();
    // Takes nothing and changes nothing: the stick's pad and knob are bound by name as the helper is made.
    void GetComponents();

    bool IsPositionUpdated() const { return isPositionUpdated; }

private:
    void Awake() override;
    void Start() override;
    Routine ShowWhenSettled();
    // The scene's pieces this helper works with, looked up again when missing.
    CombatModeManager* CombatManager();
    const ShootingAIScript* PlayersShootingScript();

    bool isPositionUpdated = false;
    Handle<ShootingAIScript> shootingAIScript;
    Handle<CombatModeManager> combatModeManager;
    engine::Widget background, knob;
    Handle<engine::Camera> cameraToUse;
    Handle<JoystickTovrenna> joystickTovrenna;
};

// Follows raw fingers by their ids and can turn the first one set down on one half of the screen into a stick: its way
// from where it was set down, a quarter of the screen's width across and half its height up or down reading as full.
class JoystickAppearance {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    struct FingerTouch {
        int fingerId = 0;
        Phase phase = Phase::Began;
        engine::Vec2 position{0};
    };
    struct TrackedTouch {
        engine::Vec2 startPosition{0};
        engine::Vec2 currentPosition{0};
    };

    void _UpdateTouches(const std::vector<FingerTouch>& touches);
    engine::Vec2 GetScreenJoystick(bool left, engine::Vec2 screenSize) const;
    size_t TrackedCount() const { return tracked.size(); }

private:
    // In the order the fingers came down.
    std::vector<std::pair<int, TrackedTouch>> tracked;
};

} // namespace TOVRENNA_FILES::Scripts
