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

struct Ages {
    int youngest;
    int oldest;
};

constexpr Ages WorkingAge{18, 54};
constexpr Ages SeniorAge{25, 59};

const CurrentOccupationData& PlayersOccupation()
{
    return *CharacterService::GET_MainCharacterData()->CharacterOccupationData();
}

// The size is drawn afresh before each member, so small groups are likelier than an even draw would make them.
CharacterList Group(int lower, int upper, const std::function<Person()>& create)
{
    CharacterList group;
    while (engine::Count(group) < SharedRandom().Next(lower, upper))
        group.push_back(create());
    return group;
}

Person Local(Ages ages, GenderType gender)
{
    const int age = SharedRandom().Next(ages.youngest, ages.oldest + 1);
    return LifeDataService::CreateRandomTovrennaCharacter(age, gender, CountryCodeType::None, "");
}

Person WithStartingLevel(Person person)
{
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(Chance::GetRandomizedStat(false));
    return person;
}

Person Adult(Kind kind, Section section, Ages ages)
{
    const Person person = Local(ages, LifeDataService::GenerateRandomGender());
    person->CharacterLoveData()->SetMaritalStatus(RelationshipService::DrawAdultMaritalStatus());
    Kin::Relate(person, kind, section);
    return WithStartingLevel(person);
}

// An adult who works where the player studies or works.
Person Staff(Kind kind, Section section, Ages ages, const std::string& title)
{
    const Person person = Adult(kind, section, ages);
    person->CharacterOccupationData()->SetOccupationTitle(title);
    person->CharacterOccupationData()->SetOccupationPlaceName(PlayersOccupation().OccupationPlaceName());
    return person;
}

// Those met behind bars, or picked as a target, are of the player's own gender.
Person OfPlayersGender(Kind kind, Section section, const std::string& title)
{
    const Person person = Local(WorkingAge, CharacterService::GET_MainCharacterData()->Gender());
    person->CharacterOccupationData()->SetOccupationTitle(title);
    Kin::Relate(person, kind, section);
    return person;
}

Person WithoutWorkplace(Person person)
{
    person->CharacterOccupationData()->SetOccupationPlaceName("");
    return person;
}

// Empty when the player's title is on no ladder.
std::string DrawRungOfPlayersCareer()
{
    const auto career =
        JobsData::FindCareer(CharacterService::GET_MainCharacterData()->CharacterOccupationData()->OccupationTitle());
    return career ? SharedRandom().Pick(career->Promotions())->Title() : "";
}

std::string DrawCoworkerTitle(const std::string& fallback)
{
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
    return Staff(Kind::Coworker, Section::Coworkers, WorkingAge, DrawCoworkerTitle(fallbackTitle));
}

Person Manager()
{
    const Person person =
        Staff(Kind::Manager, Section::Management, SeniorAge, SharedRandom().Pick(EmployeeTitlesData::ManagementTitles));
    CharacterPreconditionService::AddPreconditionOfCharacter(person, PreconditionRequiredType::Cond_PlayersBoss, false);
    return person;
}

Person PrisonGuard()
{
    const Person person = Adult(Kind::PrisonGuard, Section::PrisonGuards, WorkingAge);
    person->CharacterOccupationData()->SetOccupationTitle("Prison Guard");
    return person;
}

MaritalStatusType DrawClassmateStatus(int age)
{
    using enum MaritalStatusType;
    if (age >= 19 && SharedRandom().Next(5) != 2)
        return Married;
    if (age <= 15 || (age >= 19 && SharedRandom().Next(3) == 2))
        return Single;
    return Chance::GetRandom5050Chance() ? Single : InRelationship;
}

// A mature student sits among nineteen-year-olds.
Person Classmate()
{
    const int playersAge = CharacterService::GET_MainCharacterData()->Age();
    const int age = playersAge <= 22 ? playersAge : 19;
    const Person person = Local({age, age}, LifeDataService::GenerateRandomGender());
    person->CharacterPersonalData()->SetAge(std::max(age, 5));
    person->CharacterLoveData()->SetMaritalStatus(DrawClassmateStatus(age));
    Kin::Relate(person, Kind::Classmate, Section::Classmates);
    return WithStartingLevel(person);
}

Person PersonOfKind(Kind kind)
{
    using Titles = GeneralModelData::Data;
    switch (kind) {
    case Kind::Cellmate: return WithStartingLevel(OfPlayersGender(kind, Section::Cellmates, "Inmate"));
    case Kind::PrisonGuard: return PrisonGuard();
    case Kind::Coworker: return Coworker(PlayersOccupation().OccupationTitle());
    case Kind::Manager: return Manager();
    case Kind::Classmate: return Classmate();
    case Kind::Teacher:
        return Staff(kind, Section::Teachers, SeniorAge, SharedRandom().Pick(Titles::SchoolTeachersTypes));
    case Kind::Professor:
        return Staff(kind, Section::Professors, SeniorAge, SharedRandom().Pick(Titles::CollegeProfessorsTypes));
    default: return WithStartingLevel(New<TovrennaCharacter>());
    }
}

Person Candidate(BusinessEmployeeType type)
{
    const Person person = Adult(Kind::Employee, Section::Employees, {18, 31});
    person->CharacterOccupationData()->SetOccupationPlaceName(PlayersOccupation().OccupationPlaceName());

    const auto employee = New<BusinessEmployeeData>();
    employee->SetBiographyText(SharedRandom().Pick(BusinessInteractionTexts::EmployeeCandidateBioTexts));
    employee->SetTiredness(SharedRandom().Next(31));
    employee->SetWorkingOnComponent(BusinessSoftwareComponentType::None);
    for (const auto& job : BusinessEmployeeJobTitlesData::businessEmployeesJobsData()) {
        if (job.EmployeeType != type)
            continue;
        person->CharacterOccupationData()->SetOccupationTitle(std::string(job.Title));
        employee->SetEmployeeType(type);
        employee->SetRequiredBusinessItemType(job.RequiredBusinessItemType);
        employee->SetEfficiency(SharedRandom().Next(job.EfficiencyRange[0], job.EfficiencyRange[1]));
        employee->SetSalary(SharedRandom().Next(job.SalaryRange[0], job.SalaryRange[1]));
        employee->SetSkillComponents(job.SkillComponentTypes);
    }
    person->SetBusinessEmployeeData(employee);
    return person;
}

std::string DrawRoleOnSet(ActorProductionPlatformType platform)
{
    if (platform == ActorProductionPlatformType::Theater)
        return "";
    return SharedRandom().Pick(platform == ActorProductionPlatformType::Movie
                                   ? ProfessionActorDataTexts::MovieProductionTeamRoleTitles
                                   : ProfessionActorDataTexts::TVShowProductionTeamRoleTitles);
}

} // namespace

CharacterList RelationshipService::CreateCharactersByType(RelationshipType kind, int minCharacterCount,
                                                          int maxCharacterCount)
{
    return Group(minCharacterCount, maxCharacterCount, [=] { return PersonOfKind(kind); });
}

CharacterList RelationshipService::CreateCharactersByTypeCoworkers(int minCharacterCount, int maxCharacterCount,
                                                                   const std::string& jobTitleForJob,
                                                                   const std::string& workPlaceName)
{
    return Group(minCharacterCount, maxCharacterCount, [&] {
        const Person person = Coworker(jobTitleForJob);
        person->CharacterOccupationData()->SetOccupationPlaceName(workPlaceName);
        CharacterPreconditionService::AddPreconditionOfCharacter(
            person, PreconditionRequiredType::Cond_PlayersColleague, false);
        return person;
    });
}

CharacterList RelationshipService::CreateBusinessEmployeeCharacters(int minCharacterCount, int maxCharacterCount,
                                                                    BusinessEmployeeType employeeType)
{
    return Group(minCharacterCount, maxCharacterCount, [=] { return Candidate(employeeType); });
}

CharacterList RelationshipService::CreateCellmateOrPrisonGuardCharacters(int minCharacterCount, int maxCharacterCount,
                                                                         bool areCellmates)
{
    return Group(minCharacterCount, maxCharacterCount, [=] {
        const Person person = areCellmates ? OfPlayersGender(Kind::Cellmate, Section::Cellmates, "Cellmate")
                                           : OfPlayersGender(Kind::PrisonGuard, Section::PrisonGuards, "Prison Guard");
        return WithStartingLevel(WithoutWorkplace(person));
    });
}

CharacterList RelationshipService::CreateOutlawTargetCharacters(int minCharacterCount, int maxCharacterCount)
{
    // The targets are of the player's gender, and so are the titles that they are given.
    const bool female = CharacterService::GET_MainCharacterData()->IsFemale();
    std::vector<std::string> titles;
    std::ranges::copy_if(OutlawTargetsData::OutlawTargetTitles, std::back_inserter(titles),
                         [female](const std::string& title) { return OutlawTargetsData::Fits(title, female); });
    return Group(minCharacterCount, maxCharacterCount, [titles] {
        return WithoutWorkplace(OfPlayersGender(Kind::Professor, Section::Other, SharedRandom().Pick(titles)));
    });
}

CharacterList RelationshipService::CreateActorProductionTeamCharactersByType(RelationshipType kind,
                                                                             ActorProductionPlatformType platform,
                                                                             int minCharacterCount,
                                                                             int maxCharacterCount)
{
    return Group(minCharacterCount, maxCharacterCount, [=] {
        return kind == Kind::ActorProductionTeam ? Staff(kind, Section::Coworkers, WorkingAge, DrawRoleOnSet(platform))
                                                 : WithStartingLevel(New<TovrennaCharacter>());
    });
}

// A band of any genre may have any line-up, two drummers included.
CharacterList RelationshipService::CreateMusicianMusicBandMemberCharactersByType(MusicGenreType, int minCharacterCount,
                                                                                 int maxCharacterCount)
{
    return Group(minCharacterCount, maxCharacterCount, [] {
        const std::string role(engine::NameOf(TovrennaUtilities::GetRandomEnumValue<MusicianCareerType>()));
        return Staff(Kind::MusicianBandMember, Section::Coworkers, WorkingAge, role);
    });
}

Person RelationshipService::CreateBossAtWork()
{
    return Staff(Kind::Boss, Section::Management, SeniorAge, SharedRandom().Pick(EmployeeTitlesData::BossTitles));
}

Person RelationshipService::CreateActorDirector()
{
    return Staff(Kind::ActorDirector, Section::Management, SeniorAge, "Director");
}

Person RelationshipService::CreateActorAgentManager()
{
    return Staff(Kind::ActorAgentManager, Section::Management, SeniorAge, "Acting Agent");
}

Person RelationshipService::CreateHeadTeacher()
{
    return Staff(Kind::Headteacher, Section::Teachers, SeniorAge, "Headteacher");
}

Person RelationshipService::CreatePrincipal()
{
    return Staff(Kind::Principal, Section::Professors, SeniorAge, "Principal");
}

Person RelationshipService::CreateStranger(GenderType gender)
{
    const Person person = Local({18, 34}, gender);
    person->CharacterLoveData()->SetMaritalStatus(DrawAdultMaritalStatus());
    Kin::Relate(person, Kind::Stranger, Section::Other);
    return person;
}

Person RelationshipService::CreateSimpleStranger(GenderType gender, CountryCodeType country, int age)
{
    const Person person = LifeDataService::CreateRandomTovrennaCharacter(age, gender, country, "");
    Kin::Relate(person, Kind::Stranger, Section::Other);
    return person;
}

Person RelationshipService::CreatePersonnel(GenderType gender, int age)
{
    const Person person = Local({age, age}, gender);
    person->CharacterStatsData()->SetHealth(100);
    Kin::Relate(person, Kind::WarlordPersonnel, Section::Other);
    return person;
}

} // namespace TOVRENNA_FILES::Scripts
