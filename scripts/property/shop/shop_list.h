#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/property/shop/shop_stock.h"

namespace TOVRENNA_FILES::Scripts {

struct ShopCardFacts;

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

    void CloseBtnClicked();

    // Shares a picture of the screen, only over the main screen.
    void ShowShare();

private:
    friend struct ShopListViewProbe;

    using CardOf = ShopCardFacts (*)(const ShopOffer&);

    void Awake() override;
    void SetupBankAccountView() const;

    // One builder for each kind of shop, which fill the cards in the stock's order.
    void SetupCells();
    void SetupCarShopCells();
    void SetupBoatsShopCells();
    void SetupAircraftsShopCells();
    void SetupWeaponsShopCells();
    void SetupItemsShopCells();
    void SetupClothesShopCells();
    void SetupCatsShopCells();
    void SetupFarmAnimalsShopCells();
    void SetupDogsShopCells();
    void SetupHousesShopCells();
    void BuildCells(CardOf card, const char* buyLabel);

    // Cards for the goods of a business and for offices, which no kind of shop lays out this way.
    void SetupShopCells_BusinessItems();
    void SetupOfficesShopCells();

    // Writes all that a card shows of the offer at that place, and returns its button.
    Widget FillCell(Widget cell, int index, const std::string& leftPicture, const std::string& rightPicture,
                    const ShopCardFacts& view);
    void BuyBtnClicked(int index);

    ShopListModel model;
    ShopStock stock;
};

} // namespace TOVRENNA_FILES::Scripts
