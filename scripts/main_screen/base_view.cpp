#include "scripts/main_screen/base_view.h"

#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

void BaseView::BaseInitialize()
{
    Announce(OnAddToActiveViewsDisplayed, OnRemoveFromActiveViewsDisplayed);
    ShowView();
}

// Touches are swallowed meanwhile: the second half of a double tap would open the view again.
void BaseView::ShowView()
{
    GetCanvas().SetInteractable(false);
    GetCanvas().SetBlocksTouches(true);
    Fade(0, 1, [this] { GetCanvas().SetInteractable(true); });
}

void BaseView::HideView()
{
    GetCanvas().SetInteractable(false);
    GetCanvas().SetBlocksTouches(false);
    Fade(GetCanvas().Alpha(), 0, [this] { Owner().SetActive(false); });
}

void BaseView::CloseAndDestroyViewWithDelay()
{
    HideView();
    Owner().DestroyAfter(0.3f);
}

void BaseView::Fade(float from, float to, Action done)
{
    constexpr float FadeSeconds = 0.2f;
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    fade.Stop();
    fade =
        engine::StartRoutine(*this, Tween(from, to, FadeSeconds, engine::Ease::InOutQuad, setAlpha, std::move(done)));
}

} // namespace TOVRENNA_FILES::Scripts
