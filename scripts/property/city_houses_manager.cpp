/*
 * Finds the building that stands for a house number and places the player or a parked car beside
 * it. One table links ranges of numbers to the building handles and to the cached entrance
 * positions. Start fills those positions and must have run before the player is placed, while a
 * car's spot is read from the building at each call. Placing the player also switches on the
 * building's HomeMapMarker, which puts it on the minimap.
 */
#include "scripts/property/city_houses_manager.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/shell/city_minimap.h"

namespace TOVRENNA_FILES::Scripts {

// A building of homes: the numbers it holds, the building and its cached entrance point, and which child is the
// entrance.
struct CityHousesManager::Row {
    int first, last;
    // Pointers to members name a field, not its value, so one static table serves whichever
    // manager it is applied to with this->*.
    Handle<engine::Object> CityHousesManager::*building;
    engine::Vec3 CityHousesManager::*entrance;
    int entranceChild = EntrancePointChild;
};

CityHousesManager* CityHousesManager::Instance()
{
    // Looked up in the world at each call, so no pointer to a former town's manager is kept.
    return engine::World::Find<CityHousesManager>();
}

const CityHousesManager::Row* CityHousesManager::RowOf(int houseNumber)
{
    using M = CityHousesManager;
    // The ranges do not overlap, so the order of the rows does not matter. Numbers in the gaps,
    // such as 57 to 100 or 104 to 501, belong to no building, nor do 0 and negative ones. Only 101
    // names its own entrance child; the others take the default.
    static const Row Rows[] = {
        {101, 101, &M::houseObj_101, &M::_housePosition101, LargeHouseEntrancePointChild},
        {102, 102, &M::houseObj_102, &M::_housePosition102},
        {103, 103, &M::houseObj_103, &M::_housePosition103},
        {1, 5, &M::houseApartmentsObj_1_5, &M::_houseApartmentsPosition1_5},
        {6, 10, &M::houseApartmentsObj_6_10, &M::_houseApartmentsPosition6_10},
        {11, 13, &M::houseApartmentsObj_11_13, &M::_houseApartmentsPosition11_13},
        {14, 16, &M::houseApartmentsObj_14_16, &M::_houseApartmentsPosition14_16},
        {17, 19, &M::houseApartmentsObj_17_19, &M::_houseApartmentsPosition17_19},
        {20, 22, &M::houseApartmentsObj_20_22, &M::_houseApartmentsPosition20_22},
        {23, 25, &M::houseApartmentsObj_23_25, &M::_houseApartmentsPosition23_25},
        {26, 28, &M::houseApartmentsObj_26_28, &M::_houseApartmentsPosition26_28},
        {29, 31, &M::houseApartmentsObj_29_31, &M::_houseApartmentsPosition29_31},
        {32, 36, &M::houseApartmentsObj_32_36, &M::_houseApartmentsPosition32_36},
        {37, 41, &M::houseApartmentsObj_37_41, &M::_houseApartmentsPosition37_41},
        {42, 46, &M::houseApartmentsObj_42_46, &M::_houseApartmentsPosition42_46},
        {47, 51, &M::houseApartmentsObj_47_51, &M::_houseApartmentsPosition47_51},
        {52, 56, &M::houseApartmentsObj_52_56, &M::_houseApartmentsPosition52_56},
        {502, 503, &M::houseApartmentsObj_502_503, &M::_houseApartmentsPosition502_503},
        {504, 505, &M::houseApartmentsObj_504_505, &M::_houseApartmentsPosition504_505},
        {700, 701, &M::houseApartmentsObj_700_701, &M::_houseApartmentsPosition700_701},
        {702, 703, &M::houseApartmentsObj_702_703, &M::_houseApartmentsPosition702_703},
    };
    // Both ends count: 28 falls in the row 26 to 28, and 29 in the next.
    for (const Row& row : Rows)
        if (row.first <= houseNumber && houseNumber <= row.last)
            return &row;
    return nullptr;
}

namespace {

engine::Object* ChildAt(const Handle<engine::Object>& building, int index)
{
    // An unset building and a missing child both give null, so callers have one test to make.
    // Children are counted from 0, so index 2 is the third.
    if (!building)
        return nullptr;
    const std::vector<engine::Object*> children = building->Children();
    return index < static_cast<int>(children.size()) ? children[static_cast<size_t>(index)] : nullptr;
}

} // namespace

void CityHousesManager::Start()
{
    // One number from each row of the table, here its first. A new row needs its number added, or
    // its entrance stays at the origin; a number that no row holds must not be listed, as the
    // result of RowOf is used untested.
    for (const int number : {101, 102, 103, 1, 6, 11, 14, 17, 20, 23, 26, 29, 32, 37, 42, 47, 52, 502, 504, 700, 702}) {
        const Row& row = *RowOf(number);
        // A building without its entrance child leaves the cached position at the origin.
        if (const engine::Object* entrance = ChildAt(this->*row.building, row.entranceChild))
            this->*row.entrance = entrance->Position();
    }
}

std::pair<engine::Vec3, engine::Quat> CityHousesManager::SpawnCarNearHouse(int houseNumber) const
{
    const Row* row = RowOf(houseNumber);
    const engine::Object* spawn = row ? ChildAt(this->*row->building, CarSpawnPointChild) : nullptr;
    // Four zeros are not a valid rotation, so a caller can tell this answer from a real parking
    // place at the origin.
    if (!spawn)
        return {engine::Vec3(0), engine::Quat(0, 0, 0, 0)};
    return {spawn->Position(), spawn->Rotation()};
}

void CityHousesManager::SpawnMainCharacterNearHouse(int houseNumber, engine::Object& playerCharacterObj)
{
    // Mended: a building missing from the town would have sent the player to the origin, the entrance it never
    // cached; the player stays where they are, as for a number that no building holds.
    const Row* row = RowOf(houseNumber);
    if (!row || !(this->*row->building))
        return;
    auto* agent = playerCharacterObj.Get<engine::NavAgent>();
    // The agent is off while the position is set from outside, so it is not steering during the
    // jump. It is switched on afterwards even if it was off before.
    if (agent)
        agent->SetEnabled(false);
    playerCharacterObj.SetPosition(this->*row->entrance);
    if (agent)
        agent->SetEnabled(true);
    // Enabling the marker leads to OnEnable below, which adds the building to the map. Markers of
    // other homes are left as they are.
    if (HomeMapMarker* marker = (this->*row->building)->Get<HomeMapMarker>())
        marker->SetEnabled(true);
}

void HomeMapMarker::OnEnable()
{
    // The HasItem test keeps a home from being listed twice. If there is no minimap yet, nothing
    // is added, and the marker does not try again until it is next enabled.
    if (CityMinimap* map = CityMinimap::Instance(); map && !map->HasItem(Owner()))
        map->AddItem(Owner(), "mdi:home", {0.36f, 0.72f, 0.45f, 1}, "Home");
}

void HomeMapMarker::OnDisable()
{
    // Removes by the same owner that OnEnable adds under; without a minimap there is nothing to
    // take away.
    if (CityMinimap* map = CityMinimap::Instance())
        map->RemoveItem(Owner());
}

} // namespace TOVRENNA_FILES::Scripts
