#include "scripts/business/products/business_product_structs_data.h"

#include "scripts/foundation/tovrenna_utilities.h"

#include <fmt/core.h>

#include <array>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Entry = BusinessProductCatalogueEntry;
using enum BusinessProductType;
using Item = BusinessItemType;
using Stock = BusinessProductResourceIngredientType;
using Staff = BusinessEmployeeType;

// clang-format off
constexpr std::array CoffeeShop = {
    Entry{"Coffee", Coffee, Item::CoffeeMachine, Stock::CoffeeBeans, Staff::Barista, "Icons/BusinessIcons/BusinessProductItems/productItem_coffee"},
    Entry{"Cake", Cake, Item::FoodDisplayFridge, Stock::CakeIngredients, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_cake"},
    Entry{"Croissant", Croissant, Item::FoodDisplayFridge, Stock::PastryIngredients, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_croissant"},
};
constexpr std::array GiftShop = {
    Entry{"Cheap Gift", CheapGift, Item::DisplayShelves, Stock::CheapGifts, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_cheapGift"},
    Entry{"Expensive Gift", ExpensiveGift, Item::DisplayShelves, Stock::ExpensiveGifts, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_expensiveGift"},
};
constexpr std::array FastFood = {
    Entry{"Burger", Burger, Item::KitchenGrill, Stock::BurgerIngredients, Staff::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_burger"},
    Entry{"Salad", Salad, Item::FoodDisplayFridge, Stock::FrozenSalad, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_salad"},
    Entry{"Soft Drinks", SoftDrinks, Item::DrinksMachine, Stock::Soda, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_softdrink"},
    Entry{"Pizza", Pizza, Item::KitchenPizzaOven, Stock::PizzaIngredients, Staff::PizzaChef, "Icons/BusinessIcons/BusinessProductItems/productItem_pizza"},
};
constexpr std::array Restaurant = {
    Entry{"Beef Steak", BeefSteak, Item::KitchenGrill, Stock::BeefMeat, Staff::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_beefSteak"},
    Entry{"Chicken Breast", ChickenBreast, Item::KitchenGrill, Stock::ChickenMeat, Staff::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_chickenBreast"},
    Entry{"Soup", Soup, Item::KitchenGrill, Stock::SoupIngredients, Staff::KitchenCook, "Icons/BusinessIcons/BusinessProductItems/productItem_soup"},
};
constexpr std::array Bakery = {
    Entry{"Bread", Bread, Item::BakingOven, Stock::Wheat, Staff::Baker, "Icons/BusinessIcons/BusinessProductItems/productItem_bread"},
    Entry{"Pastry", Pastry, Item::BakingOven, Stock::PastryIngredients, Staff::Baker, "Icons/BusinessIcons/BusinessProductItems/productItem_croissant"},
};
constexpr std::array LiquorStore = {
    Entry{"Wine", Wine, Item::DisplayShelves, Stock::Wine, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_wine"},
    Entry{"Whiskey", Whiskey, Item::DisplayShelves, Stock::Whiskey, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_whiskey"},
    Entry{"Cognac", Cognac, Item::DisplayShelves, Stock::Cognac, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_cognac"},
    Entry{"Cigars", Cigars, Item::DisplayShelves, Stock::Cigars, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_cigars"},
    Entry{"Beer", Beer, Item::DisplayShelves, Stock::Beer, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_beer"},
    Entry{"Vodka", Vodka, Item::DisplayShelves, Stock::Vodka, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_vodka"},
    Entry{"Champagne", Champagne, Item::DisplayShelves, Stock::Champagne, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_champagne"},
};
constexpr std::array JewelryStore = {
    Entry{"Diamond Ring", DiamondRing, Item::DisplayShelves, Stock::DiamondRing, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondRing"},
    Entry{"Diamond Earrings", DiamondEarrings, Item::DisplayShelves, Stock::DiamondEarrings, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondEarrings"},
    Entry{"Diamond Necklace", DiamondNecklace, Item::DisplayShelves, Stock::DiamondNecklace, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondNecklace"},
    Entry{"Diamond Watch", DiamondWatch, Item::DisplayShelves, Stock::DiamondWatch, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_diamondWatch"},
    Entry{"Gold Necklace", GoldNecklace, Item::DisplayShelves, Stock::GoldNecklace, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_goldNecklace"},
    Entry{"Gold Watch", GoldWatch, Item::DisplayShelves, Stock::GoldWatch, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_goldWatch"},
};
constexpr std::array Supermarket = {
    Entry{"Fruits", Fruits, Item::DisplayShelves, Stock::Fruits, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_fruits"},
    Entry{"Vegetables", Vegetables, Item::DisplayShelves, Stock::Vegetables, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_vegetables"},
    Entry{"Drinks", Drinks, Item::DisplayShelves, Stock::Drinks, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_drinks"},
    Entry{"Hygiene Items", HygieneItems, Item::DisplayShelves, Stock::HygieneItems, Staff::None, "Icons/BusinessIcons/BusinessProductItems/productItem_hygieneItems"},
};
constexpr std::array RealtorAgency = {
    Entry{"Rent Out Property", RentOutProperty, Item::ComputerWorkstation, Stock::None, Staff::RealtorAgent, "Icons/BusinessIcons/BusinessProductItems/productItem_rentProperty"},
    Entry{"Sell Property", SellProperty, Item::ComputerWorkstation, Stock::None, Staff::RealtorAgent, "Icons/BusinessIcons/BusinessProductItems/productItem_saleProperty"},
};
constexpr std::array SoftwareCompany = {
    Entry{"Mobile App", MobileApp, Item::ComputerWorkstation, Stock::SoftwareComponents, Staff::ComputerProgrammer, "Icons/BusinessIcons/BusinessProductItems/productItem_mobileApp"},
    Entry{"Mobile Game", MobileGame, Item::ComputerWorkstation, Stock::SoftwareComponents, Staff::ComputerProgrammer, "Icons/BusinessIcons/BusinessProductItems/productItem_mobileGame"},
    Entry{"PC Game", PCGame, Item::ComputerWorkstation, Stock::SoftwareComponents, Staff::ComputerProgrammer, "Icons/BusinessIcons/BusinessProductItems/productItem_pcGame"},
    Entry{"Console Game", ConsoleGame, Item::ComputerWorkstation, Stock::SoftwareComponents, Staff::ComputerProgrammer, "Icons/BusinessIcons/BusinessProductItems/productItem_consoleGame"},
    Entry{"Website", Website, Item::ComputerWorkstation, Stock::SoftwareComponents, Staff::ComputerProgrammer, "Icons/BusinessIcons/BusinessProductItems/productItem_website"},
};
// The showroom's one car is a model of the game's own.
constexpr std::array CarDealership = {
    Entry{"Vantor V8", Car, Item::CarDisplay, Stock::None, Staff::SalesManager, "Icons/CarIcons/car_vantor_v8_front"},
};
// clang-format on

// The quests of a set: F all six, S the equipment and its stock, W the equipment and its staff.
enum class QuestSet { F, S, W };

QuestSet SetOf(const Entry& entry)
{
    if (entry.RequiredBusinessProductResourceIngredientType == Stock::None ||
        entry.RequiredBusinessProductResourceIngredientType == Stock::SoftwareComponents)
        return QuestSet::W;
    return entry.RequiredBusinessEmployeeType == Staff::None ? QuestSet::S : QuestSet::F;
}

bool PlacedInOffice(const Entry& entry)
{
    using enum BusinessProductType;
    return engine::IsOneOf(entry.RequiredBusinessProductType,
                           {CheapGift, ExpensiveGift, BeefSteak, ChickenBreast, Soup, Fruits, Vegetables, Drinks,
                            HygieneItems, RentOutProperty, SellProperty, MobileApp, MobileGame, PCGame, ConsoleGame,
                            Website});
}

std::vector<Ref<BusinessQuest>> BuildQuests(const Entry& entry)
{
    const auto words = [](auto value) { return TovrennaUtilities::SplitCamelCase(engine::NameOf(value)); };
    const std::string item(engine::NameOf(entry.RequiredBusinessItemType));
    const std::string stock(engine::NameOf(entry.RequiredBusinessProductResourceIngredientType));
    const std::string staff(engine::NameOf(entry.RequiredBusinessEmployeeType));
    const std::string E = words(entry.RequiredBusinessItemType);
    const std::string I = words(entry.RequiredBusinessProductResourceIngredientType);
    const std::string P = words(entry.RequiredBusinessEmployeeType);
    const std::string icon(entry.IconImg);
    std::vector<std::pair<std::string, std::string>> steps;
    const auto add = [&](std::string text, std::string key) { steps.emplace_back(std::move(text), std::move(key)); };
    const QuestSet set = SetOf(entry);
    add("BUY - " + E + " (MENU)", fmt::format("act_buyitem_{}_01", item));
    add("PLACE - " + E + (PlacedInOffice(entry) ? " in your office" : " in your shop"),
        fmt::format("act_placeitem_{}_01", item));
    if (set != QuestSet::W) {
        add("BUY - " + I + " ingredients (MENU)", "act_buyingredient_" + stock);
        add("LOAD - " + I + " ingredients into " + E, "act_loadingredient_" + stock);
    }
    if (set != QuestSet::S) {
        add("HIRE - " + P + " (MENU)", "act_hireemployee_" + staff);
        add("PLACE - " + P + " at " + E, fmt::format("act_assignemployee_{}_{}", staff, item));
    }
    std::vector<Ref<BusinessQuest>> quests;
    for (auto& [text, key] : steps)
        quests.push_back(New<BusinessQuest>(BusinessType::Any, std::move(text), icon, std::move(key), false));
    return quests;
}

std::vector<Entry>& Catalogue()
{
    static std::vector<Entry> all = [] {
        std::vector<Entry> entries;
        for (const auto group :
             {std::span<const Entry>(CoffeeShop), std::span<const Entry>(GiftShop), std::span<const Entry>(FastFood),
              std::span<const Entry>(Restaurant), std::span<const Entry>(Bakery), std::span<const Entry>(LiquorStore),
              std::span<const Entry>(JewelryStore), std::span<const Entry>(Supermarket),
              std::span<const Entry>(RealtorAgency), std::span<const Entry>(SoftwareCompany),
              std::span<const Entry>(CarDealership)})
            entries.insert(entries.end(), group.begin(), group.end());
        return entries;
    }();
    return all;
}

} // namespace

const std::vector<Ref<BusinessQuest>>& BusinessProductCatalogueEntry::QuestList() const
{
    // Held for the whole run, like the catalogue they belong to; keyed by the entry's place.
    static std::map<const BusinessProductCatalogueEntry*, std::vector<Ref<BusinessQuest>>> built;
    auto found = built.find(this);
    if (found == built.end())
        found = built.emplace(this, BuildQuests(*this)).first;
    return found->second;
}

std::span<const Entry> BusinessProductStructsData::All()
{
    return Catalogue();
}

std::span<const Entry> BusinessProductStructsData::Products(BusinessType kind)
{
    switch (kind) {
    case BusinessType::CoffeeShop: return CoffeeShop;
    case BusinessType::GiftShop: return GiftShop;
    case BusinessType::FastFoodRestaurant: return FastFood;
    case BusinessType::Restaurant: return Restaurant;
    case BusinessType::Bakery: return Bakery;
    case BusinessType::LiquorStore: return LiquorStore;
    case BusinessType::JewelryStore: return JewelryStore;
    case BusinessType::Supermarket: return Supermarket;
    case BusinessType::RealtorAgency: return RealtorAgency;
    case BusinessType::SoftwareCompany: return SoftwareCompany;
    case BusinessType::CarDealership: return CarDealership;
    case BusinessType::Any:
    case BusinessType::Manufacturing:
    case BusinessType::Shop: return {};
    default: return std::span<const Entry>(CoffeeShop).first(1);
    }
}

std::vector<BusinessProductStruct> BusinessProductsStructureDataService::GetProductStructs(BusinessType kind)
{
    std::vector<BusinessProductStruct> structs;
    const std::span<const Entry> entries = BusinessProductStructsData::Products(kind);
    for (const Entry& entry : entries) {
        // The entries of the catalogue itself, so that the quests are shared with it.
        const auto& own = *std::find_if(Catalogue().begin(), Catalogue().end(), [&](const Entry& one) {
            return one.RequiredBusinessProductType == entry.RequiredBusinessProductType && one.Title == entry.Title;
        });
        structs.emplace_back(std::string(own.Title), own.RequiredBusinessProductType, own.RequiredBusinessItemType,
                             own.RequiredBusinessProductResourceIngredientType, own.RequiredBusinessEmployeeType,
                             std::string(own.IconImg), own.QuestList());
    }
    return structs;
}

} // namespace TOVRENNA_FILES::Scripts
