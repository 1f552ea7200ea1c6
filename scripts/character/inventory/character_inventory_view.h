#pragma once

#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

// The character screen: who and where the player is, above the pages about their life. It reads the life once, as it
// opens.
class CharacterInventoryView : public BaseView {
public:
    // The controller that opened the screen last, kept by value; the menu's cells open their pages through it.
    static void SetViewController(const CharacterInventoryController& controller);

    // A tap on the menu's cell at that place.
    void CellClicked(int index);
    void CloseBtnClicked();
    // Gone at once, or after the base view's fade.
    void CloseAndDestroy();
    void CloseAndDestroyWithDelay();
    // Puts one of this screen's pages on a quick-action button.
    void ShowAddCustomAction();

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupCharacterDataView();
    void SetupTableCells();
    // None or "clear" hides the icon; a path that lacks its "Icons/" is given it.
    static void SetupOccupationIcon(engine::Widget image, std::string_view iconPath);
    void SetupBankAccountView();

    engine::Widget _canvas, _scrollViewPanel, _ageTxt, _bankAccountTxt, _charNameTxt, _occupationTxt,
        _occupationIconImg, _cityAndCountryTxt, _countryIconImg;
    // The menu's cell being filled.
    engine::Widget _cell;
    Handle<MainScreenView> _mainScreenView;
    std::vector<InteractionsStructureData> _actionsInteractionsStructureData;
    static inline std::optional<CharacterInventoryController> _viewListController;
};

} // namespace TOVRENNA_FILES::Scripts
