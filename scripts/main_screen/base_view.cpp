#include "scripts/main_screen/base_view.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace TOVRENNA_FILES::Scripts {

void BaseView::BaseInitialize()
{
    BaseInitialize(Owner().Name());
}

void BaseView::BaseInitialize(std::string_view title)
{
    _canvasGroup = Owner().GetInParents<engine::Canvas>();
    Announce(BaseModel, OnAddToActiveViewsDisplayed, OnRemoveFromActiveViewsDisplayed, std::string(title));
    engine::Log("BASE VIEW START INITIALIZE");
    ShowView();
}

// While it fades in the view blocks touches, an obvious fault mended: letting them through, the second half of a double
// tap reached the control that opened it and opened it a second time over itself. It swallows only that and a press
// made before it was on show; any other tap of a player who sees it arriving is answered at once.
void BaseView::ShowView()
{
    if (!HasFadeGroup())
        return;
    _canvasGroup->SetClosing(false);
    _canvasGroup->SetArriving();
    _canvasGroup->SetBlocksTouches(true);
    Fade(0, 1, true, [this] { _canvasGroup->SetInteractable(true); });
}

// A closing view takes no touch and still blocks them, an obvious fault mended: a tap let through to the screen that it
// still covers acted on a control the player could not yet see, and a second tap on its close button closed that
// screen too.
void BaseView::HideView()
{
    if (!HasFadeGroup())
        return;
    _canvasGroup->SetClosing(true);
    Fade(_canvasGroup->Alpha(), 0, false, [this] { Owner().SetActive(false); });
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
    return static_cast<bool>(_canvasGroup);
}

void BaseView::Fade(float from, float to, bool isPaced, Action done)
{
    constexpr float FadeSeconds = 0.2f;
    const auto setAlpha = [this](float alpha) { _canvasGroup->SetAlpha(alpha); };
    const auto tween = isPaced ? engine::PacedTween : engine::RealTween;
    fade.Stop();
    fade =
        engine::StartRoutine(*this, tween(from, to, FadeSeconds, engine::Ease::InOutQuad, setAlpha, std::move(done)));
}

} // namespace TOVRENNA_FILES::Scripts
