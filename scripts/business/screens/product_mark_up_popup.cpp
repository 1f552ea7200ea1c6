#include "scripts/business/screens/product_mark_up_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <optional>

#include <climits>
#include <cmath>
#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A price to the penny, with its currency: 3.2 reads "$3.20", 24 "$24". A slip of the shown texts put right: the
// screen shows money as the office's price tags do, not as a bare float, which would write an average cost of ten over
// three as "$3.3333333".
std::string Pennies(float value)
{
    return BusinessDataService().PriceMoney(BusinessProductService().Exact(value));
}

// A typed price, blanks round it allowed; anything that is no finite price reads as 0. A number beyond a price's range
// ("1e39") is no finite price either, and is refused rather than set as an endless one.
float ParsePrice(const std::string& typed)
{
    const auto parsed = engine::ParseDouble(engine::Trim(typed));
    if (!parsed || !std::isfinite(*parsed))
        return 0;
    engine::Log(fmt::format("price: {}", *parsed));
    if (std::abs(*parsed) > std::numeric_limits<float>::max())
        return 0;
    return static_cast<float>(*parsed);
}

} // namespace

void BusinessProductMarkUpPopupController::SetupControllerAndSpawnView() const
{
    BusinessProductMarkUpPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessProductMarkUpPopupView>(Model.ViewPrefabPath, true, Model);
}

int BusinessProductMarkUpPopupView::MarkUpPercent(float price, float averageCost)
{
    // Without stock there is nothing to mark up: the ratio over a cost of 0 is infinite, and its cast to a whole
    // number would show a positive price as the lowest mark-up there is (-2147483648%). It reads 0% instead, an
    // obvious fault mended (a plainly wrong figure shown and written into the story).
    if (averageCost == 0)
        return 0;
    const double percent = (static_cast<double>(price) - averageCost) / std::abs(averageCost) * 100;
    if (!std::isfinite(percent))
        return 0;
    return static_cast<int>(
        std::clamp(std::trunc(percent), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void BusinessProductMarkUpPopupView::Awake()
{
    BaseInitialize(0.1f);
    productPriceField = Find("Price");
    closeBtn = Find("Close");
    lineValueTxt_01 = Find("Line1");
    lineValueTxt_02 = Find("Line2");
    lineValueTxt_03 = Find("Line3");
    lineValueTxt_04 = Find("Line4");
    lineValueTxt_05 = Find("Line5");
    markUpValueTxt = Find("MarkUp");
    setProductPriceTitleTxt = Find("PriceTitle");
    sharePictureHolder = Find("SharePicture");
    _businessData = BusinessDataService().GetCurrentAccessingBusinessData();
    SetupView();
    productPriceField.OnChanged([this] { CalculateMarkUp(true); });
    Find("Confirm").OnTap([this] { MainBtnClicked(); });
    closeBtn.OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessProductMarkUpPopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void BusinessProductMarkUpPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessProductMarkUpPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessProductMarkUpPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessProductMarkUpPopupView::SetupView()
{
    const BusinessProduct& product = *model.AccessingBusinessProduct;
    setProductPriceTitleTxt.SetText("Set Product Price (" + BusinessDataService().Currency() + "):");
    lineValueTxt_01.SetText(product.Name());
    lineValueTxt_02.SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(product.ProductType())));
    int units = 0;
    if (!product.ProductIngredientsStock().empty()) {
        float sum = 0;
        for (const auto& batch : product.ProductIngredientsStock()) {
            sum += batch->UnitPrice();
            units += batch->CurrentStockNum();
        }
        _avgProductIngredientCost = sum / static_cast<float>(product.ProductIngredientsStock().size());
    }
    lineValueTxt_03.SetText(Pennies(_avgProductIngredientCost) + " (unit)");
    lineValueTxt_04.SetText(fmt::format("{} units", units));
    lineValueTxt_05.SetText(Pennies(product.Price()));
    CalculateMarkUp(false);
}

void BusinessProductMarkUpPopupView::CalculateMarkUp(bool isFromField)
{
    if (!isFromField) {
        markUpValueTxt.SetText("0%");
        return;
    }
    const float price = ParsePrice(productPriceField.TypedText());
    markUpValueTxt.SetText(fmt::format("{} ({}%)", Pennies(price - _avgProductIngredientCost),
                                       MarkUpPercent(price, _avgProductIngredientCost)));
}

void BusinessProductMarkUpPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const std::string typed = productPriceField.TypedText();
    if (typed.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Product Price", "Choose your product price.");
    const float price = ParsePrice(typed);
    if (!(price > 0))
        return SupportPopup().LoadAndShowSupportPopupInfo("Choose Product Price",
                                                          "Product price should be more than 0.");
    if (!_businessData)
        return;
    Ref<BusinessProduct> product;
    for (const auto& own : _businessData->BusinessProductsList())
        if (own->UID() == model.AccessingBusinessProduct->UID()) {
            product = own;
            break;
        }
    if (!product)
        return;
    product->SetPrice(price);
    const std::string markUp =
        fmt::format("You have set a new product price {} ea with mark up {} ({}%).", Pennies(price),
                    Pennies(price - _avgProductIngredientCost), MarkUpPercent(price, _avgProductIngredientCost));
    std::string title = "New Price Mark Up Set";
    std::string text = markUp;
    if (model.IsFirstTimeShown) {
        title = "New Product Launched";
        text = fmt::format("You have launched a new product: \n {} ({}) \nProduct ingredient purchased: {}, {} ea ({} "
                           "units)\n{} \nNote: Continue following the tutorial steps",
                           product->Name(), TovrennaUtilities::SplitCamelCase(engine::NameOf(product->ProductType())),
                           model.ProductIngredientName, Pennies(model.ProductIngredientCost),
                           model.ProductIngredientStockNum, markUp);
    } else {
        // Every piece of equipment that holds one of the product's batches shows its price, not only the first found
        // (GetItemEquipmentThatHasIngredientLoaded's one piece): an obvious fault mended, since a second piece left at
        // the old price would tell the player a price that no longer stands.
        OfficeScene::ShowPriceOnTags(*product);
    }
    // The story line saves the new price before the follow-up popup comes up.
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, product->IconImg(), title, text));
    BusinessSteps::Story(text, product->IconImg());
    SupportingMainPopupController().SetupControllerAndSpawnView();
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
    TovrennaEventsDispatcher::BusinessProductDetailsActionsView_OnClose.Raise();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
