#pragma once

#include "scripts/details_actions/actions_list/actions_view_type.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

struct ActionsListModel {
    const char* ViewPrefabPath() const;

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
    explicit ActionsListView(ActionsListController controller) : controller(controller) {}

private:
    struct Section {
        MenuEntries entries;
        std::optional<InteractionMenu> dispatch;
    };

    void Awake() override;
    void InitData();
    void SetupTableCells();
    static void Fill(Widget grid, const Section& section, bool isMainSection);
    static void GrayOutCellIfNeeded(Widget cell, int ageRequired);

    static void CellClicked(const Section& section, int index);
    void CloseBtnClicked();
    void ShowAddCustomAction() const;

    ActionsListController controller;
    Section main;

    // Only the Actions screen itself has this second section.
    Section categories;
};

} // namespace TOVRENNA_FILES::Scripts
