#include "scripts/main_screen/items/items_list.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {

// The template's path is the controller's, with no model beside it (ItemsListModel), a row's icon is the path that
// GetIconPath gives, set on the row as it is (no LoadSpriteToImage), and the sharing service shows what the share
// button captures (ScreenshotCaptured); docs/architecture.md, Screens.
void ItemsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ItemsListView>(ViewPrefabPath, true);
}

std::string ItemsListController::GetIconPath(std::string_view category)
{
    // Mended: rifles and ammunition are drawn from the weapon icons, as pistols are. With no folder of their own their
    // rows showed no picture at all.
    constexpr std::pair<const char*, const char*> Folders[] = {
        {"Pistol", "Icons/WeaponIcons/"},
        {"Rifles", "Icons/WeaponIcons/"},
        {"Ammunition", "Icons/WeaponIcons/"},
        {"Item", "Icons/Items/"},
        {"Accessories", "Icons/CharacterVisualIcons/{0}/Accessory/"},
        {"Hats", "Icons/CharacterVisualIcons/{0}/Hats/"},
        {"Pants", "Icons/CharacterVisualIcons/{0}/Pants/"},
        {"Shirts", "Icons/CharacterVisualIcons/{0}/Shirts/"},
        {"Tops", "Icons/CharacterVisualIcons/{0}/Shirts/"},
        {"Shoes", "Icons/CharacterVisualIcons/{0}/Shoes/"},
    };
    for (const auto& [word, folder] : Folders)
        if (engine::Contains(category, word))
            return engine::FillIn(folder, {engine::NameOf(CharacterService::GET_MainCharacterData()->Gender())});
    return {};
}

void ItemsListView::Awake()
{
    BaseInitialize();
    InitData();
    Find("Items").SetRows(static_cast<int>(items.size()), [this](Widget cell, int index) { BindCell(cell, index); });
    Find("Share").OnTap(ShareScreen);
    Find("Close").OnTap([this] { CloseAtOnce(); });
}

void ItemsListView::InitData()
{
    if (const auto inventory = CharacterService::GET_MainCharacterData()->CharacterInventoryData())
        items = inventory->InventoryItemsData();
    for (const auto& item : items)
        if (item->UID().empty()) {
            item->SetUID(engine::NewGuid());
            CharacterService::SaveMainCharacterDataToFile();
        }
}

void ItemsListView::BindCell(Widget cell, int index) const
{
    const InventoryItemData& item = *items.at(index);
    cell.SetText(item.Title()).Set("subtitle", item.Description()).SetImage(IconOf(item));
    cell.Find("Category").SetText(item.CategoryItem());
    const Widget ring = cell.Find("Condition").SetValue(item.Condition() / 100);
    // A condition outside 0 to 100 leaves the ring as the row's template draws it.
    if (item.Condition() >= 0 && item.Condition() <= 100)
        ring.SetColor(RingColor(item.Condition()));
    cell.OnTap([index, uid = item.UID()] {
        VibrationService::VibrateHaptic();
        engine::Log(fmt::format("Index clicked: {}", index));
        DynamicDetailsActionsController(DetailsViewType::AssetsItem, "", index, uid).SetupControllerAndSpawnView();
    });
}

} // namespace TOVRENNA_FILES::Scripts
