#pragma once

#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interaction_type.h"
#include "scripts/property/records/vehicles.h"

namespace TOVRENNA_FILES::Scripts {

// Shoes, hats and accessories are sold as Clothes. A kind without a catalogue is an empty shop.
// clang-format off
NAMED_ENUM(ShopType,
    Cars, Clothes, Cats, FarmAnimals, Dogs, Houses, Weapons, Boats, Aircrafts, Shoes, Accessories, Pets, Hats,
    Jewellery, Items, Salon, PlasticSurgery, HouseAssets);
// clang-format on

// One thing for sale. A kind of goods fills only the members that belong to it.
struct ShopOffer {
    std::string title;
    std::string categoryItem;

    // Picture names without their folder: a car's front and rear, a house from outside and inside.
    std::string iconLeft;
    std::string iconRight;

    std::string description; // a car's is its type
    std::string prefabName;  // a house's is its scene
    int64_t price = 0;
    int upkeep = 0; // a month
    int age = 0;
    int condition = 0;

    int topSpeed = 0;
    std::string paint; // "#RRGGBB"
    int wardrobeIndex = 0;
    int houseNumber = 0;
    bool isMale = false;
    Ref<Boat> boat;
    Ref<Aircraft> aircraft;
};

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
    static ShopStock InitCells(ShopType shop, InteractionType clothesMenu = InteractionType::None);

    // Empty for a shop without a catalogue.
    std::string title;
    std::string leftFolder;
    std::string rightFolder;
    std::vector<ShopOffer> offers;
};

} // namespace TOVRENNA_FILES::Scripts
