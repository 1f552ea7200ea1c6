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

} // namespace

void BusinessCompanyAnnualReportPopupController::SetupControllerAndSpawnView() const
{
    BusinessCompanyAnnualReportPopupView::SetViewController(*this);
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
    // The service that started the wait was made for the call and is gone by now; a new one shows the report.
    BusinessDataService().ShowBusinessAnnualPopups();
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
    _mainScreenView = MainScreenView::Instance();
    sharePictureHolder = Find("SharePicture");
    Find("Continue").OnTap([this] { MainBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void BusinessCompanyAnnualReportPopupView::Start()
{
    BaseInitialize(0.1f);
    LoadProductsData();
    SetScrollView();
    SetupView();
    engine::Canvas::DoWhenQuiet([self = Handle<BusinessCompanyAnnualReportPopupView>(this)] {
        if (self)
            self->ShowFigures();
    });
}

void BusinessCompanyAnnualReportPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture(
        [view = Handle<BusinessCompanyAnnualReportPopupView>(this)](const std::string& picture) {
            if (view)
                view->ScreenshotCaptured(picture);
        });
}

void BusinessCompanyAnnualReportPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void BusinessCompanyAnnualReportPopupView::ShowFigures()
{
    for (const Action& show : std::exchange(figures, {}))
        show();
}

// What lies under the year's popup is shown once it is uncovered, or ahead in a quiet frame. A report on top is shown
// in the frame after the one that opens it, which its fade still holds wholly transparent, so that the frame of the tap
// does not make its figures and rows too.
void BusinessCompanyAnnualReportPopupView::Update()
{
    if (engine::Canvas::IsHeldStill(Root()))
        return;
    if (!std::exchange(hasWaitedAFrame, true) && GetCanvas().Alpha() == 0)
        return;
    ShowFigures();
    if (!areRowsMade)
        MakeProductRows();
}

void BusinessCompanyAnnualReportPopupView::LoadProductsData()
{
    _products = &model.ReportBusinessData->BusinessProductsList();
    Find("NoProducts").SetVisible(_products->empty());
}

void BusinessCompanyAnnualReportPopupView::SetScrollView()
{
    BusinessDataService businessDataService;
    const auto& products = *_products;
    productLines.clear();
    for (const auto& product : products)
        productLines.push_back({
            .name = fmt::format("{} ({})", product->Name(),
                                TovrennaUtilities::SplitCamelCase(engine::NameOf(product->ProductType()))),
            .icon = product->IconImg(),
            .sales = fmt::format("Sales: {} (Units Sold: {})", businessDataService.Money(product->DaySales()),
                                 engine::FormatGrouped(product->DayUnitsSold())),
            // The unit cost reads as a price to the penny ("$2.50 ea", "$14 ea"): its plain stored form printed
            // whatever scale the decimal kept ("$14.0 ea" beside "$2.5 ea"), a slip of the shown text put right.
            .cost = fmt::format("Product Cost: {} ({} ea)", businessDataService.Money(product->DayStockExpense()),
                                businessDataService.PriceMoney(product->DayStockPurchaseUnitCost())),
            .quality = BusinessProductService().GetProductQuality(*product),
        });
    // With no products there are no rows, and nothing else happens.
    if (productLines.empty())
        return;
    engine::Canvas::DoWhenQuiet([self = Handle<BusinessCompanyAnnualReportPopupView>(this)] {
        if (self)
            self->MakeProductRows();
    });
    // The report has shown the year's sales; the next day of the office starts from nothing.
    for (const auto& product : products) {
        product->SetDaySales(0);
        product->SetDayUnitsSold(0);
    }
    CharacterService().SaveMainCharacterDataToFile();
}

void BusinessCompanyAnnualReportPopupView::MakeProductRows()
{
    if (std::exchange(areRowsMade, true))
        return;
    Find("Products").SetRows(engine::Count(productLines), [this](Widget row, int index) {
        const ProductLine& line = productLines.at(index);
        row.SetName(fmt::format("Product{}", index))
            .SetText(line.name)
            .SetImage(line.icon)
            .Set("sales", line.sales)
            .Set("cost", line.cost);
        SetupProgressBar(row, line.quality);
    });
}

void BusinessCompanyAnnualReportPopupView::SetupProgressBar(Widget row, int value)
{
    row.Set("quality", value / 100.0);
    // A value outside 0 to 100 leaves the bar's tint as it is.
    if (value >= 40 && value <= 100)
        row.Set("qualityTint", AppColorGreen);
    else if (value >= 20 && value < 40)
        row.Set("qualityTint", AppColorOrange);
    else if (value >= 0 && value < 20)
        row.Set("qualityTint", AppColorRed);
}

void BusinessCompanyAnnualReportPopupView::SetMessageTextWarning()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto warnings = GeneralTextsData::Data::BusinessWarnings(player->Currency());
    figures.push_back(
        [this, text = SharedRandom().Pick(warnings)] { Find("Message").SetText(text).SetColor(AppColorRed); });
}

// The advice keeps the theme's own text colour, a near-black ink on the light card. Black set outright would stand on
// the dark card of the dark mode at well under the 4.5:1 the game keeps for text, all but unreadable: an obvious
// fault we mend by leaving the colour to the theme.
void BusinessCompanyAnnualReportPopupView::SetNormalText()
{
    figures.push_back(
        [this, text = SharedRandom().Pick(GeneralTextsData::Data::BusinessAdvices)] { Find("Message").SetText(text); });
}

void BusinessCompanyAnnualReportPopupView::SetupView()
{
    BusinessDataService businessDataService;
    BusinessData& business = *model.ReportBusinessData;
    const BusinessFinancesData& books = *business.BusinessFinances();
    const auto show = [this](const char* name, std::string text, std::optional<engine::Color> colour = {}) {
        figures.push_back([this, name, text = std::move(text), colour] {
            const Widget widget = Find(name);
            widget.SetText(text);
            if (colour)
                widget.SetColor(*colour);
        });
    };
    figures.push_back([this, title = business.CompanyName(), icon = business.IconImgPath()] {
        Root().Set("title", title).SetImage(icon);
    });
    show("Type", TovrennaUtilities::SplitCamelCase(engine::NameOf(business.BusinessCategory())));
    const int64_t costs = books.BusinessPremisesCost() + books.StaffSalariesCost() + books.MarketingCost() +
                          books.ProductCost().ToInt64();
    const int64_t profit = ProfitOf(business);
    show("Line1", std::to_string(books.FiscalYear()));
    show("Line2", businessDataService.Money(books.BankAccountBusiness()));
    show("Line3", businessDataService.Money(books.Revenue()));
    show("Line4", businessDataService.Money(costs));
    // The game's own red and green rather than pure red (1, 0, 0) and pure green (0, 1, 0), an obvious fault mended:
    // on the kit's white card pure red reads at about 4:1 and pure green at about 1.4:1, below the 4.5:1 the look asks
    // for, so a loss, a profit or the margin would all but vanish. The advice keeps the theme's text colour rather than
    // pure black, which would not show in dark mode.
    std::optional<engine::Color> marginColour, profitColour;
    if (books.NetProfitMargin() < 0)
        marginColour = AppColorRed;
    else if (books.NetProfitMargin() >= 1)
        marginColour = AppColorGreen;
    show("Line6", std::to_string(books.NetProfitMargin()) + "%", marginColour);
    business.SetIsYearlyReportShown(true);

    if (profit < 0) {
        SetMessageTextWarning();
        profitColour = AppColorRed;
    } else {
        SetNormalText();
        if (profit != 0)
            profitColour = AppColorGreen;
    }
    show("Line7", businessDataService.Money(profit), profitColour);
    for (const auto& office : business.Offices())
        office->SetLocationSales(0);
    CharacterService().SaveMainCharacterDataToFile();
}

void BusinessCompanyAnnualReportPopupView::MainBtnClicked()
{
    ShowFigures();
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView) {
        MainScreenView::MainPopupButtonSoundPlay();
        MainScreenView::CheckIfNeedToShowAnotherBusinessReportPopup();
    }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
