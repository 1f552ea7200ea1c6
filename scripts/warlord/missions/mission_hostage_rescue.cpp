/*
 * Plays the hostage rescue as a stealth walk by one lead soldier past patrolling guards. Set-up
 * spawns the soldiers, outlines the guards in red and the neutrals in yellow, sends out patrols by
 * risk and builds three linked steps. The first two steps move the lead to a point and schedule
 * the next step; the last starts a coroutine that takes him to the cage, opens it and runs him
 * back with the hostage told to chase him. The coroutine and the finish method share isFinished,
 * so the first result reported is the one that settles the contract.
 */
#include "engine/core/log.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/guard_field_of_view.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

// Unscoped on purpose of use: the values convert to the int that WalkLeadTo takes. There
// GaitCrouch is handled by the default branch, so an unknown number also crouches.
enum Gait { GaitWalk, GaitRun, GaitCrouch };

} // namespace

void ActiveMissionHostageRescue::LoadAndShowStartPopup()
{
    ShowStartPopup({.icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_HostageRescue",
                    .scenario = StageScenarios::InteractionWarlordContractHostageRescue,
                    .equipment = false});
}

// The lead is whoever stands first in the ally list, looked up anew on each call. The result can
// be null, both for an empty list and for an entry without an NPCCharacter, so callers test it.
NPCCharacter* ActiveMissionHostageRescue::Lead() const
{
    return _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects.front());
}

NPCCharacter* ActiveMissionHostageRescue::Hostage() const
{
    return _npcNeutralObjects.empty() ? nullptr : Npc(_npcNeutralObjects.front());
}

void ActiveMissionHostageRescue::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return;
    // Spawning comes before the first use of Lead() below, which reads the ally list to find the
    // man who gets the progress bar.
    skillOfMissionNPC = SpawnDeployedSoldiers(*studio);
    // The lead soldier carries the bar that fills while he works the cage open.
    if (NPCCharacter* lead = Lead())
        Object::Create("ProgressBar", &lead->Owner()).Add<CharacterProgressBar>();
    for (const Handle<Object>& object : _npcEnemiesObjects)
        if (NPCCharacter* npc = Npc(object)) {
            // Guards and neutrals alike start with chasing switched off. The hostage is switched
            // to chasing later, by the release routine, and must not follow anyone before that.
            npc->Machine().SetDoesHaveToChase(false);
            npc->ToggleOutlineShader(true);
            npc->SetOutlineShaderColorToRed();
        }
    for (const Handle<Object>& object : _npcNeutralObjects)
        if (NPCCharacter* npc = Npc(object)) {
            npc->Machine().SetDoesHaveToChase(false);
            npc->ToggleOutlineShader(true);
            npc->SetOutlineShaderColorToYellow();
        }
    studio->InitializeCharacterNPCs();
    AnimateSoldiers(*studio);
    // The patrols get a shorter delay than the first step (1 against 3), so the guards are already
    // on the move when the player is asked to choose.
    Later(1, [this] { StartPatrolling(); });
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionHostageRescue::StartPatrolling()
{
    const PMCContractRiskType risk = RiskLevelOfMissionInUse();
    // The number serves twice: as the index of the patrol group and as the last guard to send.
    // High gives 2, so group 2 is switched on and guards 0, 1 and 2 walk; Medium sends two guards,
    // anything else one.
    const int group = risk == PMCContractRiskType::High ? 2 : risk == PMCContractRiskType::Medium ? 1 : 0;
    Object* root = SetRoot();
    const auto parts = root ? root->Children() : std::vector<Object*>{};
    // The set's sixth child is hidden at High risk and left as it is otherwise.
    if (risk == PMCContractRiskType::High && parts.size() > 5)
        parts[5]->SetActive(false);
    const auto groups = parts.size() > 4 ? parts[4]->Children() : std::vector<Object*>{};
    if (group >= static_cast<int>(groups.size())) {
        engine::Log("Mission: the set has no patrols for this risk; the guards stand.");
        return;
    }
    groups[group]->SetActive(true);
    const auto paths = groups[group]->Children();
    // Guard and path are paired by position. The loop ends early when either list runs out, so a
    // set with two paths sends two guards even at High risk.
    for (int guard = 0; guard <= group; ++guard) {
        if (guard >= static_cast<int>(paths.size()) || guard >= static_cast<int>(_npcEnemiesObjects.size()))
            break;
        auto* path = paths[guard]->Get<PatrolPath>();
        if (_npcEnemiesObjects[guard] && path)
            StartPatrolling(*_npcEnemiesObjects[guard], *path);
    }
}

void ActiveMissionHostageRescue::StartPatrolling(Object& guard, PatrolPath& path)
{
    auto* npc = guard.Get<NPCCharacter>();
    if (!npc)
        return;
    // The guard's field of view and the lead's beacon are both attached before the patrol starts.
    // A missing lead costs just the beacon; the guard still walks his path.
    npc->AttachGuardFieldOfView();
    if (NPCCharacter* lead = Lead())
        lead->AttachGuardDetectorBeacon();
    npc->Machine().SetWaypointsToPatrolAndStartPatrolling(&path);
}

void ActiveMissionHostageRescue::CreateSimplifiedScenarioTree()
{
    // Builds a node with one choice and one action, so both lists hold a single entry at index 0.
    const auto step = [](const char* description, const char* question, const char* choice, Action action) {
        return std::make_shared<WarlordScenarioNode>(description, question, std::vector<std::string>{choice},
                                                     std::vector<Action>{std::move(action)});
    };
    rootNode =
        step("You encounter an enemy outpost.", "What do you do?", "Sneak", [this] { ScenarioConsequence1_0_0(); });
    auto crouch = step("You attempt to sneak in unnoticed...", "What do you do?", "Crouch",
                       [this] { ScenarioConsequence1_1_0(); });
    auto cage = step("You successfully crouched in undetected...", "What's next?", "Try Open Cage",
                     [this] { ScenarioConsequence1_1_1(); });
    // The nodes are linked by shared pointers from the root down, so rootNode keeps the other two
    // alive after these local variables go.
    crouch->NextNodes().push_back(cage);
    rootNode->NextNodes().push_back(crouch);
}

void ActiveMissionHostageRescue::WalkLeadTo(int point, int gait)
{
    NPCCharacter* lead = Lead();
    Object* goal = MovePoint(point);
    if (!lead || !goal) {
        engine::Log("Mission: the lead soldier or the move point is missing; he stays.");
        return;
    }
    switch (gait) {
    case GaitWalk: lead->WalkGoTo(goal->Position()); break;
    case GaitRun: lead->RunGoTo(goal->Position()); break;
    default: lead->CrouchGoTo(goal->Position()); break;
    }
}

// The engine's figure carries what its right hand holds on the grip under the bone "Hand.R", "RightHandHolder", in
// place of a fixed child of the bone: everything on the grip is the held item.
void ActiveMissionHostageRescue::ToggleShowItemInHand(bool isShown, Object& characterRoot)
{
    // The grip is searched for below the given root at whatever depth it lies; a figure without
    // one is left unchanged.
    if (Object* hand = characterRoot.FindDescendant("RightHandHolder"))
        for (Object* item : hand->Children())
            item->SetActive(isShown);
}

void ActiveMissionHostageRescue::StartCameraFollowCharacter()
{
    NPCCharacter* lead = Lead();
    ActionStudio* studio = ActionStudio::Instance();
    if (!lead || !studio)
        return;
    // Without a head to follow, the camera keeps to what it followed.
    engine::Object* head = lead->CharacterObject ? lead->CharacterObject->FindDescendant("Head") : nullptr;
    // A head that is inactive in the scene counts as missing, and the camera is then not touched
    // at all.
    if (!head || !head->IsActiveInScene())
        return;
    // The stage has one follow camera for all its shots, which keeps the framing of the last one; a scene of its own
    // would bring its camera's framing for a figure. So the framing of a soldier is given here: 7 m, straight on.
    engine::FollowCamera& follow = studio->GetFollowCamera();
    follow.target = head;
    follow.offset = engine::Vec3(0);
    follow.distance = 7;
}

void ActiveMissionHostageRescue::ScenarioConsequence1_0_0()
{
    GlideCameraTo(0, 1);
    StartCameraFollowCharacter();
    // The held item is hidden before the lead sets off, so he sneaks with empty hands.
    if (NPCCharacter* lead = Lead(); lead && lead->CharacterObject)
        ToggleShowItemInHand(false, *lead->CharacterObject);
    // Point 0 is also where the release routine brings him back to at the end, so moving that
    // point in the set changes both walks.
    WalkLeadTo(0, GaitCrouch);
    ShowNextStepLater(5);
}

void ActiveMissionHostageRescue::ScenarioConsequence1_1_0()
{
    WalkLeadTo(1, GaitCrouch);
    ShowNextStepLater(5);
}

void ActiveMissionHostageRescue::ScenarioConsequence1_1_1()
{
    RunBackToSaveHostage();
}

void ActiveMissionHostageRescue::RunBackToSaveHostage()
{
    NPCCharacter* lead = Lead();
    NPCCharacter* hostage = Hostage();
    // The target is stored now because the routine later switches the hostage to chasing, and by
    // then he needs to know whom to go after.
    if (hostage && lead)
        hostage->Machine().TargetInteractionObject = lead->Owner();
    Run(ChainOfActions_Scenario_Step_RunAndReleaseHostage());
}

Routine ActiveMissionHostageRescue::ChainOfActions_Scenario_Step_RunAndReleaseHostage()
{
    // Both characters are held by Handle and tested again after waits, since either may be gone by
    // the time the coroutine resumes.
    const Handle<NPCCharacter> lead = Lead();
    const Handle<NPCCharacter> hostage = Hostage();
    Object* cage = MovePoint(2);
    Object* cover = MovePoint(0);
    if (!lead || !cage || !cover) {
        engine::Log("Mission: the rescue has nobody to send or nowhere to go.");
        co_return;
    }
    const Handle<SceneCharacter> soldier = lead.Get();
    // The positions are copied before the first wait, so the cage and cover objects are not
    // touched again once the routine has been suspended.
    const engine::Vec3 atCage = cage->Position(), atCover = cover->Position();
    co_await MoveCrouchCharacterTo(soldier, atCage, false);
    // A guard may end the mission during the walk. The routine then stops here, before the door
    // event is raised.
    if (!lead || isFinished)
        co_return;
    lead->MakeBodyGesture(BodyGestureType::GrabItemMiddle, false);
    // The bar and the bubble are overhead labels, drawn over the picture where their character stands, so they face
    // whichever camera draws the stage without being turned to it.
    if (auto* bar = lead->Owner().GetInChildren<CharacterProgressBar>())
        bar->StartFilling(2.5f);
    if (hostage)
        hostage->SpeechBubble().SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", false);
    // Counted from the grab gesture, the door event comes after 1 second, the hostage starts to
    // chase after 2, and the lead runs for cover after 3.
    co_await engine::Seconds(1);
    OpenHostageDoor.Raise();
    co_await engine::Seconds(1);
    if (hostage) {
        hostage->ToggleOutlineShader(false);
        hostage->Machine().SwitchStateToChasing();
    }
    co_await engine::Seconds(1);
    // From here on a lost lead or a finished mission ends the routine, while a lost hostage merely
    // leaves out his part.
    if (!lead || isFinished)
        co_return;
    co_await MoveRunCharacterTo(soldier, atCover, false);
    if (hostage)
        hostage->MakeBodyGesture(BodyGestureType::CheeringJump, false);
    co_await engine::Seconds(3);
    // A guard who saw him has failed the mission already; the rescue then settles nothing.
    if (!isFinished)
        LoadAndShowFinishPopup(true);
}

Routine ActiveMissionHostageRescue::MoveRunCharacterTo(Handle<SceneCharacter> character, engine::Vec3 to, bool hasGap)
{
    if (character)
        co_await character->MoveRunToPos(to, hasGap);
}

Routine ActiveMissionHostageRescue::MoveCrouchCharacterTo(Handle<SceneCharacter> character, engine::Vec3 to,
                                                          bool hasGap)
{
    if (character)
        co_await character->MoveCrouchToPos(to, hasGap);
}

void ActiveMissionHostageRescue::LoadAndShowFinishPopup(bool isSuccess)
{
    if (isFinished)
        return;
    // Set before the contract is settled and the event raised, so a listener that calls back into
    // this method returns at once and cannot settle a second time.
    isFinished = true;
    SettleContract(isSuccess);
    MissionFinished.Raise(isSuccess);
}

// ---- Steps that no choice reaches

void ActiveMissionHostageRescue::ScenarioConsequence1_1_2()
{
    Later(1, [this] { SoldiersAttacking(); });
}

void ActiveMissionHostageRescue::ScenarioConsequence2_1_0()
{
    GlideCameraTo(2, 1);
    ShowNextStepLater(3);
}

void ActiveMissionHostageRescue::ScenarioConsequence3_0_0()
{
    Later(1, [this] { SoldiersAttacking(); });
}

void ActiveMissionHostageRescue::ScenarioConsequence3_1_0()
{
    Later(1, [this] { TriggerExplosion(); });
    ShowNextStepLater(3);
}

void ActiveMissionHostageRescue::TriggerExplosion()
{
    // The blast needs a cutscene camera and a first ally position; if either is missing nothing
    // happens, not even the log line.
    if (_cameraCutsceneObj && !_npcAlliesPositions.empty() && _npcAlliesPositions[0])
        TriggerAmbushScene(*_cameraCutsceneObj, *_npcAlliesPositions[0]);
}

void ActiveMissionHostageRescue::TriggerAmbushScene(Object& camera, const Object& location)
{
    if (auto* follow = camera.Get<engine::FollowCamera>())
        follow->Shake(engine::Vec3(0.3f, 0.3f, 0), 2, 10, 90);
    // The blast is spawned under the set's root and then moved to the given place. Shake and blast
    // do not depend on each other: a camera without a FollowCamera still gets the explosion.
    if (Object* root = SetRoot())
        if (Object* blast = engine::Prefab::Spawn(_explosionPrefab, root))
            blast->SetPosition(location.Position());
    engine::Log("Ambush triggered! Explosions and gunfire in the scene.");
}

// The number in the name counts from one and the move points from zero, so Pos1 is point 0 and
// Pos3 is point 2.
void ActiveMissionHostageRescue::GoRunToNextPos1()
{
    WalkLeadTo(0, GaitCrouch);
}

void ActiveMissionHostageRescue::GoRunToNextPos2()
{
    WalkLeadTo(1, GaitCrouch);
}

void ActiveMissionHostageRescue::GoRunToNextPos3()
{
    WalkLeadTo(2, GaitCrouch);
}

void ActiveMissionHostageRescue::GoToNextPos1()
{
    WalkLeadTo(0, GaitWalk);
}

void ActiveMissionHostageRescue::GoToNextPos2()
{
    WalkLeadTo(1, GaitWalk);
}

void ActiveMissionHostageRescue::GoToNextPos3()
{
    WalkLeadTo(2, GaitWalk);
}

} // namespace TOVRENNA_FILES::Scripts
