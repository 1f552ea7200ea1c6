/*
 * Checks that a business comes through a save and a restart with its shared records still shared,
 * and that cancelling a product changes both the running game and the save. The restart tests
 * arrange a life, save it, restart, load it back and fetch the business afresh from
 * BusinessDataService. The last test restarts nothing: it hangs the cancel question on a screen
 * object, destroys that object and expects the question to go while the product stays. Each test
 * calls GivenLife before arranging anything.
 */
#include "scripts/business/business_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/interactions/interactions_service.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_business.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A company whose employee stands in three lists and whose batch of stock is both the product's and a machine's.
void ArrangeSharedRecords()
{
    const auto business = ArrangeBusiness("Shared Beans");
    const auto product = ArrangeSellingProduct(*business);
    ArrangeOffice(*business);
    const auto worker = ArrangeEmployee(*business, "Noor", 21'000);
    auto seat = New<EmployeeAtWorkStation>();
    seat->SetCharacter(worker);
    seat->SetWorkstationNumber(2);
    business->AddToDictionaryWorkStationsInUse(2, seat);
    business->Offices().front()->AddToPlacedEmployeesInOffice(worker);
    auto machine = New<BusinessItemData>();
    machine->SetTitle("Coffee Machine");
    machine->SetSavedItemUID(engine::NewGuid());
    // The machine is given the product's own first batch, not a new one, so the save has one
    // record reachable by two paths.
    machine->SetCurrentLoadedProductIngredient(product->ProductIngredientsStock().front());
    business->AddToOfficeItems(machine);
    // Saving comes last, so that the seat, the placement and the machine are all in the file.
    CharacterService().SaveMainCharacterDataToFile();
}

TEST(BusinessSave, AfterARestartEveryListStillHoldsTheSameRecords)
{
    GivenLife(40);
    ArrangeSharedRecords();
    test::StepFrames();
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));

    const auto businesses = BusinessDataService().PlayerBusinesses();
    ASSERT_EQ(businesses.size(), 1u);
    const BusinessData& business = *businesses.front();
    ASSERT_EQ(business.Offices().size(), 2u);
    ASSERT_EQ(business.HiredEmployees().size(), 1u);
    const auto& worker = business.HiredEmployees().front();
    EXPECT_EQ(worker->BusinessEmployeeData()->Salary(), 21'000);
    // A record that was never given skills or work keeps them absent, not empty, through the save.
    EXPECT_FALSE(worker->BusinessEmployeeData()->SkillComponents());
    EXPECT_FALSE(worker->BusinessEmployeeData()->WorkInProgressSoftwareComponentQueue());
    // Only the dictionary entry and its seat were given the number 2; the employee's own record
    // was not, so it still reads -1.
    EXPECT_EQ(worker->BusinessEmployeeData()->WorkStationNumberAssigned(), -1);
    // Both sides come from the reloaded business, so the lists are compared with each other and
    // not with the worker arranged before the restart.
    EXPECT_EQ(business.WorkStationsInUse().at(2)->Character(), worker);
    EXPECT_EQ(business.Offices().front()->PlacedEmployeesInOffice().front(), worker);
    const auto& product = business.BusinessProductsList().front();
    EXPECT_EQ(product->CurrentTotalIngredientsStockNum(), 500);
    EXPECT_EQ(business.OfficeItems().front()->CurrentLoadedProductIngredient(),
              product->ProductIngredientsStock().front());
    EXPECT_EQ(product->ProductMarketResearch(), business.ProductsMarketResearchForThisBusinessType().front());

    // Selling from the machine's batch is selling from the product's.
    business.OfficeItems().front()->CurrentLoadedProductIngredient()->DecreaseCurrentStockNum(5);
    // The batch started at 500 and the machine took 5; had loading split it into two copies, the
    // product's would still read 500.
    EXPECT_EQ(product->ProductIngredientsStock().front()->CurrentStockNum(), 495);
}

// A product cancelled from its menu is gone for good: the cancel saves the life.
TEST(BusinessSave, ACancelledProductStaysGoneAfterARestart)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Last Call");
    const auto product = ArrangeSellingProduct(*business);
    // This save puts the product in the file, so its absence after the restart can only come from
    // the cancel's own save.
    CharacterService().SaveMainCharacterDataToFile();
    test::StepFrames();

    InteractionBusinessService().ExecuteInteractionBusiness_ProductCancel(product);
    test::StepFrames(10);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(10);
    EXPECT_TRUE(business->BusinessProductsList().empty());
    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));

    const auto businesses = BusinessDataService().PlayerBusinesses();
    ASSERT_EQ(businesses.size(), 1u);
    EXPECT_TRUE(businesses.front()->BusinessProductsList().empty());
}

// The product menu's cancel asks under the screen it was chosen on, and its question goes with that screen.
TEST(BusinessSave, TheCancelAsksUnderTheScreenItWasChosenOn)
{
    GivenLife(40);
    const auto business = ArrangeBusiness("Last Call");
    const auto product = ArrangeSellingProduct(*business);
    engine::Object& screen = engine::Object::Create("ProductMenu");
    test::StepFrames();

    InteractionsService::Instance().ExecuteInteractionActivity_BusinessProduct(
        product, InteractionType::Business_ProductCancel, &screen);
    test::StepFrames(10);
    // Without this check the later one would also pass if the question had never come up.
    ASSERT_TRUE(ConfirmDialogUI::IsAsking());
    screen.Destroy();
    test::StepFrames(10);
    EXPECT_FALSE(ConfirmDialogUI::IsAsking());
    EXPECT_FALSE(test::Shows("Cancel Product"));
    // Losing the screen does not count as a yes, so the product is kept.
    EXPECT_EQ(business->BusinessProductsList().size(), 1u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
