#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/object.h"
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"

namespace TOVRENNA_FILES::Scripts {

class BaseInteractionWithCharacter;
class PMCMissionOrContract;

// A contract settled in the main popup: an offer, then a bar that stops at a few decisions, each won or lost on the
// skill of a deployed member. A lease shows only its offer; the two raids on a rival finish their interaction.
class WarlordPassiveContractScenario : public PopupInteractiveScenarioFlow {
public:
    // Raised when an outcome closes, with whether it was a success; the popup's bar goes on.
    static inline Event<bool> ContinueProgress;

    // The routine host is the processor that makes the scenario; the scenario waits on nothing of its own, and holds
    // it only to know where its timed steps would run.
    WarlordPassiveContractScenario(Ref<PMCMissionOrContract> pmcMissionOrContract,
                                   Handle<engine::Component> routineHost,
                                   Ref<BaseInteractionWithCharacter> baseInteractionWithCharacter);

    const Ref<PMCMissionOrContract>& MissionOrContract() const { return _pmcMissionOrContract; }
    engine::Component* RoutineHost() const { return _routineHost.Get(); }

    void ShowPassiveMissionPopup();
    void CreateSimplifiedScenarioTree();
    void SetupAndStartScenario();
    void ProcessChoice(int nodeIndex, int choiceIndex);
    bool ProbabilityCheck() const;
    void AdjustContractPerformance(bool wasSuccessful);
    bool FinalizeContract() const;
    // Whether the unit carries a member: the first such unit of the deployed decides the contract's skill.
    static bool IsPersonnel(const Ref<PMCUnit>& unit);
    void TimerFailedMission();
    void LoadAndShowFinishPopup();

    // Drops the three popup events; a second call does nothing. It is the scenario's own and leaves the flow's virtual
    // Dispose, which the processor also calls, as it is: a Dispose here would override that one.
    void DisposeScenario();
    bool IsDisposed() const { return _isDisposed; }
    bool HasDecisions() const { return static_cast<bool>(rootNodePassiveContract); }

    int SkillOfMissionNPC() const { return skillOfMissionNPC; }
    int ContractSuccessScore() const { return contractSuccessScore; }

private:
    Ref<PMCMissionOrContract> _pmcMissionOrContract;
    Handle<engine::Component> _routineHost;
    Ref<BaseInteractionWithCharacter> _baseInteractionWithCharacter;
    engine::Lifetime whileSubscribed;
    bool _isDisposed = false;
    int skillOfMissionNPC = 70;
    int contractSuccessScore = 0;
};

} // namespace TOVRENNA_FILES::Scripts
