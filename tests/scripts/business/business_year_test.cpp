#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/screens/company_annual_report_popup.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Service = InteractionBusinessService;

BusinessFinancesData& Books(const Ref<BusinessData>& business)
{
    return *business->BusinessFinances();
}

TEST(BusinessYear, ABankruptCompanyClosesAndTheOthersStillHaveTheirYear)
{
    const auto player = GivenLife(40);
    const auto first = ArrangeBusiness("Going Under");
    const auto second = ArrangeBusiness("Still Standing");
    Books(first).SetBankAccountBusiness(-40'000);
    Books(first).SetFiscalYear(2);
    Books(second).SetOwnerSalaryCost(1);
    Books(second).SetFiscalYear(2);
    second->SetShouldOwnerGetSalaryPaid(true);

    Service().ProcessYearlyAlgorithms_Business();

    const auto& left = player->MainCharacterBusinessData()->CurrentBusinesses();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front(), second);
    EXPECT_EQ(Books(second).FiscalYear(), 3);
    // Twelve months of rent and no sales: the salary goes unpaid, and the loss is the year's figure.
    EXPECT_FALSE(second->ShouldOwnerGetSalaryPaid());
    EXPECT_EQ(Books(second).ProfitOrLoss(), engine::Decimal(-12'000));
    EXPECT_EQ(Books(second).BankAccountBusiness(), 50'000 - 12'000);
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Owner @ Still Standing");
}

TEST(BusinessYear, ExactlyMinusFiftyThousandSurvivesAndOneMoreClosesTheLastCompany)
{
    for (const int64_t before : {-38'000, -38'001}) {
        SCOPED_TRACE(before);
        const auto player = GivenLife(40);
        const auto business = ArrangeBusiness("Tightrope");
        Books(business).SetBankAccountBusiness(before);
        Books(business).SetFiscalYear(2);
        Service().ProcessYearlyAlgorithms_Business();
        const bool survives = before == -38'000;
        EXPECT_EQ(player->MainCharacterBusinessData() != nullptr, survives);
        EXPECT_EQ(player->CharacterOccupationData()->IsBusinessActive(), survives);
    }
}

TEST(BusinessYear, AYearOfSalesIsOneDayScaledAndChargesOnlyItsOwnStock)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Bean There");
    const auto product = ArrangeSellingProduct(*business);
    Books(business).SetFiscalYear(2);
    // An office day that was left unfinished.
    product->SetDayUnitsSold(1'000);
    product->SetDaySales(5'000);

    Service().ProcessYearlyAlgorithms_Business();

    const int units = product->DayUnitsSold();
    EXPECT_GT(units, 0);
    EXPECT_EQ(units % 365, 0);
    EXPECT_EQ(business->CustomersTotalNumber(), units);
    EXPECT_EQ(Books(business).Revenue(), product->DaySales());
    EXPECT_EQ(product->DayStockExpense(), engine::Decimal(units) * engine::Decimal(5, 1));
    const int64_t profit = Books(business).Revenue().ToInt64() - (12'000 + product->DayStockExpense().ToInt64());
    EXPECT_EQ(Books(business).ProfitOrLoss(), engine::Decimal(profit));
    EXPECT_EQ(Books(business).BankAccountBusiness(), 50'000 + profit);
}

TEST(BusinessYear, WithoutMarketResearchNobodyComesAndNothingBreaks)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Empty Aisles");
    ArrangeSellingProduct(*business);
    business->ProductsMarketResearchForThisBusinessType().clear();
    const VirtualSalesDay day = BusinessClientsAndFinancesLogic().SimulateBusinessVirtualSales(*business, true, false);
    EXPECT_EQ(day.sales, engine::Decimal(0));
    EXPECT_EQ(day.unitsSold, 0);
}

TEST(BusinessYear, StaffAgeRestAndNeverDropBelowTheirFloor)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Tired Hands");
    const auto worker = PersonAged(30);
    worker->SetBusinessEmployeeData(New<BusinessEmployeeData>());
    worker->BusinessEmployeeData()->SetTiredness(30);
    worker->BusinessEmployeeData()->SetEfficiency(3);
    worker->BusinessEmployeeData()->SetSalary(20'000);
    worker->BusinessEmployeeData()->SetYearsInCompany(1);
    business->AddToHiredEmployees(worker);
    Books(business).SetFiscalYear(2);

    Service().ProcessYearlyAlgorithms_Business();

    EXPECT_EQ(worker->Age(), 31);
    EXPECT_EQ(worker->BusinessEmployeeData()->Tiredness(), 0);
    EXPECT_EQ(worker->BusinessEmployeeData()->Efficiency(), 1);
    EXPECT_EQ(worker->BusinessEmployeeData()->YearsInCompany(), 2);
    EXPECT_EQ(Books(business).BankAccountBusiness(), 50'000 - 12'000 - 20'000);
}

// The founding takes the first year's rent out of the deposit and hiring takes a year's salary at once: the first
// year's end charges neither again, and from the second year on the year's end pays both.
TEST(BusinessYear, TheFirstYearsRentAndANewcomersSalaryArePaidOnce)
{
    const auto player = GivenLife(40);
    // A deposit of 60,000 less twelve months of a 1,000 rent, as the founding leaves it.
    const auto business = ArrangeBusiness("First Steps", BusinessType::CoffeeShop, 48'000);
    auto candidate = PersonAged(28);
    candidate->SetBusinessEmployeeData(New<BusinessEmployeeData>());
    candidate->BusinessEmployeeData()->SetSalary(20'000);
    candidate->BusinessEmployeeData()->SetEmployeeType(BusinessEmployeeType::Cashier);
    Service().ExecuteInteraction_HireEmployee(candidate);
    test::StepFrames(10);
    ASSERT_TRUE(test::TapText("Hire"));
    test::StepFrames(10);
    ASSERT_EQ(business->HiredEmployees().size(), 1u);
    EXPECT_EQ(Books(business).BankAccountBusiness(), 28'000);

    Service().ProcessYearlyAlgorithms_Business();
    EXPECT_EQ(Books(business).BankAccountBusiness(), 28'000);
    EXPECT_EQ(Books(business).ProfitOrLoss(), engine::Decimal(0));
    // The story still tells the year's costs, paid or not at its end.
    std::string line;
    for (const auto& entry : player->CharacterStorylineLogsData()) {
        line = entry->Text();
        for (const auto& nested : entry->Logs())
            line = nested->Text();
    }
    EXPECT_NE(line.find("Employee Salary Costs: $20,000"), std::string::npos) << line;
    EXPECT_NE(line.find("Office Costs: $12,000"), std::string::npos) << line;

    Service().ProcessYearlyAlgorithms_Business();
    EXPECT_EQ(Books(business).BankAccountBusiness(), 28'000 - 12'000 - 20'000);
}

TEST(BusinessYear, AMarginOfATinyRevenueIsHeldWithinThirtyTwoBits)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Penny Stall", BusinessType::CoffeeShop, 1'000'000'000);
    const auto product = ArrangeSellingProduct(*business);
    product->SetPrice(0.01f);
    Books(business).SetBusinessPremisesCost(900'000'000'000);
    Service().ProcessYearlyAlgorithms_Business();
    EXPECT_EQ(Books(business).NetProfitMargin(), INT_MIN);
}

// Thirty customers a day, one cup each at 0.15, make 1,642.5 a year; the report shows a half rounded to the even
// neighbour.
TEST(BusinessYear, TheReportRoundsAHalfOfRevenueToTheEvenNeighbour)
{
    const auto player = GivenLife(40);
    const auto business = ArrangeBusiness("Half Cup");
    const auto product = ArrangeSellingProduct(*business);
    product->SetPrice(0.15f);
    auto& research = business->ProductsMarketResearchForThisBusinessType();
    research.erase(research.begin() + 1, research.end());
    research.front()->SetCompetition(80);
    business->Offices().front()->SetCustomerTrafficIndex(0);

    Service().ProcessYearlyAlgorithms_Business();

    ASSERT_EQ(Books(business).Revenue(), engine::Decimal(16'425, 1));
    std::string line;
    for (const auto& entry : player->CharacterStorylineLogsData()) {
        line = entry->Text();
        for (const auto& nested : entry->Logs())
            line = nested->Text();
    }
    EXPECT_NE(line.find("Revenue: +$1,642 \n"), std::string::npos) << line;
}

TEST(BusinessYear, EachCompanysReportFollowsTheOneBefore)
{
    GivenLife(40);
    const auto loss = ArrangeBusiness("Red Ink");
    const auto gain = ArrangeBusiness("Black Ink");
    ArrangeSellingProduct(*gain);
    Service().ProcessYearlyAlgorithms_Business();
    EXPECT_LT(BusinessCompanyAnnualReportPopupView::ProfitOf(*loss), 0);
    EXPECT_GT(BusinessCompanyAnnualReportPopupView::ProfitOf(*gain), 0);

    BusinessDataService().ShowBusinessAnnualPopups();
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("Red Ink"));
    // The fifth line is the report's own, the same for every company.
    EXPECT_TRUE(test::Shows("19% of profit"));
    EXPECT_TRUE(loss->IsYearlyReportShown());
    EXPECT_FALSE(gain->IsYearlyReportShown());
    ASSERT_TRUE(test::Tap("Continue"));
    test::StepFrames(60);
    EXPECT_TRUE(test::Shows("Black Ink"));
    EXPECT_TRUE(gain->IsYearlyReportShown());
    EXPECT_EQ(gain->BusinessProductsList().front()->DayUnitsSold(), 0);
    ASSERT_TRUE(test::Tap("Continue"));
    test::StepFrames(60);
    EXPECT_FALSE(test::Shows("Annual Report"));
}

// The report comes once the year has been closed, when the books already count the year ahead: its first line says
// so, and a company's first report does not read as the report of its second year.
TEST(BusinessYear, TheFirstReportNamesTheYearAheadAsTheNextOne)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Black Ink");
    ArrangeSellingProduct(*business);
    ASSERT_EQ(Books(business).FiscalYear(), 1);
    Service().ProcessYearlyAlgorithms_Business();
    BusinessDataService().ShowBusinessAnnualPopups();
    test::StepFrames(20);
    const auto reports = engine::World::FindAll<BusinessCompanyAnnualReportPopupView>();
    ASSERT_EQ(reports.size(), 1u);
    const engine::Widget line = reports.front()->Find("Line1");
    EXPECT_EQ(line.GetText("label"), "Next Fiscal Year");
    EXPECT_EQ(line.Text(), "2");
}

// The Live tap opens the report under the year's popup; its product rows still show the year's sales, which the
// report clears as it opens, whether they were made under that popup or once it went.
TEST(BusinessYear, AReportOpenedUnderAnotherPopupShowsTheYearsSalesInItsRows)
{
    for (const int framesUnderCover : {1, 40}) {
        SCOPED_TRACE(framesUnderCover);
        GivenLife(40);
        const auto business = ArrangeBusiness("Black Ink");
        const auto product = ArrangeSellingProduct(*business);
        Service().ProcessYearlyAlgorithms_Business();
        const std::string sold = engine::FormatGrouped(product->DayUnitsSold());
        ASSERT_NE(sold, "0");

        BusinessDataService().ShowBusinessAnnualPopups();
        engine::Canvas& cover = engine::Canvas::Spawn(BusinessCompanyAnnualReportPopupModel::ViewPrefabPath);
        test::StepFrames(framesUnderCover);
        EXPECT_EQ(product->DayUnitsSold(), 0);
        cover.Owner().Destroy();
        test::StepFrames(20);
        EXPECT_TRUE(test::Shows("Black Ink"));
        EXPECT_TRUE(test::Shows(fmt::format("(Units Sold: {})", sold)));
    }
}

// A report on top makes its figures and rows in the frame after the one that opens it, while its fade still holds it
// wholly transparent, and has them before any of it can be seen.
TEST(BusinessYear, AReportOnTopIsFilledInTheFrameAfterItOpensBeforeItCanBeSeen)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Black Ink");
    const auto product = ArrangeSellingProduct(*business);
    Service().ProcessYearlyAlgorithms_Business();
    const std::string sold = fmt::format("(Units Sold: {})", engine::FormatGrouped(product->DayUnitsSold()));
    BusinessDataService().ShowBusinessAnnualPopups();
    const auto report = engine::World::FindAll<BusinessCompanyAnnualReportPopupView>();
    ASSERT_EQ(report.size(), 1u);

    engine::World::Step(1.f / 60);
    EXPECT_EQ(report.front()->GetCanvas().Alpha(), 0);
    EXPECT_FALSE(test::Shows("Black Ink"));
    EXPECT_FALSE(test::Shows(sold));
    for (int frame = 0; frame < 30 && report.front()->GetCanvas().Alpha() == 0; ++frame)
        engine::World::Step(1.f / 60);
    EXPECT_GT(report.front()->GetCanvas().Alpha(), 0);
    EXPECT_TRUE(test::Shows("Black Ink"));
    EXPECT_TRUE(test::Shows(sold));
}

// Each product's quality is a ring at the row's end, filled to the quality, a product without batches at 0. The share
// button puts its picture into the report's own holder.
TEST(BusinessYear, TheReportRingsEachProductsQualityAndKeepsItsSharedPicture)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Black Ink");
    const auto product = ArrangeSellingProduct(*business);
    Service().ProcessYearlyAlgorithms_Business();
    product->SetQuality({39});
    for (const std::vector<int>& batches : {std::vector<int>{40, 60}, std::vector<int>{}}) {
        const auto another = New<BusinessProduct>();
        another->SetName("Another");
        another->SetQuality(batches);
        business->AddToBusinessProductsList(another);
    }
    BusinessDataService().ShowBusinessAnnualPopups();
    test::StepSeconds(1);
    const auto reports = engine::World::FindAll<BusinessCompanyAnnualReportPopupView>();
    ASSERT_EQ(reports.size(), 1u);
    test::Shot("business_annual_report");
    std::vector<std::string> rings;
    int captions = 0;
    for (const engine::ShownText& shown : engine::Inspector::Texts(engine::Inspector::Scope::Everything)) {
        if (shown.text.ends_with("%"))
            rings.push_back(shown.text);
        captions += shown.text == "Quality";
    }
    EXPECT_EQ(captions, 3);
    for (const char* filled : {"39%", "50%", "0%"})
        EXPECT_NE(std::find(rings.begin(), rings.end(), filled), rings.end()) << filled;

    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(reports.front()->Find("SharePicture").GetText("icon"),
              ScreenshotManager::Instance().GetFullPath().string());
}

Ref<BusinessData> ArrangeGoldmine(const char* name)
{
    const auto business = ArrangeBusiness(name);
    ArrangeSellingProduct(*business)->SetPrice(1'000'000);
    business->ProductsMarketResearchForThisBusinessType().front()->SetAveragePrice(1'000'000);
    return business;
}

// Each company of ten million asks on its own: the first one's popup leaves the queue at once, so the second finds
// none waiting and shows its own. A career's "New Star" earlier in the year, already on screen, holds back neither.
TEST(BusinessYear, EachCompanyOfTenMillionShowsItsOwnNewStar)
{
    FamePopupDataService famePopups;
    for (const bool careerStarFirst : {false, true}) {
        SCOPED_TRACE(careerStarFirst);
        const auto player = GivenLife(40);
        famePopups.BeginYear();
        ArrangeGoldmine("Goldmine");
        ArrangeGoldmine("Silvermine");
        if (careerStarFirst) {
            ASSERT_TRUE(famePopups.EnqueueNewStarOncePerYear(FameType::Actor, 12));
            ASSERT_TRUE(QueuesDispatcher::DequeueMainPopupQueue());
        }
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        Service().ProcessYearlyAlgorithms_Business();
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(std::ranges::count(lines, std::string("became famous popup")), 2);
        test::StepFrames(30);
        for (const auto& business : player->MainCharacterBusinessData()->CurrentBusinesses())
            EXPECT_GE(business->BusinessFinances()->Revenue(), engine::Decimal(10'000'000));
        EXPECT_EQ(engine::World::FindAll<MainPopupView>().size(), 2u);
        EXPECT_TRUE(test::Shows("New Star"));
    }
}

// A refused "New Star" draws no popularity: a waiting one and an owner famous already leave the draws alike.
TEST(BusinessYear, ARefusedNewStarDrawsNothing)
{
    std::vector<uint64_t> after;
    const engine::Random start = SharedRandom();
    for (const bool famous : {true, false}) {
        SharedRandom() = start;
        const auto player = GivenLife(40);
        const auto business = ArrangeBusiness("Goldmine");
        ArrangeSellingProduct(*business)->SetPrice(1'000'000);
        business->ProductsMarketResearchForThisBusinessType().front()->SetAveragePrice(1'000'000);
        player->SetCharacterFameData(New<CharacterFame>());
        if (famous)
            player->CharacterFameData()->SetIsFamous(true);
        else
            ASSERT_TRUE(FamePopupDataService().EnqueueNewStarOncePerYear(FameType::Actor, 12));
        Service().ProcessYearlyAlgorithms_Business();
        after.push_back(SharedRandom().NextBits());
    }
    EXPECT_EQ(after[0], after[1]);
}

void Answer(std::string_view button)
{
    test::StepFrames(30);
    ASSERT_TRUE(test::TapText(button)) << button;
    test::StepFrames(30);
}

TEST(BusinessMoney, TaxIsNineteenPercentOfTheYearsProfitOnce)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Taxing Times", BusinessType::CoffeeShop, 100'000);
    business->SetIsTaxPaid(false);
    Books(business).SetRevenue(200'000);
    Books(business).SetStaffSalariesCost(50'000);
    Books(business).SetEquipmentCost(20'000);
    Books(business).SetDevelopmentCost(30'003);
    EXPECT_EQ(Service().YearlyProfitForTax(*business), 99'997);

    Service().ExecuteInteraction_PayTax();
    Answer("Yes");
    EXPECT_EQ(Books(business).BankAccountBusiness(), 100'000 - 18'999);
    EXPECT_TRUE(business->IsTaxPaid());
    Service().ExecuteInteraction_PayTax();
    test::StepFrames(30);
    EXPECT_TRUE(test::Shows("Tax Has Been Paid"));
}

// A year without a profit pays nothing and stays open, so the tax may still be asked for that year.
TEST(BusinessMoney, AYearWithoutProfitPaysNothingAndStaysOpen)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Break Even", BusinessType::CoffeeShop, 10'000);
    business->SetIsTaxPaid(false);
    Service().ExecuteInteraction_PayTax();
    Answer("Yes");
    EXPECT_TRUE(test::Shows("Tax Paid"));
    EXPECT_FALSE(business->IsTaxPaid());
    EXPECT_EQ(Books(business).BankAccountBusiness(), 10'000);
    Service().ExecuteInteraction_PayTax();
    test::StepFrames(30);
    EXPECT_FALSE(test::Shows("Tax Has Been Paid"));
    EXPECT_TRUE(test::Shows("Tax To Be Paid"));
}

TEST(BusinessMoney, ANegativeOrTooLargeTransferMovesNothing)
{
    const auto player = GivenLife(40);
    player->CharacterFinancesData()->SetBankBalance(5'000);
    const auto business = ArrangeBusiness("Steady Books", BusinessType::CoffeeShop, 8'000);
    for (const int64_t amount : {-1'000, 0, 8'001}) {
        Service().ExecuteInteraction_TakeOutMoney(business, amount);
        Service().ExecuteInteraction_MakeInvestment(business, amount < 0 ? amount : 5'001);
    }
    EXPECT_EQ(Books(business).BankAccountBusiness(), 8'000);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 5'000);

    Service().ExecuteInteraction_TakeOutMoney(business, 3'000);
    Service().ExecuteInteraction_MakeInvestment(business, 1'000);
    EXPECT_EQ(Books(business).BankAccountBusiness(), 6'000);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 7'000);
    EXPECT_EQ(Books(business).InvestmentTotal(), 8'000 + 12'000 + 1'000);
}

// The offers as the sale popup lists them, buyer by buyer: "Buyer:" and then the price.
std::vector<std::pair<std::string, int64_t>> ShownOffers()
{
    std::vector<std::pair<std::string, int64_t>> offers;
    const auto texts = engine::Inspector::Texts();
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& label = texts[i].text;
        if (label.size() < 2 || label.back() != ':' || !texts[i + 1].text.starts_with("$"))
            continue;
        std::string digits;
        for (const char c : texts[i + 1].text)
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
        offers.emplace_back(label.substr(0, label.size() - 1), std::stoll(digits));
    }
    return offers;
}

TEST(BusinessMoney, ASaleGivesTheChosenBuyersOfferAndEndsTheBusinessLife)
{
    const auto player = GivenLife(40);
    player->CharacterFinancesData()->SetBankBalance(0);
    const auto business = ArrangeBusiness("Going Concern", BusinessType::CoffeeShop, 5'000);
    Books(business).SetRevenue(1'000);
    BusinessDataService().SetCurrentAccessingBusinessData(business);

    Service().ExecuteInteraction_SellCompany();
    Answer("Yes");
    const auto offers = ShownOffers();
    ASSERT_EQ(offers.size(), 3u);
    // Each buyer pays one to nine years of revenue on top of the account.
    for (const auto& [buyer, price] : offers) {
        EXPECT_GE(price, 1 * 1'000 + 5'000) << buyer;
        EXPECT_LE(price, 9 * 1'000 + 5'000) << buyer;
    }
    Answer(offers[1].first);

    EXPECT_FALSE(player->MainCharacterBusinessData());
    EXPECT_FALSE(player->CharacterOccupationData()->IsBusinessActive());
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), offers[1].second);
    EXPECT_TRUE(test::Shows("You have sold your company to " + offers[1].first));
}

// A price of 2.5, one year of revenue and nothing else, is told as $2, the half going to the even neighbour; the
// money paid is the price cut to a whole amount.
TEST(BusinessMoney, APriceOfAHalfIsToldRoundedToTheEvenNeighbour)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        const auto player = GivenLife(40);
        player->CharacterFinancesData()->SetBankBalance(0);
        const auto business = ArrangeBusiness("Half Measures", BusinessType::CoffeeShop, 0);
        Books(business).SetRevenue(engine::Decimal(25, 1));
        Service().SellBusinessBecauseWentToPrison();
        // Two years of revenue make a whole 5; only one year tells the rounding.
        if (player->CharacterFinancesData()->BankBalance() != 2)
            continue;
        std::string line;
        for (const auto& entry : player->CharacterStorylineLogsData()) {
            line = entry->Text();
            for (const auto& nested : entry->Logs())
                line = nested->Text();
        }
        EXPECT_EQ(line, "My business Half Measures (Coffee Shop) has been sold for $2.");
        return;
    }
    FAIL() << "no buyer paid one year of revenue in forty sales";
}

TEST(BusinessMoney, PrisonSellsEveryCompany)
{
    const auto player = GivenLife(40);
    player->CharacterFinancesData()->SetBankBalance(0);
    const auto first = ArrangeBusiness("First Shop", BusinessType::CoffeeShop, 10'000);
    const auto second = ArrangeBusiness("Second Shop", BusinessType::Bakery, -10'000);
    Books(first).SetRevenue(0);
    Service().SellBusinessBecauseWentToPrison();
    EXPECT_FALSE(player->MainCharacterBusinessData());
    // The first is worth its account; the second, in debt and without revenue, sells for 1.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 10'001);
    EXPECT_FALSE(player->CharacterOccupationData()->IsBusinessActive());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
