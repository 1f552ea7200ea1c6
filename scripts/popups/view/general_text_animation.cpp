#include "scripts/popups/view/general_text_animation.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas.h"

#include <charconv>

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

// The colour the text shows now, as the label holds it ("#RRGGBB" or "#AARRGGBB"); black when it cannot be read.
engine::Color GeneralTextAnimation::OwnColor() const
{
    const std::string hex = uiText.GetText("color");
    if (hex.size() < 7 || hex.front() != '#')
        return {};
    uint32_t rgb = 0;
    const char* last = hex.data() + hex.size();
    const auto [end, error] = std::from_chars(last - 6, last, rgb, 16);
    return error == std::errc() && end == last ? engine::Color::FromHex(rgb) : engine::Color{};
}

// The sequence turns the text red from the colour it has, then green, then blue; each round starts again from the
// beginning, from the text's own colour.
Routine GeneralTextAnimation::MultiColorAnimation()
{
    static constexpr engine::Color Colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const engine::Color own = OwnColor();
    engine::Color from = own;
    for (int next = 0; uiText; next = (next + 1) % 3) {
        if (next == 0)
            from = own;
        const auto blend = [this, from, next](float share) {
            if (!engine::Canvas::IsCovered(uiText))
                uiText.SetColor(Mix(from, Colors[next], share));
        };
        co_await engine::Tween(0, 1, duration, engine::Ease::Linear, blend);
        from = Colors[next];
        co_await engine::NextFrame();
    }
}

Routine GeneralTextAnimation::Sway()
{
    // A turn of 0.3 degrees against the clock, which the engine's widgets count as -0.3: their degrees run clockwise.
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
