#pragma once

#include "scripts/acting/records/actor_profession.h"

namespace TOVRENNA_FILES::Scripts {

// A role on its way to a contract: its description with the audition, then the offer.
class ActorCastingRoleScenario {
public:
    explicit ActorCastingRoleScenario(Ref<ActingProject> project) : actingProject(std::move(project)) {}

    void ShowCastingRoleDescriptionPopup() const;
    // A show's season is drawn anew each time the offer is shown.
    void ShowContractOfferPopup() const;

private:
    Ref<ActingProject> actingProject;
};

// The agent's search for a role of fit 70 or more, movie or TV at even odds.
class ActorActingAgentScenario {
public:
    void ShowPopup_FoundProjectForYou();
    void ShowNothingFound();
};

// A producer who saw the extra's day offers a role on the same platform, with no audition.
class ActorProducerScenario {
public:
    void ShowPopup_ProducerFoundYouAsATalent(const Ref<ActingProject>& extraProject);
};

// The people of a production, met as a group. Nothing offers it yet.
class ActorCastAndCrewScenario {
public:
    ActorCastAndCrewScenario() = default;
};

// The year's end of a project: box office, pay, a renewed season or the end.
class ActorProductionResultScenario {
public:
    void ShowProductionBoxOfficeResult();
    // Also sets this year's income of the occupation to the popup's total, which the year's finances then pay.
    void ShowProductionResultPopup();
    void ShowProductionRenewTVShowPopup();
    // The job ends when the popup is shown.
    void ShowProductionTheEndPopup();
};

// An award night: the nomination, and a result won at even odds.
class ActorAwardScenario {
public:
    void LoadAndEnqueuePopup_NominatedForAward(const Ref<ActingAward>& award);
    void LoadAndShowPopup_AwardsResult(const Ref<ActingAward>& award);
};

// "Lights, Camera, Action!", whose "Act" plays the scene on set.
class ActorActingSetScenario {
public:
    void LoadAndShowStartPopup(ActorActionOnSetScenarioType kind);
    std::string TextOf(ActorActionOnSetScenarioType kind);
};

} // namespace TOVRENNA_FILES::Scripts
