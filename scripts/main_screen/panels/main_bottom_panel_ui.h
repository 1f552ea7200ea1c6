#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The main screen's tabs and shortcuts, the Live button, and the two ways back.
class MainBottomPanelUI : public UIView {
public:
    static Handle<MainBottomPanelUI> Instance();

    void ToggleReturnButtonVisible(bool isVisible) { Find("Return").SetVisible(isVisible); }

    // The tabs' and shortcuts' handlers. The gated ones tell a character too young, homeless or in prison why not.
    static void ShowOccupations();
    static void ShowAssets();
    static void ShowSkillsMenu();
    static void ShowActionsMenu();
    static void ShowCharacterTab();
    static void ShowRelationshipsMenu();
    static void ShowHome();
    // The City tab: from 4 the places of the town and their happenings. The quests list calls it too.
    static void ShowCity();

    // Hands the tap to the main screen.
    static void MainLiveBtnClicked();
    void ReturnBtnClicked();
    void TravelBackInTimeBtnClicked();
    void MainScreenController_OnToggleShowTimeTravelButton(bool value);

    // The four tabs for an age band, each set-up naming itself in the log.
    void SetupEarlyChildView();
    void SetupFourYearOldView();
    void SetupNormalView();

    // Live, Character and Relationships take no tap for a moment, so that none slips in between two popups.
    void FreezeQuickButtons();

private:
    void Awake() override;
    void OnEnable() override;

    // A tab that the character is too young for looks locked, and says so when it is tapped: it is drawn grey so that a
    // child sees it is shut, and it still answers so that the child learns from what age it opens.
    void SetupTabsForAge(std::string_view band);
    void BindTab(std::string_view name, Action open);
    Routine CoroutineFreezeForQuickSomeButtons();
};

} // namespace TOVRENNA_FILES::Scripts
