#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

// The character screen: who and where the player is, above the pages about their life.
class CharacterInventoryView : public BaseView {
private:
    void Awake() override;
    void SetupCharacterDataView();
    void SetupBankAccountView();
    void SetupTableCells();
    void CloseBtnClicked();
};

} // namespace TOVRENNA_FILES::Scripts
