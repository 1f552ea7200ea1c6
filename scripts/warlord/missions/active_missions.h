#pragma once

#include "engine/render/follow_camera.h"
#include "scripts/warlord/missions/warlord_interactive_scenario.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class PatrolPath;

// The ten kinds of active mission. Each comes in two forms: made with the contract alone it shows its start popup;
// made with the stage's objects it plays the set. Only the sniper's assassination, the battle attack, the tank battle,
// the helicopter escape and the hostage rescue have a set and a start; the other five end with their start popup.
namespace ActiveMissions {

// The offer form of a mission of that kind, or null for a kind without a class.
Ref<WarlordInteractiveScenario> CreateOffer(const Ref<PMCMissionOrContract>& contract);
// The offer form of a mission of that kind builds, queues and opens its start popup; false for a kind without a class.
bool LoadAndShowStartPopup(const Ref<PMCMissionOrContract>& contract);
// The stage form, made by the contract processor once the set stands; null for a kind without a class.
Ref<WarlordInteractiveScenario> CreateOnStage(const Ref<PMCMissionOrContract>& contract, WarlordMissionStage stage);

// Whether the popup's start plays a kind at all.
bool IsPlayedOnStage(PMCActiveMissionType type);

} // namespace ActiveMissions

// The sniper lies prone, guards patrol, the target stands among them; the player drags the crosshair over the target
// and fires, and the camera rides the bullet.
class ActiveMissionAssassination : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<bool> MissionFinished;
    // The bullet's first contact: true when it met the marked target.
    static inline Event<bool> BulletHitTarget;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();

    void StartPatrolling();
    void StartPatrolling(engine::Object& patrolling, PatrolPath& path);
    void ScenarioConsequence1_0_0();
    void ScenarioConsequence1_1_0();
    void ShootBullet(engine::Vec3 pointShotAt, engine::Object* targetObject);
    // A second after the shot the stage's camera rides with the bullet, close and narrow.
    Routine StartCameraFollowBullet(Handle<engine::Object> bullet);
    // The sniper's walk sets off at once, whatever delay it is given, and ends with the walk; no step sends anyone.
    Routine MoveWalkCharacterTo(float x, float y, float z, Handle<SceneCharacter> character, float delay, bool hasGap);

    int skillOfMissionNPC = 0;
    PMCContractRiskType RiskLevelOfMission() const { return _riskLevelOfMission; }

private:
    std::string_view DisposalName() const override { return "ActiveMissionAssassination"; }
    Routine StartCrawling(Handle<NPCCharacter> npc);
    Routine MakeShot();

    // The follow camera and its framing, kept from the end of the set-up.
    Handle<engine::FollowCamera> _virtualCamera, _vcFraming;
    PMCContractRiskType _riskLevelOfMission = PMCContractRiskType::Low;
    bool hasShot = false;
    // No `_unitsInUse` list, made empty and never filled, and no `_changePositionRoutine`, which no step sets: neither
    // serves a step of the assassination, so it keeps neither.
};

// Five of the company's soldiers storm a rival's base and fight its five until one side has no health left.
class ActiveMissionBattleAttack : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
};

// The company's tanks fight the enemy's by themselves; the battle bar decides.
class ActiveMissionTankBattle : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;

private:
    std::string_view DisposalName() const override { return "ActiveMissionTankBattle"; }
};

// A helicopter lifts off and flies for the border while launchers fire at it; the player dodges with a slider.
class ActiveMissionHelicopterEscape : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<> TurnOnHelicopter;
    static inline Event<> LiftOffAndFlyAwayHelicopter;
    // True when the helicopter crossed the border, false when it was shot down.
    static inline Event<bool> HelicopterPassedBorder;
    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
    void ScenarioConsequence1_0_0();
    void StartCameraFollowHelicopter();

    int skillOfMissionNPC = 0;

private:
    std::string_view DisposalName() const override { return "ActiveMissionHelicopterEscape"; }
    Routine DelayShowMovementSlider();
};

// The lead soldier sneaks past the guards to a cage, opens it, and brings the hostage back to cover; a guard who
// sees him fails the mission.
class ActiveMissionHostageRescue : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<> OpenHostageDoor;
    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();

    void StartPatrolling();
    void StartPatrolling(engine::Object& guard, PatrolPath& path);
    void ScenarioConsequence1_0_0();
    void ScenarioConsequence1_1_0();
    void ScenarioConsequence1_1_1();
    // Steps that no choice leads to: an ambush, a fight, a camera and the lead soldier's other walks.
    void ScenarioConsequence1_1_2();
    void ScenarioConsequence2_1_0();
    void ScenarioConsequence3_0_0();
    void ScenarioConsequence3_1_0();
    void TriggerExplosion();
    void TriggerAmbushScene(engine::Object& camera, const engine::Object& location);
    void GoRunToNextPos1();
    void GoRunToNextPos2();
    void GoRunToNextPos3();
    void GoToNextPos1();
    void GoToNextPos2();
    void GoToNextPos3();
    void RunBackToSaveHostage();
    void StartCameraFollowCharacter();
    static void ToggleShowItemInHand(bool isShown, engine::Object& characterRoot);

    int skillOfMissionNPC = 0;

private:
    std::string_view DisposalName() const override { return "ActiveMissionHostageRescue"; }
    NPCCharacter* Lead() const;
    NPCCharacter* Hostage() const;
    void WalkLeadTo(int point, int gait);
    Routine ChainOfActions_Scenario_Step_RunAndReleaseHostage();
    // The rescue's two walks: each ends when the character is there.
    static Routine MoveRunCharacterTo(Handle<SceneCharacter> character, engine::Vec3 to, bool hasGap);
    static Routine MoveCrouchCharacterTo(Handle<SceneCharacter> character, engine::Vec3 to, bool hasGap);
    bool isFinished = false;
};

// Kinds with a start popup and a choice tree but no set: nothing in the game starts them.
class ActiveMissionDefense : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
};

class ActiveMissionEscort : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<> TurnOnVehicle;
    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
    void ScenarioConsequence1_0_0();
    // The guard sets out with his cone, looking for the lead soldier's beacon.
    void StartPatrolling();
    // The slider comes a second of real time after the drive begins, whatever the game's pace.
    Routine DelayShowMovementSlider();
    // The follow camera rides with the caravan, when the set has one.
    void StartCameraFollowVehicle();

    int skillOfMissionNPC = 0;
    // The units of the drive, which the escort starts empty and nothing fills yet.
    std::vector<Ref<PMCUnit>> _unitsInUse;
};

// The helicopter extraction and the reconnaissance are one mission under two names: a captured doctor, an outpost,
// three steps and a guard who may see the soldier. Neither has a way to succeed. Each name is a class of its own, made
// from the one template below and deriving straight from the interactive scenario, with static events of its own;
// `Name` gives the class's name and its stage scenario.
template <class Name>
class CapturedDoctorMission : public WarlordInteractiveScenario {
public:
    using WarlordInteractiveScenario::WarlordInteractiveScenario;

    static inline Event<> TurnOnVehicle;
    static inline Event<> TurnOnHelicopter;
    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
    void ScenarioConsequence1_0_0();
    void ScenarioConsequence1_1_0();
    void ScenarioConsequence1_1_1();
    void ScenarioConsequence1_1_2();
    void ScenarioConsequence2_1_0();
    void ScenarioConsequence3_0_0();
    void ScenarioConsequence3_1_0();
    // A second into the set-up the first guard sets out with his cone, looking for the lead soldier's beacon.
    void StartPatrolling();
    // The "Drive" step rides with the vehicle, the scene's seventh part, at a distance of 20.
    void StartCameraFollowVehicle();
    // The mission's skill test on skillOfMissionNPC, with its two log lines; no step calls it.
    bool ProbabilityCheck() const { return WarlordInteractiveScenario::ProbabilityCheck(skillOfMissionNPC); }

    int skillOfMissionNPC = 0;
    // The units of the drive, which both forms start empty and nothing fills: the deployed units are the mission's.
    std::vector<Ref<PMCUnit>> _unitsInUse;
};

struct HelicopterExtractionName {
    static const char* ScenarioName();
};
struct ReconnaissanceName {
    static const char* ScenarioName();
};

using ActiveMissionHelicopterExtraction = CapturedDoctorMission<HelicopterExtractionName>;
using ActiveMissionReconnaissance = CapturedDoctorMission<ReconnaissanceName>;

class ActiveMissionSabotage : public WarlordInteractiveScenario {
public:
    explicit ActiveMissionSabotage(Ref<PMCMissionOrContract> contract);
    ActiveMissionSabotage(Ref<PMCMissionOrContract> contract, Handle<engine::Component> routineHost,
                          Handle<engine::Object> cameraCutsceneObj, Handle<engine::Object> cameraPositionsHolderObj,
                          Handle<engine::Object> movePositionsHolderObj, Handle<engine::Object> npcTemplateObj,
                          Handle<PlayerCharacter> playerChar, std::vector<Handle<engine::Object>> npcAlliesObjects,
                          std::vector<Handle<engine::Object>> npcEnemiesObjects,
                          std::vector<Handle<engine::Object>> npcNeutralObjects,
                          std::vector<Handle<engine::Object>> npcAlliesPositions,
                          std::vector<Handle<engine::Object>> npcEnemiesPositions,
                          std::vector<Handle<engine::Object>> npcNeutralPositions, std::string explosionPrefab);

    static inline Event<> TurnOnHelicopter;
    static inline Event<> TurnOnVehicle;
    static inline Event<> OpenHostageDoor;
    static inline Event<engine::Object*> ShootTank;
    static inline Event<bool> MissionFinished;

    void LoadAndShowStartPopup();
    void SetupAndStartScenario() override;
    void LoadAndShowFinishPopup(bool isSuccess) override;
    void CreateSimplifiedScenarioTree();
    void ScenarioConsequence1_0_0();
    void ScenarioConsequence1_1_0();
    void ScenarioConsequence1_1_1();
    // Steps that no choice reaches: a fight, the helicopter, a camera, an ambush.
    void ScenarioConsequence1_1_2();
    void ScenarioConsequence2_0_0();
    void ScenarioConsequence2_1_0();
    void ScenarioConsequence3_0_0();
    void ScenarioConsequence3_1_0();
    // Steps that only lead on: the next step shows 3 s later.
    void ScenarioConsequence1_2_0();
    void ScenarioConsequence2_1_1();
    void ScenarioConsequence2_1_2();
    void ScenarioConsequence2_2_0();
    void ScenarioConsequence3_1_1();
    void ScenarioConsequence3_1_2();
    void ScenarioConsequence3_2_0();
    // Steps that end the mission in success at once.
    void ScenarioConsequence1_2_1();
    void ScenarioConsequence1_2_2();
    void ScenarioConsequence2_2_1();
    void ScenarioConsequence2_2_2();
    void ScenarioConsequence3_2_1();
    void ScenarioConsequence3_2_2();
    void RunBackToSaveHostage();
    void TriggerExplosion();
    void TriggerAmbushScene(engine::Object& camera, const engine::Object& location);
    void StartPatrolling();
    void StartCameraFollowCharacter();
    void StartCameraFollowHelicopter();
    void StartCameraFollowVehicle();
    // Shows or hides what the soldier holds in his right hand.
    static void ToggleShowItemInHand(bool isShown, engine::Object& characterRoot);
    // The soldier runs, or walks, to move point 0, 1 or 2; nothing calls the walks.
    void GoRunToNextPos1();
    void GoRunToNextPos2();
    void GoRunToNextPos3();
    void GoToNextPos1();
    void GoToNextPos2();
    void GoToNextPos3();
    // Runs the character to the point and ends when he is there; the delay changes nothing.
    Routine MoveRunCharacterTo(float x, float y, float z, Handle<SceneCharacter> character, float delay, bool hasGap);
    // The first set-up of the outpost, which places the units it takes into a list of its own.
    void SpawnMissionNPCs_ContractHostageRescue1();
    // Ends the mission as a failure.
    void Test();

    const std::vector<Ref<PMCUnit>>& UnitsInUse() const { return _unitsInUse; }

    int skillOfMissionNPC = 0;

private:
    void LeadOn(const char* step);
    void SucceedAtOnce(const char* step);
    NPCCharacter* Soldier() const;
    void RunSoldierTo(int point, bool runs);

    std::vector<Ref<PMCUnit>> _unitsInUse;
    Routine ChainOfActions_Scenario_Step_RunAndReleaseHostage();
    void FollowSceneChild(int child, float distance);
};

} // namespace TOVRENNA_FILES::Scripts
