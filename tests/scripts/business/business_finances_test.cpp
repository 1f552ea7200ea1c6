/*
 * Opens the company's money and equipment screens over an arranged life and business, works them
 * by typing and tapping, and checks both the texts shown and the accounts behind them. The
 * controllers are not handed a company, so the life and the business have to be arranged before a
 * screen is opened. Frames or seconds are stepped after an action, so that the screen has caught
 * up before it is read. Amounts are chosen so that each transfer can be followed from one account
 * to the other.
 */
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_money_popups.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/business/screens/company_finances_popup.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Each opening writes down the margin and the net income, and moves no money.
TEST(BusinessFinances, OpeningTheBooksTwiceWritesTheFiguresAndMovesNoMoney)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Open Ledger", BusinessType::CoffeeShop, 25'000);
    const auto product = ArrangeSellingProduct(*business);
    // Sales of 90,000 less 20,000 for salaries and 12,000 for premises leave 58,000. That is 64.4
    // percent of the sales, and the margin is kept as 64.
    product->SetTotalSales(engine::Decimal(90'000));
    business->BusinessFinances()->SetStaffSalariesCost(20'000);
    business->BusinessFinances()->SetBusinessPremisesCost(12'000);

    const auto figures = BusinessCompanyFinancesPopupView::Compute(*business);
    EXPECT_EQ(figures.revenue, engine::Decimal(90'000));
    EXPECT_EQ(figures.netIncome, 90'000 - 32'000);
    EXPECT_EQ(figures.netProfitMargin, 64);

    // The second opening must show the same figure; anything added to the books by the first would
    // make it drift.
    for (int opening = 0; opening < 2; ++opening) {
        BusinessCompanyFinancesPopupController().SetupControllerAndSpawnView();
        test::StepFrames(10);
        EXPECT_TRUE(test::Shows("$58,000"));
    }
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 25'000);
    // Revenue and product cost stay at zero although the popup works with sales of 90,000: of the
    // figures checked here, only the net income and the margin are written back.
    EXPECT_EQ(business->BusinessFinances()->Revenue(), engine::Decimal(0));
    EXPECT_EQ(business->BusinessFinances()->ProductCost(), engine::Decimal(0));
    EXPECT_EQ(business->BusinessFinances()->NetIncome(), 58'000);
    EXPECT_EQ(business->BusinessFinances()->NetProfitMargin(), 64);
}

// The books are shared as a picture of the screen, and stay open.
TEST(BusinessFinances, TheBooksAreSharedAsAPictureAndStayOpen)
{
    GivenLife(40);
    ArrangeBusiness("Open Ledger", BusinessType::CoffeeShop, 25'000);
    BusinessCompanyFinancesPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    // An older picture is removed first, so that finding the file afterwards proves this tap wrote
    // it. Removing a file that does not exist is no error.
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
    // Finding the view after the share shows that the popup is still open, and its picture widget
    // must point to the file just written.
    const auto* popup = engine::World::Find<BusinessCompanyFinancesPopupView>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// A warlord who also owns a shop and invests from the shop's own menu pays into the shop; the military company's
// account is only for the popup its own menu opens.
TEST(BusinessFinances, AWarlordInvestsIntoTheCompanyWhoseMenuOpenedThePopup)
{
    const auto player = GivenLife(40);
    const auto army = New<PrivateMilitaryCompany>("Ironwood Group", "Ready when called", "", 1'000'000, 50'000);
    player->SetUniqueProfessionWarlordData(army);
    const auto business = ArrangeBusiness("Open Ledger", BusinessType::CoffeeShop, 25'000);
    player->CharacterFinancesData()->SetBankBalance(100'000);
    // The army's opening balance is read and not assumed, so the later checks hold whatever its
    // constructor makes of the amounts.
    const int64_t armyAccount = army->Finances()->BankAccountBusiness();

    BusinessMakeInvestmentPopupController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    // The shop's balance on the popup tells which company it was opened for, before any money
    // moves.
    EXPECT_TRUE(test::Shows("$25,000"));
    EXPECT_TRUE(test::Shows("Your Shares")) << "an investment buys no share, and the popup says what the owner holds";
    EXPECT_TRUE(test::Shows("Shares After Investment"));
    ASSERT_TRUE(test::Type("Amount", "4000"));
    ASSERT_TRUE(test::Tap("Transfer"));
    test::StepFrames(10);
    // The 4,000 goes from the player's 100,000 to the shop's 25,000, which leaves 96,000 and
    // 29,000. The army's account must not move.
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 29'000);
    EXPECT_EQ(army->Finances()->BankAccountBusiness(), armyAccount);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 96'000);

    // The flag alone turns the same popup towards the army: its account gains 1,000 and the shop
    // stays at 29,000.
    BusinessMakeInvestmentPopupController{{.IntoWarlordCompany = true}}.SetupControllerAndSpawnView();
    test::StepFrames(10);
    ASSERT_TRUE(test::Type("Amount", "1000"));
    ASSERT_TRUE(test::Tap("Transfer"));
    test::StepFrames(10);
    EXPECT_EQ(army->Finances()->BankAccountBusiness(), armyAccount + 1'000);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 29'000);
}

// The last line of the story, nested ones included.
std::string LastStoryLine(const MainCharacter& player)
{
    std::string last;
    // A lambda cannot call itself by name, so it is passed to itself as an argument. The return
    // type is spelled out because it could not be deduced while the lambda is calling itself. Each
    // line is noted before its nested ones, so for A, then B with B1 inside it, the result is B1.
    // An empty story gives an empty text.
    const auto walk = [&](const auto& self, const std::vector<Ref<StorylineLogsData>>& logs) -> void {
        for (const auto& line : logs) {
            last = line->Text();
            self(self, line->Logs());
        }
    };
    walk(walk, player.CharacterStorylineLogsData());
    return last;
}

// Nothing taken out is still a transfer the owner hears of and the story keeps; an empty field only
// closes the popup.
TEST(BusinessFinances, TakingOutNothingIsReportedAndWrittenDown)
{
    const auto player = GivenLife(40);
    const auto business = ArrangeBusiness("Open Ledger", BusinessType::CoffeeShop, 25'000);
    player->CharacterFinancesData()->SetBankBalance(1'000);
    // Opens a new popup for each amount, so the two cases do not share what was typed.
    const auto takeOut = [](const char* amount) {
        TakeOutMoneyPopupController().SetupControllerAndSpawnView();
        test::StepFrames(10);
        EXPECT_TRUE(test::Type("moneyTransferAmountField", amount));
        EXPECT_TRUE(test::Tap("Transfer"));
        test::StepFrames(10);
    };

    takeOut("0");
    EXPECT_TRUE(test::Shows("You have successfully transferred $0 from business to your personal account."));
    EXPECT_EQ(LastStoryLine(*player), "I have successfully transferred $0 from business to your personal account.");
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 25'000);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 1'000);
    // The report is closed before the next popup is opened and worked.
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepSeconds(1);

    // The zero transfer has already written a line, so the story is compared with its state at
    // this point and not with an empty one.
    const std::string before = LastStoryLine(*player);
    takeOut("");
    EXPECT_FALSE(engine::World::Find<TakeOutMoneyPopupView>());
    EXPECT_EQ(LastStoryLine(*player), before);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 25'000);
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 1'000);
}

// The equipment list rings each piece's condition green from 80, orange from 40 and red below; a condition worn
// below 0 keeps the ring's own colour. Its share button shares the screen.
TEST(BusinessFinances, TheEquipmentListColoursEachConditionByItsBand)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Byte Size", BusinessType::CoffeeShop, 10'000);
    // The list takes its pieces from the business currently being accessed.
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    // The values sit on the edges of the bands: 80 is still green, 79.9 already orange and 39.9
    // red, while -5 belongs to no band. The order matters, because the rows are found by index
    // from Item0 to Item3.
    for (const float condition : {80.f, 79.9f, 39.9f, -5.f}) {
        const auto item = New<BusinessItemData>();
        item->SetTitle("Table");
        item->SetCondition(condition);
        business->AddToOfficeItems(item);
    }
    BusinessOfficeEquipmentController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    // A row that is not on the screen gives an empty text, the same as a row without a tint.
    const auto tint = [](int row) {
        const auto found = engine::Inspector::FindByName("Item" + std::to_string(row));
        return found ? found->widget.GetText("conditionTint") : "";
    };
    // Turns channels from 0 to 1 into the text form the widget holds, rounding and not cutting
    // off: 0.5 becomes 127.5, then 128, written as 80.
    const auto hex = [](engine::Color colour) {
        const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
    };
    using namespace SharedConstants::Colors;
    EXPECT_EQ(tint(0), hex(AppColorGreen));
    EXPECT_EQ(tint(1), hex(AppColorOrange));
    EXPECT_EQ(tint(2), hex(AppColorRed));
    // An empty tint would differ from every band and pass the loop below for the wrong reason, so
    // it is ruled out first.
    ASSERT_FALSE(tint(3).empty());
    for (const engine::Color band : {AppColorGreen, AppColorOrange, AppColorRed})
        EXPECT_NE(tint(3), hex(band));
    // The condition is a ring at the row's end, filled to the condition and in its band's colour.
    for (const auto& [row, colour] : {std::pair{0, AppColorGreen}, {1, AppColorOrange}, {2, AppColorRed}}) {
        const auto found = engine::Inspector::FindByName("Item" + std::to_string(row));
        ASSERT_TRUE(found);
        const engine::Widget ring = found->widget.Find("Condition");
        EXPECT_EQ(ring.GetText("caption"), "Condition");
        EXPECT_EQ(ring.GetText("tint"), hex(colour));
        // The ring holds a fraction as text, so a condition of 79.9 reads about 0.799. The
        // tolerance allows for float rounding and for the digits the text keeps.
        EXPECT_NEAR(std::stod(ring.GetText("value")), business->OfficeItems().at(row)->Condition() / 100.0, 1e-6);
    }

    // The list's shared picture shows in the list's own holder.
    const engine::Widget picture = engine::World::Find<BusinessOfficeEquipmentView>()->Find("SharePicture");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(picture.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// Offices, not shop floors, buy desks for their staff: 1,500 each from the company's account, 27 at most.
TEST(BusinessFinances, AnOfficeBuysWorkstationsUpToTwentySeven)
{
    GivenLife(40);
    // The account is one short of the price of 1,500, so the first purchase further down has to be
    // refused.
    const auto business = ArrangeBusiness("Byte Size", BusinessType::SoftwareCompany, 1'499);
    BusinessOfficeEquipmentController().SetupControllerAndSpawnView();
    test::StepFrames(10);
    EXPECT_FALSE(engine::World::Find<BusinessOfficeEquipmentView>()->Find("Workstations").IsVisible());
    // The open list is taken down before the interior is changed, and a new one is opened to show
    // the premises as an office.
    engine::World::Find<BusinessOfficeEquipmentView>()->Owner().Destroy();
    test::StepFrames(2);
    business->Offices().front()->SetBusinessOfficeInteriorType(BusinessOfficeInteriorType::Interior_Office_3);
    // Starting at 26 leaves room for exactly one more workstation, so one purchase reaches the
    // limit.
    business->SetWorkStationsActivatedNumber(26);

    BusinessOfficeEquipmentController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    test::Shot("business_equipment_office");
    ASSERT_TRUE(test::Tap("Workstations"));
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("26 Active"));
    EXPECT_TRUE(test::Shows("$1,500"));
    test::Shot("business_workstations");
    // The popup's shared picture shows in the popup's own holder.
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(engine::World::Find<BusinessOfficeEquipmentPopupView>()->Find("SharePicture").GetText("icon"),
              ScreenshotManager::Instance().GetFullPath().string());
    // The refused purchase leaves the popup open: the next tap on Buy uses it without opening it
    // again.
    ASSERT_TRUE(test::Tap("Buy"));
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("You don't have enough money in your business bank account."));
    EXPECT_EQ(business->WorkStationsActivatedNumber(), 26);
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepSeconds(1);

    // The exact price is enough and leaves the account at 0.
    business->BusinessFinances()->SetBankAccountBusiness(1'500);
    ASSERT_TRUE(test::Tap("Buy"));
    test::StepFrames(10);
    EXPECT_EQ(business->WorkStationsActivatedNumber(), 27);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 0);
    EXPECT_TRUE(test::Shows("You have successfully purchased and added a new workstation to your office."));
    // A successful purchase closes the popup, which is why it is opened again for the last case.
    EXPECT_FALSE(engine::World::Find<BusinessOfficeEquipmentPopupView>());
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepSeconds(1);

    // With money to spare, only the limit of 27 can be the reason for the refusal, and the account
    // must stay untouched.
    business->BusinessFinances()->SetBankAccountBusiness(10'000);
    BusinessOfficeEquipmentPopupView::Open();
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("27 Active"));
    ASSERT_TRUE(test::Tap("Buy"));
    test::StepFrames(10);
    EXPECT_TRUE(test::Shows("You have reached the maximum limit of workstations at the office."));
    EXPECT_EQ(business->WorkStationsActivatedNumber(), 27);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), 10'000);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
