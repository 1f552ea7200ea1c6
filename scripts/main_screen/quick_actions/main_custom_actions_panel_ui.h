#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class CustomAction;
class PetCharacter;
class TovrennaCharacter;

// The two quick buttons beside Live. They show the life's CustomActionData: to change one, set its slot there and
// raise OnCustomActionUpdated.
class MainCustomActionsPanelUI : public UIView {
public:
    static inline Event<> OnCustomActionUpdated;

    void SetupActions();
    static void ProcessCustomAction(const Ref<CustomAction>& action);

    // Empties the slots that are aimed at them. The panel does so by itself for the dead and the departed.
    static void RemoveCustomActionNotUsedCharacter(const Ref<TovrennaCharacter>& person);
    static void RemoveCustomActionNotUsedPetCharacter(const Ref<PetCharacter>& pet);

private:
    void OnEnable() override;
    void Start() override { SetupActions(); }
    void SetupButton(Widget button, const Ref<CustomAction>& action, const char* logLine);
};

} // namespace TOVRENNA_FILES::Scripts
