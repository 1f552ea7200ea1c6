/*
 * Picks a contract by its uid, checks that the company has the units for it, and hands it to
 * whatever plays it. A start goes through ResetContractInUse, Use and HasUnitsFor in that order;
 * then OfferPassive makes the scenario at once, while an active mission gets its flow later, when
 * InitializeInteractiveMission is called with the stage. Popup events reach the job through flow,
 * and _contractViewTypeInUse decides which of its two progress calls a button makes. The query
 * methods build a short-lived PMCMissionOrContractSystem over the current company, so they hold no
 * state of their own.
 */
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The main character's data must exist, as it is read without a test. The company itself may be
// absent, which the starts check for.
Ref<PrivateMilitaryCompany> Company()
{
    return CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
}

// The if chain in InitiateContract relies on a miss giving an empty reference. The lists must hold
// no empty entries, since the uid of each offer tried is read directly.
Ref<PMCMissionOrContract> FindIn(const std::vector<Ref<PMCMissionOrContract>>& list, const std::string& uid)
{
    return engine::FindFirst(list, [&](const auto& offer) { return offer->UID() == uid; });
}

} // namespace

UniqueProfessionWarlordProcessorManager* UniqueProfessionWarlordProcessorManager::Instance()
{
    return engine::World::Find<UniqueProfessionWarlordProcessorManager>();
}

void UniqueProfessionWarlordProcessorManager::OnEnable()
{
    // These handlers capture this, so each subscription is given WhileEnabled() and must not
    // outlive the component.
    PopupInteractiveScenarioFlow::InteractiveScenarioButtonClicked.Subscribe(
        WhileEnabled(), [this](int button) { ExecuteInteractiveScenarioProgression(button); });
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContract.Subscribe(
        WhileEnabled(), [this](const Ref<MainPopup>& popup) {
            // The handlers take the popup by reference, so an event raised with no popup has to
            // stop here.
            if (popup)
                OnLoadDataIntoPopupPassiveContract(*popup);
        });
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContractProgressUpdates.Subscribe(
        WhileEnabled(), [this](const Ref<MainPopup>& popup) {
            if (popup)
                OnLoadDataIntoPopupProgressUpdatesPassiveContract(*popup);
        });
    NpcBaseCharacterState::OnDeadNPC.Subscribe(WhileEnabled(),
                                               [this](const std::string& uid) { RegisterDeadNPC(uid); });
}

// Contract and view are set together, and InitiateContract dereferences the view on the strength
// of that. The flow is left alone, so a caller that switches jobs must reset first.
void UniqueProfessionWarlordProcessorManager::Use(const Ref<PMCMissionOrContract>& contract, PMCContractViewType view)
{
    _missionOrContractInUse = contract;
    _contractViewTypeInUse = view;
}

// A refusal is dealt with here in full, with a message to the player and a reset, so callers
// simply return on false.
bool UniqueProfessionWarlordProcessorManager::HasUnitsFor(const Ref<PMCMissionOrContract>& contract)
{
    const auto [has, message] = CheckIfPlayerHasTypesAndNumbersForMission(contract);
    if (has)
        return true;
    SupportPopup().LoadAndShowSupportPopupInfo("Units Required", message);
    // InitiateContract passes the field _missionOrContractInUse itself, so the contract parameter
    // may refer to the very reference emptied here. It must not be read after this call.
    ResetContractInUse();
    return false;
}

void UniqueProfessionWarlordProcessorManager::OfferPassive(const Ref<BaseInteractionWithCharacter>& interaction)
{
    // Two live scenarios would both answer the popup's start, finish and timer events, so an
    // earlier one lets go first.
    if (_warlordPassiveContractScenario)
        _warlordPassiveContractScenario->DisposeScenario();
    _warlordPassiveContractScenario =
        New<WarlordPassiveContractScenario>(_missionOrContractInUse, Handle<engine::Component>(this), interaction);
    _warlordPassiveContractScenario->ShowPassiveMissionPopup();
    // The one scenario is now held twice: as flow for buttons and popup data, and under its own
    // type for DisposeScenario, which the base flow does not offer here. ResetContractInUse has to
    // clear both.
    flow = _warlordPassiveContractScenario;
}

// Every start forgets what was in use first. Not every flow ends with a reset: the start popup of a mission kind that
// the stage builds no set for closes on either button without one, leaving its contract in use, and the searches below,
// which run only while nothing is in use, would pass over the contract tapped and play the old one again. Playing a job
// other than the one the player chose is a plainly wrong result, mended here; a flow that did end with a reset loses
// nothing by a second one.
void UniqueProfessionWarlordProcessorManager::InitiateContract(const std::string& contractUID)
{
    ResetContractInUse();
    const auto company = Company();
    if (!company)
        return;
    _pmcPersonnelSystem.emplace(company);
    // The lists are tried in order, and a uid found in an earlier one hides the same uid in a
    // later one. The view comes from the list that held the contract, not from the contract's own
    // ContractViewType. An unknown uid leaves nothing in use, and the next test ends the start.
    if (const auto active = FindIn(company->ActiveMissionsAvailable(), contractUID))
        Use(active, PMCContractViewType::ActiveMission);
    else if (const auto passive = FindIn(company->PassiveContractsAvailable(), contractUID))
        Use(passive, PMCContractViewType::PassiveContract);
    else if (const auto lease = FindIn(company->LeaseContractsAvailable(), contractUID))
        Use(lease, PMCContractViewType::LeaseContract);
    if (!_missionOrContractInUse || !HasUnitsFor(_missionOrContractInUse))
        return;
    // The view is known to be set here, because a contract in use got there through Use.
    if (*_contractViewTypeInUse == PMCContractViewType::ActiveMission) {
        const auto type = _missionOrContractInUse->ActiveMissionType();
        // A rival battle is not played from this entry but from InitiateRivalInteractionMission,
        // so it is let go without a popup. The same happens when no start popup could be shown, so
        // that a job nobody sees does not stay in use.
        if (type == PMCActiveMissionType::RivalBattleAttack ||
            !ActiveMissions::LoadAndShowStartPopup(_missionOrContractInUse))
            ResetContractInUse();
        return;
    }
    // Passive contracts and leases share this path. The empty interaction means that no raid on a
    // rival waits for the result.
    OfferPassive({});
}

// A raid forgets what was in use first, for the reason given at InitiateContract.
void UniqueProfessionWarlordProcessorManager::InitiateRivalInteractionMission(
    const Ref<PMCMissionOrContract>& missionOrContract, const Ref<BaseInteractionWithCharacter>& interaction)
{
    ResetContractInUse();
    // With no company the old personnel system is dropped, or deaths in this raid would be charged
    // to the company of an earlier start. Unlike InitiateContract this does not return yet;
    // HasUnitsFor refuses further down, as its check fails without a company.
    if (const auto company = Company())
        _pmcPersonnelSystem.emplace(company);
    else
        _pmcPersonnelSystem.reset();
    if (!missionOrContract)
        return;
    // The view is derived from the mission type: RivalBattleAttack is played on the stage as an
    // active mission, and other raids run through the popup's bar.
    const bool battle = missionOrContract->ActiveMissionType() == PMCActiveMissionType::RivalBattleAttack;
    Use(missionOrContract, battle ? PMCContractViewType::ActiveMission : PMCContractViewType::PassiveContract);
    if (!HasUnitsFor(missionOrContract))
        return;
    if (!battle) {
        OfferPassive(interaction);
        return;
    }
    ActiveMissions::LoadAndShowStartPopup(missionOrContract);
}

void UniqueProfessionWarlordProcessorManager::InitializeInteractiveMission(
    Handle<engine::Component> routineHost, Handle<engine::Object> cameraCutsceneObj,
    Handle<engine::Object> cameraPositionsHolderObj, Handle<engine::Object> movePositionsHolderObj,
    Handle<engine::Object> npcObj, Handle<PlayerCharacter> playerChar,
    std::vector<Handle<engine::Object>> npcAlliesObjects, std::vector<Handle<engine::Object>> npcEnemiesObjects,
    std::vector<Handle<engine::Object>> npcNeutralObjects, std::vector<Handle<engine::Object>> npcAlliesPositions,
    std::vector<Handle<engine::Object>> npcEnemiesPositions, std::vector<Handle<engine::Object>> npcNeutralPositions,
    const std::vector<Handle<NPCCharacter>>& /*npcsToInteractWith*/, std::string explosionPrefab)
{
    // The stage's handles are dropped if the contract was reset before the set was ready.
    if (!_missionOrContractInUse)
        return;
    // The fields are filled by position and many share one type, so swapping two of them would
    // still compile and would put, say, enemies where allies belong. Keep this order equal to that
    // of WarlordMissionStage.
    WarlordMissionStage stage{std::move(routineHost),
                              std::move(cameraCutsceneObj),
                              std::move(cameraPositionsHolderObj),
                              std::move(movePositionsHolderObj),
                              std::move(npcObj),
                              std::move(playerChar),
                              std::move(npcAlliesObjects),
                              std::move(npcEnemiesObjects),
                              std::move(npcNeutralObjects),
                              std::move(npcAlliesPositions),
                              std::move(npcEnemiesPositions),
                              std::move(npcNeutralPositions),
                              std::move(explosionPrefab)};
    // When no mission is made for this kind of contract, flow keeps its former value.
    if (auto mission = ActiveMissions::CreateOnStage(_missionOrContractInUse, std::move(stage)))
        flow = mission;
}

// A lease has no progress step, so its buttons do nothing here. Both the flow and the view are
// needed, since a flow can also be set from outside through its setter.
void UniqueProfessionWarlordProcessorManager::ExecuteInteractiveScenarioProgression(int buttonNumClicked)
{
    if (!flow || !_contractViewTypeInUse)
        return;
    // The local reference keeps the flow alive through its own call, as progressing may end the
    // job and empty the flow field.
    const Ref<PopupInteractiveScenarioFlow> inUse = flow;
    if (*_contractViewTypeInUse == PMCContractViewType::ActiveMission)
        inUse->ProgressScenario(buttonNumClicked);
    else if (*_contractViewTypeInUse == PMCContractViewType::PassiveContract)
        inUse->ProgressScenarioPassiveContract(buttonNumClicked);
}

// Only a contract whose content gives no decision pauses reaches a pause with no decision: the chain stops at its
// last decision and shows it again at every later pause. Such a pause would wait for a choice that no button offers,
// leaving the bar stopped for good, so it is passed over, as such a pause may be, and a contract without a chain
// finishes through its bar with a score of 0.
void UniqueProfessionWarlordProcessorManager::OnLoadDataIntoPopupPassiveContract(MainPopup& popup)
{
    if (!flow)
        return;
    if (flow->CurrentNodePassiveContract()) {
        flow->LoadDataIntoPopupPassiveContract(popup);
        return;
    }
    // Raised directly, the event would run inside the popup's own load call. The value true adds
    // nothing to the contract's score, which changes only through a decision or a failed timer.
    After(0.1f, [] { WarlordPassiveContractScenario::ContinueProgress.Raise(true); });
}

void UniqueProfessionWarlordProcessorManager::OnLoadDataIntoPopupProgressUpdatesPassiveContract(MainPopup& popup)
{
    if (flow)
        flow->LoadDataIntoPopupProgressUpdates(popup);
}

// Nothing in this class clears the list, so a uid counts once for the component's whole life, over
// all contracts. A second report of the same death therefore cannot reach the personnel system
// again.
void UniqueProfessionWarlordProcessorManager::RegisterDeadNPC(const std::string& uid)
{
    if (engine::Has(idsOfDeadNPCs, uid))
        return;
    idsOfDeadNPCs.push_back(uid);
    engine::Log("Registered new dead NPC uid: " + uid);
    if (_pmcPersonnelSystem)
        _pmcPersonnelSystem->KillPersonnelCharacter(uid, "Killed in battle");
}

std::pair<std::vector<Ref<PMCPersonnel>>, std::vector<Ref<PMCEquipment>>>
UniqueProfessionWarlordProcessorManager::GetRequirementsForMission() const
{
    const auto company = Company();
    if (!company || !_missionOrContractInUse)
        return {};
    return PMCMissionOrContractSystem(company).GetRequirementsForMission(_missionOrContractInUse);
}

// This judges the units picked for deployment, whereas CheckIfPlayerHasTypesAndNumbersForMission
// judges what the company owns. With no contract in use it answers false with an empty message.
std::pair<bool, std::string> UniqueProfessionWarlordProcessorManager::CheckIfRequirementsMetTypesAndNumbersForMission(
    const Units& unitsToDeploy) const
{
    if (!_missionOrContractInUse)
        return {false, {}};
    const PMCMissionOrContractSystem jobs(Company());
    const auto [personnel, equipment] = jobs.GetRequirementsTypesAndNumbersForMission(*_missionOrContractInUse);
    return jobs.CheckIfMissionOrContractRequirementsMet(unitsToDeploy, personnel, equipment);
}

std::pair<bool, std::string> UniqueProfessionWarlordProcessorManager::CheckIfPlayerHasTypesAndNumbersForMission(
    const Ref<PMCMissionOrContract>& contract)
{
    const auto company = Company();
    if (!company || !contract)
        return {false, {}};
    const PMCMissionOrContractSystem jobs(company);
    const auto [personnel, equipment] = jobs.GetRequirementsTypesAndNumbersForMission(*contract);
    return jobs.CheckIfPlayerHasRequiredPersonnelAndEquipment(personnel, equipment);
}

// Low stands in when nothing is in use, so the pause count is then 1 and the timer takes its
// longest range.
PMCContractRiskType UniqueProfessionWarlordProcessorManager::GetRiskLevelOfMission() const
{
    return _missionOrContractInUse ? _missionOrContractInUse->GetRiskLevel() : PMCContractRiskType::Low;
}

int UniqueProfessionWarlordProcessorManager::GetNumberOfPausesInPassiveContract() const
{
    switch (GetRiskLevelOfMission()) {
    case PMCContractRiskType::High: return 3;
    case PMCContractRiskType::Medium: return 2;
    default: return 1;
    }
}

// Higher risk leaves less time. The ranges of low and medium overlap, so a low contract may draw
// 13 while a medium one draws 14. Each call draws anew, so a caller that needs one steady duration
// must keep the result.
int UniqueProfessionWarlordProcessorManager::GetTimerValueDependingOnContractRiskLevel() const
{
    switch (GetRiskLevelOfMission()) {
    case PMCContractRiskType::High: return SharedRandom().Next(8, 10);
    case PMCContractRiskType::Medium: return SharedRandom().Next(10, 15);
    default: return SharedRandom().Next(13, 20);
    }
}

// This asks the contract itself, not the view recorded by Use, which came from the list it was
// found in.
bool UniqueProfessionWarlordProcessorManager::CheckIfItsLeaseContract() const
{
    return _missionOrContractInUse && _missionOrContractInUse->ContractViewType() == PMCContractViewType::LeaseContract;
}

void UniqueProfessionWarlordProcessorManager::StartLeaseContract(const Units& unitsDeployed)
{
    if (const auto company = Company(); company && _missionOrContractInUse)
        PMCMissionOrContractSystem(company).StartLeaseContract(_missionOrContractInUse, unitsDeployed);
    // The reset must follow the start, which still needs the contract in use. It also runs when
    // there was no company or contract, so the offer is closed either way.
    ResetContractInUse();
}

void UniqueProfessionWarlordProcessorManager::ResetPopupInteractiveScenarioFlowData()
{
    if (!flow)
        return;
    // The field is emptied before Dispose runs, so a call back into this class during disposal
    // finds no flow and cannot dispose it twice. The local reference keeps the object alive until
    // the end.
    const Ref<PopupInteractiveScenarioFlow> done = std::move(flow);
    flow = {};
    done->Dispose();
}

// May be called with nothing in use. Contract and view go first, so code that runs during the
// disposals below already sees the job as over.
void UniqueProfessionWarlordProcessorManager::ResetContractInUse()
{
    _missionOrContractInUse = {};
    _contractViewTypeInUse.reset();
    ResetPopupInteractiveScenarioFlowData();
    // For a passive contract this is usually the same object that was just disposed as flow. The
    // second call is still needed, because DisposeScenario is what drops its popup subscriptions.
    if (_warlordPassiveContractScenario) {
        const Ref<WarlordPassiveContractScenario> done = std::move(_warlordPassiveContractScenario);
        _warlordPassiveContractScenario = {};
        done->DisposeScenario();
    }
}

} // namespace TOVRENNA_FILES::Scripts
