#pragma once

#include "scripts/main_screen/base_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class ItemsListModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ItemsListView";
};

class ItemsListController {
public:
    ItemsListController();
    void SetupControllerAndSpawnView() const;

    // The folder of the pictures of a category, or nothing for an unknown one. Clothes follow the player's gender.
    static std::string GetIconPath(std::string_view category);

private:
    ItemsListModel _itemsListModel;
};

// What the player owned when it was opened. A row leads to the item's details.
class ItemsListView : public BaseView {
public:
    // One row, copied from its item as the list opens: the list is not refreshed while it is open.
    struct CellView {
        std::string title;
        double condition = 0;
        std::string iconPath;
        std::string description;
        std::string type;
        std::string uid;
    };

    // The controller that opened the list, kept for every list.
    static void SetViewController(const ItemsListController& viewController);

private:
    void Awake() override;
    void Update() override;
    void InitData();
    void SetupCells();
    void BindCell(Widget cell, int index) const;
    static void SetupProgressBar(Widget ring, double condition);
    static void CellClicked(int index, const std::string& itemUID);
    void CloseBtnClicked();
    static void ShowShare();

    // The main screen, when the list opened over it; none in the character-and-inventory scene.
    Handle<class MainScreenView> _mainScreenView;
    std::vector<CellView> _cellViews;
    // The player's inventory, read once, at the list's first update.
    Ref<class InventoryData> _inventoryData;
    bool _isDataRead = false;

    static inline std::optional<ItemsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
