#include "scripts/city_scene/interaction/interaction_city_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/property/records/property_data.h"
#include "scripts/property/shop/shop_list.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using K = CityPlaceKind;

void Ask(std::string title, std::string message, std::string icon, Action onYes)
{
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .icon = std::move(icon),
                                    .PositiveButtonText = "Yes",
                                    .NegativeButtonText = "No",
                                    .PositiveButtonClickAction = std::move(onYes)});
}

void Notice(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text), "");
}

void ClosedForQuarantine()
{
    Notice("Closed For Quarantine",
           "This facility is closed for quarantine. We hope that city officials will lift the restrictions soon.");
}

void AskForList(std::string title, std::string message, std::string icon, ActionsViewType list)
{
    Ask(std::move(title), std::move(message), std::move(icon),
        [list] { ActionsListController(list).SetupControllerAndSpawnView(); });
}

void EnterHome(const Ref<HouseData>& house)
{
    Globals().CURRENT_VIEWED_HOUSE_DATA = house;
    if (HUDScript* hud = HUDScript::Instance())
        hud->ShowHouse(house->SceneName());
}

std::vector<Ref<BusinessData>> PlayersBusinesses()
{
    const auto business = CharacterService::GET_MainCharacterData()->MainCharacterBusinessData();
    return business ? business->CurrentBusinesses() : std::vector<Ref<BusinessData>>{};
}

bool IsPlayersOffice(const CityBuilding& building)
{
    for (const Ref<BusinessData>& business : PlayersBusinesses())
        for (const Ref<BuildingOfficeData>& office : business->Offices())
            if (office && building.cityBuildingOfficeData &&
                office->BuildingNumber() == building.cityBuildingOfficeData->BuildingNumber())
                return true;
    return false;
}

} // namespace

// A building that holds one of the player's offices lets them in; otherwise it is what its trade makes it.
void InteractionCityService::InteractWith(engine::Object& transform, const CityPlace& place)
{
    if (auto* building = place.Owner().Get<CityBuilding>();
        building && (place.kind == K::Office || IsPlayersOffice(*building)))
        return InteractWith_EnterBuilding(transform, place.Owner());
    switch (place.kind) {
    case K::House:
    case K::Flats: return InteractWith_EnterHouse(transform, place.Owner());
    case K::Office: return Notice("Private Property", "This is a private property.");
    case K::ShopClothes: return InteractWith_ShopClothes(transform);
    case K::ShopCars: return InteractWith_ShopCars(transform);
    case K::Doctor: return InteractWith_Doctor(transform);
    case K::Bank: return InteractWith_Bank(transform);
    case K::Gym:
    case K::CoffeeShop:
    case K::Pub:
    case K::Bar:
    case K::FastFood:
    case K::HairDresser:
    case K::Library:
    case K::NightClub: return;
    case K::School: return InteractWith_School(transform);
    case K::Cinema: return InteractWith_Cinema(transform);
    case K::CarMechanic: return InteractWith_CarMechanic(transform);
    case K::Casino: return InteractWith_Casino(transform);
    case K::College: return InteractWith_College(transform);
    case K::DrivingSchool: return InteractWith_DrivingSchool(transform);
    case K::GasStation: return InteractWith_GasStation(transform);
    case K::Government: return InteractWith_Government(transform);
    case K::Police: return InteractWith_Police(transform);
    }
}

void InteractionCityService::InteractWith_EnterBuilding(engine::Object&, engine::Object& buildingObj)
{
    const auto* building = buildingObj.Get<CityBuilding>();
    if (!building)
        return;
    engine::Log("Interacting with building here");
    const Ref<BuildingOfficeData> record = building->cityBuildingOfficeData;
    std::string title = "Building", message, icon;
    Ref<BusinessData> owner;
    Ref<BuildingOfficeData> premises;
    // A building without its office record matches no office of the player's, where reading its number would throw:
    // it is private, as any building that is not the player's.
    for (const Ref<BusinessData>& business : record ? PlayersBusinesses() : std::vector<Ref<BusinessData>>{})
        for (const Ref<BuildingOfficeData>& office : business->Offices())
            if (office && office->BuildingNumber() == record->BuildingNumber()) {
                title = fmt::format("{} ({})", business->CompanyName(),
                                    TovrennaUtilities::SplitCamelCase(engine::NameOf(business->BusinessCategory())));
                icon = business->IconImgPath();
                message = "Do you want to enter your business?";
                owner = business;
                premises = office;
                break;
            }
    if (title == "Building")
        return Notice("Private Property", "This is a private property.");
    Ask(title, message, icon, [record, owner, premises] {
        CityBuildingsManager::currentlyAccessedCityBuildingData() = record;
        engine::Log(fmt::format("cb.uid: {}", record->UID()));
        engine::Log(fmt::format("cb.title: {}", record->Title()));
        // The office is a location that its own area registers with the scene, as our engine's areas register what
        // they add (the engine layer's way); a build without it is a missing resource, reported as every missing
        // template is, rather than switched into a mode that has nothing to show.
        if (!CityGeneralSceneManager::CanShowMode(CityActiveSceneMode::Business))
            return engine::ReportFault(engine::Fault::MissingResource, "the office's scene mode");
        // The office's rooms and its day are built for the company and premises in play, read from the business data
        // service: they are set to those of this building, where the office would otherwise be built for whichever
        // business was in play last, an obvious fault; with them the business is marked as in play, as every other way
        // into an office marks it, or the business milestones tutorial would not be made for it. Our town keeps
        // its scene modes in two managers (the city's modes and the general scene's), and both are switched, without
        // a camera of their own.
        BusinessDataService().SetCurrentAccessingBusinessData(owner);
        BusinessDataService().SetCurrentAccessingBusiness_BuildingOfficeData(premises);
        Globals().IS_BUSINESS_ACTIVE = true;
        if (CitySceneManager* manager = CitySceneManager::Instance())
            manager->EnableMode(SceneMode::Business, false);
        if (CityGeneralSceneManager* shell = CityGeneralSceneManager::Instance())
            shell->EnableMode(CityActiveSceneMode::Business, false);
        if (BusinessManager* day = BusinessManager::Instance())
            day->ToggleBusinessUI(true);
    });
}

void InteractionCityService::InteractWith_DriveCar(engine::Object&, engine::Object*, std::string_view carPrefabName)
{
    // What is remembered is where the question was asked, not where it is answered. The home was a scene of its own,
    // known by "House" in the scene's name; our home is a mode of the one 3D scene, so the mode at the question is
    // what is remembered in place of the scene's name.
    const bool isAtHome = SceneHelperService().IfSceneIsHouse();
    Ask("Car", "Do you want to drive this car?", "Icons/QuestionIcons/022-car",
        [car = std::string(carPrefabName), isAtHome] {
            if (isAtHome) {
                Globals().HOUSE_CAR_PREFAB_NAME = car;
                Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
                if (HUDScript* hud = HUDScript::Instance())
                    hud->ShowCity();
                return;
            }
            ItemInteraction* dispatch = ItemInteraction::Instance();
            if (!dispatch || !dispatch->interactibleObject)
                return;
            engine::Object& tapped = *dispatch->interactibleObject;
            if (engine::Contains(car, "Police") && !engine::Contains(car, "Chase"))
                return dispatch->StartPoliceChaseWithPoliceCar(tapped);
            // The car is made drivable and the player seated in it. Our EnterTheCar takes no mission arrow: the car
            // makes its own on the first time in (EnterOrExitCar::ShowCarArrow).
            dispatch->EnableDriving();
            if (EnterOrExitCar* cars = dispatch->CarLogic())
                cars->EnterTheCar(tapped);
        });
}

void InteractionCityService::InteractWith_EnterHouse(engine::Object&, engine::Object& houseObj)
{
    const HouseUnit* house = houseObj.Get<HouseUnit>();
    if (!house)
        return;
    const std::vector<int>& numbers = house->houseNumbers;
    const auto life = CharacterService::GET_MainCharacterData();
    const int livesAt = life->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    const auto& owned = life->CharacterPropertyData()->HousesDataList();
    std::string label = "House: ", numbersText;
    if (numbers.size() == 1) {
        numbersText = fmt::format("{}", numbers.front());
    } else {
        bool isHome = false;
        for (const int number : numbers) {
            numbersText += fmt::format(" {},", number);
            isHome |= number == livesAt;
        }
        if (isHome) {
            Ask("My Home", "Do you want to enter your home?", "Icons/CityIcons/cityIcon_Home", [life, livesAt] {
                const auto& houses = life->CharacterPropertyData()->HousesDataList();
                if (houses.empty()) {
                    auto home = New<HouseData>();
                    home->SetLocation(life->CharacterCountryData()->CityAndCountry());
                    home->SetHouseNumber(livesAt);
                    home->SetSceneName(life->CharacterPersonalData()->CurrentlyLivesAtHouseTypeSceneName());
                    return EnterHome(home);
                }
                // Of several houses under the lived-in number, the last in the list is the one gone into, once. An
                // obvious fault mended: entered one after the other, each would build its rooms over the last and
                // start its own spawn of the player, and only the last would be left standing in the end.
                Ref<HouseData> home;
                for (const Ref<HouseData>& each : houses)
                    if (each->HouseNumber() == livesAt)
                        home = each;
                if (home)
                    EnterHome(home);
            });
            return;
        }
        label = "Flats:";
    }
    for (const Ref<HouseData>& each : owned)
        for (const int number : numbers)
            if (each->HouseNumber() == number) {
                Ask("My Property", "Do you want to enter your property?", "Icons/CityIcons/cityIcon_Home",
                    [each] { EnterHome(each); });
                return;
            }
    Notice("Private Property", "This is a private property. \n " + label + numbersText);
}

void InteractionCityService::InteractWith_ShopClothes(engine::Object&)
{
    AskForList("Clothes Shop", "Do you want to go shopping for clothes?", "Icons/CityIcons/cityIcon_Store",
               ActionsViewType::ShopClothesMenu);
}

void InteractionCityService::InteractWith_ShopCars(engine::Object&)
{
    Ask("Car Store", "Do you want to go shopping for cars?", "Icons/CityIcons/cityIcon_ShopCar",
        [] { ShopListController(ShopType::Cars, InteractionType::None).SetupControllerAndSpawnView(); });
}

void InteractionCityService::InteractWith_Doctor(engine::Object&)
{
    AskForList("Doctor", "Do you want to visit a doctor?", "Icons/CityIcons/cityIcon_Doctor",
               ActionsViewType::HealthcareMenu);
}

void InteractionCityService::InteractWith_Gym(engine::Object&)
{
    AskForList("Gym", "Do you want to visit the gym?", "Icons/CityIcons/cityIcon_Gym", ActionsViewType::Gym);
}

void InteractionCityService::InteractWith_Bank(engine::Object&)
{
    AskForList("Bank", "Do you want to visit the bank?", "Icons/CityIcons/cityIcon_Bank",
               ActionsViewType::CommercialMenu);
}

void InteractionCityService::InteractWith_CoffeeShop(engine::Object&)
{
    AskForList("Coffee Shop", "Do you want to visit the coffee shop?", "Icons/CityIcons/cityIcon_CoffeeShop",
               ActionsViewType::CoffeeShop);
}

void InteractionCityService::InteractWith_Pub(engine::Object&)
{
    AskForList("Pub", "Do you want to visit the pub?", "Icons/CityIcons/cityIcon_Pub", ActionsViewType::Pub);
}

void InteractionCityService::InteractWith_Bar(engine::Object&)
{
    AskForList("Bar", "Do you want to visit the bar?", "Icons/CityIcons/cityIcon_Bar", ActionsViewType::Bar);
}

void InteractionCityService::InteractWith_FastFood(engine::Object&)
{
    AskForList("Fast Food", "Do you want to visit the fast food?", "Icons/CityIcons/cityIcon_FastFood",
               ActionsViewType::FastFood);
}

void InteractionCityService::InteractWith_HairDresser(engine::Object&)
{
    AskForList("Hair Dresser", "Do you want to visit the hair dresser?", "Icons/CityIcons/cityIcon_Hairdresser",
               ActionsViewType::HairDresser);
}

void InteractionCityService::InteractWith_Library(engine::Object&)
{
    AskForList("Library", "Do you want to visit the library?", "Icons/CityIcons/cityIcon_Library",
               ActionsViewType::Library);
}

void InteractionCityService::InteractWith_NightClub(engine::Object&)
{
    AskForList("Night Club", "Do you want to visit the night club?", "Icons/CityIcons/cityIcon_NightClub",
               ActionsViewType::NightClub);
}

void InteractionCityService::InteractWith_School(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_Cinema(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_CarMechanic(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_Casino(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_College(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_DrivingSchool(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_GasStation(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_Government(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_Office(engine::Object&)
{
    ClosedForQuarantine();
}

void InteractionCityService::InteractWith_Police(engine::Object&)
{
    ClosedForQuarantine();
}

} // namespace TOVRENNA_FILES::Scripts
