#pragma once

#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

// The character screen: who and where the player is, above the pages about their life.
class CharacterInventoryView : public BaseView {
public:
    // The controller that opened the screen last, kept by value; the menu's cells open their pages through it.
    static void SetViewController(const CharacterInventoryController& controller);

private:
    void Awake() override;
    void SetupCharacterDataView();
    void SetupBankAccountView();
    void SetupTableCells();
    void CloseBtnClicked();
};

} // namespace TOVRENNA_FILES::Scripts
