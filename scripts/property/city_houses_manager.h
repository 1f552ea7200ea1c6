#pragma once

#include "engine/scene/object.h"

#include <utility>

namespace TOVRENNA_FILES::Scripts {

// Where the homes of the city stand in the town: each of its buildings of houses and flats carries a HouseUnit with
// the numbers it holds.
class CityHousesManager {
public:
    // Where a car parked at that house is set down, and which way it faces; at the kerb of the street nearest the
    // player when no building has the number.
    static std::pair<engine::Vec3, engine::Quat> SpawnCarNearHouse(int houseNumber);

    // The player stands at the door of the building with that number, which the map marks as home; a number that no
    // building carries changes nothing.
    static void SpawnMainCharacterNearHouse(int houseNumber, engine::Object& playerCharacterObj);
};

} // namespace TOVRENNA_FILES::Scripts
