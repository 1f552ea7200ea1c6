#include "scripts/stage/action_studio.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/pet_npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_animation_controller.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "scripts/stage/stage_cast.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

// The race of a look drawn for the stage is of the player's country, wherever the person comes from.
CountryCodeType PlayersCountry()
{
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->CharacterCountryData()->CountryCode() : CountryCodeType::US;
}

struct SetPeopleSource : engine::Random {};

engine::Random& SetPeopleDice()
{
    return engine::RunWide<SetPeopleSource>();
}

// A celebrity's own activities are never without a crowd to cheer, nor is a concert stage: a decision about the sets'
// dressing (docs/architecture.md, The stage).
bool PlaysToACrowd(const std::string& scenario)
{
    return scenario.starts_with("AS_SO_InteractionFame") ||
           scenario == StageScenarios::InteractionMusicianConcertAndFestival;
}

// The stage's own ground, a little under every set's floor, so that a wide lens or a lowered set shows no void.
void BuildFloor(Object& floor)
{
    engine::MeshBuilder ground;
    ground.Paint(0xD8D2C8).Quad({-30, -0.02f, 30}, {30, -0.02f, 30}, {30, -0.02f, -30}, {-30, -0.02f, -30});
    floor.Add<engine::MeshRenderer>(ground.Finish(), engine::Material{.castsShadows = false});
}

// Invisible bounds round the sets, which keep anyone who walks or runs on the stage in the picture.
void BuildWalls(Object& holder, std::vector<Handle<Object>>& walls)
{
    struct Bound {
        const char* name;
        engine::Vec3 centre, size;
    };
    constexpr Bound bounds[] = {{"WallLeft", {-6.5f, 1.5f, -2.5f}, {0.2f, 3, 10}},
                                {"WallRight", {6.5f, 1.5f, -2.5f}, {0.2f, 3, 10}},
                                {"WallBack", {0, 1.5f, 2.4f}, {13, 3, 0.2f}},
                                {"WallFront", {0, 1.5f, -7.5f}, {13, 3, 0.2f}}};
    for (const Bound& bound : bounds) {
        Object& wall = Object::Create(bound.name, &holder);
        wall.SetLocalPosition(bound.centre);
        wall.Add<engine::Collider>(engine::ColliderShape::Box(bound.size));
        walls.emplace_back(wall);
    }
}

void Skip(std::string_view what)
{
    engine::Log(fmt::format("Stage: {}; that part of the scene is left out.", what));
}

} // namespace

ActionStudio* ActionStudio::Instance()
{
    return engine::World::Find<ActionStudio>();
}

ActionStudio& ActionStudio::AddTo(Object& parent)
{
    return Object::Create("ActionStudio", &parent).Add<ActionStudio>();
}

// The engine layer: the main scene is built by code rather than loaded with its objects set in it, so the stage makes
// the objects that the scene would give it (holder, cameras, floor, walls, the player's holder, the people's and pets'
// holders and the fight manager) as it wakes, and never assigns them again.
void ActionStudio::Awake()
{
    // Nothing on the stage wakes before a scene needs it.
    Object& holder = Object::Create("StudioHolder", &Owner());
    holder.SetActive(false);
    _studioHolderObj = holder;

    Object& follow = Object::Create("FollowCameraCutscene", &holder);
    follow.Add<engine::FollowCamera>();
    _followCameraCutsceneObj = follow;
    Object& camera = Object::Create("CameraCutscene", &follow);
    camera.Add<engine::Camera>(holder).farClip = DefaultFarClip;
    _cameraCutsceneObj = camera;

    Object& floor = Object::Create("Floor", &holder);
    BuildFloor(floor);
    _floorObj = floor;
    BuildWalls(holder, _wallsObj);

    // The player's figure is made when it is first shown, for whoever the life then is.
    Object& playerHolder = Object::Create("PlayerHolder", &holder);
    _playerObj = PlayerCharacter::Spawn(&playerHolder).Owner();
    _playerObj->SetActive(false);
    _npcObj = Object::Create("NPCs", &holder);
    _petNPCObj = Object::Create("Pets", &holder);
    _fightManagerScriptObj = Object::Create("FightManager", &holder);
    _fightManagerScriptObj->SetActive(false);
    _fightManagerScriptObj->Add<FightManager>();
    Owner().Add<ActionAnimationController>();
}

void ActionStudio::OnEnable()
{
    MainPopupController::OnMainSceneExecuteCutscene.Subscribe(
        WhileEnabled(), [this](const Ref<MainPopup>& popup, const CutscenePanel& panel) {
            PrepareActionStudioForMainPopup(popup, panel);
        });
    CutscenePopupView::OnInteractionExecuteCutscene.Subscribe(
        WhileEnabled(), [this](const Ref<CutscenePopup>& popup, const CutscenePanel& panel) {
            PrepareActionStudioForCutscenePopup(popup, panel);
        });
    // A mend of an obvious fault: a cutscene's result can open a main popup whose scene is built before the cutscene
    // has gone, and the cutscene's exit would then clear that popup's scene under it, leaving its picture empty. A
    // scene that a main popup holds is cleared by that popup's own events.
    CutscenePopupView::OnCutsceneExit.Subscribe(WhileEnabled(), [this] {
        if (!isMainPopupScene)
            OnCutscenePopupCleanScene();
    });
    MainPopupController::OnMainPopupButtonClicked.Subscribe(WhileEnabled(), [this] { OnMainPopupCleanScene(); });
    MainPopupController::MainPopupViewClosed.Subscribe(WhileEnabled(), [this] { OnCutscenePopupCleanScene(); });
    DynamicDetailsActionsView::ShowActionStudio.Subscribe(
        WhileEnabled(), [this](const ActionStudioCutsceneData& data, const CutscenePanel& panel) {
            PrepareActionStudioForOccupationBG(data, panel);
        });
    DynamicDetailsActionsView::ExitView.Subscribe(WhileEnabled(), [this] { OnCutscenePopupCleanScene(); });
}

void ActionStudio::Start()
{
    _uniqueProfessionWarlordProcessorManager = UniqueProfessionWarlordProcessorManager::Instance();
}

// However the popup went, its picture going ends the scene. The engine layer: the stage draws into the panel of the
// popup or screen that asked for it, not into a texture of its own that stays when they go, so a scene whose panel has
// gone would stand on, unseen, until the next scene or clean-up event.
void ActionStudio::Update()
{
    if (IsShowingScene() && isShownInPicture && !shownIn.Alive())
        CleanScene();
}

void ActionStudio::LateUpdate()
{
    if (!std::exchange(isMoodAwaitingPicture, false) || !shownIn.Alive())
        return;
    // Measured once a frame for the labels over the picture as well, after the frame's own changes.
    const engine::ScreenRect rect = GetCamera().PictureRect();
    ApplyMood(rect.height > 0 ? rect.width / rect.height : 2.f);
}

void ActionStudio::OnDestroy()
{
    whileScene.End();
    whileFighting.End();
}

bool ActionStudio::IsShowingScene() const
{
    return _studioHolderObj && _studioHolderObj->IsActive();
}

engine::Camera& ActionStudio::GetCamera() const
{
    return *_cameraCutsceneObj->Get<engine::Camera>();
}

engine::FollowCamera& ActionStudio::GetFollowCamera() const
{
    return *_followCameraCutsceneObj->Get<engine::FollowCamera>();
}

PlayerCharacter* ActionStudio::GetPlayerCharacter() const
{
    return _playerObj->IsActive() ? _playerChar.Get() : nullptr;
}

NPCCharacter* ActionStudio::GetNPCCharacter() const
{
    return _npcsToInteractWith.empty() ? nullptr : _npcsToInteractWith.front().Get();
}

PetNPCCharacter* ActionStudio::GetPetCharacter() const
{
    return _petObj ? _petObj->Get<PetNPCCharacter>() : nullptr;
}

// ---- The entries

void ActionStudio::PrepareActionStudioForMainPopup(const Ref<MainPopup>& mainPopup, const CutscenePanel& panel)
{
    pendingSet.Stop();
    _npcCharacterData = mainPopup->CharacterForPopup();
    _activityInteractionType = mainPopup->ActivityInteractionType();
    _nameOfActionStudio = mainPopup->ActionStudioScenarioNameSO();
    _placeRequest = {.scene = _activityInteractionType, .title = mainPopup->MainTitle()};
    if (_activityInteractionType == ActivityInteractionSceneType::InteractiveScenarioWarlordActiveMission) {
        InitializeAndSetupInteractiveScenarioWarlordActiveMission();
        if (IsShowingScene()) {
            ShowIn(panel.Claim());
            // The set stays hidden while the units are chosen, and is drawn meanwhile out of sight at the size that
            // Start opens it to, so that the frame that answers Start is an ordinary one.
            const engine::Vec2 opened = panel.OpenedSize(CutscenePanel::Size::Tall);
            GetCamera().Rehearse(opened.x, opened.y);
            isMainPopupScene = true;
        }
        return;
    }
    // The frame that answers a tap opens its popup; an ordinary scene's set follows in the next, while the popup is
    // still faint, so that the two never cost one frame: the engine layer, on which nothing slow runs inside a tap and
    // a set is built from code rather than copied from a loaded asset. So does a match's, which plays only once the
    // player starts it. A fight and the acting scenario play at once.
    const bool playsAtOnce =
        engine::IsOneOf(_activityInteractionType, {ActivityInteractionSceneType::Fight,
                                                   ActivityInteractionSceneType::InteractiveScenarioActorActing});
    if (!playsAtOnce) {
        // The stage is the popup's from now on, even while a cutscene that opened it leaves and takes its picture.
        isMainPopupScene = true;
        isShownInPicture = false;
        pendingSet = StartRoutine(BuildSetForMainPopup(mainPopup, panel));
        return;
    }
    ExecuteActionStudioMainPopup(mainPopup);
    if (IsShowingScene()) {
        ShowIn(panel.Claim());
        isMainPopupScene = true;
    }
}

Routine ActionStudio::BuildSetForMainPopup(Ref<MainPopup> mainPopup, CutscenePanel panel)
{
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (!panel.IsOpen())
        co_return;
    ExecuteActionStudioMainPopup(mainPopup);
    if (IsShowingScene())
        ShowIn(panel.Claim());
    isMainPopupScene = IsShowingScene();
}

void ActionStudio::ExecuteActionStudioMainPopup(const Ref<MainPopup>& mainPopup)
{
    if (!InitializeStudio(true))
        return;
    MovePlayerToPos();
    InitializeCharacterMain();
    EquipMainCharactersHands();
    TintTheNewborn();

    using enum ActivityInteractionSceneType;
    const ActivityInteractionSceneType kind = mainPopup->ActivityInteractionType();
    if (kind == PlayerBorn) {
        SpawnFamilyNPCs();
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind,
                               {AddNewFriend, HookUp, FirstKiss, Dating, Divorce, FriendshipOver, RelationshipOver})) {
        SpawnNPC(NPCType::Common);
        InitializeCharacterNPCs();
    } else if (kind == Fight) {
        SpawnNPC(NPCType::Common);
        InitializeCharacterNPCs();
        if (NPCCharacter* opponent = GetNPCCharacter())
            RefreshSubEvents(*opponent);
    } else if (kind == JobInterview) {
        SpawnJobInterviewNPC();
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind, {PoliceArrest, BorderImmigration})) {
        SpawnPoliceArrestNPCs();
        InitializeCharacterNPCs();
    } else if (kind == JusticeCourt) {
        SpawnJusticeCourtNPCs();
        InitializeCharacterNPCs();
    } else if (kind == BecameFamous || (kind == FameBG && PlaysToACrowd(mainPopup->ActionStudioScenarioNameSO()))) {
        SpawnCrowdNPCs();
    } else if (kind == InteractiveScenarioActorActing) {
        InitializeAndSetupInteractiveActorOnSetActionScenario();
    } else if (kind == InteractiveScenarioSportspersonGameSimulation) {
        InitializeAndSetupInteractiveSportspersonGameSimulationScenario();
    } else if (kind == InteractiveScenarioMusicianRecordingStudio) {
        InitializeAndSetupInteractiveMusicianRecordingStudioActionScenario();
    } else if (kind == FameBG) {
        SpawnCareerSetPeople();
    }
    ProcessActionStudioAnimation(kind);
    OnSceneBuilt.Raise();
}

void ActionStudio::PrepareActionStudioForCutscenePopup(const Ref<CutscenePopup>& cutscenePopup,
                                                       const CutscenePanel& panel)
{
    // A trip goes on over the scene its offer built: the stage is left as it stands, scenario and person included,
    // and only moves into this popup's picture, so that the offer closing does not take the scene with it. The engine
    // layer: the stage's picture is the panel of the popup it is shown in, where a texture of its own would go on
    // showing behind the next popup with nothing done.
    if (engine::IsOneOf(cutscenePopup->InteractionCategory(),
                        {InteractionType::Travel_Fishing, InteractionType::Travel_Hunting})) {
        if (IsShowingScene())
            ShowIn(panel.Claim());
        isMainPopupScene = false;
        return;
    }
    _npcCharacterData = cutscenePopup->CharacterForPopup();
    _nameOfActionStudio = cutscenePopup->ActionStudioScenarioNameSO();
    _placeRequest = {.interaction = cutscenePopup->InteractionCategory(), .title = cutscenePopup->MainTitle()};
    ExecuteActionStudioCutscenePopup(cutscenePopup);
    if (IsShowingScene())
        ShowIn(panel.Claim());
}

void ActionStudio::ExecuteActionStudioCutscenePopup(const Ref<CutscenePopup>& cutscenePopup)
{
    if (!InitializeStudio(true))
        return;
    MovePlayerToPos();
    InitializeCharacterMain();
    EquipHands(*cutscenePopup);

    using enum InteractionType;
    const InteractionType kind = cutscenePopup->InteractionCategory();
    const auto stayPut = [this] {
        if (_playerChar && _playerObj->IsActive())
            _playerChar->ToggleNavMeshAgentOfCharacter(false);
    };
    if (engine::IsOneOf(kind,
                        {SalonAndWellness_WaxingSalon, SalonAndWellness_TanningSalon, SalonAndWellness_NailsSalon})) {
        stayPut();
        SpawnRegularNPCFemale();
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind, {SalonAndWellness_Massage, SalonAndWellness_Haircut})) {
        stayPut();
        SpawnRegularNPC();
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind, {SalonAndWellness_SaunaAndSpa, Leisure_CoffeeShop, Leisure_FastFood,
                                      Leisure_Theater, Leisure_Restaurant, Travel_Camping})) {
        stayPut();
    } else if (engine::IsOneOf(kind, {Healthcare_VisitDoctor, Healthcare_PlasticSurgery})) {
        SpawnDoctorNPC();
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind, {Healthcare_AlternativeMedicine, Outlaw_Pickpocket, Outlaw_Robbery, Outlaw_Murder,
                                      NPC_Chat, NPC_Hug, NPC_Kiss, NPC_SpendTime, NPC_AskForCash, NPC_GiveCash,
                                      NPC_BeAggressive, NPC_Compliment, NPC_Present, NPC_Insult, NPC_HaveSex,
                                      NPC_BreakUp, NPC_Propose, UniqueProfession_Army_Mission})) {
        SpawnNPC(NPCType::Common);
        InitializeCharacterNPCs();
    } else if (engine::IsOneOf(kind, {Leisure_Bar, Fame_Commercial})) {
        SpawnRegularNPC();
        InitializeCharacterNPCs();
        stayPut();
        if (NPCCharacter* npc = GetNPCCharacter())
            npc->ToggleNavMeshAgentOfCharacter(false);
    } else if (kind == Leisure_Nightclub) {
        SpawnNighclubNPCs();
        InitializeCharacterNPCs();
    } else if (kind == SelfDevelopment_MusicLessons) {
        ToggleMoveFloor(false);
        SetFarClip(150);
    } else if (engine::IsOneOf(kind, {Pet_Play, Pet_Walk, Pet_Cuddle, Pet_Feed, Pet_LetGo})) {
        SpawnPetNPC(cutscenePopup->PetCharacterForPopup(), SpawnPoint(0, "the pet"));
    } else if (kind == UniqueProfession_Warlord_Equipment_UseNuke) {
        ToggleShowWalls(false);
        SetFarClip(400);
    } else if (kind == UniqueProfession_Sportsperson_GameSimulation) {
        ToggleMoveFloor(false);
    } else if (engine::IsOneOf(kind,
                               {UniqueProfession_Musician_ConcertsAndFestivals, UniqueProfession_Musician_Tour})) {
        if (kind == UniqueProfession_Musician_Tour)
            ToggleMoveFloor(false);
        if (PlaysToACrowd(cutscenePopup->ActionStudioScenarioNameSO()))
            SpawnCrowdNPCs();
    } else {
        SpawnCareerSetPeople();
    }
    ProcessActionStudioAnimation(*cutscenePopup);
    if (auto* holdUp = Owner().Get<ActionAnimationController>())
        holdUp->ExecuteCutsceneAnimation(cutscenePopup);
    OnSceneBuilt.Raise();
}

void ActionStudio::PrepareActionStudioForOccupationBG(const ActionStudioCutsceneData& actionStudioCutsceneData,
                                                      const CutscenePanel& panel)
{
    _nameOfActionStudio = actionStudioCutsceneData.ActionStudioScenarioNameSO();
    _npcCharacterData = actionStudioCutsceneData.CharacterForPopup();
    _placeRequest = {};
    ExecuteActionStudioOccupationBG(actionStudioCutsceneData);
    if (IsShowingScene())
        ShowIn(panel.Claim());
}

void ActionStudio::ExecuteActionStudioOccupationBG(const ActionStudioCutsceneData& data)
{
    using enum ActionStudioCutsceneType;
    const auto withPlayer = [this] {
        if (!InitializeStudio(true))
            return false;
        MovePlayerToPos();
        InitializeCharacterMain();
        EquipMainCharactersHands();
        return true;
    };
    switch (data.StudioCutsceneType()) {
    case MusicianProfession:
        if (!withPlayer())
            return;
        InitializeAndSetupInteractiveMusicianRecordingStudioActionScenario();
        ToggleMoveFloor(false);
        SetFarClip(150);
        break;
    case SportspersonProfession:
        if (!withPlayer())
            return;
        ToggleMoveFloor(false);
        SetFarClip(150);
        break;
    case WarlordProfessionPersonnelNPC:
    case WarlordProfessionCapturedHostageNPC:
        if (!InitializeStudio(false))
            return;
        SpawnNPC(NPCType::Common);
        InitializeCharacterNPCs();
        if (data.StudioCutsceneType() == WarlordProfessionPersonnelNPC)
            EquipHandsNPC(data);
        break;
    case WarlordProfessionEquipment:
    case WarlordProfessionMarketEquipment:
        if (!InitializeStudio(false))
            return;
        SpawnWarlordEquipment(data, data.StudioCutsceneType() == WarlordProfessionMarketEquipment);
        ToggleMoveFloor(false);
        break;
    case WarlordProfessionFacility:
        if (!InitializeStudio(false))
            return;
        ToggleMoveFloor(false);
        break;
    default:
        if (!withPlayer())
            return;
        break;
    }
    ProcessActionStudioAnimation(data.StudioCutsceneType());
    OnSceneBuilt.Raise();
}

void ActionStudio::OnCutscenePopupCleanScene()
{
    CleanScene();
}

void ActionStudio::OnMainPopupCleanScene()
{
    // A trip goes on in popups of its own, over the same scene.
    if (engine::IsOneOf(_activityInteractionType,
                        {ActivityInteractionSceneType::Fishing, ActivityInteractionSceneType::Hunting}))
        return;
    CleanScene();
}

// ---- Building the stage

bool ActionStudio::InitializeStudio(bool isMainCharacterActive)
{
    // The set is loaded before anything is made active, since a scenario that loads no set leaves no stage at all,
    // the choice made here for a missing asset: loaded after, the holder and the player would stand shown over nothing.
    // One scene at a time: a new request replaces whatever still stands. Built on top, a set left by a popup that
    // closed without its clean-up would stand inside the next one, its people and props in the picture: a mend.
    if (IsShowingScene())
        CleanScene();
    if (!SpawnStudioAndObjects())
        return false;
    ActivateObjects(isMainCharacterActive);
    GetObjectsReferences();
    SetupCameraPosAndRot();
    return true;
}

void ActionStudio::ActivateObjects(bool isMainCharacterActive)
{
    _studioHolderObj->SetActive(true);
    const auto life = CharacterService::GET_MainCharacterData();
    _playerObj->SetActive(isMainCharacterActive && life && life->Age() > 3);
}

bool ActionStudio::SpawnStudioAndObjects()
{
    if (_nameOfActionStudio.empty()) {
        Skip("the popup names no scene");
        return false;
    }
    _actionStudioScenarioSo =
        ActionStudioScenarioSO::Load(std::string(ActionStudioScenarioSO::Folder) + _nameOfActionStudio);
    if (!_actionStudioScenarioSo) {
        Skip(fmt::format("there is no set for the scene \"{}\"", _nameOfActionStudio));
        return false;
    }
    Object* set = engine::Prefab::Spawn(_actionStudioScenarioSo->PrefabFor(_placeRequest), &*_studioHolderObj);
    if (!set) {
        Skip(fmt::format("the set of \"{}\" could not be built", _nameOfActionStudio));
        return false;
    }
    RootObjectOfPrefab = set;
    return true;
}

void ActionStudio::GetObjectsReferences()
{
    _playerChar = _playerObj->Get<PlayerCharacter>();
    const std::vector<Object*> spawners = RootObjectOfPrefab->Children().empty()
                                              ? std::vector<Object*>{}
                                              : RootObjectOfPrefab->Children().front()->Children();
    _spawnersObj = spawners.empty() ? nullptr : RootObjectOfPrefab->Children().front();
    _cameraPos = spawners.size() > 0 ? spawners[0] : nullptr;
    _playerPos = spawners.size() > 1 ? spawners[1] : nullptr;
    if (spawners.size() >= 3)
        for (Object* point : spawners[2]->Children())
            _npcPositions.emplace_back(point);
}

void ActionStudio::SetupCameraPosAndRot()
{
    if (!_cameraPos) {
        Skip("the set has no camera point");
        return;
    }
    _followCameraCutsceneObj->SetPosition(_cameraPos->Position());
    _followCameraCutsceneObj->SetRotation(_cameraPos->Rotation());
}

void ActionStudio::MovePlayerToPos()
{
    if (!_playerObj->IsActive() || !_playerChar)
        return;
    if (!_playerPos) {
        Skip("the set has no place for the player");
        return;
    }
    _playerChar->MoveCharacterToTransformCoords(*_playerPos);
    ResetCharacterVisualPositionAndRotation();
    // On a chair of the set the player sits, as anyone placed there does: a decision about the sets' dressing
    // (docs/architecture.md, The stage).
    if (_playerPos->Tag() == "Seat")
        _playerChar->MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

Routine ActionStudio::DelayTurnPlayer()
{
    co_await engine::Seconds(0.1f);
    if (_playerChar)
        ResetCharacterVisualPositionAndRotation();
}

void ActionStudio::ResetCharacterVisualPositionAndRotation()
{
    CharacterVisualObj = _playerChar->CharacterObject;
    if (!CharacterVisualObj)
        return;
    CharacterVisualObj->SetLocalPosition(engine::Vec3(0));
    CharacterVisualObj->SetLocalRotation(engine::NoRotation);
}

void ActionStudio::ShowIn(engine::Widget picture)
{
    engine::Camera& camera = GetCamera();
    // Until the picture is measured, the light and background are the set's, and the angle that of a wide picture.
    ApplyMood(2.f);
    isMoodAwaitingPicture = static_cast<bool>(picture);
    camera.ShowIn(picture);
    isShownInPicture = static_cast<bool>(picture);
    shownIn = picture ? picture.WhileBound().Watched() : engine::Lifetime::Watch();
}

void ActionStudio::ApplyMood(float aspect)
{
    const StageMood* mood = RootObjectOfPrefab ? RootObjectOfPrefab->Get<StageMood>() : nullptr;
    if (!mood && RootObjectOfPrefab)
        mood = RootObjectOfPrefab->GetInChildren<StageMood>();
    if (mood)
        mood->ApplyTo(GetCamera(), aspect);
}

// The engine layer: our follow camera only moves the camera it carries and has no lens of its own, so the far clipping
// distance is that camera's.
void ActionStudio::SetFarClip(float distance)
{
    GetCamera().farClip = distance;
}

void ActionStudio::ToggleShowWalls(bool isEnabled)
{
    engine::Log(fmt::format("HIDING WALLS: {}", isEnabled ? "True" : "False"));
    for (const Handle<Object>& wall : _wallsObj)
        if (wall)
            wall->SetActive(isEnabled);
}

void ActionStudio::ToggleMoveFloor(bool isDefaultYPos)
{
    const engine::Vec3 place = _floorObj->LocalPosition();
    _floorObj->SetLocalPosition({place.x, isDefaultYPos ? 0.f : -0.5f, place.z});
}

void ActionStudio::ToggleShowFloor(bool isEnabled)
{
    _floorObj->SetActive(isEnabled);
}

void ActionStudio::ToggleActivateFightManagerScript(bool isActive)
{
    whileFighting.Renew();
    _fightManagerScriptObj->SetActive(isActive);
    if (isActive)
        FightManager::FightFinished.Subscribe(whileFighting, [this] { OnCutscenePopupCleanScene(); });
}

void ActionStudio::CleanScene()
{
    pendingSet.Stop();
    // Every popup's close asks; an idle stage has nothing to clear but its dressing, which it already has as it
    // should.
    if (!_studioHolderObj->IsActive() && !_fightManagerScriptObj->IsActive()) {
        engine::Log("here? HIDING WALLS");
        ToggleShowWalls(true);
        ToggleMoveFloor(true);
        ToggleShowFloor(true);
        return;
    }
    // What the player said or showed in this scene is not carried into the next.
    if (_playerChar && _playerObj->IsActive()) {
        _playerChar->SpeechBubble().DeactivateSpeechBubble();
        _playerChar->WorldUI().ToggleShowHolder(false);
    }
    if (_playerChar)
        _playerChar->SetCharacterObjectToNull();
    _playerObj->SetActive(false);
    _npcObj->SetActive(false);
    _petNPCObj->SetActive(false);
    _npcsToInteractWith.clear();
    isMainPopupScene = false;
    whileScene.Renew();

    // The set, the pet and the showpiece are left empty rather than pointed at new empty placeholders: the engine
    // layer, whose handles read as empty once their object is destroyed, so no placeholder is needed to stand in.
    for (Handle<Object>* held : {&RootObjectOfPrefab, &_petObj, &_defaultSceneObj, &ItemInRightHandMainCharacterPrefab,
                                 &ItemInLeftHandMainCharacterPrefab})
        if (Object* object = std::exchange(*held, nullptr).Get())
            object->Destroy();
    for (auto* list : {&_npcObjects, &_npcAlliesObjects, &_npcEnemiesObjects, &_npcNeutralObjects}) {
        for (const Handle<Object>& object : *list)
            if (object)
                object->Destroy();
        list->clear();
    }
    _npcPositions.clear();
    CleanMission();
    _npcObjToInteractWith = nullptr;
    _cameraPos = _playerPos = _spawnersObj = CharacterVisualObj = nullptr;

    GetCamera().ShowIn({});
    // A mission's filtering pass is its own; the stage's portraits and scenes smooth with samples.
    GetCamera().edgeSmoothing = engine::Camera::EdgeSmoothing::Samples;
    shownIn = {};
    isShownInPicture = false;
    SetFarClip(DefaultFarClip);
    // The engine layer: the stage's follow camera is the camera system here, and letting go of its target stops and
    // resets its follow (StopAndResetCameraFollow).
    GetFollowCamera().target = nullptr;

    engine::Log("here? HIDING WALLS");
    ToggleShowWalls(true);
    ToggleMoveFloor(true);
    ToggleShowFloor(true);
    ToggleActivateFightManagerScript(false);
    const bool wasShowing = _studioHolderObj->IsActive();
    _studioHolderObj->SetActive(false);
    if (wasShowing)
        OnSceneCleaned.Raise();
}

// ---- The people of a scene

const Object* ActionStudio::SpawnPoint(size_t index, std::string_view who) const
{
    if (index < _npcPositions.size() && _npcPositions[index])
        return _npcPositions[index].Get();
    Skip(fmt::format("the set \"{}\" has no place {} for {}", _nameOfActionStudio, index, who));
    return nullptr;
}

NPCCharacter* ActionStudio::PlacePairOnSet(std::pair<Ref<TovrennaCharacter>, std::string_view> first,
                                           std::pair<Ref<TovrennaCharacter>, std::string_view> second,
                                           std::string_view line)
{
    _npcObj->SetActive(true);
    int index = 0;
    for (const auto& [person, who] : {first, second}) {
        const Object* point = SpawnPoint(static_cast<size_t>(index), who);
        if (!point)
            break;
        CreateNPCAtCoords(index++, NPCCharacter::TemplatePath, *_npcObj, *point, person, NPCType::Common,
                          PersonnelNPCType::None);
    }
    for (const Handle<NPCCharacter>& npc : _npcsToInteractWith)
        if (npc)
            npc->Machine().SetDoesHaveToChase(false);
    InitializeCharacterNPCs();
    NPCCharacter* seated = _npcsToInteractWith.empty() ? nullptr : _npcsToInteractWith.front().Get();
    // The bubble is not turned to the filming camera: our engine draws a bubble flat over the picture of the camera
    // that sees its character, so it always faces that camera.
    if (seated)
        seated->SpeechBubble().ActivateSpeechBubbleAndHideNew(std::string(line));
    return seated;
}

void ActionStudio::CreateNPCAtCoords(int, std::string_view npcCharacterObj, Object& transformParent,
                                     const Object& spawnPos, const Ref<TovrennaCharacter>& characterToUse,
                                     NPCType npcType, PersonnelNPCType personnelNpcType)
{
    if (!characterToUse) {
        Skip("the scene's person is missing");
        return;
    }
    // The engine layer: a template is spawned from its resource path under the parent given, where a copy of a
    // template object in the scene would be made; so the stage's NPC object is no template but the holder that the
    // copies stand in (made active, as a template would be, before a scene spawns), and the spawners pass it as the
    // parent that the template's parent would be.
    NPCCharacter& npc = *engine::Prefab::Spawn(npcCharacterObj, &transformParent)->Get<NPCCharacter>();
    Object& copy = npc.Owner();
    switch (personnelNpcType) {
    case PersonnelNPCType::Ally: _npcAlliesObjects.emplace_back(copy); break;
    case PersonnelNPCType::Enemy: _npcEnemiesObjects.emplace_back(copy); break;
    case PersonnelNPCType::Neutral: _npcNeutralObjects.emplace_back(copy); break;
    case PersonnelNPCType::None: _npcObjects.emplace_back(copy); break;
    }
    // The engine layer: the outline is drawn by the figure itself, so the copy has no outline effect to look up
    // (InitOutlineShader).
    npc.SpawnCharacter(characterToUse->Gender());
    // A mission's people are seen across its field, most of them small; each is baked only as finely as its size
    // in the picture asks. Ten of them stand in sight at once, outlined, whose bending a software renderer would do
    // for every pass of the picture: the processor bends each once a frame.
    if (personnelNpcType != PersonnelNPCType::None)
        if (auto* figure = copy.GetInChildren<engine::Figure>()) {
            figure->SetDetailFollowsPicture(true);
            figure->SetPosedOnProcessor(true);
        }
    CreateVisualAndSpawnCharacterAtPos(characterToUse, spawnPos, npc, npcType);
    SeatIfOnSeat(npc, spawnPos);
}

void ActionStudio::CreateVisualAndSpawnCharacterAtPos(const Ref<TovrennaCharacter>& character, const Object& spawnPos,
                                                      NPCCharacter& npc, NPCType npcType)
{
    npc.MoveCharacterToTransformCoords(spawnPos);
    npc.CharacterObject->SetName(
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(character->RelationType()) + "_" +
        character->FirstName());
    if (npc.Customization)
        CreateNPCVisualAvatarData(character, *npc.Customization, character->Gender(), npcType);
    npc.SetCharacterData(character);
    npc.SetNpcType(npcType);
    npc.Initialize();
    npc.Owner().SetTag("CharacterNPC");
    _npcsToInteractWith.emplace_back(npc);
    _npcObjToInteractWith = npc.Owner();
}

void ActionStudio::CreateNPCVisualAvatarData(const Ref<TovrennaCharacter>& character, engine::Figure& cc,
                                             GenderType gender, NPCType npcType)
{
    NationalityDataService nationalities;
    // The age rule: a child of three or under is given a look too, for its age, rather than shown as the bare model;
    // a child on the stage is always drawn clothed.
    if (SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(character->IdentityString())) {
        engine::Log("*** Path exists");
        // Only a look drawn for the scene is dressed for its kind: a company's soldier who has a look of their own
        // wears it.
        Looks::PutOn(cc, character);
    } else {
        engine::Log("*** Path does not exist");
        // Of a race of the player's country and in everyday clothes, whatever the person's trade: the kind alone
        // dresses them for the scene, and the look is kept nowhere.
        const auto races = nationalities.GetRacesPerCountryCode(PlayersCountry());
        Look look = Look::Default(BodyOf(gender));
        CharacterGeneratorTovrenna().GenerateRandomCharacterBody(
            look, gender, nationalities.AssignRandomRaceTypeFromRacesTypes(races));
        CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, gender);
        CharacterGeneratorTovrenna().KeepChildInFlatShoes(look, gender, character->Age());
        if (character->Age() >= CharacterAgingLogic::FirstAvatarAge)
            CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, character);
        cc.Apply(look);
        cc.SetAge(character->Age());
        DressForRole(cc, gender, npcType);
    }
    // The engine layer: the figure bakes every change to its look together late in the frame, so no bake is called
    // here.
}

// A point tagged "Seat" is on a chair of the set, so whoever is placed there sits (docs/architecture.md, The stage).
void ActionStudio::SeatIfOnSeat(NPCCharacter& npc, const Object& point)
{
    if (point.Tag() == "Seat")
        npc.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

void ActionStudio::SpawnNPC(NPCType npcType)
{
    _npcObj->SetActive(true);
    const Object* point = SpawnPoint(0, "the person of the scene");
    if (!point)
        return;
    if (!_npcCharacterData) {
        Skip("the scene's person is missing");
        return;
    }
    CreateNPCAtCoords(0, NPCCharacter::TemplatePath, *_npcObj, *point, _npcCharacterData, npcType,
                      PersonnelNPCType::None);
    if (NPCCharacter* npc = GetNPCCharacter())
        npc->Machine().SetDoesHaveToChase(false);
}

std::vector<Handle<NPCCharacter>>
ActionStudio::SpawnStrangers(std::initializer_list<std::pair<GenderType, NPCType>> strangers)
{
    _npcObj->SetActive(true);
    std::vector<Handle<NPCCharacter>> spawned;
    size_t index = 0;
    for (const auto& [gender, kind] : strangers) {
        const Object* point = SpawnPoint(index, engine::NameOf(kind));
        if (!point)
            break;
        // A stranger lives only in this scene: the look made for them is not kept.
        const Ref<TovrennaCharacter> stranger = RelationshipService().CreateStranger(gender);
        CreateNPCAtCoords(static_cast<int>(index), NPCCharacter::TemplatePath, *_npcObj, *point, stranger, kind,
                          PersonnelNPCType::None);
        spawned.push_back(_npcsToInteractWith.back());
        Looks::Forget(stranger);
        ++index;
    }
    for (const Handle<Object>& object : _npcObjects)
        if (auto* npc = object ? object->Get<NPCCharacter>() : nullptr)
            npc->Machine().SetDoesHaveToChase(false);
    return spawned;
}

void ActionStudio::SpawnPoliceArrestNPCs()
{
    SpawnStrangers({{GenderType::Male, NPCType::Police}, {GenderType::Male, NPCType::Police}});
}

void ActionStudio::SpawnJusticeCourtNPCs()
{
    SpawnStrangers({{GenderType::Male, NPCType::Police},
                    {GenderType::Male, NPCType::Police},
                    {GenderType::Male, NPCType::ManSuit}});
}

void ActionStudio::SpawnCrowdNPCs()
{
    const std::vector<Handle<NPCCharacter>> crowd = SpawnStrangers({{GenderType::Male, NPCType::ManSuit},
                                                                    {GenderType::Female, NPCType::Common},
                                                                    {GenderType::Male, NPCType::Common},
                                                                    {GenderType::Female, NPCType::Common},
                                                                    {GenderType::Male, NPCType::ManSuit}});
    if (_actionStudioScenarioSo)
        for (const Handle<NPCCharacter>& npc : crowd)
            if (auto* animation = npc ? npc->Owner().Get<CharacterAnimationManager>() : nullptr)
                animation->SetAnimatorController(_actionStudioScenarioSo->GetAnimatorControllerForScenario());
    FameSystem().AnimateCrowdCharacters(*this, crowd, _npcObjects);
}

void ActionStudio::SpawnNighclubNPCs()
{
    SpawnStrangers({{GenderType::Female, NPCType::Common}});
}

void ActionStudio::SpawnJobInterviewNPC()
{
    SpawnStrangers({{GenderType::Male, NPCType::ManSuit}});
}

// The set's own people, part of its dressing rather than of the scene (docs/architecture.md, The stage).
void ActionStudio::SpawnCareerSetPeople()
{
    const bool isOneJudge = _nameOfActionStudio == StageScenarios::InteractionActorProducers ||
                            _nameOfActionStudio == StageScenarios::InteractionMusicianAudition;
    const bool isPanel = _nameOfActionStudio == StageScenarios::InteractionActorCasting;
    if (!isOneJudge && !isPanel)
        return;
    // They are drawn from sources of their own, so that the audition, the offer or the season that follows draws what
    // it would have drawn without them.
    const engine::EngineDrawsSetAside engineDraws;
    std::swap(SetPeopleDice(), ProbabilityAndRandomizerService::RandomizerRandom());
    if (isOneJudge)
        SpawnStrangers({{GenderType::Male, NPCType::ManSuit}});
    else
        SpawnStrangers({{GenderType::Female, NPCType::Common}, {GenderType::Male, NPCType::ManSuit}});
    InitializeCharacterNPCs();
    std::swap(SetPeopleDice(), ProbabilityAndRandomizerService::RandomizerRandom());
}

void ActionStudio::SpawnDoctorNPC()
{
    const GenderType gender = SharedRandom().Next(0, 2) == 1 ? GenderType::Male : GenderType::Female;
    SpawnStrangers({{gender, NPCType::Doctor}});
}

void ActionStudio::SpawnRegularNPC()
{
    const GenderType gender = SharedRandom().Next(0, 2) == 1 ? GenderType::Male : GenderType::Female;
    SpawnStrangers({{gender, NPCType::Common}});
}

void ActionStudio::SpawnRegularNPCFemale()
{
    SpawnStrangers({{GenderType::Female, NPCType::Common}});
}

// The crib's baby is part of the set's dressing (docs/architecture.md, The stage).
void ActionStudio::TintTheNewborn() const
{
    Object* set = GetRootObjectOfPrefab();
    Object* skin = set ? set->FindDescendant("BabySkin") : nullptr;
    if (!skin || !_npcCharacterData)
        return;
    // Only a look already made: the stage draws nothing at random on its own account.
    const auto look = SaveLoadCharacterJSON::Instance().LoadSetup(_npcCharacterData->IdentityString());
    if (!look)
        return;
    skin->Get<engine::MeshRenderer>()->material.tint = look->skinColor;
    if (Object* hair = set->FindDescendant("BabyHair"))
        hair->Get<engine::MeshRenderer>()->material.tint =
            look->hair == engine::FigureSetup::NoItem ? look->skinColor : look->hairColor;
}

void ActionStudio::SpawnFamilyNPCs()
{
    _npcObj->SetActive(true);
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return;
    constexpr size_t MostRelatives = 7, MostRelativesWithPet = 6;
    std::vector<Ref<TovrennaCharacter>> relatives;
    for (const Ref<TovrennaCharacter>& person : life->RelationshipsList())
        if (person && person->IsAlive() && !person->CharacterPersonalData()->IsHiddenCharacter() && person->Age() > 3)
            relatives.push_back(person);

    // The figures, their objects and the relatives they stand for, kept at one index each.
    std::vector<Handle<NPCCharacter>> family;
    std::vector<Handle<Object>> figures;
    std::vector<Ref<TovrennaCharacter>> greeting;
    for (size_t index = 0; index < relatives.size() && index < MostRelatives; ++index) {
        const Object* point = SpawnPoint(index + 1, "a relative");
        if (!point)
            break;
        const size_t spawned = _npcsToInteractWith.size();
        CreateNPCAtCoords(static_cast<int>(index), NPCCharacter::TemplatePath, *_npcObj, *point, relatives[index],
                          NPCType::Common, PersonnelNPCType::None);
        if (_npcsToInteractWith.size() > spawned)
            if (NPCCharacter* npc = _npcsToInteractWith.back().Get()) {
                npc->Machine().SetDoesHaveToChase(false);
                family.emplace_back(npc);
                figures.emplace_back(npc->Owner());
                greeting.push_back(relatives[index]);
            }
    }
    if (relatives.size() <= MostRelativesWithPet && life->CharacterPetData() && !_npcPositions.empty()) {
        const auto& pets = life->CharacterPetData()->PetCharacters();
        const auto alive = std::ranges::find_if(pets, [](const auto& pet) { return pet && pet->IsAlive(); });
        if (alive != pets.end())
            SpawnPetNPC(*alive, _npcPositions.back().Get());
    }
    if (auto* playerBorn = engine::World::Find<PlayerBorn>())
        playerBorn->AnimateFamilyCharacters(family, figures, greeting);
    else
        Skip("no newborn's greeting is in the scene");
}

void ActionStudio::SpawnPetNPC(const Ref<PetCharacter>& petCharacter, const Object* pos)
{
    if (!petCharacter || petCharacter->PrefabName().empty()) {
        Skip("the scene's pet is missing");
        return;
    }
    if (!pos)
        pos = SpawnPoint(0, "the pet");
    if (!pos)
        return;
    _petNPCObj->SetActive(true);
    PetNPCCharacter& pet = PetNPCCharacter::Spawn(petCharacter, &*_studioHolderObj);
    pet.Owner().SetPosition(pos->Position());
    pet.Owner().SetRotation(pos->Rotation());
    _petObj = pet.Owner();
}

void ActionStudio::InitializeCharacterMain()
{
    const auto life = CharacterService::GET_MainCharacterData();
    if (!_actionStudioScenarioSo || !_playerObj->IsActive() || !life || life->Age() <= 3)
        return;
    if (auto* animation = _playerObj->Get<CharacterAnimationManager>())
        animation->SetAnimatorController(_actionStudioScenarioSo->GetAnimatorControllerForScenario());
}

void ActionStudio::InitializeCharacterNPCs()
{
    if (!_actionStudioScenarioSo)
        return;
    for (const Handle<Object>& object : _npcObjects)
        if (object)
            if (auto* animation = object->Get<CharacterAnimationManager>())
                animation->SetAnimatorController(_actionStudioScenarioSo->GetAnimatorControllerForScenario());
}

void ActionStudio::RefreshSubEvents(NPCCharacter& npc)
{
    if (!_playerChar || !_playerObj->IsActive()) {
        Skip("a fight needs the player on the stage");
        return;
    }
    if (_playerChar->OpponentsAnimationEventReceiver && npc.OpponentsAnimationEventReceiver) {
        _playerChar->Machine().RefreshSubEvents(*npc.OpponentsAnimationEventReceiver);
        npc.Machine().RefreshSubEvents(*_playerChar->OpponentsAnimationEventReceiver);
    }
    npc.Machine().SetDoesHaveToChase(true);
    // Elsewhere on the stage people offer nothing; an opponent is there to be reached.
    if (auto* reach = npc.Owner().GetInChildren<InteractionObject>())
        reach->SetInteractingIsActive(true);
    npc.ToggleOutlineShader(true);
    npc.SetOutlineShaderColorToRed();
}

} // namespace TOVRENNA_FILES::Scripts
