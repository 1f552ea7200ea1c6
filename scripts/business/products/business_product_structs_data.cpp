/*
 * Joins the constant product groups into one catalogue, writes the first quests for its entries
 * and picks the entries that a kind of business may offer. GetProductStructs asks ProductsOf for
 * the kind's group, finds the same entries in the catalogue and turns them into records for the
 * caller. The quests come from QuestList, which builds them at the first request and keeps them
 * for the rest of the run. A new group therefore has to be added both to Catalogue and to
 * ProductsOf.
 */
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

using Data = BusinessProductStructsData;

// The order inside a group is the order in which its products are offered. Coffee has to stay
// first here, because kinds of business without a group of their own are given the first entry of
// this one.
constexpr std::array CoffeeShop = {Data::Products_CoffeeShop::BusinessProduct_Coffee,
                                   Data::Products_CoffeeShop::BusinessProduct_Cake,
                                   Data::Products_CoffeeShop::BusinessProduct_Croissant};
constexpr std::array GiftShop = {Data::Products_GiftShop::BusinessProduct_CheapGift,
                                 Data::Products_GiftShop::BusinessProduct_ExpensiveGift};
constexpr std::array FastFood = {Data::Products_FastFoodRestaurant::BusinessProduct_Burger,
                                 Data::Products_FastFoodRestaurant::BusinessProduct_Salad,
                                 Data::Products_FastFoodRestaurant::BusinessProduct_SoftDrinks,
                                 Data::Products_FastFoodRestaurant::BusinessProduct_Pizza};
constexpr std::array Restaurant = {Data::Products_Restaurant::BusinessProduct_BeefSteak,
                                   Data::Products_Restaurant::BusinessProduct_ChickenBreast,
                                   Data::Products_Restaurant::BusinessProduct_Soup};
constexpr std::array Bakery = {Data::Products_Bakery::BusinessProduct_Bread,
                               Data::Products_Bakery::BusinessProduct_Pastry};
constexpr std::array LiquorStore = {
    Data::Products_LiquorStore::BusinessProduct_Wine,     Data::Products_LiquorStore::BusinessProduct_Whiskey,
    Data::Products_LiquorStore::BusinessProduct_Cognac,   Data::Products_LiquorStore::BusinessProduct_Cigars,
    Data::Products_LiquorStore::BusinessProduct_Beer,     Data::Products_LiquorStore::BusinessProduct_Vodka,
    Data::Products_LiquorStore::BusinessProduct_Champagne};
constexpr std::array JewelryStore = {Data::Products_JewelryStore::BusinessProduct_DiamondRing,
                                     Data::Products_JewelryStore::BusinessProduct_DiamondEarrings,
                                     Data::Products_JewelryStore::BusinessProduct_DiamondNecklace,
                                     Data::Products_JewelryStore::BusinessProduct_DiamondWatch,
                                     Data::Products_JewelryStore::BusinessProduct_GoldNecklace,
                                     Data::Products_JewelryStore::BusinessProduct_GoldWatch};
constexpr std::array Supermarket = {
    Data::Products_Supermarket::BusinessProduct_Fruits, Data::Products_Supermarket::BusinessProduct_Vegetables,
    Data::Products_Supermarket::BusinessProduct_Drinks, Data::Products_Supermarket::BusinessProduct_HygieneItems};
constexpr std::array RealtorAgency = {Data::Products_RealtorAgency::BusinessProduct_RentOutProperty,
                                      Data::Products_RealtorAgency::BusinessProduct_SellProperty};
constexpr std::array SoftwareCompany = {Data::Products_SoftwareCompany::BusinessProduct_MobileApp,
                                        Data::Products_SoftwareCompany::BusinessProduct_MobileGame,
                                        Data::Products_SoftwareCompany::BusinessProduct_PCGame,
                                        Data::Products_SoftwareCompany::BusinessProduct_ConsoleGame,
                                        Data::Products_SoftwareCompany::BusinessProduct_Website};
// Even a single entry is kept in an array, so that it can be viewed as a span like the other
// groups.
constexpr std::array CarDealership = {Data::Products_CarDealership::BusinessProduct_VantorV8};

// The quests of a set: F all six, S the equipment and its stock, W the equipment and its staff.
enum class QuestSet { F, S, W };

// Cake needs stock but no staff and gets S; coffee needs beans and a barista and gets F; a
// property deal has no stock and gets W.
QuestSet SetOf(const Entry& entry)
{
    // Software components count as no stock: SupplyOf has no offers of them, so steps to buy and
    // load them could not be done.
    if (entry.RequiredBusinessProductResourceIngredientType == Stock::None ||
        entry.RequiredBusinessProductResourceIngredientType == Stock::SoftwareComponents)
        return QuestSet::W;
    return entry.RequiredBusinessEmployeeType == Staff::None ? QuestSet::S : QuestSet::F;
}

// Chooses the closing words of the placing step. It goes by the product, not the equipment: a
// kitchen grill goes in the office for a beef steak and in the shop for a burger.
bool PlacedInOffice(const Entry& entry)
{
    using enum BusinessProductType;
    return engine::IsOneOf(entry.RequiredBusinessProductType,
                           {CheapGift, ExpensiveGift, BeefSteak, ChickenBreast, Soup, Fruits, Vegetables, Drinks,
                            HygieneItems, RentOutProperty, SellProperty, MobileApp, MobileGame, PCGame, ConsoleGame,
                            Website});
}

// Equipment comes first, because stock is loaded into it and staff are placed at it. S and W give
// four quests, F gives six.
std::vector<Ref<BusinessQuest>> BuildQuests(const Entry& entry)
{
    const auto words = [](auto value) { return TovrennaUtilities::SplitCamelCase(engine::NameOf(value)); };
    // The plain enum names go into the keys and the spaced words into the shown text, so
    // CoffeeMachine gives the key act_buyitem_CoffeeMachine_01 and the text BUY - Coffee Machine
    // (MENU). Renaming an enum value would change both.
    const std::string item(engine::NameOf(entry.RequiredBusinessItemType));
    const std::string stock(engine::NameOf(entry.RequiredBusinessProductResourceIngredientType));
    const std::string staff(engine::NameOf(entry.RequiredBusinessEmployeeType));
    const std::string E = words(entry.RequiredBusinessItemType);
    // Stock whose name already says it is ingredients ("Cake Ingredients") is not called ingredients twice: "BUY - Cake
    // Ingredients ingredients (MENU)" was a slip in the shown step, put right. The steps' keys keep the stock's name.
    const std::string stockName = words(entry.RequiredBusinessProductResourceIngredientType);
    const std::string I = stockName.ends_with("Ingredients") ? stockName : stockName + " ingredients";
    const std::string P = words(entry.RequiredBusinessEmployeeType);
    const std::string icon(entry.IconImg);
    std::vector<std::pair<std::string, std::string>> steps;
    const auto add = [&](std::string text, std::string key) { steps.emplace_back(std::move(text), std::move(key)); };
    const QuestSet set = SetOf(entry);
    // The key names the equipment and not the product, so wine and beer, both sold from display
    // shelves, get equal keys for these first two steps.
    add("BUY - " + E + " (MENU)", fmt::format("act_buyitem_{}_01", item));
    add("PLACE - " + E + (PlacedInOffice(entry) ? " in your office" : " in your shop"),
        fmt::format("act_placeitem_{}_01", item));
    if (set != QuestSet::W) {
        add("BUY - " + I + " (MENU)", "act_buyingredient_" + stock);
        add("LOAD - " + I + " into " + E, "act_loadingredient_" + stock);
    }
    // For coffee these read HIRE - Barista (MENU) and PLACE - Barista at Coffee Machine.
    if (set != QuestSet::S) {
        add("HIRE - " + P + " (MENU)", "act_hireemployee_" + staff);
        add("PLACE - " + P + " at " + E, fmt::format("act_assignemployee_{}_{}", staff, item));
    }
    std::vector<Ref<BusinessQuest>> quests;
    // Bound by reference so that the strings can be moved out; the steps are not read again
    // afterwards.
    for (auto& [text, key] : steps)
        quests.push_back(New<BusinessQuest>(BusinessType::Any, std::move(text), icon, std::move(key), false));
    return quests;
}

// Built at the first call, with 39 entries, and the same list is returned from then on. Spans over
// it are handed out, so it must not grow or be reordered later.
std::vector<Entry>& Catalogue()
{
    static std::vector<Entry> all = [] {
        std::vector<Entry> entries;
        // The arrays differ in length and so in type; naming the span type gives the braced list a
        // single element type.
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

// The returned reference stays valid while other products are added, because a std::map does not
// move its elements.
const std::vector<Ref<BusinessQuest>>& BusinessProductCatalogueEntry::QuestList() const
{
    // Held for the whole run, like the catalogue they belong to; keyed by the product, so that every copy of an entry
    // hands out the same steps.
    static std::map<std::pair<BusinessProductType, std::string_view>, std::vector<Ref<BusinessQuest>>> built;
    // The title is kept as a view, so it must point at text that lasts for the whole run, as the
    // catalogue's literals do.
    const std::pair key(RequiredBusinessProductType, Title);
    auto found = built.find(key);
    if (found == built.end())
        found = built.emplace(key, BuildQuests(*this)).first;
    return found->second;
}

std::span<const Entry> AllBusinessProductCatalogueEntries()
{
    return Catalogue();
}

namespace {

// The catalogue's group for a kind of business: the choice of the service that offers them.
std::span<const Entry> ProductsOf(BusinessType kind)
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
    // A kind not named above, such as BookStore, gets coffee alone, without the coffee shop's cake
    // and croissant.
    default: return std::span<const Entry>(CoffeeShop).first(1);
    }
}

} // namespace

std::vector<BusinessProductStruct> BusinessProductsStructureDataService::GetProductStructs(BusinessType kind)
{
    std::vector<BusinessProductStruct> structs;
    const std::span<const Entry> entries = ProductsOf(kind);
    // The lookup counts on finding a match, so a group that ProductsOf returns must also be joined
    // in Catalogue.
    for (const Entry& entry : entries) {
        // The entries of the catalogue itself, so that the quests are shared with it.
        const auto& own = *std::find_if(Catalogue().begin(), Catalogue().end(), [&](const Entry& one) {
            return one.RequiredBusinessProductType == entry.RequiredBusinessProductType && one.Title == entry.Title;
        });
        // Title and icon path are copied into strings, but the quests are the shared ones, so a
        // quest ticked through one record is ticked in the next one made.
        structs.emplace_back(std::string(own.Title), own.RequiredBusinessProductType, own.RequiredBusinessItemType,
                             own.RequiredBusinessProductResourceIngredientType, own.RequiredBusinessEmployeeType,
                             std::string(own.IconImg), own.QuestList());
    }
    return structs;
}

} // namespace TOVRENNA_FILES::Scripts
