#include "engine/core/text.h"
#include "scripts/foundation/globals.h"
#include "scripts/warlord/company/choose_hiring_character_popup.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Hiring = WarlordTest;

TEST_F(Hiring, TheChosenCandidateJoinsForAYearsSalaryAndRaisesStrengthAndMorale)
{
    const auto company = ArrangeCompany({}, 1'000'000);
    const auto veteran = ArrangeMember(*company, PersonnelType::Soldier, "Ann", 60);
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ChooseHiringCharacterPopupController("heavy gunner").SetupControllerAndSpawnView();
    Wait(6.f);
    EXPECT_TRUE(test::Shows("Hire Personnel"));
    EXPECT_TRUE(test::Shows("Heavy Gunner"));
    EXPECT_TRUE(test::Shows("Business account: $1,000,000"));
    ASSERT_TRUE(Press("Candidate2"));
    ASSERT_TRUE(Press("Hire"));

    ASSERT_EQ(company->Personnel().size(), 2u);
    const auto hired = company->Personnel().back();
    EXPECT_EQ(hired->RoleType(), PersonnelType::HeavyGunner);
    const int age = hired->Character()->CharacterPersonalData()->Age();
    EXPECT_GE(age, 25);
    EXPECT_LE(age, 34);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 1'000'000 - hired->Salary());
    EXPECT_EQ(company->Reputation()->StrengthValue(), 4);
    EXPECT_EQ(veteran->Morale(), 62);
    EXPECT_EQ(hired->Morale(), 92);
    EXPECT_TRUE(test::Shows("Hiring Success"));
    EXPECT_EQ(Story().back().rfind("I have hired a HeavyGunner named ", 0), 0u);
}

TEST_F(Hiring, ACompanyThatCanPayNeitherCandidateCanCloseThePopupEvenInTheTutorial)
{
    const auto company = ArrangeCompany({}, 10'000);
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ChooseHiringCharacterPopupController("Medic").SetupControllerAndSpawnView();
    Wait(6.f);
    EXPECT_TRUE(test::Shows("Soldier")) << "a role that names nothing looks for soldiers";
    ASSERT_TRUE(Press("Hire"));
    EXPECT_TRUE(company->Personnel().empty());
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 10'000);
    Press("Ok");
    ASSERT_TRUE(Press("Close"));
    EXPECT_FALSE(test::Shows("Hire Personnel"));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
