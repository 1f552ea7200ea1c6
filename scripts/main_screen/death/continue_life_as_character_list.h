#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;
class TovrennaCharacter;

class ContinueLifeAsCharacterListController {
public:
    void SetupControllerAndSpawnView() const;

    // The living children, children-in-law, stepchildren and grandchildren, in the order of the life's list.
    static std::vector<Ref<TovrennaCharacter>> Heirs();
};

// The younger family members as whom the player can live on.
class ContinueLifeAsCharacterListView : public UIView {
private:
    void Awake() override;
    void SetupCell(Widget cell, const Ref<TovrennaCharacter>& person);
    void CellClicked(const Ref<TovrennaCharacter>& person);
    void CloseBtnClicked();
    static void ShowShare();

    // Found as the list is made; empty outside the main scene, where the list closes without a sound.
    Handle<MainScreenView> _mainScreenView;
};

} // namespace TOVRENNA_FILES::Scripts
