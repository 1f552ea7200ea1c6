#pragma once

#include "scripts/main_screen/power_mode/power_mode_controller.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
class MainScreenView;
}

namespace TOVRENNA_FILES::Scripts {

// One person, with the buttons that change their name, stats and look.
class PowerModeView : public BasePopupView {
public:
    explicit PowerModeView(Ref<TovrennaCharacter> person) : person(std::move(person)) {}

    // Under four, the baby icon; from four, the saved portrait.
    static void SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image);

private:
    void Awake() override;
    void OnEnable() override;
    void SetupView();
    void ChangeNameBtnClicked();
    void ChangeStatsBtnClicked();
    void ChangeLookBtnClicked();
    // Saves the life as it stands, since this screen edits no stat of its own, and closes.
    void SaveAttributesStatsBtnClicked();

    Ref<TovrennaCharacter> person;
    // The main screen found as the screen wakes; none outside the main scene.
    Handle<MainScreenView> _mainScreenView;
    Widget avatarImg, _detailLineOneValueTxt, _detailLineTwoValueTxt, _detailLineThreeValueTxt, _detailLineFourValueTxt,
        _detailLineFiveValueTxt;
};

// A row for each stat, with a slider when editing. The events that close all views leave it open.
class AttributesEditView : public UIView {
public:
    explicit AttributesEditView(PowerModeController controller) : controller(std::move(controller)) {}

private:
    void Awake() override;
    void BindCell(Widget cell, AttributeStat& stat);
    void SliderValueChanged(Widget cell, const AttributeStat& stat, double value);
    // Writes the row's level word.
    void StatState(Widget cell, const AttributeStat& stat) const;
    void ResetAttributesStatsBtnClicked();
    void ResetAllCellValues() const;
    void SaveAttributesStatsBtnClicked();
    void CloseBtnClicked();

    PowerModeController controller;
    // The screen's root (destroyed to close it), the list of rows, and the main screen found as the editor wakes.
    Handle<engine::Object> mainPrefabContainer;
    Widget scrollViewPanel;
    Handle<MainScreenView> _mainScreenView;
    // The controller's own list of rows, not a copy.
    std::vector<AttributeStat>* _attributeStats = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts
