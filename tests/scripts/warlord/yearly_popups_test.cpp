/*
 * Checks the popups a warlord's year can bring: complaints from clients, the yearly books, an
 * unpaid salary and a retirement. Each test arranges a company, empties the main queue, calls the
 * service or system that may queue a popup, and reads the popup straight from the queue without
 * showing it. Queuing and effect are separate steps: trust, rivalry events and staff change only
 * when the popup's own action is run, so the tests look at the records before or after that call.
 * The queue is shared, so it is cleared between one popup and the next.
 */
#include "scripts/character/records/character_personal_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using ClientPopups = WarlordTest;

// Gives the client a rivalry with the other one. It is entered on the client's side only, so the
// other's list stays as it was, and the returned object is the listed one, which lets a test watch
// the events it gathers.
Ref<PMCCompetition> Against(const Ref<PMCClient>& client, const Ref<PMCClient>& other, int score)
{
    auto rivalry = New<PMCCompetition>(other, score);
    // The status follows from the score only once this has run: in these tests 35 gives bitter
    // enemies and 50 a plain rival.
    rivalry->UpdateStatus();
    client->Competitions().push_back(rivalry);
    return rivalry;
}

// Returns the one popup waiting. The reference points into the queue's own popup, so a test must
// be done with it before it clears the queue.
const MainPopup& OnlyQueued()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // An assertion that returns early cannot be used in a function with a result, so this one only
    // records the failure.
    EXPECT_EQ(queue.size(), 1u);
    return static_cast<const MainPopup&>(*queue.front());
}

// A government client minds business with a rebel group it is a plain rival of, once a year, and only the first of
// them in the list; sworn enemies say nothing.
TEST_F(ClientPopups, AGovernmentRivalOfARebelClientComplainsOnceAndLosesTrust)
{
    const auto company = ArrangeCompany();
    const auto first = ArrangeClient(*company, "Coastal Ministry", FactionType::Government);
    const auto second = ArrangeClient(*company, "Inland Ministry", FactionType::Government);
    const auto rebels = ArrangeClient(*company, "Red Delta Militia", FactionType::RebelGroup);
    const auto bitter = Against(first, rebels, 35);
    ASSERT_EQ(bitter->Status(), RivalryStatus::BitterEnemies);
    QueuesDispatcher::ClearMainPopupQueue();
    WarlordYearlyPopupsDataService().CheckIfClientNotHappyAboutOtherClient();
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty()) << "bitter enemies do not count";

    // Both ministries are now plain rivals of the rebels and could both complain. The single popup
    // names the first, which stands earlier in the client list.
    Against(second, rebels, 50);
    // The first ministry now has two rivalries with the same rebels, the bitter one listed before
    // the plain one. The plain one lets it complain, and the bitter one later takes the event.
    const auto rival = Against(first, rebels, 50);
    ASSERT_EQ(rival->Status(), RivalryStatus::Rival);
    // A client is arranged with a trust of 10, so this makes 15. That is less than the 20 about to
    // be lost, which brings out the floor at 0.
    first->IncreaseTrustLevel(5);
    WarlordYearlyPopupsDataService().CheckIfClientNotHappyAboutOtherClient();
    const MainPopup& popup = OnlyQueued();
    EXPECT_EQ(popup.MainTitle(), "Not The Way We Wanted");
    EXPECT_EQ(popup.MainText(), "Your client Coastal Ministry (Government) is not happy that you are doing business "
                                "with Red Delta Militia (Rebel Group). \nThey mention that this is not how it's done "
                                "and there will be consequences for your PMC.");
    EXPECT_EQ(popup.Answer(0).label, "Ok");
    EXPECT_EQ(popup.BtnsNeeded(), 1);
    EXPECT_EQ(popup.ThemeTitle(), "Warlord");
    EXPECT_EQ(popup.PriorityLevelType(), PopupPriorityLevelType::High);
    EXPECT_FLOAT_EQ(first->TrustLevel(), 15) << "nothing is taken before the popup is shown";

    // Does what showing the popup would do. 15 less 20 would be -5, so trust stops at 0, while the
    // ministry that kept quiet stays at 10.
    popup.ExecuteActionHappened();
    EXPECT_FLOAT_EQ(first->TrustLevel(), 0) << "trust falls by 20 and stops at 0";
    EXPECT_FLOAT_EQ(second->TrustLevel(), 10);
    // Still the two rivalries arranged above: a third would mean that the event had opened a new
    // one.
    ASSERT_EQ(first->Competitions().size(), 2u) << "the event joins the rivalry there is";
    ASSERT_EQ(bitter->Events().size(), 1u) << "the first rivalry with the rebels takes the event";
    EXPECT_EQ(bitter->Events().front()->Description(), "Displeased with business ties to rebel groups");
    // The event keeps the full -20, though trust had only 15 to lose.
    EXPECT_EQ(bitter->Events().front()->Impact(), -20);

    // A warlord who left the trade hears nothing of it.
    QueuesDispatcher::ClearMainPopupQueue();
    // The rivalries still stand and would bring the complaint again, so an empty queue shows that
    // the occupation title alone decides.
    player->CharacterOccupationData()->SetOccupationTitle("Jobless");
    WarlordYearlyPopupsDataService().CheckIfClientNotHappyAboutOtherClient();
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
}

// Queues the two popups directly, without the yearly conditions that lead to them, and checks the
// wording, the urgency and whose trust falls.
TEST_F(ClientPopups, ACorporateClientAndTheLocalCommunityEachSayTheirPieceAndTrustLess)
{
    const auto company = ArrangeCompany();
    const auto firm = ArrangeClient(*company, "Halvard Holdings", FactionType::Corporation);
    const auto village = ArrangeClient(*company, "Lower Vale Council", FactionType::NGO);
    // Both clients go from 10 to 50, well clear of the floor, so the falls below show in full.
    firm->IncreaseTrustLevel(40);
    village->IncreaseTrustLevel(40);
    QueuesDispatcher::ClearMainPopupQueue();

    WarlordYearlyPopupsDataService().EnqueuePopupData_CorporateClientNotHappy(firm, village);
    {
        const MainPopup& popup = OnlyQueued();
        EXPECT_EQ(popup.MainTitle(), "Too Violent for Business");
        EXPECT_EQ(popup.MainText(), "Your corporate client Halvard Holdings (Corporation) has expressed deep concerns "
                                    "over your recent violent operations with Lower Vale Council (NGO).\n"
                                    "They believe such brutality tarnishes their business image and jeopardizes "
                                    "future contracts.");
        EXPECT_EQ(popup.Answer(0).label, "Acknowledge");
        EXPECT_EQ(popup.PriorityLevelType(), PopupPriorityLevelType::High);
        popup.ExecuteActionHappened();
        // The firm loses 15 of its 50. The village is only named in the complaint and keeps its
        // 50.
        EXPECT_FLOAT_EQ(firm->TrustLevel(), 35);
        EXPECT_FLOAT_EQ(village->TrustLevel(), 50);
    }
    // The braces above end the life of the popup reference before the queue that holds it is
    // emptied.
    QueuesDispatcher::ClearMainPopupQueue();

    WarlordYearlyPopupsDataService().EnqueuePopupData_LocalCommunityOutcry(village);
    const MainPopup& popup = OnlyQueued();
    EXPECT_EQ(popup.MainTitle(), "Local Outcry");
    EXPECT_EQ(popup.MainText(), "The local community, represented by Lower Vale Council (NGO), is outraged "
                                "by the collateral damage caused by your operations.\nThey demand more careful actions "
                                "in the future, or they might withdraw their support.");
    EXPECT_EQ(popup.Answer(0).label, "Reassure Them");
    EXPECT_EQ(popup.PriorityLevelType(), PopupPriorityLevelType::Medium);
    popup.ExecuteActionHappened();
    // The outcry costs the village 10 of its 50.
    EXPECT_FLOAT_EQ(village->TrustLevel(), 40);
}

// The year's finances are told after every payment; a member who turns exactly 65 retires when the popup is shown;
// an owner's salary the account cannot pay is told, in words put right.
TEST_F(ClientPopups, TheYearTellsTheBooksARetirementAndAnUnpaidSalary)
{
    const auto company = ArrangeCompany({}, 300'000, "Iron Wolves");
    // More than the account's 300,000, so the payment below must fail and tell the player why.
    company->Finances()->SetPlayerYearlySalary(400'000);
    const auto veteran = ArrangeMember(*company, PersonnelType::HeavyGunner, "Ada");
    ArrangeMember(*company, PersonnelType::Soldier, "Oskar");
    veteran->Character()->CharacterPersonalData()->SetAge(65);
    QueuesDispatcher::ClearMainPopupQueue();

    company->ProcessPaymentOfSalaryForPlayer();
    {
        const auto& unpaid = *QueuesDispatcher::GetMainPopupQueue().front();
        EXPECT_EQ(unpaid.MainTitle(), "Your Salary");
        EXPECT_EQ(unpaid.MainText(),
                  "Your salary has not been paid as there was not enough money in the PMC bank account.");
        EXPECT_EQ(unpaid.IconImageName(), "Icons/QuestionIcons/082-angry");
    }
    QueuesDispatcher::ClearMainPopupQueue();

    WarlordYearlyPopupsDataService().EnqueuePopupData_PMCYearlyFinancesUpdate();
    {
        const MainPopup& books = OnlyQueued();
        EXPECT_EQ(books.MainTitle(), "Iron Wolves");
        // Only the opening is checked here; the figures stand in separate lines of title and
        // value.
        EXPECT_EQ(books.MainText().rfind("Yearly Update: \n\n", 0), 0u);
        ASSERT_EQ(books.TextLines().size(), 5u);
        EXPECT_EQ(books.TextLines()[0].title, "Income:");
        EXPECT_EQ(books.TextLines()[0].value, "$0") << "no lease in progress";
        EXPECT_EQ(books.TextLines()[1].value, "$80,000") << "two salaries of 40,000";
        EXPECT_EQ(books.TextLines()[2].value, "$400,000");
        // The failed payment took nothing, so the account is still told in full beside the 400,000
        // it could not pay.
        EXPECT_EQ(books.TextLines()[3].value, "$300,000");
        EXPECT_EQ(books.TextLines()[4].title, "");
        EXPECT_EQ(books.Answer(0).stats, std::vector<int>(5, 0)) << "one Ok that changes no stat";
    }
    QueuesDispatcher::ClearMainPopupQueue();

    // Gives the company some strength to lose, so the veteran's departure can be read as a drop
    // from 10.
    company->Reputation()->IncreaseStrengthValue(10);
    const PMCPersonnelSystem staff(company);
    // Oskar was arranged second, so he sits at index 1. He is not 65, and nothing may be queued
    // for him.
    staff.CheckIfNeedToRetire(company->Personnel()[1]);
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty()) << "only 65 retires";
    staff.CheckIfNeedToRetire(veteran);
    const MainPopup& retired = OnlyQueued();
    EXPECT_EQ(retired.MainTitle(), "Retired Personnel");
    EXPECT_EQ(
        retired.MainText(),
        "Your Heavy Gunner, Ada Brandt, hit the age of 65 and now retired. \nThey appreciate everything you have done.");
    EXPECT_EQ(company->Personnel().size(), 2u) << "the member leaves when the popup is shown";
    // Running the action takes the veteran off the staff and lowers strength by the amount set for
    // his role.
    retired.ExecuteActionHappened();
    EXPECT_EQ(company->Personnel().size(), 1u);
    EXPECT_EQ(company->Reputation()->StrengthValue(),
              10 - PMCReputation::GetStrengthChangeValue(PersonnelType::HeavyGunner));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
