/*
 * Carries a warlord mission from its offer to its settlement. ShowStartPopup offers the contract,
 * and the popup's started event then leads to SetupAndStartScenario. TakeDeployedUnits must come
 * before StandTheCast, which turns those units into soldiers on the set, and SoldiersAttacking
 * works on the cast that is standing by then. SettleContract closes the contract with the same
 * units. The lists of allies, enemies and neutrals are shared by these steps, and every timed step
 * goes through Later or Run, so that StopWaits can end it.
 */
#include "scripts/warlord/missions/warlord_interactive_scenario.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/combat/mission_marksman.h"
#include "scripts/warlord/missions/warlord_personnel_animation.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

// Sets the contract alone: there is no subscription to the popup here, and no stage is handed over
// for the timed steps to wait on.
WarlordInteractiveScenario::WarlordInteractiveScenario(Ref<PMCMissionOrContract> missionOrContract)
    : missionOrContract(std::move(missionOrContract))
{}

WarlordInteractiveScenario::WarlordInteractiveScenario(
    Ref<PMCMissionOrContract> missionOrContract, Handle<engine::Component> routineHost,
    Handle<engine::Object> cameraCutsceneObj, Handle<engine::Object> cameraPositionsHolderObj,
    Handle<engine::Object> movePositionsHolderObj, Handle<engine::Object> npcTemplateObj,
    Handle<PlayerCharacter> playerChar, std::vector<Handle<engine::Object>> npcAlliesObjects,
    std::vector<Handle<engine::Object>> npcEnemiesObjects, std::vector<Handle<engine::Object>> npcNeutralObjects,
    std::vector<Handle<engine::Object>> npcAlliesPositions, std::vector<Handle<engine::Object>> npcEnemiesPositions,
    std::vector<Handle<engine::Object>> npcNeutralPositions, std::string explosionPrefab)
    : missionOrContract(std::move(missionOrContract)), _routineHost(std::move(routineHost)),
      _cameraCutsceneObj(std::move(cameraCutsceneObj)), _cameraPositionsHolderObj(std::move(cameraPositionsHolderObj)),
      _movePositionsHolderObj(std::move(movePositionsHolderObj)), _npcObj(std::move(npcTemplateObj)),
      _playerChar(std::move(playerChar)), _npcAlliesObjects(std::move(npcAlliesObjects)),
      _npcEnemiesObjects(std::move(npcEnemiesObjects)), _npcNeutralObjects(std::move(npcNeutralObjects)),
      _npcAlliesPositions(std::move(npcAlliesPositions)), _npcEnemiesPositions(std::move(npcEnemiesPositions)),
      _npcNeutralPositions(std::move(npcNeutralPositions)), _explosionPrefab(std::move(explosionPrefab))
{
    // Comes after the stage handles are set, so a start raised by the popup finds the stage in
    // place.
    SubscribeToPopup();
}

WarlordInteractiveScenario::~WarlordInteractiveScenario()
{
    // Pending steps may hold a bare pointer to this scenario, as the one of ShowNextStepLater
    // does, so they have to be stopped before it goes.
    StopWaits();
}

WarlordMissionStage WarlordInteractiveScenario::Stage() const
{
    // The values are matched by position, so their order has to follow the fields of
    // WarlordMissionStage. The allies include the deployed soldiers once SpawnDeployedSoldiers has
    // added them.
    return {_routineHost,
            _cameraCutsceneObj,
            _cameraPositionsHolderObj,
            _movePositionsHolderObj,
            _npcObj,
            _playerChar,
            _npcAlliesObjects,
            _npcEnemiesObjects,
            _npcNeutralObjects,
            _npcAlliesPositions,
            _npcEnemiesPositions,
            _npcNeutralPositions,
            _explosionPrefab};
}

void WarlordInteractiveScenario::Dispose()
{
    // A second call does nothing, so the log shows one disposal per scenario.
    if (_isDisposed)
        return;
    engine::Log(fmt::format("Dispose: {}", DisposalName()));
    UnsubscribeFromPopup();
    StopWaits();
    _isDisposed = true;
}

void WarlordInteractiveScenario::SubscribeToPopup()
{
    // Renewing ends the subscriptions made under the old lifetime. Without it, subscribing twice
    // would run each handler twice for one event.
    whileSubscribed.Renew();
    isSubscribed = true;
    MainPopupController::MissionOrContractStarted.Subscribe(whileSubscribed, [this] { SetupAndStartScenario(); });
    MainPopupController::MissionOrContractFinishedWithResult.Subscribe(
        whileSubscribed, [this](bool isSuccess) { LoadAndShowFinishPopup(isSuccess); });
}

void WarlordInteractiveScenario::UnsubscribeFromPopup()
{
    // The renewed lifetime has nothing tied to it, which is what cuts both handlers off; the flag
    // beside it is bookkeeping.
    whileSubscribed.Renew();
    isSubscribed = false;
}

Routine WarlordInteractiveScenario::MoveWalkCharacterTo(float x, float y, float z, Handle<SceneCharacter> character,
                                                        float delay, bool hasGap)
{
    co_await engine::Seconds(delay);
    // The character may have left the scene during the delay, so its handle is checked after the
    // wait and not before it. All arguments are taken by value because the routine outlives the
    // call that made it.
    if (!character)
        co_return;
    const engine::Vec3 to{x, y, z};
    co_await character->MoveWalkToPos(1, to, hasGap);
}

bool WarlordInteractiveScenario::ProbabilityCheck(int skill)
{
    const bool passed = ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(skill);
    engine::Log(fmt::format("Probability Check Skill {}: {}", skill, passed ? "Successful" : "Failed"));
    return passed;
}

void WarlordInteractiveScenario::ShowStartPopup(const MissionStartPopup& spec)
{
    const PMCMissionOrContract* contract = missionOrContract.Get();
    // Each text falls back in turn: the spec's own, then the contract's, then an empty one. The
    // default consequence is built from the title settled here, so a spec titled "Convoy" with no
    // consequence gives "My PMC has taken on a new mission 'Convoy'."
    const std::string title = !spec.title.empty() ? spec.title : contract ? contract->Name() : std::string();
    const std::string text = !spec.text.empty() ? spec.text : contract ? contract->Description() : std::string();
    const std::string consequence =
        !spec.consequence.empty() ? spec.consequence : "My PMC has taken on a new mission '" + title + "'.";
    // The start button's own action just logs. The mission begins through
    // MissionOrContractStarted, which SubscribeToPopup listens to, so a scenario that is not
    // subscribed would show the offer and not react to it.
    auto popup = MainPopup::Create({.type = PopupType::DefaultPopup,
                                    .scene = ActivityInteractionSceneType::InteractiveScenarioWarlordActiveMission,
                                    .theme = spec.theme,
                                    .title = title,
                                    .text = text,
                                    .icon = spec.icon,
                                    .scenario = spec.scenario},
                                   {{.label = spec.startLabel,
                                     .consequence = consequence,
                                     .stats = {0, 0, 0, 0, 0},
                                     .run = [] { engine::Log("EmptyFunc doing nothing"); }},
                                    {.label = "Cancel", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);

    std::vector<PopupLine> lines;
    // The requirement lines are read from the contract, so without one the popup has no lines,
    // whatever the spec asks for.
    if (contract) {
        const auto player = CharacterService::GET_MainCharacterData();
        const std::string currency = player ? player->Currency() : std::string("$");
        if (spec.risk)
            lines.push_back({"Risk:", engine::FormatNumber(contract->RiskLevel()) + "%"});
        if (spec.reward)
            lines.push_back({"Reward:", "+" + engine::FormatMoney(currency, contract->RewardValue())});
        if (spec.personnel)
            lines.push_back({"Personnel Req:", PMCMissionOrContractSystem::PersonnelRequirementText(*contract)});
        if (spec.equipment)
            lines.push_back({"Equipment Req:", PMCMissionOrContractSystem::EquipmentRequirementText(*contract)});
    }
    popup->SetTextLines(std::move(lines));
    // The popup is queued before the controller is told to spawn its view, so that it is already
    // waiting when the view is set up.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    MainPopupController().SetupControllerAndSpawnView();
}

bool WarlordInteractiveScenario::TakeDeployedUnits()
{
    // Without a popup (a rehearsal of the set) the units already given stay deployed.
    if (const MainPopupView* view = engine::World::Find<MainPopupView>())
        DeployedUnits = view->GetUnitsForWarlord();
    // False means that nobody is deployed. A view that is found replaces the whole earlier list,
    // even with an empty one.
    return !DeployedUnits.empty();
}

// Gives the members who can be put on the set, in the order of their units. Units without a living
// record are left out, so an index here is not an index into DeployedUnits: of three units whose
// second has lost its character, the third unit's member comes at index 1. DeployedUnits itself
// stays whole for SettleContract.
std::vector<Ref<PMCPersonnel>> WarlordInteractiveScenario::DeployedPersonnel() const
{
    std::vector<Ref<PMCPersonnel>> soldiers;
    for (const Ref<PMCUnit>& unit : DeployedUnits) {
        if (!unit || !unit->Personnel())
            continue;
        if (!unit->Personnel()->Character()) {
            engine::Log(
                fmt::format("Mission: the member of unit {} is gone; the unit stays off the stage.", unit->Name()));
            continue;
        }
        soldiers.push_back(unit->Personnel());
    }
    return soldiers;
}

// Finds the company member behind an NPC and gives that member's skill, or -1 when there is no
// company, no character data or no match. Callers must test for a value of at least 0, as 0 is not
// the sign of a miss.
int WarlordInteractiveScenario::SkillOfMember(const NPCCharacter& npc)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const Ref<PrivateMilitaryCompany> company = player ? player->UniqueProfessionWarlordData() : nullptr;
    if (!company || !npc.CharacterData)
        return -1;
    const std::string& identity = npc.CharacterData->IdentityString();
    // The match is by containment: the member's identity string has to contain the NPC's, not
    // equal it. The first such member in the company's order is taken.
    for (const Ref<PMCPersonnel>& member : company->AlivePersonnel())
        if (member && member->Character() && member->Character()->IdentityString().find(identity) != std::string::npos)
            return member->Skill();
    return -1;
}

// Puts the deployed members on the ally positions, then readies every ally, those already on the
// set included. The result is the skill of the last ally matched to a member, not a sum or an
// average: matches of 40 and then 70 give 70, a later ally without a match leaves it at 70, and no
// match at all gives 0.
int WarlordInteractiveScenario::SpawnDeployedSoldiers(ActionStudio& studio, bool keepsAgent,
                                                      const std::function<void(NPCCharacter&)>& readied)
{
    if (_npcObj)
        _npcObj->SetActive(true);
    const std::vector<Ref<PMCPersonnel>> soldiers = DeployedPersonnel();
    engine::Log(fmt::format("1 _unitsInUse.Count: {}", DeployedUnits.size()));
    engine::Log(fmt::format("2 _unitsInUse.Count: {}", DeployedUnits.size()));
    engine::Log(fmt::format("soldiers.Count: {}", soldiers.size()));
    engine::Object* parent = _npcObj ? _npcObj.Get() : nullptr;
    // Soldier i goes to position i, so the shorter list sets the limit: five soldiers and three
    // positions put at most three on the set. An empty position is skipped together with its
    // soldier, who is not moved on to the next one.
    for (size_t i = 0; i < soldiers.size() && i < _npcAlliesPositions.size() && parent; ++i) {
        if (!_npcAlliesPositions[i])
            continue;
        // The studio's list is measured before the spawn because its growth is the sign of success
        // used here: if it is longer afterwards, its last entry is the new NPC; if not, this
        // soldier is passed over.
        const size_t spawned = studio.GetNPCCharacters().size();
        studio.CreateNPCAtCoords(static_cast<int>(i), NPCCharacter::TemplatePath, *parent, *_npcAlliesPositions[i],
                                 soldiers[i]->Character(), NPCType::ManSuit, ActionStudio::PersonnelNPCType::Ally);
        NPCCharacter* npc =
            studio.GetNPCCharacters().size() > spawned ? studio.GetNPCCharacters().back().Get() : nullptr;
        if (!npc)
            continue;
        // Both lists are added to at the end, so allies given with the stage keep the front
        // places. ArmFirstGuard and the pairing in SoldiersAttacking go by these places.
        AllyDeployedCharacters.push_back(soldiers[i]->Character());
        _npcAlliesObjects.emplace_back(npc->Owner());
    }
    studio.SetAllyCharacters(AllyDeployedCharacters);

    int skill = 0;
    for (const Handle<engine::Object>& object : _npcAlliesObjects) {
        NPCCharacter* npc = Npc(object);
        if (!npc)
            continue;
        // Unless the caller keeps the agents, navigation is switched off so that the soldiers hold
        // their positions.
        if (!keepsAgent)
            npc->ToggleNavMeshAgentOfCharacter(false);
        NpcCharacterStateMachine& machine = npc->Machine();
        // Chasing stays off until SoldiersAttacking turns it on; an ally left chasing would set
        // off before the fight is called.
        machine.SetDoesHaveToChase(false);
        machine.IsInFightPopup = false;
        machine.IsInInteractiveMission = true;
        if (const int memberSkill = SkillOfMember(*npc); memberSkill >= 0) {
            machine.SetPMCPersonnelSkill(memberSkill);
            skill = memberSkill;
        }
        // Runs after the settings above, so a mission's own hook can override them.
        if (readied)
            readied(*npc);
    }
    return skill;
}

// Arms and animates enemies and allies alike; neutrals are not touched. It has to follow
// SpawnDeployedSoldiers, or the deployed soldiers would be missing from the list.
void WarlordInteractiveScenario::AnimateSoldiers(ActionStudio& studio)
{
    std::vector<Handle<engine::Object>> everyone = _npcEnemiesObjects;
    everyone.insert(everyone.end(), _npcAlliesObjects.begin(), _npcAlliesObjects.end());
    for (const Handle<engine::Object>& object : everyone) {
        NPCCharacter* npc = Npc(object);
        if (!npc || !npc->CharacterData)
            continue;
        // This instance serves to equip the model and to learn the weapon; the studio is given a
        // second one of its own to play, which can live on after this loop.
        WarlordPersonnelAnimationIdleSpawn arming(npc->CharacterData);
        if (engine::Object* model = npc->CharacterObject.Get())
            arming.EquipNPCRightHand(*model);
        // A member of a role without a weapon stands unarmed; the others go on.
        if (arming.WeaponConfigInUse())
            npc->Machine().SetWeaponConfigCurrent(arming.WeaponConfigInUse());
        studio.StartRoutine(
            studio.StartAnimationNPC(*npc, std::make_shared<WarlordPersonnelAnimationIdleSpawn>(npc->CharacterData)));
    }
}

void WarlordInteractiveScenario::OutlineCast(bool withNeutrals)
{
    // One pass for each side: the member pointer chooses the colour, and standsDown also turns
    // chasing off. Allies pass false because SpawnDeployedSoldiers has already stood them down.
    const auto outline = [this](const std::vector<Handle<engine::Object>>& objects, void (NPCCharacter::*color)(),
                                bool standsDown) {
        for (const Handle<engine::Object>& object : objects)
            if (NPCCharacter* npc = Npc(object)) {
                if (standsDown)
                    npc->Machine().SetDoesHaveToChase(false);
                npc->ToggleOutlineShader(true);
                (npc->*color)();
            }
    };
    outline(_npcAlliesObjects, &NPCCharacter::SetOutlineShaderColorToGreen, false);
    outline(_npcEnemiesObjects, &NPCCharacter::SetOutlineShaderColorToRed, true);
    if (withNeutrals)
        outline(_npcNeutralObjects, &NPCCharacter::SetOutlineShaderColorToYellow, true);
}

// Sets up the scene before any fighting. An empty result means that there is no studio and nothing
// was done, which differs from 0, where the cast stands but no ally was matched to a member.
std::optional<int> WarlordInteractiveScenario::StandTheCast(Cast cast)
{
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return std::nullopt;
    // Spawning comes first because the outlines and the arming below walk the ally list that it
    // extends.
    const int skill = SpawnDeployedSoldiers(*studio);
    OutlineCast(cast.neutrals);
    studio->InitializeCharacterNPCs();
    if (cast.armed)
        AnimateSoldiers(*studio);
    return skill;
}

void WarlordInteractiveScenario::ArmFirstGuard()
{
    // The first entry of each side is used, and both must be there before either is changed, so a
    // set that lacks one is left as it was. With no allies of the set's own, the lead is the first
    // deployed soldier, which makes spawning a precondition.
    NPCCharacter* guard = _npcEnemiesObjects.empty() ? nullptr : Npc(_npcEnemiesObjects[0]);
    NPCCharacter* lead = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects[0]);
    if (!guard || !lead) {
        engine::Log("Mission: the set has no guard or no soldier to watch for.");
        return;
    }
    guard->AttachGuardFieldOfView();
    lead->AttachGuardDetectorBeacon();
    guard->Machine().SetWaypointsToPatrolAndStartPatrolling(nullptr);
}

// Turns the standing cast into a fight in two passes: the first gives each fighter its list of
// foes and a target, the second starts the chase. Keeping them apart means that both sides have
// their targets before anyone moves.
void WarlordInteractiveScenario::SoldiersAttacking()
{
    // One list for each side, taken as the cast stands now and given to all its opponents.
    // Fighters added to the member lists later do not enter it.
    const auto allies = std::make_shared<CharacterStateMachine::EnemyList>(_npcAlliesObjects);
    const auto enemies = std::make_shared<CharacterStateMachine::EnemyList>(_npcEnemiesObjects);
    const auto pair = [this](const std::vector<Handle<engine::Object>>& side,
                             const std::shared_ptr<CharacterStateMachine::EnemyList>& others) {
        for (size_t i = 0; i < side.size(); ++i) {
            NPCCharacter* npc = Npc(side[i]);
            if (!npc)
                continue;
            NpcCharacterStateMachine& machine = npc->Machine();
            machine.SetEnemiesList(others);
            // Opponents are paired by index. With three enemies and two allies, enemies 0 and 1
            // take allies 0 and 1, while enemy 2 has no counterpart and has to look for a target
            // itself. An empty entry on the other side leads to the same search. The list is set
            // first so that the search has it.
            if (i < others->size() && (*others)[i])
                machine.TargetInteractionObject = (*others)[i];
            else
                machine.FindNewTarget(nullptr);
        }
    };
    pair(_npcEnemiesObjects, allies);
    pair(_npcAlliesObjects, enemies);
    // The chase draws each fighter's pace, the guards' first: the order is kept so that a fight plays as before.
    std::vector<Handle<engine::Object>> everyone = _npcEnemiesObjects;
    everyone.insert(everyone.end(), _npcAlliesObjects.begin(), _npcAlliesObjects.end());
    for (const Handle<engine::Object>& object : everyone) {
        NPCCharacter* npc = Npc(object);
        if (!npc)
            continue;
        NpcCharacterStateMachine& machine = npc->Machine();
        // These settings undo the standing down done while the cast was set up, and they come
        // before the switch to chasing so that the state starts with them in force.
        machine.SetDoesHaveToChase(true);
        machine.SetDoesHaveToAttack(true);
        machine.IsInFightPopup = false;
        machine.IsInInteractiveMission = true;
        machine.SetTargetChasingRange(100);
        machine.SwitchStateToChasing();
        // An overhead label always turns to the camera that draws it; what is left is to show each fighter's bar as
        // the fight begins, so that its health reads over it from the first shot.
        npc->WorldUI().ToggleShowHolder(true);
    }
    // The fight's shots are dealt by the combat AI that the people of a scene fight with; our people's attack only
    // fires the weapon for sound and light and lands blows, not shots (the engine layer in that AI's place), so each
    // fighter's marksman lands its shots.
    MissionMarksman::Arm(everyone);
}

void WarlordInteractiveScenario::SettleContract(bool isSuccess, FinishLine line)
{
    // Unsubscribing first keeps the events raised while the contract is settled from starting this
    // scenario again or showing its finish popup.
    UnsubscribeFromPopup();
    const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    // All deployed units are handed over, those that had no soldier on the set included. Without a
    // company or a contract there is nothing to settle, but the popup is still told to close.
    if (company && missionOrContract)
        PMCMissionOrContractSystem(company).CompleteContract(missionOrContract, DeployedUnits, isSuccess);
    MainPopupController::MainPopupViewClosed.Raise();
    if (line == FinishLine::Logged)
        engine::Log("Finish: " + (missionOrContract ? missionOrContract->Name() : std::string()));
}

// Runs an action once after a delay and keeps its task, so that StopWaits can cancel it. Without a
// host the action is dropped, not run at once, so a chain of steps ends there.
void WarlordInteractiveScenario::Later(float seconds, Action action)
{
    engine::Component* host = _routineHost.Get();
    if (!host) {
        engine::Log("Mission: no stage to wait on; the step is skipped.");
        return;
    }
    // Finished tasks are cleared out before each new one is added; otherwise the list would grow
    // with every step of a long mission.
    std::erase_if(waits, [](const engine::Task& task) { return !task.IsRunning(); });
    waits.push_back(host->After(seconds, std::move(action)));
}

// The counterpart of Later for whole routines, such as a walk or a camera glide. Several may run
// side by side, since starting one does not stop the others.
void WarlordInteractiveScenario::Run(Routine routine)
{
    engine::Component* host = _routineHost.Get();
    if (!host) {
        engine::Log("Mission: no stage to wait on; the step is skipped.");
        return;
    }
    std::erase_if(waits, [](const engine::Task& task) { return !task.IsRunning(); });
    waits.push_back(host->StartRoutine(std::move(routine)));
}

void WarlordInteractiveScenario::StopWaits()
{
    // Each task is stopped explicitly before the list is emptied. Calling this again is harmless,
    // as the list is then empty.
    for (engine::Task& task : waits)
        task.Stop();
    waits.clear();
}

void WarlordInteractiveScenario::ShowNextStepLater(float seconds)
{
    // The action holds this scenario by bare pointer, which is why Dispose and the destructor both
    // call StopWaits.
    Later(seconds, [this] { TriggerPopupToLoadNewData(); });
}

PMCContractRiskType WarlordInteractiveScenario::RiskLevelOfMissionInUse() const
{
    // The manager's answer goes before the contract's own; Low is the value when there is neither.
    if (const auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
        return processor->GetRiskLevelOfMission();
    return missionOrContract ? missionOrContract->GetRiskLevel() : PMCContractRiskType::Low;
}

engine::Object* WarlordInteractiveScenario::CameraStation(int index) const
{
    if (!_cameraPositionsHolderObj)
        return nullptr;
    const auto stations = _cameraPositionsHolderObj->Children();
    // Stations are numbered from 0 in the order of the holder's children, so reordering the
    // children changes which station a number means. With four children, 0 to 3 are valid, while
    // -1 and 4 give null.
    return index >= 0 && index < static_cast<int>(stations.size()) ? stations[index] : nullptr;
}

engine::Object* WarlordInteractiveScenario::MovePoint(int index) const
{
    if (!_movePositionsHolderObj)
        return nullptr;
    const auto points = _movePositionsHolderObj->Children();
    // Follows the same numbering and bounds as CameraStation, over the children of the other
    // holder.
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : nullptr;
}

engine::Object* WarlordInteractiveScenario::SetRoot() const
{
    // The root is taken to be the direct parent of the move positions' holder, so placing that
    // holder deeper in the set would change the result.
    return _movePositionsHolderObj ? _movePositionsHolderObj->Parent() : nullptr;
}

NPCCharacter* WarlordInteractiveScenario::Npc(const Handle<engine::Object>& object) const
{
    // Null stands both for an empty handle and for an object without this component, so one test
    // by the caller covers both.
    return object ? object->Get<NPCCharacter>() : nullptr;
}

void WarlordInteractiveScenario::GlideCameraTo(int index, float seconds)
{
    engine::Object* station = CameraStation(index);
    if (!station || !_cameraCutsceneObj) {
        engine::Log(fmt::format("Mission: the set has no camera station {}; the camera stays.", index));
        return;
    }
    // The closures below take copies of the handle and of both poses, so they do not depend on
    // this scenario. The glide starts from wherever the camera is at the call, not from the
    // station it last went to.
    const Handle<engine::Object> camera = _cameraCutsceneObj;
    const engine::Vec3 fromPlace = camera->Position(), toPlace = station->Position();
    const engine::Quat fromTurn = camera->Rotation(), toTurn = station->Rotation();
    // Two tweens of the same length, the place and the turn; the turn takes the shortest way to the station's angles.
    Run(engine::Tween(0, 1, seconds, engine::Ease::InOutSine, [camera, fromPlace, toPlace](float t) {
        // The camera may be gone before the glide ends, so each step checks it. The place is a
        // straight blend: from x = 2 to x = 10, t = 0.25 gives 4.
        if (camera)
            camera->SetPosition(glm::mix(fromPlace, toPlace, t));
    }));
    Run(engine::Tween(0, 1, seconds, engine::Ease::InOutSine, [camera, fromTurn, toTurn](float t) {
        if (camera)
            camera->SetRotation(glm::slerp(fromTurn, toTurn, t));
    }));
}

} // namespace TOVRENNA_FILES::Scripts
