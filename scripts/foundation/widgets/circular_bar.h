#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Fills rings toward their targets at one turn a second. A ring's text shows its target at once. The kit's ring widget
// draws its own arc from a value, so the bar holds a list of the rings it was given rather than five image slots: no
// ring image filled to a fraction (CircleImg, CircleImg2...) and no holder turned with the fill (FxHolder,
// FxHolder2...).
class CircularBar : public engine::Component {
public:
    // The target is a fraction: a stat of 57 gives 0.57.
    void SetTarget(engine::Widget ring, double target);

    // One slower step of the first ring, whose text then follows the fill.
    void RefreshHappinessBar();

private:
    struct Ring {
        engine::Widget widget;
        double progress = 0;
        double target = 0;
    };

    void LateUpdate() override;

    std::vector<Ring> rings;
};

} // namespace TOVRENNA_FILES::Scripts
