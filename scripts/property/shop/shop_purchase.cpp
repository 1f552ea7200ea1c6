#include "scripts/property/shop/shop_purchase.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/property/asset_steps.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/records/houses_reserved_data.h"
#include "scripts/property/vehicles/vehicle_service.h"

#include <algorithm>
#include <fmt/core.h>
#include <memory>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Steps = AssetSteps;
using Way = ShopPurchase::PropertyPurchaseType;
using CellView = ShopPurchase::CellView;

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
    // A hint and a title that only the delivery knows, such as where a car was parked.
    std::shared_ptr<const std::string> deliveredHint;
    std::shared_ptr<const std::string> deliveredTitle;
};

Action Checkout(Sale sale, Action onBought)
{
    return [=] {
        if (!Steps::Pay(sale.due))
            return;
        sale.deliver();
        Steps::ConcludePurchase(
            {.title = sale.deliveredTitle ? *sale.deliveredTitle : sale.title,
             .text = "You have " + sale.deed + sale.hint + (sale.deliveredHint ? *sale.deliveredHint : ""),
             .story = "I have " + sale.deed,
             .icon = sale.icon});
        if (sale.earnsAchievements)
            Steps::CheckAchievements();
        // The shop closes last, once the purchase is told and saved.
        onBought();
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

Ref<VehicleCar> DeliverCar(const CellView& cell, const Ref<PropertyData>& garages)
{
    const auto car =
        New<VehicleCar>(cell.title, cell.categoryItem, cell.value_01, cell.value_04, cell.value_05, cell.value_06,
                        cell.value_02, cell.value_03, cell.iconLeft, cell.iconRight, cell.value_07);
    Register(car, Steps::Holdings().CarsDataList());
    VehicleService::Park(*car, garages ? *garages : Steps::Holdings());
    // Bought while the town or the house is open, the car is set down there at once by the town's own garage code:
    // by the house whose garage took it, else in the street by the player. The town is built by our own code, so no
    // fixed point of the world stands by a garage, and a car is built from its catalogue row with its own lighter
    // far form, so there is no detailed or plain template to choose between.
    if (SceneHelperService::IfSceneIsHouseOrCity())
        CarGarageHome::PlaceBoughtCar(*car);
    return car;
}

void DeliverClothes(const CellView& cell)
{
    const auto item =
        New<InventoryItemData>(cell.title, cell.categoryItem, cell.iconLeft, cell.value_07, cell.value_02);
    engine::Log("_cellViews[index].iconLeft: " + cell.iconLeft);
    InventoryDataService::AddItemToInventory(Steps::Player(), item, false);
}

void DeliverGoods(const CellView& cell)
{
    const auto item = New<InventoryItemData>(cell.title, cell.categoryItem, cell.iconLeft, cell.value_07, cell.value_01,
                                             cell.value_03);
    InventoryDataService::AddItemToInventory(Steps::Player(), item, false);
}

bool IsMale(const CellView& pet)
{
    return pet.value_01 == "Male";
}

// Any kind that is neither a cat nor a farm animal is sold as a dog.
PetType SpeciesOf(const CellView& pet)
{
    return pet.categoryItem == "Cat"           ? PetType::Cat
           : pet.categoryItem == "Farm Animal" ? PetType::FarmAnimal
                                               : PetType::Dog;
}

void DeliverPet(const CellView& cell)
{
    const PetType species = SpeciesOf(cell);
    const auto player = Steps::Player();
    const bool isMale = IsMale(cell);
    const auto pet =
        New<PetCharacter>(true, PetDataService::DrawName(species == PetType::Dog, isMale), cell.title, cell.iconLeft,
                          cell.value_07, isMale ? GenderType::Male : GenderType::Female, cell.value_02, species);
    pet->SetOwnerUID(player->IdentityString());
    pet->SetLocation(PlayerLocation());
    PetDataService::DrawStats(*pet);
    pet->SetMonthlyExpense(cell.value_05);
    FinancesDataService::AddMonthlyOutflowToCharacter(player, cell.value_05, false);
    PetDataService::AddPetToCharacterData(player, pet, false);
}

std::string Priced(std::string_view name, int64_t price)
{
    return fmt::format("{} for {}", name, Steps::Amount(price));
}

// "Beagle (male Dog)".
std::string PetName(const CellView& cell)
{
    return fmt::format("{} ({} {})", cell.title, IsMale(cell) ? "male" : "female", SpacedName(SpeciesOf(cell)));
}

bool SellsPets(ShopType shop)
{
    return engine::IsOneOf(shop, {ShopType::Cats, ShopType::Dogs, ShopType::FarmAnimals});
}

Sale SaleOf(ShopType shop, const CellView& cell, const Ref<PropertyData>& garages)
{
    const std::string deed = "purchased " + Priced(SellsPets(shop) ? PetName(cell) : cell.title, cell.value_06) + ".";
    const auto sale = [&](void (*deliver)(const CellView&), const char* title, const char* icon, const char* hint) {
        return Sale{cell.value_06, [=] { deliver(cell); }, title, icon, deed, hint, shop != ShopType::Clothes};
    };
    switch (shop) {
    case ShopType::Cars: {
        const auto where = std::make_shared<std::string>();
        const auto title = std::make_shared<std::string>("+1 Garage");
        const auto deliver = [=] {
            const Ref<VehicleCar> car = DeliverCar(cell, garages);
            *where = VehicleService::WhereItIsParked(*car, garages ? *garages : Steps::Holdings());
            *title = VehicleService::ArrivalTitle(*car);
        };
        return Sale{cell.value_06, deliver, "+1 Garage", "Icons/QuestionIcons/007-car", deed, "", true, where, title};
    }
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

std::vector<Ref<Boat>>& Owned(const Boat&)
{
    return Steps::Holdings().BoatsDataList();
}

std::vector<Ref<Aircraft>>& Owned(const Aircraft&)
{
    return Steps::Holdings().AircraftsDataList();
}

// The player gets a new record made from the one on offer, which stays the shop's.
Ref<Boat> Delivered(const Boat& offer)
{
    return New<Boat>(offer.Title(), offer.Description(), offer.Make(), offer.Model(), offer.CategoryItem(),
                     offer.Type(), offer.PassengerCapacity(), offer.MaxSpeedKnots(), offer.LengthFeet(),
                     offer.MaintenanceCost(), offer.Price(), offer.Age(), offer.Condition(), offer.IconPath(),
                     offer.PrefabName());
}

Ref<Aircraft> Delivered(const Aircraft& offer)
{
    return New<Aircraft>(offer.Title(), offer.Description(), offer.Make(), offer.Model(), offer.CategoryItem(),
                         offer.Type(), offer.PassengerCapacity(), offer.TopSpeed(), offer.MaxAltitude(), offer.Range(),
                         offer.MaintenanceCost(), offer.Price(), offer.Age(), offer.Condition(), offer.IconPath(),
                         offer.PrefabName());
}

template <class Craft>
Sale SaleOfCraft(const Ref<Craft>& craft, const char* title, const char* icon)
{
    return Sale{craft->Price(),
                [=] { Register(Delivered(*craft), Owned(*craft)); },
                title,
                icon,
                "purchased " + Priced(MakeAndModel(*craft), craft->Price()) + ".",
                ""};
}

// Cars, boats and aircraft are asked for with a Buy and a Cancel. The question says "buy" in the middle of the
// sentence, as it does for every other kind, where the vehicles' had the slip "Buy".
Dialog VehicleQuestion(std::string_view name, int64_t price)
{
    return {.Title = "Purchase",
            .Message = "Do you want to buy \n " + Priced(name, price) + "?",
            .icon = Steps::MoneyIcon,
            .PositiveButtonText = "Buy",
            .NegativeButtonText = "Cancel",
            .CloseButtonClickAction = VibrationService::VibrateHaptic};
}

Dialog QuestionOf(ShopType shop, const CellView& cell)
{
    if (shop == ShopType::Cars)
        return VehicleQuestion(cell.title, cell.value_06);
    Dialog question{.Title = "Purchase", .icon = Steps::MoneyIcon};
    if (SellsPets(shop)) {
        question.Title = "Purchase Pet";
        question.Message =
            fmt::format("Do you want to buy \n {}?\nMonthly Expense: {}{}", Priced(PetName(cell), cell.value_06),
                        Steps::Player()->Currency(), cell.value_05);
    } else {
        const std::string name =
            shop == ShopType::Clothes ? cell.title : fmt::format("{} ({})", cell.title, cell.value_01);
        question.Message = "Do you want to buy \n " + Priced(name, cell.value_06) + "?";
    }
    return question;
}

// Owned only when an item of that very title is held. Matched as a part of an owned title, a "Cap" would be
// refused as already held by a player who owns a "Red Cap Deluxe" and no cap: a plainly wrong answer, mended by
// asking for the whole title.
bool IsOwned(const CellView& cell, const Ref<InventoryData>& held)
{
    const Ref<InventoryData> inventory = held ? held : Steps::Player()->CharacterInventoryData();
    return inventory && std::ranges::any_of(inventory->InventoryItemsData(),
                                            [&](const auto& item) { return item->Title() == cell.title; });
}

Sale SaleOfHome(const CellView& cell, Way way)
{
    Sale sale{.due = ShopPurchase::DueAtOnce(way, cell.value_06),
              .deliver = [=] { ShopPurchase::ProcessPropertyTransaction(cell, way); },
              .title = "+1 Property",
              .icon = HouseIcon,
              .deed = "purchased " + Priced(cell.title, cell.value_06) + ".",
              .hint = " \n You can find it in your assets view.",
              .earnsAchievements = way != Way::Mortgage};
    // "You have started mortgaging ... per month. \n You can find it in your assets view. \nMake sure to pay mortgage
    // on time." and the like for renting.
    if (way != Way::Purchase) {
        const bool isRent = way == Way::Rent;
        sale.title = isRent ? "Property Renting" : "Property Mortgage";
        sale.deed = fmt::format("started {} {} for {} per month.", isRent ? "renting" : "mortgaging", cell.title,
                                Steps::Amount(ShopPurchase::MonthlyPayment(way, cell.value_06)));
        sale.hint += fmt::format(" \nMake sure to pay {} on time.", isRent ? "rent" : "mortgage");
    }
    return sale;
}

void OfferHome(const CellView& cell, const Action& onBought)
{
    const auto monthly = [&](Way way) { return Steps::Amount(ShopPurchase::MonthlyPayment(way, cell.value_06)); };
    // Each of the three ways gives the haptic tap before it is paid for, and so does closing the question.
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "Property Inquiry",
         .Message = fmt::format("How do you want to get {}? \n\n<b>Buy</b>: {} \n\n<b>Mortgage</b>: {} "
                                "p/m \n\n<b>Rent</b>: {} p/m \n(No maintenance costs)\n  ",
                                cell.title, Steps::Amount(cell.value_06), monthly(Way::Mortgage), monthly(Way::Rent)),
         .icon = HouseIcon,
         .PositiveButtonText = "Mortgage",
         .NegativeButtonText = "Buy",
         .ThirdButtonText = "Rent",
         .PositiveButtonClickAction = Checkout(SaleOfHome(cell, Way::Mortgage), onBought),
         .NegativeButtonClickAction = Checkout(SaleOfHome(cell, Way::Purchase), onBought),
         .ThirdButtonClickAction =
             [rent = Checkout(SaleOfHome(cell, Way::Rent), onBought)] {
                 VibrationService::VibrateHaptic();
                 rent();
             },
         .CloseButtonClickAction = VibrationService::VibrateHaptic});
}

// The house number comes back from the text the card showed; one that does not read as a number is 0.
Ref<HouseData> BuildHouse(const CellView& cell, Way way)
{
    const int price = cell.value_06;
    const int number = static_cast<int>(engine::ParseInteger(cell.value_01).value_or(0));
    const auto house = New<HouseData>(cell.title, number, cell.categoryItem, cell.value_07, cell.iconLeft, price,
                                      cell.value_02, cell.value_03, cell.value_05, PropertyOwnerType::Own);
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

void ShopPurchase::Offer(ShopType shop, const CellView& cell, Action onBought, Held held)
{
    if (shop == ShopType::Houses)
        return OfferHome(cell, onBought);
    if ((shop == ShopType::Clothes || shop == ShopType::Weapons) && IsOwned(cell, held.inventory))
        return SupportPopup::LoadAndShowSupportPopupInfo("Item Found", "You already have that item in your inventory.");

    Dialog question = QuestionOf(shop, cell);
    question.PositiveButtonClickAction = Checkout(SaleOf(shop, cell, held.property), std::move(onBought));
    ConfirmDialogUI::AskWithHaptic(std::move(question));
}

void ShopPurchase::Offer(const Ref<Boat>& boat, Action onBought)
{
    Dialog question = VehicleQuestion(MakeAndModel(*boat), boat->Price());
    question.PositiveButtonClickAction = Checkout(
        SaleOfCraft(boat, "New Boat", "Icons/Interactions/icon_interaction_shopping_boats"), std::move(onBought));
    ConfirmDialogUI::AskWithHaptic(std::move(question));
}

void ShopPurchase::Offer(const Ref<Aircraft>& aircraft, Action onBought)
{
    Dialog question = VehicleQuestion(MakeAndModel(*aircraft), aircraft->Price());
    question.PositiveButtonClickAction =
        Checkout(SaleOfCraft(aircraft, "New Aircraft", "Icons/Interactions/icon_interaction_shopping_aircrafts"),
                 std::move(onBought));
    ConfirmDialogUI::AskWithHaptic(std::move(question));
}

int64_t ShopPurchase::MonthlyPayment(Way way, int64_t price)
{
    return way == Way::Purchase ? 0 : price / (way == Way::Rent ? 500 : 600);
}

int64_t ShopPurchase::DueAtOnce(Way way, int64_t price)
{
    return way == Way::Purchase ? price : 12 * MonthlyPayment(way, price);
}

void ShopPurchase::ProcessPropertyTransaction(const CellView& cell, Way way)
{
    const auto house = BuildHouse(cell, way);
    const auto player = Steps::Player();
    player->HousesReservedData()->ReservedHousesInCityLondon()[house->HouseNumber()] = true;
    player->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);

    PropertyData& holdings = Steps::Holdings();
    if (std::ranges::none_of(holdings.HousesDataList(), &HouseData::DoesCharacterLiveInThisProperty))
        HouseService::MoveInto(house);
    holdings.AddToHousesDataList(house);
    holdings.IncreaseTotalCarsCapacity(engine::Count(house->GarageCarsUIDs()));

    // Only now, because the net worth counts the mortgages of the houses in the list: entered before the house joins
    // it, a mortgaged house would add its price to the net worth without its debt, a plainly wrong figure; mended by
    // the order. A house bought or mortgaged also marks the life as one that has bought a house: that flag is what
    // keeps an owner from being sent back to the parents after a break-up, and without it being set here nothing
    // would ever set it, so every owner would be; mended here.
    if (way != Way::Rent) {
        holdings.SetHasPurchasedAnyHouse(true);
        Steps::EnterInBooks(house->ValuePrice(), house->MaintenanceCost());
    }
}

} // namespace TOVRENNA_FILES::Scripts
