#include "scripts/city/vehicles/car_garage_home.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/property/city_houses_manager.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/property/records/property_data.h"
#include "scripts/property/records/vehicles.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

Ref<VehicleCar> CarGarageHome::OwnedCar(std::string_view prefabName)
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto property = life ? life->CharacterPropertyData() : nullptr;
    if (!property)
        return nullptr;
    for (const Ref<VehicleCar>& car : property->CarsDataList())
        if (car && car->PrefabName() == prefabName)
            return car;
    return nullptr;
}

// Switching the chase camera off and on again cuts it to its place behind the car instead of letting it swing there.
// A player already out of the car keeps the walking camera and the stick as they are.
Routine CarGarageHome::SnapCamera()
{
    co_await engine::Seconds(0.2f);
    if (EnterOrExitCar* cars = EnterOrExitCar::Instance(); cars && cars->IsDriving())
        cars->ShowCarCamera();
    Handle<RVThirdPersonCarmera> chase;
    if (virtualCam)
        if (RVThirdPersonCarmera* camera = virtualCam->Get<RVThirdPersonCarmera>()) {
            camera->SetEnabled(false);
            chase = *camera;
        }
    co_await engine::Seconds(0.5f);
    const EnterOrExitCar* cars = EnterOrExitCar::Instance();
    if (chase && cars && cars->IsDriving()) {
        chase->SetEnabled(true);
        chase->Snap();
    }
    co_await engine::Seconds(5);
    if (EnterOrExitCar* driver = EnterOrExitCar::Instance(); driver && driver->IsDriving())
        driver->ShowJoystick();
}

Routine CarGarageHome::HideExitCarButton(float secs)
{
    co_await engine::RealSeconds(secs);
    if (EnterOrExitCar* cars = EnterOrExitCar::Instance())
        cars->HideExitCarBtn();
}

namespace {

// At the kerb of the street nearest the player, facing along it.
std::pair<engine::Vec3, engine::Quat> StreetParkingNearThePlayer()
{
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const engine::Vec3 from = player ? player->Owner().Position() : engine::Vec3(0);
    const std::vector<std::pair<engine::Vec3, engine::Vec3>> spots = TrafficSystem::KerbsideSpots();
    if (spots.empty())
        return {from + engine::Vec3(3, 0, 0), player ? player->Owner().Rotation() : engine::NoRotation};
    return TrafficSystem::AtTheKerb(*std::ranges::min_element(
        spots, {}, [&](const auto& spot) { return glm::distance(TrafficSystem::AtTheKerb(spot).first, from); }));
}

// The car spawn point of the building of a house number the town has; none for another number or without the town.
std::optional<std::pair<engine::Vec3, engine::Quat>> ParkedByTheHouse(int houseNumber)
{
    const CityHousesManager* houses = CityHousesManager::Instance();
    if (!houses || houseNumber < 1)
        return std::nullopt;
    const auto place = houses->SpawnCarNearHouse(houseNumber);
    if (place.second == engine::Quat(0, 0, 0, 0))
        return std::nullopt;
    return place;
}

} // namespace

// A car bought while the player is out in the town, not taken out for a drive, stands parked in the street where the
// player can see it when it went to no garage.
void CarGarageHome::PlaceBoughtCar(const VehicleCar& car)
{
    if (!CarPrefabs::HasModel(car.PrefabName())) {
        engine::Log(fmt::format("No car model for \"{}\"; the bought car is not shown", car.PrefabName()));
        return;
    }
    const auto [position, rotation] =
        ParkedByTheHouse(car.ParkedAtHouseNumber()).value_or(StreetParkingNearThePlayer());
    engine::Object* holder = engine::World::FindByName("Traffic");
    if (engine::Object* parked = CarPrefabs::Spawn(car.PrefabName(), holder, position, engine::YawOf(rotation)))
        if (VehicleCollisionHelper* helper = parked->Get<VehicleCollisionHelper>())
            helper->isPersonThrownOut = true;
}

// Without a car the hand-over is left as it is.
void CarGarageHome::Start()
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto property = life ? life->CharacterPropertyData() : nullptr;
    if (!property || property->CarsDataList().empty())
        return;
    if (isInCity)
        TakeOutCarFromGarageForADrive();
    // Mended: the garage is shown for the house on show, the home too. Taken only from a house handed over for a
    // visit, the home entered from the town showed an empty garage, though a new car's popup tells the player to
    // find it there and tapping it there is how a drive from home begins.
    else if (const std::optional<int> shown = HouseDataService::ShownHouseNumber())
        ParkCarsPerHouse(*shown);
}

void CarGarageHome::ParkCarsPerHouse(int houseNumber)
{
    if (std::ranges::none_of(GarageHouses,
                             [&](std::string_view kind) { return engine::Contains(houseSceneName, kind); }))
        return;
    const auto life = CharacterService::GET_MainCharacterData();
    const auto property = life ? life->CharacterPropertyData() : nullptr;
    if (!property)
        return;
    const std::vector<Ref<VehicleCar>>& cars = property->CarsDataList();
    auto next = cars.begin();
    for (const Handle<engine::Object>& spot : parkingSpots) {
        next = std::find_if(next, cars.end(), [&](const Ref<VehicleCar>& car) {
            return car && car->ParkedAtHouseNumber() == houseNumber;
        });
        if (next == cars.end())
            return;
        const Ref<VehicleCar>& car = *next++;
        if (!spot)
            continue;
        if (!CarPrefabs::HasModel(car->PrefabName())) {
            engine::Log(fmt::format("No car model for \"{}\"; its place in the garage stays empty", car->PrefabName()));
            continue;
        }
        // Every car is built from its one description, so the garage shows the car itself in place of a garage model
        // of its own. A car of the garage is one to tap and drive off in, not one to take on the spot.
        if (engine::Object* parked = CarPrefabs::Spawn(car->PrefabName(), &Owner(), engine::Vec3(0), 0)) {
            parked->SetPosition(spot->Position());
            parked->SetRotation(spot->Rotation());
            parked->SetName(car->PrefabName());
            parked->SetTag("ItemCar");
        }
    }
}

// Mended: a number that no building of the town holds, as a home of a later town may have, gave the origin and a
// rotation of four zeros, which is no rotation at all; such a car stands where a car of no house does.
std::pair<engine::Vec3, engine::Quat> CarGarageHome::SpawnPlace(const VehicleCar& car) const
{
    if (car.ParkedAtHouseNumber() >= 1)
        if (const auto place = ParkedByTheHouse(car.ParkedAtHouseNumber()))
            return *place;
    if (car1)
        return {car1->Position(), car1->Rotation()};
    return StreetParkingNearThePlayer();
}

void CarGarageHome::TakeOutCarFromGarageForADrive()
{
    if (!isInCity || !std::exchange(Globals().IS_DRIVING_CAR_FROM_HOUSE, false))
        return;
    // Mended: a name that matches no owned car, or a car without a model, leaves the player on foot where they are.
    // Following an empty stand-in with the camera and the map and putting the player into it hid the walking player
    // with no car to drive.
    const Ref<VehicleCar> owned = OwnedCar(Globals().HOUSE_CAR_PREFAB_NAME);
    if (!owned)
        return;
    if (!CarPrefabs::HasModel(owned->PrefabName())) {
        engine::Log(fmt::format("No car model for \"{}\"; it stays in the garage", owned->PrefabName()));
        return;
    }
    // Vans and trucks come out of the garage without a word in the log. Every model is built from one description,
    // whose detail follows whether it is driven (ShowCarInDetail), so they need no lighter form of their own here.
    if (!engine::Contains(owned->PrefabName(), "Van_tovrenna") &&
        !engine::Contains(owned->PrefabName(), "Truck_tovrenna"))
        engine::Log(owned->ParkedAtHouseNumber() >= 1 ? "taking out parked car" : "taking out not parked car");
    const auto [position, rotation] = SpawnPlace(*owned);
    engine::Object* car = CarPrefabs::Spawn(owned->PrefabName(), &Owner(), position, engine::YawOf(rotation));
    if (!car)
        return;
    // The player's own car has no driver to throw out: the car models mark a car the player holds this way, so that
    // the town counts it as the player's and getting in is no theft.
    if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>())
        helper->isPersonThrownOut = true;
    if (virtualCam)
        if (engine::FollowCamera* rig = virtualCam->Get<engine::FollowCamera>())
            rig->target = *car;
    StartRoutine(SnapCamera());
    if (CityMinimap* map = CityMinimap::Instance())
        map->SetTarget(*car);
    if (ItemInteraction* dispatch = ItemInteraction::Instance())
        dispatch->GetInsideCar(*car, true, false);
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        player->ToggleDisablePlayerObj(false);
}

} // namespace TOVRENNA_FILES::Scripts
