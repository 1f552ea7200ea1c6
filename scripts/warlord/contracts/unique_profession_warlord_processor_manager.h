#pragma once

#include "engine/scene/component.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class BaseInteractionWithCharacter;
class MainPopup;
class NPCCharacter;
class PlayerCharacter;
class PopupInteractiveScenarioFlow;
class WarlordPassiveContractScenario;

// Starts one piece of the company's work at a time and keeps it until it ends: an active mission on the stage, a
// passive contract, a lease offer, or a raid on a rival. It relays the popup's buttons and answers its questions.
// One lives in the main scene.
class UniqueProfessionWarlordProcessorManager : public engine::Component {
public:
    static UniqueProfessionWarlordProcessorManager* Instance();

    // Each starts afresh: whatever was in use is forgotten first.
    void InitiateContract(const std::string& contractUID);
    void InitiateRivalInteractionMission(const Ref<PMCMissionOrContract>& missionOrContract,
                                         const Ref<BaseInteractionWithCharacter>& interaction);
    // The stage has built an active mission's set and hands over what stands in it: the host of its timed work, the
    // cutscene camera, the holders of camera stations and move points, the template of extra people, the player, the
    // three sides' people and their start points, the people to interact with (not needed here) and the explosion's
    // template. The mission that plays in the set is made here.
    void InitializeInteractiveMission(
        Handle<engine::Component> routineHost, Handle<engine::Object> cameraCutsceneObj,
        Handle<engine::Object> cameraPositionsHolderObj, Handle<engine::Object> movePositionsHolderObj,
        Handle<engine::Object> npcObj, Handle<PlayerCharacter> playerChar,
        std::vector<Handle<engine::Object>> npcAlliesObjects, std::vector<Handle<engine::Object>> npcEnemiesObjects,
        std::vector<Handle<engine::Object>> npcNeutralObjects, std::vector<Handle<engine::Object>> npcAlliesPositions,
        std::vector<Handle<engine::Object>> npcEnemiesPositions,
        std::vector<Handle<engine::Object>> npcNeutralPositions,
        const std::vector<Handle<NPCCharacter>>& npcsToInteractWith, std::string explosionPrefab);

    void ExecuteInteractiveScenarioProgression(int buttonNumClicked);
    void RegisterDeadNPC(const std::string& uid);

    // Questions about the contract in use.
    std::pair<std::vector<Ref<PMCPersonnel>>, std::vector<Ref<PMCEquipment>>> GetRequirementsForMission() const;
    std::pair<bool, std::string> CheckIfRequirementsMetTypesAndNumbersForMission(const Units& unitsToDeploy) const;
    static std::pair<bool, std::string>
    CheckIfPlayerHasTypesAndNumbersForMission(const Ref<PMCMissionOrContract>& contract);
    PMCContractRiskType GetRiskLevelOfMission() const;
    int GetNumberOfPausesInPassiveContract() const;
    int GetTimerValueDependingOnContractRiskLevel() const;
    bool CheckIfItsLeaseContract() const;
    void StartLeaseContract(const Units& unitsDeployed);

    const Ref<PMCMissionOrContract>& GetMissionOrContractInUse() const { return _missionOrContractInUse; }
    std::optional<PMCContractViewType> ContractViewTypeInUse() const { return _contractViewTypeInUse; }
    // Units taken from a rival by the last raid: empty before any raid, and absent once the Done of the raid's result
    // has answered for them, until the next raid hands over its own.
    const std::optional<Units>& GetUnitsAcquired() const { return _unitsAcquired; }
    void SetUnitsAcquired(std::optional<Units> units) { _unitsAcquired = std::move(units); }
    const std::vector<std::string>& IdsOfDeadNPCs() const { return idsOfDeadNPCs; }

    const Ref<PopupInteractiveScenarioFlow>& PopupInteractiveScenarioFlowData() const { return flow; }
    void SetPopupInteractiveScenarioFlowData(Ref<PopupInteractiveScenarioFlow> value) { flow = std::move(value); }
    const Ref<WarlordPassiveContractScenario>& PassiveContractScenario() const
    {
        return _warlordPassiveContractScenario;
    }

    // Holds a contract as the one in use, played in the given view; each start calls it first.
    void Use(const Ref<PMCMissionOrContract>& contract, PMCContractViewType view);
    void ResetContractInUse();
    void ResetPopupInteractiveScenarioFlowData();

private:
    void OnEnable() override;
    bool HasUnitsFor(const Ref<PMCMissionOrContract>& contract);
    void OfferPassive(const Ref<BaseInteractionWithCharacter>& interaction);
    void OnLoadDataIntoPopupPassiveContract(MainPopup& popup);
    void OnLoadDataIntoPopupProgressUpdatesPassiveContract(MainPopup& popup);

    Ref<PMCMissionOrContract> _missionOrContractInUse;
    std::optional<PMCContractViewType> _contractViewTypeInUse;
    std::vector<std::string> idsOfDeadNPCs;
    std::optional<Units> _unitsAcquired = Units{};
    Ref<WarlordPassiveContractScenario> _warlordPassiveContractScenario;
    // Over the company of the last start, for the dead that the stage reports; none before the first start.
    std::optional<PMCPersonnelSystem> _pmcPersonnelSystem;
    Ref<PopupInteractiveScenarioFlow> flow;
};

} // namespace TOVRENNA_FILES::Scripts
