#pragma once

#include "scripts/foundation/views/ui_view.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

// The actions offered for one piece standing in the office; loading it is the only one. It is a plain view, not one of
// the popups that fade in and tell the game manager of themselves: made, it lies over the open views at the stacking
// counter's order, and that is all.
// The engine layer: the kit's two-column rows lay the actions out two to a row, in place of the row being filled
// (cell), so the one action stands in the left half with the right half empty, as a copied row with its right half
// blanked did.
class EquipmentInteractionPopupView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/EquipmentInteractionPopup";

    // The piece acted on, as its scene object is named: its title, "_ID:" and its saved identity. Set it first.
    static std::string& BusinessItemInUseName();

    static void Open();
    static MenuEntries GetInteractions_BusinessEquipment();

    void CloseBtnClicked();
    void ShowShare();

private:
    void Awake() override;
    void Start() override;
    void InitData();
    void SetupActionsCells();
    void CellClickedActions(int cellIndex);

    // The template's parts, bound as the popup is made: the title, which nothing changes, the list of actions, the
    // root that closing destroys, the drawing layer and the picture that a share shows.
    [[maybe_unused]] Widget navTitle;
    Widget scrollViewPanelActions;
    Handle<engine::Object> mainPrefabContainer;
    engine::Canvas* canvas = nullptr;
    MenuEntries _interactionsStructureData;
    Widget sharePictureHolder;
};

// The move handle among the buttons over a piece: it tells whether it is held, and while it is held the piece goes
// to the tile under the finger.
class ItemEditMoveButton : public engine::Component {
public:
    static inline Event<bool> OnEditItemMoveButtonPressed;

    // A move over one of the controls given moves nothing: the finger is on them, not on the floor.
    explicit ItemEditMoveButton(engine::Widget handle, std::vector<engine::Widget> controls = {})
        : handle(handle), controls(std::move(controls))
    {}

    bool buttonPressed = false;

private:
    void Awake() override;
    bool IsOverControls(engine::Vec2 point) const;

    engine::Widget handle;
    std::vector<engine::Widget> controls;
};

// The buttons over a piece while the office is furnished: put it down, take it away, turn it, move it.
// The engine layer: the four buttons are the office HUD's one "EditButtons" group that follows the piece being edited
// ("PlaceItem", "DeleteItem", "RotateItem" and the move pad), not buttons made over each piece, so the handlers are
// bound to that group's widgets as the office HUD wakes and no component holds _finishBtn, _cancelBtn, _rotateBtn or
// MoveBtn; the editor they work on (_cubePlacer) is the office scene's one CubePlacer, taken at each tap since each
// office scene makes its own.
class ItemEditHoverButtons {
public:
    static void FinishBtnClicked();
    static void CancelBtnClicked();
    static void RotateBtnClicked();
    // A tap on the move handle only logs: the piece moves while the handle is held.
    static void MoveBtnClicked();
};

} // namespace TOVRENNA_FILES::Scripts
