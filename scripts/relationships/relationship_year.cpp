// The part of RelationshipService that takes everyone through a year.
#include "scripts/acting/records/actor_profession.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_constants.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Life = LifeEventService;
using Log = std::vector<std::string>;
using Person = Ref<TovrennaCharacter>;

// Colleagues, classmates and the like have no years together to count; the family do, third among the year's steps.
void PassYear(const Person& person, bool countsYearsTogether = false)
{
    CharacterStatsDataService stats;
    RelationshipService relationships;
    OccupationDataService occupations;
    CharacterService().AgeUpCharacter(person);
    CharacterService().DropFertilityStatForFemaleCharacterGradually(person);
    if (countsYearsTogether)
        relationships.IncreaseLoveYearTogether(person);
    stats.RandomizeCharacterStatsLittleChange(person);
    stats.RandomizeCharacterRelationshipWithMainCharacterStatLittleChange(person);
    occupations.IncreaseYearAtCurrentOccupation(person);
    occupations.RandomizeCharacterOccupationProgressStatsLittleChange(person);
    FinancesDataService().ProcessYearlyFinances(person);
    relationships.MakeAllLovingCharacterCheckAndSet(person->CharacterRelationshipsData());
}

void PassFamilyYear(const Person& person)
{
    PassYear(person, true);
}

void LiveOwnLife(Life& life, const Person& person, Log& log)
{
    RelationshipService().CheckIfNeedToProgressOccupation(person, log, life);
    if (life.CheckIfCharacter_CanStartDating(person))
        life.ProcessLoveRelationshipOfCharacter(person, log);
    life.CheckIfNeedToEndRelationshipWithCharacter(person);
    life.CheckIfNeedToMakeBaby(person);
    if (life.CheckIfCharacter_CanRentHouseAndMoveOut(person))
        life.MakeCharacterMoveOutFromHouse(person, log);
}

// A descendant's whole household has its year. Of anyone else's only the partner grows older, so that a young couple
// comes of age together: a partner left at sixteen while a brother or sister turns eighteen and more would pair an
// adult with a minor, which no romance in the game may do.
// Outsiders only: the player, who may be listed in a child's own circle, has had the year already, and a second one
// would age the player twice.
void PassYearOfHousehold(const Person& head)
{
    if (Kin::IsDescendant(head->RelationType())) {
        for (const Person& member : engine::Where(head->RelationshipsList(), Kin::IsOutsider))
            PassFamilyYear(member);
    } else if (const Person partner = head->CharacterLoveData()->PartnerCharacter();
               partner && partner->IsAlive() && Kin::IsOutsider(partner)) {
        CharacterService().AgeUpCharacter(partner);
    }
}

void PassYearOfRelatives(Life& life, const MainCharacter& player, Log& log)
{
    // The list may grow on the way.
    for (size_t index = 0; index < player.RelationshipsList().size(); ++index) {
        const Person person = player.RelationshipsList()[index];
        if (!person->IsAliveAndActive())
            continue;
        PassFamilyYear(person);
        if (std::string cause; life.CheckIfCharacter_IsTimeToDie(person, cause)) {
            life.MakeCharacterDead(person, cause);
            continue;
        }
        // The household has its year before the person's own events, not after them, for the age rule: a partner
        // found this year is made at an age fit to date the person, and aged again in the same pass a partner of
        // seventeen would be eighteen beside a seventeen-year-old, an adult paired with a minor.
        PassYearOfHousehold(person);
        LiveOwnLife(life, person, log);
    }
}

// Those who have become friends or lovers have had their year with the relatives.
void PassYearOfGroup(const CharacterList& group)
{
    for (const Person& person : group)
        if (person->IsAliveAndActive() && !Relations().IsCharacterInRelationshipsListAlreadyDoubleCheck(person))
            PassYear(person);
}

void PassYearOfColleagues(const MainCharacter& player)
{
    const CurrentOccupationData& occupation = *player.CharacterOccupationData();
    const auto actor = player.UniqueProfessionActorData();
    const auto musician = player.UniqueProfessionMusicianData();

    if (occupation.IsEducationActive() || occupation.IsFullTimeJobActive()) {
        PassYearOfGroup(occupation.ClassmateOrCoworkerCharacters());
        PassYearOfGroup(occupation.FacultyOrManagementCharacters());
        const ProfessionType profession = occupation.ProfessionType();
        if (profession == ProfessionType::Actor && actor && actor->IsActive() && actor->CurrentActingProject())
            PassYearOfGroup(actor->CurrentActingProject()->ProductionTeamCharacters());
        if (profession == ProfessionType::Musician && musician && musician->IsActive() && musician->Band())
            PassYearOfGroup(musician->Band()->BandCharacters());
    }

    if (actor && actor->ActingAgentManager())
        if (const Person agent = actor->ActingAgentManager()->Character(); agent && agent->IsAliveAndActive())
            PassYear(agent);

    for (const auto& job : occupation.PartTimeJobs()) {
        if (occupation.IsPartTimeJobActive() && job->IsActive()) {
            PassYearOfGroup(job->CoworkerCharacters());
            PassYearOfGroup(job->ManagementCharacters());
        }
    }
}

void PassYearOfPets(Life& life, const PetData& pets)
{
    CharacterStatsDataService stats;
    for (const auto& pet : pets.PetCharacters()) {
        if (!pet->IsAlive())
            continue;
        pet->IncrementAge();
        stats.RandomizePetCharacterStatsLittleChange(pet);
        stats.RandomizeChangePetCharacterRelationshipStat(pet);
        life.CheckIfPetsNeedToDie(pet);
        if (IAPService::CheckIfUsingIAP(IAPType::LoveMagnet))
            pet->SetRelationshipWithMainCharacterStat(100);
    }
}

// A child of the player whose school question went unanswered (the school list was closed, or the game before the
// answer) would otherwise stay a child for life: no later step starts school after five or finds work for a child.
bool IsLeftInChildhood(const Person& person)
{
    const CurrentOccupationData& occupation = *person->CharacterOccupationData();
    return person->Age() > 5 && !occupation.IsEducationActive() &&
           occupation.OccupationTitle() == OccupationTitles::Child;
}

// True for anyone who has not yet reached high school, whether or not they moved up this year.
bool ProgressAtSchool(Life& life, const Person& person, Log& log)
{
    // Such a child is taken as one kept from school, and goes on as the jobless do.
    if (IsLeftInChildhood(person)) {
        OccupationDataService().MakeCharacterOccupation_Jobless(person, false);
        return false;
    }
    const auto start = [&](void (Life::*enrol)(const Person&), std::string_view school) {
        (life.*enrol)(person);
        log.push_back(fmt::format("My {} started {} school.", Kin::Mention(person), school));
    };
    if (life.CheckIfCharacter_IsChild(person)) {
        if (!life.CheckIfCharacter_IsTimeToMove_FromChildToPrimarySchool(person))
            return true;
        if (!Relations().IsCharacter_MyChild(person->RelationType()))
            start(&Life::MakeCharacter_Move_FromChildToPrimarySchool, "primary");
        else
            EducationPopupDataService().EnqueuePopupData_SendChildToSchool(person);
    } else if (life.CheckIfCharacter_IsInPrimarySchool(person)) {
        if (life.CheckIfCharacter_IsTimeToMove_FromPrimaryToSecondarySchool(person))
            start(&Life::MakeCharacter_Move_FromPrimaryToSecondarySchool, "secondary");
    } else if (life.CheckIfCharacter_IsInSecondarySchool(person)) {
        if (life.CheckIfCharacter_IsTimeToMove_FromSecondaryToHighSchool(person))
            start(&Life::MakeCharacter_Move_FromSecondaryToHighSchool, "high");
    } else {
        return false;
    }
    return true;
}

} // namespace

Log RelationshipService::ProcessCharactersRelationshipsYearChange(const Ref<MainCharacter>& player)
{
    // One set of life rules for the whole year, asked person by person.
    Life life;
    Log log;
    PassYearOfRelatives(life, *player, log);
    PassYearOfColleagues(*player);
    if (player->CharacterPetData())
        PassYearOfPets(life, *player->CharacterPetData());
    return log;
}

void RelationshipService::CheckIfNeedToProgressOccupation(const Person& character, Log& log)
{
    Life life;
    CheckIfNeedToProgressOccupation(character, log, life);
}

void RelationshipService::CheckIfNeedToProgressOccupation(const Person& character, Log& log, Life& life)
{
    if (ProgressAtSchool(life, character, log))
        return;

    if (life.CheckIfCharacter_IsTimeToGraduate_HighSchool(character)) {
        Relations relations;
        life.ProcessOccupationAfterHighSchool(relations, character, log);
    } else if (life.CheckIfCharacter_IsTimeToGraduate_College(character)) {
        life.ProcessOccupationAfterCollege(character, log);
    } else if (life.CheckIfCharacter_IsInHighSchool(character) || life.CheckIfCharacter_IsInCollege(character)) {
        // Only someone still at high school or college is taken out of it at 26. The player's own child is not sent
        // here from every other state as well: a grown son or daughter with a job would be made jobless again each
        // year from 26 and never retire, a plainly wrong result; they go on to the branches of work and retirement
        // below like anyone else.
        if (character->Age() >= 26)
            life.MakeCharacter_Jobless(character);
    } else if (life.CheckIfCharacter_IsTimeToRetire(character)) {
        life.MakeCharacterPensioner(character, log);
    } else if (life.CheckIfCharacter_NeedsToBeFiredFromWork(character)) {
        const CurrentOccupationData& job = *character->CharacterOccupationData();
        // A minor's story never names a post for adults only: the line then leaves out " as " and the post.
        const bool namesThePost = AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age()) ||
                                  !IsForAdultsOnly(job.OccupationTitle());
        const std::string line =
            fmt::format("My {} was fired from {}", Kin::Mention(character), job.OccupationPlaceName()) +
            (namesThePost ? " as " + job.OccupationTitle() : "");
        // A title or a firm that ends in an abbreviation ("Co.") already closes the sentence: a second full stop
        // would be a slip in the shown line.
        log.push_back(line.ends_with('.') ? line : line + '.');
        life.MakeCharacter_Jobless(character);
    } else if (life.CheckIfCharacter_IsJobless(character)) {
        life.ProcessOccupationWhenJobless(character, log);
    }
}

void RelationshipService::IncreaseLoveYearTogether(const Person& character)
{
    if (const Person partner = character->CharacterLoveData()->PartnerCharacter()) {
        character->CharacterLoveData()->IncrementYearsTogether();
        partner->CharacterLoveData()->IncrementYearsTogether();
    }
}

void RelationshipService::MakeAllLovingCharacterCheckAndSet(const Ref<CharacterRelationshipsData>& relation)
{
    if (IAPService::CheckIfUsingIAP(IAPType::LoveMagnet))
        relation->SetRelationshipWithMainCharacterStat(100);
}

} // namespace TOVRENNA_FILES::Scripts
