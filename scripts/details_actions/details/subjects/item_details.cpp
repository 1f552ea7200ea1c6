#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The other way round from a vehicle: the first item whose UID the screen's UID holds. An item without a UID is held
// by every text, and would be shown for any item opened, an obvious fault mended: it matches none. Without a UID, the
// screen is one that the Return history brings back, and shows the item at its place in the list, as a car's does, an
// obvious fault mended: it would otherwise come back empty, with actions that reach no item.
Ref<InventoryItemData> ItemIn(const Ref<InventoryData>& inventory, const DynamicDetailsActionsModel& model)
{
    if (!inventory)
        return nullptr;
    if (model.UIDInUse.empty())
        return FindAsset(inventory->InventoryItemsData(), model);
    return engine::FindFirst(inventory->InventoryItemsData(), [&](const Ref<InventoryItemData>& owned) {
        return !owned->UID().empty() && engine::Contains(model.UIDInUse, owned->UID());
    });
}

} // namespace

void DynamicDetailsActionsView::InitData_AssetsItem()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_Item();
}

// An item has no type of its own, and its actions have no dispatcher.
void DynamicDetailsActionsView::SetupView_AssetsItem()
{
    LogAssetUid(_viewController->Model);
    sheet.backdrop.reset();
    const Ref<InventoryItemData> item = ItemIn(_inventoryData, _viewController->Model);
    if (!item)
        return;
    sheet.mainTitle = "My Item";
    sheet.title = item->Title();
    sheet.icon = IconOf(*item);
    sheet.lines = {{"(Type) Category:", fmt::format("({0}) {0}", item->CategoryItem())}};
    sheet.rings = {{"Condition", item->Condition()}};
}

// An item's screen opens also when no item holds its UID (its taps then go nowhere, see subject_steps.h); reopened
// without one, it opens only on an item at its place in the list.
std::optional<DetailsSheet> DescribeItem(const DynamicDetailsActionsModel& model)
{
    if (model.UIDInUse.empty() && !ItemIn(CurrentLife()->CharacterInventoryData(), model))
        return std::nullopt;
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
