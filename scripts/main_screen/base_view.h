#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The base of every full-screen view: it announces the view to the game manager and fades it in and out.
class BaseView : public UIView {
public:
    static inline Event<Ref<BaseViewModel>> OnAddToActiveViewsDisplayed;
    static inline Event<Ref<BaseViewModel>> OnRemoveFromActiveViewsDisplayed;

    // The identity of this open view, made in BaseInitialize; empty until then.
    Ref<BaseViewModel> BaseModel;

    // The view answers no touch while it fades, and lets none through to what it covers. A hidden view is inactive,
    // but still counts as open.
    void ShowView();
    void HideView();
    void CloseAndDestroyViewWithDelay();

protected:
    // Call it first in Awake, with the name of the view's own object as its title (the default).
    void BaseInitialize();
    void BaseInitialize(std::string_view title);

private:
    bool HasFadeGroup() const;

    // The fade group of the view's root, taken in BaseInitialize.
    Handle<engine::Canvas> _canvasGroup;

    // A paced fade is seen whole however long the frame that built the view took.
    void Fade(float from, float to, bool isPaced, Action done);

    engine::Task fade;
};

} // namespace TOVRENNA_FILES::Scripts
