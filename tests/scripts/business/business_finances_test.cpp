#include "scripts/business/screens/company_finances_popup.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(BusinessFinances, OpeningTheBooksTwiceBooksNothing)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Open Ledger", BusinessType::CoffeeShop, 25'000);
    const auto product = ArrangeSellingProduct(*business);
    product->SetTotalSales(engine::Decimal(90'000));
    business->BusinessFinances()->SetStaffSalariesCost(20'000);
    business->BusinessFinances()->SetBusinessPremisesCost(12'000);

    const auto figures = BusinessCompanyFinancesPopupView::Compute(*business);
    EXPECT_EQ(figures.revenue, engine::Decimal(90'000));
    EXPECT_EQ(figures.netIncome, 90'000 - 32'000);
    EXPECT_EQ(figures.netProfitMargin, 64);

    for (int opening = 0; opening < 2; ++opening) {
        BusinessCompanyFinancesPopupController().SetupControllerAndSpawnView();
        test::StepFrames(10);
        EXPECT_TRUE(test::Shows("$58,000"));
    }
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 25'000);
    EXPECT_EQ(business->BusinessFinances()->Revenue(), engine::Decimal(0));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
