#pragma once

#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// The actions offered for one piece standing in the office; loading it is the only one.
class EquipmentInteractionPopupView : public BasePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/EquipmentInteractionPopup";

    // The piece acted on, as its scene object is named: its title, "_ID:" and its saved identity. Set it first.
    static std::string& BusinessItemInUseName();

    static void Open();
    static MenuEntries GetInteractions_BusinessEquipment();

    void CloseBtnClicked();
    void ShowShare();

private:
    void Start() override;
    void SetupActionsCells();
    void CellClickedActions(int cellIndex);

    MenuEntries _interactionsStructureData;
};

// The move handle among the buttons over a piece: it tells whether it is held, and while it is held the piece goes
// to the tile under the finger.
class ItemEditMoveButton : public engine::Component {
public:
    static inline Event<bool> OnEditItemMoveButtonPressed;

    explicit ItemEditMoveButton(engine::Widget handle) : handle(handle) {}

    bool buttonPressed = false;

private:
    void Awake() override;

    engine::Widget handle;
};

// The buttons over a piece while the office is furnished: put it down, take it away, turn it, move it.
class ItemEditHoverButtons {
public:
    static void FinishBtnClicked();
    static void CancelBtnClicked();
    static void RotateBtnClicked();
    // Moving is done by dragging the piece.
    static void MoveBtnClicked();
};

} // namespace TOVRENNA_FILES::Scripts
