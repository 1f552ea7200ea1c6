#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/object.h"
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"
#include "scripts/warlord/records/pmc_contracts.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class ActionStudio;
class NPCCharacter;
class PlayerCharacter;
class SceneCharacter;

// What the stage hands a mission once it has built the mission's set: the camera, the set's holders of camera
// stations and move points, the template of extra people, and who stands where. The routine host is the stage's.
// The contract processor gathers the stage's thirteen arguments into this one value to hand them to the kind's
// maker, which passes them one by one to the mission's stage constructor.
struct WarlordMissionStage {
    Handle<engine::Component> routineHost;
    Handle<engine::Object> cameraCutsceneObj, cameraPositionsHolderObj, movePositionsHolderObj, npcObj;
    Handle<PlayerCharacter> playerChar;
    std::vector<Handle<engine::Object>> npcAlliesObjects, npcEnemiesObjects, npcNeutralObjects;
    std::vector<Handle<engine::Object>> npcAlliesPositions, npcEnemiesPositions, npcNeutralPositions;
    // The template of an explosion, by resource path.
    std::string explosionPrefab;
};

// The start popup of a mission: what sets one kind apart from the next.
struct MissionStartPopup {
    std::string theme = "Active Mission";
    std::string title, text;
    std::string startLabel = "Start Mission";
    std::string icon;
    std::string consequence;
    std::string scenario;
    bool risk = true, reward = true, personnel = true, equipment = true;
};

// An active mission of the company, played step by step in the main popup while the stage behind it shows the
// mission's set. Each kind is used twice: a short-made object shows the start popup and is dropped; the one made on
// the stage waits for the start, plays the set and settles the contract.
//
// A mission on the stage hears the popup's start and result until it finishes or is disposed, whichever comes
// first, so that a cancelled mission can never act on a later one.
class WarlordInteractiveScenario : public PopupInteractiveScenarioFlow {
public:
    explicit WarlordInteractiveScenario(Ref<PMCMissionOrContract> missionOrContract);
    // The stage form hears the popup's start and result from the moment it is made.
    WarlordInteractiveScenario(Ref<PMCMissionOrContract> missionOrContract, Handle<engine::Component> routineHost,
                               Handle<engine::Object> cameraCutsceneObj,
                               Handle<engine::Object> cameraPositionsHolderObj,
                               Handle<engine::Object> movePositionsHolderObj, Handle<engine::Object> npcTemplateObj,
                               Handle<PlayerCharacter> playerChar, std::vector<Handle<engine::Object>> npcAlliesObjects,
                               std::vector<Handle<engine::Object>> npcEnemiesObjects,
                               std::vector<Handle<engine::Object>> npcNeutralObjects,
                               std::vector<Handle<engine::Object>> npcAlliesPositions,
                               std::vector<Handle<engine::Object>> npcEnemiesPositions,
                               std::vector<Handle<engine::Object>> npcNeutralPositions, std::string explosionPrefab);
    ~WarlordInteractiveScenario() override;

    const Ref<PMCMissionOrContract>& MissionOrContract() const { return missionOrContract; }
    void SetMissionOrContract(Ref<PMCMissionOrContract> value) { missionOrContract = std::move(value); }
    // What the mission holds of its set, gathered again into one value.
    WarlordMissionStage Stage() const;
    std::vector<Handle<engine::Object>>& NpcAlliesObjects() { return _npcAlliesObjects; }
    std::vector<Handle<engine::Object>>& NpcEnemiesObjects() { return _npcEnemiesObjects; }
    std::vector<Handle<engine::Object>>& NpcNeutralObjects() { return _npcNeutralObjects; }

    // The popup's start and its result. A mission that is not played on the stage answers neither.
    // A mend of an obvious fault, with Dispose below: the base, not each kind, hears the popup's start and result, so
    // that every kind's disposal drops them; it reaches each kind's own answer through these two.
    virtual void SetupAndStartScenario() {}
    virtual void LoadAndShowFinishPopup(bool /*isSuccess*/) {}

    // Logs its disposal, drops the popup's events and stops the mission's waits; a second call does nothing. A mend of
    // an obvious fault: every kind does so, not only some, and not only the log line, for a stage left subscribed or
    // still waiting would answer a later mission's popup.
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }
    bool IsSubscribed() const { return isSubscribed; }

    // Waits, then walks the character to the point and waits for the walk to end. The engine layer: a character kept
    // beyond the frame is held by a handle, which reads as empty once the figure is gone, and then nobody walks.
    Routine MoveWalkCharacterTo(float x, float y, float z, Handle<SceneCharacter> character, float delay, bool hasGap);

    // The fight of a mission's two sides: each hunts the other, soldier i first taking on soldier i across and the
    // unpaired the nearest, and every fighter shows its health.
    void SoldiersAttacking();

    // A skill test: true when a draw from 0 to 99 falls below the skill.
    static bool ProbabilityCheck(int skill);

protected:
    // The name its disposal logs: the flow's own, "base", except for the kinds that have a disposal of their own (the
    // assassination, the helicopter escape, the hostage rescue and the tank battle), which give their class's. A mend
    // of an obvious fault, with Dispose above: the one disposal that drops the popup's events and the waits serves
    // every kind, and those four keep their own line in the log through this name.
    virtual std::string_view DisposalName() const { return "base"; }

    void ShowStartPopup(const MissionStartPopup& spec);
    void SubscribeToPopup();
    void UnsubscribeFromPopup();

    // The units assigned in the open popup become the deployed ones; false when there are none.
    bool TakeDeployedUnits();
    std::vector<Ref<class PMCPersonnel>> DeployedPersonnel() const;

    // Stands the deployed members on the ally points, and gives each the flags of a mission and its member's skill,
    // then hands it to `readied`, if given, before the next is readied. The skill of the last one matched is returned,
    // or 0.
    int SpawnDeployedSoldiers(ActionStudio& stage, bool keepsAgent = true,
                              const std::function<void(NPCCharacter&)>& readied = {});
    static int SkillOfMember(const NPCCharacter& npc);

    // Arms every guard and then every ally by role, and stands them in their idle pose.
    void AnimateSoldiers(ActionStudio& stage);

    // Allies outlined green, enemies red and, when asked, neutrals yellow; enemies and neutrals chase nobody until
    // the story sets them on.
    void OutlineCast(bool withNeutrals);

    // The usual start on the stage once the units are taken: the deployed members stand on the ally points, the cast
    // is outlined, the stage learns its people and, in an armed mission, everyone takes up their weapons. Empty
    // without a stage; otherwise the skill that SpawnDeployedSoldiers gives.
    struct Cast {
        bool neutrals = false;
        bool armed = false;
    };
    std::optional<int> StandTheCast(Cast cast);
    // The first guard watches with a cone and walks the scene's first patrol; the lead soldier is the one he looks for.
    void ArmFirstGuard();

    // Settles the contract, drops the events and closes the stage's popup scene. The common finish then writes
    // "Finish: " and the contract's name to the log; the defense, the escort, the sabotage and the tank battle
    // finish without it.
    enum class FinishLine { Logged, Unlogged };
    void SettleContract(bool isSuccess, FinishLine line = FinishLine::Logged);

    // Work that waits runs on the stage's component, the routine host, and ends with it; it ends with the mission too,
    // once the mission is disposed or dropped. Without a host nothing waits and the step is skipped.
    void Later(float seconds, Action action);
    void Run(Routine routine);
    void ShowNextStepLater(float seconds);

    // The risk band of the contract in use, as the contract processor tells it; without a processor in the scene (a
    // rehearsal of the set), the band of this mission's own contract.
    PMCContractRiskType RiskLevelOfMissionInUse() const;

    // The follow camera glides to a station of the camera holder.
    void GlideCameraTo(int station, float seconds);
    engine::Object* CameraStation(int index) const;
    engine::Object* MovePoint(int index) const;
    engine::Object* SetRoot() const;
    NPCCharacter* Npc(const Handle<engine::Object>& object) const;

    Ref<PMCMissionOrContract> missionOrContract;
    // The set's objects, owned by the scene; all empty for a mission made only to show its start popup.
    Handle<engine::Component> _routineHost;
    Handle<engine::Object> _cameraCutsceneObj;
    Handle<engine::Object> _cameraPositionsHolderObj;
    Handle<engine::Object> _movePositionsHolderObj;
    Handle<engine::Object> _npcObj;
    Handle<PlayerCharacter> _playerChar;
    std::vector<Handle<engine::Object>> _npcAlliesObjects, _npcEnemiesObjects, _npcNeutralObjects;
    std::vector<Handle<engine::Object>> _npcAlliesPositions, _npcEnemiesPositions, _npcNeutralPositions;
    // The template of an explosion, by resource path. The engine layer: a template of ours is spawned from its
    // resource path, not held as an object, so the path stands for the template's object.
    std::string _explosionPrefab;

private:
    void StopWaits();

    // The waits started on the routine host, which the mission stops when it goes.
    std::vector<engine::Task> waits;
    engine::Lifetime whileSubscribed;
    bool isSubscribed = false;
    bool _isDisposed = false;
};

// Marks the company's side and the other side on a mission set: a tank, a target.
class AllyComp : public engine::Component {};
class EnemyComp : public engine::Component {};

} // namespace TOVRENNA_FILES::Scripts
