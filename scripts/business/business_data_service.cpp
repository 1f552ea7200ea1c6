/*
 * Holds the company and premises in play for the run and offers the services that screens call
 * around them. Only identities are stored; each read looks them up again among the player's
 * current businesses, so a record that has gone comes back as a null reference. Adding equipment
 * and completing tutorial steps both work on the company selected this way. The rest turns item
 * records into game objects, prepares a company's first opening, formats amounts of money and
 * lists the equipment for each kind of business.
 */
#include "scripts/business/business_data_service.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/screens/create_product_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Figures = engine::OrderedMap<BusinessType, int>;

// Gives each listed type an explicit zero, so it has an entry before any market figure has been
// drawn.
Figures FreshFigures()
{
    using enum BusinessType;
    Figures figures;
    for (const BusinessType type : {SoftwareCompany,
                                    Restaurant,
                                    FastFoodRestaurant,
                                    GiftShop,
                                    Supermarket,
                                    RealtorAgency,
                                    Bakery,
                                    Manufacturing,
                                    LiquorStore,
                                    JewelryStore,
                                    CoffeeShop,
                                    BookStore,
                                    CarDealership,
                                    ConsumerElectronicsStore,
                                    Survival,
                                    MarijuanaDispensary,
                                    FoodTruck,
                                    HotDogStand,
                                    PetSupply,
                                    Semiconductor,
                                    AdultToys,
                                    SportingGoods})
        figures[type] = 0;
    return figures;
}

// The business and premises in play, by identity: a loaded or new life discards the records of the one before, and
// a reference kept for the run went on showing the old life's business, an obvious fault mended.
struct InPlay {
    std::string businessUID;
    std::string officeUID;
    Figures demand = FreshFigures();
    Figures competitors = FreshFigures();
};

// The setters and getters below, and both market maps, go through this one state, so a change made
// through any of them is seen by the others.
InPlay& Current()
{
    return engine::RunWide<InPlay>();
}

// A name that matches no enumerator yields the fallback instead of failing, so one unknown word
// does not cost the whole record.
template <engine::NamedEnum E>
E ParsedOr(std::string_view name, E fallback)
{
    return engine::ParseEnum<E>(name).value_or(fallback);
}

// Unknown names are dropped and the rest keep their order, so the result can be shorter than the
// input: three names with one unknown give two values. Positions in the two lists therefore need
// not correspond.
template <engine::NamedEnum E>
std::vector<E> ParsedList(const std::vector<std::string>& names)
{
    std::vector<E> values;
    for (const std::string& name : names)
        if (const auto value = engine::ParseEnum<E>(name))
            values.push_back(*value);
    return values;
}

} // namespace

// Hands out the live map rather than a copy, so what a caller writes stays for later readers. The
// competitor map below works the same way.
Figures& BusinessGlobalState::BusinessDemandPercentage()
{
    return Current().demand;
}

Figures& BusinessGlobalState::BusinessCompetitorsNum()
{
    return Current().competitors;
}

// The vector is the caller's own, so adding to it or removing from it does not change what the
// player owns. Its references still point at the player's records, and changes made through them
// do count.
std::vector<Ref<BusinessData>> BusinessDataService::PlayerBusinesses()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player || !player->MainCharacterBusinessData())
        return {};
    return player->MainCharacterBusinessData()->CurrentBusinesses();
}

// An empty identity finds nothing, even if some business had an empty one itself. Otherwise the
// first business with that identity is returned, or a null reference, which callers have to check.
Ref<BusinessData> BusinessDataService::FindPlayerBusiness(std::string_view businessUID)
{
    if (businessUID.empty())
        return {};
    for (const auto& business : PlayerBusinesses())
        if (business->BusinessUID() == businessUID)
            return business;
    return {};
}

Ref<BusinessData> BusinessDataService::GetCurrentAccessingBusinessData()
{
    return FindPlayerBusiness(Current().businessUID);
}

void BusinessDataService::SetCurrentAccessingBusinessData(const Ref<BusinessData>& business)
{
    Current().businessUID = business ? business->BusinessUID() : "";
}

// Searches the offices of every company the player has, not just the selected one. The office and
// the company are chosen separately, so setting one does not move the other.
Ref<BuildingOfficeData> BusinessDataService::GetCurrentAccessingBusiness_BuildingOfficeData()
{
    const std::string& uid = Current().officeUID;
    if (uid.empty())
        return {};
    for (const auto& business : PlayerBusinesses())
        for (const auto& office : business->Offices())
            if (office->UID() == uid)
                return office;
    return {};
}

void BusinessDataService::SetCurrentAccessingBusiness_BuildingOfficeData(const Ref<BuildingOfficeData>& office)
{
    Current().officeUID = office ? office->UID() : "";
}

int BusinessDataService::GenerateBusinessDemandPercentage()
{
    // The upper bound is left out of the draw, so 101 is what makes 100 reachable.
    return SharedRandom().Next(0, 101);
}

int BusinessDataService::GenerateBusinessCompetitorsNumber()
{
    return SharedRandom().Next(0, 11);
}

Ref<BusinessItemData> BusinessDataService::ParseJsonToBusinessItemData(const JsonModel::BusinessItemJson& record)
{
    // Spaces around the word and its case do not matter, so " True " counts as stackable. Any
    // other text, such as "yes" or "1", means it is not.
    const bool stackable = engine::ToLower(engine::Trim(record.canSomethingBePlacedOnTopOfIt)) == "true";
    return New<BusinessItemData>(
        record.title, record.uid, record.description, ParsedOr(record.businessItemType, BusinessItemType::Other),
        ParsedOr(record.businessItemCategoryType, BusinessItemCategoryType::Other),
        ParsedOr(record.itemPlaceYPosType, ItemPlaceYPosType::AnyPositionY), stackable,
        ParsedOr(record.itemEmployeePosType, ItemEmployeePosType::Other),
        ParsedList<BusinessProductResourceIngredientType>(record.permittedLoadIngredientTypes), record.loadMaxStockNum,
        ParsedList<BusinessProductType>(record.productOutputTypes), record.imageName, record.prefabName);
}

void BusinessDataService::AddItemToOfficeItems(const Ref<BusinessItemData>& businessItem, bool isSaved)
{
    // The item and its cost are booked together, so the equipment total keeps up with what the
    // office owns. The item must not be null when a company is selected, as its price is read
    // here.
    if (const auto business = GetCurrentAccessingBusinessData()) {
        business->AddToOfficeItems(businessItem);
        business->BusinessFinances()->IncreaseEquipmentCost(businessItem->ValuePrice());
    }
    // Saving comes after both changes, so the file holds the item along with its cost.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void BusinessDataService::OpenOfficeForTheFirstTime(const Ref<BusinessData>& business)
{
    // An active company returns at once, so the research, the checklist and the popup are not set
    // up again on later visits.
    if (!business || business->IsBusinessActive())
        return;
    business->SetIsBusinessActive(true);
    const int kind = static_cast<int>(business->BusinessCategory());
    // The range tests the numeric values of BusinessType, so reordering or inserting enumerators
    // changes which kinds get the steps below. Kinds outside it, other than RealtorAgency, are
    // made active and nothing more.
    const bool sellsInAShop = (kind >= 1 && kind <= 8) || business->BusinessCategory() == BusinessType::RealtorAgency;
    if (!sellsInAShop)
        return;
    // Research that already exists is kept; only a company without any gets it generated.
    if (business->ProductsMarketResearchForThisBusinessType().empty())
        BusinessProductService().GenerateProductMarketResearchData(*business, false);
    if (Globals().IS_BUSINESS_ACTIVE)
        BusinessMilestonesTutorial().GenerateTutorialForBusiness(*business);
    // The tutorial saves by itself, but only runs when the global flag is set; this save also
    // covers the case where it is skipped.
    CharacterService().SaveMainCharacterDataToFile();
    CreateProductPopupController(true).SetupControllerAndSpawnView();
}

std::string BusinessDataService::SetIconPathForSoftwareComponent(BusinessSoftwareComponentType type)
{
    using enum BusinessSoftwareComponentType;
    const char* name = "";
    // Each name is the ending of an icon's path and need not equal the enumerator: Bugs uses
    // "bug". Cloud gives a path ending in "businessSoftwareIcon_cloud".
    switch (type) {
    case UIUXDesign: name = "uiuxdesign"; break;
    case Backend: name = "backend"; break;
    case Network: name = "network"; break;
    case Database: name = "database"; break;
    case Memory: name = "memory"; break;
    case AI: name = "ai"; break;
    case Cloud: name = "cloud"; break;
    case Algorithms: name = "algorithms"; break;
    case Bugs: name = "bug"; break;
    case None: return "";
    }
    return fmt::format("Icons/BusinessIcons/BusinessSoftwareIcons/businessSoftwareIcon_{}", name);
}

std::string BusinessDataService::Currency()
{
    const auto player = CharacterService::GET_MainCharacterData();
    // Amounts can be formatted before a character exists; they then carry the dollar sign.
    return player ? player->Currency() : "$";
}

std::string BusinessDataService::Money(int64_t amount)
{
    return engine::FormatMoney(Currency(), amount);
}

std::string BusinessDataService::Money(const engine::Decimal& amount)
{
    return Money(amount.ToNearestInt64());
}

std::string BusinessDataService::PriceMoney(const engine::Decimal& amount)
{
    // The sign is decided on the rounded amount and stands before the currency: -4.5 reads
    // "-$4.50", while -0.004 rounds to zero and reads "$0" without a minus. PriceAmount drops the
    // sign itself, so it is not shown twice.
    return (amount.Round(2).ToDouble() < 0 ? "-" : "") + Currency() + PriceAmount(amount);
}

std::string BusinessDataService::ShortestPrice(float price)
{
    std::array<char, 64> text{};
    // The fixed format rules out an exponent, and 64 characters are enough for any finite float
    // written that way. to_chars adds no terminator, so the returned end pointer gives the length.
    char* end = std::to_chars(text.data(), text.data() + text.size(), price, std::chars_format::fixed).ptr;
    return Currency() + std::string(text.data(), static_cast<size_t>(end - text.data()));
}

std::string BusinessDataService::PriceAmount(const engine::Decimal& amount)
{
    // Despite its name this holds whole currency units: -4.567 becomes 4.57. Rounding comes before
    // the test for a whole amount, so 2.999 turns into 3 and is shown without decimals.
    const double pennies = std::abs(amount.Round(2).ToDouble());
    const bool isWhole = pennies == std::round(pennies);
    return engine::FormatGrouped(pennies, isWhole ? 0 : 2);
}

// The entries are item names kept as plain text. Names such as Table_01 and CashRegister_01 also
// end the quest keys in BusinessMilestonesTutorial, so a rename has to keep the two in step.
std::vector<std::string> BusinessEquipmentService::LoadEquipmentTypesPerBusinessType(BusinessType businessType)
{
    using enum BusinessType;
    switch (businessType) {
    case CoffeeShop:
        return {"CashRegister_01", "CoffeeMachine_01",  "FoodDisplayFridge_01", "DecorationFlowers_01",
                "Table_01",        "TableAndChairs_01", "TableAndChairs_02",    "TableAndChairs_03"};
    case GiftShop: return {"CashRegister_01", "DecorationFlowers_01", "Table_01", "DisplayShelves_01"};
    case FastFoodRestaurant:
        return {"CashRegister_01",     "FoodDisplayFridge_01", "DrinksMachine_01",  "KitchenGrill_01",
                "KitchenPizzaOven_01", "DecorationFlowers_01", "Table_01",          "TableAndChairs_01",
                "TableAndChairs_02",   "TableAndChairs_03",    "TableAndChairs_04", "TableAndChairs_05"};
    case Restaurant:
        return {"CashRegister_01",   "KitchenGrill_01",   "KitchenGrill_02",   "DecorationFlowers_01",
                "Table_01",          "TableAndChairs_01", "TableAndChairs_02", "TableAndChairs_03",
                "TableAndChairs_04", "TableAndChairs_05"};
    case Bakery:
        return {"CashRegister_01",   "BakingOven_01",     "DecorationFlowers_01", "Table_01",
                "TableAndChairs_01", "TableAndChairs_04", "TableAndChairs_05"};
    case LiquorStore: return {"CashRegister_01", "DecorationFlowers_01", "Table_01", "DisplayShelves_07"};
    case JewelryStore:
        return {"CashRegister_01",   "DecorationFlowers_01",
                "Table_01",          "DisplayShelves_08",
                "DisplayShelves_09", "Chair_01",
                "Sofa_01",           "Sofa_02"};
    case Supermarket:
        return {"Checkout_01", "DecorationFlowers_01", "DisplayShelves_02", "DisplayShelves_03", "DisplayShelves_04"};
    case CarDealership:
        // The cars on show are the game's own makes, named as its car catalogue names them, not real ones.
        return {"DecorationFlowers_01", "Car_Harrowgate_01", "Car_Pemberly_01",   "Car_Vantor_01",
                "Car_Kestrel_01",       "Car_Marlow_01",     "Car_Tundrak_01",    "Car_Ridgeback_01",
                "Car_Wayfarer_01",      "Car_Scout_01",      "Car_Sterling_01",   "Car_Fulmine_01",
                "Car_Vesper_01",        "Car_Ionis_01",      "Car_NewKestrel_01", "Car_Kestrel924_01"};
    // Both kinds share one list, so a change for one office changes the other too.
    case RealtorAgency:
    case SoftwareCompany:
        return {"ComputerWorkstation_01",
                "ComputerWorkstation_02",
                "ComputerWorkstation_03",
                "DecorationFlowers_01",
                "Chair_01",
                "Sofa_01",
                "Sofa_02"};
    default: return {""};
    }
}

} // namespace TOVRENNA_FILES::Scripts
