#include "scripts/property/shop/shop_purchase.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/property/asset_steps.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/records/houses_reserved_data.h"
#include "scripts/property/vehicles/vehicle_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Steps = AssetSteps;
using Way = ShopPurchase::PropertyPurchaseType;

constexpr const char* HouseIcon = "Icons/QuestionIcons/050-house";
constexpr const char* WardrobeHint = " \n You can equip it in the character section.";

// What is paid, what is handed over for it, and what is said afterwards.
struct Sale {
    int64_t due;
    Action deliver;
    std::string title;
    std::string icon;

    // Follows "You have " and "I have "; the hint is for the popup alone.
    std::string deed;
    std::string hint;
    bool earnsAchievements = true;
};

Action Checkout(Sale sale, Action onBought)
{
    return [=] {
        if (!Steps::Pay(sale.due))
            return;
        sale.deliver();
        onBought();
        Steps::Conclude({.title = sale.title,
                         .text = "You have " + sale.deed + sale.hint,
                         .story = "I have " + sale.deed,
                         .icon = sale.icon});
        if (sale.earnsAchievements)
            Steps::CheckAchievements();
    };
}

template <class Vehicle>
void Register(const Ref<Vehicle>& vehicle, std::vector<Ref<Vehicle>>& owned)
{
    vehicle->SetUID(engine::NewGuid());
    vehicle->SetOriginalPurchasePrice(vehicle->Price());
    owned.push_back(vehicle);
    Steps::EnterInBooks(vehicle->Price(), vehicle->MaintenanceCost());
}

void DeliverCar(const ShopOffer& offer)
{
    const auto car = New<VehicleCar>(offer.title, offer.categoryItem, offer.description, offer.topSpeed, offer.upkeep,
                                     static_cast<int>(offer.price), offer.age, offer.condition, offer.iconLeft,
                                     offer.iconRight, offer.prefabName);
    Register(car, Steps::Holdings().CarsDataList());
    VehicleService::Park(*car, Steps::Holdings());
    if (SceneHelperService::IfSceneIsHouseOrCity())
        CarGarageHome::PlaceBoughtCar(*car);
}

void DeliverBoat(const ShopOffer& offer)
{
    Register(offer.boat, Steps::Holdings().BoatsDataList());
}

void DeliverAircraft(const ShopOffer& offer)
{
    Register(offer.aircraft, Steps::Holdings().AircraftsDataList());
}

void DeliverClothes(const ShopOffer& offer)
{
    const auto item =
        New<InventoryItemData>(offer.title, offer.categoryItem, offer.iconLeft, offer.prefabName, offer.wardrobeIndex);
    engine::Log("_cellViews[index].iconLeft: " + offer.iconLeft);
    InventoryDataService::AddItemToInventory(Steps::Player(), item, false);
}

void DeliverGoods(const ShopOffer& offer)
{
    const auto item = New<InventoryItemData>(offer.title, offer.categoryItem, offer.iconLeft, offer.prefabName,
                                             offer.description, offer.condition);
    InventoryDataService::AddItemToInventory(Steps::Player(), item, false);
}

void DeliverPet(const ShopOffer& offer)
{
    const PetType species = offer.categoryItem == "Cat"   ? PetType::Cat
                            : offer.categoryItem == "Dog" ? PetType::Dog
                                                          : PetType::FarmAnimal;
    const auto player = Steps::Player();
    const auto pet = New<PetCharacter>(true, PetDataService::DrawName(species == PetType::Dog, offer.isMale),
                                       offer.title, offer.iconLeft, offer.prefabName,
                                       offer.isMale ? GenderType::Male : GenderType::Female, offer.age, species);
    pet->SetOwnerUID(player->IdentityString());
    pet->SetLocation(PlayerLocation());
    PetDataService::DrawStats(*pet);
    pet->SetMonthlyExpense(offer.upkeep);
    FinancesDataService::AddMonthlyOutflowToCharacter(player, offer.upkeep, false);
    PetDataService::AddPetToCharacterData(player, pet, false);
}

std::string Priced(std::string_view name, const ShopOffer& offer)
{
    return fmt::format("{} for {}", name, Steps::Amount(offer.price));
}

// "Beagle (male Dog)".
std::string PetName(const ShopOffer& offer)
{
    return fmt::format("{} ({} {})", offer.title, offer.isMale ? "male" : "female", offer.categoryItem);
}

bool SellsPets(ShopType shop)
{
    return engine::IsOneOf(shop, {ShopType::Cats, ShopType::Dogs, ShopType::FarmAnimals});
}

Sale SaleOf(ShopType shop, const ShopOffer& offer)
{
    const std::string deed = "purchased " + Priced(SellsPets(shop) ? PetName(offer) : offer.title, offer) + ".";
    const auto sale = [&](void (*deliver)(const ShopOffer&), const char* title, const char* icon, const char* hint) {
        return Sale{offer.price, [=] { deliver(offer); }, title, icon, deed, hint, shop != ShopType::Clothes};
    };
    switch (shop) {
    case ShopType::Cars:
        return sale(DeliverCar, "+1 Garage", "Icons/QuestionIcons/007-car",
                    " \n You can find it in your home's garage.");
    case ShopType::Boats:
        return sale(DeliverBoat, "New Boat", "Icons/Interactions/icon_interaction_shopping_boats", "");
    case ShopType::Aircrafts:
        return sale(DeliverAircraft, "New Aircraft", "Icons/Interactions/icon_interaction_shopping_aircrafts", "");
    case ShopType::Clothes: return sale(DeliverClothes, "Shopping", "Icons/QuestionIcons/129-polo-shirt", WardrobeHint);
    case ShopType::Weapons:
        return sale(DeliverGoods, "Shopping", "Icons/Interactions/icon_interaction_shopping_weapons", WardrobeHint);
    case ShopType::Items:
        return sale(DeliverGoods, "Shopping", "Icons/Interactions/icon_interaction_shopping_items", "");
    default:
        return sale(DeliverPet, "Shopping", "Icons/QuestionIcons/1002-dog",
                    " \n You can find it in relationships section.");
    }
}

Dialog QuestionOf(ShopType shop, const ShopOffer& offer)
{
    Dialog question{.title = "Purchase", .icon = Steps::MoneyIcon};
    if (SellsPets(shop)) {
        question.title = "Purchase Pet";
        question.message = fmt::format("Do you want to buy \n {}?\nMonthly Expense: {}{}",
                                       Priced(PetName(offer), offer), Steps::Player()->Currency(), offer.upkeep);
    } else if (engine::IsOneOf(shop, {ShopType::Cars, ShopType::Boats, ShopType::Aircrafts})) {
        question.message = "Do you want to Buy \n " + Priced(offer.title, offer) + "?";
        question.positive = "Buy";
        question.negative = "Cancel";
        question.onClose = [] {};
    } else {
        const std::string name =
            shop == ShopType::Clothes ? offer.title : fmt::format("{} ({})", offer.title, offer.description);
        question.message = "Do you want to buy \n " + Priced(name, offer) + "?";
    }
    return question;
}

bool IsOwned(const ShopOffer& offer)
{
    const auto& inventory = Steps::Player()->CharacterInventoryData();
    return inventory && std::ranges::any_of(inventory->InventoryItemsData(),
                                            [&](const auto& item) { return item->Title() == offer.title; });
}

Sale SaleOfHome(const ShopOffer& offer, Way way)
{
    Sale sale{.due = ShopPurchase::DueAtOnce(way, offer.price),
              .deliver = [=] { ShopPurchase::ProcessPropertyTransaction(offer, way); },
              .title = "+1 Property",
              .icon = HouseIcon,
              .deed = "purchased " + Priced(offer.title, offer) + ".",
              .hint = " \n You can find it in your assets view.",
              .earnsAchievements = way != Way::Mortgage};
    if (way != Way::Purchase) {
        const bool isRent = way == Way::Rent;
        sale.title = isRent ? "Property Renting" : "Property Mortgage";
        sale.deed = fmt::format("started {} {} for {} per month.", isRent ? "renting" : "mortgaging", offer.title,
                                Steps::Amount(ShopPurchase::MonthlyPayment(way, offer.price)));
        sale.hint += fmt::format(" \nMake sure to pay {} on time.", isRent ? "rent" : "mortgage");
    }
    return sale;
}

void OfferHome(const ShopOffer& offer, const Action& onBought)
{
    const auto monthly = [&](Way way) { return Steps::Amount(ShopPurchase::MonthlyPayment(way, offer.price)); };
    ConfirmDialogUI::Ask(
        {.title = "Property Inquiry",
         .message = fmt::format("How do you want to get {}? \n\n<b>Buy</b>: {} \n\n<b>Mortgage</b>: {} "
                                "p/m \n\n<b>Rent</b>: {} p/m \n(No maintenance costs)\n  ",
                                offer.title, Steps::Amount(offer.price), monthly(Way::Mortgage), monthly(Way::Rent)),
         .icon = HouseIcon,
         .positive = "Mortgage",
         .negative = "Buy",
         .third = "Rent",
         .onPositive = Checkout(SaleOfHome(offer, Way::Mortgage), onBought),
         .onNegative = Checkout(SaleOfHome(offer, Way::Purchase), onBought),
         .onThird = Checkout(SaleOfHome(offer, Way::Rent), onBought),
         .onClose = [] {}});
}

Ref<HouseData> BuildHouse(const ShopOffer& offer, Way way)
{
    const int price = static_cast<int>(offer.price);
    const auto house =
        New<HouseData>(offer.title, offer.houseNumber, offer.description, offer.prefabName, offer.iconLeft, price,
                       offer.age, offer.condition, offer.upkeep, PropertyOwnerType::Own);
    house->AssignIdentityAndGarage();
    if (way == Way::Rent) {
        house->SetPropertyOwner(PropertyOwnerType::Rent);
        house->SetRentalPaymentPerMonth(ShopPurchase::MonthlyPayment(way, price));
        house->SetMaintenanceCost(0);
        return house;
    }
    house->SetOriginalPurchasePrice(price);
    if (way == Way::Mortgage) {
        house->SetPropertyOwner(PropertyOwnerType::Mortgage);
        house->SetMortgagePaymentPerMonth(ShopPurchase::MonthlyPayment(way, price));
        house->SetMortgageValueRemaining(price - ShopPurchase::DueAtOnce(way, price));
    }
    return house;
}

} // namespace

void ShopPurchase::Offer(ShopType shop, const ShopOffer& offer, Action onBought)
{
    if (shop == ShopType::Houses)
        return OfferHome(offer, onBought);
    if ((shop == ShopType::Clothes || shop == ShopType::Weapons) && IsOwned(offer))
        return SupportPopup::LoadAndShowSupportPopupInfo("Item Found", "You already have that item in your inventory.");

    Dialog question = QuestionOf(shop, offer);
    question.onPositive = Checkout(SaleOf(shop, offer), std::move(onBought));
    ConfirmDialogUI::Ask(std::move(question));
}

int64_t ShopPurchase::MonthlyPayment(Way way, int64_t price)
{
    return way == Way::Purchase ? 0 : price / (way == Way::Rent ? 500 : 600);
}

int64_t ShopPurchase::DueAtOnce(Way way, int64_t price)
{
    return way == Way::Purchase ? price : 12 * MonthlyPayment(way, price);
}

void ShopPurchase::ProcessPropertyTransaction(const ShopOffer& offer, Way way)
{
    const auto house = BuildHouse(offer, way);
    const auto player = Steps::Player();
    player->HousesReservedData()->ReservedHousesInCityLondon()[house->HouseNumber()] = true;
    player->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);

    PropertyData& holdings = Steps::Holdings();
    if (std::ranges::none_of(holdings.HousesDataList(), &HouseData::DoesCharacterLiveInThisProperty))
        HouseService::MoveInto(house);
    holdings.AddToHousesDataList(house);
    holdings.IncreaseTotalCarsCapacity(engine::Count(house->GarageCarsUIDs()));

    // Only now, because the net worth counts the mortgages of the houses in the list.
    if (way != Way::Rent) {
        holdings.SetHasPurchasedAnyHouse(true);
        Steps::EnterInBooks(house->ValuePrice(), house->MaintenanceCost());
    }
}

} // namespace TOVRENNA_FILES::Scripts
