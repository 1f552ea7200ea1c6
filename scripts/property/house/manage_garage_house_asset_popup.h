#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class HouseData;

struct ManageGarageHouseAssetPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ManageGarageHouseAssetPopup";

    Ref<HouseData> HouseAssetData;

    // Opened from inside the home, not from the house's action menu.
    bool IsGarageFromHomeAccess = false;
};

// Opens the list of the cars parked in a house's garage; at the garage door of the home one of them can be picked
// and driven into town.
class ManageGarageHouseAssetPopupController {
public:
    ManageGarageHouseAssetPopupController(Ref<HouseData> house, bool isFromHome) : Model{std::move(house), isFromHome}
    {}

    void SetupControllerAndSpawnView() const;

    ManageGarageHouseAssetPopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
