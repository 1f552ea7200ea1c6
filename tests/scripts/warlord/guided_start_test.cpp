#include "engine/storage/save_store.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/warlord/company/choose_hiring_character_popup.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using GuidedStart = WarlordTest;

constexpr const char* FinishedKey = SharedConstants::SavedKeyString::HasFinishedWarlordTutorial;

// Hires the first candidate for a soldier's place, as the guided start asks, and closes the success popup.
void HireASoldier()
{
    ChooseHiringCharacterPopupController("Soldier").SetupControllerAndSpawnView();
    for (float passed = 0; passed < 6; passed += 0.25f)
        engine::World::Step(0.25f);
}

TEST_F(GuidedStart, AHireLeadsToTheFirstMissionAndEndsTheTutorialForEveryLaterLife)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter}, 1'000'000);
    const auto client = ArrangeClient(*company, "Ministry of the Coast", FactionType::Government);
    // The first offer is the one started, even one that asks for an attack helicopter the new company lacks: the
    // start then names what is missing, and the tutorial is over all the same.
    ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Mountain Pass", client, 20, {}, 0,
                 {{EquipmentType::HelicopterAttackSmall, 1}});
    ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Harbour Hostages", client, 20);
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ASSERT_FALSE(engine::SaveStore::Exists(FinishedKey));

    HireASoldier();
    ASSERT_TRUE(Press("Hire"));
    ASSERT_EQ(company->Personnel().size(), 1u);
    ASSERT_TRUE(test::Shows("Hiring Success"));
    ASSERT_TRUE(Press("Ok"));
    Wait(1.f);
    EXPECT_TRUE(test::Shows("Let's search for your first contract."));
    EXPECT_FALSE(engine::SaveStore::Exists(FinishedKey)) << "the tutorial ends only when the mission starts";

    ASSERT_TRUE(Press("Ok"));
    EXPECT_TRUE(test::Shows("Units Required"));
    EXPECT_TRUE(test::Shows("Helicopter Attack Small"));
    EXPECT_FALSE(test::Shows("Harbour Hostages"));
    EXPECT_TRUE(Globals().HAS_FINISHED_WARLORD_TUTORIAL);
    EXPECT_TRUE(engine::SaveStore::Load<bool>(FinishedKey));

    // The flag is read back from the save store at the start of a run, whatever the life.
    EXPECT_TRUE(GlobalState().HAS_FINISHED_WARLORD_TUTORIAL);
}

TEST_F(GuidedStart, WithoutAnActiveOfferTheTutorialStaysOpenAndOnceFinishedAHireLeadsNowhere)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter}, 1'000'000);
    const auto client = ArrangeClient(*company, "Ministry of the Coast", FactionType::Government);
    ArrangeOffer(*company, PMCContractViewType::PassiveContract, "Quiet Escort", client, 20);
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    HireASoldier();
    ASSERT_TRUE(Press("Hire"));
    ASSERT_TRUE(Press("Ok"));
    Wait(1.f);
    ASSERT_TRUE(Press("Ok"));
    EXPECT_FALSE(UniqueProfessionWarlordProcessorManager::Instance()->GetMissionOrContractInUse());
    EXPECT_FALSE(Globals().HAS_FINISHED_WARLORD_TUTORIAL);
    EXPECT_FALSE(engine::SaveStore::Exists(FinishedKey));

    // A later hire runs the last links again; after the tutorial it asks first and leads on to nothing.
    HireASoldier();
    ASSERT_TRUE(Press("Hire"));
    ASSERT_TRUE(Press("Ok"));
    Wait(1.f);
    EXPECT_TRUE(test::Shows("Let's search for your first contract."));
    ASSERT_TRUE(Press("Ok"));

    Globals().HAS_FINISHED_WARLORD_TUTORIAL = true;
    HireASoldier();
    ASSERT_TRUE(Press("Hire"));
    ASSERT_TRUE(Press("Yes"));
    ASSERT_EQ(company->Personnel().size(), 3u);
    ASSERT_TRUE(Press("Ok"));
    Wait(1.f);
    EXPECT_FALSE(test::Shows("Let's search for your first contract."));

    // The chain's own way to the board, which none of its steps takes.
    WarlordSystem().ShowContractsView();
    Wait();
    EXPECT_TRUE(test::Shows("Quiet Escort"));
}

// The guide opens the first facility offer of the facility market on screen, and nothing when no such market is open.
TEST_F(GuidedStart, TheFirstFacilityOpensOnlyFromAnOpenFacilityMarket)
{
    WarlordSystem warlord;
    const auto company = ArrangeCompany();
    company->GenerateFacilitiesToBuildForYear(company);
    ASSERT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
    warlord.ShowBuildFacilityDetailsView();
    Wait();
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
    WarlordMarketListController(WarlordMarketListModel::MarketViewType::Equipment).SetupControllerAndSpawnView();
    Wait();
    warlord.ShowBuildFacilityDetailsView();
    Wait();
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>()) << "the equipment market offers no facility";
    warlord.ShowBuildFacilityView();
    Wait();
    warlord.ShowBuildFacilityDetailsView();
    Wait();
    EXPECT_TRUE(engine::World::Find<DynamicDetailsActionsView>());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
