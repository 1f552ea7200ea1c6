/*
 * Puts an item into a person's inventory, giving them an inventory first if they have none, and
 * saves the player's file when the caller asks for it.
 */
#include "scripts/character/services/inventory_data_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

void InventoryDataService::AddItemToInventory(const Ref<TovrennaCharacter>& character,
                                              const Ref<InventoryItemData>& inventoryItemData, bool isSaved)
{
    if (const Ref<InventoryData>& inventory = character->CharacterInventoryData()) {
        inventory->AddToInventoryItemsData(inventoryItemData);
    } else {
        // The item goes in before the record is handed over, so what the person receives already
        // holds it.
        const Ref<InventoryData> fresh = New<InventoryData>();
        fresh->AddToInventoryItemsData(inventoryItemData);
        character->SetCharacterInventoryData(fresh);
    }
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
