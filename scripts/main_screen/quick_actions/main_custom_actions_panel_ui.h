#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class CustomAction;
class CustomActionData;
class PetCharacter;
class TovrennaCharacter;

// The two quick buttons beside Live. They show the life's CustomActionData: to change one, set its slot there and
// raise CustomActionsListView::OnCustomActionUpdated.
class MainCustomActionsPanelUI : public UIView {
public:
    // Shows the buttons of the life's record, or hides them when the setting is off or the player is in prison.
    void SetupActions();
    void ToggleShowPanel(bool isShown);
    // Both buttons wake at four; an empty slot stays shut whatever the age.
    void ToggleEnablingButtonsForAge();

    // The look of a button, shut or open, apart from whether it takes taps.
    void EnableColorButtonOne();
    void EnableColorButtonTwo();
    void DisableColorButtonOne();
    void DisableColorButtonTwo();
    // Whether a button takes taps, apart from its look.
    void EnableButtonOne();
    void EnableButtonTwo();
    void DisableButtonOne();
    void DisableButtonTwo();
    // "Action" under a plus: a slot with nothing in it.
    void SetDefaultTextButtonOne();
    void SetDefaultTextButtonTwo();

    void CustomButtonOneBtnClicked();
    void CustomButtonTwoBtnClicked();
    void ProcessCustomAction(const Ref<CustomAction>& action);

    // The settings switch: hides both buttons, or sets them up again.
    void MainMenuView_OnCustomActionsPanelToggled(bool isOn);

    // Empties the slots of the record in use that are aimed at them; nothing is saved or shown anew. The panel does
    // so by itself for the dead and the departed.
    void RemoveCustomActionNotUsedCharacter(const Ref<TovrennaCharacter>& person);
    void RemoveCustomActionNotUsedPetCharacter(const Ref<PetCharacter>& pet);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { SetupActions(); }
    void ShowSlot(Widget button, const Ref<CustomAction>& action);
    // The two buttons (_customButtonOne, _customButtonTwo), found by name as the engine binds widgets; each shows its
    // label and icon itself.
    Widget ButtonOne() const { return Find("QuickActionOne"); }
    Widget ButtonTwo() const { return Find("QuickActionTwo"); }

    // The record last shown, which the buttons run until the next set-up.
    Ref<CustomActionData> _customActionDataInUse;
};

} // namespace TOVRENNA_FILES::Scripts
