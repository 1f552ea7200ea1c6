/*
 * Turns one widget's touch callbacks into state that other code can poll, and raises events for
 * gesture steps. The press flag, pinch and twist gather until LateUpdate resets them, while hold,
 * position and finger count carry over between frames.
 */
#include "scripts/city_scene/movement/city_touches.h"

#include "engine/scene/world.h"

namespace TOVRENNA_FILES::Scripts {

using Phase = engine::Touch::Phase;

CityTouches* CityTouches::Instance()
{
    return engine::World::Find<CityTouches>();
}

void CityTouches::ListenTo(engine::Widget widget)
{
    pad = widget;
    pad.OnTouch([this](const engine::Touch& touch) {
        switch (touch.phase) {
        case Phase::Pressed:
            wentDown = true;
            isHeld = true;
            fingers = 1;
            position = touch.position;
            isOverInterface = touch.isOverControl;
            return;
        case Phase::Moved:
            position = touch.position;
            isOverInterface = touch.isOverControl;
            return;
        case Phase::Released:
            // wentDown stays set, so a tap that starts and ends between two frames still reads as
            // a press.
            isHeld = false;
            isOverInterface = false;
            fingers = 0;
            position = touch.position;
            return;
        case Phase::Cancelled:
            // A second finger came: what the first began is no tap and no walk.
            wentDown = false;
            isHeld = false;
            isOverInterface = false;
            fingers = 2;
            return;
        case Phase::Pinched:
            fingers = 2;
            // Steps multiply: 1.1 and then 1.2 in one frame read as 1.32.
            pinch *= touch.amount;
            Pinched.Raise(touch.amount);
            return;
        case Phase::Twisted:
            fingers = 2;
            twist += touch.amount;
            Twisted.Raise(touch.amount);
            return;
        case Phase::GestureEnded:
            // A cancel cleared isHeld, so this gives 0 unless a new press has come since.
            fingers = isHeld ? 1 : 0;
            GestureEnded.Raise();
            return;
        }
    });
}

engine::ScreenRect CityTouches::PadRect() const
{
    return pad ? pad.Rect() : engine::ScreenRect{};
}

// Whatever arrived is read in this frame's updates; the next frame starts afresh.
void CityTouches::LateUpdate()
{
    wentDown = false;
    // A product must restart from 1; from 0 it would stay 0 whatever pinches followed.
    pinch = 1;
    twist = 0;
}

} // namespace TOVRENNA_FILES::Scripts
