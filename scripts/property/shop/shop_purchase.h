#pragma once

#include "scripts/property/shop/shop_list.h"

namespace TOVRENNA_FILES::Scripts {

// The till: asks the player, takes the money, hands the goods over and tells the story.
class ShopPurchase {
public:
    enum class PropertyPurchaseType { Purchase, Rent, Mortgage };

    using CellView = ShopListView::CellView;

    // What the shop took of the life when it opened: a new car is parked in the houses of `property`, and clothes or
    // a weapon already among `inventory` are not sold again. Left empty, the life's own are read.
    struct Held {
        Ref<PropertyData> property;
        Ref<InventoryData> inventory;
    };

    // `onBought` runs after a purchase, and never after a refusal of either side.
    static void Offer(ShopType shop, const CellView& cell, Action onBought, Held held = {});
    static void Offer(const Ref<Boat>& boat, Action onBought);
    static void Offer(const Ref<Aircraft>& aircraft, Action onBought);

    // What a home costs a month when it is not bought outright. The first year is paid in advance.
    static int64_t MonthlyPayment(PropertyPurchaseType way, int64_t price);
    static int64_t DueAtOnce(PropertyPurchaseType way, int64_t price);

    // Makes a home that has been paid for the player's, who moves in unless living in another of their own.
    static void ProcessPropertyTransaction(const CellView& cell, PropertyPurchaseType way);
};

} // namespace TOVRENNA_FILES::Scripts
