#include "scripts/business/screens/company_annual_report_popup.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace SharedConstants::Colors;

engine::Color QualityColour(int quality)
{
    if (quality >= 40)
        return AppColorGreen;
    return quality >= 20 ? AppColorOrange : AppColorRed;
}

} // namespace

void BusinessCompanyAnnualReportPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<BusinessCompanyAnnualReportPopupView>(Model.ViewPrefabPath, true, Model);
}

void BusinessDataService::ShowBusinessAnnualPopups()
{
    for (const auto& business : PlayerBusinesses())
        if (!business->IsYearlyReportShown()) {
            BusinessCompanyAnnualReportPopupController(business).SetupControllerAndSpawnView();
            KeepAnnualReportReady();
            return;
        }
}

void BusinessDataService::KeepAnnualReportReady()
{
    if (!PlayerBusinesses().empty())
        engine::Canvas::KeepSpare(BusinessCompanyAnnualReportPopupModel::ViewPrefabPath);
}

Routine BusinessDataService::ShowAnotherBusinessAnnualPopups()
{
    co_await engine::Seconds(0.5f);
    ShowBusinessAnnualPopups();
}

int64_t BusinessCompanyAnnualReportPopupView::ProfitOf(const BusinessData& business)
{
    const BusinessFinancesData& books = *business.BusinessFinances();
    const int64_t costs = books.BusinessPremisesCost() + books.StaffSalariesCost() + books.MarketingCost() +
                          books.ProductCost().ToInt64();
    return books.Revenue().ToInt64() - costs;
}

void BusinessCompanyAnnualReportPopupView::Awake()
{
    BaseInitialize(0.1f);
    Find("Continue").OnTap([this] { MainBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"));
    SetScrollView();
    SetupView();
}

void BusinessCompanyAnnualReportPopupView::Update()
{
    if (!areRowsMade && !engine::Canvas::IsHeldStill(Root()))
        MakeProductRows();
}

void BusinessCompanyAnnualReportPopupView::SetScrollView()
{
    const auto& products = model.ReportBusinessData->BusinessProductsList();
    Find("NoProducts").SetVisible(products.empty());
    productLines.clear();
    for (const auto& product : products)
        productLines.push_back({
            .name = fmt::format("{} ({})", product->Name(),
                                TovrennaUtilities::SplitCamelCase(engine::NameOf(product->ProductType()))),
            .icon = product->IconImg(),
            .sales = fmt::format("Sales: {} (Units Sold: {})", BusinessDataService::Money(product->DaySales()),
                                 engine::FormatGrouped(product->DayUnitsSold())),
            .cost = fmt::format("Product Cost: {} ({} ea)", BusinessDataService::Money(product->DayStockExpense()),
                                CharacterService::GET_MainCharacterData()->Currency() +
                                    product->DayStockPurchaseUnitCost().ToString()),
            .quality = BusinessProductService::GetProductQuality(*product),
        });
    if (!productLines.empty())
        engine::Canvas::DoWhenQuiet([self = Handle<BusinessCompanyAnnualReportPopupView>(this)] {
            if (self)
                self->MakeProductRows();
        });
    // The report has shown the year's sales; the next day of the office starts from nothing.
    for (const auto& product : products) {
        product->SetDaySales(0);
        product->SetDayUnitsSold(0);
    }
    CharacterService::SaveMainCharacterDataToFile();
}

void BusinessCompanyAnnualReportPopupView::MakeProductRows()
{
    if (std::exchange(areRowsMade, true))
        return;
    Find("Products").SetRows(engine::Count(productLines), [this](Widget row, int index) {
        const ProductLine& line = productLines.at(index);
        row.SetText(line.name)
            .SetImage(line.icon)
            .Set("sales", line.sales)
            .Set("cost", line.cost)
            .Set("quality", line.quality / 100.0)
            .Set("qualityTint", QualityColour(line.quality));
    });
}

void BusinessCompanyAnnualReportPopupView::SetupView()
{
    BusinessData& business = *model.ReportBusinessData;
    const BusinessFinancesData& books = *business.BusinessFinances();
    Root().Set("title", business.CompanyName()).SetImage(business.IconImgPath());
    Find("Type").SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(business.BusinessCategory())));
    const int64_t costs = books.BusinessPremisesCost() + books.StaffSalariesCost() + books.MarketingCost() +
                          books.ProductCost().ToInt64();
    const int64_t profit = ProfitOf(business);
    Find("Line1").SetText(std::to_string(books.FiscalYear()));
    Find("Line2").SetText(BusinessDataService::Money(books.BankAccountBusiness()));
    Find("Line3").SetText(BusinessDataService::Money(books.Revenue()));
    Find("Line4").SetText(BusinessDataService::Money(costs));
    Find("Line6").SetText(std::to_string(books.NetProfitMargin()) + "%");
    Find("Line7").SetText(BusinessDataService::Money(profit));
    business.SetIsYearlyReportShown(true);

    const auto player = CharacterService::GET_MainCharacterData();
    if (profit < 0) {
        const auto warnings = GeneralTextsData::Data::BusinessWarnings(player->Currency());
        Find("Message").SetText(SharedRandom().Pick(warnings)).SetColor(AppColorRed);
        Find("Line7").SetColor(AppColorRed);
    } else {
        Find("Message").SetText(SharedRandom().Pick(GeneralTextsData::Data::BusinessAdvices));
        if (profit != 0)
            Find("Line7").SetColor(AppColorGreen);
    }
    if (books.NetProfitMargin() < 0)
        Find("Line6").SetColor(AppColorRed);
    else if (books.NetProfitMargin() >= 1)
        Find("Line6").SetColor(AppColorGreen);
    for (const auto& office : business.Offices())
        office->SetLocationSales(0);
    CharacterService::SaveMainCharacterDataToFile();
}

void BusinessCompanyAnnualReportPopupView::MainBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        MainScreenView::MainPopupButtonSoundPlay();
    MainScreenView::CheckIfNeedToShowAnotherBusinessReportPopup();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
