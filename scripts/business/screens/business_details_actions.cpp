/*
 * Runs two screens: the menu of the company in play, and the screen of one product, which a tap on
 * a product cell of that menu opens. Each controller stores itself with its view class and then
 * has the view spawned; the view binds its widgets in Awake, then reads its records and fills its
 * grids in Start. A tap on an action cell goes by index back into the entries the grid was laid
 * out from, and from there to InteractionsService. Each screen also subscribes to a close event of
 * its own, so that an action can close it from outside.
 */
#include "scripts/business/screens/business_details_actions.h"

#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Menus = InteractionsStructureDataService;

// The engine layer: the kit's two-column grid lays out only the cells it is given, so an odd count leaves the last
// row's right place empty, which stands for a blanked slot, and there is no template row to destroy.
void FillActions(Widget grid, const MenuEntries& entries, std::function<void(int)> clicked,
                 bool greyForTheYoung = false)
{
    // The row builder holds the entries by reference, so they must live as long as the grid may
    // build rows. Both callers pass a member of their view; a temporary list would not do.
    grid.SetRows(engine::Count(entries), [&entries, clicked, greyForTheYoung](Widget cell, int index) {
        const auto& entry = entries.at(index);
        // The tap carries its own copies of the handler and the index, because it fires after this
        // builder has returned.
        DressActionCell(cell, entry, index).OnTap([clicked, index] { clicked(index); });
        if (greyForTheYoung)
            GreyActionCellForTheVeryYoung(cell);
    });
}

std::string Words(auto value)
{
    // The enum's name is split at its capitals, so a BusinessType of CoffeeShop reads as Coffee
    // Shop.
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(value));
}

} // namespace

void BusinessDetailsActionsController::SetupControllerAndSpawnView() const
{
    // The slot is filled before the spawn, so that the controller is already in place when the
    // view wakes.
    BusinessDetailsActionsView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessDetailsActionsView>(Model.ViewPrefabPath, true);
}

void BusinessDetailsActionsView::Awake()
{
    // The spawner has given the canvas the views' stacking order as it placed it.
    BaseInitialize();
    _gameManager = GameManager::Instance();
    _mainScreenView = MainScreenView::Instance();
    sharePictureHolder = Find("SharePicture");
    // The click of a cell sounds from the screen's own source.
    Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    // The buttons are bound here and not in Start, which returns early without a company: even an
    // unfilled screen can then be closed.
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessDetailsActionsView::Start()
{
    InitData();
    // InitData leaves the record null when no company is in play. The steps below dereference it,
    // so they must stay behind this check.
    if (!_businessData)
        return;
    SetupView();
    SetupLogoDesign();
    SetupActionsTableCells();
    SetupProductsTableCells();
}

void BusinessDetailsActionsView::OnEnable()
{
    // An action that closes the menu, a hire or a sale, gives the office floor its touches back as the close button
    // does: the town's scene keeps no register of open views that would give them back later.
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Subscribe(WhileEnabled(), [this] {
        if (GridPlacerManager* editor = GridPlacerManager::Instance())
            editor->stopTouches = false;
        CloseAndDestroy();
    });
}

void BusinessDetailsActionsView::InitData()
{
    BusinessDataService businessDataService;
    _businessData = businessDataService.GetCurrentAccessingBusinessData();
    if (!_businessData)
        return;
    // This and the loop below need the company's record, hence the return above; the note shows
    // only when there is no product to list.
    Find("NoProducts").SetVisible(_businessData->BusinessProductsList().empty());
    // Each cell gets a copy of the product's figures as text, so a later sale does not show on an
    // open screen; the UID alone leads back to the record. The loop appends, and so counts on
    // InitData running once per view, as it does from Start.
    for (const auto& product : _businessData->BusinessProductsList())
        _productCellViews.push_back({product->Name(), product->UID(), businessDataService.Money(product->TotalSales()),
                                     std::to_string(product->CurrentTotalIngredientsStockNum()),
                                     Words(product->ProductType()), product->IconImg()});
    _interactionsStructureData = Menus().GetInteractions_Business();
    const auto door = std::ranges::find(_interactionsStructureData, InteractionType::Business_ToggleDoorOpenClose,
                                        &InteractionsStructureData::InteractionType);
    // The door's entry depends on the building. With one, the title names what a tap would do, so
    // an open door reads Close Front Door; without one, there is no door to toggle and the entry
    // goes.
    if (const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData()) {
        if (door != _interactionsStructureData.end())
            door->SetTitle(building->IsFrontDoorOpenForCustomers() ? "Close Front Door" : "Open Front Door");
    } else {
        // Erasing moves the later entries down by one, which is harmless only because the grid,
        // whose cells go by index, is laid out afterwards.
        std::erase_if(_interactionsStructureData, [](const InteractionsStructureData& entry) {
            return entry.InteractionType() == InteractionType::Business_ToggleDoorOpenClose;
        });
    }
}

void BusinessDetailsActionsView::SetupView()
{
    BusinessDataService businessDataService;
    const BusinessData& business = *_businessData;
    Root().Set("title", business.CompanyName());
    Find("Line1").SetText(Words(business.BusinessCategory()));
    Find("Line2").SetText(std::to_string(business.BusinessDemandPercentage()) + "%");
    Find("Line3").SetText(engine::FormatGrouped(business.CustomersTotalNumber()));
    Find("Line4").SetText(businessDataService.Money(business.BusinessFinances()->Revenue()));
    Find("Line5").SetText(businessDataService.Money(business.BusinessFinances()->BankAccountBusiness()));
    Find("TypeIcon").SetImage(business.IconImgPath());
}

void BusinessDetailsActionsView::SetupLogoDesign()
{
    // A company without a logo design leaves the logo widget as the template has it.
    if (const auto& logo = _businessData->CompanyLogoDesign())
        Find("Logo")
            .Set("title", logo->TitleText())
            .Set("icon", logo->IconImgPath())
            .Set("iconTint", logo->IconColor())
            .Set("titleColor", logo->TitleColor())
            .Set("background", logo->BackgroundColor());
}

void BusinessDetailsActionsView::SetupActionsTableCells()
{
    // Starting from empty widgets keeps cell n beside entry n: an entry whose cell is not found in
    // the grid keeps its empty widget and does not shift the ones after it.
    _cellsToBeUsed.assign(_interactionsStructureData.size(), Widget());
    FillActions(Find("Actions"), _interactionsStructureData, [this](int index) { CellClicked(index, false, ""); });
    const Widget grid = Find("Actions");
    for (int index = 0; index < engine::Count(_interactionsStructureData); ++index) {
        const InteractionType type = _interactionsStructureData.at(index).InteractionType();
        // DressActionCell has named each cell for its interaction, and this lookup relies on that,
        // so FillActions has to run first and the two must use the same name.
        if (const std::string name(engine::NameOf(type)); grid.Has(name))
            _cellsToBeUsed.at(index) = grid.Find(name);
        // Only the office equipment's cell is lit. CellClicked takes the highlight off again when
        // that same entry is tapped.
        if (type == InteractionType::Business_OfficeEquipment)
            BusinessTutorial::Highlight(_cellsToBeUsed.at(index), GetCanvas().SortOrder());
    }
}

// As with the actions, an odd count leaves the last row's right place empty in place of a cell switched off and made
// transparent.
void BusinessDetailsActionsView::SetupProductsTableCells()
{
    Find("Products").SetRows(engine::Count(_productCellViews), [this](Widget cell, int index) {
        const ProductCellView& product = _productCellViews.at(index);
        // The name is built from the title without its spaces: a product titled Ice Cream gets the
        // cell name ProductIceCream.
        cell.SetName("Product" + TovrennaUtilities::RemoveSpacesString(product.title))
            .SetText(product.title)
            // Named, so that the sales so far do not read as the product's price.
            .Set("subtitle", product.type + "\nSales: " + product.sales)
            .SetImage(product.iconPath)
            .Set("stock", product.stock)
            .OnTap([this, uid = product.uid] { CellClicked(0, true, uid); });
    });
}

void BusinessDetailsActionsView::CellClicked(int index, bool isProduct, const std::string& uid)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::Instance().PlaySoundFromGameObjectAudioSource(Owner());
    // Testing isProduct first keeps the filler index of a product tap away from the entries and
    // the cells, either of which may be empty.
    if (!isProduct &&
        _interactionsStructureData.at(index).InteractionType() == InteractionType::Business_OfficeEquipment)
        BusinessTutorial::Cleanup(_cellsToBeUsed.at(index), true);
    // The dispatcher asks its questions over whatever screen is on top, so it is handed no parent.
    InteractionsService::Instance();
    if (isProduct) {
        // The UID is looked up in the company's list as it stands now, so the product's screen
        // gets the live record and not the copied text. A product no longer in the list opens
        // nothing.
        for (const auto& product : _businessData->BusinessProductsList())
            if (product->UID() == uid)
                return BusinessProductDetailsActionsController(product).SetupControllerAndSpawnView();
        return;
    }
    InteractionsService::Instance().ExecuteInteractionActivity_Business(
        _interactionsStructureData.at(index).InteractionType());
}

void BusinessDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    // The handles were taken in Awake and are tested at the time of use, as neither object need be
    // there when the screen closes.
    if (_gameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    if (GridPlacerManager* editor = GridPlacerManager::Instance())
        editor->stopTouches = false;
    // The place in the stacking order is given back only on this path; a close through the event
    // goes straight to CloseAndDestroy and leaves the order as it is.
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

void BusinessDetailsActionsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessDetailsActionsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The picture may arrive after the screen has closed. The handle then tests false and the
    // picture is dropped, where a plain captured pointer would dangle.
    SharingService::SharePicture([view = Handle<BusinessDetailsActionsView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessDetailsActionsView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessProductDetailsActionsController::SetupControllerAndSpawnView() const
{
    BusinessProductDetailsActionsView::SetViewController(*this);
    // The model goes along to the view's constructor, since this screen is told its subject at the
    // spawn; the company's menu looks its own up in InitData.
    UIViewService::SpawnUIView<BusinessProductDetailsActionsView>(Model.ViewPrefabPath, true, Model);
}

void BusinessProductDetailsActionsView::Awake()
{
    canvas = &GetCanvas();
    // The canvas takes the shared index as it stands at this moment; a later change of the index
    // does not move a screen already open.
    canvas->SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    // Each fact line carries its own label, which the template writes, beside the value that the view writes.
    mainTitleTxt = Root();
    titleTxt = Find("Name");
    // Both names of a pair are bound to one widget, so text set through the title's name would
    // land where the value is shown.
    lineDetailTitleTxt_01 = lineDetailValueTxt_01 = Find("Line1");
    lineDetailTitleTxt_02 = lineDetailValueTxt_02 = Find("Line2");
    lineDetailTitleTxt_03 = lineDetailValueTxt_03 = Find("Line3");
    lineDetailTitleTxt_04 = lineDetailValueTxt_04 = Find("Line4");
    lineDetailTitleTxt_05 = lineDetailValueTxt_05 = Find("Line5");
    scrollViewPanelActions = Find("Actions");
    scrollViewHolder = Find("Body");
    iconImg = Find("Icon");
    sharePictureHolder = Find("SharePicture");
    // The click of an action sounds from the screen's own source.
    Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessProductDetailsActionsView::Start()
{
    InitData();
    SetupView();
    SetupTableCells();
}

void BusinessProductDetailsActionsView::InitDataAndSetupView()
{
    // The entries are replaced under a grid that is not laid out again. Its cells go by index, so
    // the new list must keep the order and length of the old one, or a tap would run another
    // action.
    InitData();
    SetupView();
}

void BusinessProductDetailsActionsView::InitData()
{
    _interactionsStructureData = Menus().GetInteractions_BusinessProduct();
}

void BusinessProductDetailsActionsView::SetupView()
{
    BusinessProductService products;
    BusinessDataService businessDataService;
    // The product must not be null from here on. The company's menu meets this by handing over a
    // product it has just matched by UID.
    const BusinessProduct& product = *model.BusinessProductInUse;
    iconImg.SetImage(product.IconImg());
    titleTxt.SetText(fmt::format("{} ({})", product.Name(), Words(product.ProductType())));
    lineDetailValueTxt_01.SetText(businessDataService.ShortestPrice(product.Price()));
    lineDetailValueTxt_02.SetText(businessDataService.Money(product.TotalSales()));
    lineDetailValueTxt_03.SetText(std::to_string(product.CurrentTotalIngredientsStockNum()));
    // The service gives bare figures and the units are added here: a quality of 80 reads as 80%,
    // and a rating of 7, on the next line, as 7/10.
    lineDetailValueTxt_04.SetText(fmt::format("{}%", products.GetProductQuality(product)));
    lineDetailValueTxt_05.SetText(fmt::format("{}/10", products.GetProductRating(product)));
}

void BusinessProductDetailsActionsView::SetupTableCells()
{
    // Of the two grids only this one passes true, which has GreyActionCellForTheVeryYoung run on
    // each cell once it is dressed and its tap is set.
    FillActions(
        scrollViewPanelActions, _interactionsStructureData, [this](int index) { CellClicked(index); }, true);
}

void BusinessProductDetailsActionsView::OnEnable()
{
    TovrennaEventsDispatcher::BusinessProductDetailsActionsView_OnClose.Subscribe(WhileEnabled(),
                                                                                  [this] { CloseAndDestroy(); });
}

void BusinessProductDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // The touches on the office floor and the return button's views are not touched here; the
    // company's menu sees to both in its own close button.
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// Closed by the event when what it shows has changed; only the close button lowers the sort order.
void BusinessProductDetailsActionsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void BusinessProductDetailsActionsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessProductDetailsActionsView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessProductDetailsActionsView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessProductDetailsActionsView::CellClicked(int index)
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::Instance().PlaySoundFromGameObjectAudioSource(Owner());
    // The product is passed along with the action, as the type alone does not say which product is
    // meant. The screen's parent goes too, whereas the company's menu hands over no parent.
    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        model.BusinessProductInUse, _interactionsStructureData.at(index).InteractionType(), Owner().Parent());
}

} // namespace TOVRENNA_FILES::Scripts
