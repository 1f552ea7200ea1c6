/*
 * Plays a warlord's upkeep of equipment and personnel mostly as the player meets it: an activity
 * goes to InteractionsService, Wait lets the popup appear, a button is pressed, and then the item,
 * the money and the story are read back. Popups are dismissed before the next request in the same
 * test. Two purses are in play: the one-item actions here are paid from OwnMoney, while group
 * actions draw on the company's business account. The summaries are tested apart from the popups,
 * directly on PMCEquipmentSystem and PMCPersonnelSystem.
 */
#include "engine/core/text.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Upkeep = WarlordTest;
using test::Shows;

// The truck stays the same throughout while the base changes around it: no depot, then a depot at
// condition 10, then at 11. The answer moves from a missing facility, to a worn one, to the price
// question.
TEST_F(Upkeep, TheFacilityGateAsksForTheFacilityFirstThenForItsCondition)
{
    const auto company = ArrangeCompany();
    const auto truck = ArrangeEquipment(*company, EquipmentType::TruckPickupWithGun, "Dust Runner", 100, 40);
    const auto refuel = [&] {
        InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
            UniqueProfession_Warlord_Equipment_Refuel, truck->UID());
        Wait();
    };
    refuel();
    EXPECT_TRUE(Shows("Facility Required"));
    EXPECT_TRUE(Shows("Fuel Depot facility is required to be built at the base."));
    ASSERT_TRUE(Press("Ok"));

    // The limit is strict: a depot at exactly 10% is still refused, and 11 is the first whole
    // value that passes.
    const auto depot = ArrangeFacility(*company, FacilityType::FuelDepot, 10);
    refuel();
    EXPECT_TRUE(Shows("Please make sure the condition of Fuel Depot is above 10%"));
    ASSERT_TRUE(Press("Ok"));

    depot->SetCondition(11);
    refuel();
    EXPECT_TRUE(Shows("Do you want to refuel Dust Runner for $"));
}

// The business account is arranged at 0, so the purchase can go through only if the price comes
// out of the warlord's own money.
TEST_F(Upkeep, RefuellingOneItemPaysFromTheWarlordsOwnMoneyAndTellsTheStory)
{
    const auto company = ArrangeCompany({FacilityType::FuelDepot}, 0);
    const auto truck = ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 100, 60);
    const int64_t before = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Refuel, truck->UID());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    EXPECT_EQ(truck->Fuel(), 100);
    // The price is read from the change in balance because the test knows only its bounds, 500 to
    // 2499. The same figure must then appear in the story line, with its thousands grouped.
    const int64_t price = before - OwnMoney();
    EXPECT_GE(price, 500);
    EXPECT_LE(price, 2499);
    EXPECT_TRUE(Shows("Refuel Success"));
    EXPECT_TRUE(Shows("You have refueled Dust Runner (+100) for $"));
    EXPECT_EQ(Story().back(), "I have refueled Dust Runner (+100) for $" + engine::FormatGrouped(price));

    // Full now: no question, and no price.
    ASSERT_TRUE(Press("Ok"));
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Refuel, truck->UID());
    Wait();
    EXPECT_TRUE(Shows("This equipment doesn't need to be refueled."));
    EXPECT_EQ(OwnMoney(), before - price);
}

// Records the order in which three events fire. Pressing Yes must write the story line and then
// close the interaction, with no main screen update in between or after; that update is due when
// the result popup is dismissed.
TEST_F(Upkeep, TheResultStepClosesWithoutARefreshAndTheMainScreenCatchesUpWhenThePopupCloses)
{
    const auto company = ArrangeCompany({FacilityType::RepairBay}, 0);
    const auto tank = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull", 40);
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first and the list outlives the lifetime given to
    // the subscriptions.
    const engine::Lifetime hearing;
    // Builds a listener that adds a fixed word to heard. The word is captured by value because the
    // parameter is gone once hear returns, while heard is captured by reference so that all
    // listeners fill one list.
    const auto hear = [&](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    MainStoryDataService::OnLineAdded.Subscribe(hearing, [&](const auto&) { heard.push_back("story"); });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(hearing, hear("update"));
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, hear("close"));
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Repair, tank->UID());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(Shows("Repair Success"));
    EXPECT_EQ(heard, (std::vector<std::string>{"story", "close"}));

    // Closing the result popup refreshes the main screen, so the money taken shows there.
    heard.clear();
    ASSERT_TRUE(Press("Ok"));
    // Other events may fire on closing too, so the check looks for the update anywhere in the list
    // and not for an exact sequence.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "update"), heard.end());
}

// Two ways to end without a repair: the player declines, which leaves condition and money alone,
// or the item is marked broken, and then the question is not even asked.
TEST_F(Upkeep, NoChangesNothingAndABrokenItemIsNotReached)
{
    const auto company = ArrangeCompany({FacilityType::RepairBay});
    const auto tank = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull", 40);
    const auto wreck = ArrangeEquipment(*company, EquipmentType::SUV, "Wreck", 3);
    wreck->SetIsBroken(true);
    const int64_t before = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Repair, tank->UID());
    Wait();
    ASSERT_TRUE(Press("No"));
    EXPECT_EQ(tank->Condition(), 40);
    EXPECT_EQ(OwnMoney(), before);

    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Repair, wreck->UID());
    Wait();
    EXPECT_FALSE(Shows("Do you want to repair"));
}

// From skill 79 the gain is 3 to 5 points, giving 82 to 84, and the cost lies between 3000 and
// 5000.
TEST_F(Upkeep, TrainingCostsAndGainsByTheMembersSkill)
{
    const auto company = ArrangeCompany({FacilityType::TrainingGrounds});
    const auto member = ArrangeMember(*company, PersonnelType::Sniper, "Lena", 60, 79);
    const int64_t before = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(UniqueProfession_Warlord_Personnel_Training,
                                                                       member->Character());
    Wait();
    ASSERT_TRUE(Shows("Do you want to train Lena Brandt for $"));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_GE(member->Skill(), 82);
    EXPECT_LE(member->Skill(), 84);
    EXPECT_GE(before - OwnMoney(), 3000);
    EXPECT_LE(before - OwnMoney(), 5000);
}

// Missing points cost 100 each in all three summaries. Old Bull at 40 lacks 60, so 6000; the wreck
// at 3 lacks 97, so 9700; together 15700. Scout Car is at 100 and is left out of the list.
TEST_F(Upkeep, SummariesListWhatIsShortWrecksIncluded)
{
    const auto company = ArrangeCompany();
    const auto bull = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull", 40, 100);
    ArrangeEquipment(*company, EquipmentType::SUV, "Scout Car", 100, 100);
    const auto wreck = ArrangeEquipment(*company, EquipmentType::SUV, "Wreck", 3, 100);
    wreck->SetIsBroken(true);
    const auto [repairText, repairTotal] = PMCEquipmentSystem(company).GenerateGroupRepairSummary();
    EXPECT_EQ(repairText, "Equipment Group Repair Summary:\n- Old Bull (Tank USA): 40/100%, Cost to Repair: 6000\n"
                          "- Wreck (SUV): 3/100%, Cost to Repair: 9700\nTotal Cost to Repair All: 15700\n");
    EXPECT_EQ(repairTotal, 15700);
    const auto [refuelText, refuelTotal] = PMCEquipmentSystem(company).GenerateGroupRefuelSummary();
    EXPECT_EQ(refuelTotal, 0);
    EXPECT_TRUE(refuelText.ends_with("All equipment are at full fuel.\n"));
    // 30 points short gives 3000, and the other items are full, so the total is the same.
    bull->SetFuel(70);
    EXPECT_EQ(PMCEquipmentSystem(company).GenerateGroupRefuelSummary().first,
              "Equipment Group Refuel Summary:\n- Old Bull (Tank USA): 70/100%, Cost to Refuel: 3000\n"
              "Total Cost to Refuel All: 3000\n");
    // A new PMCEquipmentSystem is built for each call, so the results must be stored on the
    // company's items for the later summaries to see them.
    PMCEquipmentSystem(company).RepairAllEquipment();
    PMCEquipmentSystem(company).RefuelAllEquipment();
    EXPECT_TRUE(PMCEquipmentSystem(company).GenerateGroupRepairSummary().first.ends_with(
        "All equipment are at full condition.\n"));
    EXPECT_EQ(PMCEquipmentSystem(company).GenerateGroupRefuelSummary().second, 0);
    EXPECT_EQ(wreck->Condition(), 100);
    EXPECT_TRUE(wreck->IsBroken()) << "a mended wreck stays marked broken";

    const auto member = ArrangeMember(*company, PersonnelType::HeavyGunner, "Jon");
    // Health can be fractional but the cost counts whole points: 62.5 missing is charged as 62,
    // giving 6200 and not 6250.
    member->Character()->CharacterStatsData()->SetHealth(37.5);
    EXPECT_EQ(PMCPersonnelSystem(company).GenerateGroupHealingSummary().first,
              "Personnel Healing Summary:\n- Jon Brandt (Heavy Gunner): 37.5/100 HP, Cost to Heal: 6200\n"
              "Total Cost to Heal All: 6200\n");
    // A company without personnel gets a plain sentence in place of the heading and total.
    EXPECT_EQ(PMCPersonnelSystem(New<PrivateMilitaryCompany>()).GenerateGroupHealingSummary().first,
              "No personnel available.");
}

// The balance is set to match the bill exactly: 60 points for the tank and 10 for the car cost
// 6000 + 1000 = 7000. An account that just covers the price must be accepted, end at 0 and still
// leave both items at 100.
TEST_F(Upkeep, AGroupRepairThatEmptiesTheAccountStillRestoresEveryListedItem)
{
    const auto company = ArrangeCompany({FacilityType::RepairBay}, 0);
    const auto tank = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull", 40);
    const auto car = ArrangeEquipment(*company, EquipmentType::SUV, "Scout Car", 90);
    company->Finances()->SetBankAccountBusiness(7000);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_EquipmentMenu(
        UniqueProfession_Warlord_Equipment_GroupRepair);
    Wait();
    ASSERT_TRUE(Shows("Business Account: $7,000"));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 0);
    EXPECT_EQ(tank->Condition(), 100);
    EXPECT_EQ(car->Condition(), 100);
    EXPECT_TRUE(Shows("All Equipment Repaired"));
    EXPECT_EQ(Story().back(), "I have repaired all of my equipment units.");
}

// A group action shows its result before its story line is written; a one-item action writes the line first.
TEST_F(Upkeep, GroupResultsShowBeforeTheStoryLineAndOneItemResultsAfter)
{
    const auto company = ArrangeCompany({FacilityType::RepairBay, FacilityType::FuelDepot}, 500'000);
    const auto truck = ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 40, 60);
    std::vector<bool> popupUpWhenWritten;
    engine::Lifetime listening;
    // Notes, at the moment a story line is added, whether a popup view exists in the world.
    // Comparing the whole vector also proves that exactly one line was written per action.
    MainStoryDataService::OnLineAdded.Subscribe(listening, [&](const Ref<StorylineLogsData>&) {
        popupUpWhenWritten.push_back(engine::World::Find<SupportingMainPopupView>() != nullptr);
    });
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_EquipmentMenu(
        UniqueProfession_Warlord_Equipment_GroupRepair);
    Wait();
    ASSERT_TRUE(Press("Yes"));
    ASSERT_TRUE(Shows("All Equipment Repaired"));
    EXPECT_EQ(popupUpWhenWritten, std::vector<bool>{true});
    ASSERT_TRUE(Press("Ok"));

    // Cleared after the group result is dismissed, so the next comparison holds just the refuel's
    // entry.
    popupUpWhenWritten.clear();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_Refuel, truck->UID());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    ASSERT_TRUE(Shows("Refuel Success"));
    EXPECT_EQ(popupUpWhenWritten, std::vector<bool>{false});
}

// Healing 50 missing points would cost far more than the 100 in the account. The question still
// appears and can be answered with Yes, but neither health nor balance moves.
TEST_F(Upkeep, AShortCompanyAccountChangesNothing)
{
    const auto company = ArrangeCompany({FacilityType::Infirmary}, 100);
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Jon");
    member->Character()->CharacterStatsData()->SetHealth(50);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Personnel(
        UniqueProfession_Warlord_Personnel_GroupHealing);
    Wait();
    ASSERT_TRUE(Press("Yes"));
    EXPECT_EQ(member->Character()->CharacterStatsData()->Health(), 50);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 100);
}

TEST_F(Upkeep, RecruitingPastFiveMembersNeedsBarracks)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    for (const char* name : {"Ana", "Ben", "Cal", "Dee"})
        ArrangeMember(*company, PersonnelType::Soldier, name);
    // Four living members and one dead one still get the hiring choice, whose entries must not
    // include a "Dead" type.
    const auto dead = ArrangeMember(*company, PersonnelType::Soldier, "Eli");
    dead->Character()->CharacterPersonalData()->SetIsAlive(false);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Personnel(
        UniqueProfession_Warlord_Personnel_Recruitment);
    Wait();
    EXPECT_TRUE(Shows("Choose who you want to find to hire!"));
    EXPECT_TRUE(Shows("Heavy Gunner"));
    EXPECT_FALSE(Shows("Dead"));
    ASSERT_TRUE(test::Tap("Close"));
    Wait();

    // Fay is the fifth living member, and with no Barracks arranged the same request now ends in
    // the facility message.
    ArrangeMember(*company, PersonnelType::Scout, "Fay");
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Personnel(
        UniqueProfession_Warlord_Personnel_Recruitment);
    Wait();
    EXPECT_TRUE(Shows("Barracks facility is required to be built at the base."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
