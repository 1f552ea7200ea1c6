#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/world_label.h"
#include "engine/scene/prefab.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/office/sales_day_report.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/scripts/business/office/office_fixture.h"

#include <fmt/format.h>
#include <regex>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

class SalesDay : public OfficeScene_ {
protected:
    // A till and an espresso machine on two counters, coffee in the machine, a barista at it, the door open.
    void OpenCoffeeBar(int beans = 200)
    {
        Enter();
        Place(Buy("Table_01"), {-1.9f, 0, 8.4f});
        Place(Buy("Table_01"), {-0.6f, 0, 8.4f});
        till = Buy("CashRegister_01");
        Place(till, {-1.9f, 1, 8.4f});
        machine = Buy("CoffeeMachine_01");
        Place(machine, {-0.6f, 1, 8.4f});
        Place(Buy("TableAndChairs_02"), {2.0f, 0, 3.2f}, 0);
        CloseDialogs();
        coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, beans);
        OnlyCoffee();
        BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
            machine, coffee->ProductIngredientsStock().front());
        barista = ArrangeEmployee(*business, "Ines", 30'000, BusinessEmployeeType::Barista);
        BusinessItemInteractionService().ExecuteInteraction_AssignEmployeeToBusinessItem(
            barista, machine, BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData());
        test::StepFrames(5);
        CustomerSpawner::ChangeTimeIntervalSpawning(4);
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->SetIsFrontDoorOpenForCustomers(true);
        OfficeScene::DoorChanged(true);
    }

    // The tip and the notes of what was set up, as a player taps them away before the day ends.
    static void DismissPopups()
    {
        for (int round = 0; round < 10 && engine::World::Find<UIView>(); ++round) {
            if (!test::TapText("OK"))
                test::TapText("Ok");
            test::StepFrames(20);
        }
    }

    static int CustomersInside()
    {
        int count = 0;
        for (Object* child : BusinessEmployeeManager::Instance()->businessObjectsHolder->Children())
            count += engine::Contains(child->Name(), "Customer") && !child->IsDoomed();
        return count;
    }

    Ref<BusinessItemData> till, machine;
    Ref<BusinessProduct> coffee;
    Ref<TovrennaCharacter> barista;
};

// At 3.50 a cup, the halves of the odd cups add up: the account holds the day's takings cut to whole money once, and
// the report shows the takings in whole money.
TEST_F(SalesDay, TheBaristaServesAndEachPaymentReachesTheAccountOnce)
{
    BusinessDataService businessDataService;
    OpenCoffeeBar();
    coffee->SetPrice(3.5f);
    OfficeScene::ShowPriceOnTags(*coffee);
    const int64_t before = business->BusinessFinances()->BankAccountBusiness();
    test::StepSeconds(45);
    ASSERT_GT(business->CustomersDayNumber(), 1) << "people bought coffee";
    const int64_t paid = business->BusinessFinances()->BankAccountBusiness() - before;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, coffee->DaySales().ToInt64()) << coffee->DaySales().ToString();
    EXPECT_EQ(coffee->DayUnitsSold(), business->CustomersDayNumber());
    EXPECT_LT(machine->CurrentLoadedProductIngredient()->CurrentStockNum(), 200);

    // The day ends: customers go, the report opens a second later and credits nothing more for this office.
    DismissPopups();
    BusinessManager::businessDayTimeRemaining() = 0.01f;
    test::StepFrames(3);
    EXPECT_EQ(CustomersInside(), 0);
    const int64_t atClose = business->BusinessFinances()->BankAccountBusiness();
    test::StepSeconds(1.2f);
    auto* report = engine::World::Find<BusinessEndSalesDayReportPopupView>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), atClose);
    ASSERT_EQ(report->Cells().size(), 1u);
    EXPECT_EQ(report->Cells().front().sales.ToInt64(), paid);
    EXPECT_TRUE(test::Shows(fmt::format("Sales: {} (+{})", businessDataService.Money(report->Cells().front().sales),
                                        businessDataService.Money(0))));
    EXPECT_EQ(coffee->DayUnitsSold(), 0) << "the report closes the day's books";
    test::StepSeconds(2.5f);
    EXPECT_EQ(engine::Clock::TimeScale(), 0) << "time stands still under the report";
    EXPECT_TRUE(test::TapText("Start New Day"));
    test::StepFrames(3);
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(BusinessManager::Instance()->isBusinessDayTimerRunning);
}

// A save can fall at any frame, and a kill after it leaves that frame's books for good: a coffee made but not yet
// paid for is in no books, so at every frame the units sold are the customers who paid, and the takings are in the
// account.
TEST_F(SalesDay, WhatIsMadeIsBookedOnlyAsTheCustomerPays)
{
    OpenCoffeeBar();
    const int64_t before = business->BusinessFinances()->BankAccountBusiness();
    const int beans = machine->CurrentLoadedProductIngredient()->CurrentStockNum();
    for (int frame = 0; frame < 2'700; ++frame) {
        test::StepFrames(1);
        ASSERT_EQ(coffee->DayUnitsSold(), business->CustomersDayNumber()) << "at frame " << frame;
        ASSERT_EQ(beans - machine->CurrentLoadedProductIngredient()->CurrentStockNum(), coffee->DayUnitsSold())
            << "at frame " << frame;
        const int64_t paid = business->BusinessFinances()->BankAccountBusiness() - before;
        ASSERT_LE(std::abs(paid - coffee->DaySales().ToInt64()), business->CustomersDayNumber())
            << "at frame " << frame;
    }
    EXPECT_GT(business->CustomersDayNumber(), 1) << "customers came and paid";
}

// A mark-up made during the day is what the next customers pay, so the account and the day's sales stay together.
TEST_F(SalesDay, AMarkUpDuringTheDayIsWhatTheNextCustomersPay)
{
    OpenCoffeeBar();
    const int64_t before = business->BusinessFinances()->BankAccountBusiness();
    bool markedUp = false;
    for (int frame = 0; frame < 3'600; ++frame) {
        test::StepFrames(1);
        if (!markedUp && business->CustomersDayNumber() > 0) {
            coffee->SetPrice(coffee->Price() + 2);
            OfficeScene::ShowPriceOnTags(*coffee);
            markedUp = true;
        }
    }
    ASSERT_TRUE(markedUp);
    EXPECT_GT(business->CustomersDayNumber(), 3) << "customers came after the mark-up";
    const int64_t paid = business->BusinessFinances()->BankAccountBusiness() - before;
    EXPECT_LE(std::abs(paid - coffee->DaySales().ToInt64()), business->CustomersDayNumber());
}

// Each payment shows its takings rising over the customer; a pop that has risen waits hidden for a later payment, so a
// day of payments makes only as many as rise at once.
TEST_F(SalesDay, APaymentsTakingsRiseOverTheCustomerAndTheirPopIsUsedAgain)
{
    OpenCoffeeBar();
    const auto pops = [] {
        std::vector<Object*> found;
        for (Object* child : BusinessEmployeeManager::Instance()->businessObjectsHolder->Children()) {
            if (child->Name() == "MoneyPop")
                found.push_back(child);
            for (Object* carried : child->Children())
                if (carried->Name() == "MoneyPop")
                    found.push_back(carried);
        }
        return found;
    };
    // The day's count is of units sold; a payment is each frame in which it grows.
    int64_t sold = 0;
    size_t payments = 0;
    std::vector<Handle<Object>> made;
    for (int frame = 0; frame < 3'600 && payments < 4; ++frame) {
        test::StepFrames(1);
        if (business->CustomersDayNumber() == sold)
            continue;
        sold = business->CustomersDayNumber();
        ++payments;
        const std::vector<Object*> now = pops();
        EXPECT_TRUE(std::ranges::any_of(now, [](const Object* pop) {
            return engine::Contains(pop->Parent()->Name(), "Customer");
        })) << "the pop rises over the customer who paid";
        for (Object* pop : now)
            if (std::ranges::none_of(made, [pop](const Handle<Object>& seen) { return seen.Get() == pop; }))
                made.emplace_back(pop);
    }
    ASSERT_GE(payments, 3u) << "customers came and paid";
    EXPECT_LT(made.size(), payments) << "a risen pop serves a later payment";
    // The office's HUD shows the takings too, under one currency sign: "+$3.5 (1)".
    const std::string hud = BusinessStatsPanel::Instance()->MoneyText();
    EXPECT_TRUE(std::regex_match(hud, std::regex(R"(\+\$[0-9]+(\.[0-9]*[1-9])? \([1-9][0-9]*\))"))) << hud;
}

// A payment's takings read as the number they are, with no zero after them: one cup at 3.30 shows "+$3.3 (1)", three
// show "+$9.9 (3)".
TEST_F(SalesDay, APaymentsTakingsReadInTheirShortestForm)
{
    OpenCoffeeBar();
    coffee->SetPrice(3.3f);
    OfficeScene::ShowPriceOnTags(*coffee);
    int frame = 0;
    while (frame++ < 3'600 && business->CustomersDayNumber() == 0)
        test::StepFrames(1);
    const int64_t units = business->CustomersDayNumber();
    ASSERT_GT(units, 0) << "a customer came and paid";
    EXPECT_EQ(BusinessStatsPanel::Instance()->MoneyText(),
              fmt::format("+${} ({})", engine::FormatNumber(3.3 * static_cast<double>(units)), units));
}

// The takings over the customer show a second after the payment, when the office's HUD shows them too.
TEST_F(SalesDay, APaymentsTakingsShowOverTheCustomerASecondLater)
{
    OpenCoffeeBar();
    const auto risingLabel = []() -> const engine::WorldLabel* {
        for (Object* child : BusinessEmployeeManager::Instance()->businessObjectsHolder->Children())
            if (engine::Contains(child->Name(), "Customer"))
                for (Object* carried : child->Children())
                    if (carried->Name() == "MoneyPop")
                        return carried->Get<engine::WorldLabel>();
        return nullptr;
    };
    int frame = 0;
    while (frame++ < 3'600 && business->CustomersDayNumber() == 0)
        test::StepFrames(1);
    ASSERT_GT(business->CustomersDayNumber(), 0) << "a customer came and paid";
    const engine::WorldLabel* label = risingLabel();
    ASSERT_NE(label, nullptr) << "the pop waits over the customer who paid";
    EXPECT_TRUE(label->hidden) << "at the payment";
    test::StepSeconds(0.8f);
    EXPECT_TRUE(label->hidden) << "just before the second is up";
    test::StepSeconds(0.4f);
    EXPECT_FALSE(label->hidden) << "a second after the payment";
    test::StepSeconds(1.2f);
    EXPECT_TRUE(label->hidden) << "1.3 seconds after it came out";
}

// A customer's look is drawn for the visit and kept only while they are in the shop: a day of customers leaves no
// look or portrait of theirs in the data folder.
TEST_F(SalesDay, ACustomersLookGoesWithThem)
{
    OpenCoffeeBar();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 3'600 && seen.size() < 2; ++frame) {
        test::StepFrames(1);
        for (Object* child : BusinessEmployeeManager::Instance()->businessObjectsHolder->Children())
            if (const auto* script = child->Get<GetTovrennaCharacterScript>();
                script && script->CharacterData && child->Get<RetailShopCustomer>() &&
                !engine::Has(seen, script->CharacterData->IdentityString()))
                seen.push_back(script->CharacterData->IdentityString());
    }
    ASSERT_EQ(seen.size(), 2u) << "two customers came in";
    EXPECT_TRUE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(seen.back()))
        << "the look is kept while they shop";
    BusinessManager::businessDayTimeRemaining() = 0.01f;
    test::StepFrames(5);
    ASSERT_EQ(CustomersInside(), 0);
    engine::DataFolder::Flush();
    for (const std::string& id : seen)
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(id)) << id;
}

TEST_F(SalesDay, ClosingAndReopeningTheDoorKeepsOneStreamOfCustomers)
{
    OpenCoffeeBar();
    test::StepSeconds(2);
    auto* spawner = engine::World::Find<CustomerSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->IsLooping());
    OfficeScene::DoorChanged(false);
    OfficeScene::DoorChanged(true);
    test::StepSeconds(2);
    const int before = spawner->Spawned();
    test::StepSeconds(12.1f);
    EXPECT_LE(spawner->Spawned() - before, 3) << "one customer every four seconds, not two";
    OfficeScene::DoorChanged(false);
    BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->SetIsFrontDoorOpenForCustomers(false);
    const int atClose = spawner->Spawned();
    test::StepFrames(3);
    EXPECT_EQ(CustomersInside(), 0);
    test::StepSeconds(10);
    EXPECT_EQ(spawner->Spawned(), atClose) << "no one comes in through a closed door";
}

// Removing the customers takes whoever is named a customer and leaves the staff at work.
// Opening the door reads "Open As Usual" whether or not the shop has served anyone yet.
TEST_F(SalesDay, OpeningTheDoorIsOpenAsUsualEvenOnTheFirstDay)
{
    Enter();
    CloseDialogs();
    for (const bool hadCustomers : {false, true}) {
        SCOPED_TRACE(hadCustomers);
        business->SetCustomersTotalNumber(hadCustomers ? 12 : 0);
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->SetIsFrontDoorOpenForCustomers(false);
        InteractionBusinessService().ExecuteInteraction_ToggleOpenCloseDoorForCustomers();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("Confirm"));
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows("You have opened the door for your customers."));
        EXPECT_TRUE(test::Shows("Open As Usual"));
        EXPECT_FALSE(test::Shows("Open For Business"));
        DismissPopups();
    }
}

TEST_F(SalesDay, FinishingTheDayTakesTheCustomersAndLeavesTheStaff)
{
    OpenCoffeeBar();
    for (float waited = 0; waited < 30 && CustomersInside() == 0; waited += 0.5f)
        test::StepSeconds(0.5f);
    ASSERT_GT(CustomersInside(), 0);
    BusinessManager::Instance()->BusinessDayFinish();
    test::StepFrames(2);
    EXPECT_EQ(CustomersInside(), 0);
    EXPECT_NE(BusinessEmployeeManager::FindEmployeeFigure(*barista), nullptr);
}

// Staff placed at their equipment are there again on the next visit, once the saved pieces have come back: they do
// not wait for pieces that are still on their way.
TEST_F(SalesDay, TheBaristaIsAtTheMachineAgainOnTheNextVisit)
{
    OpenCoffeeBar();
    ASSERT_NE(BusinessEmployeeManager::FindEmployeeFigure(*barista), nullptr);
    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    test::StepSeconds(1);
    Enter();
    test::StepSeconds(2);
    const Object* figure = BusinessEmployeeManager::FindEmployeeFigure(*barista);
    ASSERT_NE(figure, nullptr) << "the barista is back";
    const Object* at = CubePlacer::Instance()->FindItemFromSavedObjects(machine);
    ASSERT_NE(at, nullptr);
    EXPECT_LT(glm::distance(figure->Position(), at->Position()), 2.f) << "at the machine";
}

// A large account and crowd are read whole on the office's strip, on two lines where one is too short, and what
// stands under the strip moves down with it.
TEST_F(SalesDay, TheStripReadsALargeAccountAndCrowdWhole)
{
    Enter();
    business->BusinessFinances()->IncreaseBankAccountBusiness(1'234'567);
    business->IncreaseCustomersDayNumber(1'234);
    business->IncreaseCustomersTotalNumber(12'345);
    BusinessManager::Instance()->SetupStatsPanelUI();
    const engine::Canvas& hud = *engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>();
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        SCOPED_TRACE(width);
        engine::Inspector::Resize(width, height);
        test::StepFrames(3);
        int figures = 0;
        for (const engine::ShownText& shown : engine::Inspector::Texts(engine::Inspector::Scope::Everything))
            if (shown.text == "$1,264,567" || shown.text == "1,234 (12,345)") {
                EXPECT_FALSE(shown.cut) << shown.text;
                ++figures;
            }
        EXPECT_EQ(figures, 2);
        const engine::ScreenRect strip = hud.Find("StatsPanel").Rect();
        EXPECT_LE(strip.y + strip.height, hud.Find("Checklist").Rect().y);
    }
    engine::Inspector::Resize(390, 844);
}

// A new visit starts a new day, and the strip counts its customers from nought, not from where the last visit's
// day was left.
TEST_F(SalesDay, ANewVisitsStripCountsTheDaysCustomersFromNought)
{
    business->IncreaseCustomersDayNumber(26);
    business->IncreaseCustomersTotalNumber(250);
    Enter();
    const engine::Canvas& hud = *engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>();
    EXPECT_EQ(business->CustomersDayNumber(), 0);
    EXPECT_EQ(hud.Find("Customers").Text(), "0 (250)");
}

TEST_F(SalesDay, AStockOutTurnsOneCustomerAwayAndARestockServesTheNext)
{
    OpenCoffeeBar(1);
    machine->CurrentLoadedProductIngredient()->SetCurrentStockNum(0);
    test::StepSeconds(14);
    auto* server = BusinessEmployeeManager::FindEmployeeFigure(*barista)->Get<EmployeeMakeAndServeProduct>();
    ASSERT_NE(server, nullptr);
    const int64_t served = business->CustomersDayNumber();
    EXPECT_EQ(served, 0);
    coffee->ProductIngredientsStock().front()->SetCurrentStockNum(100);
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(
        machine, coffee->ProductIngredientsStock().front());
    test::StepSeconds(40);
    EXPECT_GT(business->CustomersDayNumber(), served) << "the same barista serves again once restocked";
}

// A cup made from the last beans and paid for after a new bag is loaded comes out of the old bag: the old bag keeps
// only what is really left in it, and the new bag's count stays the count on the machine's sign.
TEST_F(SalesDay, UnitsTakenBeforeABatchIsLoadedComeOutOfTheirOwnBatch)
{
    OpenCoffeeBar();
    const auto first = machine->CurrentLoadedProductIngredient();
    Object* piece = Interior().FindDescendant(machine->Title() + "_ID:" + machine->SavedItemUID());
    ASSERT_NE(piece, nullptr);
    const auto* sign = ChildNamed(*piece, "BusinessItemDisplay")->Get<BusinessItemProductStock>();
    for (int frame = 0; frame < 3'000 && sign->CurrentStock() == first->CurrentStockNum(); ++frame)
        test::StepFrames(1);
    const int taken = first->CurrentStockNum() - sign->CurrentStock();
    ASSERT_GT(taken, 0) << "a cup is made and not yet paid for";
    const int firstLeft = first->CurrentStockNum() - taken;
    const int64_t soldBefore = coffee->DayUnitsSold();

    const auto second = New<BusinessProductIngredient>(first->NameIngredient(), engine::NewGuid(),
                                                       first->IngredientType(), 0.25f, 90, 80, 80, "Larkspur",
                                                       first->BusinessProductCategory(), first->ProductIconImgPath());
    coffee->AddToProductIngredientsStock(second);
    BusinessItemInteractionService().ExecuteInteraction_LoadProductIngredientIntoEquipmentItem(machine, second);
    for (int frame = 0; frame < 3'000 && coffee->DayUnitsSold() < soldBefore + taken; ++frame)
        test::StepFrames(1);
    ASSERT_GE(coffee->DayUnitsSold(), soldBefore + taken) << "the waiting customer paid";
    EXPECT_EQ(first->CurrentStockNum(), firstLeft);
    EXPECT_GE(second->CurrentStockNum(), sign->CurrentStock()) << "the sign shows no more than the new bag holds";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The income while the owner is away, which no control of the HUD switches yet: from three seconds after it is
// switched on, each business sells one unit of a product at its price every two seconds, until it is switched off.
TEST_F(SalesDay, TheIncomeWhileAwaySellsAUnitEveryTwoSecondsUntilSwitchedOff)
{
    Enter();
    DismissPopups();
    coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 50);
    ASSERT_TRUE(coffee);
    OnlyCoffee();
    const int64_t price = static_cast<int64_t>(coffee->Price());
    ASSERT_GT(price, 0);
    const auto bank = [&] { return business->BusinessFinances()->BankAccountBusiness(); };
    const int64_t before = bank();
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    stats.ActivateSimulateBusinessMakingIncomeWhileAway();
    test::StepSeconds(3.9f);
    EXPECT_EQ(bank(), before);
    test::StepSeconds(0.2f);
    EXPECT_EQ(bank(), before + price);
    // Switched on again while it runs, it goes on as it was.
    stats.ActivateSimulateBusinessMakingIncomeWhileAway();
    test::StepSeconds(2);
    EXPECT_EQ(bank(), before + 2 * price);
    EXPECT_EQ(coffee->TotalUnitsSold(), 2);
    stats.StopSimulateBusinessMakingIncomeWhileAway();
    test::StepSeconds(6);
    EXPECT_EQ(bank(), before + 2 * price);
}

// A sale while away shows its price as it stands, without padding or grouping, and pays only its whole units.
TEST_F(SalesDay, TheIncomeWhileAwayShowsThePriceAsItStands)
{
    Enter();
    DismissPopups();
    coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 50);
    ASSERT_TRUE(coffee);
    OnlyCoffee();
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    const engine::Widget pop = stats.Owner().Get<engine::Canvas>()->Find("MoneyPopHud");
    const struct {
        float price;
        const char* shown;
        int64_t paid;
    } cases[] = {{12.75f, "12.75", 12}, {12.5f, "12.5", 12}, {12, "12", 12}, {1234.5f, "1234.5", 1234}};
    for (const auto& sale : cases) {
        coffee->SetPrice(sale.price);
        const int64_t before = business->BusinessFinances()->BankAccountBusiness();
        const int64_t soldBefore = coffee->TotalUnitsSold();
        stats.ProcessBusinessTransaction();
        EXPECT_EQ(pop.Text(), "+" + BusinessDataService().Currency() + sale.shown) << sale.price;
        EXPECT_EQ(stats.MoneyText(), pop.Text()) << "the panel's text is the label's";
        EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), before + sale.paid) << sale.price;
        EXPECT_EQ(coffee->TotalUnitsSold(), soldBefore + 1);
    }
}

// A customer's payment writes its amount into the pop at once and shows it a second later for a second; a second
// payment inside that second rewrites the label, so both pops read the later amount.
TEST_F(SalesDay, TheIncomePopTakesEachPaymentAtOnceAndShowsAfterASecond)
{
    Enter();
    DismissPopups();
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    const engine::Widget pop = stats.Owner().Get<engine::Canvas>()->Find("MoneyPopHud");
    const engine::Widget icon = stats.Owner().Get<engine::Canvas>()->Find("MoneyIcon");
    stats.AnimateMoneyIconWithValue("+$4");
    EXPECT_EQ(pop.Text(), "+$4");
    test::StepSeconds(0.5f);
    EXPECT_FALSE(pop.IsVisible());
    EXPECT_FALSE(icon.IsVisible());
    stats.AnimateMoneyIconWithValue("+$9");
    EXPECT_EQ(pop.Text(), "+$9");
    test::StepSeconds(0.6f);
    EXPECT_TRUE(pop.IsVisible());
    EXPECT_TRUE(icon.IsVisible()) << "the money icon comes with the takings";
    EXPECT_EQ(pop.Text(), "+$9");
    test::StepSeconds(1.6f);
    EXPECT_FALSE(pop.IsVisible());
    EXPECT_FALSE(icon.IsVisible());
}

// A virality that comes with fifteen seconds or less of the day left has no countdown; the day's end gives the usual
// pace back.
TEST_F(SalesDay, AViralityLateInTheDayEndsWithTheDay)
{
    OpenCoffeeBar();
    CustomerSpawner::ChangeTimeIntervalSpawning(7);
    BusinessManager::businessDayTimeRemaining() = 12;
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    stats.StartViralityForSeconds();
    EXPECT_EQ(CustomerSpawner::_timeIntervalSpawning(), 2);
    EXPECT_FALSE(stats.IsTimerRunning());
    const engine::Widget fire = stats.Owner().Get<engine::Canvas>()->Find("ViralPanel");
    test::StepSeconds(1.5f);
    ASSERT_TRUE(fire.IsVisible());
    // The day's end stops it mid-beat, and the report that follows holds the clock: the fire goes at once.
    stats.StopViralityIfNeeded();
    EXPECT_NE(CustomerSpawner::_timeIntervalSpawning(), 2) << "the pace of the shop's traffic again";
    EXPECT_FALSE(fire.IsVisible());
}

// While a virality's fire and words are out of their beat, their card goes with them and the countdown stands alone,
// where an empty white card held only the seconds.
TEST_F(SalesDay, AViralitysCardBlinksWithItsFireBesideTheCountdown)
{
    OpenCoffeeBar();
    BusinessManager::businessDayTimeRemaining() = 120;
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    stats.StartViralityForSeconds();
    ASSERT_TRUE(stats.IsTimerRunning());
    const engine::Canvas& hud = *stats.Owner().Get<engine::Canvas>();
    // The fire shows in the second second of each three and hides in the third; the first beat begins hidden too.
    test::StepSeconds(0.5f);
    EXPECT_FALSE(hud.Find("ViralIcon").IsVisible());
    EXPECT_FALSE(hud.Find("ViralText").IsVisible());
    EXPECT_EQ(hud.Find("ViralCard").GetNumber("opacity"), 0);
    EXPECT_TRUE(hud.Find("ViralTimer").IsVisible());
    test::StepSeconds(1);
    EXPECT_TRUE(hud.Find("ViralIcon").IsVisible());
    EXPECT_NEAR(hud.Find("ViralIcon").GetNumber("scale"), 1.1, 1e-6);
    EXPECT_EQ(hud.Find("ViralCard").GetNumber("opacity"), 1);
    test::StepSeconds(2);
    ASSERT_FALSE(hud.Find("ViralIcon").IsVisible());
    EXPECT_EQ(hud.Find("ViralCard").GetNumber("opacity"), 0);
    EXPECT_TRUE(hud.Find("ViralTimer").IsVisible());
}

// Two viralities late in the day, the second while the first one's fire is in its enlarged beat, pulse about the
// fire's own size: neither takes the other's enlarged size for its normal one.
TEST_F(SalesDay, OverlappingViralitiesPulseTheFireAboutItsOwnSize)
{
    OpenCoffeeBar();
    BusinessManager::businessDayTimeRemaining() = 12;
    BusinessStatsPanel& stats = *BusinessStatsPanel::Instance();
    const engine::Widget fire = stats.Owner().Get<engine::Canvas>()->Find("ViralIcon");
    const double normal = fire.GetNumber("scale");
    stats.StartViralityForSeconds();
    test::StepSeconds(1.5f);
    ASSERT_NEAR(fire.GetNumber("scale"), normal + 0.1, 1e-6);
    stats.StartViralityForSeconds();
    double largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        test::StepSeconds(0.05f);
        largest = std::max(largest, fire.GetNumber("scale"));
    }
    EXPECT_NEAR(largest, normal + 0.1, 1e-6);
    stats.StopViralityIfNeeded();
    test::StepSeconds(4);
    EXPECT_NEAR(fire.GetNumber("scale"), normal, 1e-6);
}

// A gap in the list of the player's companies, as a damaged save may leave, is passed over: the companies after it
// still make their sale while away.
TEST_F(SalesDay, TheIncomeWhileAwayPassesOverAGapInTheCompanies)
{
    Enter();
    DismissPopups();
    coffee = Product(BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans, 50);
    ASSERT_TRUE(coffee);
    OnlyCoffee();
    const auto& companies = CharacterService::GET_MainCharacterData()->MainCharacterBusinessData();
    std::vector<Ref<BusinessData>> list = companies->CurrentBusinesses();
    list.insert(list.begin(), nullptr);
    companies->SetCurrentBusinesses(list);
    const int64_t sold = coffee->TotalUnitsSold();
    EXPECT_NO_THROW(BusinessStatsPanel::Instance()->ProcessBusinessTransaction());
    EXPECT_EQ(coffee->TotalUnitsSold(), sold + 1);
}

// The clock reads five minutes in a day's first frame and 00:00 only in its last; the frame after ends the day, and
// the report comes a second later. Starting a day that runs changes nothing.
TEST_F(SalesDay, TheClockRunsFromFiveMinutesToNoughtAndTheNextFrameEndsTheDay)
{
    SellsCoffee();
    Enter();
    ASSERT_TRUE(test::TapText("OK")) << "the walking tip over the office";
    BusinessManager& day = *BusinessManager::Instance();
    day.isBusinessDayTimerRunning = false;
    day.ActivateBusinessTimer();
    test::StepFrames(1);
    EXPECT_EQ(day.ClockText(), "05:00");
    const float left = BusinessManager::businessDayTimeRemaining();
    day.ActivateBusinessTimer();
    EXPECT_EQ(BusinessManager::businessDayTimeRemaining(), left);

    BusinessManager::businessDayTimeRemaining() = 0.001f;
    test::StepFrames(1);
    EXPECT_EQ(day.ClockText(), "00:00");
    EXPECT_TRUE(day.isBusinessDayTimerRunning);
    test::StepFrames(1);
    EXPECT_FALSE(day.isBusinessDayTimerRunning);
    EXPECT_EQ(BusinessManager::businessDayTimeRemaining(), 0);
    EXPECT_FALSE(engine::World::Find<BusinessEndSalesDayReportPopupView>());
    test::StepSeconds(1.2f);
    EXPECT_TRUE(engine::World::Find<BusinessEndSalesDayReportPopupView>());
}

// A day that ends while the player is in the business menu, hiring, leaves the menu theirs: the report comes once it
// is closed, not over it under the finger.
TEST_F(SalesDay, TheReportWaitsForTheScreenThePlayerIsIn)
{
    SellsCoffee();
    Enter();
    ASSERT_TRUE(test::TapText("OK")) << "the walking tip over the office";
    BusinessDetailsActionsController().SetupControllerAndSpawnView();
    test::StepFrames(5);
    ASSERT_TRUE(engine::World::Find<BusinessDetailsActionsView>());
    BusinessManager::businessDayTimeRemaining() = 0.01f;
    test::StepSeconds(3);
    EXPECT_FALSE(BusinessManager::Instance()->isBusinessDayTimerRunning);
    EXPECT_FALSE(engine::World::Find<BusinessEndSalesDayReportPopupView>());
    EXPECT_TRUE(engine::World::Find<BusinessDetailsActionsView>()) << "the menu is still the player's";
    engine::World::Find<BusinessDetailsActionsView>()->CloseAtOnce();
    test::StepSeconds(1);
    EXPECT_TRUE(engine::World::Find<BusinessEndSalesDayReportPopupView>());
}

// Bought workstations come on, never more than the office's 27; the HUD counts today's and all customers.
TEST_F(SalesDay, WorkstationsComeOnUpToTwentySevenAndTheCustomersAreCountedInFull)
{
    Enter();
    BusinessManager& day = *BusinessManager::Instance();
    std::vector<Object*> stations;
    day.workStationObjs.clear();
    for (int index = 0; index < 32; ++index) {
        stations.push_back(&Object::Create(fmt::format("Station{}", index)));
        stations.back()->SetActive(false);
        day.workStationObjs.emplace_back(stations.back());
    }
    const auto lit = [&] { return std::ranges::count_if(stations, [](Object* each) { return each->IsActive(); }); };
    for (const int none : {0, 32})
        day.ActivateWorkStation(none);
    EXPECT_EQ(lit(), 0);
    day.ActivateWorkStation(3);
    EXPECT_EQ(lit(), 3);
    day.ActivateWorkStation(30);
    EXPECT_EQ(lit(), 27);

    ASSERT_TRUE(test::TapText("OK")) << "the walking tip over the office";
    test::StepFrames(20);
    business->SetCustomersDayNumber(1234);
    business->SetCustomersTotalNumber(56789);
    day.SetupStatsPanelUI();
    EXPECT_TRUE(test::Shows("1,234 (56,789)"));
}

// A customer given a sound for its steps is heard while it walks and falls silent once it stands or sits.
TEST_F(SalesDay, ACustomersStepsAreHeardOnlyWhileItWalks)
{
    OpenCoffeeBar();
    static const engine::AudioClip Steps("Audio/Test/steps", {{engine::Tone::Wave::Noise, 0, 0.2f, 900, 500, 0.1f}});
    bool wasHeardWalking = false, wasHeardStanding = false, wasSilentStanding = false;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        for (MoverNPC* walker : engine::World::FindAll<MoverNPC>())
            if (!walker->walkingSound)
                walker->walkingSound = walker->Owner().Add<engine::AudioSource>(&Steps, true);
        test::StepFrames(1);
        for (MoverNPC* walker : engine::World::FindAll<MoverNPC>()) {
            const bool heard = walker->IsWalkingSoundPlaying();
            wasHeardWalking = wasHeardWalking || (heard && walker->GetIsWalking());
            wasHeardStanding = wasHeardStanding || (heard && !walker->GetIsWalking());
            wasSilentStanding = wasSilentStanding || (!heard && !walker->GetIsWalking());
        }
    }
    EXPECT_TRUE(wasHeardWalking);
    EXPECT_TRUE(wasSilentStanding);
    EXPECT_FALSE(wasHeardStanding);
}

// The hiring screen's batch, one or two of a kind, joins the company's candidates once each, and goes through the
// queue of avatars, which is worked through and left empty.
TEST_F(SalesDay, ABatchOfCandidatesJoinsTheCompanyOnceEachAndGoesThroughTheQueueOfAvatars)
{
    Enter();
    BusinessManager& day = *BusinessManager::Instance();
    ASSERT_TRUE(day.businessData);
    const size_t before = business->CandidateEmployees().size();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    day.GenerateCharactersVisualsAvatarsForEmployeesCandidates(1, 3, static_cast<int>(BusinessEmployeeType::Barista));
    engine::SetLogSink(nullptr);
    const auto& candidates = business->CandidateEmployees();
    const size_t added = candidates.size() - before;
    EXPECT_GE(added, 1u);
    EXPECT_LE(added, 2u);
    EXPECT_TRUE(QueuesDispatcher::GetCharactersVisualQueue().empty());
    for (size_t index = before; index < candidates.size(); ++index) {
        EXPECT_EQ(std::ranges::count(candidates, candidates[index]), 1);
        EXPECT_EQ(candidates[index]->BusinessEmployeeData()->EmployeeType(), BusinessEmployeeType::Barista);
        const std::string made = "visual avatar: " + candidates[index]->CharacterPersonalData()->FirstName() + " (";
        EXPECT_EQ(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(made) != std::string::npos; }),
            1)
            << made;
    }
}

// The day's takings read in whole money, rounded as every money figure is, while each product's own takings keep
// their pennies; the brackets hold what further offices sold, none for a shop with one.
TEST_F(SalesDay, TheReportRoundsTheDaysTakingsAndKeepsEachProductsPennies)
{
    Enter();
    CloseDialogs();
    const auto croissant =
        Product(BusinessProductType::Croissant, BusinessProductResourceIngredientType::PastryIngredients, 100);
    const auto cake = Product(BusinessProductType::Cake, BusinessProductResourceIngredientType::CakeIngredients, 500);
    ASSERT_TRUE(croissant && cake);
    croissant->SetName("Butter");
    cake->SetName("Lemon");
    const struct {
        engine::Decimal croissantSales;
        int croissants;
        engine::Decimal cakeSales;
        int cakes;
        std::string sales, products;
    } days[] = {
        {engine::Decimal(16275, 2), 93, engine::Decimal(6300, 2), 18, "Sales: $226 (+$0)",
         "Butter ($162.75 (93)), Lemon ($63 (18))"},
        {engine::Decimal(15750, 2), 90, engine::Decimal(19600, 2), 56, "Sales: $354 (+$0)",
         "Butter ($157.50 (90)), Lemon ($196 (56))"},
        {engine::Decimal(1025, 2), 5, engine::Decimal(0), 0, "Sales: $10 (+$0)", "Butter ($10.25 (5)), Lemon ($0 (0))"},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.sales);
        croissant->SetDaySales(day.croissantSales);
        croissant->SetDayUnitsSold(day.croissants);
        cake->SetDaySales(day.cakeSales);
        cake->SetDayUnitsSold(day.cakes);
        BusinessEndSalesDayReportPopupController().SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows(day.sales));
        EXPECT_TRUE(test::Shows(day.products));
        ASSERT_TRUE(test::TapText("Start New Day"));
        test::StepFrames(3);
    }
}

// A player who starts the next day before time stood still gets a running day, not one stopped a moment later.
TEST_F(SalesDay, AReportAnsweredWithinItsTwoSecondsLeavesTimeRunning)
{
    Enter();
    BusinessEndSalesDayReportPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1.8f);
    ASSERT_EQ(engine::Clock::TimeScale(), 1);
    ASSERT_TRUE(test::TapText("Start New Day"));
    // One long frame: the report's two seconds end in the frame that takes it away.
    engine::World::Step(0.5f);
    test::StepFrames(3);
    EXPECT_FALSE(engine::World::Find<BusinessEndSalesDayReportPopupView>());
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(BusinessManager::Instance()->isBusinessDayTimerRunning);
}

// Seated at a desk, a figure sits on the desk's first child, held there out of gravity's reach; only sitting, not
// working at the computer, counts as sitting down.
TEST(OfficeSeating, AFigureIsHeldOnTheDesksSeatAndOnlySittingCountsAsSitting)
{
    for (const bool isWork : {false, true}) {
        engine::Object& desk = engine::Object::Create("Desk");
        engine::Object& seat = engine::Object::Create("Seat", &desk);
        seat.SetPosition({2, 0, 3});
        engine::Object& figure = engine::Object::Create("Employee");
        auto& body = figure.Add<engine::RigidBody>();
        auto& poses = figure.Add<EmployeeCharacterAnimationManager>();
        isWork ? poses.StartEmployeeWorkAnimationSeq(desk) : poses.MakeEmployeeSittingIdleAnimation(desk);
        EXPECT_TRUE(body.IsKinematic());
        EXPECT_FALSE(body.UsesGravity());
        test::StepSeconds(0.3f);
        EXPECT_EQ(figure.Position(), seat.Position());
        EXPECT_EQ(poses.IsSittingNow(), !isWork);
        figure.Destroy();
        desk.Destroy();
        test::StepFrames(1);
    }
}

// A manager enabled before its person had a figure has no animator and switches nothing, until it takes the figure's
// animator two seconds after it is asked to.
TEST(OfficeSeating, TheAnimatorIsTakenAgainTwoSecondsOn)
{
    engine::Object& desk = engine::Object::Create("Desk");
    engine::Object::Create("Seat", &desk);
    engine::Object& person = engine::Object::Create("Employee");
    auto& poses = person.Add<EmployeeCharacterAnimationManager>();
    engine::Object* body = engine::Prefab::Spawn("Prefabs/CharacterPrefabs/CharacterMale", &person);
    ASSERT_TRUE(body);
    const engine::Animator& animator = *OfficeFigures::AnimatorOf(person);
    using AnimationConstants::AnimationParameterHashName::BoolSittingAtComputer;
    const auto worksAfterAsking = [&] {
        poses.StartEmployeeWorkAnimationSeq(desk);
        test::StepSeconds(0.3f);
        return animator.GetBool(BoolSittingAtComputer);
    };
    poses.StartRoutine(poses.ActivateAnimator());
    test::StepSeconds(1.5f);
    EXPECT_FALSE(worksAfterAsking()) << "no animator was taken yet";
    test::StepSeconds(0.3f);
    EXPECT_TRUE(worksAfterAsking());
    poses.StopEmployeeWorkAnimation();
    EXPECT_FALSE(animator.GetBool(BoolSittingAtComputer));
    person.Destroy();
    desk.Destroy();
    test::StepFrames(1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
