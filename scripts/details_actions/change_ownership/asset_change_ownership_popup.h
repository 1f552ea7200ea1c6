#pragma once

#include "engine/core/named_enum.h"
#include "scripts/foundation/common.h"

#include <string>

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

class Aircraft;
class Boat;
class HouseData;
class TovrennaCharacter;
class VehicleCar;

NAMED_ENUM(AssetOwnershipType, Vehicle, Boat, Aircraft, Property);

// The asset to give away: only the one of its kind is set.
struct AssetChangeOwnershipPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/AssetChangeOwnershipPopup";

    AssetOwnershipType OwnershipType = AssetOwnershipType::Vehicle;
    Ref<HouseData> HouseAssetData;
    Ref<VehicleCar> VehicleCarAssetData;
    Ref<Boat> BoatAssetData;
    Ref<Aircraft> AircraftAssetData;

    // A house as "Title, house # N", any other asset by its title; empty without the asset.
    std::string Title() const;

    // Asks for confirmation, hands the asset over and then raises AssetChangeOwnershipPopup_OnClose; nothing when
    // the model lacks the asset of its kind. The view is the chooser's own: a partner asked about a house is asked
    // beside it, under its parent.
    void ChangeOwnership(const Ref<TovrennaCharacter>& newOwner, engine::Object* view = nullptr) const;
};

// Lets the player choose who is given an asset. The popup stays open until the gift is made.
class AssetChangeOwnershipPopupController {
public:
    AssetChangeOwnershipPopupController(AssetOwnershipType ownershipType, Ref<HouseData> house, Ref<VehicleCar> car,
                                        Ref<Boat> boat, Ref<Aircraft> aircraft);
    explicit AssetChangeOwnershipPopupController(const Ref<VehicleCar>& car);
    explicit AssetChangeOwnershipPopupController(const Ref<Boat>& boat);
    explicit AssetChangeOwnershipPopupController(const Ref<Aircraft>& aircraft);
    explicit AssetChangeOwnershipPopupController(const Ref<HouseData>& house);

    void SetupControllerAndSpawnView() const;

    AssetChangeOwnershipPopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
