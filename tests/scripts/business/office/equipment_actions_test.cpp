/*
 * Exercises repairing and selling office equipment through the same dialogs a player answers. Each
 * test starts a life, founds a company, puts hand-built pieces into its office, then asks the
 * interaction service for an action. The service's prompt has to be given some frames to appear
 * and then be answered by tapping its button, and only after that are condition, money and
 * messages compared. The repair's gain and cost vary, so they are checked against ranges, while a
 * sale is checked to the exact sum.
 */
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/foundation/content/json_model.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Starting the business hands nothing back here, so the company is fetched as the one currently
// being accessed. Callers assert that it isn't null before using it.
Ref<BusinessData> FoundCoffeeShop()
{
    auto kind = New<JsonModel::BusinessTypeData>();
    kind->typeName = "Coffee Shop";
    kind->businessType = "CoffeeShop";
    kind->icon = "Icons/BusinessIcons/BusinessTypes/businessType_coffeeShop";
    auto office = New<BuildingOfficeData>();
    office->SetUID(engine::NewGuid());
    office->SetTitle("Corner Shop");
    office->SetRentPerMonthValue(1'500);
    InteractionBusinessService().ExecuteInteraction_StartBusiness("Bean There", kind, 20'000, 30'000, 100, office,
                                                                  New<BusinessLogoDesign>());
    return BusinessDataService().GetCurrentAccessingBusinessData();
}

// Every piece gets the same UID, even the sofa, so pieces in one test differ by their saved UID,
// which must be unique there.
Ref<BusinessItemData> Piece(BusinessData& business, std::string title, std::string savedUid, float condition,
                            int price = 800)
{
    auto piece = New<BusinessItemData>();
    piece->SetTitle(std::move(title));
    piece->SetUID("Table_01");
    piece->SetSavedItemUID(std::move(savedUid));
    piece->SetCondition(condition);
    piece->SetValuePrice(price);
    business.AddToOfficeItems(piece);
    return piece;
}

// Tries each whole gain from 10 to 24, for when the condition's own rise can't tell which one was
// drawn.
bool ShowsAGainOfAtLeastTen()
{
    for (int gain = 10; gain <= 24; ++gain)
        if (test::Shows(fmt::format("+{} Condition", gain)))
            return true;
    return false;
}

// Of two tables of one kind, only the one chosen is repaired; one in perfect condition is refused.
TEST(EquipmentActions, ARepairMendsOnlyThePieceChosenAndNoneInPerfectCondition)
{
    GivenLife(30);
    const auto business = FoundCoffeeShop();
    ASSERT_TRUE(business);
    business->BusinessFinances()->IncreaseBankAccountBusiness(50'000);
    const auto perfect = Piece(*business, "Table", "table-1", 100);
    const auto worn = Piece(*business, "Table", "table-2", 60);
    BusinessItemInteractionService actions;

    actions.ExecuteInteraction_RepairBusinessItem(perfect);
    test::StepFrames(20);
    EXPECT_TRUE(test::Shows("This item is in perfect condition and doesn't need a repair."));
    // Closing the notice first keeps it from mixing with the next repair's dialog.
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepFrames(20);

    // Read just before the repair, so the later difference is that repair's charge alone.
    const int64_t before = business->BusinessFinances()->BankAccountBusiness();
    actions.ExecuteInteraction_RepairBusinessItem(worn);
    test::StepFrames(20);
    ASSERT_TRUE(test::Shows("Do you want to repair Table for $"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    // From 60 even the largest gain ends at 84, below the cap of 100, so the difference is the
    // whole gain: 77 would mean "+17 Condition".
    const int gain = static_cast<int>(worn->Condition()) - 60;
    EXPECT_GE(gain, 10);
    EXPECT_LE(gain, 24);
    EXPECT_EQ(perfect->Condition(), 100);
    const int64_t cost = before - business->BusinessFinances()->BankAccountBusiness();
    EXPECT_GE(cost, 500);
    EXPECT_LE(cost, 2'499);
    EXPECT_TRUE(test::Shows("Repaired It"));
    EXPECT_TRUE(test::Shows(fmt::format("+{} Condition", gain)));
}

// From 95 even the smallest gain would reach 105, so the condition stops at 100. It rises by just
// 5, yet the message must still name the full 10 to 24.
TEST(EquipmentActions, ARepairNearAHundredStopsThereAndTellsTheWholeGain)
{
    GivenLife(30);
    const auto business = FoundCoffeeShop();
    ASSERT_TRUE(business);
    business->BusinessFinances()->IncreaseBankAccountBusiness(50'000);
    const auto worn = Piece(*business, "Table", "table-2", 95);
    BusinessItemInteractionService().ExecuteInteraction_RepairBusinessItem(worn);
    test::StepFrames(20);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_EQ(worn->Condition(), 100);
    EXPECT_TRUE(ShowsAGainOfAtLeastTen());
}

// A piece sells for what was paid for it: the company's account rises by that and the year's equipment cost falls.
TEST(EquipmentActions, APieceSellsForWhatWasPaidAndLeavesTheBooks)
{
    GivenLife(30);
    const auto business = FoundCoffeeShop();
    ASSERT_TRUE(business);
    const auto sofa = Piece(*business, "Sofa", "sofa-1", 100, 1'200);
    // Both baselines are taken after the sofa is added, so only the sale can move them.
    const int64_t bank = business->BusinessFinances()->BankAccountBusiness();
    const int64_t equipment = business->BusinessFinances()->EquipmentCost();

    BusinessItemInteractionService().ExecuteInteraction_SellBusinessItem(sofa);
    test::StepFrames(20);
    ASSERT_TRUE(test::Shows("Do you want to sell Sofa for $1,200?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepFrames(20);
    EXPECT_EQ(business->BusinessFinances()->BankAccountBusiness(), bank + 1'200);
    EXPECT_EQ(business->BusinessFinances()->EquipmentCost(), equipment - 1'200);
    EXPECT_TRUE(business->OfficeItems().empty());
    EXPECT_TRUE(test::Shows("You have sold (Sofa) for $1,200."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
