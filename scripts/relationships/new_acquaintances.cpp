// The part of RelationshipService that creates the people met outside the family.
#include "scripts/acting/records/actor_profession.h"
#include "scripts/acting/texts/profession_actor_data_texts.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/business/records/business_employee_job_titles_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/employee_titles_data.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/music/records/music_types.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/records/tovrenna_job.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/outlaw_targets_data.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Chance = ProbabilityAndRandomizerService;
using Kind = RelationshipType;
using Person = Ref<TovrennaCharacter>;
using Section = RelationshipSectionType;

// Both ends are included, as Local adds one to the oldest age before it draws.
struct Ages {
    int youngest;
    int oldest;
};

constexpr Ages WorkingAge{18, 54};
constexpr Ages SeniorAge{25, 59};

// Refers to the player's own record, so a caller sees the job or school as it is at that moment.
const CurrentOccupationData& PlayersOccupation()
{
    return *CharacterService::GET_MainCharacterData()->CharacterOccupationData();
}

// The size is drawn afresh before each member, so small groups are likelier than an even draw would make them.
CharacterList Group(int lower, int upper, const std::function<Person()>& create)
{
    CharacterList group;
    // The upper bound of Next is left out, so the largest group is one less than upper. With 2 and
    // 5 the draws are 2, 3 or 4: two members are certain, the group stops at two in 3 cases of 9,
    // at three in 4 and at four in 2.
    while (engine::Count(group) < SharedRandom().Next(lower, upper))
        group.push_back(create());
    return group;
}

Person Local(int age, GenderType gender)
{
    return LifeDataService().CreateRandomTovrennaCharacter(age, gender, CountryCodeType::None, "");
}

Person Local(Ages ages, GenderType gender)
{
    // The added one lets the oldest age come up: WorkingAge draws with Next(18, 55), which gives
    // 18 to 54.
    return Local(SharedRandom().Next(ages.youngest, ages.oldest + 1), gender);
}

// Anyone met: a gender, then an age, then the person.
Person Met(Ages ages)
{
    const GenderType gender = LifeDataService().GenerateRandomGender();
    return Local(ages, gender);
}

// Changes the person passed in and hands the same one back, so that calls can be nested. Candidate
// ignores the result and still gets the change.
Person WithStartingLevel(Person person)
{
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(Chance().GetRandomizedStat(false));
    return person;
}

// Takes no account of age, so it is meant for adults; those who pass through it are drawn from 18
// up. Classmates, who may be children, use DrawClassmateStatus instead.
void DrawAdultStatus(const Person& person)
{
    person->CharacterLoveData()->SetMaritalStatus(RelationshipService().DrawAdultMaritalStatus());
}

// Working where the player studies or works.
void Employ(const Person& person, const std::string& title)
{
    // The place is read from the player at the time of the call, so the player's job or school has
    // to be set before the person is made.
    person->CharacterOccupationData()->SetOccupationTitle(title);
    person->CharacterOccupationData()->SetOccupationPlaceName(PlayersOccupation().OccupationPlaceName());
}

// Someone met at the player's school or work: the title is drawn once the person is made, before the marital status.
Person Staff(Kind kind, Section section, Ages ages, const std::function<std::string()>& title)
{
    const Person person = Met(ages);
    // The title comes as a function and is called once for each person, so that every member of a
    // group gets a draw of their own.
    Employ(person, title());
    DrawAdultStatus(person);
    Kin::Relate(person, kind, section);
    return WithStartingLevel(person);
}

// One of a kind, met alone: married or not before the title.
Person Single(Kind kind, Section section, const std::function<std::string()>& title)
{
    const Person person = Met(SeniorAge);
    // The same steps as in Staff but for this order. Merging the two would change which random
    // draw feeds the status and which feeds the title.
    DrawAdultStatus(person);
    Employ(person, title());
    Kin::Relate(person, kind, section);
    return WithStartingLevel(person);
}

std::function<std::string()> Fixed(std::string title)
{
    // The text is moved into the function, which then owns it and does not depend on the argument.
    return [title = std::move(title)] { return title; };
}

template <class List>
std::function<std::string()> AnyOf(const List& titles)
{
    // Only a reference to the list is kept, so the list must outlive the function. Nothing is
    // drawn until the function is called.
    return [&titles] { return std::string(SharedRandom().Pick(titles)); };
}

// Those met behind bars, or picked as a target, are of the player's own gender.
Person OfPlayersGender(Kind kind, Section section, const std::function<std::string()>& title)
{
    // Neither a marital status nor a starting level is drawn. Callers that want the level, as for
    // cellmates and guards, wrap the result in WithStartingLevel.
    const Person person = Local(WorkingAge, CharacterService::GET_MainCharacterData()->Gender());
    person->CharacterOccupationData()->SetOccupationTitle(title());
    Kin::Relate(person, kind, section);
    return person;
}

Person WithoutWorkplace(Person person)
{
    person->CharacterOccupationData()->SetOccupationPlaceName("");
    return person;
}

// Empty when the player's title is on no ladder, or on one without rungs.
std::string DrawRungOfPlayersCareer()
{
    // Every rung of the ladder can come up, whatever the player's own position on it. The career
    // is tested before its promotions are read, as the title may belong to none.
    const auto career =
        FindCareer(CharacterService::GET_MainCharacterData()->CharacterOccupationData()->OccupationTitle());
    return career && !career->Promotions().empty() ? SharedRandom().Pick(career->Promotions())->Title() : "";
}

std::string DrawCoworkerTitle(const std::string& fallback)
{
    // Of the fifteen values, 0 to 2 give the fallback, 3 to 5 a general title and 6 to 14 a rung
    // of the player's career. A player on no ladder turns that last part into the fallback too,
    // which then covers 12 cases of 15.
    const int draw = SharedRandom().Next(15);
    if (draw < 3)
        return fallback;
    if (draw < 6)
        return SharedRandom().Pick(EmployeeTitlesData::EmployeeTitles);
    const std::string rung = DrawRungOfPlayersCareer();
    return rung.empty() ? fallback : rung;
}

Person Coworker(const std::string& fallbackTitle)
{
    // Staff calls the title function before it returns, so holding the fallback by reference is
    // enough.
    return Staff(Kind::Coworker, Section::Coworkers, WorkingAge, [&] { return DrawCoworkerTitle(fallbackTitle); });
}

Person Manager()
{
    const Person person =
        Staff(Kind::Manager, Section::Management, SeniorAge, AnyOf(EmployeeTitlesData::ManagementTitles));
    // The condition is what ties this person to the player as a boss; the kind alone says only
    // Manager.
    CharacterPreconditionService().AddPreconditionOfCharacter(person, PreconditionRequiredType::Cond_PlayersBoss,
                                                              false);
    return person;
}

Person PrisonGuard()
{
    // This guard may be of either gender and has a marital status drawn. The guards of
    // CreateCellmateOrPrisonGuardCharacters instead share the player's gender and have no status
    // drawn.
    const Person person = Met(WorkingAge);
    person->CharacterOccupationData()->SetOccupationTitle("Prison Guard");
    DrawAdultStatus(person);
    Kin::Relate(person, Kind::PrisonGuard, Section::PrisonGuards);
    return WithStartingLevel(person);
}

// Up to 15 the answer is Single without a draw, and from 16 to 18 it is an even choice between
// Single and InRelationship. From 19 on, four in five are married. Of the rest, a third are single
// at once and the others split evenly, so 15 such classmates come to about 12 married, 2 single
// and 1 in a relationship.
MaritalStatusType DrawClassmateStatus(int age)
{
    using enum MaritalStatusType;
    if (age >= 19 && SharedRandom().Next(5) != 2)
        return Married;
    if (age <= 15 || (age >= 19 && SharedRandom().Next(3) == 2))
        return Single;
    return Chance().GetRandom5050Chance() ? Single : InRelationship;
}

// A mature student sits among nineteen-year-olds.
Person Classmate(GenderType gender)
{
    const int playersAge = CharacterService::GET_MainCharacterData()->Age();
    // A player of 22 gets classmates of 22, a player of 23 gets classmates of 19.
    const int age = playersAge <= 22 ? playersAge : 19;
    const Person person = Local(age, gender);
    // Five is the lowest age a classmate can have: for a player of 3, the person is created at 3
    // and then raised to 5. The status drawn from the lower age is the same, Single.
    person->CharacterPersonalData()->SetAge(std::max(age, 5));
    person->CharacterLoveData()->SetMaritalStatus(DrawClassmateStatus(age));
    Kin::Relate(person, Kind::Classmate, Section::Classmates);
    return WithStartingLevel(person);
}

// Every person of the kind-driven group has a gender drawn first, even those who then take the player's or none.
Person PersonOfKind(Kind kind)
{
    using Titles = GeneralModelData::Data;
    switch (kind) {
    case Kind::Cellmate:
        LifeDataService().GenerateRandomGender();
        return WithStartingLevel(OfPlayersGender(kind, Section::Cellmates, Fixed("Inmate")));
    case Kind::PrisonGuard: return PrisonGuard();
    // The fallback is the player's own title, so many coworkers hold the same job as the player.
    case Kind::Coworker: return Coworker(PlayersOccupation().OccupationTitle());
    case Kind::Manager: return Manager();
    case Kind::Classmate: return Classmate(LifeDataService().GenerateRandomGender());
    case Kind::Teacher: return Staff(kind, Section::Teachers, SeniorAge, AnyOf(Titles::SchoolTeachersTypes));
    case Kind::Professor: return Staff(kind, Section::Professors, SeniorAge, AnyOf(Titles::CollegeProfessorsTypes));
    // A kind without a case yields a blank person with a starting level but no kind or section.
    // This counts on a new TovrennaCharacter having its relationships data already.
    default: LifeDataService().GenerateRandomGender(); return WithStartingLevel(New<TovrennaCharacter>());
    }
}

Person Candidate(BusinessEmployeeType type, const BusinessEmployeeJobTitlesData& jobs)
{
    // Candidates are 18 to 31, younger as a group than the coworkers.
    const Person person = Met({18, 31});
    person->CharacterOccupationData()->SetOccupationPlaceName(PlayersOccupation().OccupationPlaceName());
    DrawAdultStatus(person);
    Kin::Relate(person, Kind::Employee, Section::Employees);
    WithStartingLevel(person);

    const auto employee = New<BusinessEmployeeData>();
    employee->SetBiographyText(SharedRandom().Pick(BusinessInteractionTexts::EmployeeCandidateBioTexts));
    employee->SetTiredness(SharedRandom().Next(31));
    employee->SetWorkingOnComponent(BusinessSoftwareComponentType::None);
    // The whole table is walked with no early stop. If several rows have the wanted type, each
    // overwrites the one before and the last stands. If none has it, title, pay, efficiency and
    // skills are left unset.
    for (const auto& job : jobs.businessEmployeesJobsData) {
        if (job.EmployeeType != type)
            continue;
        person->CharacterOccupationData()->SetOccupationTitle(job.Title);
        employee->SetEmployeeType(type);
        employee->SetRequiredBusinessItemType(job.RequiredBusinessItemType);
        // The second number of a range is itself never drawn: a range of 40 to 60 gives 40 to 59.
        // The salary works the same way.
        employee->SetEfficiency(SharedRandom().Next(job.EfficiencyRange[0], job.EfficiencyRange[1]));
        employee->SetSalary(SharedRandom().Next(job.SalaryRange[0], job.SalaryRange[1]));
        employee->SetSkillComponents(job.SkillComponentTypes);
    }
    person->SetBusinessEmployeeData(employee);
    return person;
}

std::string DrawRoleOnSet(ActorProductionPlatformType platform)
{
    if (platform == ActorProductionPlatformType::Movie)
        return SharedRandom().Pick(ProfessionActorDataTexts::MovieProductionTeamRoleTitles);
    if (platform == ActorProductionPlatformType::TV)
        return SharedRandom().Pick(ProfessionActorDataTexts::TVShowProductionTeamRoleTitles);
    // Any other platform has no list of roles, and the title is left empty.
    return "";
}

// The career kinds in a fresh order: each takes a random key, and the keys are sorted.
std::vector<std::string> ShuffledCareerKinds()
{
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& kind : MusicianTexts().MusicianCareerTypes)
        keyed.emplace_back(SharedRandom().Next(), kind);
    // Only the keys are compared, and equal keys keep the order of the table. Kinds A, B and C
    // with keys 70, 10 and 40 come out as B, C, A.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> kinds;
    for (auto& [key, kind] : keyed)
        kinds.push_back(std::move(kind));
    return kinds;
}

} // namespace

CharacterList RelationshipService::CreateCharactersByType(RelationshipType kind, int minCharacterCount,
                                                          int maxCharacterCount)
{
    // The people are only made and returned; adding them to the player's list is up to the caller.
    // As Group leaves out its upper bound, maxCharacterCount is one more than the largest possible
    // size.
    return Group(minCharacterCount, maxCharacterCount, [=] { return PersonOfKind(kind); });
}

CharacterList RelationshipService::CreateCharactersByTypeCoworkers(int minCharacterCount, int maxCharacterCount,
                                                                   const std::string& jobTitleForJob,
                                                                   const std::string& workPlaceName)
{
    return Group(minCharacterCount, maxCharacterCount, [&] {
        const Person person = Coworker(jobTitleForJob);
        // Replaces the player's current workplace, which Employ has just filled in, so the group
        // can belong to a job other than the player's own.
        person->CharacterOccupationData()->SetOccupationPlaceName(workPlaceName);
        // Coworkers made through CreateCharactersByType do not get this condition.
        CharacterPreconditionService().AddPreconditionOfCharacter(
            person, PreconditionRequiredType::Cond_PlayersColleague, false);
        return person;
    });
}

CharacterList RelationshipService::CreateBusinessEmployeeCharacters(int minCharacterCount, int maxCharacterCount,
                                                                    BusinessEmployeeType employeeType)
{
    // One table for the batch: candidates who take the same job share its skills list.
    const BusinessEmployeeJobTitlesData jobs;
    return Group(minCharacterCount, maxCharacterCount, [&] { return Candidate(employeeType, jobs); });
}

CharacterList RelationshipService::CreateCellmateOrPrisonGuardCharacters(int minCharacterCount, int maxCharacterCount,
                                                                         bool areCellmates)
{
    return Group(minCharacterCount, maxCharacterCount, [=] {
        const Person person = areCellmates
                                  ? OfPlayersGender(Kind::Cellmate, Section::Cellmates, Fixed("Cellmate"))
                                  : OfPlayersGender(Kind::PrisonGuard, Section::PrisonGuards, Fixed("Prison Guard"));
        // The level is added last, on a person whose kind and section are already set.
        return WithStartingLevel(WithoutWorkplace(person));
    });
}

CharacterList RelationshipService::CreateOutlawTargetCharacters(int minCharacterCount, int maxCharacterCount)
{
    // The targets are of the player's gender, and so are the titles that they are given: a "Waitress" is never a man.
    const bool female = CharacterService::GET_MainCharacterData()->IsFemale();
    // Filtered once for the whole group, as the player's gender does not change while it is made.
    std::vector<std::string> titles;
    std::ranges::copy_if(OutlawTargetsData::OutlawTargetTitles, std::back_inserter(titles),
                         [female](const std::string& title) { return OutlawTargetsData::Fits(title, female); });
    // The function takes its own copy of the titles, and AnyOf refers to that copy while each
    // target is made. Targets get no starting level.
    return Group(minCharacterCount, maxCharacterCount, [titles] {
        return WithoutWorkplace(OfPlayersGender(Kind::Professor, Section::Other, AnyOf(titles)));
    });
}

CharacterList RelationshipService::CreateActorProductionTeamCharactersByType(RelationshipType kind,
                                                                             ActorProductionPlatformType platform,
                                                                             int minCharacterCount,
                                                                             int maxCharacterCount)
{
    return Group(minCharacterCount, maxCharacterCount, [=] {
        // Only this kind has roles to draw from. Any other gets a blank person with a level, as in
        // the default case of PersonOfKind.
        if (kind == Kind::ActorProductionTeam)
            return Staff(kind, Section::Coworkers, WorkingAge, [=] { return DrawRoleOnSet(platform); });
        LifeDataService().GenerateRandomGender();
        return WithStartingLevel(New<TovrennaCharacter>());
    });
}

// A band of any genre may have any line-up, two drummers included.
CharacterList RelationshipService::CreateMusicianMusicBandMemberCharactersByType(MusicGenreType, int minCharacterCount,
                                                                                 int maxCharacterCount)
{
    // Counts members across the calls; it is captured by reference so that each call sees the next
    // number.
    int number = 0;
    return Group(minCharacterCount, maxCharacterCount, [&number] {
        const int member = number++;
        // Member 0 takes the first kind of a shuffle, member 1 the second kind of another shuffle,
        // and so on, which is how titles can repeat. The call to at throws once there are more
        // members than career kinds, so maxCharacterCount must stay within that number plus one.
        return Staff(Kind::MusicianBandMember, Section::Coworkers, WorkingAge,
                     [member] { return ShuffledCareerKinds().at(member); });
    });
}

Person RelationshipService::CreateBossAtWork()
{
    // Unlike Manager, this adds no Cond_PlayersBoss condition; a caller that needs it has to add
    // it.
    return Single(Kind::Boss, Section::Management, AnyOf(EmployeeTitlesData::BossTitles));
}

Person RelationshipService::CreateActorDirector()
{
    return Single(Kind::ActorDirector, Section::Management, Fixed("Director"));
}

Person RelationshipService::CreateActorAgentManager()
{
    return Single(Kind::ActorAgentManager, Section::Management, Fixed("Acting Agent"));
}

Person RelationshipService::CreateHeadTeacher()
{
    return Single(Kind::Headteacher, Section::Teachers, Fixed("Headteacher"));
}

Person RelationshipService::CreatePrincipal()
{
    return Single(Kind::Principal, Section::Professors, Fixed("Principal"));
}

Person RelationshipService::CreateStranger(GenderType gender)
{
    // The caller picks the gender, and only the age, 18 to 34, is drawn. No starting level is set.
    const Person person = Local({18, 34}, gender);
    person->CharacterLoveData()->SetMaritalStatus(DrawAdultMaritalStatus());
    Kin::Relate(person, Kind::Stranger, Section::Other);
    return person;
}

Person RelationshipService::CreateSimpleStranger(GenderType gender, CountryCodeType country, int age)
{
    // The age is the caller's and may be a child's, so no adult marital status is drawn, unlike in
    // CreateStranger.
    const Person person = LifeDataService().CreateRandomTovrennaCharacter(age, gender, country, "");
    Kin::Relate(person, Kind::Stranger, Section::Other);
    return person;
}

Person RelationshipService::CreatePersonnel(GenderType gender, int age)
{
    const Person person = Local(age, gender);
    // Full health replaces whatever the person was created with. Title, workplace and marital
    // status are not touched.
    person->CharacterStatsData()->SetHealth(100);
    Kin::Relate(person, Kind::WarlordPersonnel, Section::Other);
    return person;
}

} // namespace TOVRENNA_FILES::Scripts
