#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Draws the eye to a text: it runs through red, green and blue for ever, while it swells and sways a little. Under a
// modal screen it stays as it is, so that the window draws no frames for it.
class GeneralTextAnimation : public engine::Component {
public:
    explicit GeneralTextAnimation(engine::Widget uiText) : uiText(uiText) {}

    // The seconds from one colour to the next, the seconds of one swell, and the size that it reaches.
    float duration = 1;
    float scaleDuration = 5;
    float scaleAmount = 1;

private:
    void Start() override;
    engine::Color OwnColor() const;
    Routine MultiColorAnimation();
    Routine Sway();

    engine::Widget uiText;
};

} // namespace TOVRENNA_FILES::Scripts
