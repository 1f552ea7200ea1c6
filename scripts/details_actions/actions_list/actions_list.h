#pragma once

#include "scripts/details_actions/actions_list/actions_view_type.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

#include <optional>
#include <string>

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;

struct ActionsListModel {
    explicit ActionsListModel(ActionsViewType viewType);

    // The outlaw menu's layout has a progress bar above its cells.
    std::string ViewPrefabPath;
    ActionsViewType ViewType;
};

// Opens the Actions screen, or one of the menus behind it.
class ActionsListController {
public:
    explicit ActionsListController(ActionsViewType viewType) : Model{viewType} {}

    void SetupControllerAndSpawnView() const;

    // The dispatcher's row for an entry that leads to a further list.
    static InteractionRow RowOpening(InteractionType type, ActionsViewType list);

    ActionsListModel Model;
};

// A grid of things to do. It stays open under whatever a tap starts.
class ActionsListView : public BaseView {
public:
    // The controller of the list being opened, which the list takes from this slot as it is made.
    static void SetViewController(const ActionsListController& controller);

    void CloseAndDestroy();
    void CloseAndDestroyWithDelay();

private:
    void Awake() override;
    void InitData();
    void SetupTableCells();
    void BuildCell(Widget cell, int index, int section);
    void GrayOutCellIfNeeded(Widget cell, int ageRequired) const;

    // Section 0 is the only one of every list but the Actions screen's, whose "Menu" section is 1.
    void CellClicked(int index, int section);
    void CloseBtnClicked();
    void ShowShare() const;
    void ShowAddCustomAction() const;

    static inline std::optional<ActionsListController> _viewControllerStaticTransitionalOnly;

    std::optional<ActionsListController> _viewListController;
    // Found in the running scene as the list is made; either may be missing, as in the town.
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;

    MenuEntries _actionsInteractionsStructureData;
    // Only the Actions screen itself fills this second section.
    MenuEntries _cityInteractionsStructureData;
    // The button that opens the quick-action assignment, which the community's screen does not show.
    Widget _addCustomActionsBtnObj;
    // Every cell in the order the cells were made.
    std::vector<Widget> _actionCellsToBeUsed;
    // Where a tap in the first section goes; a list without one is only there to be read.
    std::optional<InteractionMenu> dispatch;
};

} // namespace TOVRENNA_FILES::Scripts
