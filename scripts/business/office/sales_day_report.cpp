#include "scripts/business/office/sales_day_report.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A product's takings read as every price of the game does, to the penny with thousands grouped and a whole amount
// without pennies ("$162.75", "$63"): the plain stored form printed a stray scale ("$63.0", "$1234.500"), a slip of the
// shown text put right.
std::string ProductsText(const BusinessData& business)
{
    std::string text;
    for (const auto& product : business.BusinessProductsList())
        text += fmt::format("{}{} ({} ({}))", text.empty() ? "" : ", ", product->Name(),
                            BusinessDataService().PriceMoney(product->DaySales()), product->DayUnitsSold());
    return text;
}

void ClearDay(BusinessData& business)
{
    for (const auto& product : business.BusinessProductsList()) {
        product->SetDaySales(0);
        product->SetDayUnitsSold(0);
        product->SetDayStockExpense(0);
        product->SetDayStockPurchaseUnitCost(0);
    }
    business.SetCustomersDayNumber(0);
}

void Pause(bool isPaused)
{
    if (auto* pause = engine::World::Find<PauseGameHelper>())
        isPaused ? pause->PauseTheGame() : pause->ResumeTheGame();
}

} // namespace

void BusinessEndSalesDayReportPopupController::SetupControllerAndSpawnView() const
{
    BusinessEndSalesDayReportPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<BusinessEndSalesDayReportPopupView>(Model.ViewPrefabPath, true);
}

BusinessEndSalesDayReportPopupView::OfficeDay
BusinessEndSalesDayReportPopupView::SimulateOfficeDay(BusinessClientsAndFinancesLogic& logic,
                                                      BusinessDataService& businessDataService, BusinessData& business,
                                                      const BuildingOfficeData& office)
{
    BusinessProductService products;
    OfficeDay day;
    const auto& research = business.ProductsMarketResearchForThisBusinessType();
    const int traffic = office.CustomerTrafficIndex();
    const float interval = businessDataService.GetCustomerTimeIntervalByBuildingTrafficIndex(traffic);
    const int customers = static_cast<int>(BusinessClientsAndFinancesLogic::SalesDaySeconds / std::max(interval, 1.f));
    for (int customer = 0; customer < customers; ++customer) {
        const auto wanted = businessDataService.GetCustomerProductTypeWantByDemand(research);
        if (!wanted)
            break;
        const int reaction = products.GetCustomerReactionToProduct(business, *wanted);
        const int count = businessDataService.GetCustomerProductNumWantByCompetition(research, *wanted);
        const bool buys =
            reaction == 0 || (reaction == 1 && ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 10) < 5);
        if (!buys)
            continue;
        const int before = day.units;
        std::tie(day.sales, day.units) =
            logic.ProcessTransactionVirtual(business, office, *wanted, day.sales, day.units, count);
        if (day.units == before)
            continue;
        for (const auto& product : business.BusinessProductsList())
            if (product->ProductType() == *wanted) {
                // Priced as the company's simulated day prices its stock: the first batch, else the last purchase.
                engine::Decimal unitCost = 1;
                if (!product->ProductIngredientsStock().empty())
                    unitCost = products.Exact(product->ProductIngredientsStock().front()->UnitPrice());
                else if (product->StockPurchaseUnitCostHistory() > 0)
                    unitCost = product->StockPurchaseUnitCostHistory();
                day.stockCost += engine::Decimal(day.units - before) * unitCost;
                break;
            }
    }
    return day;
}

void BusinessEndSalesDayReportPopupView::Awake()
{
    BaseInitialize(0.1f);
    if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
        stats->StopViralityIfNeeded();
    Find("Continue").OnTap([this] { MainBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"));
    LoadData();
    SetScrollView();
    pausing = StartRoutine(DelayPauseGame());
}

void BusinessEndSalesDayReportPopupView::LoadData()
{
    BusinessDataService businessDataService;
    const auto businesses = businessDataService.PlayerBusinesses();
    if (businesses.empty()) {
        TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
        return;
    }
    BusinessClientsAndFinancesLogic logic;
    const auto inPlay = businessDataService.GetCurrentAccessingBusinessData();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    for (const auto& business : businesses) {
        if (!business)
            continue;
        CellView cell{.iconImgPath = business->IconImgPath(),
                      .businessName = business->CompanyName(),
                      .businessType = TovrennaUtilities::SplitCamelCase(engine::NameOf(business->BusinessCategory()))};
        auto& books = *business->BusinessFinances();
        if (inPlay && building && business->BusinessUID() == inPlay->BusinessUID()) {
            if (business->Offices().empty())
                continue;
            // The visited office's takings reached the account as each customer paid, the day's whole money in all;
            // crediting the day's sales once more here would pay the company its day twice, an obvious fault mended.
            for (const auto& product : business->BusinessProductsList()) {
                cell.sales += product->DaySales();
                cell.unitsSold += product->DayUnitsSold();
            }
            cell.products = ProductsText(*business);
            // Each further office runs a day of its own here rather than the company's whole virtual day: that service
            // sells at every office of the company, the one the player stands in included, so running it once per
            // further office would sell the visited office's day again and count each office as often as there are
            // further offices, a plainly wrong result mended.
            engine::Decimal extraStock;
            for (const auto& office : business->Offices())
                if (office && office->UID() != building->UID()) {
                    const OfficeDay day = SimulateOfficeDay(logic, businessDataService, *business, *office);
                    cell.extraSales += day.sales;
                    cell.extraUnitsSold += day.units;
                    extraStock += day.stockCost;
                }
            books.IncreaseBankAccountBusiness(cell.extraSales.ToInt64() - extraStock.ToInt64());
        } else {
            const VirtualSalesDay day = logic.SimulateBusinessVirtualSales(*business, false, false);
            cell.products = ProductsText(*business);
            books.IncreaseBankAccountBusiness(day.sales.ToInt64() - day.stockExpense.ToInt64());
            cell.sales = day.sales;
            cell.unitsSold = day.unitsSold;
        }
        cell.bankAccount = books.BankAccountBusiness();
        _cellViews.push_back(std::move(cell));
        ClearDay(*business);
    }
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Raise();
}

void BusinessEndSalesDayReportPopupView::SetScrollView()
{
    const std::string currency = BusinessDataService().Currency();
    Find("Companies").SetRows(static_cast<int>(_cellViews.size()), [this, currency](Widget row, int index) {
        const CellView& cell = _cellViews.at(index);
        row.SetText(fmt::format("{} ({})", cell.businessName, cell.businessType))
            .SetImage(cell.iconImgPath)
            // Whole money, rounded as every money figure reads; the products line below keeps the pennies. The
            // brackets hold what the company's further offices sold, so a shop with one reads "(+$0)".
            .Set("sales", fmt::format("Sales: {} (+{})", BusinessDataService().Money(cell.sales),
                                      BusinessDataService().Money(cell.extraSales)))
            .Set("units", fmt::format("Units Sold: {} (+{})", cell.unitsSold, cell.extraUnitsSold))
            .Set("balance", fmt::format("Bank: {}{}", currency, engine::FormatGrouped(cell.bankAccount)))
            .Set("products", cell.products)
            .Set("notes", cell.notes);
    });
}

Routine BusinessEndSalesDayReportPopupView::DelayPauseGame()
{
    co_await engine::Seconds(2);
    Pause(true);
}

void BusinessEndSalesDayReportPopupView::MainBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // A tap within the two seconds starts the day before time was ever stopped; the pause must not follow it.
    pausing.Stop();
    Pause(false);
    if (BusinessManager* day = BusinessManager::Instance())
        day->ActivateBusinessTimer();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
