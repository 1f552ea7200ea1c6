#include "scripts/property/house/manage_garage_house_asset_popup.h"

namespace TOVRENNA_FILES::Scripts {

void ManageGarageHouseAssetPopupController::SetupControllerAndSpawnView() const
{
    // TODO(wire): UIViewService::SpawnUIView<ManageGarageHouseAssetPopupView>(Model.ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
