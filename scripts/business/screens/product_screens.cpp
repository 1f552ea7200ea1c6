/*
 * Runs the product popups of the business screens: level requirements, level-up, ingredient stock,
 * reviews, settings and promotion. Each controller leaves itself with its view class and then
 * spawns the view, whose Awake binds widgets by name and wires the buttons; some views load their
 * data there, others in Start. The views share the business currently open, fetched from
 * BusinessDataService, and those that fetch it test for its absence before using it. Most only
 * show data or edit it on a tap, but the level-up view books clients and revenue as it opens.
 * Discarding stock and saving settings end alike: a queued popup, a story line, the close events,
 * then the view destroys itself.
 */
#include "scripts/business/screens/product_screens.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/screens/business_screen_steps.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/object_helpers.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using Events = TovrennaEventsDispatcher;
using Kind = BusinessSoftwareComponentType;

// Shared by the discard question, the popup that confirms it and the story line, so the three show
// the same picture.
constexpr const char* StockIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredientsStock";

// The row of a kind of software component on the requirement screens: "Kind" + its name.
Widget KindRow(const UIView& view, Kind kind)
{
    // The row names in the template have to match what NameOf gives for the kind; a kind renamed
    // on one side only would no longer find its row.
    return view.Find("Kind" + std::string(engine::NameOf(kind)));
}

} // namespace

// No model is passed to the view here, unlike the stock and settings screens: the view reads the
// open business for itself.
void BusinessProductRequirementsPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductRequirementsPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductRequirementsPopupView>(Model.ViewPrefabPath, true);
}

// SetupView comes last because it writes through the widgets bound above it. The buttons are wired
// before it too, so the screen can still be closed when there is no business and SetupView returns
// early.
void BusinessProductRequirementsPopupView::Awake()
{
    BaseInitialize(0.1f);
    productLevelTxt = Find("ProductLevel");
    // One row widget stands for both the count text and its holder, so each chained assignment
    // binds two members to the same row. SetupView can then show the row through one and write its
    // count through the other.
    componentUIUXDesignCountTxt = componentUIUXDesignObj = KindRow(*this, Kind::UIUXDesign);
    componentBackendCountTxt = componentBackendObj = KindRow(*this, Kind::Backend);
    componentNetworkCountTxt = componentNetworkObj = KindRow(*this, Kind::Network);
    componentDatabaseCountTxt = componentDatabaseObj = KindRow(*this, Kind::Database);
    componentMemoryCountTxt = componentMemoryObj = KindRow(*this, Kind::Memory);
    componentAICountTxt = componentAIObj = KindRow(*this, Kind::AI);
    componentCloudCountTxt = componentCloudObj = KindRow(*this, Kind::Cloud);
    componentAlgorithmsCountTxt = componentAlgorithmsObj = KindRow(*this, Kind::Algorithms);
    componentBugsCountTxt = componentBugsObj = KindRow(*this, Kind::Bugs);
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    SetupView();
}

// Hands out pointers to the view's own members, so what the caller does reaches the bound widgets.
// A kind without a row gives two nulls together, which is why testing one of the pair is enough. A
// new kind needs a case here as well as its binding in Awake, or its requirement is passed over.
std::pair<Widget*, Widget*> BusinessProductRequirementsPopupView::KindFields(Kind kind)
{
    switch (kind) {
    case Kind::UIUXDesign: return {&componentUIUXDesignCountTxt, &componentUIUXDesignObj};
    case Kind::Backend: return {&componentBackendCountTxt, &componentBackendObj};
    case Kind::Network: return {&componentNetworkCountTxt, &componentNetworkObj};
    case Kind::Database: return {&componentDatabaseCountTxt, &componentDatabaseObj};
    case Kind::Memory: return {&componentMemoryCountTxt, &componentMemoryObj};
    case Kind::AI: return {&componentAICountTxt, &componentAIObj};
    case Kind::Cloud: return {&componentCloudCountTxt, &componentCloudObj};
    case Kind::Algorithms: return {&componentAlgorithmsCountTxt, &componentAlgorithmsObj};
    case Kind::Bugs: return {&componentBugsCountTxt, &componentBugsObj};
    default: return {nullptr, nullptr};
    }
}

void BusinessProductRequirementsPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessProductRequirementsPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture(
        [view = Handle<BusinessProductRequirementsPopupView>(this)](const std::string& picture) {
            if (view)
                view->ScreenshotCaptured(picture);
        });
}

void BusinessProductRequirementsPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessProductRequirementsPopupView::SetupView()
{
    // With no business open the texts and rows stay as the template has them.
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const ProductInfo& product = *business->ProductData();
    productLevelTxt.SetText(fmt::format("Lvl. {}", product.ProductLevel()));
    // Only the kinds that the current level asks for are made visible here; the rows of the other
    // kinds are not touched.
    for (const auto& requirement : product.CurrentProductLevelSoftwareComponentsRequirements()) {
        const auto [countTxt, obj] = KindFields(requirement->SoftwareComponent()->Type());
        if (!countTxt)
            continue;
        obj->SetVisible(true);
        // The count goes in brackets with a leading blank, so a requirement of 3 reads " (3)"
        // after the row's own text.
        countTxt->Set("detail", fmt::format(" ({})", requirement->SoftwareComponentCountNum()));
    }
}

void BusinessProductLevelUpPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductLevelUpPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductLevelUpPopupView>(Model.ViewPrefabPath, true);
}

// SetupView both fills the card and books the level's gains, so Awake must call it once per
// opening and after the widgets are bound.
void BusinessProductLevelUpPopupView::Awake()
{
    BaseInitialize(0.15f);
    productLevelTxt = Find("ProductLevel");
    clientsTxt = Find("Clients");
    revenueTxt = Find("Revenue");
    componentUIUXDesignCountTxt = componentUIUXDesignObj = KindRow(*this, Kind::UIUXDesign);
    componentBackendCountTxt = componentBackendObj = KindRow(*this, Kind::Backend);
    componentNetworkCountTxt = componentNetworkObj = KindRow(*this, Kind::Network);
    componentDatabaseCountTxt = componentDatabaseObj = KindRow(*this, Kind::Database);
    componentMemoryCountTxt = componentMemoryObj = KindRow(*this, Kind::Memory);
    componentAICountTxt = componentAIObj = KindRow(*this, Kind::AI);
    componentCloudCountTxt = componentCloudObj = KindRow(*this, Kind::Cloud);
    componentAlgorithmsCountTxt = componentAlgorithmsObj = KindRow(*this, Kind::Algorithms);
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    SetupView();
}

// Bugs has no case here, unlike on the requirements screen, so it falls to the default with two
// nulls and SetupView passes it over.
std::pair<Widget*, Widget*> BusinessProductLevelUpPopupView::KindFields(Kind kind)
{
    switch (kind) {
    case Kind::UIUXDesign: return {&componentUIUXDesignCountTxt, &componentUIUXDesignObj};
    case Kind::Backend: return {&componentBackendCountTxt, &componentBackendObj};
    case Kind::Network: return {&componentNetworkCountTxt, &componentNetworkObj};
    case Kind::Database: return {&componentDatabaseCountTxt, &componentDatabaseObj};
    case Kind::Memory: return {&componentMemoryCountTxt, &componentMemoryObj};
    case Kind::AI: return {&componentAICountTxt, &componentAIObj};
    case Kind::Cloud: return {&componentCloudCountTxt, &componentCloudObj};
    case Kind::Algorithms: return {&componentAlgorithmsCountTxt, &componentAlgorithmsObj};
    default: return {nullptr, nullptr};
    }
}

void BusinessProductLevelUpPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessProductLevelUpPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessProductLevelUpPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessProductLevelUpPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

// Works out what the new level brings, shows it, adds it to the business and saves. Because the
// gains are booked here and not on a button, a second call would pay the revenue and add the
// clients again. With no business open it returns before anything is shown or booked.
void BusinessProductLevelUpPopupView::SetupView()
{
    BusinessClientsAndFinancesLogic sales;
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const ProductInfo& product = *business->ProductData();
    // The order matters: the revenue is worked out from the clients just generated, and both use
    // the same product price. The two results are kept in locals so that the figures shown are the
    // very ones booked below.
    const int64_t clients = sales.GenerateClientsPerProductLevel(product.ProductLevel(), product.ProductPrice());
    const int64_t revenue = sales.GenerateRevenuePerClientsAndProductPrice(clients, product.ProductPrice());
    productLevelTxt.SetText(fmt::format("New Product Level: {}", product.ProductLevel()));
    // Written before the clients are added below, so the number in brackets is the total without
    // them. With 200 customers and 50 new ones it reads "Clients: +50 (200)".
    clientsTxt.SetText(fmt::format("Clients: +{} ({})", engine::FormatGrouped(clients),
                                   engine::FormatGrouped(business->CustomersTotalNumber())));
    revenueTxt.SetText("Revenue: +" + engine::FormatMoney(businessDataService.Currency(), revenue));
    // The same amount goes to the bank account and to the revenue figure, so the two agree with
    // the text on the card.
    business->BusinessFinances()->IncreaseBankAccountBusiness(revenue);
    business->BusinessFinances()->SetRevenue(engine::Decimal(revenue));
    business->IncreaseCustomersTotalNumber(clients);
    // The save follows all three changes to the business, so the file holds the money and the
    // clients together. The stats event comes after them as well, so a listener that reads the
    // business finds the new figures.
    CharacterService().SaveMainCharacterDataToFile();
    Events::BusinessManager_OnSetupStatsPanelUI.Raise();
    // The level-up card has no place for bugs.
    for (const auto& requirement : product.CurrentProductLevelSoftwareComponentsRequirements()) {
        // The data is already booked and saved here, so a kind without a row only goes unshown and
        // changes nothing else.
        const auto [countTxt, obj] = KindFields(requirement->SoftwareComponent()->Type());
        if (!countTxt)
            continue;
        obj->SetVisible(true);
        countTxt->Set("detail", std::to_string(requirement->SoftwareComponentCountNum()));
    }
}

void BusinessProductIngredientsStockPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductIngredientsStockPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductIngredientsStockPopupView>(Model.ViewPrefabPath, true, Model);
}

// InitData must run before SetScrollView, which reads the list through the pointer set there. The
// buttons are wired after the rows, as Discard depends on a batch tapped in them.
void BusinessProductIngredientsStockPopupView::Awake()
{
    BaseInitialize(0.1f);
    scrollViewPanel = Find("Stock");
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    InitData();
    SetScrollView();
    Find("Discard").OnTap([this] { MainBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessProductIngredientsStockPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessProductIngredientsStockPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The callback holds a handle and not the bare pointer, because the picture may arrive after
    // the player has closed the screen.
    SharingService::SharePicture(
        [view = Handle<BusinessProductIngredientsStockPopupView>(this)](const std::string& picture) {
            if (view)
                view->ScreenshotCaptured(picture);
        });
}

void BusinessProductIngredientsStockPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

// Keeps a pointer to the product's own stock list and not a copy, so a batch removed from the
// product is gone from here too. The pointer relies on the product in the model staying alive as
// long as the view does.
void BusinessProductIngredientsStockPopupView::InitData()
{
    if (!model.AccessingBusinessProduct->ProductIngredientsStock().empty())
        _productIngredients = &model.AccessingBusinessProduct->ProductIngredientsStock();
}

void BusinessProductIngredientsStockPopupView::SetScrollView()
{
    // Each row is filled from the batch at its index when it is drawn. The tap carries that index,
    // while the selected mark compares UIDs, so the mark follows the batch and not its place in
    // the list.
    scrollViewPanel.SetRows(engine::Count(*_productIngredients), [this](Widget row, int index) {
        const BusinessProductIngredient& batch = *_productIngredients->at(index);
        row.SetName(fmt::format("Batch{}", index))
            .SetText(batch.NameIngredient())
            .Set("subtitle", batch.SupplierName())
            .SetImage(batch.ProductIconImgPath())
            // A slip of the shown texts put right: a unit price reads as money to the penny, as on the mark-up screen
            // and the price tags, not as a bare float ("$0.33333334" for a third).
            .Set("unitPrice", BusinessDataService().PriceMoney(BusinessProductService().Exact(batch.UnitPrice())))
            .Set("units", std::to_string(batch.CurrentStockNum()))
            .Set("quality", fmt::format("{}%", batch.Quality()))
            .SetSelected(!_scrollViewText.empty() && batch.UID() == _scrollViewText)
            .OnTap([this, index] { CellClicked(index); });
    });
}

// Each row draws its tick from the selection as it comes into sight, which stands for walking the ticks of rows laid
// out by hand: only the tapped batch shows its tick.
void BusinessProductIngredientsStockPopupView::CellClicked(int index)
{
    // Despite its name, this member holds the UID of the chosen batch. Keeping the UID and not the
    // index lets Discard look the batch up afresh after the player has answered the question.
    _scrollViewText = _productIngredients->at(index)->UID();
    scrollViewPanel.RefreshRows();
}

// Nothing is removed here. Without a chosen batch the player gets a hint and the screen stays
// open; otherwise a question is asked and only its confirm button leads on to Discard.
void BusinessProductIngredientsStockPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Stock Ingredients",
                                                          "Choose stock ingredients to discard.");
    // No action is given for the cancel button, so the choice and the stock are left as they are.
    BusinessSteps::Ask({.Title = "Discard Selected Stock",
                        .Message = "Do you want to discard selected remaining ingredients stock?",
                        .icon = StockIcon,
                        .PositiveButtonText = "Confirm",
                        .NegativeButtonText = "Cancel",
                        .PositiveButtonClickAction = [self = Handle<BusinessProductIngredientsStockPopupView>(this)] {
                            // The answer can come after this screen has gone; then the handle is
                            // empty and no stock is discarded.
                            if (self)
                                self->Discard();
                        }});
}

// Takes the chosen batch out of each place that records it: the product's stock list, its total,
// its quality entries and the equipment loaded with it. It then reports the discard and closes the
// screen. A new record that refers to a batch would have to be cleared here too.
void BusinessProductIngredientsStockPopupView::Discard()
{
    BusinessProduct& product = *model.AccessingBusinessProduct;
    // The batch is looked up again by UID, because the selection was made before the question was
    // answered and the list may have changed since. If it is no longer there, the whole removal is
    // skipped.
    const auto chosen = std::ranges::find(*_productIngredients, _scrollViewText, &BusinessProductIngredient::UID);
    if (chosen != _productIngredients->end()) {
        // Held by value: the list shown is the product's own, which the removal below changes.
        const Ref<BusinessProductIngredient> batch = *chosen;
        const auto& stock = product.ProductIngredientsStock();
        // The removal is given a reference of its own, made from the found entry. Passing the
        // entry itself would hand the list a reference into the storage it is about to change.
        if (const auto own = std::ranges::find(stock, batch->UID(), &BusinessProductIngredient::UID);
            own != stock.end())
            product.RemoveFromProductIngredientsStock(Ref<BusinessProductIngredient>(*own));
        // The total falls by what is left in the batch, not by what was once bought: with a total
        // of 40 and 12 units left in the batch, 12 are taken off and 28 remain.
        product.DecreaseCurrentTotalIngredientsStockNum(batch->CurrentStockNum());
        // Quality is kept apart from the stock list, so the batch's own value has to be taken out
        // as well; an empty quality record has nothing to give up.
        if (!product.Quality().empty())
            product.RemoveFromQuality(batch->Quality());
        // The equipment belongs to the business and not to the product, so this step needs an open
        // business, while the stock changes above have been made without one.
        if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
            for (const auto& item : business->OfficeItems()) {
                // This is a reference to the item's own slot, which may be empty, so it is tested
                // before its UID is read. After the slot is cleared below it must not be used as
                // the batch; the copy held in batch stays valid.
                const auto& loaded = item->CurrentLoadedProductIngredient();
                if (!loaded || loaded->UID() != batch->UID())
                    continue;
                item->SetCurrentLoadedProductIngredient(nullptr);
                // The saved record is cleared first, then the sign in the scene. The piece is
                // found by a name built from title and UID, so an item "Shelf" with UID 7 is
                // sought as "Shelf_ID:7". If the piece, its sign or the display component is
                // missing, only the redraw is left out.
                if (const Object* piece = engine::World::FindByName(item->Title() + "_ID:" + item->SavedItemUID()))
                    if (Object* sign = ObjectHelperService::GetChildWithName(*piece, "BusinessItemDisplay"))
                        if (auto* display = sign->Get<BusinessItemProductStock>())
                            display->ShowNoStockProductIngredient();
                break;
            }
    }
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::SimplePopup, StockIcon,
                                                                    "Discarded Remaining Ingredients Stock",
                                                                    "You have discarded remaining ingredients stock."));
    // The story line is written after the stock has changed and before the follow-up popup is
    // brought up, the same order as on the mark-up screen.
    BusinessSteps::Story("I have discarded remaining ingredients stock.", StockIcon);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    // The close events are raised for the two details views, which were opened on the state before
    // the discard.
    BusinessSteps::Raise(
        {&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessProductDetailsActionsView_OnClose});
    // Kept as the last step, since the code above still uses the view's model and selection.
    Owner().Destroy();
}

void BusinessProductReviewsController::SetupControllerAndSpawnView() const
{
    BusinessProductReviewsView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductReviewsView>(Model.ViewPrefabPath, true);
}

// Sets its canvas order itself and does not call BaseInitialize as the other popups here do. The
// matching step back is in CloseBtnClicked. The rows are left to Start.
void BusinessProductReviewsView::Awake()
{
    canvas = &GetCanvas();
    canvas->SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    panel = Find("Reviews");
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The rows are counted from the cells that InitData gathers, so the two calls cannot change
// places.
void BusinessProductReviewsView::Start()
{
    InitData();
    SetupCells();
}

// The reviews close quietly: a buzz, and the screen gives its place in the stack back.
void BusinessProductReviewsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // Must happen once per closing, before the view is destroyed; left out, the shared index would
    // stay raised for the screens opened afterwards.
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void BusinessProductReviewsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessProductReviewsView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessProductReviewsView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

// Gathers one cell per review. With no business, or with no reviews, it adds none and SetupCells
// then makes no rows; in the second case the player is also told why. Cells are added without
// clearing the old ones, so a second call would list the reviews twice.
void BusinessProductReviewsView::InitData()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const auto& reviews = business->ProductData()->ProductReviews();
    if (reviews.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("No Reviews", "You don't have any reviews at the moment.");
    for (const auto& review : reviews)
        _cellViews.push_back({review->StarsCount(), review->ReviewTxt()});
}

void BusinessProductReviewsView::SetupCells()
{
    panel.SetRows(engine::Count(_cellViews), [this](Widget row, int index) {
        const CellView& cell = _cellViews.at(index);
        row.SetName(fmt::format("Review{}", index)).SetText(cell.reviewTxt);
        // A count outside one to five leaves the five stars the card is drawn with; a card used again for such a review
        // is given them back.
        const bool counted = cell.starsCount >= 1 && cell.starsCount <= 5;
        // Stars are numbered from 0, so a count of 3 shows Star0 to Star2 and hides Star3 and
        // Star4. A count of 0 or 6 is not counted and shows all five. Each star is set either way,
        // so nothing is left over from the review the row held before.
        for (int star = 0; star < 5; ++star)
            row.Find(fmt::format("Star{}", star)).SetVisible(!counted || star < cell.starsCount);
    });
}

void BusinessProductSettingsPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductSettingsPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductSettingsPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessProductSettingsPopupView::Awake()
{
    productNameField = Find("ProductName");
    productPriceField = Find("ProductPrice");
    sharePictureHolder = Find("SharePicture");
    Find("Save").OnTap([this] { MainBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// Fills the fields that Awake has bound, so it has to come after Awake. The business is fetched
// here and kept for the save button, and the model must carry a product, as it is read without a
// test.
void BusinessProductSettingsPopupView::Start()
{
    BaseInitialize(0.1f);
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    const BusinessProduct& product = *model.AccessingBusinessProduct;
    productNameField.SetText(product.Name());
    productPriceField.SetText(BusinessProductService().Exact(product.Price()).ToString());
}

void BusinessProductSettingsPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessProductSettingsPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessProductSettingsPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessProductSettingsPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

// An empty name is refused with a hint and the screen stays open. Otherwise the name goes onto the
// product record, and only then are the popup and the story line made, so neither reports a change
// that did not happen.
void BusinessProductSettingsPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const std::string name = productNameField.TypedText();
    if (name.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Product Name", "Choose your product name.");
    // A mend of an obvious fault: with no business open in the office there is no list to walk, and the popup stays
    // open as when the product is not in the list, rather than failing on an empty record.
    if (!_businessData)
        return;
    const auto& products = _businessData->BusinessProductsList();
    // The product is sought by UID in the open business's list, and the name is set on the entry
    // found there, not through the model's reference. If the model's product is not in that list,
    // nothing is changed or reported.
    const auto own = std::ranges::find(products, model.AccessingBusinessProduct->UID(), &BusinessProduct::UID);
    if (own == products.end())
        return;
    (*own)->SetName(name);
    // Held as a string of its own because both the popup and the story line below need it.
    const std::string icon = (*own)->IconImg();
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        PopupType::SimplePopup, icon, "Product Settings Changed", "You have changed your product settings."));
    BusinessSteps::Story("I have changed my product settings.", icon);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    BusinessSteps::Raise(
        {&Events::BusinessDetailsActionsView_OnClose, &Events::BusinessProductDetailsActionsView_OnClose});
    // The view goes last, after the follow-up popup has been started and the details views have
    // been told to close.
    Owner().Destroy();
}

// The view gets no model, so it opens without being told which product it is for.
void BusinessPromoteProductPopupController::SetupControllerAndSpawnView() const
{
    BusinessPromoteProductPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessPromoteProductPopupView>(Model.ViewPrefabPath, true);
}

// Only binds the widgets and wires the buttons; the cost texts and the budget field keep what the
// template gives them.
void BusinessPromoteProductPopupView::Awake()
{
    adsCostPerUserTxt = Find("AdsCostPerUser");
    totalBudgetCostTxt = Find("TotalBudgetCost");
    dedicatedBudgetAmountField = Find("DedicatedBudgetAmount");
    sharePictureHolder = Find("SharePicture");
    Find("StartPromotion").OnTap([this] { StartPromotionBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// There is no record to load, so the base setup is all that is done here, whereas the settings
// screen also fills its fields at this point.
void BusinessPromoteProductPopupView::Start()
{
    BaseInitialize(0.1f);
}

// What a campaign costs and brings is not settled yet: the button answers nothing.
void BusinessPromoteProductPopupView::StartPromotionBtnClicked() {}

void BusinessPromoteProductPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessPromoteProductPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // As on the other screens, the handle covers a picture that arrives after the popup has been
    // closed.
    SharingService::SharePicture([view = Handle<BusinessPromoteProductPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessPromoteProductPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

} // namespace TOVRENNA_FILES::Scripts
