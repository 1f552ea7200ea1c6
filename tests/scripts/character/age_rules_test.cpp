/*
 * Checks the age limits on romance and on jobs, against a rule written out over a grid of ages and
 * against single ages around eighteen.
 */
#include "scripts/character/age_rules.h"
#include "scripts/occupation/records/tovrenna_job.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

TEST(AgeRules, RomanceNeedsTwoAdultsOrTwoMinorsCloseInAge)
{
    for (int age = 0; age < 40; ++age) {
        for (int other = 0; other < 40; ++other) {
            // The gap counts only between minors: 15 and 17 pass, 14 and 17 do not, and 17 and 18
            // are refused though a year apart.
            const bool allowed = (age >= 18 && other >= 18) || (age < 18 && other < 18 && std::abs(age - other) <= 2);
            EXPECT_EQ(AgeRules::CanDate(PersonAged(age), PersonAged(other)), allowed) << age << " and " << other;
            // Whatever age is asked for, the one given back must itself pass the rule.
            EXPECT_TRUE(AgeRules::CanDate(AgeRules::NearestPartnerAge(age, other), age));
        }
    }
    EXPECT_FALSE(AgeRules::CanDate(PersonAged(30), nullptr));
}

// Careers marked for adults, and driving jobs, open at eighteen.
TEST(AgeRules, MarkedCareersOpenAtEighteen)
{
    const TovrennaJob marked("Dancer", "", "", "", {}, JobAudience::AdultsOnly), plain("Baker", "", "", "", {}),
        driving("Driver", "", "", "", {}, JobAudience::Drivers);
    EXPECT_FALSE(AgeRules::CanTakeJob(17, marked));
    EXPECT_TRUE(AgeRules::CanTakeJob(18, marked));
    EXPECT_TRUE(AgeRules::CanTakeJob(17, plain));
    EXPECT_FALSE(AgeRules::CanTakeJob(15, driving));
    EXPECT_TRUE(AgeRules::CanTakeJob(18, driving));
    EXPECT_FALSE(driving.IsAdultsOnly());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
