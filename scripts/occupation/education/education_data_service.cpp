/*
 * Enrols people in school and college, takes them out again, and answers questions about the
 * player's progress there. CheckAgeForEducationPopups picks a popup by the player's age; for the
 * three school stages the popup service calls back into MakeCharacterStartEducation, which swaps
 * the stage conditions and then rewrites the occupation record through Enrol. The age constants
 * drive both the moment a popup comes and the stage length it shows, so the two stay in step. The
 * two college checks read the player's record without changing it.
 */
#include "scripts/occupation/education/education_data_service.h"

#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_steps.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// One figure serves every stage, college included, and children as well as the player, since they
// all pass through Enrol.
constexpr int SchoolHoursPerWeek = 30;
// The college popups write their four years, and the total cost of four years' tuition, as figures
// of their own, so a change here has to be made there too.
constexpr int YearsOfCollege = 4;

// The ages at which the player starts each school stage; school ends with the choice of college.
constexpr int PrimarySchoolAge = 5;
constexpr int SecondarySchoolAge = 11;
constexpr int HighSchoolAge = 16;
constexpr int CollegeChoiceAge = 18;

// The school's name is used three times: "Middle School" gives the title "Middle School Student",
// the place "<city> Middle School" and the education entry "Middle School".
void Enrol(CurrentOccupationData& occupation, EducationType stage, const std::string& school)
{
    Name(occupation, school + " Student", OccupationIcons::Education,
         Player()->CharacterCountryData()->City() + " " + school);
    occupation.SetHighestEducationAccomplished(school);
    Begin(occupation, OccupationType::Education, stage, SchoolHoursPerWeek);
}

bool IsInCollege(const CurrentOccupationData& occupation)
{
    // The type alone is not enough: graduating clears the active flag, and from then on neither
    // college check may hold.
    return occupation.EducationType() == EducationType::College && occupation.IsEducationActive();
}

} // namespace

// American schools go by their own names; the player's country decides, whoever is enrolled. It is told by its code:
// the nations' content names its flag icon "flag_us", not "us", so the flag compared with "us" would never match and no
// American would start elementary school (an obvious fault mended).
std::string EducationDataService::StageName(EducationType stage)
{
    const bool isAmerican = Player()->CharacterCountryData()->CountryCode() == CountryCodeType::US;
    switch (stage) {
    case EducationType::PrimarySchool: return isAmerican ? "Elementary School" : "Primary School";
    case EducationType::SecondarySchool: return isAmerican ? "Middle School" : "Secondary School";
    case EducationType::HighSchool: return "High School";
    default: return "College";
    }
}

void EducationDataService::MakeCharacterStartEducation(EducationType stage, const Ref<TovrennaCharacter>& character,
                                                       bool isSaved)
{
    // Each branch lists first the conditions to lose, then those to gain. A later stage drops the
    // earlier stages' conditions as well, so nobody is in two stages at once. Any stage other than
    // the three schools is taken as college, as in StageName.
    if (stage == EducationType::PrimarySchool)
        LoseThenGainConditions(character, {}, {Cond_beInSchool, Cond_beInPrimarySchool});
    else if (stage == EducationType::SecondarySchool)
        LoseThenGainConditions(character, {Cond_beInPrimarySchool}, {Cond_beInSecondarySchool, Cond_beInSchool});
    else if (stage == EducationType::HighSchool)
        LoseThenGainConditions(character, {Cond_beInPrimarySchool, Cond_beInSecondarySchool},
                               {Cond_beInHighSchool, Cond_beInSchool});
    else
        LoseThenGainConditions(character,
                               {Cond_beInPrimarySchool, Cond_beInSecondarySchool, Cond_beInHighSchool, Cond_beInSchool},
                               {Cond_beInCollege});

    Enrol(*character->CharacterOccupationData(), stage, StageName(stage));
    SaveIf(isSaved);
}

namespace {

std::string SchoolNameOf(SchoolType schoolType)
{
    switch (schoolType) {
    case SchoolType::Public: return "Public School";
    case SchoolType::Private: return "Private School";
    case SchoolType::Boarding: return "Boarding School";
    case SchoolType::Military: return "Military School";
    case SchoolType::Homeschool: return "Homeschool";
    }
    // Reached for a value that matches none of the cases, so that a name is still returned.
    return "Public School";
}

} // namespace

void EducationDataService::MakeYourChildCharacterStartEducation(SchoolType schoolType,
                                                                const Ref<TovrennaCharacter>& child, bool isSaved)
{
    // ChangeConditions takes the conditions to gain before those to lose, the reverse of
    // LoseThenGainConditions; swapping the two lists would compile and do the opposite.
    ChangeConditions(child, {Cond_beInSchool}, {});
    // Every kind of school starts a child at the primary stage; the kind shows in the name, as in
    // "Boarding School Student".
    Enrol(*child->CharacterOccupationData(), EducationType::PrimarySchool, SchoolNameOf(schoolType));
    SaveIf(isSaved);
}

void EducationDataService::MakeCharacterDropOut(const Ref<TovrennaCharacter>& character, EducationType stage)
{
    OccupationDataService().MakeCharacterOccupation_Jobless(character, false);

    const bool isCollege = stage == EducationType::College;
    if (isCollege) {
        // The two flags are kept apart because the school one also stops the age popups in
        // CheckAgeForEducationPopups, while this one does not.
        character->CharacterOccupationData()->SetIsDroppedOutCollege(true);
        ChangeConditions(character, {}, {Cond_beInCollege});
    } else {
        character->CharacterOccupationData()->SetIsDroppedOutSchool(true);
        ChangeConditions(character, {}, {Cond_beInSchool});
    }
    if (IsPlayer(character))
        MainStoryDataService().AddTextToStoryline(isCollege ? "I dropped out of college." : "I dropped out of school.",
                                                  OccupationIcons::Education, true);
}

void EducationDataService::CheckAgeForEducationPopups(const Ref<MainCharacter>& character)
{
    // Someone who left school is offered no later stage, and no choice of college at 18 either.
    if (character->CharacterOccupationData()->IsDroppedOutSchool())
        return;
    // The age has to match exactly: 11 starts secondary school, 12 does nothing. A second call at
    // the same age would start the stage again, with a new class, so one call for each birthday is
    // expected.
    switch (character->Age()) {
    case PrimarySchoolAge: return EducationPopupDataService().LoadPopupData_StartEducationPrimarySchool();
    case SecondarySchoolAge: return EducationPopupDataService().LoadPopupData_StartEducationSecondarySchool();
    case HighSchoolAge: return EducationPopupDataService().LoadPopupData_StartEducationHighSchool();
    case CollegeChoiceAge: return EducationStartEducationApplyCollege().LoadPopupData_StartEducationApplyCollege();
    }
}

// A school's years line tells how long the stage really lasts, up to the age at which the next one starts,
// rather than a fixed figure that would not match the player's own school years.
int EducationDataService::YearsOfSchoolStage(EducationType stage)
{
    // Worked out from the ages above, so moving one start age changes the length of the stages on
    // both sides of it. Starting high school at 15 would give secondary school 4 years and high
    // school 3.
    switch (stage) {
    case EducationType::PrimarySchool: return SecondarySchoolAge - PrimarySchoolAge;
    case EducationType::SecondarySchool: return HighSchoolAge - SecondarySchoolAge;
    case EducationType::HighSchool: return CollegeChoiceAge - HighSchoolAge;
    case EducationType::College: return YearsOfCollege;
    default: return 0;
    }
}

bool EducationDataService::CheckEducationTimeToGraduateCollege()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // At least four years, not exactly four, so a player whose fourth year went by without
    // graduating still passes in the fifth.
    return IsInCollege(occupation) && occupation.YearsActive() >= YearsOfCollege;
}

bool EducationDataService::CheckEducationTimeToBeKickedOutFromCollege()
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    // The tests run from left to right and stop at the first that fails, so a player who is not in
    // college uses up no random draw. Both draws have to succeed, the first weighted by the
    // performance value.
    return IsInCollege(occupation) &&
           ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(occupation.PerformanceTotalValue()) &&
           SharedRandom().Next(8) == 1;
}

} // namespace TOVRENNA_FILES::Scripts
