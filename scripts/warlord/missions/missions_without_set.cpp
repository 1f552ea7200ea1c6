// The kinds of mission that the stage builds no set for, and that the company's board therefore never offers (the
// ground is written where the board draws its offers, PMCMissionOrContractSystem::GetGeneratedActiveMissions): their
// start popups, and what they would do in a set built for them.
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"

#include <utility>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

using Node = PopupInteractiveScenarioFlow::Node;

// Builds a node with one choice and one action. The two lists must match in length, and here each
// holds exactly one entry.
Node Step(const char* description, const char* question, const char* choice, Action action)
{
    return std::make_shared<WarlordScenarioNode>(description, question, std::vector<std::string>{choice},
                                                 std::vector<Action>{std::move(action)});
}

// Three steps in a row, each leading to the next.
Node Chain(Node first, Node second, Node third)
{
    // The third node is attached before the second is moved away: after the next line second is
    // empty, and using it then would dereference a null pointer. The returned first node owns the
    // rest through its list.
    second->NextNodes().push_back(std::move(third));
    first->NextNodes().push_back(std::move(second));
    return first;
}

// The mission's follow camera rides with the target. Ours is one component that is both the camera and its framing
// (the engine layer), so the framing distance is set wherever the camera follows.
void Follow(const Handle<engine::Object>& camera, engine::Object* target, float distance)
{
    // A null camera handle, an object without a FollowCamera and a null target all end the same
    // way: the camera keeps its old target and distance. Callers can therefore pass on the result
    // of a failed lookup as it is.
    engine::FollowCamera* follow = camera ? camera->Get<engine::FollowCamera>() : nullptr;
    if (!target || !follow)
        return;
    follow->target = target;
    follow->distance = distance;
}

// Shared by the captured doctor missions and the sabotage, so changing the wording changes the
// start popup of each of them.
const char* const CapturedDoctorText =
    "A local doctor has been taken hostage by enemy forces. Your task is to secure their freedom.";

} // namespace

// ---- Defense

void ActiveMissionDefense::LoadAndShowStartPopup()
{
    // The options not named here take the defaults of the options struct.
    ShowStartPopup({.title = "Defense",
                    .text = "Defend the outpost",
                    .icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_Defense",
                    .scenario = StageScenarios::InteractionWarlordContractDefense});
}

void ActiveMissionDefense::SetupAndStartScenario()
{
    // Units first, then the cast: if the first call fails the second is not made, and the mission
    // stays without a tree or a scheduled step.
    if (!TakeDeployedUnits() || !StandTheCast({.armed = true}))
        return;
    ShowNextStepLater(3);
    // This fills rootNode, so it has to run before the node is made current on the next line.
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionDefense::CreateSimplifiedScenarioTree()
{
    // The action does not start the shooting itself but schedules it with a delay of 1, so the
    // choice is handled before the soldiers begin.
    rootNode = Step("You encounter an enemy outpost.", "What do you do?", "ATTACK!",
                    [this] { Later(1, [this] { SoldiersAttacking(); }); });
}

void ActiveMissionDefense::LoadAndShowFinishPopup(bool isSuccess)
{
    // The contract is settled before the event is raised, so whoever listens to MissionFinished
    // finds that work already done.
    SettleContract(isSuccess, FinishLine::Unlogged);
    MissionFinished.Raise(isSuccess);
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_defense");
}

// ---- Escort

void ActiveMissionEscort::LoadAndShowStartPopup()
{
    ShowStartPopup({.title = "Escort",
                    .text = "Secure your caravan",
                    .icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_Escort",
                    .scenario = StageScenarios::InteractionWarlordContractEscort});
}

void ActiveMissionEscort::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    // The optional separates failure from a low value: an empty result stops the set-up, while a
    // skill of 0 is a valid answer and goes on.
    const std::optional<int> skill = StandTheCast({.neutrals = true});
    if (!skill)
        return;
    skillOfMissionNPC = *skill;
    // The first guard is armed at a delay of 1 and the step is shown at 3, so the guard is ready
    // before the player has a choice to make.
    Later(1, [this] { StartPatrolling(); });
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionEscort::StartPatrolling()
{
    ArmFirstGuard();
}

void ActiveMissionEscort::StartCameraFollowVehicle()
{
    // The object is found by its tag. If the scene has none, the lookup gives null and Follow
    // leaves the camera as it was.
    Follow(_cameraCutsceneObj, engine::World::FindByTag("Target"), 20);
}

void ActiveMissionEscort::CreateSimplifiedScenarioTree()
{
    rootNode =
        Step("You encounter an enemy outpost.", "What do you do?", "Drive", [this] { ScenarioConsequence1_0_0(); });
}

void ActiveMissionEscort::ScenarioConsequence1_0_0()
{
    GlideCameraTo(1, 1);
    engine::Log("ScenarioConsequence1_0_0");
    // Run starts the slider's routine, which waits on its own; the camera and the vehicle event
    // below do not wait for it.
    Run(DelayShowMovementSlider());
    // The camera gets its target before the event turns the vehicle on, so the start of the drive
    // is already in frame.
    StartCameraFollowVehicle();
    TurnOnVehicle.Raise();
}

Routine ActiveMissionEscort::DelayShowMovementSlider()
{
    co_await engine::RealSeconds(1);
    // Looked up after the wait, because the popup may have been closed or replaced while the
    // routine slept.
    if (MainPopupView* view = engine::World::Find<MainPopupView>())
        view->ActivateMovementSlider(true);
}

// Settles first and announces second, in the same order as the defense mission, but sends no
// analytics event of its own.
void ActiveMissionEscort::LoadAndShowFinishPopup(bool isSuccess)
{
    SettleContract(isSuccess, FinishLine::Unlogged);
    MissionFinished.Raise(isSuccess);
}

// ---- Helicopter extraction and reconnaissance

template <class Name>
void CapturedDoctorMission<Name>::LoadAndShowStartPopup()
{
    // The scenario comes from the Name type through a static call; the texts and the icon are the
    // same for each mission made from this template.
    ShowStartPopup({.theme = "Hostage Rescue",
                    .title = "Captured Doctor",
                    .text = CapturedDoctorText,
                    .icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_HostageRescue",
                    .consequence = "My PMC has taken on a new mission 'Hostage Rescue'.",
                    .scenario = Name::ScenarioName()});
}

template <class Name>
void CapturedDoctorMission<Name>::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    // Neutrals are asked for but not an armed cast. An empty result ends the set-up, whereas a
    // skill of 0 does not.
    const std::optional<int> skill = StandTheCast({.neutrals = true});
    if (!skill)
        return;
    skillOfMissionNPC = *skill;
    // The lambda captures the bare this pointer, so the mission has to outlive the delay.
    Later(1, [this] { StartPatrolling(); });
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

template <class Name>
void CapturedDoctorMission<Name>::StartPatrolling()
{
    // Patrolling here means arming the first guard; no paths are read, unlike in the hostage
    // rescue.
    ArmFirstGuard();
}

template <class Name>
void CapturedDoctorMission<Name>::StartCameraFollowVehicle()
{
    Object* root = SetRoot();
    const auto parts = root ? root->Children() : std::vector<Object*>{};
    // Index 6 is the seventh child of the set's root. A missing root or a list of six or fewer
    // gives null, and the camera then keeps its target.
    Follow(_cameraCutsceneObj, parts.size() > 6 ? parts[6] : nullptr, 20);
}

template <class Name>
void CapturedDoctorMission<Name>::CreateSimplifiedScenarioTree()
{
    // Chain links the three steps and returns the first, so rootNode is the Drive step and owns
    // the other two.
    rootNode = Chain(
        Step("You encounter an enemy outpost.", "What do you do?", "Drive", [this] { ScenarioConsequence1_0_0(); }),
        Step("You attempt to sneak in unnoticed...", "What do you do?", "Crouch",
             [this] { ScenarioConsequence1_1_0(); }),
        Step("You successfully crouched in undetected...", "What's next?", "Try Open Cage",
             [this] { ScenarioConsequence1_1_1(); }));
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence1_0_0()
{
    engine::Log("ScenarioConsequence1_0_0");
    // The glide comes first and the follow target after it. Vehicle and helicopter are then both
    // turned on, and the next step gets a delay of 5.
    GlideCameraTo(0, 1);
    StartCameraFollowVehicle();
    TurnOnVehicle.Raise();
    TurnOnHelicopter.Raise();
    ShowNextStepLater(5);
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence1_1_0()
{
    engine::Log("ScenarioConsequence1_1_0");
    // Moves nobody: the step just lets time pass before the next node is shown.
    ShowNextStepLater(5);
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence1_1_1()
{
    engine::Log("ScenarioConsequence1_1_1");
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence1_1_2()
{
    engine::Log("ScenarioConsequence1_1_2");
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence2_1_0()
{
    engine::Log("ScenarioConsequence2_1_0");
    // Glides to camera position 2, while the first step of the chain uses position 0.
    GlideCameraTo(2, 1);
    ShowNextStepLater(3);
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence3_0_0()
{
    engine::Log("ScenarioConsequence3_0_0");
}

template <class Name>
void CapturedDoctorMission<Name>::ScenarioConsequence3_1_0()
{
    engine::Log("ScenarioConsequence3_1_0");
    ShowNextStepLater(3);
}

template <class Name>
void CapturedDoctorMission<Name>::LoadAndShowFinishPopup(bool isSuccess)
{
    // Called without a FinishLine, so the default of SettleContract applies here, unlike in the
    // defense and escort missions.
    SettleContract(isSuccess);
    MissionFinished.Raise(isSuccess);
}

// Defined out of the template so that each Name type can point to its own stage scenario while the
// mission code stays shared.
const char* HelicopterExtractionName::ScenarioName()
{
    return StageScenarios::InteractionWarlordContractHelicopterExtraction;
}

const char* ReconnaissanceName::ScenarioName()
{
    return StageScenarios::InteractionWarlordContractReconnaissance;
}

// The template's member bodies stand in this source file, so other files can link just against the
// types instantiated here. A further mission built on the template needs its own line, or its
// methods will be missing at link time.
template class CapturedDoctorMission<HelicopterExtractionName>;
template class CapturedDoctorMission<ReconnaissanceName>;

// ---- Sabotage

ActiveMissionSabotage::ActiveMissionSabotage(Ref<PMCMissionOrContract> contract)
    : WarlordInteractiveScenario(std::move(contract))
{}

// The sabotage's set would play its steps from the start; it listens to no start or result of the popup.
ActiveMissionSabotage::ActiveMissionSabotage(
    Ref<PMCMissionOrContract> contract, Handle<engine::Component> routineHost, Handle<engine::Object> cameraCutsceneObj,
    Handle<engine::Object> cameraPositionsHolderObj, Handle<engine::Object> movePositionsHolderObj,
    Handle<engine::Object> npcTemplateObj, Handle<PlayerCharacter> playerChar,
    std::vector<Handle<engine::Object>> npcAlliesObjects, std::vector<Handle<engine::Object>> npcEnemiesObjects,
    std::vector<Handle<engine::Object>> npcNeutralObjects, std::vector<Handle<engine::Object>> npcAlliesPositions,
    std::vector<Handle<engine::Object>> npcEnemiesPositions, std::vector<Handle<engine::Object>> npcNeutralPositions,
    std::string explosionPrefab)
    : WarlordInteractiveScenario(std::move(contract), std::move(routineHost), std::move(cameraCutsceneObj),
                                 std::move(cameraPositionsHolderObj), std::move(movePositionsHolderObj),
                                 std::move(npcTemplateObj), std::move(playerChar), std::move(npcAlliesObjects),
                                 std::move(npcEnemiesObjects), std::move(npcNeutralObjects),
                                 std::move(npcAlliesPositions), std::move(npcEnemiesPositions),
                                 std::move(npcNeutralPositions), std::move(explosionPrefab))
{
    // The popup is let go before the tree is built, and the root becomes current within the
    // constructor, without the delays that SetupAndStartScenario uses. The tree has to exist
    // first, since the next call fills rootNode.
    UnsubscribeFromPopup();
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionSabotage::LoadAndShowStartPopup()
{
    // Without character data the popup falls back to the dollar sign, and without a contract to a
    // reward of 0, so it can be shown in either case.
    const auto player = CharacterService::GET_MainCharacterData();
    const std::string currency = player ? player->Currency() : std::string("$");
    const int64_t reward = missionOrContract ? missionOrContract->RewardValue() : 0;
    // The popup is put together here by hand instead of through ShowStartPopup. Both buttons
    // capture a Ref to the mission in place of a bare pointer, so the mission stays alive as long
    // as the popup may still call it.
    auto popup =
        MainPopup::Create({.type = PopupType::DefaultPopup,
                           .scene = ActivityInteractionSceneType::InteractiveScenarioWarlordActiveMission,
                           .theme = "Hostage Rescue",
                           .title = "Captured Doctor",
                           .text = CapturedDoctorText,
                           .icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_HostageRescue",
                           .scenario = StageScenarios::InteractionWarlordContractSabotage},
                          {{.label = "Start",
                            .consequence = "1",
                            .stats = {0, 0, 0, 0, 0},
                            .run = [self = Ref(this)] { self->ExecuteInteraction_1(); }},
                           {.label = "Cancel", .consequence = "2", .stats = {0, 0, 0, 0, 0}, .run = [self = Ref(this)] {
                                self->ExecuteInteraction_2();
                            }}});
    // The priority and the text lines are set before the popup goes into the queue, so it is
    // complete by the time the queue can hand it out.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    // Difficulty and requirements are fixed texts; of the three lines just the reward is worked
    // out from the contract.
    popup->SetTextLines({{"Difficulty:", "High"},
                         {"Requirements:", "Personnel (1-2), Tank (1)"},
                         {"Reward:", engine::FormatMoney(currency, reward)}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    // The controller is started after the enqueueing, so the new popup is already waiting when the
    // view is set up.
    MainPopupController().SetupControllerAndSpawnView();
}

void ActiveMissionSabotage::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    // The cast here is both armed and joined by neutrals, because the release routine needs a
    // captive from the neutral list.
    const std::optional<int> skill = StandTheCast({.neutrals = true, .armed = true});
    if (!skill)
        return;
    skillOfMissionNPC = *skill;
    // The guard is armed at a delay of 1 and the first step appears at 3, so the order of these
    // two does not depend on the order of the calls.
    Later(1, [this] { StartPatrolling(); });
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionSabotage::StartPatrolling()
{
    ArmFirstGuard();
}

// Gives the first ally or null. An empty list and an entry without an NPCCharacter look the same
// to the caller.
NPCCharacter* ActiveMissionSabotage::Soldier() const
{
    return _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects[0]);
}

// The soldier's hand holds its item as the rescue's does.
void ActiveMissionSabotage::ToggleShowItemInHand(bool isShown, Object& characterRoot)
{
    // Called by class name without an object, so the rescue's method has to stay static.
    ActiveMissionHostageRescue::ToggleShowItemInHand(isShown, characterRoot);
}

// The flag chooses the gait: true runs, false walks. If the soldier or the point is missing, the
// call does nothing and logs nothing, unlike WalkLeadTo in the rescue.
void ActiveMissionSabotage::RunSoldierTo(int point, bool runs)
{
    NPCCharacter* soldier = Soldier();
    Object* goal = MovePoint(point);
    if (!soldier || !goal)
        return;
    if (runs)
        soldier->RunGoTo(goal->Position());
    else
        soldier->WalkGoTo(goal->Position());
}

// Names count from one and points from zero: NextPos1 is point 0, NextPos2 point 1 and NextPos3
// point 2, for running and walking alike.
void ActiveMissionSabotage::GoRunToNextPos1()
{
    RunSoldierTo(0, true);
}

void ActiveMissionSabotage::GoRunToNextPos2()
{
    RunSoldierTo(1, true);
}

void ActiveMissionSabotage::GoRunToNextPos3()
{
    RunSoldierTo(2, true);
}

// Same point as GoRunToNextPos1, reached at a walk.
void ActiveMissionSabotage::GoToNextPos1()
{
    RunSoldierTo(0, false);
}

void ActiveMissionSabotage::GoToNextPos2()
{
    RunSoldierTo(1, false);
}

void ActiveMissionSabotage::GoToNextPos3()
{
    RunSoldierTo(2, false);
}

// The delay is the routine's for its callers' sake; the run starts at once.
Routine ActiveMissionSabotage::MoveRunCharacterTo(float x, float y, float z, Handle<SceneCharacter> character, float,
                                                  bool hasGap)
{
    // The three coordinates are joined into a vector held in the coroutine itself, so nothing of
    // the caller's is needed while the run goes on. With a character already gone the routine ends
    // at once.
    const engine::Vec3 to{x, y, z};
    if (character)
        co_await character->MoveRunToPos(to, hasGap);
}

void ActiveMissionSabotage::CreateSimplifiedScenarioTree()
{
    // The chain leads from sneaking through crouching to the cage, and the last step starts the
    // release routine.
    rootNode = Chain(
        Step("You encounter an enemy outpost.", "What do you do?", "Sneak", [this] { ScenarioConsequence1_0_0(); }),
        Step("You attempt to sneak in unnoticed...", "What do you do?", "Crouch",
             [this] { ScenarioConsequence1_1_0(); }),
        Step("You successfully crouched in undetected...", "What's next?", "Try Open Cage",
             [this] { ScenarioConsequence1_1_1(); }));
}

// The index counts from zero and is checked against the upper end alone, so it must not be
// negative. With six children, child 6 is out of range and the camera stays as it is.
void ActiveMissionSabotage::FollowSceneChild(int child, float distance)
{
    Object* root = SetRoot();
    const auto parts = root ? root->Children() : std::vector<Object*>{};
    Follow(_cameraCutsceneObj, child < static_cast<int>(parts.size()) ? parts[child] : nullptr, distance);
}

void ActiveMissionSabotage::ScenarioConsequence1_0_0()
{
    engine::Log("ScenarioConsequence1_0_0");
    GlideCameraTo(0, 1);
    // The camera is set on the head before the soldier moves off, so his run to the first point is
    // followed from its start.
    StartCameraFollowCharacter();
    // The soldier sneaks in with empty hands.
    if (NPCCharacter* soldier = Soldier(); soldier && soldier->CharacterObject)
        ToggleShowItemInHand(false, *soldier->CharacterObject);
    GoRunToNextPos1();
    // The next step is scheduled without waiting for the soldier to arrive; a long way to the
    // point means he is still running when the choice appears.
    ShowNextStepLater(3);
}

// The camera rides behind the soldier's head at the distance it already keeps.
void ActiveMissionSabotage::StartCameraFollowCharacter()
{
    NPCCharacter* soldier = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects[0]);
    ActionStudio* studio = ActionStudio::Instance();
    Object* head = soldier && soldier->CharacterObject ? soldier->CharacterObject->FindDescendant("Head") : nullptr;
    // Only a head in the scene is followed; otherwise the camera keeps to what it followed.
    if (!head || !head->IsActiveInScene() || !studio)
        return;
    engine::FollowCamera& follow = studio->GetFollowCamera();
    follow.target = head;
    // Clears an offset left by an earlier shot on the shared camera, which would otherwise shift
    // the framing away from the head.
    follow.offset = engine::Vec3(0);
}

void ActiveMissionSabotage::ScenarioConsequence1_1_0()
{
    engine::Log("ScenarioConsequence1_1_0");
    // Sends him from wherever he is to the second point, even if the run to the first has not
    // ended.
    GoRunToNextPos2();
    ShowNextStepLater(3);
}

void ActiveMissionSabotage::ScenarioConsequence1_1_1()
{
    engine::Log("ScenarioConsequence1_1_1");
    // The release starts with a delay of 1 and schedules no next step, because the routine
    // finishes the mission itself.
    Later(1, [this] { RunBackToSaveHostage(); });
}

void ActiveMissionSabotage::ScenarioConsequence1_1_2()
{
    engine::Log("ScenarioConsequence1_1_2");
    Later(1, [this] { SoldiersAttacking(); });
    // With delays of 1 and 5, the mission is closed as lost 4 after the shooting is started.
    Later(5, [this] { Test(); });
}

void ActiveMissionSabotage::ScenarioConsequence2_0_0()
{
    engine::Log("ScenarioConsequence2_0_0");
    TurnOnHelicopter.Raise();
    // The helicopter is turned on first and followed second; if the set has no such child, the
    // event has still been raised.
    StartCameraFollowHelicopter();
    ShowNextStepLater(3);
}

void ActiveMissionSabotage::StartCameraFollowHelicopter()
{
    // Index 8 is the ninth child of the set's root, so the set needs at least nine children for
    // the camera to move.
    FollowSceneChild(8, 20);
}

void ActiveMissionSabotage::StartCameraFollowVehicle()
{
    // Index 6 is the seventh child, the same place from which the captured doctor missions take
    // their vehicle, at the same distance of 20.
    FollowSceneChild(6, 20);
}

void ActiveMissionSabotage::ScenarioConsequence2_1_0()
{
    engine::Log("ScenarioConsequence2_1_0");
    GlideCameraTo(2, 1);
    ShowNextStepLater(3);
}

void ActiveMissionSabotage::ScenarioConsequence3_0_0()
{
    engine::Log("ScenarioConsequence3_0_0");
    // This is merely scheduled, so the helicopter and tank events below are raised before the
    // soldiers open fire.
    Later(1, [this] { SoldiersAttacking(); });
    TurnOnHelicopter.Raise();
    // The event passes on the first ally as its argument, so it is raised just when that ally
    // still exists.
    if (!_npcAlliesObjects.empty() && _npcAlliesObjects[0])
        ShootTank.Raise(_npcAlliesObjects[0].Get());
}

void ActiveMissionSabotage::ScenarioConsequence3_1_0()
{
    engine::Log("ScenarioConsequence3_1_0");
    Later(1, [this] { TriggerExplosion(); });
    ShowNextStepLater(3);
}

void ActiveMissionSabotage::TriggerExplosion()
{
    // Both handles are dereferenced on the next line, so each is tested first, and the list is
    // checked for being empty before its first entry is read.
    if (_cameraCutsceneObj && !_npcAlliesPositions.empty() && _npcAlliesPositions[0])
        TriggerAmbushScene(*_cameraCutsceneObj, *_npcAlliesPositions[0]);
}

void ActiveMissionSabotage::TriggerAmbushScene(Object& camera, const Object& location)
{
    // Shaking needs a FollowCamera on the camera object; without one the explosion, the log line
    // and the event still follow.
    if (auto* follow = camera.Get<engine::FollowCamera>())
        follow->Shake(engine::Vec3(0.3f, 0.3f, 0), 2, 10, 90);
    if (Object* root = SetRoot())
        if (Object* blast = engine::Prefab::Spawn(_explosionPrefab, root))
            blast->SetPosition(location.Position());
    engine::Log("Ambush triggered! Explosions and gunfire in the scene.");
    // Raised at the end even when no blast could be spawned. The ambush in the hostage rescue does
    // not raise this event.
    CutscenePopupView::MurderMainButtonOneClick.Raise();
}

// Common body of the steps that do no more than log their name and bring up the next node after a
// delay of 3.
void ActiveMissionSabotage::LeadOn(const char* step)
{
    engine::Log(step);
    ShowNextStepLater(3);
}

// Common body of the steps that win the mission on the spot: the contract is settled and the
// result announced before the call returns.
void ActiveMissionSabotage::SucceedAtOnce(const char* step)
{
    engine::Log(step);
    LoadAndShowFinishPopup(true);
}

void ActiveMissionSabotage::ScenarioConsequence1_2_0()
{
    LeadOn("ScenarioConsequence1_2_0");
}

void ActiveMissionSabotage::ScenarioConsequence2_1_1()
{
    LeadOn("ScenarioConsequence2_1_1");
}

void ActiveMissionSabotage::ScenarioConsequence2_1_2()
{
    LeadOn("ScenarioConsequence2_1_2");
}

void ActiveMissionSabotage::ScenarioConsequence2_2_0()
{
    LeadOn("ScenarioConsequence2_2_0");
}

void ActiveMissionSabotage::ScenarioConsequence3_1_1()
{
    LeadOn("ScenarioConsequence3_1_1");
}

void ActiveMissionSabotage::ScenarioConsequence3_1_2()
{
    LeadOn("ScenarioConsequence3_1_2");
}

void ActiveMissionSabotage::ScenarioConsequence3_2_0()
{
    LeadOn("ScenarioConsequence3_2_0");
}

// From here on the steps end the mission at once, so they must not also schedule a next step.
void ActiveMissionSabotage::ScenarioConsequence1_2_1()
{
    SucceedAtOnce("ScenarioConsequence1_2_1");
}

void ActiveMissionSabotage::ScenarioConsequence1_2_2()
{
    SucceedAtOnce("ScenarioConsequence1_2_2");
}

void ActiveMissionSabotage::ScenarioConsequence2_2_1()
{
    SucceedAtOnce("ScenarioConsequence2_2_1");
}

void ActiveMissionSabotage::ScenarioConsequence2_2_2()
{
    SucceedAtOnce("ScenarioConsequence2_2_2");
}

void ActiveMissionSabotage::ScenarioConsequence3_2_1()
{
    SucceedAtOnce("ScenarioConsequence3_2_1");
}

void ActiveMissionSabotage::ScenarioConsequence3_2_2()
{
    SucceedAtOnce("ScenarioConsequence3_2_2");
}

void ActiveMissionSabotage::SpawnMissionNPCs_ContractHostageRescue1()
{
    // If no popup view is open, the units stored earlier are kept, and the emptiness check below
    // then decides on those.
    if (const MainPopupView* view = engine::World::Find<MainPopupView>())
        _unitsInUse = view->GetUnitsForWarlord();
    ActionStudio* studio = ActionStudio::Instance();
    if (_unitsInUse.empty() || !studio)
        return;
    // The placing reads the deployed list, which this set-up leaves as it found it. A unit without a member is passed
    // over here too, as at the scenario's start: collected, it handed the stage no person to dress, and reading that
    // empty record stopped the set-up with an error (an obvious fault mended).
    const std::vector<Ref<PMCUnit>> deployed = std::exchange(DeployedUnits, _unitsInUse);
    SpawnDeployedSoldiers(*studio);
    // The list is put back right after the spawning, so the outlining and animating below run with
    // the original deployed units in place.
    DeployedUnits = deployed;
    // The outlines are applied before the characters are initialised, and the animation comes
    // last, the same order as in the rescue's set-up.
    OutlineCast(true);
    studio->InitializeCharacterNPCs();
    AnimateSoldiers(*studio);
}

// Ends the mission as lost; it is the delayed second half of ScenarioConsequence1_1_2.
void ActiveMissionSabotage::Test()
{
    LoadAndShowFinishPopup(false);
}

void ActiveMissionSabotage::RunBackToSaveHostage()
{
    NPCCharacter* soldier = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects[0]);
    NPCCharacter* captive = _npcNeutralObjects.empty() ? nullptr : Npc(_npcNeutralObjects[0]);
    // The captive is given the soldier as his target before the routine starts, since the routine
    // later tells him to chase. If either is missing the routine still runs and makes its own
    // checks.
    if (soldier && captive)
        captive->Machine().TargetInteractionObject = soldier->Owner();
    Run(ChainOfActions_Scenario_Step_RunAndReleaseHostage());
}

Routine ActiveMissionSabotage::ChainOfActions_Scenario_Step_RunAndReleaseHostage()
{
    // Handles instead of pointers, because the characters can disappear during the waits below;
    // each is tested again before it is used.
    const Handle<NPCCharacter> soldier = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects[0]);
    const Handle<NPCCharacter> captive = _npcNeutralObjects.empty() ? nullptr : Npc(_npcNeutralObjects[0]);
    Object* cage = MovePoint(2);
    Object* cover = MovePoint(0);
    if (!soldier || !cage || !cover)
        co_return;
    const Handle<SceneCharacter> runner = soldier.Get();
    // Copied before the first wait, so the run back does not depend on the cage and cover objects
    // still being there.
    const engine::Vec3 atCage = cage->Position(), atCover = cover->Position();
    // The 0 is the delay, which the routine does not read; false is passed on as hasGap.
    co_await MoveRunCharacterTo(atCage.x, atCage.y, atCage.z, runner, 0, false);
    if (!soldier)
        co_return;
    // Both hands go to the cage, and the rifle comes back as the door opens.
    if (soldier->CharacterObject)
        ToggleShowItemInHand(false, *soldier->CharacterObject);
    soldier->MakeBodyGesture(BodyGestureType::GrabItemMiddle, false);
    // Counted from the grab gesture: after 1 second the item is back in the hand and the door
    // event is raised, after 2 the captive is told to chase, and after 5 the soldier runs for
    // cover.
    co_await engine::Seconds(1);
    // Tested again since the second of waiting may have cost the soldier or his figure. The door
    // event below is raised either way.
    if (soldier && soldier->CharacterObject)
        ToggleShowItemInHand(true, *soldier->CharacterObject);
    OpenHostageDoor.Raise();
    co_await engine::Seconds(1);
    if (captive)
        captive->NPCChaseMainPlayer();
    co_await engine::Seconds(3);
    // Without the soldier the run back has no runner, and the routine ends here without reporting
    // a result.
    if (!soldier)
        co_return;
    co_await MoveRunCharacterTo(atCover.x, atCover.y, atCover.z, runner, 0, false);
    // The cheer waits for the soldier's arrival, not the captive's, because the run awaited above
    // is the soldier's.
    if (captive)
        captive->MakeBodyGesture(BodyGestureType::CheeringJump, false);
    // Leaves 3 seconds for the cheer before the success is settled and announced.
    co_await engine::Seconds(3);
    LoadAndShowFinishPopup(true);
}

void ActiveMissionSabotage::LoadAndShowFinishPopup(bool isSuccess)
{
    // Settled before it is announced, so a listener to MissionFinished finds the contract already
    // dealt with.
    SettleContract(isSuccess, FinishLine::Unlogged);
    MissionFinished.Raise(isSuccess);
}

} // namespace TOVRENNA_FILES::Scripts
