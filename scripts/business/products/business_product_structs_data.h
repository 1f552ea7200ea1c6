/*
 * Defines the fixed catalogue of products and the records in which they are offered. A catalogue
 * entry is a compile-time constant made of text views and enum values, and small helper functions
 * fill in what similar products have in common. Asked for a kind of business, the data service
 * turns the matching entries into BusinessProductStruct records, which own their text and share
 * the entry's quests. The stock and staff that an entry names decide which quests it gets, so
 * changing either also changes the player's first steps.
 */
#pragma once

#include "scripts/business/records/business_data.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

// One product that a kind of business can make, with what it needs and the first steps towards selling it.
struct BusinessProductCatalogueEntry {
    // Together with the product kind, this is the key under which the entry's quests are kept.
    // Entries are filled by position, and the icon path is text too, so swapping the two would
    // still compile. The view needs text that outlives the entry, as the literals below do.
    std::string_view Title;
    // The kind by which market prices and supplier terms are looked up.
    BusinessProductType RequiredBusinessProductType;
    // The equipment that the first two quests tell the player to buy and place.
    BusinessItemType RequiredBusinessItemType;
    // None and SoftwareComponents both leave out the quests for buying and loading stock.
    BusinessProductResourceIngredientType RequiredBusinessProductResourceIngredientType;
    // Where there is stock to load, None leaves out the hiring quests. Where there is none, the
    // hiring quests are written whatever stands here, so such an entry has to name real staff.
    BusinessEmployeeType RequiredBusinessEmployeeType;
    // The product's quests carry this same icon.
    std::string_view IconImg;

    // Built once and shared: a ticked quest is ticked for every holder.
    // The engine layer: a quest is one of the engine's counted records, which are made at run time, so an entry that
    // is a compile-time constant cannot hold the list as a member. The entry's QuestList builds it the first time it
    // is asked, before any use of it, and hands out that same list from then on.
    const std::vector<Ref<BusinessQuest>>& QuestList() const;
};

// Most products of a kind share their counter, stock or staff; these entries name only what is their own.
// Sold from shelves, with stock of their own and no one to make them.
constexpr BusinessProductCatalogueEntry OnShelves(std::string_view title, BusinessProductType product,
                                                  BusinessProductResourceIngredientType stock, std::string_view icon)
{
    // With stock and no staff, an entry made here gets four quests: buy and place the shelves,
    // then buy and load the stock.
    return {title, product, BusinessItemType::DisplayShelves, stock, BusinessEmployeeType::None, icon};
}

// Made at a computer workstation, by that staff from that stock.
constexpr BusinessProductCatalogueEntry AtAWorkstation(std::string_view title, BusinessProductType product,
                                                       BusinessProductResourceIngredientType stock,
                                                       BusinessEmployeeType staff, std::string_view icon)
{
    // Only the equipment is fixed here; the two helpers that follow build on this one and fix
    // stock and staff as well.
    return {title, product, BusinessItemType::ComputerWorkstation, stock, staff, icon};
}

// Written by programmers from software components.
constexpr BusinessProductCatalogueEntry Programmed(std::string_view title, BusinessProductType product,
                                                   std::string_view icon)
{
    // The stock named here is not bought by the player: the quests treat software components as no
    // stock, which leaves four steps, the last of them placing the programmer at the workstation.
    return AtAWorkstation(title, product, BusinessProductResourceIngredientType::SoftwareComponents,
                          BusinessEmployeeType::ComputerProgrammer, icon);
}

// Brokered by a realtor, with nothing in stock.
constexpr BusinessProductCatalogueEntry Brokered(std::string_view title, BusinessProductType product,
                                                 std::string_view icon)
{
    // Without stock, the quests go from placing the workstation straight to HIRE - Realtor Agent
    // (MENU).
    return AtAWorkstation(title, product, BusinessProductResourceIngredientType::None,
                          BusinessEmployeeType::RealtorAgent, icon);
}

// The fixed catalogue of products, by the kind of business that makes them.
struct BusinessProductStructsData {
    // One group per kind of business, one named entry per product.
    // clang-format off
    struct Products_CoffeeShop {
        // Has both stock and staff, so it gets all six quests, from buying the machine to placing
        // the barista at it. It is also the product offered to kinds of business without a group
        // of their own.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Coffee{"Coffee", BusinessProductType::Coffee, BusinessItemType::CoffeeMachine, BusinessProductResourceIngredientType::CoffeeBeans, BusinessEmployeeType::Barista, "Icons/BusinessIcons/BusinessProductItems/productItem_coffee"};
        // The stock's name already ends in Ingredients, so the step reads BUY - Cake Ingredients
        // (MENU) without the added word.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Cake{"Cake", BusinessProductType::Cake, BusinessItemType::FoodDisplayFridge, BusinessProductResourceIngredientType::CakeIngredients, BusinessEmployeeType::None, "Icons/BusinessIcons/BusinessProductItems/productItem_cake"};
        // Shares its stock kind with the bakery's pastry, so both have the key
        // act_buyingredient_PastryIngredients, but it is sold from a display fridge without staff.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Croissant{"Croissant", BusinessProductType::Croissant, BusinessItemType::FoodDisplayFridge, BusinessProductResourceIngredientType::PastryIngredients, BusinessEmployeeType::None, "Icons/BusinessIcons/BusinessProductItems/productItem_croissant"};
    };
    // PlacedInOffice lists both gifts, so their shelves are placed in your office, while the
    // liquor store's shelves are placed in your shop.
    struct Products_GiftShop {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_CheapGift = OnShelves("Cheap Gift", BusinessProductType::CheapGift, BusinessProductResourceIngredientType::CheapGifts, "Icons/BusinessIcons/BusinessProductItems/productItem_cheapGift");
        // Differs from the cheap gift in supply as well: its stock is offered at 9.99 to 19.99 a
        // unit against 0.99 to 4.99.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_ExpensiveGift = OnShelves("Expensive Gift", BusinessProductType::ExpensiveGift, BusinessProductResourceIngredientType::ExpensiveGifts, "Icons/BusinessIcons/BusinessProductItems/productItem_expensiveGift");
    };
    struct Products_FastFoodRestaurant {
        // The restaurant's dishes use the same grill and cook, so the quest keys for equipment and
        // staff are equal to theirs and the stock keys tell them apart.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Burger{"Burger", BusinessProductType::Burger, BusinessItemType::KitchenGrill, BusinessProductResourceIngredientType::BurgerIngredients, BusinessEmployeeType::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_burger"};
        // FrozenSalad does not end in Ingredients, so the word is added: BUY - Frozen Salad
        // ingredients (MENU).
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Salad{"Salad", BusinessProductType::Salad, BusinessItemType::FoodDisplayFridge, BusinessProductResourceIngredientType::FrozenSalad, BusinessEmployeeType::None, "Icons/BusinessIcons/BusinessProductItems/productItem_salad"};
        // A machine without staff: the quests end with LOAD - Soda ingredients into Drinks
        // Machine.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_SoftDrinks{"Soft Drinks", BusinessProductType::SoftDrinks, BusinessItemType::DrinksMachine, BusinessProductResourceIngredientType::Soda, BusinessEmployeeType::None, "Icons/BusinessIcons/BusinessProductItems/productItem_softdrink"};
        // Needs its own oven and its own cook, so the last quest reads PLACE - Pizza Chef at
        // Kitchen Pizza Oven.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Pizza{"Pizza", BusinessProductType::Pizza, BusinessItemType::KitchenPizzaOven, BusinessProductResourceIngredientType::PizzaIngredients, BusinessEmployeeType::PizzaChef, "Icons/BusinessIcons/BusinessProductItems/productItem_pizza"};
    };
    struct Products_Restaurant {
        // The three dishes differ in stock but not in equipment or staff, so the buying key is
        // act_buyingredient_BeefMeat here and act_buyingredient_ChickenMeat for the next one.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_BeefSteak{"Beef Steak", BusinessProductType::BeefSteak, BusinessItemType::KitchenGrill, BusinessProductResourceIngredientType::BeefMeat, BusinessEmployeeType::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_beefSteak"};
        static constexpr BusinessProductCatalogueEntry BusinessProduct_ChickenBreast{"Chicken Breast", BusinessProductType::ChickenBreast, BusinessItemType::KitchenGrill, BusinessProductResourceIngredientType::ChickenMeat, BusinessEmployeeType::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_chickenBreast"};
        // Here too the stock's name brings the word along: LOAD - Soup Ingredients into Kitchen
        // Grill.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Soup{"Soup", BusinessProductType::Soup, BusinessItemType::KitchenGrill, BusinessProductResourceIngredientType::SoupIngredients, BusinessEmployeeType::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_soup"};
    };
    struct Products_Bakery {
        // Shares the oven and the baker with the pastry, but is made from wheat.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Bread{"Bread", BusinessProductType::Bread, BusinessItemType::BakingOven, BusinessProductResourceIngredientType::Wheat, BusinessEmployeeType::Baker, "Icons/BusinessIcons/BusinessProductItems/productItem_bread"};
        // Uses the croissant's picture; title and product kind keep the two products apart.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Pastry{"Pastry", BusinessProductType::Pastry, BusinessItemType::BakingOven, BusinessProductResourceIngredientType::PastryIngredients, BusinessEmployeeType::Baker, "Icons/BusinessIcons/BusinessProductItems/productItem_croissant"};
    };
    // Seven goods sold from the same kind of shelves. Their first two quests have equal keys,
    // act_buyitem_DisplayShelves_01 and act_placeitem_DisplayShelves_01, and the stock named in
    // the last two tells them apart.
    struct Products_LiquorStore {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Wine = OnShelves("Wine", BusinessProductType::Wine, BusinessProductResourceIngredientType::Wine, "Icons/BusinessIcons/BusinessProductItems/productItem_wine");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Whiskey = OnShelves("Whiskey", BusinessProductType::Whiskey, BusinessProductResourceIngredientType::Whiskey, "Icons/BusinessIcons/BusinessProductItems/productItem_whiskey");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Cognac = OnShelves("Cognac", BusinessProductType::Cognac, BusinessProductResourceIngredientType::Cognac, "Icons/BusinessIcons/BusinessProductItems/productItem_cognac");
        // Has the widest supplier price range in this group, 5.99 to 39.99 a unit.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Cigars = OnShelves("Cigars", BusinessProductType::Cigars, BusinessProductResourceIngredientType::Cigars, "Icons/BusinessIcons/BusinessProductItems/productItem_cigars");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Beer = OnShelves("Beer", BusinessProductType::Beer, BusinessProductResourceIngredientType::Beer, "Icons/BusinessIcons/BusinessProductItems/productItem_beer");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Vodka = OnShelves("Vodka", BusinessProductType::Vodka, BusinessProductResourceIngredientType::Vodka, "Icons/BusinessIcons/BusinessProductItems/productItem_vodka");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Champagne = OnShelves("Champagne", BusinessProductType::Champagne, BusinessProductResourceIngredientType::Champagne, "Icons/BusinessIcons/BusinessProductItems/productItem_champagne");
    };
    // Supplied in batches of 50, 100 or 150, at unit prices from 299.99 for a gold necklace up to
    // 149999.99 for a diamond watch.
    struct Products_JewelryStore {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_DiamondRing = OnShelves("Diamond Ring", BusinessProductType::DiamondRing, BusinessProductResourceIngredientType::DiamondRing, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondRing");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_DiamondEarrings = OnShelves("Diamond Earrings", BusinessProductType::DiamondEarrings, BusinessProductResourceIngredientType::DiamondEarrings, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondEarrings");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_DiamondNecklace = OnShelves("Diamond Necklace", BusinessProductType::DiamondNecklace, BusinessProductResourceIngredientType::DiamondNecklace, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondNecklace");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_DiamondWatch = OnShelves("Diamond Watch", BusinessProductType::DiamondWatch, BusinessProductResourceIngredientType::DiamondWatch, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondWatch");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_GoldNecklace = OnShelves("Gold Necklace", BusinessProductType::GoldNecklace, BusinessProductResourceIngredientType::GoldNecklace, "Icons/BusinessIcons/BusinessProductItems/productItem_goldNecklace");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_GoldWatch = OnShelves("Gold Watch", BusinessProductType::GoldWatch, BusinessProductResourceIngredientType::GoldWatch, "Icons/BusinessIcons/BusinessProductItems/productItem_goldWatch");
    };
    // Suppliers offer these goods in lots of 500, 1000 or 5000, so even the smallest offer is ten
    // times the smallest one for wine.
    struct Products_Supermarket {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Fruits = OnShelves("Fruits", BusinessProductType::Fruits, BusinessProductResourceIngredientType::Fruits, "Icons/BusinessIcons/BusinessProductItems/productItem_fruits");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Vegetables = OnShelves("Vegetables", BusinessProductType::Vegetables, BusinessProductResourceIngredientType::Vegetables, "Icons/BusinessIcons/BusinessProductItems/productItem_vegetables");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Drinks = OnShelves("Drinks", BusinessProductType::Drinks, BusinessProductResourceIngredientType::Drinks, "Icons/BusinessIcons/BusinessProductItems/productItem_drinks");
        // The name is split into words for the shown step but stays whole in the key
        // act_buyingredient_HygieneItems.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_HygieneItems = OnShelves("Hygiene Items", BusinessProductType::HygieneItems, BusinessProductResourceIngredientType::HygieneItems, "Icons/BusinessIcons/BusinessProductItems/productItem_hygieneItems");
    };
    // SupplyOf has no terms for these two kinds, so asking for supplier offers gives an empty
    // list.
    struct Products_RealtorAgency {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_RentOutProperty = Brokered("Rent Out Property", BusinessProductType::RentOutProperty, "Icons/BusinessIcons/BusinessProductItems/productItem_rentProperty");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_SellProperty = Brokered("Sell Property", BusinessProductType::SellProperty, "Icons/BusinessIcons/BusinessProductItems/productItem_saleProperty");
    };
    // The five entries differ in title, kind and picture. Equipment, stock and staff come from
    // Programmed, so a change there reaches all of them, and their quest keys are equal.
    struct Products_SoftwareCompany {
        static constexpr BusinessProductCatalogueEntry BusinessProduct_MobileApp = Programmed("Mobile App", BusinessProductType::MobileApp, "Icons/BusinessIcons/BusinessProductItems/productItem_mobileApp");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_MobileGame = Programmed("Mobile Game", BusinessProductType::MobileGame, "Icons/BusinessIcons/BusinessProductItems/productItem_mobileGame");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_PCGame = Programmed("PC Game", BusinessProductType::PCGame, "Icons/BusinessIcons/BusinessProductItems/productItem_pcGame");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_ConsoleGame = Programmed("Console Game", BusinessProductType::ConsoleGame, "Icons/BusinessIcons/BusinessProductItems/productItem_consoleGame");
        static constexpr BusinessProductCatalogueEntry BusinessProduct_Website = Programmed("Website", BusinessProductType::Website, "Icons/BusinessIcons/BusinessProductItems/productItem_website");
    };
    // A car has staff but no stock kind, so the quests are to buy and place the display, then to
    // hire the sales manager and place them at it. Suppliers do offer cars, one to a batch.
    struct Products_CarDealership {
        // The showroom's one car is a model of the game's own: no real maker's car is named or sold in the game.
        static constexpr BusinessProductCatalogueEntry BusinessProduct_VantorV8{"Vantor V8", BusinessProductType::Car, BusinessItemType::CarDisplay, BusinessProductResourceIngredientType::None, BusinessEmployeeType::SalesManager, "Icons/CarIcons/car_vantor_v8_front"};
    };
    // clang-format on
};

// Every entry of every group of the catalogue, in catalogue order, for those that read the whole of it.
std::span<const BusinessProductCatalogueEntry> AllBusinessProductCatalogueEntries();

// A product that can be created, as the create-product screen offers it. Built anew at each request.
class BusinessProductStruct {
public:
    // The texts are taken by value and moved in, which saves a second copy. The quest list is
    // copied from a reference, because the catalogue keeps its own.
    BusinessProductStruct(std::string title, BusinessProductType businessProduct, BusinessItemType itemType,
                          BusinessProductResourceIngredientType ingredientType, BusinessEmployeeType employeeType,
                          std::string iconImg, const std::vector<Ref<BusinessQuest>>& questList)
        : Title(std::move(title)), BusinessProduct(businessProduct), RequiredBusinessItemType(itemType),
          RequiredBusinessProductResourceIngredientType(ingredientType), RequiredBusinessEmployeeType(employeeType),
          IconImg(std::move(iconImg)), QuestList(questList)
    {}

    // Owned text, unlike the view in the catalogue entry, so the record does not depend on where
    // the title came from.
    std::string Title;
    // Passed on to the market research record, by which the company's price is later compared with
    // the average.
    BusinessProductType BusinessProduct;
    // Taken over unchanged from the catalogue entry, like the stock and staff below.
    BusinessItemType RequiredBusinessItemType;
    BusinessProductResourceIngredientType RequiredBusinessProductResourceIngredientType;
    BusinessEmployeeType RequiredBusinessEmployeeType;
    std::string IconImg;
    // The vector belongs to this record, so adding or removing here leaves the catalogue's list
    // alone, but the quests in it are shared with that list.
    std::vector<Ref<BusinessQuest>> QuestList;
};

// Holds no state, so one can be made for a single call, as BusinessProductService does.
// GetProductStructs makes the whole choice; the methods after it pass a fixed kind and skip the
// check on the kind's number that BusinessProductService makes.
class BusinessProductsStructureDataService {
public:
    using Structs = std::vector<BusinessProductStruct>;

    // The products of a kind of business; a kind without its own gets coffee, and a few get none.
    Structs GetProductStructs(BusinessType kind);

    // The same, one kind each.
    Structs GetProductStructs_CoffeeShop() { return GetProductStructs(BusinessType::CoffeeShop); }
    Structs GetProductStructs_GiftShop() { return GetProductStructs(BusinessType::GiftShop); }
    Structs GetProductStructs_FastFoodRestaurant() { return GetProductStructs(BusinessType::FastFoodRestaurant); }
    Structs GetProductStructs_Restaurant() { return GetProductStructs(BusinessType::Restaurant); }
    Structs GetProductStructs_Bakery() { return GetProductStructs(BusinessType::Bakery); }
    Structs GetProductStructs_LiquorStore() { return GetProductStructs(BusinessType::LiquorStore); }
    Structs GetProductStructs_JewelryStore() { return GetProductStructs(BusinessType::JewelryStore); }
    Structs GetProductStructs_Supermarket() { return GetProductStructs(BusinessType::Supermarket); }
    // BookStore has no group, so the result is coffee alone. The same holds for the later methods
    // whose kind ProductsOf does not name.
    Structs GetProductStructs_BookStore() { return GetProductStructs(BusinessType::BookStore); }
    // Returns an empty list, since Manufacturing is named in ProductsOf as a kind without
    // products.
    Structs GetProductStructs_Manufacturing() { return GetProductStructs(BusinessType::Manufacturing); }
    // Returns one record, the dealership's single car.
    Structs GetProductStructs_CarDealership() { return GetProductStructs(BusinessType::CarDealership); }
    Structs GetProductStructs_AdultToys() { return GetProductStructs(BusinessType::AdultToys); }
    Structs GetProductStructs_ConsumerElectronicsStore()
    {
        return GetProductStructs(BusinessType::ConsumerElectronicsStore);
    }
    // Coffee alone: a food truck does not take over the fast food restaurant's products.
    Structs GetProductStructs_FoodTruck() { return GetProductStructs(BusinessType::FoodTruck); }
    Structs GetProductStructs_HotDogStand() { return GetProductStructs(BusinessType::HotDogStand); }
    Structs GetProductStructs_MarijuanaDispensary() { return GetProductStructs(BusinessType::MarijuanaDispensary); }
    Structs GetProductStructs_PetSupply() { return GetProductStructs(BusinessType::PetSupply); }
    Structs GetProductStructs_Semiconductor() { return GetProductStructs(BusinessType::Semiconductor); }
    Structs GetProductStructs_SportingGoods() { return GetProductStructs(BusinessType::SportingGoods); }
    Structs GetProductStructs_Survival() { return GetProductStructs(BusinessType::Survival); }
    // This kind has a group of its own, with renting out and selling property.
    Structs GetProductStructs_RealtorAgency() { return GetProductStructs(BusinessType::RealtorAgency); }
    Structs GetProductStructs_SoftwareCompany() { return GetProductStructs(BusinessType::SoftwareCompany); }
    // Empty, as for Manufacturing, and not the coffee that unnamed kinds get.
    Structs GetProductStructs_Shop() { return GetProductStructs(BusinessType::Shop); }
    Structs GetProductStructs_ClothingStore() { return GetProductStructs(BusinessType::ClothingStore); }
    Structs GetProductStructs_Wholesale() { return GetProductStructs(BusinessType::Wholesale); }
    Structs GetProductStructs_BeautySalon() { return GetProductStructs(BusinessType::BeautySalon); }
    Structs GetProductStructs_MechanicShop() { return GetProductStructs(BusinessType::MechanicShop); }
    // A bar gets coffee and not the liquor store's drinks, because groups are not shared between
    // kinds.
    Structs GetProductStructs_Bar() { return GetProductStructs(BusinessType::Bar); }
    Structs GetProductStructs_Gym() { return GetProductStructs(BusinessType::Gym); }
    Structs GetProductStructs_Arcade() { return GetProductStructs(BusinessType::Arcade); }
    Structs GetProductStructs_NightClub() { return GetProductStructs(BusinessType::NightClub); }
    Structs GetProductStructs_FurnitureStore() { return GetProductStructs(BusinessType::FurnitureStore); }
    Structs GetProductStructs_LawFirm() { return GetProductStructs(BusinessType::LawFirm); }
    Structs GetProductStructs_TravelAgency() { return GetProductStructs(BusinessType::TravelAgency); }
    Structs GetProductStructs_ArtistLabel() { return GetProductStructs(BusinessType::ArtistLabel); }
    Structs GetProductStructs_SportTeamManagement() { return GetProductStructs(BusinessType::SportTeamManagement); }
    Structs GetProductStructs_MovieProduction() { return GetProductStructs(BusinessType::MovieProduction); }
    Structs GetProductStructs_Robotics() { return GetProductStructs(BusinessType::Robotics); }
    Structs GetProductStructs_SpaceExploration() { return GetProductStructs(BusinessType::SpaceExploration); }
    Structs GetProductStructs_BeautySupply() { return GetProductStructs(BusinessType::BeautySupply); }
    Structs GetProductStructs_Brewery() { return GetProductStructs(BusinessType::Brewery); }
    // Unlike the dealership, this kind has no group, so it gets coffee and no car.
    Structs GetProductStructs_CarManufacturer() { return GetProductStructs(BusinessType::CarManufacturer); }
    Structs GetProductStructs_Distillery() { return GetProductStructs(BusinessType::Distillery); }
    Structs GetProductStructs_DIYToolsStore() { return GetProductStructs(BusinessType::DIYToolsStore); }
    Structs GetProductStructs_ESportsTeamManagement() { return GetProductStructs(BusinessType::ESportsTeamManagement); }
    Structs GetProductStructs_GasStation() { return GetProductStructs(BusinessType::GasStation); }
    Structs GetProductStructs_HealthyFoodStore() { return GetProductStructs(BusinessType::HealthyFoodStore); }
    Structs GetProductStructs_LingerieBoutique() { return GetProductStructs(BusinessType::LingerieBoutique); }
    Structs GetProductStructs_MusicStore() { return GetProductStructs(BusinessType::MusicStore); }
    Structs GetProductStructs_ConstructionCompany() { return GetProductStructs(BusinessType::ConstructionCompany); }
    // To give such a kind its own products, add a group above, an array of its entries, that array
    // to Catalogue and a case to ProductsOf; the method here then returns them without a change.
    Structs GetProductStructs_PharmaceuticalCompany() { return GetProductStructs(BusinessType::PharmaceuticalCompany); }
};

} // namespace TOVRENNA_FILES::Scripts
