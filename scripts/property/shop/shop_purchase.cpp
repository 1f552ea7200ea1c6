// The shop's till: a card's button asks the player, takes the money, hands the goods over and tells the story.
#include "scripts/property/shop/shop_list.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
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
#include "scripts/foundation/sound_service.h"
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
using Way = ShopListView::PropertyPurchaseType;
using CellView = ShopListView::CellView;
using Finances = FinancesDataService;

constexpr const char* HouseIcon = "Icons/QuestionIcons/050-house";
constexpr const char* WardrobeHint = " \n You can equip it in the character section.";

// What is said once a purchase is paid for and handed over.
struct Told {
    std::string title;
    std::string icon;

    // Follows "You have " and "I have "; the hint is for the popup alone.
    std::string deed;
    std::string hint;
};

// The common steps after the kind's own: the screens close, the result is queued and written, which saves the life,
// the main screen is brought up to date and the result shown; the achievements are checked for every kind but
// clothes, and mortgaged homes.
void Conclude(const Told& told, bool checksAchievements)
{
    Steps::ConcludePurchase({.title = told.title,
                             .text = "You have " + told.deed + told.hint,
                             .story = "I have " + told.deed,
                             .icon = told.icon});
    if (checksAchievements)
        Steps::CheckAchievements();
}

std::string Priced(std::string_view name, int64_t price)
{
    return fmt::format("{} for {}", name, Steps::Amount(price));
}

// The kind and sex of a pet on offer, worked out as its question is asked.
struct PetFacts {
    GenderType gender;
    PetType species;
};

// Any kind that is neither a cat nor a farm animal is sold as a dog.
PetFacts PetFactsOf(const CellView& pet)
{
    return {pet.value_01 == "Male" ? GenderType::Male : GenderType::Female, pet.categoryItem == "Cat" ? PetType::Cat
                                                                            : pet.categoryItem == "Farm Animal"
                                                                                ? PetType::FarmAnimal
                                                                                : PetType::Dog};
}

// "Beagle (male Dog)".
std::string PetName(const CellView& cell, const PetFacts& pet)
{
    return fmt::format("{} ({} {})", cell.title, pet.gender == GenderType::Male ? "male" : "female",
                       SpacedName(pet.species));
}

// Owned only when an item of that very title is held. Matched as a part of an owned title, a "Vardek 17" would be
// refused as already held by a player who owns a "Vardek 17 Competition" and no other: a plainly wrong answer, mended
// by asking for the whole title.
bool IsOwned(const CellView& cell, const Ref<InventoryData>& held)
{
    const Ref<InventoryData> inventory = held ? held : Steps::Player()->CharacterInventoryData();
    return inventory && std::ranges::any_of(inventory->InventoryItemsData(),
                                            [&](const auto& item) { return item->Title() == cell.title; });
}

// Cars, boats and aircraft are asked for with a Buy and a Cancel, and a close button that only dismisses. The question
// says "buy" in the middle of the sentence, as it does for every other kind, where the vehicles' had the slip "Buy".
Dialog VehicleQuestion(std::string_view name, int64_t price)
{
    return {.Title = "Purchase",
            .Message = "Do you want to buy \n " + Priced(name, price) + "?",
            .icon = Steps::MoneyIcon,
            .PositiveButtonText = "Buy",
            .NegativeButtonText = "Cancel",
            .CloseButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }};
}

void Pay(const Ref<TransportAsset>& vehicle)
{
    Finances finances;
    vehicle->SetOriginalPurchasePrice(vehicle->Price());
    finances.AddMonthlyOutflowToCharacter(Steps::Player(), vehicle->MaintenanceCost(), false);
    finances.AddAssetWorthToCharacter(Steps::Player(), vehicle->Price(), false);
    finances.UpdateNetWorthOfCharacter(Steps::Player(), false);
    vehicle->SetUID(engine::NewGuid());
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

void AddToHeld(const Ref<Boat>& boat)
{
    Steps::Holdings().AddToBoatsDataList(boat);
}

void AddToHeld(const Ref<Aircraft>& aircraft)
{
    Steps::Holdings().AddToAircraftsDataList(aircraft);
}

// The car's popup says where it went. A car that found no garage place is not announced as "+1 Garage", nor said to
// be in the home's garage, and one parked at another house is not said to be at home: that would tell the player of
// a garage that does not hold it, a plainly wrong text mended with the car's own place (VehicleService).
Told CarTold(const CellView& cell, const VehicleCar& car, const PropertyData& garages)
{
    VehicleService vehicles;
    return {vehicles.ArrivalTitle(car), "Icons/QuestionIcons/007-car",
            "purchased " + Priced(cell.title, cell.value_06) + ".", vehicles.WhereItIsParked(car, garages)};
}

} // namespace

// Boats and aircraft are bought from their own lists, every other offer from the cells'.
void ShopListView::BuyBtnClicked(int index, bool isBoatOrAircraft)
{
    engine::Log(fmt::format("Buy btn index: {}", index));
    VibrationService::Instance().VibrateHaptic();
    SoundService::Instance().PlaySoundFromGameObjectAudioSource(Owner());
    const ShopType kind = Model().ViewType;
    const int64_t price = isBoatOrAircraft ? 0 : _cellViews.at(index).value_06;
    const Handle<ShopListView> shop(this);
    // Each answer reaches the shop through its handle: the purchase happens only while the shop that asked is open.
    const auto answer = [shop](void (ShopListView::*step)(int, int64_t), int at, int64_t amount) -> Action {
        return [=] {
            if (shop)
                (shop.Get()->*step)(at, amount);
        };
    };

    switch (kind) {
    case ShopType::Cars: {
        Dialog question = VehicleQuestion(_cellViews.at(index).title, price);
        question.PositiveButtonClickAction = answer(&ShopListView::PurchaseCar, index, price);
        ConfirmDialogUI::AskWithHaptic(std::move(question));
        return;
    }
    case ShopType::Boats:
    case ShopType::Aircrafts: {
        const TransportAsset& offer = kind == ShopType::Boats
                                          ? static_cast<const TransportAsset&>(*_boatsToBeUsed.at(index))
                                          : *_aircraftsToBeUsed.at(index);
        Dialog question = VehicleQuestion(MakeAndModel(offer), offer.Price());
        question.PositiveButtonClickAction = answer(&ShopListView::PurchaseBoatOrAircraft, index, offer.Price());
        ConfirmDialogUI::AskWithHaptic(std::move(question));
        return;
    }
    case ShopType::Clothes:
    case ShopType::Weapons:
    case ShopType::Items: {
        const CellView& cell = _cellViews.at(index);
        if (kind != ShopType::Items && IsOwned(cell, _inventoryData))
            return SupportPopup().LoadAndShowSupportPopupInfo("Item Found",
                                                              "You already have that item in your inventory.");
        const std::string name =
            kind == ShopType::Clothes ? cell.title : fmt::format("{} ({})", cell.title, cell.value_01);
        ConfirmDialogUI::AskWithHaptic(
            {.Title = "Purchase",
             .Message = "Do you want to buy \n " + Priced(name, price) + "?",
             .icon = Steps::MoneyIcon,
             .PositiveButtonClickAction = answer(&ShopListView::PurchaseGoods, index, price)});
        return;
    }
    case ShopType::Cats:
    case ShopType::FarmAnimals:
    case ShopType::Dogs: {
        const CellView& cell = _cellViews.at(index);
        const PetFacts pet = PetFactsOf(cell);
        ConfirmDialogUI::AskWithHaptic(
            {.Title = "Purchase Pet",
             .Message = fmt::format("Do you want to buy \n {}?\nMonthly Expense: {}{}",
                                    Priced(PetName(cell, pet), price), Steps::Player()->Currency(), cell.value_05),
             .icon = Steps::MoneyIcon,
             .PositiveButtonClickAction = [shop, index, price, pet] {
                 if (shop)
                     shop.Get()->PurchasePet(index, price, pet.gender, pet.species);
             }});
        return;
    }
    case ShopType::Houses: return OfferProperty(index, price);
    // A kind of shop that sells nothing of its own, as jewellery or a salon, only brings the balance up to date.
    default: return SetupBankAccountView();
    }
}

void ShopListView::PurchaseCar(int index, int64_t price)
{
    Finances finances;
    if (!Steps::Pay(price))
        return;
    const CellView& cell = _cellViews.at(index);
    const auto car =
        New<VehicleCar>(cell.title, cell.categoryItem, cell.value_01, cell.value_04, cell.value_05, cell.value_06,
                        cell.value_02, cell.value_03, cell.iconLeft, cell.iconRight, cell.value_07);
    car->SetOriginalPurchasePrice(price);
    finances.AddMonthlyOutflowToCharacter(Steps::Player(), cell.value_05, false);
    finances.AddAssetWorthToCharacter(Steps::Player(), price, false);
    finances.UpdateNetWorthOfCharacter(Steps::Player(), false);
    car->SetUID(engine::NewGuid());
    Steps::Holdings().AddToCarsDataList(car);
    PropertyData& garages = _characterPropertyData ? *_characterPropertyData : Steps::Holdings();
    VehicleService().Park(*car, garages);
    // Bought while the town or the house is open, the car is set down there at once by the town's own garage code:
    // by the house whose garage took it, else in the street by the player. The town is built by our own code, so no
    // fixed point of the world stands by a garage, and a car is built from its catalogue row with its own lighter
    // far form, so there is no detailed or plain template to choose between.
    if (SceneHelperService().IfSceneIsHouseOrCity())
        CarGarageHome::PlaceBoughtCar(*car);
    Conclude(CarTold(cell, *car, garages), true);
    FinishPurchase();
}

void ShopListView::PurchaseBoatOrAircraft(int index, int64_t price)
{
    if (!Steps::Pay(price))
        return;
    const bool isBoat = Model().ViewType == ShopType::Boats;
    const TransportAsset& offer =
        isBoat ? static_cast<const TransportAsset&>(*_boatsToBeUsed.at(index)) : *_aircraftsToBeUsed.at(index);
    if (isBoat) {
        const Ref<Boat> boat = Delivered(*_boatsToBeUsed.at(index));
        Pay(boat);
        AddToHeld(boat);
    } else {
        const Ref<Aircraft> aircraft = Delivered(*_aircraftsToBeUsed.at(index));
        Pay(aircraft);
        AddToHeld(aircraft);
    }
    Conclude({isBoat ? "New Boat" : "New Aircraft",
              isBoat ? "Icons/Interactions/icon_interaction_shopping_boats"
                     : "Icons/Interactions/icon_interaction_shopping_aircrafts",
              "purchased " + Priced(MakeAndModel(offer), offer.Price()) + ".", ""},
             true);
    FinishPurchase();
}

void ShopListView::PurchaseGoods(int index, int64_t price)
{
    if (!Steps::Pay(price))
        return;
    const CellView& cell = _cellViews.at(index);
    const ShopType kind = Model().ViewType;
    if (kind == ShopType::Clothes) {
        const auto item =
            New<InventoryItemData>(cell.title, cell.categoryItem, cell.iconLeft, cell.value_07, cell.value_02);
        engine::Log("_cellViews[index].iconLeft: " + cell.iconLeft);
        InventoryDataService().AddItemToInventory(Steps::Player(), item, false);
    } else {
        const auto item = New<InventoryItemData>(cell.title, cell.categoryItem, cell.iconLeft, cell.value_07,
                                                 cell.value_01, cell.value_03);
        InventoryDataService().AddItemToInventory(Steps::Player(), item, false);
    }
    const std::string deed = "purchased " + Priced(cell.title, cell.value_06) + ".";
    switch (kind) {
    case ShopType::Clothes:
        Conclude({"Shopping", "Icons/QuestionIcons/129-polo-shirt", deed, WardrobeHint}, false);
        break;
    case ShopType::Weapons:
        Conclude({"Shopping", "Icons/Interactions/icon_interaction_shopping_weapons", deed, WardrobeHint}, true);
        break;
    default: Conclude({"Shopping", "Icons/Interactions/icon_interaction_shopping_items", deed, ""}, true);
    }
    FinishPurchase();
}

void ShopListView::PurchasePet(int index, int64_t price, GenderType gender, PetType species)
{
    PetDataService pets;
    if (!Steps::Pay(price))
        return;
    const CellView& cell = _cellViews.at(index);
    const auto player = Steps::Player();
    const std::string name = DrawPetName(species == PetType::Dog, gender == GenderType::Male);
    const auto pet =
        New<PetCharacter>(true, name, cell.title, cell.iconLeft, cell.value_07, gender, cell.value_02, species);
    pet->SetOwnerUID(player->IdentityString());
    pet->SetLocation(PlayerLocation());
    DrawPetStats(*pet);
    pet->SetMonthlyExpense(cell.value_05);
    Finances().AddMonthlyOutflowToCharacter(player, cell.value_05, false);
    pets.AddPetToCharacterData(player, pet, false);
    Conclude({"Shopping", "Icons/QuestionIcons/1002-dog",
              "purchased " + Priced(PetName(cell, {gender, species}), cell.value_06) + ".",
              " \n You can find it in relationships section."},
             true);
    FinishPurchase();
}

// The shop goes last, once the purchase is told and saved.
void ShopListView::FinishPurchase()
{
    mainPrefabContainer->Destroy();
}

int64_t ShopListView::MonthlyPayment(PropertyPurchaseType way, int64_t price)
{
    return way == Way::Purchase ? 0 : price / (way == Way::Rent ? 500 : 600);
}

int64_t ShopListView::DueAtOnce(PropertyPurchaseType way, int64_t price)
{
    return way == Way::Purchase ? price : 12 * MonthlyPayment(way, price);
}

void ShopListView::OfferProperty(int index, int64_t price)
{
    const CellView& cell = _cellViews.at(index);
    const int64_t rent = MonthlyPayment(Way::Rent, price);
    const int64_t mortgage = MonthlyPayment(Way::Mortgage, price);
    const Handle<ShopListView> shop(this);
    const auto choice = [=](Way way, int64_t monthly) -> Action {
        return [=] {
            if (shop)
                shop.Get()->TakeProperty(index, way, price, monthly);
        };
    };
    // Each of the three ways gives the haptic tap before it is paid for, and so does closing the question.
    ConfirmDialogUI::AskWithHaptic(
        {.Title = "Property Inquiry",
         .Message = fmt::format("How do you want to get {}? \n\n<b>Buy</b>: {} \n\n<b>Mortgage</b>: {} "
                                "p/m \n\n<b>Rent</b>: {} p/m \n(No maintenance costs)\n  ",
                                cell.title, Steps::Amount(price), Steps::Amount(mortgage), Steps::Amount(rent)),
         .icon = HouseIcon,
         .PositiveButtonText = "Mortgage",
         .NegativeButtonText = "Buy",
         .ThirdButtonText = "Rent",
         .PositiveButtonClickAction = choice(Way::Mortgage, mortgage),
         .NegativeButtonClickAction = choice(Way::Purchase, 0),
         .ThirdButtonClickAction =
             [rent = choice(Way::Rent, rent)] {
                 VibrationService::Instance().VibrateHaptic();
                 rent();
             },
         .CloseButtonClickAction = [] { VibrationService::Instance().VibrateHaptic(); }});
}

void ShopListView::TakeProperty(int index, PropertyPurchaseType way, int64_t price, int64_t monthly)
{
    if (!Steps::Pay(way == Way::Purchase ? price : 12 * monthly))
        return;
    ProcessPropertyTransaction(index, way, price, monthly);
    const CellView& cell = _cellViews.at(index);
    Told told{"+1 Property", HouseIcon, "purchased " + Priced(cell.title, cell.value_06) + ".",
              " \n You can find it in your assets view."};
    // "You have started mortgaging ... per month. \n You can find it in your assets view. \nMake sure to pay mortgage
    // on time." and the like for renting.
    if (way != Way::Purchase) {
        const bool isRent = way == Way::Rent;
        told.title = isRent ? "Property Renting" : "Property Mortgage";
        told.deed = fmt::format("started {} {} for {} per month.", isRent ? "renting" : "mortgaging", cell.title,
                                Steps::Amount(monthly));
        told.hint += fmt::format(" \nMake sure to pay {} on time.", isRent ? "rent" : "mortgage");
    }
    Conclude(told, way != Way::Mortgage);
    FinishPurchase();
}

void ShopListView::ProcessPropertyTransaction(int index, PropertyPurchaseType propertyPurchaseType, int64_t priceValue,
                                              int64_t mortgageOrRentPerMonthValue)
{
    Finances finances;
    const CellView& cell = _cellViews.at(index);
    // The house number comes back from the text the card showed; one that does not read as a number is 0.
    const int number = static_cast<int>(engine::ParseInteger(cell.value_01).value_or(0));
    const int price = engine::ToInt(priceValue);
    const bool isRented = propertyPurchaseType == Way::Rent;
    const auto heldAs = isRented                                ? PropertyOwnerType::Rent
                        : propertyPurchaseType == Way::Mortgage ? PropertyOwnerType::Mortgage
                                                                : PropertyOwnerType::Own;
    const auto house = New<HouseData>(cell.title, number, cell.categoryItem, cell.value_07, cell.iconLeft, price,
                                      cell.value_02, cell.value_03, isRented ? 0 : cell.value_05, heldAs);
    if (propertyPurchaseType == Way::Mortgage) {
        house->SetMortgagePaymentPerMonth(mortgageOrRentPerMonthValue);
        house->SetMortgageValueRemaining(priceValue - 12 * mortgageOrRentPerMonthValue);
    } else if (isRented) {
        house->SetRentalPaymentPerMonth(mortgageOrRentPerMonthValue);
    }
    if (propertyPurchaseType != Way::Rent)
        house->SetOriginalPurchasePrice(cell.value_06);

    const auto player = Steps::Player();
    player->HousesReservedData()->ReservedHousesInCityLondon()[number] = true;
    player->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
    AssignIdentityAndGarage(*house);

    PropertyData& holdings = Steps::Holdings();
    if (std::ranges::none_of(holdings.HousesDataList(), &HouseData::DoesCharacterLiveInThisProperty)) {
        house->SetDoesCharacterLiveInThisProperty(true);
        HouseService().MoveInto(house);
    }
    holdings.AddToHousesDataList(house);
    holdings.IncreaseTotalCarsCapacity(engine::Count(house->GarageCarsUIDs()));

    // Only now, because the net worth counts the mortgages of the houses in the list: entered before the house joins
    // it, a mortgaged house would add its price to the net worth without its debt, a plainly wrong figure; mended by
    // the order. A house bought or mortgaged also marks the life as one that has bought a house: that flag is what
    // keeps an owner from being sent back to the parents after a break-up, and without it being set here nothing
    // would ever set it, so every owner would be; mended here.
    if (propertyPurchaseType != Way::Rent) {
        holdings.SetHasPurchasedAnyHouse(true);
        finances.AddMonthlyOutflowToCharacter(player, cell.value_05, false);
        finances.AddAssetWorthToCharacter(player, cell.value_06, false);
        finances.UpdateNetWorthOfCharacter(player, false);
    }
}

} // namespace TOVRENNA_FILES::Scripts
