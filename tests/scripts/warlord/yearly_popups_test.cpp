#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using ClientPopups = WarlordTest;

Ref<PMCCompetition> Against(const Ref<PMCClient>& client, const Ref<PMCClient>& other, int score)
{
    auto rivalry = New<PMCCompetition>(other, score);
    rivalry->UpdateStatus();
    client->Competitions().push_back(rivalry);
    return rivalry;
}

const MainPopup& OnlyQueued()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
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
    WarlordYearlyPopupsDataService::CheckIfClientNotHappyAboutOtherClient();
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty()) << "bitter enemies do not count";

    Against(second, rebels, 50);
    const auto rival = Against(first, rebels, 50);
    ASSERT_EQ(rival->Status(), RivalryStatus::Rival);
    first->IncreaseTrustLevel(5);
    WarlordYearlyPopupsDataService::CheckIfClientNotHappyAboutOtherClient();
    const MainPopup& popup = OnlyQueued();
    EXPECT_EQ(popup.MainTitle(), "Not The Way We Wanted");
    EXPECT_EQ(popup.MainText(), "Your client Coastal Ministry (Government) is not happy that you are doing business "
                                "with Red Delta Militia (RebelGroup). \nThey mention that this is not how it's done "
                                "and there will be consequences for your PMC.");
    EXPECT_EQ(popup.Answer(0).label, "Ok");
    EXPECT_EQ(popup.BtnsNeeded(), 1);
    EXPECT_EQ(popup.ThemeTitle(), "Warlord");
    EXPECT_EQ(popup.PriorityLevelType(), PopupPriorityLevelType::High);
    EXPECT_FLOAT_EQ(first->TrustLevel(), 15) << "nothing is taken before the popup is shown";

    popup.ExecuteActionHappened();
    EXPECT_FLOAT_EQ(first->TrustLevel(), 0) << "trust falls by 20 and stops at 0";
    EXPECT_FLOAT_EQ(second->TrustLevel(), 10);
    ASSERT_EQ(first->Competitions().size(), 2u) << "the event joins the rivalry there is";
    ASSERT_EQ(bitter->Events().size(), 1u) << "the first rivalry with the rebels takes the event";
    EXPECT_EQ(bitter->Events().front()->Description(), "Displeased with business ties to rebel groups");
    EXPECT_EQ(bitter->Events().front()->Impact(), -20);

    // A warlord who left the trade hears nothing of it.
    QueuesDispatcher::ClearMainPopupQueue();
    player->CharacterOccupationData()->SetOccupationTitle("Jobless");
    WarlordYearlyPopupsDataService::CheckIfClientNotHappyAboutOtherClient();
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
}

TEST_F(ClientPopups, ACorporateClientAndTheLocalCommunityEachSayTheirPieceAndTrustLess)
{
    const auto company = ArrangeCompany();
    const auto firm = ArrangeClient(*company, "Halvard Holdings", FactionType::Corporation);
    const auto village = ArrangeClient(*company, "Lower Vale Council", FactionType::NGO);
    firm->IncreaseTrustLevel(40);
    village->IncreaseTrustLevel(40);
    QueuesDispatcher::ClearMainPopupQueue();

    WarlordYearlyPopupsDataService::EnqueuePopupData_CorporateClientNotHappy(firm, village);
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
        EXPECT_FLOAT_EQ(firm->TrustLevel(), 35);
        EXPECT_FLOAT_EQ(village->TrustLevel(), 50);
    }
    QueuesDispatcher::ClearMainPopupQueue();

    WarlordYearlyPopupsDataService::EnqueuePopupData_LocalCommunityOutcry(village);
    const MainPopup& popup = OnlyQueued();
    EXPECT_EQ(popup.MainTitle(), "Local Outcry");
    EXPECT_EQ(popup.MainText(), "The local community, represented by Lower Vale Council (NGO), is outraged "
                                "by the collateral damage caused by your operations.\nThey demand more careful actions "
                                "in the future, or they might withdraw their support.");
    EXPECT_EQ(popup.Answer(0).label, "Reassure Them");
    EXPECT_EQ(popup.PriorityLevelType(), PopupPriorityLevelType::Medium);
    popup.ExecuteActionHappened();
    EXPECT_FLOAT_EQ(village->TrustLevel(), 40);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
