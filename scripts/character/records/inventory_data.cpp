/*
 * Builds the things a person can own, either as a wardrobe part known by its index or as goods
 * with a description and a condition, and appends them to an inventory.
 */
#include "scripts/character/records/inventory_data.h"

#include "engine/core/random.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(InventoryItemData, "TOVRENNA_FILES.Scripts.Character.Inventory.InventoryItemData");
DEFINE_RECORD(InventoryData, "TOVRENNA_FILES.Scripts.Character.Inventory.InventoryData");

InventoryItemData::InventoryItemData(std::string title, std::string categoryItem, std::string imagePath,
                                     std::string prefabName, int internalItemIndex)
    : UID_(engine::NewGuid()), Title_(std::move(title)), CategoryItem_(std::move(categoryItem)),
      ImagePath_(std::move(imagePath)), PrefabName_(std::move(prefabName)), InternalItemIndex_(internalItemIndex)
{}

// Hands over to the constructor above with index 0, which also draws the UID. A delegating
// constructor can have no other initialisers, so the last two fields are set in the body.
InventoryItemData::InventoryItemData(std::string title, std::string categoryItem, std::string imagePath,
                                     std::string prefabName, std::string description, double condition)
    : InventoryItemData(std::move(title), std::move(categoryItem), std::move(imagePath), std::move(prefabName), 0)
{
    // From here HasDescription() is true, even if the text is empty, so the item no longer counts
    // as one without a description.
    Description_ = std::move(description);
    Condition_ = condition;
}

void InventoryData::AddToInventoryItemsData(const Ref<InventoryItemData>& item)
{
    // The item is not looked up first, so adding it twice lists it twice.
    InventoryItemsData_.push_back(item);
}

} // namespace TOVRENNA_FILES::Scripts
