#pragma once

#include "scripts/foundation/common.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

class HouseData;
class VehicleCar;

struct ManageGarageHouseAssetPopupModel {
    ManageGarageHouseAssetPopupModel(Ref<HouseData> house, bool isFromHome)
        : HouseAssetData(std::move(house)), IsGarageFromHomeAccess(isFromHome)
    {}

    std::string ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ManageGarageHouseAssetPopup";
    Ref<HouseData> HouseAssetData;
    // Opened from inside the home, not from the house's action menu.
    bool IsGarageFromHomeAccess = false;
};

// Opens the list of the cars parked in a house's garage; at the garage door of the home one of them can be picked
// and driven into town.
class ManageGarageHouseAssetPopupController {
public:
    ManageGarageHouseAssetPopupController(Ref<HouseData> house, bool isFromHome) : Model(std::move(house), isFromHome)
    {}

    void SetupControllerAndSpawnView() const;

    ManageGarageHouseAssetPopupModel Model;
};

// Lists the cars of one garage. At its door the player can pick one to drive.
class ManageGarageHouseAssetPopupView : public BasePopupView {
public:
    // The controller of the window made last: each window takes it as it is made, and the next one replaces it.
    static inline std::optional<ManageGarageHouseAssetPopupController> _viewController;

    ManageGarageHouseAssetPopupView() : controller(*_viewController) {}

private:
    void Awake() override;
    void ShowGarage(const HouseData& house);
    void CellClicked(int index);
    void OkBtnClicked();
    static void DriveToTheCity(const std::string& car);

    ManageGarageHouseAssetPopupController controller;
    std::vector<Ref<VehicleCar>> carsParked;
    Ref<VehicleCar> chosen;
};

} // namespace TOVRENNA_FILES::Scripts
