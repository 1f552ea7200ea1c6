#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// What the fingers do on the picture of the town, gathered between two frames: a press, a hold, a pinch, a twist.
// The engine layer: a finger that goes down on a button of the HUD, lit or dim, is the button's until it is lifted, as
// our interface's controls take the finger that goes down on them, so it never gets here, also when dragged off the
// button onto the picture. A finger that went down on the picture is told as over the interface while it is over one.
class CityTouches : public engine::Component {
public:
    static CityTouches* Instance();

    // Listens to the widget that shows the picture.
    void ListenTo(engine::Widget pad);

    // A finger went down since the last frame; it may already be up again.
    bool WentDownThisFrame() const { return wentDown; }
    bool IsHeld() const { return isHeld; }
    bool IsPressed() const { return wentDown || isHeld; }
    engine::Vec2 Position() const { return position; }
    int Fingers() const { return fingers; }
    // The finger is over a button drawn over the picture.
    bool IsOverInterface() const { return isOverInterface; }

    // Pinches and twists since the last frame: a factor (1 for none) and degrees.
    float PinchFactor() const { return pinch; }
    float TwistDegrees() const { return twist; }

    // The camera rig hears each gesture step, and when the gesture ends.
    Event<float> Pinched, Twisted;
    Event<> GestureEnded;

    // The picture's rectangle in the window, and a point of it as a fraction of it.
    engine::ScreenRect PadRect() const;

private:
    void LateUpdate() override;
    int ExecutionOrder() const override { return 200; }

    engine::Widget pad;
    engine::Vec2 position{0};
    bool wentDown = false;
    bool isHeld = false;
    bool isOverInterface = false;
    int fingers = 0;
    float pinch = 1;
    float twist = 0;
};

} // namespace TOVRENNA_FILES::Scripts
