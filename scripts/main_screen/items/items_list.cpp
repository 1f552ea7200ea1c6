#include "scripts/main_screen/items/items_list.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {

// The engine layer: our views find their widgets by name as they wake, in the place of the scene's set references
// (panel, mainPrefabContainer, canvas), and the stack gives each new screen its place above the others, in the place of
// the canvas's sort order. A row's icon is the path that GetIconPath gives, set on the row as it is: a widget shows a
// path by itself, in the place of LoadSpriteToImage.
ItemsListController::ItemsListController() : _itemsListModel() {}

void ItemsListController::SetupControllerAndSpawnView() const
{
    ItemsListView::SetViewController(*this);
    UIViewService::SpawnUIView<ItemsListView>(_itemsListModel.ViewPrefabPath, true);
}

void ItemsListView::SetViewController(const ItemsListController& viewController)
{
    _viewController = viewController;
}

std::string ItemsListController::GetIconPath(std::string_view category)
{
    // The clothes' folder is the body's gender, not GenderString: a legal change of gender sets the papers' word apart,
    // and the folder it names holds none of the clothes the character wears, whose pictures would all be missing (a
    // mend). Mended too: rifles and ammunition are drawn from the weapon icons, as pistols are. With no folder of their
    // own their rows showed no picture at all.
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
    _mainScreenView = MainScreenView::Instance();
    // Away from the main screen the share would give its haptic tap and nothing more; a mend of an obvious fault, so
    // that no button stands on show that does nothing: the list offers none there.
    if (_mainScreenView)
        Find("Share").OnTap(ShowShare);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

// The inventory is read once, when the list is first updated, and not again while it is open.
void ItemsListView::Update()
{
    if (_isDataRead)
        return;
    _isDataRead = true;
    _inventoryData = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    InitData();
    SetupCells();
}

// The picture shared is the main screen's own, captured and handed to the share sheet (ShareScreen), with its haptic
// tap; the button is there only over the main screen.
void ItemsListView::ShowShare()
{
    ShareScreen();
}

// The close sound is the main screen's, and is heard only over it.
void ItemsListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void ItemsListView::InitData()
{
    if (!_inventoryData)
        return;
    for (const auto& item : _inventoryData->InventoryItemsData()) {
        if (item->UID().empty()) {
            item->SetUID(engine::NewGuid());
            CharacterService().SaveMainCharacterDataToFile();
        }
        _cellViews.push_back({.title = item->Title(),
                              .condition = item->Condition(),
                              .iconPath = item->ImagePath(),
                              .description = item->Description(),
                              .type = item->CategoryItem(),
                              .uid = item->UID()});
    }
}

// The engine layer: a long list makes only the rows in sight, each from the list's row template, in the place of the
// template standing as the first row and a copy of it appended for each later one.
void ItemsListView::SetupCells()
{
    Find("Items").SetRows(engine::Count(_cellViews), [this](Widget cell, int index) { BindCell(cell, index); });
}

void ItemsListView::BindCell(Widget cell, int index) const
{
    const CellView& row = _cellViews.at(index);
    cell.SetText(row.title)
        .Set("subtitle", row.description)
        .SetImage(ItemsListController::GetIconPath(row.type) + row.iconPath);
    cell.Find("Category").SetText(row.type);
    SetupProgressBar(cell.Find("Condition"), row.condition);
    cell.OnTap([index, uid = row.uid] { CellClicked(index, uid); });
}

// The engine layer: the kit's ring is one control that draws both the fill and its tint, in the place of the bar image
// and the circular bar beside it.
void ItemsListView::SetupProgressBar(Widget ring, double condition)
{
    ring.SetValue(condition / 100);
    // A condition outside 0 to 100 leaves the ring as the row's template draws it.
    if (condition >= 0 && condition <= 100)
        ring.SetColor(RingColor(condition));
}

void ItemsListView::CellClicked(int index, const std::string& itemUID)
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {}", index));
    DynamicDetailsActionsController(DetailsViewType::AssetsItem, "", index, itemUID).SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
