#pragma once

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

#include <optional>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// One piece of furniture of the home and where it stands. A static one belongs to the house as it was built and is
// found again by its plain name; any other is spawned from its template.
class HouseItemData : public engine::Record {
    RECORD(HouseItemData, engine::Record);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, UID);
    GUARDED_PROPERTY(std::string, SavedItemUID);
    GUARDED_PROPERTY(BusinessItemType, BusinessItemCategory);
    GUARDED_PROPERTY(ItemPlaceYPosType, ItemPlaceYPosCategory);
    GUARDED_PROPERTY(bool, CanSomethingBePlacedOnTopOfIt);
    GUARDED_PROPERTY(bool, IsItemPlaced);
    GUARDED_PROPERTY(bool, IsStatic);
    GUARDED_PROPERTY(std::string, Description);
    GUARDED_PROPERTY(std::string, IconPath);
    GUARDED_PROPERTY(std::string, PrefabName);
    GUARDED_PROPERTY(int, ValuePrice);
    GUARDED_PROPERTY(float, Condition);
    GUARDED_PROPERTY(std::string, ItemName);
    GUARDED_PROPERTY(engine::Vec3, Position);
    GUARDED_PROPERTY(engine::Quat, Rotation, engine::Quat(0, 0, 0, 0));
    GUARDED_PROPERTY(engine::Vec3, Scale);

public:
    HouseItemData() = default;

    // An entry of the catalogue, not yet placed anywhere.
    HouseItemData(std::string title, std::string uid, std::string description, BusinessItemType businessItemType,
                  ItemPlaceYPosType itemPlaceYPosType, bool canSomethingBePlacedOnTopOfIt, std::string iconPath,
                  std::string prefabName);

    // A piece as it stands in the house.
    HouseItemData(std::string itemName, std::string savedItemUID, bool isStatic, engine::Vec3 position,
                  engine::Quat rotation, engine::Vec3 scale);

    void SetPosition(engine::Vec3 value) { Position_ = value; }
    void SetRotation(engine::Quat value) { Rotation_ = value; }
    void SetScale(engine::Vec3 value) { Scale_ = value; }
};

// The furnishing of one house, kept apart from the life under the house's number.
class HouseInfoData : public engine::Record {
    RECORD(HouseInfoData, engine::Record);
    GUARDED_PROPERTY(std::string, HouseUID, engine::NewGuid());
    GUARDED_PROPERTY(std::vector<Ref<HouseItemData>>, HouseItems);

public:
    void AddToHouseItems(const Ref<HouseItemData>& value) { HouseItems_.push_back(value); }
};

// Reads and writes the furnishing of the house on show in the 3D view, or of the one the main character lives in when
// none is on show. Nothing is cached.
class HouseDataService {
public:
    static std::string KeyOf(int houseNumber);

    // The house that the 3D view shows, whose furnishing is read and written; unset, the one lived in.
    static std::optional<int>& ShownHouseNumber();

    // The stored record, or a new empty one when nothing is stored; reading stores nothing.
    Ref<HouseInfoData> GetCurrentHouseData();

    // Appends the item unless one with its SavedItemUID is there, and stores the record either way.
    void AddItemsToHouse(const Ref<HouseItemData>& houseItem);
    // Adds each piece not there yet and saves the house once, as a whole house recorded at once is.
    void AddItemsToHouse(const std::vector<Ref<HouseItemData>>& houseItems);

    Ref<HouseItemData> ParseJsonToBusinessItemData(const JsonModel::BusinessItemJson& businessItemJson);

private:
    void SaveCurrentHouseDataToFile(const Ref<HouseInfoData>& houseInfoData);
};

} // namespace TOVRENNA_FILES::Scripts
