// The part of LifeEventService that takes people through school and work.
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/relationships/kin.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Life = LifeEventService;
using Person = Life::Person;

// Every call makes a new draw, so two rolls on the same stat may disagree. Code that needs one
// answer twice has to keep it in a variable.
constexpr auto HighRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(statValue);
};
constexpr auto LowRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(statValue);
};

// The person is dereferenced without a test, so callers must pass one that is set and has an
// occupation record.
const CurrentOccupationData& OccupationOf(const Person& person)
{
    return *person->CharacterOccupationData();
}

bool Attends(const Person& person, EducationType stage)
{
    // The stage counts only while education is active; a stage left on the record does not make
    // someone a pupil.
    return OccupationOf(person).IsEducationActive() && OccupationOf(person).EducationType() == stage;
}

bool Completes(const Person& person, EducationType stage, int years)
{
    // The years must match exactly. With two years asked for, someone in a third year does not
    // complete the stage.
    return Attends(person, stage) && OccupationOf(person).YearsActive() == years;
}

bool IsCalledJobless(const Person& person)
{
    // Joblessness is read from the title's text, in any letter case and anywhere within it, so a
    // change to that wording would also change the work, promotion and firing tests built on this
    // one.
    return engine::Contains(engine::ToLower(OccupationOf(person).OccupationTitle()), "jobless");
}

bool ShowsPromise(const Person& person)
{
    const CharacterStatsData& stats = *person->CharacterStatsData();
    // The rolls stop as soon as the answer is known: Ambition is rolled only after Intellect
    // succeeds, and Discipline only when all before it has failed. The number of draws therefore
    // varies from call to call.
    return (HighRoll(stats.Intellect()) && HighRoll(stats.Ambition())) || HighRoll(stats.Professionalism()) ||
           HighRoll(stats.Discipline());
}

// "as Baker in Crumbs Ltd"; to a minor, a post for adults only is only "at Crumbs Ltd".
std::string Post(const Person& person)
{
    // The post is read from the person's current record, so a new job must be assigned before this
    // is called, and an old one must be described before it is replaced.
    const std::string& title = OccupationOf(person).OccupationTitle();
    const std::string& place = OccupationOf(person).OccupationPlaceName();
    // The age tested is the player's, who reads the line, not that of the person holding the post.
    if (IsForAdultsOnly(title) && !AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age()))
        return "at " + place;
    return fmt::format("as {} in {}", title, place);
}

// A line ends in one full stop: a firm whose name ends in its own, as "Bolt Inc.", ends the line with it, where
// adding another gave "in Bolt Inc..", a slip of the shown line put right.
void Tell(Life::Log& log, const Person& person, std::string_view deed)
{
    // The deed is passed without its full stop, and without the person, whose mention is put in
    // front here.
    std::string line = fmt::format("My {} {}", Kin::Mention(person), deed);
    log.push_back(line.ends_with('.') ? line : line + '.');
}

// Returns how the graduate's line goes on: "graduated college." alone, or with " and got a job as" or " and got part
// time work as" and the post.
std::string LookForFirstJob(Life& life, const Person& person, bool showsPromise)
{
    // Work is assigned before the line is built in each branch, because Post describes whatever
    // the record holds at that moment.
    if (showsPromise) {
        life.MakeCharacter_GetFullTimeWork(person);
        return " and got a job " + Post(person);
    }
    // Responsibility is rolled only for those without promise. When it fails too, the person is
    // made jobless and the empty ending leaves the graduation to be told alone.
    if (HighRoll(person->CharacterStatsData()->Responsibility())) {
        life.MakeCharacter_GetPartTimeWork(person);
        return " and got part time work " + Post(person);
    }
    life.MakeCharacter_Jobless(person);
    return "";
}

CountryCodeType PlayersCountry()
{
    // Relatives' jobs are drawn for the country the player lives in, whatever country the
    // relative's own record names.
    return CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode();
}

} // namespace

bool LifeEventService::CheckIfCharacter_IsChild(const Person& person)
{
    // A five-year-old already at school is no longer a child here, while one not yet enrolled
    // passes both this test and the one for starting primary school.
    return person->Age() <= 5 && !OccupationOf(person).IsEducationActive();
}

bool LifeEventService::CheckIfCharacter_IsInPrimarySchool(const Person& person)
{
    return Attends(person, EducationType::PrimarySchool);
}

bool LifeEventService::CheckIfCharacter_IsInSecondarySchool(const Person& person)
{
    return Attends(person, EducationType::SecondarySchool);
}

bool LifeEventService::CheckIfCharacter_IsInHighSchool(const Person& person)
{
    return Attends(person, EducationType::HighSchool);
}

bool LifeEventService::CheckIfCharacter_IsInCollege(const Person& person)
{
    return Attends(person, EducationType::College);
}

bool LifeEventService::CheckIfCharacter_HasFullTimeWork(const Person& person)
{
    // Someone with both jobs active counts as a part-time worker only. Promotion and firing start
    // from this test, so they pass such a person over.
    return OccupationOf(person).IsFullTimeJobActive() && !OccupationOf(person).IsPartTimeJobActive() &&
           !IsCalledJobless(person);
}

bool LifeEventService::CheckIfCharacter_HasPartTimeWork(const Person& person)
{
    return OccupationOf(person).IsPartTimeJobActive() && !IsCalledJobless(person);
}

bool LifeEventService::CheckIfCharacter_IsJobless(const Person& person)
{
    const CurrentOccupationData& occupation = OccupationOf(person);
    return person->Age() >= 15 && IsCalledJobless(person) &&
           !(occupation.IsEducationActive() && occupation.IsPartTimeJobActive() && occupation.IsFullTimeJobActive());
}

bool LifeEventService::CheckIfCharacter_IsTimeToMove_FromChildToPrimarySchool(const Person& person)
{
    return person->Age() == 5 && !OccupationOf(person).IsEducationActive();
}

bool LifeEventService::CheckIfCharacter_IsTimeToMove_FromPrimaryToSecondarySchool(const Person& person)
{
    // Age and years must both fit in the same year. The stages chain from a start at 5: six years
    // lead to 11, five more to 16, and two more to 18.
    return person->Age() == 11 && Completes(person, EducationType::PrimarySchool, 6);
}

bool LifeEventService::CheckIfCharacter_IsTimeToMove_FromSecondaryToHighSchool(const Person& person)
{
    return person->Age() == 16 && Completes(person, EducationType::SecondarySchool, 5);
}

bool LifeEventService::CheckIfCharacter_IsTimeToGraduate_HighSchool(const Person& person)
{
    return person->Age() == 18 && Completes(person, EducationType::HighSchool, 2);
}

bool LifeEventService::CheckIfCharacter_IsTimeToGraduate_College(const Person& person)
{
    // College has no age condition, so it can be finished at any age once the fourth year is
    // reached.
    return Completes(person, EducationType::College, 4);
}

bool LifeEventService::CheckIfCharacter_IsTimeToRetire(const Person& person)
{
    // The title is compared exactly, capital included, and keeps a pensioner from being retired
    // again. The first age that qualifies is 65.
    return person->Age() > 64 && OccupationOf(person).OccupationTitle() != "Pensioner";
}

bool LifeEventService::CheckIfCharacter_NeedsToBePromotedAtWork(const Person& person)
{
    if (!CheckIfCharacter_HasFullTimeWork(person))
        return false;
    const bool isOnMerit = _probabilityAndRandomizerService.GetRandom5050Chance();
    // One path rolls on performance, the other looks only at years. Someone with three years in
    // the job can rise only by merit, while at four years the second path always promotes.
    return isOnMerit ? HighRoll(OccupationOf(person).PerformanceTotalValue()) : OccupationOf(person).YearsActive() > 3;
}

bool LifeEventService::CheckIfCharacter_NeedsToBeFiredFromWork(const Person& person)
{
    if (!CheckIfCharacter_HasFullTimeWork(person))
        return false;
    const CharacterStatsData& stats = *person->CharacterStatsData();
    const bool givesCause =
        (LowRoll(OccupationOf(person).PerformanceTotalValue()) && LowRoll(stats.Professionalism())) ||
        LowRoll(stats.Loyalty()) || LowRoll(stats.Responsibility()) || LowRoll(stats.Discipline());
    // A cause alone is not enough: one outcome in three must also come up, and it is drawn only
    // when there is a cause.
    return givesCause && _probabilityAndRandomizerService.RandomizerRandom().Next(3) == 1;
}

void LifeEventService::MakeCharacter_Move_FromChildToPrimarySchool(const Person& person)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::PrimarySchool, person, false);
}

void LifeEventService::MakeCharacter_Move_FromPrimaryToSecondarySchool(const Person& person)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::SecondarySchool, person, false);
}

void LifeEventService::MakeCharacter_Move_FromSecondaryToHighSchool(const Person& person)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::HighSchool, person, false);
}

void LifeEventService::MakeCharacter_Move_FromHighSchoolToCollege(const Person& person)
{
    EducationDataService().MakeCharacterStartEducation(EducationType::College, person, false);
}

void LifeEventService::MakeCharacter_GetFullTimeWork(const Person& person)
{
    OccupationDataService().MakeCharacterOccupation_GetRandomFullTimeWork(person, PlayersCountry(), false);
}

void LifeEventService::MakeCharacter_GetPartTimeWork(const Person& person)
{
    OccupationDataService().MakeCharacterOccupation_GetRandomPartTimeWork(person, PlayersCountry(), false);
}

void LifeEventService::MakeCharacter_Jobless(const Person& person)
{
    OccupationDataService().MakeCharacterOccupation_Jobless(person, false);
}

void LifeEventService::ProcessOccupationWhenJobless(const Person& person, Log& log)
{
    if (person->Age() < 15)
        return;
    // Unlike a new graduate, a jobless person of 15 or more always leaves here with work; the roll
    // decides only between full time and part time.
    if (ShowsPromise(person)) {
        MakeCharacter_GetFullTimeWork(person);
        Tell(log, person, "got a job " + Post(person));
    } else {
        MakeCharacter_GetPartTimeWork(person);
        Tell(log, person, "got part-time work " + Post(person));
    }
}

void LifeEventService::ProcessOccupationAfterHighSchool(ParseCharacterRelationshipTypeService& relations,
                                                        const Person& person, Log& log)
{
    // The relation changes only the wording of the line, not what the graduate goes on to do.
    const std::string graduated =
        relations.IsCharacter_MyChild(person->RelationType()) ? "graduated school" : "graduated high school";
    // Rolled once and kept, so that the choice of college and the search for a job rest on the
    // same answer.
    const bool showsPromise = ShowsPromise(person);
    // Ambition must be strictly greater. With promise, Ambition 70 and Professionalism 60 lead to
    // college, while 60 and 60 lead to a full-time job.
    if (showsPromise && person->CharacterStatsData()->Ambition() > person->CharacterStatsData()->Professionalism()) {
        MakeCharacter_Move_FromHighSchoolToCollege(person);
        Tell(log, person, graduated + " and started college");
    } else {
        Tell(log, person, graduated + LookForFirstJob(*this, person, showsPromise));
    }
}

void LifeEventService::ProcessOccupationAfterCollege(const Person& person, Log& log)
{
    // The job search changes the record while the sentence is being put together, so the line
    // tells of the post just given.
    Tell(log, person, "graduated college" + LookForFirstJob(*this, person, ShowsPromise(person)));
}

void LifeEventService::MakeCharacterPensioner(const Person& person, Log& log)
{
    // This must come before the pension is set below, since Post needs the job that is being left.
    // Someone neither working nor jobless, such as a student, becomes a pensioner with no line in
    // the log.
    if (OccupationOf(person).IsPartTimeJobActive() || OccupationOf(person).IsFullTimeJobActive())
        Tell(log, person, "retired " + Post(person));
    else if (CheckIfCharacter_IsJobless(person))
        Tell(log, person, "has retired");
    OccupationDataService().MakeCharacterOccupation_Pensioner(person, false);
}

} // namespace TOVRENNA_FILES::Scripts
