#include "scripts/popups/view/general_text_animation.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas.h"

namespace TOVRENNA_FILES::Scripts {

void GeneralTextAnimation::Start()
{
    if (!uiText) {
        engine::Log("UI Text component not assigned!");
        return;
    }
    StartRoutine(MultiColorAnimation());
    StartRoutine(Sway());
}

Routine GeneralTextAnimation::MultiColorAnimation()
{
    static constexpr engine::Color Colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int next = 0; uiText; next = (next + 1) % 3) {
        const auto blend = [this, next](float share) {
            if (!engine::Canvas::IsCovered(uiText))
                uiText.SetColor(Mix(Colors[(next + 2) % 3], Colors[next], share));
        };
        co_await engine::Tween(0, 1, duration, engine::Ease::Linear, blend);
        co_await engine::NextFrame();
    }
}

Routine GeneralTextAnimation::Sway()
{
    const auto pose = [this](float reach) {
        if (!engine::Canvas::IsCovered(uiText))
            uiText.SetScale(engine::Lerp(1, scaleAmount, reach)).SetRotation(-0.3f * reach);
    };
    while (uiText) {
        co_await engine::Tween(0, 1, scaleDuration, engine::Ease::InOutQuad, pose);
        co_await engine::Tween(1, 0, scaleDuration, engine::Ease::InOutQuad, pose);
        co_await engine::NextFrame();
    }
}

} // namespace TOVRENNA_FILES::Scripts
