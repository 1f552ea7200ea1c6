#include "scripts/business/screens/purchase_product_ingredients_popup.h"

#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/screens/product_mark_up_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;

std::string UnitPrice(float price)
{
    return BusinessDataService().PriceMoney(BusinessProductService().Exact(price));
}

// The batch's price as the supplier bills it: unit price times units, in exact decimals. An obvious fault mended: in
// floats a total such as 0.53 x 100 comes out a hair under its whole units, and the account would be charged one unit
// less than the total the question shows.
engine::Decimal Total(const BusinessProductIngredient& offer)
{
    return BusinessProductService().Exact(offer.UnitPrice()) * engine::Decimal(offer.OrderStockNum());
}

// "12,500.00": whole units grouped, and the cents. Prices are never negative.
std::string TotalText(engine::Decimal total)
{
    const engine::Decimal cents = total.Round(2);
    const int64_t whole = cents.ToInt64();
    const int64_t fraction = ((cents - engine::Decimal(whole)) * engine::Decimal(100)).ToInt64();
    return fmt::format("{}.{:02}", engine::FormatGrouped(whole), fraction);
}

} // namespace

void BusinessPurchaseProductIngredientsPopupController::SetupControllerAndSpawnView() const
{
    BusinessPurchaseProductIngredientsPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessPurchaseProductIngredientsPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessPurchaseProductIngredientsPopupView::Awake()
{
    BaseInitialize(0.1f);
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    LoadProductsData();
    SetScrollView();
    Find("Buy").OnTap([this] { MainBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
}

// Five offers, drawn anew at every opening.
void BusinessPurchaseProductIngredientsPopupView::LoadProductsData()
{
    _productIngredients =
        BusinessProductService().GenerateProductIngredientsAndSuppliers(*model.AccessingBusinessProduct);
}

void BusinessPurchaseProductIngredientsPopupView::SetScrollView()
{
    // A mend of an obvious fault: rows are made from the offers and keep no authored row on show, since an authored
    // cell left on show with no offer behind it reads as an offer that cannot be bought; so a product that no supplier
    // sells says so in that row's place, and its caption promises no suppliers.
    Find("NoOffers").SetVisible(_productIngredients.empty());
    if (_productIngredients.empty())
        Root().Set("caption", "");
    _ticksImages.assign(_productIngredients.size(), Widget());
    Find("Offers").SetRows(engine::Count(_productIngredients), [this](Widget cell, int index) {
        const BusinessProductIngredient& offer = *_productIngredients.at(index);
        // The cell's selection is its tick.
        _ticksImages.at(index) = cell;
        cell.SetName(fmt::format("Offer{}", index))
            .SetText(offer.NameIngredient())
            .Set("subtitle", offer.SupplierName())
            .SetImage(offer.ProductIconImgPath())
            .Set("unitPrice", UnitPrice(offer.UnitPrice()))
            .Set("size", std::to_string(offer.OrderStockNum()))
            .Set("quality", fmt::format("{}%", offer.Quality()))
            .SetSelected(offer.UID() == _scrollViewText)
            .OnTap([this, index] { CellClicked(index); });
    });
}

void BusinessPurchaseProductIngredientsPopupView::CellClicked(int index)
{
    for (int position = 0; position < engine::Count(_ticksImages); ++position)
        if (_ticksImages.at(position))
            _ticksImages.at(position).SetSelected(position == index);
    _scrollViewText = _productIngredients.at(index)->UID();
}

// No haptic tap, and the sort order is left as it is.
void BusinessPurchaseProductIngredientsPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessPurchaseProductIngredientsPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Product Ingredients",
                                                          "Choose product ingredients to purchase.");
    const auto chosen = std::ranges::find(_productIngredients, _scrollViewText, &BusinessProductIngredient::UID);
    if (chosen == _productIngredients.end())
        return;
    const Ref<BusinessProductIngredient> offer = *chosen;
    BusinessSteps::Ask(
        {.Title = "Purchase Ingredients",
         .Message = fmt::format(
             "Ingredient: {}\nSupplier: {}\nQuality: {}\nUnit Price: {}\nOrder Quantity: {}\nTotal: {}{}",
             offer->NameIngredient(), offer->SupplierName(), offer->Quality(), UnitPrice(offer->UnitPrice()),
             offer->OrderStockNum(), BusinessDataService().Currency(), TotalText(Total(*offer))),
         .icon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productIngredients",
         .PositiveButtonText = "Confirm",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction = [self = Handle<BusinessPurchaseProductIngredientsPopupView>(this), offer] {
             if (self)
                 self->Buy(offer);
         }});
}

void BusinessPurchaseProductIngredientsPopupView::Buy(const Ref<BusinessProductIngredient>& offer)
{
    // The product is found before anything is paid. An obvious fault mended: a product removed while the popup was open
    // would otherwise take the batch's price and book its cost, with no batch to show for it.
    Ref<BusinessProduct> product;
    if (_businessData)
        for (const auto& own : _businessData->BusinessProductsList())
            if (own->UID() == model.AccessingBusinessProduct->UID())
                product = own;
    if (_businessData && !product)
        return;
    // With no business in play the account refuses the payment with its own popup.
    const int64_t amount = Total(*offer).ToInt64();
    if (!FinancesDataService().TakeMoneyFromBusiness(_businessData, amount, false))
        return;
    _businessData->BusinessFinances()->IncreaseProductCost(amount);
    Events::BusinessManager_OnSetupStatsPanelUI.Raise();
    product->SetStockPurchaseUnitCostHistory(BusinessProductService().Exact(offer->UnitPrice()));
    product->AddToQuality(offer->Quality());
    product->AddToProductIngredientsStock(offer);
    product->IncreaseCurrentTotalIngredientsStockNum(offer->OrderStockNum());
    BusinessMilestonesTutorial().CheckIfQuestIsDone(engine::NameOf(offer->IngredientType()),
                                                    BusinessQuestType::ActBuyIngredient, false);
    if (model.IsFirstTimeShown)
        CharacterService().SaveMainCharacterDataToFile();
    else {
        QueuesDispatcher::EnqueueSupportPopupQueue(
            SupportPopup::Create(PopupType::SimplePopup, product->IconImg(), "Purchased Product Ingredients",
                                 // "new product ingredients", where the line had the slip "a new product ingredients".
                                 "You have purchased new product ingredients."));
        BusinessSteps::Story("I have purchased new product ingredients.", product->IconImg());
        SupportingMainPopupController().SetupControllerAndSpawnView();
    }
    Events::BusinessDetailsActionsView_OnClose.Raise();
    Events::BusinessProductDetailsActionsView_OnClose.Raise();
    Owner().Destroy();
    if (model.IsFirstTimeShown)
        BusinessProductMarkUpPopupController(product, true, offer->NameIngredient(), offer->UnitPrice(),
                                             offer->OrderStockNum())
            .SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
