#pragma once

#include "scripts/city_scene/town/city_place.h"
#include "scripts/property/house_unit.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Answers a tap on a car or a building of the town: a question first, then the car, the home or the 2D screen of
// the place; or a notice where the player may not go.
class InteractionCityService {
public:
    // By what the building is, the tapping component's transform handed on. The gym, coffee shop, pub, bar, fast food,
    // hairdresser, library and night club have no list of their own among the actions menus, whose empty screen a
    // "Yes" would open, so a tap on one only lights it, as a tap on any building does; their questions are still
    // asked through their own operations.
    void InteractWith(engine::Object& transform, const CityPlace& place);

    // Each operation takes the tapping component's transform, which would only place its dialog: every dialog is made
    // at the top of the screens (the parent of the transform's root, which is none). The drive does not play the
    // car's ignition sound that it is handed.
    void InteractWith_DriveCar(engine::Object& transform, engine::Object* carIgnitionSoundObj,
                               std::string_view carPrefabName);
    // The house unit is read from houseObj's HouseUnit; an object without one has nothing to enter.
    void InteractWith_EnterHouse(engine::Object& transform, engine::Object& houseObj);

    // A business building: the player's own office asks to be entered; any other is private.
    void InteractWith_EnterBuilding(engine::Object& transform, engine::Object& buildingObj);

    void InteractWith_ShopClothes(engine::Object& transform);
    void InteractWith_ShopCars(engine::Object& transform);
    void InteractWith_Doctor(engine::Object& transform);
    void InteractWith_Gym(engine::Object& transform);
    void InteractWith_Bank(engine::Object& transform);
    void InteractWith_CoffeeShop(engine::Object& transform);
    void InteractWith_Pub(engine::Object& transform);
    void InteractWith_Bar(engine::Object& transform);
    void InteractWith_FastFood(engine::Object& transform);
    void InteractWith_HairDresser(engine::Object& transform);
    void InteractWith_Library(engine::Object& transform);
    void InteractWith_NightClub(engine::Object& transform);

    // The closed places each say so.
    void InteractWith_School(engine::Object& transform);
    void InteractWith_Cinema(engine::Object& transform);
    void InteractWith_CarMechanic(engine::Object& transform);
    void InteractWith_Casino(engine::Object& transform);
    void InteractWith_College(engine::Object& transform);
    void InteractWith_DrivingSchool(engine::Object& transform);
    void InteractWith_GasStation(engine::Object& transform);
    void InteractWith_Government(engine::Object& transform);
    void InteractWith_Office(engine::Object& transform);
    void InteractWith_Police(engine::Object& transform);
};

} // namespace TOVRENNA_FILES::Scripts
