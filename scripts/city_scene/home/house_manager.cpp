#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/shell/hud_script.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/widget.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/burglary/burglary.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/records/relationship_type.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/property/records/property_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

namespace {

// The engine's own dice, apart from the game's, as the household's comings and goings are only for show.
engine::Random& HouseDice()
{
    struct Dice {
        engine::Random random;
    };
    return engine::RunWide<Dice>().random;
}

// A hidden wall goes on the layer "UI", a shown one on "Default". Our renderer draws an object whatever its layer, in
// the place of a camera that leaves "UI" out; the house's walls draw only through their pieces, which hiding switches
// off, so what the player sees is the same, and the layer is kept for what reads it.
constexpr int UiLayer = 5, DefaultLayer = 0;

// A house's scene name, in any case. The shared reading throws for a name that is no type, and in the original that
// throw ended the update and was written to the engine's log; our frame loop counts such a throw as a fault, so the
// refusal is caught here and written to the log in the engine's place, and the caller goes on as after the throw.
std::optional<HouseType> ParseHouseType(std::string_view name)
{
    try {
        return TovrennaUtilities::ParseEnum<HouseType>(name);
    } catch (const std::invalid_argument& refused) {
        engine::Log(fmt::format("ERROR: the house type \"{}\" is refused: {}", name, refused.what()));
        return std::nullopt;
    }
}

bool IsFrozen()
{
    return engine::Clock::TimeScale() == 0;
}

void Activate(Object& object, bool isShown)
{
    if (object.IsActive() != isShown)
        object.SetActive(isShown);
}

} // namespace

void HouseManager::Start()
{
    CheckIfSeenHouseFirstTime();
    InitHouseNumberTxt();
    if (const auto& house = Globals().CURRENT_VIEWED_HOUSE_DATA)
        ShowVisitedHouse(house.Get());
}

// The house is handed over only until its type is chosen, which entering from the town does before this view starts.
// The label is the town HUD's one label for a level or a house number, not one of the house view's own, so it is
// hidden when no house is visited and when the view goes, an obvious fault mended: left with the text it had, the town
// would go on showing the number of a house left long ago, or the home would show a level.
void HouseManager::ShowVisitedHouse(const HouseData* house)
{
    InitHouseNumberTxt();
    if (!houseNumberTxt)
        return;
    houseNumberTxt.SetVisible(house != nullptr);
    if (house)
        houseNumberTxt.SetText(fmt::format("House #{}", house->HouseNumber()));
}

// The number belongs to the visit, and goes with it (the shared label, above).
void HouseManager::OnDisable()
{
    if (houseNumberTxt)
        houseNumberTxt.SetVisible(false);
}

void HouseManager::CheckIfSeenHouseFirstTime()
{
    if (Globals().IS_FIRST_TIME_HOUSE_SEEN)
        return;
    Globals().IS_FIRST_TIME_HOUSE_SEEN = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::IsFirstTimeHouseSeen, true);
}

void HouseManager::InitHouseNumberTxt()
{
    if (const HUDScript* hud = HUDScript::Instance(); !houseNumberTxt && hud)
        // The town's HUD has one label for a level or a house number; it stays hidden with no house visited. The
        // engine layer: "LevelTxt" is a widget of the HUD's canvas, found there, not an object of the scene.
        houseNumberTxt = hud->Find("LevelTxt");
}

void HouseWallHiding::Start()
{
    GetAllWalls();
    StartRoutine(KeepChecking());
}

// On game time: while time stands still, the walls stay as they are.
Routine HouseWallHiding::KeepChecking()
{
    while (true) {
        if (!IsFrozen())
            CheckWhatWallsToHide();
        co_await engine::Seconds(0.25f);
    }
}

void HouseWallHiding::GetAllWalls()
{
    if (!wallObjectsParent)
        return;
    for (Object* group : wallObjectsParent->Children())
        for (Object* wall : group->Children())
            walls.emplace_back(wall);
}

void HouseWallHiding::UpdateAllWallsLayer()
{
    for (const Handle<Object>& wall : walls)
        if (wall)
            wall->SetLayer(DefaultLayer);
}

std::vector<Object*> HouseWallHiding::GetAllRelatedWalls(Object& wall)
{
    Object* parent = wall.Parent();
    return parent ? parent->Children() : std::vector<Object*>{&wall};
}

void HouseWallHiding::CheckWhatWallsToHide()
{
    const Object* camera = engine::World::FindByTag("MainCamera");
    // A wall gone from the scene is dropped and a scene without its camera checks nothing, an obvious fault mended:
    // the distance of a wall or camera that no longer exists is no distance, and reading it would end the check with
    // a fault at every tick.
    std::erase_if(walls, [](const Handle<Object>& wall) { return !wall; });
    if (walls.empty() || !camera)
        return;
    const Vec3 eye = camera->Position();
    const auto distance = [&](const Object& wall) { return glm::length(wall.Position() - eye); };
    Object* closestWall = nullptr;
    float closestWallDistance = std::numeric_limits<float>::infinity();
    for (const Handle<Object>& wall : walls)
        if (const float away = distance(*wall); away < closestWallDistance) {
            closestWallDistance = away;
            closestWall = wall.Get();
        }
    const std::vector<Object*> allRelatedWalls = GetAllRelatedWalls(*closestWall);
    // The second wall is sought among the other groups only, an obvious fault mended: found again over the whole list,
    // a wall of the nearest wall's own group that stood at the same distance would be the second, so that one side
    // alone opened and the other stayed shut against the camera.
    Object* second = nullptr;
    float secondClosestWallDistance = std::numeric_limits<float>::infinity();
    for (const Handle<Object>& wall : walls) {
        if (wall.Get() == closestWall || std::ranges::find(allRelatedWalls, wall.Get()) != allRelatedWalls.end())
            continue;
        if (const float away = distance(*wall); away < secondClosestWallDistance) {
            secondClosestWallDistance = away;
            second = wall.Get();
        }
    }
    if (!second)
        return;
    if (currentWallToHide) {
        HideWall(*currentWallToHide, true);
        if (secondCurrentWallToHide)
            HideWall(*secondCurrentWallToHide, true);
    }
    currentWallToHide = closestWall;
    secondCurrentWallToHide = second;
    HideWall(*closestWall, false);
    HideWall(*second, false);
}

void HouseWallHiding::HideWall(Object& wall, bool boolOperation)
{
    if (!IsFrozen())
        wall.SetLayer(boolOperation ? DefaultLayer : UiLayer);
    for (Object* piece : wall.Children()) {
        HideRelatedWalls(boolOperation, piece->Get<WallHidingHelper>());
        if (piece->Name() != "Wall_Bottom")
            Activate(*piece, boolOperation);
    }
    for (Object* sibling : GetAllRelatedWalls(wall)) {
        HideRelatedWalls(boolOperation, sibling->Get<WallHidingHelper>());
        if (engine::Contains(sibling->Name(), "Shutters")) {
            Activate(*sibling, boolOperation);
            continue;
        }
        for (Object* piece : sibling->Children())
            if (piece->Name() != "Wall_Bottom")
                Activate(*piece, boolOperation);
    }
}

void HouseWallHiding::HideRelatedWalls(bool boolOperation, const WallHidingHelper* wallHidingHelper)
{
    if (!wallHidingHelper)
        return;
    for (const Handle<Object>& related : wallHidingHelper->relatedWallsToHide) {
        if (!related)
            continue;
        if (!IsFrozen())
            related->SetLayer(boolOperation ? DefaultLayer : UiLayer);
        if (engine::Contains(related->Name(), "Shutters")) {
            Activate(*related, boolOperation);
            continue;
        }
        for (Object* piece : related->Children())
            if (piece->Name() != "Wall_Bottom")
                Activate(*piece, boolOperation);
    }
}

void EntitySpawner::Start()
{
    StartRoutine(KeepSpawning());
}

Routine EntitySpawner::KeepSpawning()
{
    while (HasRoom()) {
        SpawnAndPlaceEntity();
        co_await engine::Seconds(spawnRate);
    }
}

bool EntitySpawner::HasRoom() const
{
    return make && made < maxCount;
}

// Whatever the entity was made with, it is watched once, by this spawner.
Object* EntitySpawner::SpawnEntity()
{
    Object* entity = make(Owner(), made++);
    if (!entity)
        return nullptr;
    spawned.emplace_back(entity);
    auto* watch = entity->Get<SpawnedEntity>();
    (watch ? *watch : entity->Add<SpawnedEntity>()).spawner = *this;
    return entity;
}

void SpawnedEntity::OnDisable()
{
    if (spawner)
        spawner->EntityDisabled(Owner());
}

void EntitySpawner::PlaceAtSpawnPosition(Object& entity)
{
    std::erase_if(spawnPositions, [](const Handle<Object>& point) { return !point; });
    if (spawnPositions.empty())
        return;
    const Object& point = *spawnPositions[static_cast<size_t>(made - 1) % spawnPositions.size()];
    if (auto* character = entity.Get<SceneCharacter>())
        character->MoveCharacterToTransformCoords(point);
    else
        entity.SetPosition(point.Position());
}

// The engine layer: an object raises no disabled event of its own to subscribe to, so the SpawnedEntity that
// SpawnEntity puts once on each entity calls this from its own OnDisable, which is as subscribing exactly once; a
// handle to a destroyed entity reads as empty and is dropped here all the same.
void EntitySpawner::EntityDisabled(Object& entity)
{
    std::erase_if(spawned, [&](const Handle<Object>& each) { return !each || each.Get() == &entity; });
}

void EntitySpawner::SpawnAndPlaceEntity()
{
    if (!HasRoom())
        return;
    if (Object* entity = SpawnEntity())
        PlaceAtSpawnPosition(*entity);
}

void HouseSpawner::SpawnAndPlaceEntity()
{
    if (!HasRoom())
        return;
    Object* entity = SpawnEntity();
    if (!entity)
        return;
    // A seat whose object has gone is no seat, an obvious fault mended: the member would be put where nothing stands
    // and the spawn would end in a fault; the next seat is taken instead.
    std::erase_if(sittingSpawnpoints, [](const Handle<Object>& seat) { return !seat; });
    if (isHouseFamilyMemberPrefab && !sittingSpawnpoints.empty() && HouseDice().Next(0, 2) == 1)
        return ConfigForHouseMembers(*entity);
    PlaceAtSpawnPosition(*entity);
    if (auto* member = entity->Get<HouseMemberScript>())
        member->StartWandering();
}

void HouseSpawner::ConfigForHouseMembers(Object& familyMember)
{
    if (sittingSpawnpoints.empty())
        return;
    auto* member = familyMember.Get<HouseMemberScript>();
    if (member)
        member->StopWalking();
    Object& seat = *sittingSpawnpoints.front();
    if (auto* agent = familyMember.Get<engine::NavAgent>())
        agent->Warp(seat.Position());
    else
        familyMember.SetPosition(seat.Position());
    familyMember.SetRotation(seat.Rotation());
    if (member)
        member->MakeCharacterSit();
}

void HouseMemberScript::StopWalking()
{
    // The engine layer in the AI package's place: our figures have no separate AI components (events, detection,
    // behaviours, look-at) to switch off one by one, nor an avatar to take from the animator and give back (so no
    // _avatar is kept); the scene character's idle state stops the figure whole, agent and all, and its routines go
    // with it.
    if (auto* character = Owner().Get<NPCPlainCharacter>())
        character->MakeIdle();
    StopAllRoutines();
}

bool HouseMemberScript::IsSitting() const
{
    const auto* character = Owner().Get<SceneCharacter>();
    return character && character->CharacterAnimation && character->CharacterAnimation->IsSittingNow();
}

// The seat is the first of the spawners' seats, on which the member has just been put, kept before it is taken off
// the lists for the sitting sequence, which holds the figure on it. The seated pose is asked at once, the engine
// layer: our scenes are built in code, with no editor in which SetupAnimations would be bound to an event of the scene.
void HouseMemberScript::MakeCharacterSit()
{
    seat = FirstSittingSpawnpoint();
    RemoveSittingSpawnpoint();
    _activateSittingPose = true;
    SetupAnimations();
    StartRoutine(MakeCharacterStand(HouseDice().Next(0, 20)));
}

Object* HouseMemberScript::FirstSittingSpawnpoint()
{
    for (const char* name : {"MaleFamilyMemberSpawner", "FemaleFamilyMemberSpawner"})
        if (Object* holder = engine::World::FindByName(name))
            if (auto* spawner = holder->Get<EntitySpawner>(); spawner && !spawner->sittingSpawnpoints.empty())
                return spawner->sittingSpawnpoints.front().Get();
    return nullptr;
}

// The seat is not given back: a member who has stood up walks from then on.
void HouseMemberScript::RemoveSittingSpawnpoint()
{
    for (const char* name : {"MaleFamilyMemberSpawner", "FemaleFamilyMemberSpawner"})
        if (Object* holder = engine::World::FindByName(name))
            if (auto* spawner = holder->Get<EntitySpawner>(); spawner && !spawner->sittingSpawnpoints.empty())
                spawner->sittingSpawnpoints.erase(spawner->sittingSpawnpoints.begin());
}

// Sits down, and from then on looks once a second that the member is still seated until it is time to stand. The pose
// ("sitting idle", the Sitting Idle clip) is asked of the member's own animation manager, which owns the figure's
// animator and switches the pose off again as the member stands up: a mend of an obvious fault, since the bool set on
// the animator directly would stay on, and a bool holds its state while it is on, so the member would walk on in the
// seated pose.
void HouseMemberScript::SetupAnimations()
{
    auto* character = Owner().Get<SceneCharacter>();
    if (!_activateSittingPose || !seat || !character || !character->CharacterAnimation || IsSitting())
        return;
    character->CharacterAnimation->StartAnimationSeq(*seat, CharacterAnimationType::Sitting);
    if (!keepingSeat.IsRunning())
        keepingSeat = StartRoutine(KeepSitting());
}

Routine HouseMemberScript::KeepSitting()
{
    while (_activateSittingPose) {
        co_await engine::Seconds(1);
        SetupAnimations();
    }
}

Routine HouseMemberScript::MakeCharacterStand(int secs)
{
    co_await engine::Seconds(static_cast<float>(secs));
    if (auto* character = Owner().Get<SceneCharacter>(); character && character->CharacterAnimation)
        character->CharacterAnimation->MakeImmediateStandUp();
    // Cleared, a mend of an obvious fault: left set, as it would be, the once-a-second check would sit the member
    // straight down again, and the member would never walk again.
    _activateSittingPose = false;
    StartWandering();
}

void HouseMemberScript::StartWandering()
{
    StartRoutine(Wander());
}

// From room to room, with a pause in each: the engine layer in the AI package's place, whose wandering walks a member
// who was placed, or who has stood up, about the house.
Routine HouseMemberScript::Wander()
{
    const Vec3 home = Owner().Position();
    while (true) {
        co_await engine::Seconds(static_cast<float>(HouseDice().Next(3, 8)));
        const Vec3 wish = home + Vec3(HouseDice().NextDouble() * 8 - 4, 0, HouseDice().NextDouble() * 6 - 3);
        if (const auto spot = engine::NavSurface::SamplePosition(wish, 2))
            if (auto* character = Owner().Get<SceneCharacter>())
                character->WalkGoTo(*spot);
    }
}

HouseType& HousesSpawnsManager::houseType()
{
    struct Chosen {
        HouseType type = HouseType::House_1;
    };
    return engine::RunWide<Chosen>().type;
}

void HousesSpawnsManager::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _playerObject = player->GetPlayerObject();
    if (!hasChosen)
        ChooseType();
}

// A name that is no type leaves the type as it was, and the viewed house in place.
void HousesSpawnsManager::ChooseType()
{
    hasChosen = true;
    Ref<HouseData>& viewed = Globals().CURRENT_VIEWED_HOUSE_DATA;
    // The viewed house is let go here once its type is read, so the home's sign of the house visited and the number
    // under which its furniture is read and written are taken from it first; both belong to the home's own parts.
    if (HouseManager* manager = engine::World::Find<HouseManager>())
        manager->ShowVisitedHouse(viewed.Get());
    const auto life = CharacterService::GET_MainCharacterData();
    HouseDataService::ShownHouseNumber() =
        viewed ? viewed->HouseNumber() : life->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    if (viewed) {
        if (const auto type = ParseHouseType(viewed->SceneName())) {
            houseType() = *type;
            viewed = nullptr;
        }
        return;
    }
    const std::string& lived = life->CharacterPersonalData()->CurrentlyLivesAtHouseTypeSceneName();
    if (lived.empty())
        return;
    if (const auto type = ParseHouseType(lived))
        houseType() = *type;
}

Routine HousesSpawnsManager::CoroutineSpawnHouseAndPlayer()
{
    co_await engine::Seconds(0.3f);
    SpawnHouseAndSpawnPlayer();
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        StartRoutine(player->SnapCamera());
}

// The house made before goes first, an obvious fault mended: each entry from the town spawns the house anew, and
// without this the rooms of every visit would pile up at the one place, walls and household included.
void HousesSpawnsManager::SpawnHouseAndSpawnPlayer()
{
    DestroyObjects();
    Object* house = engine::Prefab::Spawn(HouseInteriors::TemplatePath(houseType()), &Owner(), HousePlace);
    if (!house)
        return;
    _houseObjects = house;
    if (!_playerObject)
        if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
            _playerObject = player->GetPlayerObject();
    if (!_playerObject)
        return;
    _playerObject->SetActive(true);
    // Our scene is built in code, so what the editor set on the house's template and in the scene is wired here as the
    // house is made, in the engine layer's place: the break-in's walking figure, the placed furniture read back, and
    // the household's two spawners. The one walking figure, dressed for either sex, is the one a break-in measures
    // from.
    if (auto* burglary = house->Get<BurglaryLogic>())
        burglary->playerMaleObj = burglary->playerFemaleObj = _playerObject;
    // The engine's agent rejoins the walkable ground wherever its object has been moved to at its next step, so it
    // is not switched off and on again around the move.
    SceneCharacter::SpawnCharacterAtPosition(house->ToWorld(HouseInteriors::EntranceOf(houseType())), *_playerObject);
    if (Object* builder = house->FindDescendant("HouseBuilder"))
        if (auto* layout = builder->Get<HouseBuilder>())
            layout->LoadHouse(*house->FindDescendant("PlacedItems"));
    BringInTheFamily(*house);
}

// A spawner for the men and one for the women of the household; a member may take a chair at the table.
void HousesSpawnsManager::BringInTheFamily(Object& house)
{
    std::vector<Handle<Object>> chairs;
    for (Object* item : engine::World::FindAllByTag("Item"))
        if (item->Name() == "Chair" && engine::Contains(house.Name(), "House"))
            for (Object* above = item; above; above = above->Parent())
                if (above == &house) {
                    chairs.emplace_back(item);
                    break;
                }
    for (const bool men : {true, false}) {
        const std::vector<Ref<TovrennaCharacter>> members = Household(men);
        if (members.empty())
            continue;
        Object* point = house.FindDescendant(men ? "MaleFamilyMemberSpawnPoint" : "FemaleFamilyMemberSpawnPoint");
        Object& holder = Object::Create(men ? "MaleFamilyMemberSpawner" : "FemaleFamilyMemberSpawner", &house);
        const auto make = [members](Object& parent, int index) -> Object* {
            if (index >= static_cast<int>(members.size()))
                return nullptr;
            const Ref<TovrennaCharacter>& person = members[static_cast<size_t>(index)];
            NPCCharacter& member = NPCCharacter::Spawn(person, &parent);
            member.Owner().Add<HouseMemberScript>();
            // Each of the family goes about the house under a plain label with their first name.
            Object::Create("NameGameObject", &member.Owner())
                .Add<CharacterNameDisplayer>()
                .SetupName(person->FirstName());
            return &member.Owner();
        };
        auto& spawner =
            holder.Add<HouseSpawner>(make, static_cast<int>(members.size()), std::vector<Handle<Object>>{point});
        spawner.spawnRate = 0.4f;
        spawner.isHouseFamilyMemberPrefab = true;
        spawner.sittingSpawnpoints = chairs;
    }
}

void HousesSpawnsManager::DestroyObjects()
{
    if (_houseObjects)
        _houseObjects->Destroy();
    _houseObjects = nullptr;
}

std::vector<Ref<TovrennaCharacter>> Household(bool men)
{
    using enum RelationshipType;
    const auto life = CharacterService::GET_MainCharacterData();
    const bool isGrownUp = life->Age() >= 18;
    std::vector<Ref<TovrennaCharacter>> home;
    for (const Ref<TovrennaCharacter>& person : life->RelationshipsList()) {
        if (!person || !person->IsAlive() || person->CharacterPersonalData()->IsHiddenCharacter() ||
            person->IsMale() != men)
            continue;
        const RelationshipType kind = person->RelationType();
        const bool isHome = isGrownUp ? engine::IsOneOf(kind, {Husband, Wife, Son, Daughter, Stepson, Stepdaughter})
                                      : engine::IsOneOf(kind, {Father, Mother, Stepfather, Stepmother, Brother, Sister,
                                                               Stepbrother, Stepsister, HalfBrother, HalfSister});
        if (isHome && home.size() < 3)
            home.push_back(person);
    }
    return home;
}

} // namespace TOVRENNA_FILES::Scripts
