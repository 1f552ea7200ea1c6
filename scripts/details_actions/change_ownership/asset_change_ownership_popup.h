#pragma once

#include "scripts/foundation/common.h"

#include <functional>
#include <string>

namespace TOVRENNA_FILES::Scripts {

class Aircraft;
class Boat;
class HouseData;
class TovrennaCharacter;
class VehicleCar;

struct AssetChangeOwnershipPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/AssetChangeOwnershipPopup";

    std::string Title;
    std::string Icon;

    // Asks for confirmation, hands the asset over and then raises AssetChangeOwnershipPopup_OnClose.
    std::function<void(const Ref<TovrennaCharacter>& newOwner)> ChangeOwnership;
};

// Lets the player choose who is given an asset. The popup stays open until the gift is made.
class AssetChangeOwnershipPopupController {
public:
    explicit AssetChangeOwnershipPopupController(const Ref<VehicleCar>& car);
    explicit AssetChangeOwnershipPopupController(const Ref<Boat>& boat);
    explicit AssetChangeOwnershipPopupController(const Ref<Aircraft>& aircraft);
    explicit AssetChangeOwnershipPopupController(const Ref<HouseData>& house);

    void SetupControllerAndSpawnView() const;

    AssetChangeOwnershipPopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
