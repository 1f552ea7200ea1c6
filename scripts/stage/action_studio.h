#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/object.h"
#include "scripts/character/body_gesture_type.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interaction_type.h"
#include "scripts/popups/model/action_studio_cutscene_data.h"
#include "scripts/popups/panels/cutscene_panel.h"
#include "scripts/stage/action_studio_scenario_so.h"

namespace engine {
class Camera;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CutscenePopup;
enum class DirectorReactionType;
class IActionStudioAnimatedMainCharacter;
class IActionStudioAnimatedNPC;
class MainPopup;
class PMCEquipment;
class PetCharacter;
class PetNPCCharacter;
class PlayerCharacter;
class TovrennaCharacter;
class UniqueProfessionWarlordProcessorManager;

// The small 3D stage of the main scene, on which a popup's scene plays behind it: a set, the player's figure, the
// people and the pet the scene is about, their gestures and what they hold. It listens to the popups by itself and
// clears away everything when the popup that asked for the scene closes.
//
// A piece that is missing (an unknown scenario, a set with too few places, a person who is not there) is left out
// and logged; without a set there is no stage at all, and the popup goes on without it.
class ActionStudio : public engine::Component {
public:
    enum class PersonnelNPCType { Ally, Enemy, Neutral, None };

    // Whoever poses the figures of a scene.
    struct AnimationSources;

    static constexpr float DefaultFarClip = 120;

    // The main scene's stage, or null in any other scene.
    static ActionStudio* Instance();
    static ActionStudio& AddTo(engine::Object& parent);

    // Raised once a scene stands on the stage, and once it has been cleared away.
    static inline Event<> OnSceneBuilt;
    static inline Event<> OnSceneCleaned;

    // The entries, which the popups reach through their events.
    void PrepareActionStudioForMainPopup(const Ref<MainPopup>& mainPopup, const CutscenePanel& panel);
    void PrepareActionStudioForCutscenePopup(const Ref<CutscenePopup>& cutscenePopup, const CutscenePanel& panel);
    void PrepareActionStudioForOccupationBG(const ActionStudioCutsceneData& actionStudioCutsceneData,
                                            const CutscenePanel& panel);
    void OnCutscenePopupCleanScene();
    void OnMainPopupCleanScene();

    // Whether a scene stands on the stage now, and which.
    bool IsShowingScene() const;
    const std::string& ScenarioName() const { return _nameOfActionStudio; }

    // What other parts of the game reach on the stage. The set root is empty between scenes.
    engine::Object* GetRootObjectOfPrefab() const { return RootObjectOfPrefab.Get(); }
    engine::Object& GetCameraCutsceneObj() const { return *_cameraCutsceneObj; }
    engine::Object& GetFollowCameraCutsceneObj() const { return *_followCameraCutsceneObj; }
    engine::Camera& GetCamera() const;
    engine::FollowCamera& GetFollowCamera() const;
    engine::Object& GetPlayerObj() const { return *_playerObj; }
    engine::Object& GetNPCObj() const { return *_npcObj; }
    // The set's place for the player; empty between scenes.
    engine::Object* GetPlayerPos() const { return _playerPos.Get(); }
    engine::Object& GetFightManagerObj() const { return *_fightManagerScriptObj; }

    // The player's figure while a scene with the player is shown, else null.
    PlayerCharacter* GetPlayerCharacter() const;

    // The first character spawned for the scene, the one it is about; null when there is none.
    NPCCharacter* GetNPCCharacter() const;
    const std::vector<Handle<NPCCharacter>>& GetNPCCharacters() const { return _npcsToInteractWith; }
    PetNPCCharacter* GetPetCharacter() const;

    // The player's hand items of the scene, if the set gave any.
    engine::Object* ItemInRightHand() const { return ItemInRightHandMainCharacterPrefab.Get(); }
    engine::Object* ItemInLeftHand() const { return ItemInLeftHandMainCharacterPrefab.Get(); }

    // Switches the stage's fight manager, and with it the end of the scene when the fight is over.
    void ToggleActivateFightManagerScript(bool isActive);

    // Makes the player and the character opponents in a fist fight, marked in red and ready to chase.
    void RefreshSubEvents(NPCCharacter& npc);

    // Spawns one character on the stage from the template at its resource path, at a point, filed by side; it joins
    // the end of GetNPCCharacters(). Nothing is spawned when the person is missing.
    void CreateNPCAtCoords(int npcIndex, std::string_view npcCharacterObj, engine::Object& transformParent,
                           const engine::Object& spawnPos, const Ref<TovrennaCharacter>& characterToUse,
                           NPCType npcType, PersonnelNPCType personnelNpcType);
    // Places a spawned character, names its figure, gives it its look, its person and its kind, and starts it.
    void CreateVisualAndSpawnCharacterAtPos(const Ref<TovrennaCharacter>& character, const engine::Object& spawnPos,
                                            NPCCharacter& npc, NPCType npcType);
    // The person's kept look, or one drawn for the scene alone and dressed for the kind.
    static void CreateNPCVisualAvatarData(const Ref<TovrennaCharacter>& character, engine::Figure& cc,
                                          GenderType gender, NPCType npcType);

    // The scene's people. Each spawner takes as many of the set's points as it has, and leaves out the rest.
    void SpawnNPC(NPCType npcType);
    void SpawnPetNPC(const Ref<PetCharacter>& petCharacter, const engine::Object* pos = nullptr);
    void SpawnPoliceArrestNPCs();
    void SpawnJusticeCourtNPCs();
    void SpawnFamilyNPCs();
    // A newborn in the set takes the skin and hair of the one who was born, or keeps its own without a look.
    void TintTheNewborn() const;
    void SpawnCrowdNPCs();
    void SpawnNighclubNPCs();
    void SpawnJobInterviewNPC();
    // The producer at the desk, the casting panel, the audition's judge: whom a career's set seats for its scene.
    void SpawnCareerSetPeople();
    void SpawnDoctorNPC();
    void SpawnRegularNPC();
    void SpawnRegularNPCFemale();

    void InitializeCharacterMain();
    void InitializeCharacterNPCs();

    // The routine that plays a source's gesture on one character a moment later; the caller starts it.
    Routine StartAnimationNPC(NPCCharacter& npc, std::shared_ptr<IActionStudioAnimatedNPC> actionStudioAnimatedNPC);

    // The set's dressing.
    void ToggleShowWalls(bool isEnabled);
    void ToggleMoveFloor(bool isDefaultYPos);
    void ToggleShowFloor(bool isEnabled);
    void SetFarClip(float distance);

    // The places of the set in use, in order; empty between scenes.
    const std::vector<Handle<engine::Object>>& NpcPositions() const { return _npcPositions; }

    // The stage of a warlord's mission: the set of the mission in use, its guards and bystanders or the enemy's
    // tanks, and the mission that plays in it, made by the contract processor once the set stands.
    void InitializeAndSetupInteractiveScenarioWarlordActiveMission();
    // Stands one tank on the set at an ally or enemy point; a piece of equipment that is no tank places nothing.
    engine::Object* CreateTankUnitAtCoords(int unitIndex, engine::Object& transformParent,
                                           const Ref<PMCEquipment>& equipment, bool isAlly);

    // The film set of a scene on set: the director seated at the first point with his bubble, the co-star at the
    // second, and the reactions that the scene asks of them.
    void InitializeAndSetupInteractiveActorOnSetActionScenario();
    void AnimateDirector(DirectorReactionType reactionType);
    void AnimateCharactersOnSet();
    void SetTextAndIconForDirectorReaction(DirectorReactionType reactionType);

    // The recording studio of a musician with a band: the guitarist seated at the first point with a hum in his
    // bubble, the singer at the second; without a band the studio stays the player's alone.
    void InitializeAndSetupInteractiveMusicianRecordingStudioActionScenario();
    // The stage of a match that the popup plays as a live score: the floor lowered and nobody on it.
    void InitializeAndSetupInteractiveSportspersonGameSimulationScenario();
    // Waits a moment and stands the player's figure straight on its object again.
    Routine DelayTurnPlayer();
    // Builds a year's popup's set in the frame after the one that opened the popup, and shows it there.
    Routine BuildSetForMainPopup(Ref<MainPopup> mainPopup, CutscenePanel panel);

    // Who fights on the mission's stage, which the popup's battle bar weighs.
    const std::vector<Ref<TovrennaCharacter>>& GetAllyCharacters() const { return allyCharacters; }
    const std::vector<Ref<TovrennaCharacter>>& GetEnemyCharacters() const { return enemyCharacters; }
    const std::vector<Ref<PMCEquipment>>& GetAllyEquipmentUnits() const { return allyEquipmentUnits; }
    const std::vector<Ref<PMCEquipment>>& GetEnemyEquipmentUnits() const { return enemyEquipmentUnits; }
    void SetAllyCharacters(std::vector<Ref<TovrennaCharacter>> value) { allyCharacters = std::move(value); }
    void SetAllyEquipmentUnits(std::vector<Ref<PMCEquipment>> value) { allyEquipmentUnits = std::move(value); }

    // The company's item, or the market's, shown on the hangar's first place at the scale the hangar holds it.
    void SpawnWarlordEquipment(const ActionStudioCutsceneData& actionStudioCutsceneData, bool isMarket);

    // The template of a blast on the mission's set. The engine layer: a template is spawned from its resource path,
    // so the stage holds the blast's path where a template object would be kept in a field (_explosionPrefab).
    static constexpr const char* ExplosionPrefab = "Prefabs/Warlord/Effects/Explosion";

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void ExecuteActionStudioMainPopup(const Ref<MainPopup>& mainPopup);
    void ExecuteActionStudioCutscenePopup(const Ref<CutscenePopup>& cutscenePopup);
    void ExecuteActionStudioOccupationBG(const ActionStudioCutsceneData& actionStudioCutsceneData);

    // Every entry starts here; false when there is no set to put on the stage.
    bool InitializeStudio(bool isMainCharacterActive);
    void ActivateObjects(bool isMainCharacterActive);
    bool SpawnStudioAndObjects();
    void GetObjectsReferences();
    void SetupCameraPosAndRot();
    void MovePlayerToPos();
    void ResetCharacterVisualPositionAndRotation();
    void ShowIn(engine::Widget picture);
    // The set's mood on the camera, its angle widened for a narrow picture.
    void ApplyMood(float aspect);
    void CleanScene();

    // Spawns strangers of these kinds on the first points.
    // The strangers' characters, in spawn order.
    std::vector<Handle<NPCCharacter>> SpawnStrangers(std::initializer_list<std::pair<GenderType, NPCType>> strangers);
    const engine::Object* SpawnPoint(size_t index, std::string_view who) const;
    // Stands the set's two people, still, on its first two points and gives the first its line: that one, who sits,
    // or nothing when the set lacks a place.
    NPCCharacter* PlacePairOnSet(std::pair<Ref<TovrennaCharacter>, std::string_view> first,
                                 std::pair<Ref<TovrennaCharacter>, std::string_view> second, std::string_view line);
    void SeatIfOnSeat(NPCCharacter& npc, const engine::Object& point);

    // The gestures, and what the player holds.
    void ProcessActionStudioAnimation(ActivityInteractionSceneType activityInteractionSceneCategory);
    void ProcessActionStudioAnimation(const CutscenePopup& cutscenePopup);
    void ProcessActionStudioAnimation(ActionStudioCutsceneType studioCutsceneType);
    void RunAnimation(std::shared_ptr<AnimationSources> sources);
    Routine StartAnimation(std::shared_ptr<AnimationSources> sources);
    Routine AnimateOneLater(Handle<NPCCharacter> npc, std::shared_ptr<IActionStudioAnimatedNPC> source);
    void EquipMainCharactersHands();
    void EquipHands(const CutscenePopup& cutscenePopup);
    void EquipHandsNPC(const ActionStudioCutsceneData& actionStudioCutsceneData);

    // Given by the scene.
    Handle<engine::Object> _studioHolderObj, _cameraCutsceneObj, _followCameraCutsceneObj, _playerObj, _npcObj,
        _petNPCObj, _floorObj, _fightManagerScriptObj;
    std::vector<Handle<engine::Object>> _wallsObj;

    // Kept by the stage for the scene in hand.
    const ActionStudioScenarioSO* _actionStudioScenarioSo = nullptr;
    Handle<PlayerCharacter> _playerChar;
    std::vector<Handle<NPCCharacter>> _npcsToInteractWith;
    Handle<engine::Object> _npcObjToInteractWith;
    Handle<engine::Object> RootObjectOfPrefab, CharacterVisualObj, ItemInRightHandMainCharacterPrefab,
        ItemInLeftHandMainCharacterPrefab;
    std::vector<Handle<engine::Object>> _npcObjects, _npcAlliesObjects, _npcEnemiesObjects, _npcNeutralObjects;
    std::vector<Handle<engine::Object>> _npcPositions;
    Handle<engine::Object> _defaultSceneObj, _petObj, _spawnersObj, _cameraPos, _playerPos;
    Ref<TovrennaCharacter> _npcCharacterData;
    std::string _nameOfActionStudio;
    ActivityInteractionSceneType _activityInteractionType = ActivityInteractionSceneType::DefaultScene;
    // What picks the place among the scenario's sets, for the request in hand.
    StageRequest _placeRequest;
    float _animationStartWaitTime = 0.01f;

    // The picture the scene is shown in; the scene goes with it, however its popup closes.
    engine::Lifetime::Watch shownIn;
    bool isShownInPicture = false;
    // The picture's shape is read at the end of the frame, once the popup around it is whole, so that a tap lays the
    // window out once rather than also while its popup is half made.
    bool isMoodAwaitingPicture = false;
    // A popup may open from a cutscene's result and build its scene before the cutscene is gone; the cutscene's exit
    // then leaves that scene to its own popup.
    bool isMainPopupScene = false;
    engine::Task pendingSet;
    engine::Lifetime whileFighting;
    engine::Lifetime whileScene;

    // A warlord's mission on the stage, made by the scene's contract processor, found as the stage starts.
    Handle<UniqueProfessionWarlordProcessorManager> _uniqueProfessionWarlordProcessorManager;
    std::vector<Handle<engine::Object>> _npcAlliesPositions, _npcEnemiesPositions, _npcNeutralPositions;
    std::vector<Ref<TovrennaCharacter>> allyCharacters, enemyCharacters;
    // The guards and the bystander made for this mission alone, whose looks go with it.
    std::vector<Ref<TovrennaCharacter>> missionStrangers;
    std::vector<Ref<PMCEquipment>> allyEquipmentUnits, enemyEquipmentUnits;
    void ReadMissionPoints();
    void SpawnMissionPersonnel(bool withNeutral);
    void HandOverMission(bool withNeutralPoints);
    void CleanMission();
};

} // namespace TOVRENNA_FILES::Scripts
