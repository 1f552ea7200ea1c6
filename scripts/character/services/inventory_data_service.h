#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class InventoryItemData;
class TovrennaCharacter;

// Hands people what they buy or are given. It keeps nothing of its own, so each use makes one.
class InventoryDataService {
public:
    void AddItemToInventory(const Ref<TovrennaCharacter>& character, const Ref<InventoryItemData>& inventoryItemData,
                            bool isSaved);
};

} // namespace TOVRENNA_FILES::Scripts
