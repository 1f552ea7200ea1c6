#pragma once

#include "scripts/acting/records/actor_profession.h"
#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// ---- The agent

// Opens the agent's screen, or pays for a search that may turn up one who offers to represent the player.
class InteractionActorFindAgent : public BaseInteractionWithCharacter, public InteractionGestures {
public:
    InteractionActorFindAgent();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    // The offer of a newly found agent.
    void CompleteAndResultInteraction() override;
};

// The agent looks for a role: credibility, then even odds.
class InteractionActorActingAgentAskForAudition : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorActingAgentAskForAudition();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionActorActingAgentFire : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorActingAgentFire();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// ---- Castings and extra work

// Opens the castings.
class InteractionActorAudition : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorAudition();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The audition for one role, decided on the acting skill; a famous player has a second chance.
class InteractionActorCasting : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    explicit InteractionActorCasting(Ref<ActingProject> project);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

private:
    Ref<ActingProject> _actingProject;
};

// A paid search for a day as an extra, which pays, trains and may catch a producer's eye.
class InteractionActorExtra : public OptionsInteraction, public PlayerFigureGestures {
public:
    InteractionActorExtra();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void CompleteAndResultInteraction() override;

private:
    void Accept();

    // The chosen row, as the option list handed it over and as a number; the day's pay, the extra role and the
    // production, drawn with the offer and read again on set.
    std::string _idOfContent;
    int _indexOfContent = 0;
    int64_t _compensation = 0;
    std::string _role;
    Ref<ActingProject> _actingProject;
};

// ---- The current project

// Preparation always helps the role and trains the acting skill.
class InteractionActorBuildCharacter : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorBuildCharacter();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
};

class InteractionActorRehearse : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorRehearse();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
};

// Publicity wins two times in three and backfires otherwise.
class InteractionActorBuzzMove : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorBuzzMove();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
};

class InteractionActorNetworkingEvent : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorNetworkingEvent();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
};

// One scene on set, of a kind drawn at even odds.
class InteractionActorActingOnSet : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorActingOnSet();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// A raise of a tenth to four tenths, once a project, on the acting skill and a little better than even odds.
class InteractionActorRenegotiateContract : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorRenegotiateContract();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionActorResign : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorResign();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The project's facts in one popup.
class InteractionActorScript : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    static std::string ScriptText(const ActingProject& project);
    void CompleteAndResultInteraction() override {}
};

// The production team's relationship list.
class InteractionActorProductionTeamList : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorProductionTeamList();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The finished projects.
class InteractionActorActingPortfolio : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorActingPortfolio();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The awards won.
class InteractionActorActingAwards : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionActorActingAwards();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
