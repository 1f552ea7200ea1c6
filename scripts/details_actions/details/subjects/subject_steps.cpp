/*
 * Supplies steps that several details screens share: the warlord test, log lines, the check that
 * an asset is still owned and the pruning of a menu. Whatever concerns the player is read from the
 * current life at the time of the call and nothing is kept here, so the answers follow the life as
 * it changes.
 */
#include "scripts/details_actions/details/subjects/subject_steps.h"

#include "engine/core/log.h"

namespace TOVRENNA_FILES::Scripts {

bool IsPlayerWarlord()
{
    // Both must hold: the profession and the exact title, so a Warlord profession under another
    // title gives false.
    const auto occupation = CurrentLife()->CharacterOccupationData();
    return occupation->ProfessionType() == ProfessionType::Warlord && occupation->OccupationTitle() == "Warlord";
}

void LogAssetUid(const DynamicDetailsActionsModel& model)
{
    engine::Log("assetUID: " + model.UIDInUse);
}

// "Location of car: ...", of a boat, an aircraft or a house, then the player's.
void LogWhereabouts(std::string_view kind, const std::string& location)
{
    engine::Log(fmt::format("Location of {}: {}", kind, location));
    engine::Log("Location of Player: " + PlayerLocation());
}

bool IsAssetStillOwned(const DynamicDetailsActionsModel& model)
{
    const auto life = CurrentLife();
    switch (model.DetailsActionsViewType) {
    case DetailsViewType::AssetsCar: return FindAsset(life->CharacterPropertyData()->CarsDataList(), model) != nullptr;
    case DetailsViewType::AssetsHouse:
        return FindAsset(life->CharacterPropertyData()->HousesDataList(), model) != nullptr;
    case DetailsViewType::AssetsItem: {
        const auto inventory = life->CharacterInventoryData();
        // The item's UID is searched for inside the screen's, the reverse of FindAsset. Empty UIDs
        // are skipped because the empty text is found in any text.
        return inventory && engine::FindFirst(inventory->InventoryItemsData(), [&](const Ref<InventoryItemData>& item) {
                                return !item->UID().empty() && engine::Contains(model.UIDInUse, item->UID());
                            }) != nullptr;
    }
    // Kinds without a case count as owned, with no list looked at.
    default: return true;
    }
}

void RemoveActions(MenuEntries& actions, std::initializer_list<InteractionType> types)
{
    std::erase_if(actions, [&](const auto& entry) { return engine::Has(types, entry.InteractionType()); });
}

} // namespace TOVRENNA_FILES::Scripts
