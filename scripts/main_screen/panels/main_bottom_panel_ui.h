#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The main screen's tabs and shortcuts, the Live button, and the two ways back.
class MainBottomPanelUI : public UIView {
public:
    static Handle<MainBottomPanelUI> Instance();

    void ToggleReturnButtonVisible(bool isVisible) { Find("Return").SetVisible(isVisible); }

    // The City tab: from 4 the places of the town and their happenings.
    static void ShowCity();

    // Live, Character and Relationships take no tap for a moment, so that none slips in between two popups.
    void FreezeQuickButtons();

private:
    void Awake() override;
    void OnEnable() override;

    // A tab that the character is too young for looks locked, and says so when it is tapped: it is drawn grey so that a
    // child sees it is shut, and it still answers so that the child learns from what age it opens.
    void SetupTabsForAge(std::string_view band);
    void BindTab(std::string_view name, Action open);
    void ReturnBtnClicked();
    Routine CoroutineFreezeForQuickSomeButtons();
};

} // namespace TOVRENNA_FILES::Scripts
