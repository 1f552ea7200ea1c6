#pragma once

#include "engine/ui/widget.h"

namespace TOVRENNA_FILES::Scripts {

// The place in a popup for the 3D stage. It takes no room until the stage claims it.
class CutscenePanel {
public:
    enum class Size { Hidden = 0, Regular = 168, Tall = 220 };

    CutscenePanel(engine::Widget panel, Size size) : panel(panel), size(size) {}

    // No place at all, as for a scene that is photographed rather than watched.
    CutscenePanel() = default;

    // Opens the panel and gives the widget for Camera::ShowIn. Its WhileBound() ends however the popup closes.
    engine::Widget Claim() const
    {
        if (!panel)
            return {};
        return panel.Set("implicitHeight", static_cast<int>(size)).SetVisible(size != Size::Hidden).Find("Picture");
    }

    // Whether the popup that holds it is still there.
    bool IsOpen() const { return static_cast<bool>(panel); }

    // The picture's size once the panel is opened to that height, as a scenario's start opens it.
    engine::Vec2 OpenedSize(Size opened) const
    {
        if (!panel)
            return engine::Vec2(0);
        return {static_cast<float>(panel.GetNumber("shownWidth")), static_cast<float>(opened)};
    }

private:
    engine::Widget panel;
    Size size = Size::Hidden;
};

} // namespace TOVRENNA_FILES::Scripts
