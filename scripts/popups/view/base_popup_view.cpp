#include "scripts/popups/view/base_popup_view.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

// The popup's canvas already stands at the stacking index of its spawn: our spawner gives a canvas its sorting order
// as it places it in the window, which is where the engine sorts canvases, so the base does not set it again at the
// first update, and two popups made in one frame keep the order in which they were made.
void BasePopupView::BaseInitialize(std::string title, float fadeSeconds)
{
    _fadeDuration = fadeSeconds;
    FadeInPopup();
    Announce(_baseModel, OnAddToActivePopupsDisplayed, OnRemoveFromActivePopupsDisplayed, std::move(title));
    engine::Log("BASE POPUP START INITIALIZE");
}

// The fade in and the fade out (FadeIn, FadeOut) are this one tween of the popup's canvas, which is its view's own
// (GetCanvas, for BaseCanvas) and carries the alpha that a canvas group would (GetCanvasGroup).
// Both fades run on real time, not on the scaled game time: a popup asked for while the game is paused by its time
// scale (the town's pause, a chase's pause) must still show and answer, or it would wait unseen and take every touch.
// A popup fading in swallows the second half of a double tap on Live, which would answer the popup that the first
// half brought, and a press made before it was on show; it answers any other tap at once.
void BasePopupView::Fade(float from, float to)
{
    if (from == to) {
        engine::Log("Fade() : startAlpha must be different than endAlpha");
        return;
    }
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    const bool isFadingIn = to > from;
    if (isFadingIn)
        GetCanvas().SetArriving();
    const auto done = [this, isFadingIn] {
        if (isFadingIn)
            GetCanvas().SetInteractable(true);
    };
    // A fade of no time lands on its last alpha at once; only a fade that takes time waits for the popup's first frame.
    const auto tween = isFadingIn && _fadeDuration > 0 ? engine::PacedTween : engine::RealTween;
    fade.Stop();
    fade = engine::StartRoutine(*this, tween(from, to, _fadeDuration, engine::Ease::Linear, setAlpha, done));
}

} // namespace TOVRENNA_FILES::Scripts
