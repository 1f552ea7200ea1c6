#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/property/shop/shop_stock.h"

namespace TOVRENNA_FILES::Scripts {

struct ShopListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ShopListView";

    ShopType ViewType;

    // Which clothes; None in every other shop.
    InteractionType InteractType;
};

// Opens a shop.
class ShopListController {
public:
    explicit ShopListController(ShopType shopType, InteractionType interactType = InteractionType::None)
        : Model{shopType, interactType}
    {}

    void SetupControllerAndSpawnView() const;

    ShopListModel Model;
};

// A card for every offer, under the player's balance. A purchase closes the shop.
class ShopListView : public BaseView {
public:
    explicit ShopListView(ShopListModel model) : model(model) {}

    const ShopStock& Stock() const { return stock; }

private:
    void Awake() override;
    void SetupBankAccountView() const;
    void SetupCell(Widget cell, int index);
    void BuyBtnClicked(int index);
    void CloseBtnClicked();

    ShopListModel model;
    ShopStock stock;
};

} // namespace TOVRENNA_FILES::Scripts
