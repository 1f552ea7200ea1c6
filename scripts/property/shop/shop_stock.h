#pragma once

#include "scripts/foundation/content/json_model.h"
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

    // The catalogue of the kind on show as it was read, the other kinds' left empty. A shop's own business goods are
    // sold from the business screens, so no shop kind reads them here.
    std::vector<JsonModel::NewCar> cars;
    std::vector<JsonModel::Boat> boats;
    std::vector<JsonModel::Aircraft> aircrafts;
    std::vector<JsonModel::NewWeapon> weapons;
    std::vector<JsonModel::Item> items;
    std::vector<JsonModel::BusinessItemJson> businessItemsJson;
    std::vector<JsonModel::NewCat> cats;
    std::vector<JsonModel::FarmAnimal> farmAnimals;
    std::vector<JsonModel::NewDog> dogs;
    std::vector<JsonModel::NewHouse> houses;

    // A clothes shop's folders: "Male" or "Female", and the rail's own, as "Hats".
    std::string genderString;
    std::string clothesFolderPath;
};

} // namespace TOVRENNA_FILES::Scripts
