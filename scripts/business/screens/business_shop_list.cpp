#include "scripts/business/screens/business_shop_list.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;
constexpr const char* MoneyIcon = "Icons/QuestionIcons/027-money";

std::optional<std::pair<BusinessItemCategoryType, const char*>> CatalogueOf(InteractionType type)
{
    using enum InteractionType;
    switch (type) {
    case ShopBusinessMenu_Appliances: return std::pair{BusinessItemCategoryType::Appliance, "Shop Appliances"};
    case ShopBusinessMenu_Furniture: return std::pair{BusinessItemCategoryType::Furniture, "Shop Furniture"};
    case ShopBusinessMenu_Workstations: return std::pair{BusinessItemCategoryType::Workstation, "Shop Workstations"};
    case ShopBusinessMenu_Decorations: return std::pair{BusinessItemCategoryType::Decorations, "Shop Decorations"};
    default: return std::nullopt;
    }
}

std::string Words(const std::vector<std::string>& names)
{
    if (names.empty())
        return "None";
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + TovrennaUtilities::SplitCamelCase(name);
    return text;
}

} // namespace

void BusinessShopListController::SetupControllerAndSpawnView() const
{
    BusinessShopListView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessShopListView>(Model.ViewPrefabPath, true, Model);
}

void BusinessShopListView::Awake()
{
    BaseInitialize();
    mainTitleTxt = Root();
    scrollViewPanel = Find("Items");
    // The spawner has given the canvas the views' stacking order as it placed it.
    canvas = &GetCanvas();
    // The click of a buy button sounds from the root's own source.
    Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessShopListView::Start()
{
    SetupView();
    InitCells();
    SetupShopCells_BusinessItems();
}

void BusinessShopListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void BusinessShopListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
}

void BusinessShopListView::SetupView()
{
    if (const auto catalogue = CatalogueOf(model.InteractType))
        mainTitleTxt.Set("title", catalogue->second);
}

void BusinessShopListView::InitCells()
{
    const auto catalogue = CatalogueOf(model.InteractType);
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (catalogue)
        _businessItemsJson = LoadJsonService().LoadJSON_BusinessItems(catalogue->first);
    _businessRelatedItemsUIDs =
        business ? BusinessEquipmentService().LoadEquipmentTypesPerBusinessType(business->BusinessCategory())
                 : std::vector<std::string>{""};
    for (const auto& record : _businessItemsJson) {
        // A row that cannot be priced is no offer: a draw from an empty or reversed range has no value, and the whole
        // shop failed to open for one faulty row of the catalogue, an obvious fault mended.
        if (record.priceRange.size() != 2 || record.priceRange[0] >= record.priceRange[1]) {
            engine::Log("A business item without a price range: " + record.uid);
            continue;
        }
        const int price = SharedRandom().Next(record.priceRange[0], record.priceRange[1]);
        _cellViews.push_back({.title = record.title,
                              .iconLeft = record.imageName,
                              .iconRight = record.uid,
                              .value_01 = record.description,
                              .value_02 = Words(record.permittedLoadIngredientTypes),
                              .value_03 = Words(record.productOutputTypes),
                              .value_06 = price,
                              .value_07 = TovrennaUtilities::SplitCamelCase(record.businessItemType)});
        _itemsQty.push_back(1);
    }
    std::ranges::stable_sort(_cellViews, std::greater<>(), [this](const CellView& view) { return IsForSale(view); });
}

// The engine layer: the kit's list makes each cell as it comes into sight and binds its buttons by the cell's place,
// in place of the template and the cell being filled (_cellTemplate, _cell) and the list of buy buttons
// (_actionCellsToBeUsed).
void BusinessShopListView::SetupShopCells_BusinessItems()
{
    scrollViewPanel.SetRows(engine::Count(_cellViews), [this](Widget cell, int index) { SetupCell(cell, index); });
}

void BusinessShopListView::SetupCells()
{
    SetupShopCells_BusinessItems();
}

bool BusinessShopListView::IsForSale(const CellView& view) const
{
    return std::ranges::find(_businessRelatedItemsUIDs, view.iconRight) != _businessRelatedItemsUIDs.end();
}

void BusinessShopListView::SetupCell(Widget cell, int index)
{
    const CellView& view = _cellViews.at(index);
    cell.SetText(view.title)
        .Set("icon", view.iconLeft)
        .Set("kind", view.value_07)
        .Set("description", view.value_01)
        .Set("loads", view.value_02)
        .Set("makes", view.value_03)
        .Set("price", BusinessDataService().Money(view.value_06) + " ea")
        .Set("quantity", std::to_string(_itemsQty.at(index)))
        .Set("forSale", IsForSale(view));
    if (!IsForSale(view))
        return;
    const std::string name = TovrennaUtilities::RemoveSpacesString(view.title);
    // A row keeps the names it was given for the item it showed before.
    const auto part = [&](const std::string& kind) {
        if (cell.Has(kind))
            return cell.Find(kind);
        for (const CellView& other : _cellViews)
            if (const std::string named = kind + TovrennaUtilities::RemoveSpacesString(other.title); cell.Has(named))
                return cell.Find(named);
        return cell.Find(kind);
    };
    part("Minus").SetName("Minus" + name).OnTap([this, index] { QtyMinusBtnClicked(index); });
    part("Plus").SetName("Plus" + name).OnTap([this, index] { QtyPlusBtnClicked(index); });
    const Widget buy = part("Buy").SetName("Buy" + name).OnTap([this, index] { BuyBtnClicked(index); });
    // The tour's table counter: the first piece a new shop needs.
    if (engine::Contains(view.iconRight, "Table_01")) {
        engine::Log("Table_01");
        if (!isTourStepOver)
            BusinessTutorial::Highlight(buy, canvas->SortOrder());
    } else
        // A row that showed the counter before now shows another piece: the tour's light leaves its button.
        BusinessTutorial::Cleanup(buy, false);
}

void BusinessShopListView::QtyMinusBtnClicked(int index)
{
    ChangeQtyItemInCellView(index, std::max(_itemsQty.at(index) - 1, 1));
}

void BusinessShopListView::QtyPlusBtnClicked(int index)
{
    ChangeQtyItemInCellView(index, _itemsQty.at(index) + 1);
}

// The engine layer: the list's rows read their quantity from `_itemsQty` as they are bound, so the label is written by
// keeping the quantity there and binding the rows in sight again; a row out of sight reads it as it comes in.
void BusinessShopListView::ChangeQtyItemInCellView(int index, int qty)
{
    _itemsQty.at(index) = qty;
    scrollViewPanel.RefreshRows();
}

void BusinessShopListView::BuyBtnClicked(int index)
{
    engine::Log(fmt::format("Buy btn index: {}", index));
    VibrationService::Instance().VibrateHaptic();
    if (auto* source = Owner().Get<engine::AudioSource>())
        source->PlayOneShot(source->Clip(), 1);
    const CellView& view = _cellViews.at(index);
    const int64_t total = static_cast<int64_t>(view.value_06) * _itemsQty.at(index);
    BusinessSteps::Ask({.Title = "Purchase",
                        .Message = fmt::format("Do you want to buy \n {} ({}) (Qty: {}) for {}?", view.title,
                                               view.value_01, _itemsQty.at(index), BusinessDataService().Money(total)),
                        .icon = MoneyIcon,
                        .PositiveButtonClickAction = [self = Handle<BusinessShopListView>(this), index, total] {
                            if (self)
                                self->Buy(index, total);
                        }});
}

void BusinessShopListView::Buy(int index, int64_t total)
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const CellView& view = _cellViews.at(index);
    const bool isTourCounter = engine::Contains(view.iconRight, "Table_01");
    if (!FinancesDataService().TakeMoneyFromBusiness(business, total, false)) {
        // A company too poor for the counter is let off the tour's step, so that the player can leave the shop, an
        // obvious fault mended: the tour's light would hold the player at a button that cannot pay.
        if (BusinessTutorial* tour = BusinessTutorial::Instance(); tour && isTourCounter && !isTourStepOver) {
            isTourStepOver = true;
            tour->CleanupTutorialModeHighlight(tour->Highlighted(), true);
        }
        return Events::InteractionsService_OnClose.Raise();
    }
    Events::BusinessManager_OnSetupStatsPanelUI.Raise();
    if (isTourCounter)
        if (BusinessTutorial* tour = BusinessTutorial::Instance()) {
            isTourStepOver = true;
            tour->CleanupTutorialModeHighlight(tour->Highlighted(), true);
            tour->HighlightDesignButton();
        }
    const int quantity = _itemsQty.at(index);
    const auto record = std::ranges::find_if(_businessItemsJson, [&](const JsonModel::BusinessItemJson& one) {
        return view.iconRight.find(one.uid) != std::string::npos;
    });
    if (record != _businessItemsJson.end()) {
        for (int piece = 0; piece < quantity; ++piece) {
            const auto item = businessDataService.ParseJsonToBusinessItemData(*record);
            item->SetValuePrice(view.value_06);
            item->SetCondition(100);
            item->SetSavedItemUID(engine::NewGuid());
            businessDataService.AddItemToOfficeItems(item, false);
        }
        BusinessMilestonesTutorial().CheckIfQuestIsDone(record->uid, BusinessQuestType::ActBuyItem, false);
        // Bought from the editor's own list, the piece waits in that list: the office's design button stays under
        // the editor, which hides the office's interface until it closes, an obvious fault mended: shown here, it would
        // stand over the editor that has hidden it.
        const GridPlacerManager* editor = GridPlacerManager::Instance();
        if (BusinessManager* office = BusinessManager::Instance(); office && !(editor && editor->IsEditMode()))
            office->ShowBusinessEditBtnObj(true);
    }
    Events::InteractionsService_OnClose.Raise();
    const auto& owned = CharacterService::GET_MainCharacterData()->MainCharacterBusinessData();
    const PopupType type =
        owned && !owned->HasShownTutorialPlacingItemMessage() ? PopupType::SimplePopup : PopupType::InfoPopup;
    const std::string bought =
        fmt::format("{} (Qty. {}) for {}", view.title, quantity, businessDataService.Money(total));
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(type, MoneyIcon, "Shopping",
                             "You have purchased " + bought +
                                 ". \n You can place it in your office by clicking design button (bottom right)."));
    BusinessSteps::Story("I have purchased " + bought + ".", MoneyIcon);
    Events::MainView_OnUpdateUI.Raise();
    SupportingMainPopupController().SetupControllerAndSpawnView();
    BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeEquipmentView_OnClose});
}

void BusinessOfficeEquipmentPopupView::Open()
{
    UIViewService::SpawnUIView<BusinessOfficeEquipmentPopupView>(ViewPrefabPath, true);
}

void BusinessOfficeEquipmentPopupView::Awake()
{
    activeWorkstationsText = Find("ActiveWorkstations");
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    Find("Buy").OnTap([this] { BuyAndAndNewWorkstationBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessOfficeEquipmentPopupView::Start()
{
    BusinessDataService businessDataService;
    BaseInitialize(0.1f);
    if (_businessData)
        activeWorkstationsText.SetText(fmt::format("{} Active", _businessData->WorkStationsActivatedNumber()));
    Find("Price").SetText(businessDataService.Money(WorkstationPrice));
}

void BusinessOfficeEquipmentPopupView::BuyAndAndNewWorkstationBtnClicked()
{
    if (!_businessData)
        return;
    if (_businessData->WorkStationsActivatedNumber() >= MaxWorkstations)
        return SupportPopup().LoadAndShowSupportPopupInfo(
            "Workstation Limit", "You have reached the maximum limit of workstations at the office.");
    if (!FinancesDataService().TakeMoneyFromBusiness(_businessData, WorkstationPrice, false))
        return;
    InteractionBusinessService().ExecuteInteraction_BuyOfficeEquipment(_businessData);
    Owner().Destroy();
}

void BusinessOfficeEquipmentPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessOfficeEquipmentPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessOfficeEquipmentPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessOfficeEquipmentPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessOfficeEquipmentController::SetupControllerAndSpawnView() const
{
    BusinessOfficeEquipmentView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessOfficeEquipmentView>(Model.ViewPrefabPath, true);
}

void BusinessOfficeEquipmentView::SetupProgressBar(Widget row, double value)
{
    row.Set("condition", value / 100.0);
    if (const auto tint = ConditionColour(value))
        row.Set("conditionTint", *tint);
}

void BusinessOfficeEquipmentView::SetupIcon(const BusinessItemData& item, Widget image)
{
    image.SetImage(item.IconPath());
}

void BusinessOfficeEquipmentView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    // The spawner has given the canvas the views' stacking order as it placed it.
    canvas = &GetCanvas();
    scrollViewPanelItems = Find("Items");
    scrollViewPanelActions = Find("Actions");
    noActiveItemsTxtObj = Find("NoItems");
    sharePictureHolder = Find("SharePicture");
    // The click of a row sounds from the screen's own source.
    Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessOfficeEquipmentView::Start()
{
    InitData();
    SetupItemCells();
    SetupActionsCells();
}

void BusinessOfficeEquipmentView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessOfficeEquipmentView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessOfficeEquipmentView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessOfficeEquipmentView::InitData()
{
    businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    if (businessData)
        _businessItemDatas = &businessData->OfficeItems();
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_BusinessOfficeEquipment();
    noActiveItemsTxtObj.SetVisible(!_businessItemDatas || _businessItemDatas->empty());
}

void BusinessOfficeEquipmentView::SetupItemCells()
{
    // Desks for staff belong to office premises, not to a shop floor.
    const auto premises = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    const bool isOffice =
        premises && engine::NameOf(premises->BusinessOfficeInteriorType()).starts_with("Interior_Office");
    Find("Workstations").SetVisible(isOffice).OnTap([] {
        VibrationService::Instance().VibrateHaptic();
        BusinessOfficeEquipmentPopupView::Open();
    });
    const int count = _businessItemDatas ? engine::Count(*_businessItemDatas) : 0;
    noActiveItemsTxtObj.SetText(
        fmt::format("Your {} has no equipment yet. Buy some to start.", isOffice ? "office" : "shop"));
    // The engine layer: a row is bound by the names of its parts, not by child position, and the kit's list row holds
    // the item's texts in its own lines: the title, then its type and category under it, then what it holds and its
    // value, each under a word of the template's own.
    scrollViewPanelItems.SetRows(count, [this](Widget row, int index) {
        const Ref<BusinessItemData>& item = _businessItemDatas->at(index);
        const auto& loaded = item->CurrentLoadedProductIngredient();
        row.SetName(fmt::format("Item{}", index))
            .SetText(item->Title() + (item->IsItemPlaced() ? " (Placed)" : ""))
            .Set("subtitle", TovrennaUtilities::SplitCamelCase(engine::NameOf(item->ItemType())) + " · " +
                                 TovrennaUtilities::SplitCamelCase(engine::NameOf(item->BusinessItemCategory())))
            .Set("value",
                 "Holds: " +
                     (loaded ? fmt::format("{} ({}) {}", loaded->NameIngredient(),
                                           TovrennaUtilities::SplitCamelCase(engine::NameOf(loaded->IngredientType())),
                                           loaded->CurrentStockNum())
                             : std::string("None")) +
                     " · Value: " + BusinessDataService().Money(item->ValuePrice()))
            .SetEnabled(true)
            .OnTap([this, item, index] { CellClicked(item, index); });
        SetupIcon(*item, row);
        SetupProgressBar(row, item->Condition());
    });
}

void BusinessOfficeEquipmentView::SetupActionsCells()
{
    _actionCellsToBeUsed.assign(_interactionsStructureData.size(), Widget());
    scrollViewPanelActions.SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        const auto& entry = _interactionsStructureData.at(index);
        _actionCellsToBeUsed.at(index) = cell;
        DressActionCell(cell, entry, index).OnTap([this, index] { CellClickedActions(index); });
        if (entry.InteractionType() == InteractionType::Business_PurchaseOfficeEquipment)
            BusinessTutorial::Highlight(cell, canvas->SortOrder());
    });
}

// The way to the shop only hands its action on: the tick and the click are the shop's own.
void BusinessOfficeEquipmentView::CellClickedActions(int index)
{
    const InteractionType type = _interactionsStructureData.at(index).InteractionType();
    if (type == InteractionType::Business_PurchaseOfficeEquipment)
        BusinessTutorial::Cleanup(_actionCellsToBeUsed.at(index), true);
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessItemEquipment(type, Owner().Parent());
}

void BusinessOfficeEquipmentView::CellClicked(const Ref<BusinessItemData>& item, int)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::Instance().PlaySoundFromGameObjectAudioSource(Owner());
    BusinessItemEquipmentDetailsActionsController(item).SetupControllerAndSpawnView();
}

void BusinessOfficeEquipmentView::CloseBtnClicked()
{
    CloseBusinessScreen(static_cast<bool>(_mainScreenView), [this] { CloseAndDestroy(); });
}

void BusinessOfficeEquipmentView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessOfficeEquipmentView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessOfficeEquipmentView_OnClose.Subscribe(WhileEnabled(),
                                                                            [this] { CloseAndDestroy(); });
}

} // namespace TOVRENNA_FILES::Scripts
