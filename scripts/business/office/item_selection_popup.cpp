#include "scripts/business/office/item_selection_popup.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_unit_data_service.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;
using engine::Object;

constexpr const char* MoneyIcon = "Icons/QuestionIcons/027-money";
constexpr const char* RepairIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair";
constexpr const char* LoadIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_loadProductIntoItem";
constexpr const char* RemoveIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_removeProductFromItem";
constexpr const char* AssignIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_placeAndAssign";

Ref<BusinessItemData> OwnRecordOf(const BusinessData& business, const BusinessItemData& item)
{
    for (const auto& owned : business.OfficeItems())
        if (owned->SavedItemUID() == item.SavedItemUID())
            return owned;
    return nullptr;
}

// The office of the company that holds the piece's placement; the one in play first.
Ref<BuildingOfficeData> OfficeHolding(const BusinessData& business, const std::string& savedUid)
{
    const auto inPlay = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    const auto holds = [&](const Ref<BuildingOfficeData>& office) {
        return office && std::ranges::any_of(office->PlacedItemsInOffice(),
                                             [&](const auto& record) { return record->itemID() == savedUid; });
    };
    if (holds(inPlay))
        return inPlay;
    for (const auto& office : business.Offices())
        if (holds(office))
            return office;
    return nullptr;
}

// The unit service works on the office in play; for a piece elsewhere it works, for a moment, on that office. An
// obvious fault mended: the placement screen can hand over premises other than those in play, whose units the service
// would never look at, so the employee or the stock would be recorded on no unit and nobody would be served there.
template <class Body>
void InOffice(const Ref<BuildingOfficeData>& office, Body body)
{
    BusinessDataService businessDataService;
    const auto inPlay = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    if (office && office != inPlay)
        businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(office);
    body();
    if (office && office != inPlay)
        businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(inPlay);
}

Object* PlacedObjectOf(const BusinessItemData& item)
{
    return engine::World::FindByName(item.Title() + "_ID:" + item.SavedItemUID());
}

} // namespace

void BusinessItemInteractionService::RefreshItemDisplay(const BusinessItemData& item)
{
    Object* object = PlacedObjectOf(item);
    if (!object)
        return;
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    const auto own = business ? OwnRecordOf(*business, item) : nullptr;
    if (own)
        CubePlacer::ShowItemContentsAndSeats(*object, own);
    for (Object* child : object->Children())
        if (child->Name() == "BusinessItemDisplay")
            if (auto* stock = child->Get<BusinessItemProductStock>();
                stock && own && !own->CurrentLoadedProductIngredient())
                stock->ShowNoStockProductIngredient();
}

void BusinessItemInteractionService::ExecuteInteraction_SellBusinessItem(const Ref<BusinessItemData>& itemData)
{
    if (itemData->IsReservedByEmployee() || !itemData->UsedByEmployeeID().empty())
        return BusinessSteps::Notice("Item Has Employee Assigned", "This equipment has an employee assigned to it. "
                                                                   "Please remove employee first, then you can sell "
                                                                   "this item.");
    if (const auto& loaded = itemData->CurrentLoadedProductIngredient(); loaded && loaded->CurrentStockNum() > 0)
        return BusinessSteps::Notice("Item Has Loaded Product", "This equipment has loaded product ingredient. Please "
                                                                "remove product first, then you can sell this item.");
    const int price = itemData->ValuePrice();
    const std::string money = BusinessDataService().Money(price);
    BusinessSteps::Ask(
        {.Title = "Sell Item",
         .Message = "Do you want to sell " + itemData->Title() + " for " + money +
                    (itemData->IsItemPlaced() ? " \n(WARNING: This item is currently placed in your office. If you "
                                                "sell this item, it will be removed.)?"
                                              : "?"),
         .icon = MoneyIcon,
         .PositiveButtonClickAction =
             [itemData, price, money] {
                 const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                 if (const auto own = business ? OwnRecordOf(*business, *itemData) : nullptr) {
                     business->RemoveFromOfficeItems(own);
                     // A piece sold is gone from every office: its placement, its unit and any unit paying at it, an
                     // obvious fault mended. A placement left in an office not in play, or left while no furniture
                     // editor is in the scene, would build a piece the company no longer owns on the next visit, and a
                     // unit left at it would send customers to a machine that is not there.
                     for (const auto& office : business->Offices()) {
                         for (const auto& record : std::vector(office->PlacedItemsInOffice()))
                             if (record->itemID() == own->SavedItemUID())
                                 office->RemoveFromPlacedItemsInOffice(record);
                         for (const auto& unit : std::vector(office->BusinessUnits())) {
                             if (unit->ProductEquipment()->EquipmentID() == own->SavedItemUID())
                                 office->RemoveFromBusinessUnits(unit);
                             else if (unit->CheckoutEquipment()->EquipmentID() == own->SavedItemUID()) {
                                 unit->CheckoutEquipment()->SetEquipmentID("");
                                 unit->CheckoutEquipment()->SetEquipmentObjectName("");
                             }
                         }
                     }
                     if (CubePlacer* placer = CubePlacer::Instance())
                         placer->RemoveAndDeleteItemFromSavedObjects(own);
                     business->BusinessFinances()->DecreaseEquipmentCost(price);
                     FinancesDataService().AddMoneyToCurrentBusiness(price, false);
                     Events::BusinessManager_OnSetupStatsPanelUI.Raise();
                 }
                 BusinessSteps::Result(MoneyIcon, "Sold It",
                                       "You have sold (" + itemData->Title() + ") for " + money + ".",
                                       PopupType::SimplePopup);
                 BusinessSteps::Story("I have sold (" + itemData->Title() + ") for " + money + ".", MoneyIcon);
                 BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose,
                                       &Events::BusinessOfficeEquipmentView_OnClose,
                                       &Events::BusinessItemEquipmentDetailsActionsView_OnClose,
                                       &Events::InteractionsService_OnClose, &Events::PlayerState_OnChangeToFreeMove});
             },
         .NegativeButtonClickAction = [] { Events::InteractionsService_OnClose.Raise(); }});
}

void BusinessItemInteractionService::ExecuteInteraction_AssignEmployeeToBusinessItem(
    const Ref<TovrennaCharacter>& employeeCharacter, const Ref<BusinessItemData>& itemData,
    const Ref<BuildingOfficeData>& officeLocation, engine::Object* /*transform*/)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || !employeeCharacter || !officeLocation)
        return;
    const auto own = OwnRecordOf(*business, *itemData);
    const bool isPlacedThere = std::ranges::any_of(officeLocation->PlacedItemsInOffice(), [&](const auto& record) {
        return record->itemID() == itemData->SavedItemUID();
    });
    // A piece the company no longer holds is refused as not placed, an obvious fault mended: there would be no record
    // to reserve, and the employee would be seated at a machine the company does not own.
    if (!isPlacedThere || !own)
        return SupportPopup().LoadAndShowSupportPopupInfo(
            "Item Not Placed",
            "This item is not placed yet. Place it in office first then you can assign there an employee.");
    const std::string& id = employeeCharacter->IdentityString();
    // One person works one piece: the piece they held before is let go first, an obvious fault mended. Kept, it would
    // stay reserved by someone who works elsewhere, and could never be sold ("Item Has Employee Assigned").
    for (const auto& other : business->OfficeItems())
        if (other != own && other->UsedByEmployeeID() == id) {
            other->SetUsedByEmployeeID("");
            other->SetIsReservedByEmployee(false);
        }
    for (const auto& office : business->Offices()) {
        if (office != officeLocation)
            office->RemoveFromPlacedEmployeesInOffice(employeeCharacter);
        for (const auto& unit : office->BusinessUnits())
            for (const auto& equipment : {unit->ProductEquipment(), unit->CheckoutEquipment()})
                if (equipment->EquipmentEmployeeID() == id && equipment->EquipmentID() != own->SavedItemUID())
                    equipment->SetEquipmentEmployeeID("");
    }
    own->SetUsedByEmployeeID(id);
    own->SetIsReservedByEmployee(true);
    const auto& record = employeeCharacter->BusinessEmployeeData();
    if (record)
        record->SetIsPlaced(true);
    // Put to another piece of the same premises, the employee is listed there once, an obvious fault mended: listed
    // twice, taking them off their piece would take out one entry and leave them listed as placed there.
    if (std::ranges::find(officeLocation->PlacedEmployeesInOffice(), employeeCharacter) ==
        officeLocation->PlacedEmployeesInOffice().end())
        officeLocation->AddToPlacedEmployeesInOffice(employeeCharacter);
    const BusinessEmployeeType type = record ? record->EmployeeType() : BusinessEmployeeType::None;
    InOffice(officeLocation,
             [&] { BusinessUnitDataService().AssignToBusinessUnit_Employee(id, own->SavedItemUID(), type, false); });
    if (CubePlacer* placer = CubePlacer::Instance())
        if (Object* object = placer->FindItemFromSavedObjects(own))
            if (BusinessEmployeeManager* employees = BusinessEmployeeManager::Instance())
                employees->SpawnEmployeeAtRequiredPositionAtItemObject(employeeCharacter, *object);
    BusinessMilestonesTutorial().CheckIfQuestIsDone(
        fmt::format("{}_{}", engine::NameOf(type), engine::NameOf(own->ItemType())),
        BusinessQuestType::ActAssignEmployee, false);
    // The texts name the piece and the premises, "to the Coffee Machine in ...", so the player knows where the
    // employee went.
    const std::string where = fmt::format(" to the {} in {} ({}).", own->Title(), officeLocation->Title(),
                                          TovrennaUtilities::SplitCamelCase(officeLocation->Type()));
    BusinessSteps::Result(AssignIcon, "Get To Work",
                          "You have assigned your employee " + employeeCharacter->FirstName() + where,
                          PopupType::SimplePopup);
    BusinessSteps::Story("I have assigned my employee " + employeeCharacter->FirstName() + where, AssignIcon);
    BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessEmployeesListView_OnClose,
                          &Events::BusinessItemEquipmentDetailsActionsView_OnClose,
                          &Events::PlayerState_OnChangeToFreeMove, &Events::CloseAllOpenViews,
                          &Events::InteractionsService_OnClose});
}

void BusinessItemInteractionService::ExecuteInteraction_RepairBusinessItem(const Ref<BusinessItemData>& itemData)
{
    if (itemData->Condition() >= 100)
        return BusinessSteps::Notice("It's 100", "This item is in perfect condition and doesn't need a repair.");
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    const int cost = random.Next(500, 2500);
    const int gain = random.Next(10, 25);
    const std::string money = BusinessDataService().Money(cost);
    BusinessSteps::Ask(
        {.Title = "Repair Item",
         .Message = "Do you want to repair " + itemData->Title() + " for " + money + "? \n (+ Condition)",
         .icon = RepairIcon,
         .PositiveButtonClickAction =
             [itemData, cost, gain, money] {
                 const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                 if (!business || !FinancesDataService().TakeMoneyFromBusiness(business, cost, false))
                     return Events::InteractionsService_OnClose.Raise();
                 Events::BusinessManager_OnSetupStatsPanelUI.Raise();
                 if (const auto own = OwnRecordOf(*business, *itemData)) {
                     own->IncreaseCondition(static_cast<float>(gain));
                     if (own->Condition() >= 100)
                         own->SetCondition(100);
                 }
                 const std::string text = fmt::format("{} for {}. \n +{} Condition", itemData->Title(), money, gain);
                 BusinessSteps::Result(RepairIcon, "Repaired It", "You have repaired " + text, PopupType::SimplePopup);
                 BusinessSteps::Story("I have repaired " + text, RepairIcon);
                 BusinessSteps::Raise(
                     {&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeEquipmentView_OnClose,
                      &Events::BusinessItemEquipmentDetailsActionsView_OnClose, &Events::InteractionsService_OnClose});
             },
         .NegativeButtonClickAction = [] { Events::InteractionsService_OnClose.Raise(); }});
}

void BusinessItemInteractionService::ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
    const Ref<BusinessItemData>& itemEquipmentData, const Ref<BusinessProductIngredient>& productIngredientToLoad)
{
    const Ref<BusinessProductIngredient> batch = productIngredientToLoad;
    if (!itemEquipmentData || !batch)
        return;
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    // The piece holds the product's own batch, and no more of it than it can take: the rest of the batch is given up.
    itemEquipmentData->SetCurrentLoadedProductIngredient(batch);
    batch->SetCurrentStockNum(std::min(itemEquipmentData->LoadMaxStockNum(), batch->CurrentStockNum()));
    if (GridPlacerManager* manager = GridPlacerManager::Instance())
        for (const auto& object : manager->SavedItemObjectsOnScene)
            if (object && object->Name() == itemEquipmentData->Title() + "_ID:" + itemEquipmentData->SavedItemUID())
                for (Object* child : object->Children()) {
                    if (child->Name() == "BusinessItemDisplay")
                        if (auto* stock = child->Get<BusinessItemProductStock>())
                            stock->SetAndShowStockProduct(itemEquipmentData, batch);
                    if (child->Name() == "ContentsHolder")
                        child->SetActive(true);
                }
    BusinessMilestonesTutorial().CheckIfQuestIsDone(engine::NameOf(batch->IngredientType()),
                                                    BusinessQuestType::ActLoadIngredient, false);
    const auto office = business ? OfficeHolding(*business, itemEquipmentData->SavedItemUID()) : nullptr;
    InOffice(office, [&] {
        BusinessUnitDataService().AssignToBusinessUnit_ProductIngredientAndProduct(
            batch->UID(), batch->BusinessProductCategory(), itemEquipmentData->SavedItemUID(), false);
    });
    BusinessSteps::Result(LoadIcon, "Loaded It",
                          "You have loaded " + batch->NameIngredient() + " to " + itemEquipmentData->Title() + ".",
                          PopupType::SimplePopup);
    BusinessSteps::Story("I have loaded " + batch->NameIngredient() + " to " + itemEquipmentData->Title() + ".",
                         LoadIcon);
    BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeEquipmentView_OnClose,
                          &Events::BusinessItemEquipmentDetailsActionsView_OnClose,
                          &Events::PlayerState_OnChangeToFreeMove});
}

void BusinessItemInteractionService::ExecuteInteraction_RemoveProductIngredientFromEquipmentItem(
    const Ref<BusinessItemData>& itemEquipmentData)
{
    const auto& loaded = itemEquipmentData->CurrentLoadedProductIngredient();
    if (!loaded)
        return BusinessSteps::Notice("No Product Loaded", "This item has no product loaded into it.");
    BusinessSteps::Ask(
        {.Title = "Remove Ingredient From Equipment",
         .Message =
             "Do you want to remove the product ingredient " + loaded->NameIngredient() + " from this equipment?",
         .icon = RemoveIcon,
         .PositiveButtonClickAction = [itemEquipmentData] {
             itemEquipmentData->SetCurrentLoadedProductIngredient(nullptr);
             // The goods on the piece go with the batch, an obvious fault mended: a machine left showing goods it no
             // longer holds would tell the player it can still serve them.
             if (Object* object = PlacedObjectOf(*itemEquipmentData))
                 for (Object* child : object->Children()) {
                     if (child->Name() == "BusinessItemDisplay")
                         if (auto* stock = child->Get<BusinessItemProductStock>())
                             stock->ShowNoStockProductIngredient();
                     if (child->Name() == "ContentsHolder")
                         child->SetActive(false);
                 }
             BusinessSteps::Result(RemoveIcon, "Product Ingredient Removed",
                                   "You have removed the product ingredient from " + itemEquipmentData->Title() + ".");
             CharacterService().SaveMainCharacterDataToFile();
             BusinessSteps::Raise(
                 {&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessOfficeEquipmentView_OnClose,
                  &Events::BusinessItemEquipmentDetailsActionsView_OnClose, &Events::PlayerState_OnChangeToFreeMove});
         }});
}

void OfficeItemActions::OpenLoadProduct(const Ref<BusinessItemData>& item)
{
    BusinessLoadProductIntoItemPopupController(item).SetupControllerAndSpawnView();
}

// The popups.

void BusinessItemSelectionPopupController::SetupControllerAndSpawnView() const
{
    BusinessItemSelectionPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessItemSelectionPopupView>(Model.ViewPrefabPath, true);
}

void BusinessItemSelectionPopupView::OnEnable()
{
    Events::BusinessItemSelectionPopup_OnClose.Subscribe(WhileEnabled(), [this] { CloseAndDestroy(); });
}

void BusinessItemSelectionPopupView::OnDisable()
{
    // A mend of an obvious fault: time ran on while this list stood over the editor, under the editor's own "Paused"
    // sign, and a first sales day ran out while its first pieces were being chosen and put down. So as the list goes
    // the editor's pause is kept, whatever gave way in between.
    if (GridPlacerManager* editor = GridPlacerManager::Instance(); editor && editor->IsEditMode())
        editor->PauseGameSoon();
}

void BusinessItemSelectionPopupView::Awake()
{
    _cubePlacer = CubePlacer::Instance();
    _noItemsAvailableTxtObj = Find("Empty");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    InitData();
}

void BusinessItemSelectionPopupView::InitData()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    _businessItemDatas.clear();
    for (const auto& item : business->OfficeItems())
        if (!item->IsItemPlaced())
            _businessItemDatas.push_back(item);
    SetupView();
}

// The engine layer: the kit's list makes the rows in sight from its own row template and keeps them, in place of the
// row being filled (_inventoryPopupCell) and the list of rows made (_cellsInstantiated).
void BusinessItemSelectionPopupView::SetupView()
{
    _noItemsAvailableTxtObj.SetVisible(_businessItemDatas.empty());
    Find("Items").SetRows(engine::Count(_businessItemDatas), [this](Widget row, int index) {
        const auto& item = _businessItemDatas.at(index);
        row.SetText(item->Title()).SetImage(item->IconPath()).SetName("Place_" + item->UID()).OnTap([this, index] {
            ItemCellClicked(index);
        });
    });
}

// The editor closes the list once it holds the piece.
void BusinessItemSelectionPopupView::ItemCellClicked(int index)
{
    VibrationService::Instance().VibrateHaptic();
    const auto& item = _businessItemDatas.at(index);
    if (_cubePlacer)
        _cubePlacer->AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
}

// Closing asks nothing of the counter of open views and gives no tick, unlike a piece's sheet.
void BusinessItemSelectionPopupView::CloseBtnClicked()
{
    CloseAndDestroy();
}

void BusinessItemSelectionPopupView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessItemEquipmentDetailsActionsController::SetupControllerAndSpawnView() const
{
    BusinessItemEquipmentDetailsActionsView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessItemEquipmentDetailsActionsView>(Model.ViewPrefabPath, true, Model);
}

MenuEntries BusinessItemEquipmentDetailsActionsView::ActionsFor(const BusinessItemData& item)
{
    using enum BusinessItemType;
    static constexpr BusinessItemType WorkStations[] = {CoffeeMachine,       CashRegister,     KitchenFriesStation,
                                                        KitchenDeepFryer,    KitchenPizzaOven, KitchenGrill,
                                                        ComputerWorkstation, Checkout,         BakingOven};
    MenuEntries actions = InteractionsStructureDataService().GetInteractions_BusinessItemActions();
    const auto drop = [&actions](std::initializer_list<const char*> titles) {
        std::erase_if(actions, [titles](const InteractionsStructureData& entry) {
            return std::ranges::any_of(titles,
                                       [&entry](const char* title) { return engine::Contains(entry.Title(), title); });
        });
    };
    if (item.PermittedLoadIngredientTypes().empty())
        drop({"Load Product Ingredient", "Remove Product Ingredient"});
    if (std::ranges::find(WorkStations, item.ItemType()) == std::end(WorkStations))
        drop({"Place & Assign", "Remove From Workstation"});
    return actions;
}

std::string BusinessItemEquipmentDetailsActionsView::LoadedText(const BusinessItemData& item)
{
    const auto& loaded = item.CurrentLoadedProductIngredient();
    if (!loaded)
        return "None";
    // Every batch is named by its kind in words ("Pastry Ingredients"), so the kind in the brackets would only repeat
    // the name: "Pastry Ingredients (Pastry Ingredients) 76". That slip in the shown line is put right with the product
    // the batch was bought for, as the rows of the load list name it.
    return fmt::format("{} ({}) {}", loaded->NameIngredient(),
                       TovrennaUtilities::SplitCamelCase(engine::NameOf(loaded->BusinessProductCategory())),
                       loaded->CurrentStockNum());
}

void BusinessItemEquipmentDetailsActionsView::OnEnable()
{
    Events::BusinessItemEquipmentDetailsActionsView_OnClose.Subscribe(WhileEnabled(), [this] { CloseAndDestroy(); });
}

void BusinessItemEquipmentDetailsActionsView::Awake()
{
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    InitData();
    SetupView();
    SetupTableCells();
}

// The picture goes into the screen's own holder once it is written (ScreenshotCaptured), then to the share sheet.
void BusinessItemEquipmentDetailsActionsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(Find("SharePicture"));
}

void BusinessItemEquipmentDetailsActionsView::InitDataAndSetupView()
{
    InitData();
    SetupView();
}

void BusinessItemEquipmentDetailsActionsView::InitData()
{
    _interactionsStructureData = ActionsFor(*model.BusinessItemInUse);
}

// The engine layer: the sheet's controls are bound by their objectName as it fills them, in place of fields set on the
// template (mainTitleTxt is the sheet's own title; iconImg, titleTxt and the five value lines are its named children,
// whose labels the template holds).
void BusinessItemEquipmentDetailsActionsView::SetupView()
{
    const BusinessItemData& item = *model.BusinessItemInUse;
    Root().Set("title", item.IsItemPlaced() ? "Item (Placed)" : "Item");
    Find("Icon").SetImage(item.IconPath());
    Find("Name").SetText(item.Title());
    Find("Line1").SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(item.ItemType())));
    Find("Line2").SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(item.BusinessItemCategory())));
    Find("Line3").SetText(BusinessDataService().Money(static_cast<int64_t>(item.ValuePrice())));
    Find("Line4").SetText(fmt::format("{}%", item.Condition()));
    Find("Line5").SetText(LoadedText(item));
}

// The engine layer: the kit's two-column grid makes the cells from its own cell template, in place of the panel's row
// template of two slots and the row being filled (scrollViewPanelActions, scrollViewHolder, _cell). An odd last action
// leaves the grid's second place empty, as a row's blanked slot 1, disabled and fully transparent, would look.
void BusinessItemEquipmentDetailsActionsView::SetupTableCells()
{
    Find("Actions").SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        const auto& entry = _interactionsStructureData.at(index);
        GreyActionCellForTheVeryYoung(DressActionCell(cell, entry, index)).OnTap([this, index] { CellClicked(index); });
    });
}

void BusinessItemEquipmentDetailsActionsView::CellClicked(int index)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    // The dispatcher asks its questions over whatever screen is on top, so it is handed no parent.
    InteractionsService::Instance();
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessItem(
        model.BusinessItemInUse, _interactionsStructureData.at(index).InteractionType());
}

void BusinessItemEquipmentDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (Events::PlayerState_OnChangeToFreeMove.HasListeners())
        Events::PlayerState_OnChangeToFreeMove.Raise();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

// Closed by the event when the piece has changed; only the close button lowers the sort order.
void BusinessItemEquipmentDetailsActionsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessLoadProductIntoItemPopupController::SetupControllerAndSpawnView() const
{
    BusinessLoadProductIntoItemPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessLoadProductIntoItemPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessLoadProductIntoItemPopupView::Awake()
{
    BaseInitialize(0.1f);
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Load").OnTap([this] { MainBtnClicked(); });
    InitData();
    SetScrollView();
}

// The picture goes into the popup's own holder once it is written (ScreenshotCaptured), then to the share sheet.
void BusinessLoadProductIntoItemPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(Find("SharePicture"));
}

// Candidates go by the piece's permitted kinds in order, then by product; used-up batches are dropped on the way.
void BusinessLoadProductIntoItemPopupView::InitData()
{
    const BusinessItemData& item = *model.ItemData;
    Find("Loaded").SetText(BusinessItemEquipmentDetailsActionsView::LoadedText(item));
    if (!_businessData)
        return;
    for (const auto type : item.PermittedLoadIngredientTypes())
        for (const auto& product : _businessData->BusinessProductsList()) {
            BusinessProductService().CheckIngredientsProductStockExist(*product, true);
            for (const auto& batch : product->ProductIngredientsStock())
                if (batch->IngredientType() == type)
                    _productIngredientsToLoad.push_back(batch);
        }
    for (const auto& candidate : _productIngredientsToLoad)
        for (const auto& product : _businessData->BusinessProductsList())
            for (const auto& batch : product->ProductIngredientsStock())
                if (batch->UID() == candidate->UID())
                    _productNames.push_back(product->Name());
}

// The engine layer: the kit's list makes the rows in sight from its own row template, and a row's tick is its
// selected state, drawn again when the choice moves, in place of the template's own first row and the list of the rows'
// tick marks (_ticksImages).
void BusinessLoadProductIntoItemPopupView::SetScrollView()
{
    Find("Batches").SetRows(engine::Count(_productIngredientsToLoad), [this](Widget row, int index) {
        const auto& batch = _productIngredientsToLoad.at(index);
        const std::string owner = static_cast<size_t>(index) < _productNames.size() ? _productNames[index] : "";
        row.SetText(fmt::format("{} ({})", batch->NameIngredient(),
                                TovrennaUtilities::SplitCamelCase(engine::NameOf(batch->BusinessProductCategory()))))
            .SetImage(batch->ProductIconImgPath())
            .Set("subtitle",
                 fmt::format("{}{} a unit · {} in stock · {}% quality · {}", BusinessDataService().Currency(),
                             batch->UnitPrice(), batch->CurrentStockNum(), batch->Quality(), batch->SupplierName()))
            .Set("detail", owner)
            .Set("selected", !_scrollViewText.empty() && batch->UID() == _scrollViewText)
            .SetName(fmt::format("Batch{}", index))
            .OnTap([this, index] { CellClicked(index); });
    });
}

// Nothing is loaded; the list's clearing of used-up batches stays saved.
void BusinessLoadProductIntoItemPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessLoadProductIntoItemPopupView::CellClicked(int index)
{
    _scrollViewText = _productIngredientsToLoad.at(index)->UID();
    Find("Batches").RefreshRows();
}

void BusinessLoadProductIntoItemPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Product", "Choose your product type.");
    for (const auto& candidate : _productIngredientsToLoad)
        if (candidate->UID() == _scrollViewText) {
            BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(model.ItemData,
                                                                                                       candidate);
            return Owner().Destroy();
        }
}

Ref<BusinessItemData> BusinessEquipmentService::FindByObjectName(std::string_view name)
{
    if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
        for (const auto& item : business->OfficeItems())
            if (name == item->Title() + "_ID:" + item->SavedItemUID())
                return item;
    return nullptr;
}

void BusinessEquipmentService::ProcessEquipmentData(std::string_view name)
{
    if (const auto item = FindByObjectName(name))
        BusinessItemEquipmentDetailsActionsController(item).SetupControllerAndSpawnView();
}

namespace {

using enum InteractionType;

InteractionRow OnItem(InteractionType type, void (*action)(const Ref<BusinessItemData>&))
{
    return {type, [action](const InteractionRequest& request) {
                if (const auto item = request.subject.As<BusinessItemData>())
                    action(item);
            }};
}

// An action of the item service, which is made for the tap.
InteractionRow OnItem(InteractionType type,
                      void (BusinessItemInteractionService::*action)(const Ref<BusinessItemData>&))
{
    return {type, [action](const InteractionRequest& request) {
                if (const auto item = request.subject.As<BusinessItemData>())
                    (BusinessItemInteractionService().*action)(item);
            }};
}

const InteractionRows
    rows(InteractionMenu::BusinessItem,
         {OnItem(Business_ItemEquipmentSell, &BusinessItemInteractionService::ExecuteInteraction_SellBusinessItem),
          OnItem(Business_ItemEquipmentRepair, &BusinessItemInteractionService::ExecuteInteraction_RepairBusinessItem),
          OnItem(Business_ItemEquipmentRemoveProductIngredient,
                 &BusinessItemInteractionService::ExecuteInteraction_RemoveProductIngredientFromEquipmentItem),
          OnItem(Business_ItemEquipmentLoadProductIngredient, OfficeItemActions::OpenLoadProduct)});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
