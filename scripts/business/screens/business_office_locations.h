#pragma once

#include "scripts/business/records/building_office_data.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

struct BusinessOfficeLocationsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/OfficeAndLocationsView";
};

class BusinessOfficeLocationsController {
public:
    void SetupControllerAndSpawnView() const;

    BusinessOfficeLocationsModel Model;
};

// The premises that the company in play rents, under the way to rent more.
class BusinessOfficeLocationsView : public BaseView {
private:
    void Awake() override;
    void OnEnable() override;

    std::vector<Ref<BuildingOfficeData>> offices;
    MenuEntries actions;
};

struct BusinessOfficeDetailsActionsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/BusinessOfficeDetailsActionsView";

    Ref<BuildingOfficeData> BuildingOfficeInUse;
};

class BusinessOfficeDetailsActionsController {
public:
    explicit BusinessOfficeDetailsActionsController(Ref<BuildingOfficeData> office) : Model{std::move(office)} {}

    void SetupControllerAndSpawnView() const;

    BusinessOfficeDetailsActionsModel Model;
};

// One of the premises: its figures, and visiting, cleaning or giving it up.
class BusinessOfficeDetailsActionsView : public BaseView {
public:
    explicit BusinessOfficeDetailsActionsView(BusinessOfficeDetailsActionsModel model) : model(std::move(model)) {}

private:
    void Awake() override;
    void OnEnable() override;

    BusinessOfficeDetailsActionsModel model;
    MenuEntries actions;
};

} // namespace TOVRENNA_FILES::Scripts
