#include "scripts/property/city_houses_manager.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/property/house_unit.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Buildings are found by the number their HouseUnit carries, so a town of any size needs no fixed list of them.
const HouseUnit* PlaceOfHouse(int houseNumber)
{
    for (const HouseUnit* place : engine::World::FindAll<HouseUnit>())
        if (std::ranges::find(place->houseNumbers, houseNumber) != place->houseNumbers.end())
            return place;
    return nullptr;
}

// From a building towards the middle of the town, where its door and the roads are.
engine::Vec3 Inward(const HouseUnit& place)
{
    const engine::Vec3 house = place.Owner().Position();
    return engine::Normalized(engine::Vec3(-house.x, 0, -house.z));
}

} // namespace

// In the street before the house, on the side towards the middle of the town where the roads run; a car that no
// house holds stands in street parking, which takes the place of the town's one fixed parking marker. Mended: a number
// that no building carries also gets street parking, where it gave the origin and a rotation of four zeros, which
// is no rotation at all.
std::pair<engine::Vec3, engine::Quat> CityHousesManager::SpawnCarNearHouse(int houseNumber)
{
    if (const HouseUnit* place = PlaceOfHouse(houseNumber)) {
        const engine::Vec3 inward = Inward(*place);
        return {place->Owner().Position() + inward * 11.f, engine::LookRotation(glm::cross(engine::Axis::Up, inward))};
    }
    // Street parking: at the kerb of the street nearest the player, facing along it.
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const engine::Vec3 from = player ? player->Owner().Position() : engine::Vec3(0);
    const std::vector<std::pair<engine::Vec3, engine::Vec3>> spots = TrafficSystem::KerbsideSpots();
    if (spots.empty())
        return {from + engine::Vec3(3, 0, 0), player ? player->Owner().Rotation() : engine::NoRotation};
    return TrafficSystem::AtTheKerb(*std::ranges::min_element(
        spots, {}, [&](const auto& spot) { return glm::distance(TrafficSystem::AtTheKerb(spot).first, from); }));
}

// On the pavement before the door, a few steps short of where a car of the house is set down.
void CityHousesManager::SpawnMainCharacterNearHouse(int houseNumber, engine::Object& playerCharacterObj)
{
    const HouseUnit* place = PlaceOfHouse(houseNumber);
    if (!place)
        return;
    auto* agent = playerCharacterObj.Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    playerCharacterObj.SetPosition(place->Owner().Position() + Inward(*place) * 8.f);
    if (agent)
        agent->SetEnabled(true);
    if (CityMinimap* map = CityMinimap::Instance(); map && !map->HasItem(place->Owner()))
        map->AddItem(place->Owner(), "mdi:home", {0.36f, 0.72f, 0.45f, 1}, "Home");
}

} // namespace TOVRENNA_FILES::Scripts
