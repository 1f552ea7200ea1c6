#include "scripts/business/office/cube_placer.h"

#include "scripts/city_scene/home/house_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/business_office_builder.h"
#include "scripts/business/office/business_unit_data_service.h"
#include "scripts/business/office/equipment_interaction_popup.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/office/office_catalogue.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/office/office_items.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Tone;
using engine::Vec2;
using engine::Vec3;

const engine::AudioClip PlaceSound("Audio/Business/place", {{Tone::Wave::Bell, 0, 0.18f, 520, 520, 0.35f},
                                                            {Tone::Wave::Sine, 0.07f, 0.2f, 780, 780, 0.25f}});
const engine::AudioClip DragSound("Audio/Business/drag", {{Tone::Wave::Noise, 0, 0.06f, 1800, 900, 0.12f}});
const engine::AudioClip DeleteSound("Audio/Business/delete", {{Tone::Wave::Reed, 0, 0.16f, 420, 220, 0.25f}});
const engine::AudioClip ButtonSound("Audio/Business/button", {{Tone::Wave::Sine, 0, 0.05f, 1200, 1200, 0.18f}});
// The buttons' own: a soft knock as a piece is set down, and the falling note of one taken away.
const engine::AudioClip EquipmentPlaceSound("Audio/Business/equipment_place",
                                            {{Tone::Wave::Sine, 0, 0.12f, 190, 150, 0.3f}});

constexpr engine::Color Green{0, 1, 0, 1}, Red{1, 0, 0, 1};

constexpr const char* EditArrowPath = SharedConstants::PrefabData::ArrowPrefabPath;

// A small flat arrow pointing along +z, for the sides of a piece being moved.
const engine::Prefab EditArrow(EditArrowPath, [](Object& root) {
    engine::MeshBuilder arrow;
    arrow.Paint(0xFFFFFF).Box({0, 0, 0.06f}, {0.07f, 0.02f, 0.12f});
    arrow.Paint(0xFFFFFF).Cone({0, 0, 0.12f}, {0, 0, 0.24f}, 0.1f, 0.005f, 3);
    auto& renderer = root.Add<engine::MeshRenderer>(arrow.Finish());
    renderer.material.glow = 0.5f;
    renderer.material.castsShadows = false;
});

std::string IdOf(const std::string& name)
{
    const size_t at = name.find("_ID:");
    return at == std::string::npos ? std::string() : name.substr(at + 4);
}

// The first bought item whose identity holds the one given. An empty identity, that of an object named without
// "_ID:", would be held by every item and so mark the first bought item placed or busy for a piece that is none of
// its own: an obvious fault mended by matching no item.
Ref<BusinessItemData> OwnedItemContaining(const std::string& id)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || id.empty())
        return nullptr;
    for (const auto& item : business->OfficeItems())
        if (engine::Contains(item->SavedItemUID(), id))
            return item;
    return nullptr;
}

// A footprint on the floor: its centre, half sizes along its own axes and its yaw.
struct Footprint {
    Vec2 centre, half;
    float yaw;
};

std::optional<Footprint> FootprintOf(const Object& object)
{
    const auto* collider = object.Get<engine::Collider>();
    if (!collider || collider->Shape().kind != engine::ColliderShape::Kind::Box)
        return std::nullopt;
    const Vec3 centre = object.ToWorld(collider->Shape().centre);
    const Vec3 forward = object.Forward();
    const Vec3 scale = object.Scale();
    return Footprint{
        {centre.x, centre.z},
        {collider->Shape().size.x * std::abs(scale.x) / 2, collider->Shape().size.z * std::abs(scale.z) / 2},
        std::atan2(forward.x, forward.z)};
}

bool Inside(Vec2 point, const Footprint& f)
{
    const Vec2 d = point - f.centre;
    const float c = std::cos(f.yaw), s = std::sin(f.yaw);
    const Vec2 local(d.x * c - d.y * s, d.x * s + d.y * c);
    return std::abs(local.x) <= f.half.x + 1e-3f && std::abs(local.y) <= f.half.y + 1e-3f;
}

// A box collider's bounds in the world: the upright box that holds it, turned as its object is.
struct Bounds {
    Vec3 low, high;
};

std::optional<Bounds> BoundsOf(const engine::Collider* collider)
{
    if (!collider || collider->Shape().kind != engine::ColliderShape::Kind::Box)
        return std::nullopt;
    const Object& object = collider->Owner();
    const Vec3 centre = object.ToWorld(collider->Shape().centre);
    const Vec3 half = collider->Shape().size * glm::abs(object.Scale()) / 2.f;
    const Vec3 reach = glm::abs(object.Rotation() * Vec3(half.x, 0, 0)) +
                       glm::abs(object.Rotation() * Vec3(0, half.y, 0)) +
                       glm::abs(object.Rotation() * Vec3(0, 0, half.z));
    return Bounds{centre - reach, centre + reach};
}

// Faces that meet count as overlapping, as a point on a face counts as inside.
bool Overlaps(const Bounds& a, const Bounds& b)
{
    for (int axis = 0; axis < 3; ++axis)
        if (a.low[axis] > b.high[axis] || b.low[axis] > a.high[axis])
            return false;
    return true;
}

bool Holds(const Bounds& box, Vec3 point)
{
    return Overlaps(box, Bounds{point, point});
}

bool IsPartOf(const Object& object, const Object& whole)
{
    for (const Object* at = &object; at; at = at->Parent())
        if (at == &whole)
            return true;
    return false;
}

template <class T>
void AddOnce(std::vector<Handle<T>>& set, T& item)
{
    if (std::ranges::find(set, Handle<T>(item)) == set.end())
        set.emplace_back(item);
}

bool IsTableTop(const Object& object)
{
    const auto* item = object.Get<BusinessItem>();
    return item && item->itemPlaceYPosType == ItemPlaceYPosType::TableTop;
}

void Play(const Handle<Object>& sound)
{
    if (sound)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(*sound);
}

// The editor's sound object of the given name, made with its clip where the room has none: the room's sounds are
// synthesised, so the editor brings its own.
Object& SoundObject(Object& editor, std::string_view name, const engine::AudioClip& clip)
{
    if (Object* found = editor.FindDescendant(name))
        return *found;
    Object& sound = Object::Create(std::string(name), &editor);
    sound.Add<engine::AudioSource>(&clip, false);
    return sound;
}

} // namespace

// The touch test of an edited piece.

void TouchDetector::Start()
{
    if (GridPlacerManager* manager = GridPlacerManager::Instance())
        _grid = manager->GridOfOffice();
    _cubePlacer = CubePlacer::Instance();
}

void TouchDetector::SetIsBeingTouched(bool value)
{
    if (value == isBeingTouched)
        return;
    isBeingTouched = value;
    OnTouchStateChanged.Raise(value);
}

// The physics tells of contacts at its steps, which stand still while the editor holds the day: the detector asks it
// instead, at each move, what the piece's box reaches into. The box is taken a centimetre narrower each way, so that
// pieces whose faces only meet stand side by side.
void TouchDetector::FollowContacts()
{
    if (!_grid || !_cubePlacer)
        Start();
    const auto* box = Owner().Get<engine::Collider>();
    if (!box || box->Shape().kind != engine::ColliderShape::Kind::Box)
        return;
    const Vec3 size = glm::max(box->Shape().size * glm::abs(Owner().Scale()) - Vec3(0.02f), Vec3(0.001f));
    std::vector<Handle<engine::Collider>> now =
        engine::Physics::OverlapBox(Owner().ToWorld(box->Shape().centre), size, Owner().Rotation());
    std::erase_if(now, [this](const Handle<engine::Collider>& other) {
        return !other || other->Owner().IsDoomed() || IsPartOf(other->Owner(), Owner());
    });
    const std::vector<Handle<engine::Collider>> before = std::exchange(reached, now);
    for (const Handle<engine::Collider>& other : now)
        if (std::ranges::find(before, other) == before.end() && other)
            ContactStarted(*other);
    for (const Handle<engine::Collider>& other : before)
        if (other && std::ranges::find(reached, other) == reached.end())
            ContactEnded(*other);
    // A thing that went away ends its contact with it.
    std::erase_if(_touching, [](const Handle<Object>& object) { return !object; });
    SetIsBeingTouched(!_touching.empty());
}

void TouchDetector::ContactStarted(engine::Collider& other)
{
    if (IgnoreObject(other))
        return;
    // A wall counts only where the two boxes really overlap.
    if (engine::Contains(other.Owner().Name(), "Wall") && !IsItemAllowedToBePlacedNearWall(&other.Owner()))
        return;
    AddOnce(_touching, other.Owner());
    SetIsBeingTouched(true);
}

void TouchDetector::ContactEnded(engine::Collider& other)
{
    if (IsOnTheGrid(other))
        return;
    CheckIfItemStillPlacedOnTableTop(other);
    std::erase(_touching, Handle<Object>(other.Owner()));
    SetIsBeingTouched(!_touching.empty());
}

// The floor the grid lies on is the grid's own body. Our rooms lay their floor as a slab of its own, tagged "Ground",
// beside the grid: every piece stands on it, and counted as an obstacle it would turn every plate red and refuse every
// piece, an obvious fault mended by taking it for the grid's.
bool TouchDetector::IsOnTheGrid(const engine::Collider& other) const
{
    const Object& object = other.Owner();
    return _grid &&
           (&object == &_grid->Owner() || (object.Tag() == "Ground" && object.Parent() == _grid->Owner().Parent()));
}

bool TouchDetector::IgnoreObject(engine::Collider& other)
{
    if (!_grid)
        return false;
    const bool isCounter = IsPlacingTableTopItem(other);
    if (!IsOnTheGrid(other) && !IgnoreItem(other.Owner().Name()) && !isCounter)
        return false;
    if (isCounter) {
        AddOnce(_tables, other.Owner());
        if (IsIfItemIsFullyPlacedOnTableTop()) {
            isPlacedOnTopCounter = true;
            OnTouchStateChanged.Raise(isBeingTouched);
        }
    }
    return true;
}

// What an edited piece may overlap: a piece for the counter the counters (which it must stand on) and the plates; a
// piece for the floor the plates, the tills and the coffee machines.
bool TouchDetector::IgnoreItem(std::string_view name)
{
    const auto has = [name](std::string_view word) { return engine::Contains(name, word); };
    const CubePlacer* placer = CubePlacer::Instance();
    if (placer && placer->IsItemToBePlacedOnTableTop())
        return has("Cube") || has("Table Counter");
    return has("Cube") || has("Cash Register") || has("Coffee Machine");
}

bool TouchDetector::IsPlacingTableTopItem(const engine::Collider& other)
{
    const CubePlacer* placer = CubePlacer::Instance();
    return placer && placer->IsItemToBePlacedOnTableTop() && engine::Contains(other.Owner().Name(), "Table Counter");
}

bool TouchDetector::IsItemAllowedToBePlacedNearWall(const Object* wall) const
{
    const CubePlacer* placer = CubePlacer::Instance();
    if (!wall || !placer || !placer->GridItemInUse || !placer->GridItemInUse->ItemObj)
        return false;
    const auto theirs = BoundsOf(wall->Get<engine::Collider>());
    const auto mine = BoundsOf(placer->GridItemInUse->ItemObj->Get<engine::Collider>());
    return theirs && mine && Overlaps(*theirs, *mine);
}

void TouchDetector::CheckIfItemStillPlacedOnTableTop(const engine::Collider& other)
{
    if (!IsPlacingTableTopItem(other))
        return;
    std::erase(_tables, Handle<Object>(other.Owner()));
    std::erase_if(_tables, [](const Handle<Object>& table) { return !table; });
    if (std::ranges::none_of(
            _tables, [](const Handle<Object>& table) { return engine::Contains(table->Name(), "Table Counter"); })) {
        isPlacedOnTopCounter = false;
        OnTouchStateChanged.Raise(isBeingTouched);
    }
}

bool TouchDetector::IsIfItemIsFullyPlacedOnTableTop()
{
    std::erase_if(_tables, [](const Handle<Object>& table) { return !table; });
    const CubePlacer* placer = CubePlacer::Instance();
    if (!placer || !placer->GridItemInUse || !placer->GridItemInUse->ItemObj)
        return false;
    const Vec3 pivot = placer->GridItemInUse->ItemObj->Position();
    return std::ranges::any_of(_tables, [pivot](const Handle<Object>& table) {
        const auto box = BoundsOf(table->Get<engine::Collider>());
        return box && Holds(*box, pivot);
    });
}

// Edit mode.

GridPlacerManager* GridPlacerManager::Instance()
{
    return engine::World::Find<GridPlacerManager>();
}

Grid* GridPlacerManager::GridOfOffice() const
{
    if (!Grid) {
        BusinessOfficeManager* office = BusinessOfficeManager::Instance();
        Object* grid = office && office->officeObjects ? ChildNamed(*office->officeObjects, "Grid") : nullptr;
        if (auto* area = grid ? grid->Get<class Grid>() : nullptr)
            Grid = *area;
    }
    return Grid.Get();
}

CubePlacer* GridPlacerManager::Placer() const
{
    if (!_cubePlacer)
        if (CubePlacer* placer = CubePlacer::Instance())
            _cubePlacer = *placer;
    return _cubePlacer.Get();
}

Object* GridPlacerManager::CenterCameraPosition() const
{
    if (!_centerCameraPosition)
        if (BusinessOfficeManager* office = BusinessOfficeManager::Instance(); office && office->officeObjects)
            _centerCameraPosition = ChildNamed(*office->officeObjects, "CenterCameraPosition");
    return _centerCameraPosition.Get();
}

namespace {

// The scene's one component of its kind, kept in its field once found.
template <class T>
T* Kept(Handle<T>& field)
{
    if (!field)
        if (T* found = engine::World::Find<T>())
            field = *found;
    return field.Get();
}

} // namespace

void GridPlacerManager::FindSceneParts()
{
    Kept(_gameManager);
    Placer();
    Kept(followCamera);
    Kept(_houseWallHiding);
    if (class Grid* grid = GridOfOffice())
        _gridView = grid->Owner();
    Kept(_cityGeneralSceneManager);
    CenterCameraPosition();
    Kept(_businessManager);
    Kept(_pauseGameHelper);
    Kept(_hudScript);
    PlayerObject();
}

void GridPlacerManager::GetAllTilesIfNeeded()
{
    if (!_tilesTransformArray.empty())
        return;
    if (!_gridView)
        if (class Grid* grid = GridOfOffice())
            _gridView = grid->Owner();
    if (!_gridView)
        return;
    std::vector<Handle<Object>> central, others;
    const auto collect = [&](const auto& self, const Object& parent) -> void {
        for (Object* child : parent.Children()) {
            if (child->Name() == "CenterTile")
                central.emplace_back(*child);
            else if (child->Name() == "Tile")
                others.emplace_back(*child);
            self(self, *child);
        }
    };
    collect(collect, *_gridView);
    _tilesTransformArray = std::move(central);
    _tilesTransformArray.insert(_tilesTransformArray.end(), others.begin(), others.end());
}

void GridPlacerManager::Awake()
{
    FindSceneParts();
}

engine::Object* GridPlacerManager::PlayerObject()
{
    if (!MainPlayerObj)
        if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
            MainPlayerObj = player->GetPlayerObject();
    return MainPlayerObj.Get();
}

engine::Object* GridPlacerManager::TopCamera()
{
    if (!_gridTopCamera)
        if (BusinessOfficeManager* office = BusinessOfficeManager::Instance(); office && office->officeObjects)
            _gridTopCamera = ChildNamed(*office->officeObjects, TopCameraName);
    return _gridTopCamera.Get();
}

void GridPlacerManager::AllowMoveItemsAround()
{
    _moveItemsAround = true;
    EnablePlayerMovements(false);
    ToggleShowHideInteractionAndDisplayObjs(false);
    ShowGrid(true);
    UpdateCamera();
    PauseGameSoon();
}

void GridPlacerManager::OnDisable()
{
    // Time never stays stopped once the office is gone.
    if (_moveItemsAround)
        PauseGame(false);
}

void GridPlacerManager::PauseGame(bool isPaused)
{
    if (!isPaused)
        pendingPause.Stop();
    PauseGameHelper* pause = Kept(_pauseGameHelper);
    if (!pause)
        return;
    // The bodies stand still with the clock; the editor steps them itself where it needs them settled.
    engine::World::SetAutoSimulation(!isPaused);
    engine::Log(isPaused ? "GAME PAUSED" : "GAME RESUMED");
    isPaused ? pause->PauseTheGame() : pause->ResumeTheGame();
}

void GridPlacerManager::SimulatePhysics()
{
    engine::World::SimulatePhysics();
}

void GridPlacerManager::PauseGameSoon()
{
    pendingPause.Stop();
    pendingPause = StartRoutine(PauseGameDelayed());
}

// An editor closed within its first second no longer wants the pause: stopping time then would leave the office frozen,
// with nothing left to start it again.
Routine GridPlacerManager::PauseGameDelayed()
{
    co_await engine::Seconds(1);
    if (_moveItemsAround) {
        PauseGame(true);
        SimulatePhysics();
    }
}

void GridPlacerManager::UnpauseGameIfNeeded()
{
    CubePlacer* placer = Placer();
    if (placer && placer->GridItemInUse && placer->GridItemInUse->ItemObj)
        PauseGame(false);
}

void GridPlacerManager::PauseGameIfNeeded()
{
    CubePlacer* placer = Placer();
    if (placer && placer->GridItemInUse && placer->GridItemInUse->ItemObj)
        PauseGame(true);
}

void GridPlacerManager::ShowOverlayUIIfNeeded()
{
    if (!_moveItemsAround)
        CityGeneralSceneManager::ToggleShowMainUIOffice(true);
}

// Touches come back once the view registry reports no view open over the scene; without a registry they wait for
// the view that stopped them to give them back on closing.
void GridPlacerManager::CheckIfNeedToEnableTouches()
{
    if (Kept(_gameManager) && !GameManager::HasActiveViewsDisplayed())
        stopTouches = false;
}

void GridPlacerManager::EnablePlayerMovements(bool isOn)
{
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        return;
    if (CityGeneralSceneManager* shell = Kept(_cityGeneralSceneManager))
        shell->ToggleEnableJoystick(isOn);
    Object& body = player->GetPlayerObject();
    // Our player walks by the finger on the floor as well as by the stick, so the finger's walk stops with the stick:
    // left on, each touch that takes up a piece or slides the view in edit mode would also walk the player across the
    // room, an obvious fault mended.
    if (auto* mover = body.Get<Mover>())
        mover->SetEnabled(isOn);
    isOn ? player->MakeFreeMove() : player->MakeIdle();
    if (auto* agent = body.Get<engine::NavAgent>(); agent && agent->IsOnNavMesh()) {
        agent->isStopped = !isOn;
        if (!isOn)
            agent->ResetPath();
    }
}

// The grid's lines are shown or hidden, where a grid scaled to nothing would hide them too: the grid's own frame is
// what TileUnder measures the floor in, and a frame of zero scale would turn every point of the floor into the one
// point it shrank to. The loader, which tells by that frame whether a saved piece stands on the grid, runs while the
// grid is hidden, and would have laid out no piece at all: an obvious fault kept out by hiding the tiles alone.
// The top-down camera is live with the grid.
void GridPlacerManager::ShowGrid(bool isOn)
{
    if (class Grid* grid = GridOfOffice())
        if (Object* tiles = grid->Owner().FindDescendant("Tiles"))
            tiles->SetActive(isOn);
    if (Object* top = TopCamera())
        top->SetActive(isOn);
}

void GridPlacerManager::UpdateAllWalls()
{
    if (HouseWallHiding* hiding = Kept(_houseWallHiding))
        hiding->UpdateAllWallsLayer();
}

// In edit mode the top-down camera looks down on the room from high above the piece in hand or the player, at the
// walking view's slant, so that the room keeps the look it has when the player walks in it.
// The follow rig follows the centre point meanwhile, which a finger on the empty floor moves to slide the view, and
// which the top-down camera stays over. It does so with nothing in hand too, the point set on the player: an obvious
// fault mended, since the slide moves what the rig follows, and following the player it would carry the player across
// the room without a step.
void GridPlacerManager::UpdateCamera()
{
    auto* rig = Kept(followCamera);
    if (!rig)
        return;
    Object* player = PlayerObject();
    Object* centre = CenterCameraPosition();
    CubePlacer* placer = Placer();
    Object* held = placer && placer->GridItemInUse ? placer->GridItemInUse->ItemObj.Get() : nullptr;
    if (centre && held)
        centre->SetPosition(held->Position());
    else if (centre && _moveItemsAround && player)
        centre->SetPosition(player->Position());
    // The editor holds the day still, and the rig must still keep pace with the point it follows.
    rig->onRealTime = _moveItemsAround;
    if (_moveItemsAround && centre)
        rig->target = *centre;
    else if (player)
        rig->target = *player;
    if (Object* top = TopCamera()) {
        Object* above = held ? held : centre ? centre : player;
        if (above)
            top->SetPosition({above->Position().x, TopCameraHeight, above->Position().z});
        top->SetRotation(engine::Euler(TopCameraPitch, 0, 0));
        if (auto* view = top->Get<GridTopCamera>())
            view->over = centre ? Handle<Object>(*centre) : Handle<Object>(above);
    }
    // A piece just put down or taken back leaves the editor with nothing in hand: the rig looks at the point itself.
    if (placer && placer->GridItemInUse && !held)
        rig->offset = Vec3(0);
}

void GridPlacerManager::ToggleShowCharacterPositionDisplay(Object& object, bool isOn)
{
    for (Object* child : object.Children())
        if (engine::Contains(child->Name(), "CharacterPositionDisplay"))
            child->SetActive(isOn);
}

// An item's display is its stock sign, a label drawn over the picture: hiding it is switching the label off. The
// display's object stays live, since the stock it carries is what the shelf's customers and the editor's own counts
// read while the sign is hidden.
void GridPlacerManager::ToggleShowHideInteractionAndDisplay(Object& object, bool isOn)
{
    for (Object* child : object.Children())
        if (engine::Contains(child->Name(), "BusinessItemDisplay")) {
            if (auto* stock = child->Get<BusinessItemProductStock>())
                isOn ? stock->ShowStockDisplay() : stock->HideStockDisplay();
        } else if (engine::Contains(child->Name(), "InteractionObject")) {
            child->SetActive(isOn);
        }
}

void GridPlacerManager::ToggleShowShowCharacterPositionDisplayObjs(bool isOn)
{
    for (const auto& object : SavedItemObjectsOnScene)
        if (object)
            ToggleShowCharacterPositionDisplay(*object, isOn);
}

void GridPlacerManager::ToggleShowHideInteractionAndDisplayObjs(bool isOn)
{
    for (const auto& object : SavedItemObjectsOnScene)
        if (object)
            ToggleShowHideInteractionAndDisplay(*object, isOn);
}

// The editor.

CubePlacer* CubePlacer::Instance()
{
    return engine::World::Find<CubePlacer>();
}

void CubePlacer::Awake()
{
    FindSceneParts();
    equipmentPlaceSoundObj = Object::Create("EquipmentPlaceSound", &Owner());
    equipmentPlaceSoundObj->Add<engine::AudioSource>(&EquipmentPlaceSound, false);
    equipmentDeleteSoundObj = Object::Create("EquipmentDeleteSound", &Owner());
    equipmentDeleteSoundObj->Add<engine::AudioSource>(&DeleteSound, false);
}

void CubePlacer::LoadAndSpawnBusinessItems()
{
    GridPlacerManager* manager = Manager();
    if (manager && manager->isPrebuiltOffice)
        return;
    StartRoutine(LoadItems());
}

void CubePlacer::LoadAndSpawnHouseItems()
{
    GridPlacerManager* manager = Manager();
    HouseBuilder* builder = engine::World::Find<HouseBuilder>();
    if (manager && builder && manager->businessObjectsHolder)
        StartRoutine(builder->LoadHouseItems(&manager->SavedItemObjectsOnScene, manager->businessObjectsHolder));
}

// A placement that names no piece, or stands off the grid or nowhere, is left out with a line in the log: the editor
// writes none such, so it comes of a damaged save, and laid out it would put a piece outside the walls or at no place
// at all, where no finger can reach it to move or remove it. Its record stays as it is.
Routine CubePlacer::LoadItems()
{
    BusinessDataService businessDataService;
    GridPlacerManager* manager = Manager();
    if (!manager)
        co_return;
    manager->SavedItemObjectsOnScene.clear();
    BusinessActiveInteractions::ClearAvailableEmployeeObjs();
    BusinessActiveInteractions::ClearAvailableProductObjs();
    BusinessActiveInteractions::ClearAvailableSeatsObjs();
    // The interior itself comes a moment after the scene; its pieces come after it.
    co_await engine::Seconds(0.5f);
    manager = Manager();
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!manager || !business || business->Offices().empty() || !building || !manager->businessObjectsHolder)
        co_return;
    // A save made before a piece was paired with its unit only once (see SaveItem) may hold two or more units on one
    // machine, each taking a share of its customers and employees; they are folded into one as the office is laid
    // out, the same obvious fault mended for the lives already saved.
    if (BusinessUnitDataService().MergeUnitsOfOneEquipment(*building))
        CharacterService().SaveMainCharacterDataToFile();
    Grid* grid = manager->GridOfOffice();
    for (const auto& record : std::vector(building->PlacedItemsInOffice())) {
        if (!record)
            continue;
        const Vec3 at = record->position(), scale = record->scale();
        const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
        if (!finite(at) || !finite(scale) || scale.x == 0 || scale.y == 0 || scale.z == 0) {
            engine::Log(fmt::format("Placement {} skipped: its position or scale is unusable", record->itemName()));
            continue;
        }
        if (grid && !record->isStatic()) {
            const Vec3 local = grid->Owner().ToLocal(at);
            if (local.x < grid->low.x - 0.5f || local.x > grid->high.x + 0.5f || local.z < grid->low.y - 0.5f ||
                local.z > grid->high.y + 0.5f) {
                engine::Log(fmt::format("Placement {} skipped: it stands off the grid", record->itemName()));
                continue;
            }
        }
        Ref<BusinessItemData> owned;
        for (const auto& item : business->OfficeItems())
            if (item->SavedItemUID() == record->itemID()) {
                owned = item;
                break;
            }
        if (!owned) {
            // A shop furnished in one step holds pieces that no bought item stands for, and nothing keeps the flag that
            // leaves its loading to the builder once the scene is left: skipped as unowned, every such piece vanished
            // from the shop on the next visit while its record stayed, an obvious fault mended by laying them out.
            if (Object* piece = BusinessOfficeBuilder::RestorePrebuiltPiece(*record, *manager->businessObjectsHolder)) {
                piece->SetLocalScale(scale);
                manager->SavedItemObjectsOnScene.emplace_back(*piece);
                continue;
            }
            engine::Log(fmt::format("Placement {} skipped: the piece is no longer owned", record->itemName()));
            continue;
        }
        Object* object = nullptr;
        if (record->isStatic()) {
            object = engine::World::FindByName(record->itemName());
        } else {
            if (owned->PrefabName().empty()) {
                engine::Log(fmt::format("Placement {} skipped: it names no template", record->itemName()));
                continue;
            }
            object = engine::Prefab::Spawn(OfficeCatalogue::PathOf(owned->PrefabName()), &Owner());
            if (object)
                object->SetParent(manager->businessObjectsHolder.Get());
        }
        if (!object)
            continue;
        ShowItemContentsAndSeats(*object, owned);
        if (Object* marker = ChildNamed(*object, "CharacterPositionDisplay"))
            marker->SetActive(false);
        object->SetPosition(at);
        const engine::Quat turn = record->rotation();
        const float length = glm::length(turn);
        object->SetRotation(std::isfinite(length) && length > 1e-4f ? turn / length : engine::NoRotation);
        object->SetLocalScale(scale);
        DecreaseSizeOfBoxCollider(*object);
        object->SetName(HouseBuilder::PlacedName(record->itemName(), record->itemID()));
        if (!record->isStatic())
            object->SetTag("Item");
        if (std::ranges::find(manager->SavedItemObjectsOnScene, Handle<Object>(*object)) ==
            manager->SavedItemObjectsOnScene.end())
            manager->SavedItemObjectsOnScene.emplace_back(*object);
    }
    if (auto* surface = manager->businessObjectsHolder->GetInParents<engine::NavSurface>())
        surface->Invalidate();
}

// A move to another location forgets the pieces, and the tiles and grid object that the manager keeps once found, so
// that the next room's are looked up, and finds the camera, the manager and the sounds again.
void CubePlacer::Reload()
{
    if (GridPlacerManager* manager = Manager()) {
        manager->SavedItemObjectsOnScene.clear();
        manager->_tilesTransformArray.clear();
        manager->_gridView = nullptr;
        manager->Grid = nullptr;
        manager->_centerCameraPosition = nullptr;
    }
    FindSceneParts();
}

void CubePlacer::FindSceneParts()
{
    if (Object* lens = engine::World::FindByTag("MainCamera"))
        _camera = lens->Get<engine::Camera>();
    _gridPlacerManager = GridPlacerManager::Instance();
    _placeItemSound = SoundObject(Owner(), "PlaceItemSound", PlaceSound);
    _dragItemSound = SoundObject(Owner(), "DragItemSound", DragSound);
    _buttonSound = SoundObject(Owner(), "ButtonSound", ButtonSound);
}

// The camera and the manager are found again where the one found first has gone, as a scene built after the editor's
// own may bring them later.
GridPlacerManager* CubePlacer::Manager() const
{
    if (!_gridPlacerManager)
        _gridPlacerManager = GridPlacerManager::Instance();
    return _gridPlacerManager.Get();
}

engine::Camera* CubePlacer::Camera() const
{
    if (!_camera)
        if (Object* lens = engine::World::FindByTag("MainCamera"))
            _camera = lens->Get<engine::Camera>();
    return _camera.Get();
}

void CubePlacer::DecreaseSizeOfBoxCollider(Object& object)
{
    auto* collider = object.Get<engine::Collider>();
    if (!collider || collider->Shape().kind != engine::ColliderShape::Kind::Box)
        return;
    engine::ColliderShape shape = collider->Shape();
    shape.size.x -= 0.03f;
    shape.size.z -= 0.03f;
    collider->SetShape(shape);
}

void CubePlacer::LoadProduct(const std::string& nameWithId)
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    for (const auto& item : business->OfficeItems())
        if (item->Title() + "_ID:" + item->SavedItemUID() == nameWithId) {
            OfficeItemActions::OpenLoadProduct(item);
            return;
        }
}

std::string CubePlacer::GetNameAndIDOfGameObjectItem(const Object& object, std::string& name)
{
    const std::string& full = object.Name();
    const size_t underscore = full.find('_');
    name = underscore == std::string::npos ? std::string() : full.substr(0, underscore);
    return IdOf(full);
}

void CubePlacer::UpdateGridItemData(GridItem& item, Object& object)
{
    std::string name;
    const std::string id = GetNameAndIDOfGameObjectItem(object, name);
    // The name is all that comes before the identity. Cut at its first underscore, the name of a piece whose name
    // holds one (every piece of a shop furnished in one step is named by its template's path) never matched its own
    // record again, so each later save took it for a new piece and paired it with one more business unit: an obvious
    // fault mended.
    const size_t at = object.Name().find("_ID:");
    item.ItemName = at == std::string::npos ? name : object.Name().substr(0, at);
    item.ItemSavedUid = id;
    item.ItemObj = object;
    object.SetTag("Untagged");
    if (_currentItemToPlacePrevious && _currentItemToPlacePrevious.Get() != &object)
        _currentItemToPlacePrevious->SetTag("Item");
    _currentItemToPlacePrevious = object;
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!building)
        return;
    for (const auto& record : building->PlacedItemsInOffice())
        if (record->itemName() + "_ID:" + record->itemID() == item.ItemName + "_ID:" + item.ItemSavedUid) {
            item.ItemID = record->itemID();
            item.ItemSavedUid = record->itemID();
            return;
        }
}

void CubePlacer::ShowItemContentsAndSeats(Object& object, const Ref<BusinessItemData>& item)
{
    if (!item)
        return;
    if (!item->PermittedLoadIngredientTypes().empty()) {
        Object* display = ChildNamed(object, "BusinessItemDisplay");
        auto* stock = display ? display->Get<BusinessItemProductStock>() : nullptr;
        if (!display)
            engine::Log(fmt::format("{} has no stock sign: it sells without one", item->Title()));
        if (const auto& loaded = item->CurrentLoadedProductIngredient()) {
            if (stock)
                stock->SetAndShowStockProduct(item, loaded);
            if (Object* contents = ChildNamed(object, "ContentsHolder"))
                contents->SetActive(loaded->CurrentStockNum() >= 1);
        } else if (stock) {
            // With nothing loaded the sign is shown in its grey nothing-loaded state: shown as it was, a sign that
            // last showed a batch since taken out would still offer goods that the piece no longer holds, a plainly
            // wrong sign and an obvious fault mended.
            stock->businessItemDataInUse = item;
            stock->ShowNoStockProductIngredient();
        }
        // While the room is furnished every sign stays out of the way of the pieces: it comes back with the rest
        // when the editor closes. Shown again by a save in edit mode, a sign stood over the piece in hand, against
        // the edit mode's own rule that hides every display until it ends: an obvious fault mended.
        if (const GridPlacerManager* manager = GridPlacerManager::Instance(); stock && manager && manager->IsEditMode())
            stock->HideStockDisplay();
    }
    if (engine::Contains(item->UID(), "Chair") || engine::Contains(item->UID(), "Sofa"))
        if (Object* chairs = ChildNamed(object, "ChairPositions"))
            for (Object* seat : chairs->Children())
                if (auto* availability = seat->Get<SeatAvailability>();
                    availability && availability->isThisSeatAvailable)
                    BusinessActiveInteractions::AddToAvailableSeatsObjs(*seat);
}

void CubePlacer::SaveItem(GridItem& item)
{
    BusinessDataService businessDataService;
    if (!item.ItemObj)
        return;
    Object& object = *item.ItemObj;
    GridPlacerManager* manager = Manager();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const auto remember = [&] {
        if (manager && std::ranges::find(manager->SavedItemObjectsOnScene, Handle<Object>(object)) ==
                           manager->SavedItemObjectsOnScene.end())
            manager->SavedItemObjectsOnScene.emplace_back(object);
    };
    const auto pose = [&](SavedItemModel& record) {
        record.SetPosition(object.Position());
        record.SetRotation(object.Rotation());
        record.SetScale(object.LocalScale());
    };
    if (!item.ItemID.empty()) {
        if (building)
            for (const auto& record : building->PlacedItemsInOffice())
                if (record->itemID() == item.ItemSavedUid) {
                    pose(*record);
                    remember();
                    if (const auto owned = OwnedItemContaining(item.ItemSavedUid)) {
                        owned->SetIsItemPlaced(true);
                        ShowItemContentsAndSeats(object, owned);
                    }
                    break;
                }
        CharacterService().SaveMainCharacterDataToFile();
        return;
    }
    if (building) {
        const bool isThere = std::ranges::any_of(
            building->PlacedItemsInOffice(), [&](const auto& record) { return record->itemID() == item.ItemSavedUid; });
        bool isNew = false;
        if (!isThere) {
            const auto record = New<SavedItemModel>();
            record->SetItemName(item.ItemName);
            record->SetItemID(item.ItemSavedUid);
            record->SetIsStatic(false);
            pose(*record);
            building->AddToPlacedItemsInOffice(record);
            isNew = true;
        }
        for (const auto& record : building->PlacedItemsInOffice())
            if (engine::Contains(record->itemID(), item.ItemSavedUid)) {
                pose(*record);
                break;
            }
        // A piece is paired with a unit once, when its record is first written: pairing it again at each save, as
        // adding a piece and then putting it down would, left two units on one machine. From here on the piece is
        // saved as one that has its record. A piece whose record was already there is still marked placed and shows
        // its contents and seats.
        item.ItemID = item.ItemSavedUid;
        if (!isNew) {
            if (const auto owned = OwnedItemContaining(item.ItemSavedUid)) {
                owned->SetIsItemPlaced(true);
                ShowItemContentsAndSeats(object, owned);
            }
            remember();
            CharacterService().SaveMainCharacterDataToFile();
            return;
        }
    }
    BusinessItemType type = BusinessItemType::Other;
    if (const auto owned = OwnedItemContaining(item.ItemSavedUid)) {
        owned->SetIsItemPlaced(true);
        type = owned->ItemType();
        ShowItemContentsAndSeats(object, owned);
    }
    remember();
    if (BusinessUnitDataService().CheckIfEquipmentCanCreateBusinessUnit(type)) {
        std::string checkoutId, checkoutName;
        if (manager && manager->businessObjectsHolder)
            for (Object* child : manager->businessObjectsHolder->Children())
                if (engine::Contains(child->Name(), "Cash Register")) {
                    // The register's own identity, the one in its name: the catalogue's is the same for every
                    // register, and a register that is sold is taken off the units it served by the piece's own.
                    checkoutId = IdOf(child->Name());
                    checkoutName = child->Name();
                    break;
                }
        BusinessUnitDataService().CreateNewBusinessUnit(type, item.ItemSavedUid, checkoutId, object.Name(),
                                                        checkoutName, false);
    } else if (type == BusinessItemType::CashRegister && building) {
        // The register fills the units waiting for a checkout with its own identity, the one in its name, as a
        // register found above does: the catalogue's is the same for every register, and selling it looks the units
        // up by this one. So it needs no catalogue component to be known.
        for (const auto& unit : building->BusinessUnits())
            if (unit->CheckoutEquipment() && unit->CheckoutEquipment()->EquipmentID().empty()) {
                unit->CheckoutEquipment()->SetEquipmentID(item.ItemSavedUid);
                unit->CheckoutEquipment()->SetEquipmentObjectName(object.Name());
            }
    }
    CharacterService().SaveMainCharacterDataToFile();
}

void CubePlacer::SaveItemPositionAndRotation(GridItem& item, bool isSaved)
{
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!building || !item.ItemObj)
        return;
    for (const auto& record : building->PlacedItemsInOffice())
        if (record->itemID() == item.ItemSavedUid) {
            record->SetPosition(item.ItemObj->Position());
            record->SetRotation(item.ItemObj->Rotation());
            record->SetScale(item.ItemObj->LocalScale());
            if (isSaved)
                CharacterService().SaveMainCharacterDataToFile();
            item.ItemHasBeenSaved = true;
            return;
        }
}

Object* CubePlacer::FindItemFromSavedObjects(const Ref<BusinessItemData>& item) const
{
    GridPlacerManager* manager = Manager();
    if (!item || !manager)
        return nullptr;
    const std::string name = item->Title() + "_ID:" + item->SavedItemUID();
    for (const auto& object : manager->SavedItemObjectsOnScene)
        if (object && object->Name() == name)
            return object.Get();
    return nullptr;
}

void CubePlacer::RemoveAndDeleteItemFromSavedObjects(const Ref<BusinessItemData>& item)
{
    GridPlacerManager* manager = Manager();
    if (!manager || manager->SavedItemObjectsOnScene.empty() || !item)
        return;
    if (Object* object = FindItemFromSavedObjects(item)) {
        std::erase(manager->SavedItemObjectsOnScene, Handle<Object>(*object));
        object->Destroy();
    }
}

// The tile under a finger: the camera's ray meets the floor, or the height a piece is carried at, and the grid snaps
// the point to its nearest tile.
std::optional<Vec3> CubePlacer::TileUnder(Vec2 windowPoint, float lift) const
{
    engine::Camera* camera = Camera();
    CityTouches* touches = CityTouches::Instance();
    GridPlacerManager* manager = Manager();
    Grid* grid = manager ? manager->GridOfOffice() : nullptr;
    if (!camera || !touches || !grid)
        return std::nullopt;
    const engine::ScreenRect rect = touches->PadRect();
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    const Vec2 picture((windowPoint.x - rect.x) / rect.width, (windowPoint.y - rect.y) / rect.height);
    const Vec3 direction = camera->DirectionThrough(picture, rect.width / rect.height);
    const Vec3 origin = camera->Owner().Position();
    _ray = {origin, direction};
    const float floorY = grid->Owner().Position().y + lift;
    if (direction.y > -1e-4f)
        return std::nullopt;
    const float along = (floorY - origin.y) / direction.y;
    return grid->TileUnder(origin + direction * along);
}

Object* CubePlacer::ObjectUnder(Vec2 windowPoint) const
{
    engine::Camera* camera = Camera();
    CityTouches* touches = CityTouches::Instance();
    if (!camera || !touches)
        return nullptr;
    const engine::ScreenRect rect = touches->PadRect();
    if (rect.width <= 0 || rect.height <= 0)
        return nullptr;
    const Vec2 picture((windowPoint.x - rect.x) / rect.width, (windowPoint.y - rect.y) / rect.height);
    const Vec3 direction = camera->DirectionThrough(picture, rect.width / rect.height);
    _ray = {camera->Owner().Position(), direction};
    _hitInfo.reset();
    // A piece's colliders may lie on its parts, so the piece is the first holder of the part met that has an
    // identity in its name; the tag is looked at by the caller.
    for (const engine::RayHit& hit :
         engine::Physics::RaycastAll(_ray.origin, _ray.direction, std::numeric_limits<float>::infinity())) {
        if (!hit.collider)
            continue;
        for (Object* at = &hit.collider->Owner(); at; at = at->Parent())
            if (engine::Contains(at->Name(), "_ID:")) {
                _hitInfo = hit;
                return at;
            }
    }
    return nullptr;
}

// Any counter-top piece whose foot lies within the counter's footprint counts as standing on it. A single ray down
// through the counter's middle, as the test once was, missed a piece standing towards either end, so that the counter
// could be removed from under it and the piece left hanging in the air: an obvious fault mended.
bool CubePlacer::IsAnyItemOnTopOfTableCounter(const Object& object) const
{
    GridPlacerManager* manager = Manager();
    const auto counter = FootprintOf(object);
    if (!manager || !counter)
        return false;
    for (const auto& other : manager->SavedItemObjectsOnScene)
        if (other && other.Get() != &object && IsTableTop(*other) &&
            Inside({other->Position().x, other->Position().z}, *counter))
            return true;
    return false;
}

void CubePlacer::PointerPressed(Vec2 windowPoint)
{
    GridPlacerManager* manager = Manager();
    if (manager)
        manager->CheckIfNeedToEnableTouches();
    if (!manager || !manager->IsEditMode() || manager->stopTouches || _isItemEditMoveButtonBeingPressed)
        return;
    // The piece in hand is untagged: a finger on it slides the view like one on the floor.
    Object* hit = ObjectUnder(windowPoint);
    if (!hit || hit->Tag() != "Item")
        return;
    if (engine::Contains(hit->Name(), "Table Counter") && IsAnyItemOnTopOfTableCounter(*hit))
        return;
    EditItem(*hit);
}

void CubePlacer::PointerMoved(Vec2 windowPoint)
{
    GridPlacerManager* manager = Manager();
    if (manager)
        manager->CheckIfNeedToEnableTouches();
    if (!manager || manager->stopTouches || !manager->IsEditMode())
        return;
    if (!_isItemEditMoveButtonBeingPressed || !GridItemInUse || !GridItemInUse->ItemObj)
        return;
    // A piece for a counter is carried a metre up: the finger is met at that height, so that the piece stays under
    // it instead of leaping a tile away from the camera as it is picked up.
    if (const auto tile = TileUnder(windowPoint, IsItemToBePlacedOnTableTop() ? 1.f : 0.f))
        PlaceItem(*tile);
}

// Letting go keeps where the piece stands; an overlapping piece waits, red, for a better tile. Only a release right
// after a move that changed the tile writes the pose: each step of the drag remembers where the piece came from.
void CubePlacer::SetMoveButtonPressed(bool isPressed)
{
    _isItemEditMoveButtonBeingPressed = isPressed;
    if (GridPlacerManager* manager = Manager())
        manager->IsUserTouchHoldingDown = isPressed;
    if (isPressed || !GridItemInUse || !GridItemInUse->ItemObj)
        return;
    GridItem& item = *GridItemInUse;
    const Vec3 now = item.ItemObj->Position();
    const bool hasMoved = glm::length(item.ItemPreviousPosition) > 0 &&
                          glm::dot(now - item.ItemPreviousPosition, now - item.ItemPreviousPosition) > 1e-10f;
    if (!item.ItemHasBeenSaved && hasMoved && item.ItemCanBePlaceDown)
        SaveItemPositionAndRotation(item, true);
}

// The piece goes to the tile's own height, lifted a metre for a counter top: the office's floor, and so its tiles,
// need not lie at nought, and a piece set to nought would sink under a raised floor or float over a lowered one. The
// physics is not stepped here: the piece's detector looks at once at what its box reaches (FollowContacts), which is
// our engine's form of the contacts a step would report, and it goes on doing so while the day stands still.
void CubePlacer::PlaceItem(Vec3 point)
{
    GridItem& item = *GridItemInUse;
    Object& object = *item.ItemObj;
    item.ItemPreviousPosition = object.Position();
    const Vec3 target(point.x, point.y + (IsItemToBePlacedOnTableTop() ? 1.f : 0.f), point.z);
    if (glm::dot(target - object.Position(), target - object.Position()) < 1e-10f)
        return;
    object.SetPosition(target);
    if (_dragItemSound)
        SoundService::Instance().PlaySoundFromGameObjectAudioSourceOnce(*_dragItemSound);
    UpdateCubeColor();
    item.ItemHasBeenSaved = false;
}

bool CubePlacer::IsItemToBePlacedOnTableTop() const
{
    return GridItemInUse && GridItemInUse->ItemObj && IsTableTop(*GridItemInUse->ItemObj);
}

bool CubePlacer::IsItemPlacedOnTableTop() const
{
    if (!GridItemInUse || !GridItemInUse->ItemObj)
        return false;
    auto* detector = GridItemInUse->ItemObj->Get<TouchDetector>();
    return detector && detector->IsIfItemIsFullyPlacedOnTableTop();
}

void CubePlacer::UpdateCubeColor()
{
    if (!GridItemInUse || !GridItemInUse->ItemObj)
        return;
    auto* detector = GridItemInUse->ItemObj->Get<TouchDetector>();
    if (!detector)
        return;
    detector->FollowContacts();
    HandleTouchStateChanged(detector->IsBeingTouched());
}

void CubePlacer::HandleTouchStateChanged(bool touching)
{
    if (!GridItemInUse || !GridItemInUse->ItemObj || !GridItemInUse->ItemUnderCube)
        return;
    GridItem& item = *GridItemInUse;
    const bool isTop = IsItemToBePlacedOnTableTop();
    const bool ok = isTop ? IsItemPlacedOnTableTop() && !touching : !touching;
    item.ItemCanBePlaceDown = ok;
    if (auto* plate = item.ItemUnderCube->Get<engine::MeshRenderer>())
        plate->material.tint = ok ? Green : Red;
}

void CubePlacer::AddBottomHighlightToGameObject(Object& object)
{
    if (Object* old = ChildNamed(object, "Cube"))
        old->Destroy();
    Object& plate = Object::Create("Cube", &object);
    engine::MeshBuilder cube;
    cube.Paint(0xFFFFFF).Box({0, 0, 0}, Vec3(1));
    plate.Add<engine::MeshRenderer>(cube.Finish(),
                                    engine::Material{.tint = Green, .glow = 0.6f, .castsShadows = false});
    // A plate centred on the piece's foot would lie half under the floor and flicker with it in the picture: it is
    // lifted to lie on what the piece stands on, the floor, or, for a piece carried a little over its counter, the
    // counter's top.
    const float lift = IsTableTop(object) ? -0.03f : 0.02f;
    plate.SetLocalPosition({0, lift, 0});
    // A piece without a box keeps a plate of one grid cell: a unit cube would stand a metre high round it and hide it,
    // an obvious fault mended.
    plate.SetLocalScale({0.33f, 0.05f, 0.33f});
    // The piece's box stays solid rather than turning into a trigger: its detector asks the physics what the box
    // reaches (FollowContacts), our engine's form of trigger contacts, and a solid box keeps the piece an obstacle
    // for the people walking round it.
    if (const auto* collider = object.Get<engine::Collider>())
        AddCubeScaleToFitGridPlacement(plate, collider->Shape().size.x, collider->Shape().size.z);
    if (GridItemInUse)
        GridItemInUse->ItemUnderCube = plate;
}

// Plates grow in steps of 0.2 grid cells until they cover the footprint.
void CubePlacer::AddCubeScaleToFitGridPlacement(Object& plate, float width, float length)
{
    float sizeX = 0.33f, sizeZ = 0.33f;
    float countX = 0.02f, countZ = 0.02f;
    while (sizeX < width || sizeZ < length) {
        if (sizeX < width)
            sizeX = (countX += 0.2f) * 0.33f;
        if (sizeZ < length)
            sizeZ = (countZ += 0.2f) * 0.33f;
    }
    plate.SetLocalScale({sizeX, 0.05f, sizeZ});
}

// A spawned template is named after its path, with no mark of a copy, so the arrows are known by that name's part.
void CubePlacer::AddArrowToGameObject(Object& object)
{
    for (const Object* child : object.Children())
        if (engine::Contains(child->Name(), "ArrowPrefab"))
            return;
    const auto* collider = object.Get<engine::Collider>();
    if (!collider || collider->Shape().kind != engine::ColliderShape::Kind::Box)
        return;
    const Vec3 centre = collider->Shape().centre, half = collider->Shape().size / 2.f;
    // Each side's midpoint, with the way out of it as a yaw: +z, +x, -z, -x.
    const std::pair<Vec3, float> sides[] = {{{centre.x, 0, centre.z + half.z}, 0},
                                            {{centre.x + half.x, 0, centre.z}, 90},
                                            {{centre.x, 0, centre.z - half.z}, 180},
                                            {{centre.x - half.x, 0, centre.z}, 270}};
    for (const auto& [at, yaw] : sides)
        engine::Prefab::Spawn(EditArrowPath, &object, at + Vec3(0, 0.07f, 0), engine::Euler(0, yaw, 0));
}

void CubePlacer::AddObjects(GridItem& item)
{
    Object& object = *item.ItemObj;
    // Once, however many pieces are taken up in one edit.
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Unsubscribe(*this);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Subscribe(
        *this, [this](bool isPressed) { SetMoveButtonPressed(isPressed); });
    AddTouchDetector(object);
    AddBottomCubeToItemObj(item);
}

// The detector follows contacts itself (FollowContacts), so the piece needs no body of its own for them.
void CubePlacer::AddTouchDetector(Object& object)
{
    if (object.Get<TouchDetector>())
        return;
    auto& detector = object.Add<TouchDetector>();
    detector.OnTouchStateChanged.Subscribe(*this, [this](bool touching) { HandleTouchStateChanged(touching); });
}

// The piece's plate is the one that taking it up gave it; outside edit mode a piece without one is given one. Its
// colour follows at the caller's next UpdateCubeColor, once the new detector has started.
void CubePlacer::AddBottomCubeToItemObj(GridItem& item)
{
    if (!item.ItemObj)
        return;
    Object* plate = ChildNamed(*item.ItemObj, "Cube");
    if (GridPlacerManager* manager = Manager(); !plate && (!manager || !manager->IsEditMode())) {
        AddBottomHighlightToGameObject(*item.ItemObj);
        plate = ChildNamed(*item.ItemObj, "Cube");
    }
    if (plate)
        item.ItemUnderCube = plate;
}

// A message fades in, stays three seconds of real time and fades out; hiding fades out what is shown.
void CubePlacer::AddDisappearingText(std::string text)
{
    if (_editButtonsParent)
        _editButtonsParent->AddFadingText(std::move(text), 3);
}

void CubePlacer::RemoveDisappearingText()
{
    if (_editButtonsParent && !_editButtonsParent->Text().empty())
        _editButtonsParent->AddFadingText("", 0);
}

void CubePlacer::RemoveObjects(GridItem& item)
{
    RemoveDisappearingText();
    if (!item.ItemObj)
        return;
    item.ItemObj->SetTag("Item");
    if (GridPlacerManager* manager = Manager(); !manager || !manager->IsEditMode())
        if (auto* detector = item.ItemObj->Get<TouchDetector>())
            detector->OnTouchStateChanged.Unsubscribe(*this);
    for (Object* child : item.ItemObj->Children())
        if (child->Name() == "Cube" || engine::Contains(child->Name(), "ArrowPrefab"))
            child->Destroy();
}

void CubePlacer::UnhighlightAllItems()
{
    if (GridPlacerManager* manager = Manager())
        for (const auto& object : manager->SavedItemObjectsOnScene)
            if (object) {
                object->SetTag("Item");
                if (auto* detector = object->Get<TouchDetector>())
                    detector->OnTouchStateChanged.Unsubscribe(*this);
                for (Object* child : object->Children())
                    if (child->Name() == "Cube" || engine::Contains(child->Name(), "ArrowPrefab"))
                        child->Destroy();
            }
}

void CubePlacer::ShowDialog(const std::string& title, const std::string& message, Action onOk)
{
    GridPlacerManager* manager = Manager();
    if (manager)
        manager->PauseGame(false);
    ConfirmDialogUI::Ask({.Title = title,
                          .Message = message,
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = onOk});
    if (manager)
        manager->PauseGameSoon();
}

void CubePlacer::EditItem(Object& object)
{
    const std::string id = IdOf(object.Name());
    if (const auto owned = OwnedItemContaining(id); owned && owned->IsReservedByEmployee())
        return ShowDialog("Item Is Busy",
                          "This equipment is reserved by the employee. If you want to move it, you need "
                          "to remove that employee first.");
    if (GridItemInUse && GridItemInUse->ItemObj && GridItemInUse->ItemObj.Get() != &object) {
        RemoveObjects(*GridItemInUse);
        GridPlacerManager::ToggleShowCharacterPositionDisplay(*GridItemInUse->ItemObj, false);
    }
    if (!GridItemInUse)
        GridItemInUse = std::make_unique<GridItem>();
    AddBottomHighlightToGameObject(object);
    UpdateGridItemData(*GridItemInUse, object);
    AddObjects(*GridItemInUse);
    if (GridPlacerManager* manager = Manager()) {
        manager->UpdateCamera();
        manager->PauseGameSoon();
    }
    UpdateCubeColor();
    GridPlacerManager::ToggleShowHideInteractionAndDisplay(object, false);
    GridPlacerManager::ToggleShowCharacterPositionDisplay(object, true);
    TovrennaEventsDispatcher::BusinessItemSelectionPopup_OnClose.Raise();
}

// The new piece is the edited one from the start, so that a tap on Place puts it down.
void CubePlacer::AddItem(const std::string& prefabPath, const std::string& itemName, const std::string& savedUid)
{
    GridPlacerManager* manager = Manager();
    if (!manager || !manager->businessObjectsHolder)
        return;
    if (GridItemInUse && GridItemInUse->ItemObj)
        RemoveObjects(*GridItemInUse);
    Object* object = engine::Prefab::Spawn(OfficeCatalogue::PathOf(prefabPath), &Owner());
    if (!object)
        return;
    object->SetParent(manager->businessObjectsHolder.Get());
    object->SetName(HouseBuilder::PlacedName(itemName, savedUid));
    GridItemInUse = std::make_unique<GridItem>();
    GridItemInUse->ItemName = itemName;
    GridItemInUse->ItemSavedUid = savedUid;
    GridItemInUse->ItemObj = *object;
    GridItemInUse->ItemBusinessItem = object->Get<BusinessItem>();
    object->SetTag("Untagged");
    if (_currentItemToPlacePrevious && _currentItemToPlacePrevious.Get() != object)
        _currentItemToPlacePrevious->SetTag("Item");
    _currentItemToPlacePrevious = *object;
    GridPlacerManager::ToggleShowHideInteractionAndDisplay(*object, false);
    manager->UpdateAllWalls();
    AddBottomHighlightToGameObject(*object);
    AddObjects(*GridItemInUse);
    // A piece's box narrows once, as it comes into the room, added here or laid out on entering. Narrowed again at
    // each taking up, as it once was, a piece moved a few dozen times shrank until pieces stood inside one another:
    // an obvious fault mended.
    DecreaseSizeOfBoxCollider(*object);
    SpawnItemInOffice();
    manager->UpdateCamera();
    TovrennaEventsDispatcher::BusinessItemSelectionPopup_OnClose.Raise();
    const auto life = CharacterService::GET_MainCharacterData();
    const auto& business = life ? life->MainCharacterBusinessData() : nullptr;
    if (business && !business->HasShownTutorialPlacingItemMessage())
        ShowDialog("Tutorial",
                   "* TOUCH & HOLD your finger on the item then MOVE it around.\n* Use buttons over item to CANCEL, "
                   "ROTATE or PLACE.\n* TOUCH & HOLD the screen to move camera around.\n",
                   [business] {
                       business->SetHasShownTutorialPlacingItemMessage(true);
                       CharacterService().SaveMainCharacterDataToFile();
                   });
    SaveItem(*GridItemInUse);
}

// A new piece comes out unturned a metre to the player's right, or a metre to the left where the right is off the
// grid. Each place is tested on the footprints at once, so the search needs no physics steps to come while time
// stands still; the pieces stand on the room's floor, which is not at nought here.
void CubePlacer::SpawnItemInOffice()
{
    if (GridItemInUse && GridItemInUse->ItemObj)
        FindAndSetInitialItemPosition();
}

void CubePlacer::FindAndSetInitialItemPosition()
{
    GridPlacerManager* manager = Manager();
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!GridItemInUse || !GridItemInUse->ItemObj || !player || !manager)
        return;
    Object& object = *GridItemInUse->ItemObj;
    object.SetRotation(engine::NoRotation);
    Grid* grid = manager->GridOfOffice();
    const Vec3 at = player->GetPlayerObject().Position();
    const float floor = grid ? grid->Owner().Position().y : at.y;
    object.SetPosition({at.x + 1, floor, at.z});
    // Our grid knows its area as the corners of its floor, which stand for the bounds of its box.
    if (grid) {
        const Vec3 local = grid->Owner().ToLocal(object.Position());
        if (local.x < grid->low.x || local.x > grid->high.x || local.z < grid->low.y || local.z > grid->high.y)
            object.SetPosition({at.x - 1, floor, at.z});
    }
    PlaceItemAboveFloorIfNeeded(object);
    UpdateCubeColor();
    manager->PauseGameSoon();
}

void CubePlacer::PlaceItemAboveFloorIfNeeded(Object& object)
{
    if (!IsItemToBePlacedOnTableTop())
        return;
    object.SetPosition(object.Position() + Vec3(0, 1, 0));
    AddDisappearingText("Needs to be placed on counter table.");
}

void CubePlacer::FindAndSetTablePosition(GridItem& item)
{
    GridPlacerManager* manager = Manager();
    if (&item != GridItemInUse.get() || !item.ItemObj || !manager)
        return;
    item.ItemCanBePlaceDown = true;
    bool hasCounter = false;
    for (const auto& placed : manager->SavedItemObjectsOnScene) {
        if (!placed || placed.Get() == item.ItemObj.Get() || !engine::Contains(placed->Name(), "Table Counter"))
            continue;
        hasCounter = true;
        if (CanPlaceTableNextToOtherTable(item, *placed))
            return;
    }
    if (hasCounter)
        SpawnItemInOffice();
}

// A side beyond the room's walls is refused as any overlap is. The piece keeps the counter's height: the office's floor
// is not at nought here, and a piece set to it would sink under the floor.
bool CubePlacer::CanPlaceTableNextToOtherTable(GridItem& item, const Object& table)
{
    for (const float side : {1.f, -1.f}) {
        item.ItemObj->SetPosition(table.Position() + Vec3(side, 0, 0));
        UpdateCubeColor();
        if (item.ItemCanBePlaceDown)
            return true;
    }
    return false;
}

// As after a drag step, the detector's own look at what the turned box reaches stands for a physics step.
void CubePlacer::RotateItem()
{
    if (!GridItemInUse || !GridItemInUse->ItemObj)
        return;
    Play(_buttonSound);
    Play(_dragItemSound);
    RotateCurrentItem(*GridItemInUse);
    UpdateCubeColor();
}

void CubePlacer::RotateCurrentItem(GridItem& item)
{
    Object& object = *item.ItemObj;
    const Vec3 forward = object.Forward();
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0)
        yaw += 360;
    // The yaw is read back from the turn, which gives 44.99998 for 45: a thousandth of a degree is taken as noise of
    // that reading, our engine's form of the angle the piece was given.
    const int whole = static_cast<int>(std::floor(yaw + 1e-3f));
    if (whole % 45 == 0) {
        object.SetRotation(engine::Euler(0, yaw + 45, 0));
        return;
    }
    const float snapped = yaw < 45 ? 45 : yaw < 90 ? 90 : 0;
    object.SetRotation(engine::Euler(0, snapped, 0));
    if (item.ItemCanBePlaceDown)
        SaveItemPositionAndRotation(item, true);
}

void CubePlacer::PlaceItemDown(bool isFromCancelEditMode)
{
    if (!isFromCancelEditMode)
        Play(_buttonSound);
    if (!GridItemInUse || !GridItemInUse->ItemObj)
        return;
    UpdateCubeColor();
    // A refused piece stays in hand: its red plate is the only answer.
    if (!GridItemInUse->ItemCanBePlaceDown)
        return;
    PutDown(*GridItemInUse, !isFromCancelEditMode);
    if (!isFromCancelEditMode)
        BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
}

void CubePlacer::PutDown(GridItem& item, bool asThePlayersMove)
{
    Object& object = *item.ItemObj;
    if (IsItemToBePlacedOnTableTop()) {
        const Vec3 at = object.Position();
        object.SetPosition({at.x, OfficeCatalogue::CounterTop, at.z});
    }
    if (asThePlayersMove)
        Play(_placeItemSound);
    RemoveObjects(item);
    SaveItem(item);
    GridPlacerManager::ToggleShowCharacterPositionDisplay(object, false);
    const auto* piece = object.Get<BusinessItem>();
    item.ItemObj = nullptr;
    if (auto* surface = object.GetInParents<engine::NavSurface>())
        surface->Invalidate();
    if (asThePlayersMove && piece && !piece->UID.empty())
        BusinessMilestonesTutorial().CheckIfQuestIsDone(piece->UID, BusinessQuestType::ActPlaceItem, true);
}

void CubePlacer::DeleteItem()
{
    if (!GridItemInUse || !GridItemInUse->ItemObj)
        return;
    // The piece's going has the delete button's sound; the editor gives the click.
    Play(_buttonSound);
    Object& object = *GridItemInUse->ItemObj;
    if (engine::Contains(object.Name(), "Table Counter") && IsAnyItemOnTopOfTableCounter(object))
        return ShowDialog("Cannot delete item",
                          "You have another item on top of this item. Please delete or move the items on top first.");
    const std::string id = IdOf(object.Name());
    GridPlacerManager* manager = Manager();
    bool isRemoved = false;
    if (const auto owned = OwnedItemContaining(id)) {
        owned->SetIsItemPlaced(false);
        RemoveAndDeleteItemFromSavedObjects(owned);
        if (manager && manager->businessObjectsHolder)
            for (Object* child : manager->businessObjectsHolder->Children())
                if (engine::Contains(child->Name(), owned->Title() + "_ID:" + owned->SavedItemUID()))
                    child->Destroy();
        isRemoved = true;
    }
    if (const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData())
        for (const auto& record : building->PlacedItemsInOffice())
            if (record->itemName() + "_ID:" + record->itemID() ==
                GridItemInUse->ItemName + "_ID:" + GridItemInUse->ItemSavedUid) {
                building->RemoveFromPlacedItemsInOffice(record);
                break;
            }
    CharacterService().SaveMainCharacterDataToFile();
    if (isRemoved)
        RemoveDisappearingText();
    else
        RemoveObjects(*GridItemInUse);
    GridItemInUse->ItemObj = nullptr;
    // With nothing held, nothing blocks leaving edit mode. Left false after a piece taken away on its red plate, the
    // mark kept the player in the editor behind "Item Misplaced" for a piece no longer there: an obvious fault mended.
    GridItemInUse->ItemCanBePlaceDown = true;
    BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
}

void CubePlacer::CloseEditModeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (!CancelEditMode())
        return;
    if (GridPlacerManager* manager = Manager())
        manager->PauseGame(false);
    TovrennaEventsDispatcher::BusinessItemSelectionPopup_OnClose.Raise();
    StopAllRoutines();
}

bool CubePlacer::CancelEditMode()
{
    // Only a piece that is held can be misplaced (see DeleteItem).
    if (GridItemInUse && GridItemInUse->ItemObj) {
        UpdateCubeColor();
        if (!GridItemInUse->ItemCanBePlaceDown) {
            ShowDialog("Item Misplaced",
                       "You have an item that cannot be properly placed. Please check your items again.");
            return false;
        }
        // A piece held where it may stand is put down, as its tick would: left there unsaved, it stood in the office
        // until the next visit took it away, and the first-steps task of placing it stayed open. A placement the
        // player saw made and then lost is an obvious fault, mended.
        PutDown(*GridItemInUse, true);
    }
    StopAllRoutines();
    GridPlacerManager* manager = Manager();
    if (manager) {
        manager->_moveItemsAround = false;
        manager->pendingPause.Stop();
    }
    UnhighlightAllItems();
    if (manager) {
        manager->ToggleShowHideInteractionAndDisplayObjs(true);
        manager->ToggleShowShowCharacterPositionDisplayObjs(false);
        manager->EnablePlayerMovements(true);
    }
    if (_currentItemToPlacePrevious)
        _currentItemToPlacePrevious->SetTag("Item");
    _currentItemToPlacePrevious = nullptr;
    CityGeneralSceneManager::ToggleShowMainUIOffice(true);
    if (HUDScript* hud = HUDScript::Instance())
        hud->ToggleShowInteractionButton(true);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Unsubscribe(*this);
    _isItemEditMoveButtonBeingPressed = false;
    if (manager)
        manager->IsUserTouchHoldingDown = false;
    GridItemInUse.reset();
    if (manager) {
        manager->UpdateCamera();
        manager->ShowGrid(false);
        if (manager->businessObjectsHolder)
            if (auto* surface = manager->businessObjectsHolder->GetInParents<engine::NavSurface>())
                surface->Invalidate();
    }
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
