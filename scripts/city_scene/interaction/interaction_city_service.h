#pragma once

#include "scripts/city_scene/town/city_place.h"
#include "scripts/property/house_unit.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Answers a tap on a car or a building of the town: a question first, then the car, the home or the 2D screen of
// the place; or a notice where the player may not go.
class InteractionCityService {
public:
    // By what the building is. The gym, coffee shop, pub, bar, fast food, hairdresser, library and night club have
    // no list of their own among the actions menus, whose empty screen a "Yes" would open, so a tap on one only
    // lights it, as a tap on any building does; their questions are still asked through their own operations.
    void InteractWith(const CityPlace& place);

    // Every question's dialog is made at the top of the screens, whatever was tapped, so no operation takes the
    // tapper's transform to place it by, and the car's ignition sound, which the drive does not play, is not passed
    // either. A house is handed over as its HouseUnit, the one part of it that is read.
    void InteractWith_DriveCar(std::string_view carPrefabName);
    void InteractWith_EnterHouse(const HouseUnit& house);

    // A business building: the player's own office asks to be entered; any other is private.
    void InteractWith_EnterBuilding(engine::Object& buildingObj);

    void InteractWith_ShopClothes();
    void InteractWith_ShopCars();
    void InteractWith_Doctor();
    void InteractWith_Gym();
    void InteractWith_Bank();
    void InteractWith_CoffeeShop();
    void InteractWith_Pub();
    void InteractWith_Bar();
    void InteractWith_FastFood();
    void InteractWith_HairDresser();
    void InteractWith_Library();
    void InteractWith_NightClub();

    // The closed places each say so.
    void InteractWith_School();
    void InteractWith_Cinema();
    void InteractWith_CarMechanic();
    void InteractWith_Casino();
    void InteractWith_College();
    void InteractWith_DrivingSchool();
    void InteractWith_GasStation();
    void InteractWith_Government();
    void InteractWith_Office();
    void InteractWith_Police();
};

} // namespace TOVRENNA_FILES::Scripts
