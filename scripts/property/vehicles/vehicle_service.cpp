#include "scripts/property/vehicles/vehicle_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/records/property_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The gift is the catalogue's top supercar, found by a text its title contains. A decision in an issue, that the names
// of real brands and firms are invented: no real maker's name stands in the game, so the text searched for is the
// game's own invented maker and model, which its catalogue entry carries, in place of the real one.
constexpr std::string_view GiftModel = "Taurenza Furore SV";

Ref<VehicleCar> BuildGift(const JsonModel::NewCar& entry)
{
    const int upkeep = SharedRandom().Next(100, 300);
    const int price = SharedRandom().Next(entry.PriceRange.at(0), entry.PriceRange.at(1));
    const int age = SharedRandom().Next(1, 35);
    const int condition = SharedRandom().Next(30, 100);
    const auto car = New<VehicleCar>(entry.Title, entry.CategoryItem, entry.Type, entry.TopSpeed, upkeep, price, age,
                                     condition, entry.ImageNameFront, entry.ImageNameRear, entry.PrefabName);
    car->SetOriginalPurchasePrice(price);
    return car;
}

// "You have got a new car - ... for $250,000." and, in the story, "I have got a new car - ...".
void Announce(const VehicleCar& car)
{
    constexpr const char* Icon = "Icons/QuestionIcons/007-car";
    const std::string news =
        " have got a new car - " + car.Title() + " for " + FinancesDataService().GetLocalisedFormatFor(car.Price());
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    const auto property = CharacterService::GET_MainCharacterData()->CharacterPropertyData();
    VehicleService vehicles;
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, Icon, vehicles.ArrivalTitle(car),
                             "You" + news + "." + vehicles.WhereItIsParked(car, *property)));
    MainStoryDataService().AddTextToStoryline("I" + news + ".", Icon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

} // namespace

void VehicleService::Park(VehicleCar& car, const PropertyData& property)
{
    for (const auto& house : property.HousesDataList()) {
        engine::Log("houses loop");
        for (std::string& place : house->GarageCarsUIDs()) {
            engine::Log("parkings loop");
            if (place.empty()) {
                place = car.UID();
                car.SetParkedAtHouseNumber(house->HouseNumber());
                return;
            }
        }
    }
}

// A mend of an obvious fault: a car that found no garage place is not announced as "+1 Garage", nor said to be in the
// home's garage, which would tell the player of a garage that does not hold it; mended for the gift and the shop alike.
std::string VehicleService::ArrivalTitle(const VehicleCar& car)
{
    return car.ParkedAtHouseNumber() >= 1 ? "+1 Garage" : "+1 Car";
}

std::string VehicleService::WhereItIsParked(const VehicleCar& car, const PropertyData& property)
{
    const auto& houses = property.HousesDataList();
    const auto house = std::ranges::find_if(
        houses, [&](const auto& held) { return held && held->HouseNumber() == car.ParkedAtHouseNumber(); });
    if (houses.empty())
        return " \n You have no garage, so it is parked on the street.";
    if (car.ParkedAtHouseNumber() < 1 || house == houses.end())
        return " \n Your garages are full, so it is parked on the street.";
    // Only a large house shows its garage inside; a smaller one keeps the car at its door, driven from its card.
    const std::string layout = (*house)->SceneName();
    const bool showsGarage = std::ranges::any_of(CarGarageHome::GarageHouses,
                                                 [&](std::string_view kind) { return engine::Contains(layout, kind); });
    if ((*house)->DoesCharacterLiveInThisProperty())
        return showsGarage ? " \n You can find it in your home's garage."
                           : " \n It is parked at your home; drive it from its card in Assets.";
    if (showsGarage)
        return fmt::format(" \n You can find it in the garage of house #{}.", car.ParkedAtHouseNumber());
    return fmt::format(" \n It is parked at house #{}.", car.ParkedAtHouseNumber());
}

void VehicleService::AssignNewVehicleAsGift()
{
    const auto catalogue = LoadJsonService().LoadJSON_Cars();
    const auto entry =
        std::ranges::find_if(catalogue, [](const auto& car) { return engine::Contains(car.Title, GiftModel); });
    if (entry == catalogue.end())
        return engine::Log("NO CAR TO OFFER");

    const auto car = BuildGift(*entry);
    const auto player = CharacterService::GET_MainCharacterData();
    FinancesDataService finances;
    finances.AddMonthlyOutflowToCharacter(player, car->MaintenanceCost(), false);
    finances.AddAssetWorthToCharacter(player, car->Price(), false);
    finances.UpdateNetWorthOfCharacter(player, false);
    car->SetUID(engine::NewGuid());
    player->CharacterPropertyData()->AddToCarsDataList(car);
    Park(*car, *player->CharacterPropertyData());
    Announce(*car);
}

} // namespace TOVRENNA_FILES::Scripts
