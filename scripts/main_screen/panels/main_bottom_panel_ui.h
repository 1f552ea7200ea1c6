#pragma once

#include "scripts/foundation/views/ui_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The main screen's tabs and shortcuts, the Live button, and the two ways back.
class MainBottomPanelUI : public UIView {
public:
    // The one bar of the main scene, registered when it wakes.
    static Handle<MainBottomPanelUI> Instance();

    // A tab's button, its label and its icon.
    Widget GetOccupationBtn() const { return occupationBtnObj; }
    Widget GetActionsBtn() const { return actionsBtnObj; }
    Widget GetCharacterBtn() const { return characterBtnObj; }
    Widget GetRelationshipsBtn() const { return relationshipsBtnObj; }
    Widget GetOccupationBtnText() const { return LabelOf(occupationBtnObj); }
    Widget GetActionsBtnText() const { return LabelOf(actionsBtnObj); }
    Widget GetCharacterBtnText() const { return LabelOf(characterBtnObj); }
    Widget GetRelationshipsBtnText() const { return LabelOf(relationshipsBtnObj); }
    Widget GetOccupationBtnIconImg() const { return IconOf(occupationBtnObj); }
    Widget GetActionsBtnIconImg() const { return IconOf(actionsBtnObj); }
    Widget GetCharacterBtnIconImg() const { return IconOf(characterBtnObj); }
    Widget GetRelationshipsBtnIconImg() const { return IconOf(relationshipsBtnObj); }
    // The engine layer: a widget is at once the scene object and its button, so both give the one Live widget.
    Widget GetLiveBtnObj() const { return liveBtnObj; }
    Widget GetLiveBtn() const { return liveBtnObj; }

    void ToggleReturnButtonVisible(bool isVisible) { returnBtnObj.SetVisible(isVisible); }

    // A tab opened or shut for the character's age, its icon and label painted to match.
    void ToggleButton_Occupation(bool isEnabled);
    void ToggleButton_Actions(bool isEnabled);
    void ToggleButton_Character(bool isEnabled);
    void ToggleButton_Relationships(bool isEnabled);

    // The four tabs for an age band, each set-up naming itself in the log.
    void SetupEarlyChildView();
    void SetupFourYearOldView();
    void SetupNormalView();

    // The tabs' and shortcuts' handlers. The gated ones tell a character too young, homeless or in prison why not.
    void ShowOccupations();
    void ShowAssets();
    void ShowSkillsMenu();
    void ShowActionsMenu();
    void ShowCharacterTab();
    void ShowRelationshipsMenu();
    void ShowHome();
    // The City tab: from 4 the places of the town and their happenings. The quests list calls it too.
    void ShowCity();

    // Hands the tap to the main screen.
    static void MainLiveBtnClicked();
    void ReturnBtnClicked();
    void TravelBackInTimeBtnClicked();
    void MainScreenController_OnToggleShowTimeTravelButton(bool value);

    // Live, Character and Relationships take no tap for a moment, so that none slips in between two popups. The main
    // screen starts it on itself.
    Routine CoroutineFreezeForQuickSomeButtons();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    static Widget LabelOf(Widget tab) { return tab.Find("TabText"); }
    static Widget IconOf(Widget tab) { return tab.Find("TabIcon"); }
    static void PaintTab(Widget tab, bool isEnabled);
    void BindTab(Widget tab, void (MainBottomPanelUI::*open)());
    MainBottomPanelController& Controller();

    Widget occupationBtnObj;
    Widget actionsBtnObj;
    Widget characterBtnObj;
    Widget relationshipsBtnObj;
    // The engine layer: the Live sound is a clip played by name, so the button carries no audio source of its own.
    Widget liveBtnObj;
    Widget returnBtnObj;
    Widget backInTimeTravelBtnObj;
    std::optional<MainBottomPanelController> _mainBottomPanelController;
};

} // namespace TOVRENNA_FILES::Scripts
