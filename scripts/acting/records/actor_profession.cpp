/*
 * Builds the records of an acting career and moves that career through its year. A project draws
 * its own producer when it is made, an award points back to the project that earned it, and the
 * profession holds the current project, the agent and the lists of past work. The yearly step
 * hands over to the scenarios and to ActorSystem, which read the current project from the player's
 * data and not from arguments.
 */
#include "scripts/acting/records/actor_profession.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/acting/texts/profession_actor_data_texts.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(ActingProject, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Actor.ActingProject");
DEFINE_RECORD(ActingAgent, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Actor.ActingAgent");
DEFINE_RECORD(ActingAward, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Actor.ActingAward");
DEFINE_RECORD(ActorProfession, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Actor.ActorProfession");

// Fit and popularity arrive as whole numbers and are kept as doubles, so later gains and losses
// can be fractional. Performance, box office sales and years running are not set here and start
// from their defaults.
ActingProject::ActingProject(std::string projectTitle, std::string roleName, std::string scenario, int roleCharacterAge,
                             GenderType roleCharacterGender, ActorRoleType roleType, std::string roleDescription,
                             ProductionGenreType projectGenre, int64_t budget, int64_t compensation,
                             int projectPopularity, int fitForRole,
                             ActorProductionPlatformType productionPlatformPlatformType, std::string iconPath)
    : ProjectTitle_(std::move(projectTitle)), ProjectGenre_(projectGenre), IconPath_(std::move(iconPath)),
      RoleName_(std::move(roleName)), RoleDescription_(std::move(roleDescription)), RoleCharacterAge_(roleCharacterAge),
      RoleCharacterGender_(roleCharacterGender), Compensation_(compensation), FitForRole_(fitForRole), Budget_(budget),
      Scenario_(std::move(scenario)), RoleType_(roleType),
      ProductionPlatformPlatformType_(productionPlatformPlatformType), ProjectPopularity_(projectPopularity)
{
    // Stays null for Theater, which has no table of names here, so the constructor ends early and
    // the producer remains empty.
    const engine::TextTable* names = nullptr;
    if (productionPlatformPlatformType == ActorProductionPlatformType::Movie)
        names = &ProfessionActorDataTexts::MovieProducerCompanyNames;
    else if (productionPlatformPlatformType == ActorProductionPlatformType::TV)
        names = &ProfessionActorDataTexts::TVProducerCompanyNames;
    if (!names)
        return;
    // A name without the "$_CITY" mark passes through unchanged. The player and their country data
    // must already exist when a movie or TV project is built, as both are read here.
    Producer_ = engine::Replace(SharedRandom().Pick(*names), "$_CITY",
                                CharacterService::GET_MainCharacterData()->CharacterCountryData()->City());
}

ActingAgent::ActingAgent(Ref<TovrennaCharacter> character, int commissionPercentage, int experienceYears,
                         int credibility)
    : Character_(std::move(character)), CommissionPercentage_(commissionPercentage), ExperienceYears_(experienceYears),
      Credibility_(credibility)
{}

ActingAward::ActingAward(ActingAwardType type, Ref<ActingProject> awardForProject, std::string iconPath)
    : Type_(type), IconPath_(std::move(iconPath)), AwardForProject_(std::move(awardForProject))
{}

// The order matters: the two results report the season just played, while a renewal draws a new
// episode count and lowers performance and popularity. With the contract check first, the payment
// popup could count the next season's episodes.
void ActorProfession::ProcessYearlyCareerProgress()
{
    // The year counts even when no project is running; both result popups then return without
    // doing anything.
    IncrementYearsActive();
    ActorProductionResultScenario results;
    results.ShowProductionBoxOfficeResult();
    results.ShowProductionResultPopup();
    ActorSystem actor;
    actor.CheckIfNeedToNominateAwardForTheRole();
    actor.CheckIfNeedToCompleteOrRenewContract();
}

// Adding a project again leaves the list as it is, so the entries keep the order in which they
// first came.
void ActorProfession::AddToCompletedActingProjects(const Ref<ActingProject>& project)
{
    if (!engine::Has(CompletedActingProjects_, project))
        CompletedActingProjects_.push_back(project);
}

void ActorProfession::AddToAwards(const Ref<ActingAward>& award)
{
    if (!engine::Has(Awards_, award))
        Awards_.push_back(award);
}

} // namespace TOVRENNA_FILES::Scripts
