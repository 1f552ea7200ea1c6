#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <utility>

namespace TOVRENNA_FILES::Scripts {

// The homes of the town: the houses and blocks of flats that stand for the numbers homes are given. Each carries its
// entrance point and the place of a car parked there as children of its own, and a map marker of home.
class CityHousesManager : public engine::Component {
public:
    static CityHousesManager* Instance();

    // The town's buildings of homes, each for the numbers its name gives.
    Handle<engine::Object> houseObj_101, houseObj_102, houseObj_103, houseApartmentsObj_1_5, houseApartmentsObj_6_10,
        houseApartmentsObj_11_13, houseApartmentsObj_14_16, houseApartmentsObj_17_19, houseApartmentsObj_20_22,
        houseApartmentsObj_23_25, houseApartmentsObj_26_28, houseApartmentsObj_29_31, houseApartmentsObj_32_36,
        houseApartmentsObj_37_41, houseApartmentsObj_42_46, houseApartmentsObj_47_51, houseApartmentsObj_52_56,
        houseApartmentsObj_502_503, houseApartmentsObj_504_505, houseApartmentsObj_700_701, houseApartmentsObj_702_703;

    // Which of a building's children is its entrance point, and which the place of a car parked there.
    static constexpr int EntrancePointChild = 1, LargeHouseEntrancePointChild = 3, CarSpawnPointChild = 2;

    // Where a car parked at that house is set down, and which way it faces: the car spawn point of its building. A
    // number that no building holds gives the origin and a rotation of four zeros.
    std::pair<engine::Vec3, engine::Quat> SpawnCarNearHouse(int houseNumber) const;

    // The player stands at the entrance of the building with that number, which the map then marks; a number that no
    // building holds changes nothing.
    void SpawnMainCharacterNearHouse(int houseNumber, engine::Object& playerCharacterObj);

private:
    struct Row;
    static const Row* RowOf(int houseNumber);

    // Read from the entrance points when the town starts.
    void Start() override;

    engine::Vec3 _housePosition101{0}, _housePosition102{0}, _housePosition103{0}, _houseApartmentsPosition1_5{0},
        _houseApartmentsPosition6_10{0}, _houseApartmentsPosition11_13{0}, _houseApartmentsPosition14_16{0},
        _houseApartmentsPosition17_19{0}, _houseApartmentsPosition20_22{0}, _houseApartmentsPosition23_25{0},
        _houseApartmentsPosition26_28{0}, _houseApartmentsPosition29_31{0}, _houseApartmentsPosition32_36{0},
        _houseApartmentsPosition37_41{0}, _houseApartmentsPosition42_46{0}, _houseApartmentsPosition47_51{0},
        _houseApartmentsPosition52_56{0}, _houseApartmentsPosition502_503{0}, _houseApartmentsPosition504_505{0},
        _houseApartmentsPosition700_701{0}, _houseApartmentsPosition702_703{0};
};

// The map's mark of a home, shown while the component is enabled.
class HomeMapMarker : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace TOVRENNA_FILES::Scripts
