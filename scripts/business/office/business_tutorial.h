#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class Canvas;
}

namespace TOVRENNA_FILES::Scripts {

// The first visit's tour of an office: a dark overlay with one control at a time left lit under a pointing hand,
// from the business menu to the first table counter and the design button, then a message on what comes next. It
// runs once per installation. While it is not running every highlight does nothing, so screens call them freely.
// Our screens are laid out by the engine's templates, which give a control no canvas or ray-caster of its own to lift
// above an overlay: the tour keeps one overlay of its own just above the screens and cuts a hole over the lit
// control, with the hand in the overlay at the control's place. So a screen hands over no overlay of its own, only its
// sort order, above which the tour's overlay is placed. The lit screen's close button is left free as well: with it
// blocked, a player who cannot or will not take the lit step was held on that screen with no way back, a dead end
// mended here.
class BusinessTutorial : public engine::Component {
public:
    static constexpr const char* PreferenceKey = "BusinessTutorial";
    static constexpr const char* SpotlightPath = "Prefabs/UI/UIBusinessPrefabs/TutorialSpotlight";

    // The one live tour, once it is made and until it is destroyed.
    static BusinessTutorial* Instance();
    // Nothing but a no-op without a tour: for screens that light their own cells.
    static void Highlight(engine::Widget control, int canvasSortOrder);
    static void Cleanup(engine::Widget control, bool doesNeedToHideDarkOverlay);

    bool IsTutorialActive() const { return isTutorialActive; }
    engine::Widget Highlighted() const { return lit; }

    void AddTutorialModeHighlight(engine::Widget objToHighlight, int canvasSortOrder);
    void CleanupTutorialModeHighlight(engine::Widget objToRemoveHighlight, bool doesNeedToHideDarkOverlay);
    void HighlightDesignButton();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void RemoveBusinessMenuButtonHighlight();
    void RemoveBusinessDesignButtonHighlight();
    void ShowTutorialMessage();
    engine::Widget HudButton(const char* name) const;

    static inline BusinessTutorial* instance = nullptr;

    Handle<engine::Canvas> _darkTutorialOverlayBlockObj;
    // The HUD's business menu, office design and interact buttons, taken as the tour starts; the tour lights only
    // the first two.
    engine::Widget _menuButtonObj, _designButtonObj, _interactButtonObj;
    engine::Widget lit;
    bool isTutorialActive = false;
};

} // namespace TOVRENNA_FILES::Scripts
