#include "scripts/details_actions/details/subjects/subject_steps.h"

namespace TOVRENNA_FILES::Scripts {

std::optional<DetailsSheet> DescribeItem(const DynamicDetailsActionsModel& model)
{
    LogAssetUid(model);
    const Ref<InventoryData> inventory = CurrentLife()->CharacterInventoryData();
    // The other way round from a vehicle: the first item whose UID the screen's UID holds.
    Ref<InventoryItemData> item;
    if (inventory && model.UIDInUse.empty())
        item = FindAsset(inventory->InventoryItemsData(), model);
    else if (inventory)
        item = engine::FindFirst(inventory->InventoryItemsData(), [&](const Ref<InventoryItemData>& owned) {
            return !owned->UID().empty() && engine::Contains(model.UIDInUse, owned->UID());
        });
    if (!item)
        return NotOwned(model, InteractionsStructureDataService::GetInteractions_Item());

    // An item has no type of its own, and its actions have no dispatcher.
    return DetailsSheet{
        .mainTitle = "My Item",
        .title = item->Title(),
        .icon = IconOf(*item),
        .lines = {{"(Type) Category:", fmt::format("({0}) {0}", item->CategoryItem())}},
        .rings = {{"Condition", item->Condition()}},
        .actions = InteractionsStructureDataService::GetInteractions_Item(),
    };
}

} // namespace TOVRENNA_FILES::Scripts
