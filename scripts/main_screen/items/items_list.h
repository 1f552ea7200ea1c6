#pragma once

#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class InventoryItemData;

class ItemsListController {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ItemsListView";
    void SetupControllerAndSpawnView() const;

    // The folder of the pictures of a category, or nothing for an unknown one. Clothes follow the player's gender.
    static std::string GetIconPath(std::string_view category);
};

// What the player owned when it was opened. A row leads to the item's details.
class ItemsListView : public BaseView {
private:
    void Awake() override;
    void InitData();
    void BindCell(Widget cell, int index) const;

    std::vector<Ref<InventoryItemData>> items;
};

} // namespace TOVRENNA_FILES::Scripts
