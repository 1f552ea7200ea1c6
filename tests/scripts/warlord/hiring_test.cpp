/*
 * Drives the hiring popup as a player would: the hiring tests arrange a company with a set
 * balance, spawn the controller for a role given as text, wait six seconds and press buttons by
 * name. The outcome is then read from the personnel, the business account and the latest story
 * line. The last test hires nobody and instead measures the text of both candidate cards against
 * their fill with the contrast helper.
 */
#include "engine/core/text.h"
#include "engine/ui/inspector.h"
#include "scripts/foundation/globals.h"
#include "scripts/warlord/company/choose_hiring_character_popup.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Hiring = WarlordTest;

TEST_F(Hiring, TheChosenCandidateJoinsForAYearsSalaryAndRaisesStrengthAndMorale)
{
    const auto company = ArrangeCompany({}, 1'000'000);
    const auto veteran = ArrangeMember(*company, PersonnelType::Soldier, "Ann", 60);
    // While the tutorial is unfinished Hire acts at once; afterwards a Yes is asked for first, and
    // the single press below would not complete the hire.
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ChooseHiringCharacterPopupController("heavy gunner").SetupControllerAndSpawnView();
    Wait(6.f);
    EXPECT_TRUE(test::Shows("Hire Personnel"));
    EXPECT_TRUE(test::Shows("Heavy Gunner"));
    EXPECT_TRUE(test::Shows("Business account: $1,000,000"));
    ASSERT_TRUE(Press("Candidate2"));
    ASSERT_TRUE(Press("Hire"));

    ASSERT_EQ(company->Personnel().size(), 2u);
    // Ann was arranged first and the hire is appended, so back() is the new member.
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
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // name after it free.
    EXPECT_EQ(Story().back().rfind("I have hired a HeavyGunner named ", 0), 0u);
}

TEST_F(Hiring, ARoleThatBeginsWithAVowelIsHiredAsAnInfiltrator)
{
    ArrangeCompany({}, 1'000'000);
    ChooseHiringCharacterPopupController("infiltrator").SetupControllerAndSpawnView();
    Wait(6.f);
    ASSERT_TRUE(Press("Hire"));
    EXPECT_EQ(Story().back().rfind("I have hired an Infiltrator named ", 0), 0u) << Story().back();
}

TEST_F(Hiring, ACompanyThatCanPayNeitherCandidateCanCloseThePopupEvenInTheTutorial)
{
    const auto company = ArrangeCompany({}, 10'000);
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ChooseHiringCharacterPopupController("Medic").SetupControllerAndSpawnView();
    Wait(6.f);
    EXPECT_TRUE(test::Shows("Soldier")) << "a role that names nothing looks for soldiers";
    ASSERT_TRUE(Press("Hire"));
    // The press itself succeeds, so only the empty roster and the untouched balance show that
    // nobody was hired.
    EXPECT_TRUE(company->Personnel().empty());
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 10'000);
    Press("Ok");
    ASSERT_TRUE(Press("Close"));
    EXPECT_FALSE(test::Shows("Hire Personnel"));
}

// The contrast of two colours written "#rrggbb", as the design measures text against its fill.
double Contrast(const std::string& one, const std::string& other)
{
    const auto luminance = [](const std::string& hex) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int channel = 0; channel < 3; ++channel) {
            // Counts back from the end, so the string must finish with its six colour digits:
            // "#rrggbb" has length 7 and is read at 1, 3 and 5.
            const double c = std::stoi(hex.substr(hex.size() - 6 + 2 * channel, 2), nullptr, 16) / 255.0;
            sum += weights[channel] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double a = luminance(one), b = luminance(other);
    // Putting the lighter colour on top makes the argument order irrelevant: white and black give
    // 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Each candidate's words read on the green of the chosen card and on the grey of the other, before and after the
// choice changes: the white that the game's fixed green allows, about 3.5 to 1, and black on grey.
TEST_F(Hiring, EveryWordOfBothCandidatesReadsOnItsCard)
{
    ArrangeCompany({}, 1'000'000);
    ChooseHiringCharacterPopupController("Soldier").SetupControllerAndSpawnView();
    Wait(6.f);
    for (const char* pressed : {"", "Candidate2"}) {
        SCOPED_TRACE(pressed);
        if (*pressed) {
            ASSERT_TRUE(Press(pressed));
        }
        for (const char* card : {"Candidate1", "Candidate2"}) {
            SCOPED_TRACE(card);
            const auto found = engine::Inspector::FindByName(card);
            ASSERT_TRUE(found);
            const engine::Widget row = found->widget;
            // Read again on each pass, because the choice changes which card has the green fill.
            const std::string fill = row.GetText("tint");
            for (const char* word : {"Name", "Story"})
                EXPECT_GE(Contrast(row.Find(word).GetText("color"), fill), 3) << word;
            for (const char* line : {"Role", "Age", "Gender", "Loyalty", "Skill", "Salary"}) {
                // These lines colour their label and their value separately, so both are measured.
                EXPECT_GE(Contrast(row.Find(line).GetText("labelTint"), fill), 3) << line;
                EXPECT_GE(Contrast(row.Find(line).GetText("tint"), fill), 3) << line;
            }
        }
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
