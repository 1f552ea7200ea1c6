#include "engine/ui/inspector.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Screens = WarlordTest;
using Kind = PMCContractViewType;
using test::Shows;

std::vector<std::string> Headings(const std::vector<WarlordRow>& rows)
{
    std::vector<std::string> headings;
    for (const auto& row : rows)
        if (!row.heading.empty())
            headings.push_back(row.heading + ": " + row.title);
    return headings;
}

TEST_F(Screens, PeopleAreListedByRoleInTheOrderOfRolesWithTheDeadLast)
{
    const auto company = ArrangeCompany();
    const auto fallen = ArrangeMember(*company, PersonnelType::Pilot, "Eli");
    fallen->Character()->CharacterPersonalData()->SetIsAlive(false);
    fallen->SetPreviousRoleType(PersonnelType::Pilot);
    fallen->SetRoleType(PersonnelType::Dead);
    fallen->SetDeathReason("Shot down");
    ArrangeMember(*company, PersonnelType::Sniper, "Ana");
    ArrangeMember(*company, PersonnelType::Soldier, "Ben");
    ArrangeMember(*company, PersonnelType::Sniper, "Cal")->SetIsAvailable(false);

    const auto rows = RowsOfPeople(company->Personnel());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Headings(rows),
              (std::vector<std::string>{"Soldier (1): Ben Brandt", "Sniper (2): Ana Brandt", "Dead (1): Eli Brandt"}));
    EXPECT_EQ(rows[2].title, "Cal Brandt");
    EXPECT_TRUE(rows[2].muted && !rows[2].onTap && rows[2].marker == "Not Available");
    EXPECT_TRUE(rows[1].onTap);
    EXPECT_EQ(rows[3].subtitle, "Pilot");
    EXPECT_EQ(rows[3].facts, "Died at age: 30 years\nDeath reason: Shot down");
    EXPECT_TRUE(rows[3].muted && !rows[3].onTap);
}

TEST_F(Screens, TheBoardOpensOnTheFirstTabWithOffersSortedByRiskWithinEachFaction)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    ArrangeMember(*company, PersonnelType::Soldier, "Ana");
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    const auto mine = ArrangeClient(*company, "Mine", FactionType::Corporation);
    ArrangeOffer(*company, Kind::PassiveContract, "Late Convoy", mine, 70, {{PersonnelType::Soldier, 1}});
    ArrangeOffer(*company, Kind::PassiveContract, "Early Convoy", mine, 20, {{PersonnelType::Soldier, 2}});
    ArrangeOffer(*company, Kind::PassiveContract, "Coast Watch", ministry, 50);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Automated with key decision points."));
    EXPECT_FALSE(test::Tap("ActiveMissions"));
    const auto& offers = company->PassiveContractsAvailable();
    EXPECT_EQ(offers[0]->Status(), PMCContractStatus::Active);
    EXPECT_EQ(offers[1]->Status(), PMCContractStatus::RequirementsNotMet);

    // Government first, then the corporation's two, the safer one first.
    ASSERT_TRUE(Press("Early Convoy"));
    EXPECT_TRUE(Shows("Personnel Req:"));
    EXPECT_TRUE(Shows("Soldier (2)"));
}

// On the smallest phone a mission's kind and client read a few words to a line beside its risk, with its reward
// under them, where the reward and the ring at the row's end left the words a column a few letters wide.
TEST_F(Screens, AMissionsWordsKeepTheirRoomBesideItsRisk)
{
    const auto company = ArrangeCompany();
    const auto council = ArrangeClient(*company, "Tamberlish National Security Council", FactionType::Government);
    ArrangeOffer(*company, Kind::ActiveMission, "Rotor Run", council, 10)->SetRewardValue(14'836'240);
    engine::Inspector::Resize(360, 640);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("$14,836,240"));
    bool found = false;
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        if (shown.text.find("Tamberlish National Security Council") != std::string::npos) {
            found = true;
            EXPECT_GE(shown.rect.width, 150) << shown.text;
        }
    EXPECT_TRUE(found);
    engine::Inspector::Resize(390, 844);
}

TEST_F(Screens, AnOfferOpensOnlyWhileTheCommandCenterWorks)
{
    const auto company = ArrangeCompany();
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    ArrangeOffer(*company, Kind::ActiveMission, "Harbour Hostages", ministry, 50);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    ASSERT_TRUE(Press("Harbour Hostages"));
    EXPECT_TRUE(Shows("Command Center facility is required to be built at the base."));
    EXPECT_FALSE(Shows("Briefing:"));
}

TEST_F(Screens, ARunningLeaseIsFoundWithNothingOnOfferAndCanOnlyBeLookedAtOrRecalled)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    const auto lease = ArrangeOffer(*company, Kind::LeaseContract, "Port Security", ministry, 25, {}, 3);
    company->AllAvailableMissionsAndContracts().clear();
    company->LeaseContractsAvailable().clear();
    lease->SetStatus(PMCContractStatus::InProgress);
    lease->IncreaseCurrentYearDuration();
    company->LeaseContractsInProgress().push_back(lease);

    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("In Progress"));
    EXPECT_TRUE(Shows("Years 1/3"));
    ASSERT_TRUE(Press("Port Security"));
    EXPECT_TRUE(Shows("Yearly Income:"));
    EXPECT_TRUE(Shows("Cancel & Recall"));
    EXPECT_TRUE(Shows("Status"));
    EXPECT_FALSE(Shows("Execute"));
}

TEST_F(Screens, TheWarlordsJobIsTheCompanysSummary)
{
    const auto company = ArrangeCompany();
    ArrangeMember(*company, PersonnelType::Soldier, "Ana", 70);
    ArrangeMember(*company, PersonnelType::Sniper, "Ben", 75);
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    for (const int64_t income : {50'000, 75'000, 999}) {
        const auto lease = ArrangeOffer(*company, Kind::LeaseContract, "Lease", ministry, 10, {}, 3);
        lease->SetRewardValue(income);
        lease->SetStatus(income == 999 ? PMCContractStatus::Completed : PMCContractStatus::InProgress);
        company->LeaseContractsInProgress().push_back(lease);
    }
    const auto sheet = DescribeFullTimeJob({.DetailsActionsViewType = DetailsViewType::FullTimeJob});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title, "Iron Wolves (PMC)");
    ASSERT_EQ(sheet->lines.size(), 12u);
    EXPECT_EQ(sheet->lines[7].value, "$125,000");
    EXPECT_EQ(sheet->lines[8].value, "$80,000");
    EXPECT_EQ(sheet->lines[10].value, "73%");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
