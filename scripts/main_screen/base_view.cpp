#include "scripts/main_screen/base_view.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

void BaseView::BaseInitialize()
{
    Announce(OnAddToActiveViewsDisplayed, OnRemoveFromActiveViewsDisplayed);
    engine::Log("BASE VIEW START INITIALIZE");
    ShowView();
}

// Meanwhile the view swallows the second half of a double tap, which would open it again, and a press made before it
// was on show; any other tap of a player who sees it arriving is answered at once.
void BaseView::ShowView()
{
    if (!HasFadeGroup())
        return;
    GetCanvas().SetClosing(false);
    GetCanvas().SetArriving();
    GetCanvas().SetBlocksTouches(true);
    Fade(0, 1, true, [this] { GetCanvas().SetInteractable(true); });
}

// Nor does a closing view let a touch through to the screen that it still covers.
void BaseView::HideView()
{
    if (!HasFadeGroup())
        return;
    GetCanvas().SetClosing(true);
    Fade(GetCanvas().Alpha(), 0, false, [this] { Owner().SetActive(false); });
}

// On real time, as the fade: a closing view still covers the screen below it, and a paused game must not keep it.
void BaseView::CloseAndDestroyViewWithDelay()
{
    if (!HasFadeGroup())
        return;
    HideView();
    engine::StartRoutine(*this, [](Handle<engine::Object> view) -> engine::Routine {
        co_await engine::RealSeconds(0.3f);
        if (view)
            view->Destroy();
    }(Owner()));
}

// Every view's template carries its canvas; a view without one is shown at once and the base cannot close it.
bool BaseView::HasFadeGroup() const
{
    return Owner().GetInParents<engine::Canvas>() != nullptr;
}

void BaseView::Fade(float from, float to, bool isPaced, Action done)
{
    constexpr float FadeSeconds = 0.2f;
    const auto setAlpha = [this](float alpha) { GetCanvas().SetAlpha(alpha); };
    const auto tween = isPaced ? engine::PacedTween : engine::RealTween;
    fade.Stop();
    fade =
        engine::StartRoutine(*this, tween(from, to, FadeSeconds, engine::Ease::InOutQuad, setAlpha, std::move(done)));
}

} // namespace TOVRENNA_FILES::Scripts
