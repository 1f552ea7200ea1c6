#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

// Something owned: a part of an avatar's wardrobe, known by its index there, or goods with a description.
class InventoryItemData : public engine::Record {
    RECORD(InventoryItemData, engine::Record);
    PROPERTY(std::string, UID);
    GUARDED_PROPERTY(std::string, Title);
    GUARDED_PROPERTY(std::string, CategoryItem);
    GUARDED_PROPERTY(std::string, ImagePath);
    GUARDED_PROPERTY(std::string, PrefabName);
    GUARDED_PROPERTY(int, InternalItemIndex);
    GUARDED_PROPERTY(std::string, Description);
    PROPERTY(double, Condition);

public:
    InventoryItemData() = default;
    InventoryItemData(std::string title, std::string categoryItem, std::string imagePath, std::string prefabName,
                      int internalItemIndex);
    InventoryItemData(std::string title, std::string categoryItem, std::string imagePath, std::string prefabName,
                      std::string description, double condition);
};

// What a person owns, in the order in which it came, and what they hold in the city.
class InventoryData : public engine::Record {
    RECORD(InventoryData, engine::Record);
    PROPERTY(ItemInHandType, ItemInHand, ItemInHandType::Nothing);
    PROPERTY(std::vector<Ref<InventoryItemData>>, InventoryItemsData);

public:
    void AddToInventoryItemsData(const Ref<InventoryItemData>& item);
};

} // namespace TOVRENNA_FILES::Scripts
