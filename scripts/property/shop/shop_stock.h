#pragma once

#include "scripts/property/shop/shop_list.h"

namespace TOVRENNA_FILES::Scripts {

// An offer in brief, as a card's title, price, picture and figures would give it. Written only when it is made.
class ShopCell {
public:
    ShopCell(std::string title, std::string price, std::string imageName, std::vector<int> stats)
        : title(std::move(title)), price(std::move(price)), imageName(std::move(imageName)), stats(std::move(stats))
    {}

    const std::string& Title() const { return title; }
    const std::string& Price() const { return price; }
    const std::string& ImageName() const { return imageName; }
    const std::vector<int>& Stats() const { return stats; }

private:
    std::string title;
    std::string price;
    std::string imageName;
    std::vector<int> stats;
};

// What a shop sells today. Every visit reads the catalogue again, and draws new prices, ages and conditions.
struct ShopStock {
    using CellView = ShopListView::CellView;

    static ShopStock InitCells(ShopType shop, InteractionType clothesMenu = InteractionType::None);

    // Empty for a shop without a catalogue.
    std::string title;
    std::string leftFolder;
    std::string rightFolder;

    // Boats and aircraft are offered as the records they are sold as, in the catalogue's order; the rest as cells,
    // in a new order at every visit.
    std::vector<CellView> cellViews;
    std::vector<Ref<Boat>> boatsToBeUsed;
    std::vector<Ref<Aircraft>> aircraftsToBeUsed;

    // A car's paint by its title, as the catalogue gives it.
    std::map<std::string, std::string> carPaints;
};

} // namespace TOVRENNA_FILES::Scripts
