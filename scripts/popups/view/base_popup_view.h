#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The base of every popup: it announces the popup to the game manager and fades it in.
// A popup closes with `Owner().Destroy()`.
class BasePopupView : public UIView {
public:
    static inline Event<Ref<BaseViewModel>> OnAddToActivePopupsDisplayed;
    static inline Event<Ref<BaseViewModel>> OnRemoveFromActivePopupsDisplayed;

    // A popup that has faded out stays in place, invisible.
    void FadeInPopup() { Fade(0, 1); }
    void FadeOutPopup() { Fade(1, 0); }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

    // The identity of this open popup, made in BaseInitialize; empty until then.
    const Ref<BaseViewModel>& BaseModel() const { return _baseModel; }

protected:
    // Call it first in Awake or Start, with the popup's title and its fade time. Every popup's title is the name of its
    // object, which the short form gives.
    void BaseInitialize(std::string title, float fadeSeconds);
    void BaseInitialize(float fadeSeconds = 0.1f) { BaseInitialize(Owner().Name(), fadeSeconds); }

private:
    void Fade(float from, float to);

    Ref<BaseViewModel> _baseModel;
    float _fadeDuration = 0.3f;
    engine::Task fade;
};

} // namespace TOVRENNA_FILES::Scripts
