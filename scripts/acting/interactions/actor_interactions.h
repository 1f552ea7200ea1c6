#pragma once

#include "scripts/acting/records/actor_profession.h"
#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// ---- The agent

// Opens the agent's screen, or pays for a search that may turn up one who offers to represent the player.
class InteractionActorFindAgent : public BaseInteractionWithCharacter {
public:
    InteractionActorFindAgent();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    // The offer of a newly found agent.
    void CompleteAndResultInteraction() override;
};

// The agent looks for a role: credibility, then even odds.
class InteractionActorActingAgentAskForAudition : public BaseInteractionWithCharacter {
public:
    InteractionActorActingAgentAskForAudition();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionActorActingAgentFire : public BaseInteractionWithCharacter {
public:
    InteractionActorActingAgentFire();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// ---- Castings and extra work

// Opens the castings.
class InteractionActorAudition : public BaseInteractionWithCharacter {
public:
    InteractionActorAudition();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The audition for one role, decided on the acting skill; a famous player has a second chance.
class InteractionActorCasting : public BaseInteractionWithCharacter {
public:
    explicit InteractionActorCasting(Ref<ActingProject> project);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

private:
    Ref<ActingProject> actingProject;
};

// A paid search for a day as an extra, which pays, trains and may catch a producer's eye.
class InteractionActorExtra : public InteractionWithOptions {
public:
    InteractionActorExtra();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void CompleteAndResultInteraction() override;

private:
    void Accept();

    std::string idOfContent;
    int indexOfContent = 0;
    int64_t compensation = 0;
    std::string role;
    Ref<ActingProject> actingProject;
};

// ---- The current project

// Preparation always helps the role and the skill; publicity wins two times in three and backfires otherwise.
class InteractionActorPreparation : public BaseInteractionWithCharacter {
public:
    explicit InteractionActorPreparation(InteractionType type);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

private:
    void Prepare();
    void Publicize();

    InteractionType type;
};

// The four actions on the current project, each a class of its own over the shared flow.
class InteractionActorBuildCharacter : public InteractionActorPreparation {
public:
    InteractionActorBuildCharacter()
        : InteractionActorPreparation(InteractionType::UniqueProfession_Actor_BuildCharacter)
    {}
};

class InteractionActorRehearse : public InteractionActorPreparation {
public:
    InteractionActorRehearse() : InteractionActorPreparation(InteractionType::UniqueProfession_Actor_Rehearse) {}
};

class InteractionActorBuzzMove : public InteractionActorPreparation {
public:
    InteractionActorBuzzMove() : InteractionActorPreparation(InteractionType::UniqueProfession_Actor_BuzzMove) {}
};

class InteractionActorNetworkingEvent : public InteractionActorPreparation {
public:
    InteractionActorNetworkingEvent()
        : InteractionActorPreparation(InteractionType::UniqueProfession_Actor_NetworkingEvent)
    {}
};

// One scene on set, of a kind drawn at even odds.
class InteractionActorActingOnSet : public BaseInteractionWithCharacter {
public:
    InteractionActorActingOnSet();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// A raise of a tenth to four tenths, once a project, on the acting skill and a little better than even odds.
class InteractionActorRenegotiateContract : public BaseInteractionWithCharacter {
public:
    InteractionActorRenegotiateContract();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionActorResign : public BaseInteractionWithCharacter {
public:
    InteractionActorResign();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The project's facts in one popup.
class InteractionActorScript : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    static std::string ScriptText(const ActingProject& project);
    void CompleteAndResultInteraction() override {}
};

// The production team's relationship list.
class InteractionActorProductionTeamList : public BaseInteractionWithCharacter {
public:
    InteractionActorProductionTeamList();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The finished projects.
class InteractionActorActingPortfolio : public BaseInteractionWithCharacter {
public:
    InteractionActorActingPortfolio();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The awards won.
class InteractionActorActingAwards : public BaseInteractionWithCharacter {
public:
    InteractionActorActingAwards();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
