#pragma once

#include "scripts/acting/records/actor_profession.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class SceneCharacter;

// The actor's career: signing a role, the year on a project, awards, and the end of a contract; the castings that are
// generated from the packaged productions, and what a role earns at the box office and in pay.
class ActorSystem {
public:
    using DirectorReactionType = Scripts::DirectorReactionType;

    // The career record, made and saved when the life has none yet.
    ActorProfession& Career();
    bool IsWorking();

    // ---- Lifecycle

    // The player becomes the role's actor: the old job ends, the team and the director are met, and the contract's
    // news is queued. The total income is the year's pay of the role.
    void StartActorProfession(int64_t totalIncome, const Ref<ActingProject>& project);
    void ProcessYearlyAlgorithms_ActorProfession();
    void CheckIfNeedToNominateAwardForTheRole();
    Ref<ActingAward> CheckIfNeedToGiveAward(const Ref<ActingProject>& project);
    void CheckIfNeedToCompleteOrRenewContract();
    void RenewOrCompleteTVShowContract(const Ref<ActingProject>& project);
    // The job has been removed: the project goes into the portfolio.
    void CompleteActingProject();
    void ShowOccupationView();

    // The director's reaction, and the gestures of the player and the co-star on set.
    void AnimateDirectorCharacter(NPCCharacter& director, DirectorReactionType reactionType);
    void AnimateCharacterOnActingSet(SceneCharacter& character);

    // ---- Castings and economics

    // Productions of the platform that the data offer, read once a run; broken ones are left out with a log line.
    const std::vector<JsonModel::ActorRoleJsonNew>& ProductionsOf(ActorProductionPlatformType platform,
                                                                  ProductionGenreType genre);
    // A casting draws one of five titles, scenarios and role names and an age between two bounds; a production that
    // lacks any of them would be offered with a missing title or read past its lists.
    bool IsUsableProduction(const JsonModel::ActorRoleJsonNew& production);

    std::vector<Ref<ActingProject>> GetListOfActingProjects(ActorProductionPlatformType platform, int numToReturn);
    int GeneratePopularityOfTheProject();
    int GenerateFitValueBasedOnRequirements(const JsonModel::ActorRole& role, GenderType requiredGender,
                                            ActorRoleType roleType);
    int64_t GenerateProjectBudget(ProductionGenreType genre, ActorProductionPlatformType platform,
                                  int projectPopularity, int actingSkill, int playerFitForRole, int playerFame);
    int64_t GenerateCompensationForTheRole(ProductionGenreType genre, ActorRoleType roleType,
                                           ActorProductionPlatformType platform, int64_t budget, int projectPopularity,
                                           int actingSkill, int playerFitForRole, int playerFame);
    // The producer lets the player audition.
    bool CheckIfRequirementsAreMet(const Ref<ActingProject>& project);
    double GeneratePerformance(double actingSkill, double athleticism, double looks);
    int64_t CalculateAgentCommission(int64_t actorCompensation, float agentPercent);
    int64_t CalculateProjectRevenue(int64_t budget, int actorPerformance, int actingSkill, int projectPopularity,
                                    int playerFitForRole);
    int GenerateEpisodeCount(ProductionGenreType genre);

    // The player's fame as the castings count it: the popularity of a famous player, else 0.
    int PlayerFame();
    // The year's pay of a project: per episode times the season for a show.
    int64_t YearlyPayOf(const ActingProject& project);

    // A uniform draw of the engine's own source, both bounds included.
    float EngineDraw(float lower, float upper);
};

// The gestures of the actor's cutscenes: the player cheers or fidgets, the other person stands amazed.
class ActorCharacterAnimations : public IActionStudioAnimatedMainCharacter, public IActionStudioAnimatedNPC {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
};

} // namespace TOVRENNA_FILES::Scripts
