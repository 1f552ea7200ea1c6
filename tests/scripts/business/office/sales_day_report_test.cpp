#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/office/sales_day_report.h"
#include "tests/support/life.h"
#include "tools/pilot/arranged_business.h"

#include <gtest/gtest.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A further office's day prices the stock it sold as the company's simulated days do: the first batch's unit price,
// else the product's last purchase price, else 1.
TEST(SalesDayReport, AFurtherOfficesStockIsPricedAsTheSimulatedDayPricesIt)
{
    struct Case {
        const char* name;
        bool hasBatch;
        int64_t history;
        engine::Decimal unitCost;
    };
    for (const Case& c : {Case{"a batch", true, 3, engine::Decimal(5, 1)}, Case{"a purchase history", false, 3, 3},
                          Case{"neither", false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        GivenLife(40);
        const auto business = ArrangeBusiness("Two Doors");
        const auto product = ArrangeSellingProduct(*business);
        if (!c.hasBatch)
            product->SetProductIngredientsStock({});
        product->SetStockPurchaseUnitCostHistory(c.history);
        const auto branch = ArrangeOffice(*business);
        BusinessClientsAndFinancesLogic logic;
        BusinessDataService businessDataService;
        const auto day =
            BusinessEndSalesDayReportPopupView::SimulateOfficeDay(logic, businessDataService, *business, *branch);
        ASSERT_GT(day.units, 0);
        EXPECT_EQ(day.stockCost, engine::Decimal(day.units) * c.unitCost);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
