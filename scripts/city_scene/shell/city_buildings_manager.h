#pragma once

#include "engine/scene/object.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class BuildingOfficeData;

// A building of the town in which a company can have its office: its number, its looks and the office it shows.
class CityBuilding : public engine::Component {
public:
    CityBuilding(int buildingNumber, BusinessOfficeExteriorType exterior, BusinessOfficeInteriorType interior);

    int buildingNumber;
    BusinessOfficeExteriorType businessOfficeExteriorType;
    BusinessOfficeInteriorType businessOfficeInteriorType;
    Handle<engine::Object> buildingEntranceExitSpawn;
    Ref<BuildingOfficeData> cityBuildingOfficeData;
};

// The town's business buildings: each keeps the same made-up company from visit to visit, in the life's cache, and
// one that holds an office of the player's shows that office. The bird's-eye view shows their names over the roofs.
class CityBuildingsManager : public engine::Component {
public:
    // The building or office the player is entering or working in.
    static Ref<BuildingOfficeData>& currentlyAccessedCityBuildingData();

    void SetBuildingEntranceExitSpawnpoint();
    engine::Object* FindBuildingEntranceExitSpawn(int buildingNum) const;
    void ToggleBuildingsMapPointerAndOutline(bool isToShow);
    void SetCityBuildingsData();
    void SetupBusinessOfficeInCity();

    // The buildings of `activeBusinessBuildings` that carry their CityBuilding, in that order.
    std::vector<CityBuilding*> ActiveBusinessBuildings() const;

    // The business buildings, in scene order; the scene sets them.
    std::vector<Handle<engine::Object>> activeBusinessBuildings;

private:
    void Update() override;
    static void Bind(CityBuilding& building, const Ref<BuildingOfficeData>& office);

    Handle<engine::Object> _entranceExitTransform;
    bool hasStarted = false;
};

// Lights the outline of the buildings one can enter, a moment after the town appears.
class ActiveBuildingsManager : public engine::Component {
public:
    std::vector<Handle<engine::Object>> activeBuildings;

private:
    void Update() override;
    bool hasStarted = false;
};

// Kept for rules on how the town's buildings are made up; none is needed yet.
class CityBuildingService {
public:
    void GenerateBuildingsData() {}
    void GenerateBuildingData_Title() {}
    void GenerateBuildingData_Condition() {}
    void GenerateBuildingData_CustomerTrafficIndex() {}
    void GenerateBuildingData_CustomerCapacity() {}
    void GenerateBuildingData_MarketValue() {}
    void GenerateBuildingData_Area() {}
    void GenerateBuildingData_IsForSale() {}
    void GenerateBuildingData_IsAvailableForRent() {}
    void GenerateBuildingData_RentPerMonthValue() {}
    void GenerateBuildingData_RentDepositValue() {}
    void GenerateBuildingData_RentElectricalAppliances() {}
    void GenerateBuildingData_RentBusinessRates() {}
};

} // namespace TOVRENNA_FILES::Scripts
