#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace TOVRENNA_FILES::Scripts {

// Points a new warlord at the cell to tap next during the guided start. Which cell, and when the tutorial is over,
// is for its callers to say (the details screen, the missions list); this lifts the cell and cleans it up. One lives
// in the main scene; a second one removes itself.
class WarlordFTUE : public engine::Component {
public:
    static WarlordFTUE* Instance();

    // The key in the player's preferences that would end the highlights; nothing writes it, so the guided start's
    // own flag is what ends them.
    static constexpr const char* PreferenceKey = "UniqueProfessionWarlordTutorial";

    void AddTutorialModeHighlight(engine::Widget objToHighlight, engine::Widget darkTutorialOverlayBlockObj,
                                  int canvasSortOrder);
    void CleanupTutorialModeHighlight(engine::Widget objToRemoveHighlight, engine::Widget darkTutorialOverlayBlockObj,
                                      bool doesNeedToHideDarkOverlay);
    // The message of placing a first piece; nothing in the game shows it.
    void ShowTutorialMessage();

    bool IsTutorialActive() const { return isTutorialActive; }

    // An overlay of the component's own; the highlights darken the one their caller passes instead.
    engine::Widget _darkTutorialOverlayBlockObj;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Routine ShowMessageLater();

    bool isTutorialActive = false;
};

} // namespace TOVRENNA_FILES::Scripts
