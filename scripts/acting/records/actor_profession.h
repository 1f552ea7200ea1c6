#pragma once

#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

NAMED_ENUM(ActorProductionPlatformType, Movie, TV, Theater);
NAMED_ENUM(ProductionGenreType, Action, Comedy, Drama, Fantasy, Horror, Romance, Thriller, Crime, SciFi, Adventure,
           Documentary, War, Family, SoapOpera, Childrens, Musical, Historical);
NAMED_ENUM(ActorRoleType, Lead, Supporting, Ensemble, Recurring, Regular, Extra, Cameo);
// The film, television, national and press awards of the screen world, each of our own invention.
NAMED_ENUM(ActingAwardType, Meridian, Halo, Regency, GoldenOrbit);

// The tasks on set, and the director's gestures.
NAMED_ENUM(ActorActionOnSetScenarioType, EmotionResponse, ImprovisedReaction, RememberLines);
NAMED_ENUM(DirectorReactionType, Sitting, SittingDisapproval, SittingClap, SittingAndPointing);

NAMED_ENUM(MovieContentRating, G, PG, PG13, R, NC17);
NAMED_ENUM(TVContentRating, TVY, TVY7, TVY7FV, TVG, TVPG, TV14, TVMA);
NAMED_ENUM(TheaterContentRating, FamilyFriendly, AllAgesWelcome, MatureAudiencesOnly,
           ContainsStrongLanguageAdultThemes);

// One role in one production. Compensation is for the whole of a movie, and per episode of a show.
class ActingProject : public engine::Record {
    RECORD(ActingProject, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, ProjectTitle);
    PROPERTY(ProductionGenreType, ProjectGenre);
    PROPERTY(std::string, IconPath);
    PROPERTY(std::string, RoleName);
    PROPERTY(std::string, RoleDescription);
    PROPERTY(int, RoleCharacterAge);
    PROPERTY(GenderType, RoleCharacterGender);
    PROPERTY(int64_t, Compensation);
    PROPERTY(bool, HasCompensationBeenRenegotiatedThisYear);
    PROPERTY(double, FitForRole);
    PROPERTY(int64_t, Budget);
    PROPERTY(int64_t, BoxOfficeSales);
    PROPERTY(std::string, Scenario);
    PROPERTY(std::vector<Ref<TovrennaCharacter>>, ProductionTeamCharacters);
    PROPERTY(std::string, Producer);
    PROPERTY(int, YearsRunning);
    PROPERTY(int, EpisodesCount);
    PROPERTY(bool, WasFoundByAgent);
    PROPERTY(ActorRoleType, RoleType);
    PROPERTY(ActorProductionPlatformType, ProductionPlatformPlatformType);
    PROPERTY(double, ProjectPopularity);
    PROPERTY(double, ProjectRolePerformance);

public:
    ActingProject() = default;
    // Draws the producer from the platform's company names, in the player's city where a name asks for one.
    ActingProject(std::string projectTitle, std::string roleName, std::string scenario, int roleCharacterAge,
                  GenderType roleCharacterGender, ActorRoleType roleType, std::string roleDescription,
                  ProductionGenreType projectGenre, int64_t budget, int64_t compensation, int projectPopularity,
                  int fitForRole, ActorProductionPlatformType productionPlatformPlatformType, std::string iconPath);

    // The director comes last.
    void AddToProductionTeamCharacters(const Ref<TovrennaCharacter>& entry)
    {
        ProductionTeamCharacters_.push_back(entry);
    }
    void IncreaseCompensation(int64_t amount) { Compensation_ += amount; }

    // Performance and popularity run from 0 to 100.
    void IncreaseProjectRolePerformance(double amount)
    {
        ProjectRolePerformance_ = std::min(ProjectRolePerformance_ + amount, 100.0);
    }
    void DecreaseProjectRolePerformance(double amount)
    {
        ProjectRolePerformance_ = std::max(ProjectRolePerformance_ - amount, 0.0);
    }
    void IncreaseProjectPopularity(double amount) { ProjectPopularity_ = std::min(ProjectPopularity_ + amount, 100.0); }
    void DecreaseProjectPopularity(double amount) { ProjectPopularity_ = std::max(ProjectPopularity_ - amount, 0.0); }
};

// The actor's agent, who takes a commission on the roles that they find.
class ActingAgent : public engine::Record {
    RECORD(ActingAgent, engine::Record);
    PROPERTY(Ref<TovrennaCharacter>, Character);
    PROPERTY(int, CommissionPercentage);
    PROPERTY(int, ExperienceYears);
    PROPERTY(int, Credibility);

public:
    ActingAgent() = default;
    ActingAgent(Ref<TovrennaCharacter> character, int commissionPercentage, int experienceYears, int credibility);
};

class ActingAward : public engine::Record {
    RECORD(ActingAward, engine::Record);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(ActingAwardType, Type);
    PROPERTY(std::string, IconPath);
    PROPERTY(Ref<ActingProject>, AwardForProject);

public:
    ActingAward() = default;
    ActingAward(ActingAwardType type, Ref<ActingProject> awardForProject, std::string iconPath);
};

// A life in acting. It is active while a project is under contract.
class ActorProfession : public engine::Record {
    RECORD(ActorProfession, engine::Record);
    PROPERTY(bool, IsActive);
    PROPERTY(int, YearsActive);
    PROPERTY(Ref<ActingProject>, CurrentActingProject);
    PROPERTY(Ref<ActingAgent>, ActingAgentManager);
    GUARDED_PROPERTY(std::vector<Ref<ActingProject>>, AvailableMovieRoles);
    GUARDED_PROPERTY(std::vector<Ref<ActingProject>>, AvailableTVRoles);
    GUARDED_PROPERTY(std::vector<Ref<ActingProject>>, AvailableTheaterRoles);
    GUARDED_PROPERTY(std::vector<Ref<ActingProject>>, CompletedActingProjects);
    GUARDED_PROPERTY(std::vector<Ref<ActingAward>>, Awards);
    // Free notes that the game never writes: left null in the file, as a text not yet written.
    TEXT_OR_ABSENT_PROPERTY(MiscNotes);

public:
    void IncrementYearsActive() { ++YearsActive_; }

    // The year on the current project: its box office and pay, perhaps an award, and its end or renewal.
    void ProcessYearlyCareerProgress();

    // The castings on offer.
    void SetMovieRoles(std::vector<Ref<ActingProject>> roles) { AvailableMovieRoles_ = std::move(roles); }
    void SetTVRoles(std::vector<Ref<ActingProject>> roles) { AvailableTVRoles_ = std::move(roles); }
    void SetTheaterRoles(std::vector<Ref<ActingProject>> roles) { AvailableTheaterRoles_ = std::move(roles); }

    // A project or an award is listed once.
    void AddToCompletedActingProjects(const Ref<ActingProject>& project);
    void AddToAwards(const Ref<ActingAward>& award);
};

} // namespace TOVRENNA_FILES::Scripts
