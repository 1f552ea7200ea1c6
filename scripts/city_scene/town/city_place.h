#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The layer of a building that has turned see-through in front of the player: rays pass it, taps ignore it. The
// engine's layers are numbers: this one stands for the "UI" layer, and 0 for "Default", which a building gets back.
inline constexpr int SeeThroughLayer = 5;

// What a building of the town is, which decides what a tap on it offers.
NAMED_ENUM(CityPlaceKind, House, Flats, Office, ShopClothes, ShopCars, Doctor, Gym, Bank, CoffeeShop, Pub, Bar,
           FastFood, HairDresser, Library, NightClub, School, Cinema, CarMechanic, Casino, College, DrivingSchool,
           GasStation, Government, Police);

// Marks a building's body. A house or a block of flats also carries a HouseUnit with its street numbers.
class CityPlace : public engine::Component {
public:
    explicit CityPlace(CityPlaceKind kind) : kind(kind) {}

    const CityPlaceKind kind;
};

} // namespace TOVRENNA_FILES::Scripts
