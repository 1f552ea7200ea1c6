#include "scripts/city_scene/tutorial/walking_tutorial.h"

#include "scripts/city/happenings/city_happening_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/quest/spawner.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/popups.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// From the player's spot south of the fountain, round the park's west side and back: the first straight up the
// picture from where the child stands, and each far enough inside the park that a child who walks on past it is still
// on the lawn, short of the road and its cars.
const std::vector<Vec3> WalkingTutorialWaypoints = {{2, 0, -5.5f}, {-7, 0, -3}, {-12, 0, 0}, {-8, 0, -12}};

Ref<MainPopup> TutorialPopup(std::string title, std::string text, std::string question, std::string consequence,
                             Action onOk)
{
    auto popup = MainPopup::Create(
        {.type = PopupType::SimplePopup,
         .scene = ActivityInteractionSceneType::DefaultScene,
         .theme = "City Tutorial",
         .title = std::move(title),
         .text = std::move(text),
         .question = std::move(question)},
        {{.label = "Ok", .consequence = std::move(consequence), .stats = {10, 0, 0, 0, 0}, .run = std::move(onOk)}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    return popup;
}

} // namespace

void CityTutorialWaypoint::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (!other || other->Owner().Tag() != "Player" || HasReachedWaypoint)
            return;
        const int number = _waypointNumber;
        Owner().SetActive(false);
        HasReachedWaypoint = true;
        OnActivateNextCityTutorialWaypoint.Raise(number);
        engine::Log("DO SOMETHING");
    });
}

void CityTutorialWaypointsController::OnEnable()
{
    CityTutorialWaypoint::OnActivateNextCityTutorialWaypoint.Subscribe(
        WhileEnabled(), [this](int number) { ActivateNextEscapeWaypoint(number); });
}

CityTutorialWaypoint* CityTutorialWaypointsController::GetWaypoint() const
{
    for (const Handle<CityTutorialWaypoint>& waypoint : wayPoints)
        if (waypoint && !waypoint->HasReachedWaypoint)
            return waypoint.Get();
    return wayPoints.empty() ? nullptr : wayPoints.front().Get();
}

std::vector<Vec3> CityTutorialWaypointsController::GetAllWaypoints() const
{
    std::vector<Vec3> points;
    for (const Handle<CityTutorialWaypoint>& waypoint : wayPoints)
        if (waypoint)
            points.push_back(waypoint->Owner().Position());
    return points;
}

void CityTutorialWaypointsController::ActivateNextEscapeWaypoint(int waypointNum)
{
    const size_t next = static_cast<size_t>(waypointNum) + 1;
    if (waypointNum >= 0 && next < wayPoints.size() && wayPoints[next])
        wayPoints[next]->Owner().SetActive(true);
}

CityTutorialWaypointsController& CityTutorialWaypointsController::Build(Object& parent, const std::vector<Vec3>& points)
{
    Object& holder = Object::Create("CityTutorialWaypoints", &parent);
    auto& controller = holder.Add<CityTutorialWaypointsController>();
    TownPainter ring;
    // Over the park's paths, which lie a little above the grass.
    ring.Paint(0x7FD8FF).Torus({0, 0.26f, 0}, 1.1f, 0.1f, 24);
    ring.Paint(0xDDF6FF).Cylinder({0, 0.2f, 0}, {0, 0.22f, 0}, 1, 24);
    const engine::Mesh mesh = ring.Finish();
    TownPainter ball;
    ball.Paint(0x7FD8FF).Sphere({0, 0, 0}, 0.25f, 10);
    const engine::Mesh beaconMesh = ball.Finish();
    for (size_t index = 0; index < points.size(); ++index) {
        Object& point = Object::Create(fmt::format("CityTutorialWaypoint_{}", index), &holder);
        point.SetPosition(points[index]);
        point.Add<engine::Collider>(engine::ColliderShape::Sphere(1.3f, {0, 1, 0}), true);
        auto& renderer = point.Add<engine::MeshRenderer>(mesh);
        renderer.material.glow = 0.6f;
        renderer.material.castsShadows = false;
        // Over head height, where a finger can rest on it to walk there.
        Object& beacon = Object::Create("TutorialBeacon", &point);
        beacon.SetLocalPosition({0, 2.4f, 0});
        beacon.Add<engine::Collider>(engine::ColliderShape::Sphere(0.3f));
        beacon.Add<engine::MeshRenderer>(beaconMesh).material.glow = 0.7f;
        controller.wayPoints.emplace_back(point.Add<CityTutorialWaypoint>(static_cast<int>(index)));
        point.SetActive(index == 0);
    }
    return controller;
}

CH_WalkingTutorial::CH_WalkingTutorial(engine::Component& routineHost, Object& spawnParent,
                                       PlayerCharacter& playerCharacter, std::string npcCharacterObj,
                                       CityTutorialWaypointsController& waypoints, HUDScript& hudScript,
                                       ScrollZoom* scrollZoomCam)
    : _routineHost(routineHost), _playerCharacter(playerCharacter), _npcCharacterObj(std::move(npcCharacterObj)),
      _spawnParent(spawnParent), _scrollZoomCam(scrollZoomCam), _hudScript(hudScript),
      _cityTutorialWaypointsController(waypoints)
{
    CopySceneParts(&routineHost, {}, spawnParent, {}, playerCharacter, {}, hudScript, {}, {});
}

CH_WalkingTutorial::~CH_WalkingTutorial()
{
    subscriptions.End();
}

bool CH_WalkingTutorial::CheckIfNeedsToShowTutorial()
{
    const auto player = CharacterService::GET_MainCharacterData();
    return player && player->Age() >= 4 && !Globals().HAS_FINISHED_CITY_TUTORIAL;
}

void CH_WalkingTutorial::InitializeHappening()
{
    engine::Log("CH_WalkingTutorial InitializeCityHappening");
    SetIsActivated(true);
    LoadCharacters();
    engine::Component* host = _routineHost.Get();
    if (!host)
        return;
    SpawnMainCharacterAtPlace(PlayerStart);
    host->After(1, [] { engine::Log("Restricting player's movement"); });
    host->After(4, [this] { ShowStartPopup(); });
    host->After(3, [this] {
        if (_scrollZoomCam)
            _scrollZoomCam->SetCameraForCityTutorial();
    });
    CityTutorialWaypoint::OnActivateNextCityTutorialWaypoint.Subscribe(subscriptions,
                                                                       [this](int number) { WaypointReached(number); });
}

void CH_WalkingTutorial::LoadCharacters()
{
    SpawnCharacter();
}

void CH_WalkingTutorial::SpawnMainCharacterAtPlace(Vec3 position)
{
    if (engine::Component* host = _routineHost.Get())
        host->After(2, [this, position] {
            if (_playerCharacter)
                SceneCharacter::SpawnCharacterAtPosition(position, _playerCharacter->Owner());
        });
}

// The guide is the first living male relative older than 3, in his own look; without one, a man in the plain look of
// the template. A character of the town walks by its state machine, which reads the person the character stands for,
// so the man from outside the family has a record of his own, which nothing shows.
void CH_WalkingTutorial::SpawnCharacter()
{
    const auto player = CharacterService::GET_MainCharacterData();
    _maleFamilyMembers.clear();
    for (const Ref<TovrennaCharacter>& relative : player->RelationshipsList())
        if (relative && !relative->CharacterPersonalData()->IsHiddenCharacter() && relative->IsAlive() &&
            relative->IsMale() && relative->Age() > 3)
            _maleFamilyMembers.push_back(relative);
    engine::Log("CH_WalkingTutorial: im hereeeee");
    NPCCharacter* spawned = nullptr;
    if (!_maleFamilyMembers.empty()) {
        spawned =
            &NPCCharacter::Spawn(_maleFamilyMembers.front(), _spawnParent.Get(), NPCType::Common, _npcCharacterObj);
    } else {
        const Ref<TovrennaCharacter> stranger = LifeDataService().CreateRandomTovrennaCharacter(
            40, GenderType::Male, player->CharacterCountryData()->CountryCode(),
            player->CharacterCountryData()->City());
        stranger->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);
        spawned = &NPCCharacter::SpawnUndressed(stranger, _spawnParent.Get(), _npcCharacterObj);
    }
    NPCCharacter& npc = *spawned;
    npc.Owner().SetName("WalkingTutorialGuide");
    _npc = npc;
    _characterObject = npc.Owner();
    if (engine::Component* host = _routineHost.Get())
        host->After(2, [this] {
            if (_npc)
                SceneCharacter::SpawnCharacterAtPosition(GuideStart, _npc->Owner());
        });
}

// A grown-up who first comes to town is shown round as one, not called a kid: a slip of a shown text put right, as the
// walk is offered from 4 with no upper age and the child's wording ("Hey kid", "as you grow up") misnames an adult.
void CH_WalkingTutorial::ShowStartPopup()
{
    const bool isAdult = AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age());
    QueueOwned(TutorialPopup("How To Move Around",
                             isAdult ? "Hey there, let me show you how you need to move around the city."
                                     : "Hey kid, let me show you how you need to move around the city as you grow up.",
                             "Follow me", "My father showed me how to orient around the city.", [this] {
                                 if (engine::Component* host = _routineHost.Get())
                                     host->StartRoutine(StartHappening());
                             }));
}

// A grown-up is praised as one at the end of the walk, as at its start: the same slip of a shown text put right.
void CH_WalkingTutorial::ShowFinishPopup()
{
    const bool isAdult = AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age());
    QueueOwned(TutorialPopup("Finished",
                             isAdult ? "Well done! You now know how to move around in the city!"
                                     : "Well done, kid! You now know how to move around in the city!",
                             "Congratulations!", "", [this] { FinishHappening(true); }));
}

Routine CH_WalkingTutorial::StartHappening()
{
    engine::Log("CH_WalkingTutorial StartCityHappening");
    // The guide walks ahead towards the top of the picture: the minimap, over that corner, goes while he leads, and
    // the arrow and the rings show the way meanwhile. Leading the child along the rings is the game's own part of the
    // walk, and a guide under the map would be lost to the child who follows him.
    if (_hudScript) {
        _hudScript->ToggleShowMinimap(false);
        _hudScript->ToggleShowMinimapButton(false);
    }
    if (engine::Component* host = _routineHost.Get())
        host->StartRoutine(MoveRoutine());
    if (_npc)
        _npc->SpeechBubble().ActivateSpeechBubbleAndKeepActivated("FOLLOW ME");
    co_return;
}

// The guide walks to the lit ring while the arrow points at it, and keeps in sight of the child on the way.
Routine CH_WalkingTutorial::MoveRoutine()
{
    engine::Log("CH_WalkingTutorial: the walk begins");
    UpdateTargetIndicator();
    LeadToNextRing(false);
    while (IsActivated() && !_isWalkOver) {
        co_await engine::Seconds(0.1f);
        KeepGuideInSight();
    }
    engine::Log("CH_WalkingTutorial: the guide has led the way");
}

void CH_WalkingTutorial::LeadToNextRing(bool isRunning)
{
    _isGuideWaiting = false;
    _isGuideRunning = isRunning;
    if (_npc && _cityTutorialWaypointsController)
        if (const CityTutorialWaypoint* next = _cityTutorialWaypointsController->GetWaypoint()) {
            if (isRunning)
                _npc->RunGoTo(next->Owner().Position(), true);
            else
                _npc->WalkGoTo(next->Owner().Position(), true);
            KeepPaceWithChild();
        }
}

// Within the picture and clear of its edges, where the HUD's card and buttons lie, by the margin given besides: the
// picture the view settles to once the child stands still, not the one that leads her as she walks, which moves back
// when she stops.
bool CH_WalkingTutorial::IsWellInPicture(Vec3 point, float margin)
{
    const engine::Object* lens = engine::World::FindByTag("MainCamera");
    const auto* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    if (!camera)
        return true;
    const engine::ScreenRect picture = camera->PictureRect();
    if (picture.width <= 0 || picture.height <= 0)
        return true;
    // The view only slides, so the point is seen from where it settles as it is now seen moved by the slide.
    if (const engine::Object* rig = engine::World::FindByTag("FollowCamera"))
        if (const auto* follow = rig->Get<engine::FollowCamera>())
            if (const auto settled = follow->SettledPlace())
                point += rig->Position() - *settled;
    const auto shown = camera->WorldToPicture(point, picture.width / picture.height);
    return shown && shown->x > 0.2f + margin && shown->x < 0.8f - margin && shown->y > 0.25f + margin &&
           shown->y < 0.8f - margin;
}

// Ahead of the child, the guide waits once the child lags or he nears the edge of the picture, and walks on once the
// child has come up to him; behind a child who has gone on ahead, he runs to catch up, and walks again once beside him.
// Wherever he is, once out of the picture he comes back into it.
void CH_WalkingTutorial::KeepGuideInSight()
{
    if (!_npc || !_playerCharacter || !_cityTutorialWaypointsController)
        return;
    const CityTutorialWaypoint* next = _cityTutorialWaypointsController->GetWaypoint();
    if (!next)
        return;
    const auto flat = [](Vec3 point) { return Vec3(point.x, 0, point.z); };
    const Vec3 ring = flat(next->Owner().Position());
    const Vec3 guide = flat(_npc->Owner().Position());
    const Vec3 child = flat(_playerCharacter->Owner().Position());
    const float gap = glm::distance(guide, child);
    const auto* childAgent = _playerCharacter->Owner().Get<engine::NavAgent>();
    const Vec3 pace = childAgent ? flat(childAgent->Velocity()) : Vec3(0);
    const bool isChildWalking = glm::length(pace) > 1;
    // Out of the picture with the child gone off elsewhere, he comes back towards the child till he is well in it, and
    // waits there; while she walks on he keeps coming, for a man who stopped at the edge of a picture moving past him
    // would be out of it a moment later. The picture is only a few metres wide at the child: he comes to within a step
    // or so. Once on his way he comes some way past its edge, where a step of the child's would put him out again.
    // A child who walks away from him, as one does who walks on past a ring when the next lies behind her, takes the
    // picture with her: he comes after her, for waiting there he would soon be out of it.
    const bool isChildWalkingAway = isChildWalking && glm::dot(pace, child - guide) > 0;
    if (gap > 1.5f && ((isChildWalking && (_isGuideComingBack || isChildWalkingAway)) ||
                       !IsWellInPicture(_npc->Owner().Position(), _isGuideComingBack ? ComingBackMargin : 0))) {
        // He heads for a spot some way along the child's way, or beside her once she stands, and is told again only
        // once he has come to a halt or she has turned, started or stopped: a new order sets him off from a standstill,
        // and one at every step of a child who walks on would leave him standing.
        const Vec3 heading = isChildWalking ? glm::normalize(pace) : Vec3(0);
        const Vec3 meeting = child + pace * 2.f;
        const float toMeeting = glm::distance(guide, meeting);
        const Vec3 beside = toMeeting > 0.5f ? meeting + (guide - meeting) / toMeeting * 0.5f : guide;
        const bool hasChildTurned = isChildWalking != (_comingBackHeading != Vec3(0)) ||
                                    (isChildWalking && glm::dot(heading, _comingBackHeading) < 0.9f) ||
                                    (!isChildWalking && glm::distance(_comingBackTo, beside) > 1);
        if (!_isGuideComingBack || hasChildTurned ||
            !(_npc->GetCurrentState_Walking() || _npc->GetCurrentState_Running())) {
            _comingBackHeading = heading;
            _isGuideComingBack = true;
            _comingBackTo = beside;
            _isGuideWaiting = false;
            _isGuideRunning = false;
            if (gap > GuideWaitsBeyond || isChildWalking)
                _npc->RunGoTo(beside);
            else
                _npc->WalkGoTo(beside);
            KeepPaceWithChild();
        }
        return;
    }
    if (std::exchange(_isGuideComingBack, false)) {
        _isGuideWaiting = true;
        _gapWhenStopped = gap;
        _npc->MakeIdle();
        return;
    }
    const bool isGuideAhead = glm::distance(guide, ring) < glm::distance(child, ring);
    if (isGuideAhead) {
        if (!_isGuideWaiting && (gap > GuideWaitsBeyond || !IsWellInPicture(_npc->Owner().Position()))) {
            _isGuideWaiting = true;
            _isGuideRunning = false;
            _gapWhenStopped = gap;
            _npc->MakeIdle();
        } else if (_isGuideWaiting ? gap < GuideWalksOnWithin && (gap < 1 || gap < _gapWhenStopped - 0.5f)
                                   : _isGuideRunning) {
            LeadToNextRing(false);
        }
    } else if (gap > GuideWaitsBeyond) {
        if (!_isGuideRunning)
            LeadToNextRing(true);
    } else if (_isGuideWaiting || (_isGuideRunning && gap < GuideWalksOnWithin)) {
        LeadToNextRing(false);
    }
}

// A man runs slower than a child walks, and a child who holds a key down would leave him behind, out of the picture
// with only his words at its edge: running after her, he goes half as fast again as she walks.
void CH_WalkingTutorial::KeepPaceWithChild()
{
    if (!_npc || !_playerCharacter || !_npc->GetCurrentState_Running())
        return;
    auto* agent = _npc->Owner().Get<engine::NavAgent>();
    const auto* child = _playerCharacter->Owner().Get<engine::NavAgent>();
    if (agent && child)
        agent->speed = std::max(agent->speed, child->speed * GuidePaceOverChild);
}

void CH_WalkingTutorial::WaypointReached(int number)
{
    engine::Log(fmt::format("CH_WalkingTutorial: ring {} reached", number));
    AllowNpcCharacterToContinueWalking();
    if (!IsActivated() || !_cityTutorialWaypointsController)
        return;
    const auto& points = _cityTutorialWaypointsController->wayPoints;
    if (number + 1 >= static_cast<int>(points.size())) {
        engine::Log("CH_WalkingTutorial: the walk is over");
        _isWalkOver = true;
        if (_playerCharacter)
            if (auto* arrow = _playerCharacter->Owner().GetInChildren<TargetIndicator>())
                arrow->DeactivateTutorialTarget();
        // The walk ends a second after the last ring is reached, not three seconds after it began. An obvious fault
        // mended: the guide leads the child from ring to ring, and a walk that ended three seconds in would end before
        // any walking, with the rings still to be reached.
        if (engine::Component* host = _routineHost.Get())
            host->After(1, [this] { ShowFinishPopup(); });
        return;
    }
    UpdateTargetIndicator();
    LeadToNextRing(false);
}

void CH_WalkingTutorial::UpdateTargetIndicator()
{
    if (!_playerCharacter || !_cityTutorialWaypointsController)
        return;
    auto* arrow = _playerCharacter->Owner().GetInChildren<TargetIndicator>();
    CityTutorialWaypoint* next = _cityTutorialWaypointsController->GetWaypoint();
    if (arrow && next)
        arrow->ActivateIndicator(next->Owner());
}

void CH_WalkingTutorial::FinishHappening(bool)
{
    if (!EndOnce())
        return;
    subscriptions.End();
    SetIsActivated(false);
    engine::Log("CH_WalkingTutorial FinishCityHappening");
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::HasFinishedCityTutorial, true);
    // "SceneTransition_Start" is played by the HUD's return itself, as its first step in this same frame: our engine
    // has no animator on the HUD, and its cover, once up, stays, so playing it here as well would show nothing more.
    if (engine::Component* host = _routineHost.Get(); host && _hudScript)
        host->StartRoutine(_hudScript->LoadMainScene(1));
}

bool CH_WalkingTutorial::GetStatusHappening()
{
    engine::Log(fmt::format("CH_WalkingTutorial Status: {}", IsActivated()));
    return IsActivated();
}

void CH_WalkingTutorial::DeinitializeHappening()
{
    engine::Log("CH_WalkingTutorial DeinitializeCityHappening");
}

Routine CH_WalkingTutorial::MainScenarioHappening()
{
    throw std::logic_error("the walking tutorial has no scenario of its own");
}

// Not when the visit was made for an errand chosen beforehand, which a giver hands over at once.
void CityTutorialStarter::Start()
{
    if (CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::City || Globals().IS_COMING_FROM_QUESTS_LIST ||
        !CH_WalkingTutorial::CheckIfNeedsToShowTutorial())
        return;
    After(0.5f, [this] {
        PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
        HUDScript* hud = HUDScript::Instance();
        if (!player || !hud)
            return;
        // The walk's holder stands where the guide turns up: he is made under it, at its place, and is put at his
        // start 2 s into the walk.
        Owner().SetPosition(CH_WalkingTutorial::GuideStart);
        auto& waypoints = CityTutorialWaypointsController::Build(Owner(), WalkingTutorialWaypoints);
        // The scene's happening manager holds the rings too, as the scene gives it them; its holder is switched off
        // on a walk in town, so it is looked for under the scene's root.
        if (const Object* holder = engine::World::Root().FindDescendant("CityHappeningsScripts"))
            if (CityHappeningManager* happenings = holder->Get<CityHappeningManager>())
                happenings->_cityTutorialWaypointsController = waypoints;
        tutorial = std::make_unique<CH_WalkingTutorial>(*this, Owner(), *player, NPCCharacter::TemplatePath, waypoints,
                                                        *hud, engine::World::Find<ScrollZoom>());
        tutorial->InitializeHappening();
    });
}

// A popup of the walk that waits behind another when the town goes is dropped with it, and one on screen answers
// nothing: the walk is not there to hear it.
void CityTutorialStarter::OnDestroy()
{
    if (!tutorial)
        return;
    tutorial->ForgetPopups();
    tutorial->DeinitializeHappening();
}

} // namespace TOVRENNA_FILES::Scripts
