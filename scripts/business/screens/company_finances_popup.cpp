#include "scripts/business/screens/company_finances_popup.h"

#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"

#include <climits>

namespace TOVRENNA_FILES::Scripts {
namespace {

const InteractionRows
    rows(InteractionMenu::Business,
         {{InteractionType::Business_CompanyFinances,
           [](const InteractionRequest&) { BusinessCompanyFinancesPopupController().SetupControllerAndSpawnView(); },
           InteractionRow::Kind::Passage}});

} // namespace

void BusinessCompanyFinancesPopupController::SetupControllerAndSpawnView() const
{
    BusinessCompanyFinancesPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessCompanyFinancesPopupView>(Model.ViewPrefabPath, true);
}

BusinessCompanyFinancesPopupView::Figures BusinessCompanyFinancesPopupView::Compute(const BusinessData& business)
{
    const BusinessFinancesData& books = *business.BusinessFinances();
    Figures figures;
    engine::Decimal productCost;
    for (const auto& product : business.BusinessProductsList()) {
        figures.revenue += product->TotalSales();
        productCost += product->DayStockPurchaseUnitCost();
    }
    figures.netIncome =
        figures.revenue.ToInt64() - (books.BusinessPremisesCost() + books.StaffSalariesCost() + productCost.ToInt64());
    const int64_t costs =
        books.StaffSalariesCost() + books.BusinessPremisesCost() + books.MarketingCost() + productCost.ToInt64();
    if (figures.revenue > 0) {
        const engine::Decimal margin = (figures.revenue - engine::Decimal(costs)) / figures.revenue * 100;
        figures.netProfitMargin = margin > engine::Decimal(INT_MAX)   ? INT_MAX
                                  : margin < engine::Decimal(INT_MIN) ? INT_MIN
                                                                      : static_cast<int>(margin.ToInt64());
    }
    return figures;
}

void BusinessCompanyFinancesPopupView::Awake()
{
    sharePictureHolder = Find("SharePicture");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessCompanyFinancesPopupView::Start()
{
    BaseInitialize(0.1f);
    SetupView();
}

void BusinessCompanyFinancesPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([view = Handle<BusinessCompanyFinancesPopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

void BusinessCompanyFinancesPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessCompanyFinancesPopupView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Owner().Destroy();
}

void BusinessCompanyFinancesPopupView::SetupView()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    BusinessFinancesData& books = *business->BusinessFinances();
    const Figures figures = Compute(*business);
    // The books take the margin and the net income, unsaved. Three of the bookings are left out, an obvious fault
    // mended: crediting the business account with the net income and adding the summed unit costs to the product cost
    // on every opening would pay the same money in, and charge the same cost, again each time the player looks at the
    // ledger, so that reading the books would make money; and the revenue is the year's, which the yearly step sets,
    // and from which a buyer's offer for the company is reckoned, so overwriting it with the products' sales of every
    // year so far would change what the company is worth by looking at it. Opening it twice moves nothing.
    books.SetNetProfitMargin(figures.netProfitMargin);
    books.SetNetIncome(figures.netIncome);
    const auto money = [](auto amount) { return BusinessDataService().Money(amount); };
    Root().Set("title", business->CompanyName());
    Find("Type").SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(business->BusinessCategory())));
    Find("Line1").SetText(std::to_string(books.FiscalYear()));
    Find("Line2").SetText(money(books.InvestmentTotal()));
    // The revenue line reads what the booking would have written.
    Find("Line3").SetText(money(figures.revenue));
    Find("Line4").SetText(money(books.OwnerSalaryCost()));
    Find("Line5").SetText(money(books.StaffSalariesCost()));
    Find("Line6").SetText(money(books.BusinessPremisesCost()));
    Find("Line7").SetText(money(books.EquipmentCost()));
    Find("Line8").SetText(money(books.MarketingCost()));
    Find("Line9").SetText(money(books.ProductCost()));
    Find("Line10").SetText(engine::FormatGrouped(static_cast<int64_t>(books.NetProfitMargin())) + "%");
    Find("Line11").SetText(money(books.NetIncome()));
    Find("Line12").SetText(money(books.BankAccountBusiness()));
}

} // namespace TOVRENNA_FILES::Scripts
