#include "scripts/popups/view/base_popup_view.h"

#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

void BasePopupView::BaseInitialize(float fadeSeconds)
{
    fadeDuration = fadeSeconds;
    FadeInPopup();
    Announce(OnAddToActivePopupsDisplayed, OnRemoveFromActivePopupsDisplayed);
}

void BasePopupView::Fade(float from, float to)
{
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    fade.Stop();
    fade = engine::StartRoutine(*this, Tween(from, to, fadeDuration, engine::Ease::Linear, setAlpha));
}

} // namespace TOVRENNA_FILES::Scripts
