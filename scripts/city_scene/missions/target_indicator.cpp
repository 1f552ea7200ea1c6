#include "scripts/city_scene/missions/target_indicator.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/town/town_builder.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A fat, rounded arrow lying flat, pointing along +z.
const engine::Prefab Arrow(TargetIndicator::ArrowPath, [](Object& root) {
    TownPainter paint;
    paint.Paint(0xFFB02E).Box({0, 0, -0.25f}, {0.32f, 0.12f, 0.7f});
    paint.Paint(0xFFB02E).Cone({0, 0, 0.1f}, {0, 0, 0.75f}, 0.5f, 0.02f, 3);
    paint.Paint(0xFFFFFF).Box({0, 0.07f, -0.25f}, {0.12f, 0.02f, 0.5f});
    auto& renderer = root.Add<engine::MeshRenderer>(paint.Finish());
    renderer.material.glow = 0.35f;
    renderer.material.castsShadows = false;
});

} // namespace

void TargetIndicator::Start()
{
    // It floats a little over the figure's feet: the park's paths and lawns are drawn above the ground that figures
    // walk on, and an arrow sunk into them shows only the back of its head, a bar across the way it points.
    if (Owner().Children().empty())
        if (Object* arrow = engine::Prefab::Spawn(ArrowPath, &Owner()))
            arrow->SetLocalPosition({0, 0.3f, 1.1f});
    SetChildrenActive(false);
    if (const PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _playerObject = player->GetPlayerObject();
    if (isQuestActive)
        ActivateIndicator();
}

// The search ends with the object, as when the figure sits in a car; it starts again once the arrow is back, without
// the look it had when it went, which the badge may no longer have. An obvious fault mended: left ended, the figure's
// arrow would follow an errand no more once the player had driven a car and got out again.
void TargetIndicator::OnEnable()
{
    if (!isQuestActive)
        return;
    SetChildrenActive(false);
    ActivateIndicator();
}

void TargetIndicator::OnDisable()
{
    StopAllRoutines();
}

// The player is the car at the wheel while it is driven, and the figure otherwise. Only the arrow on what the player
// is now writes and shows the HUD's one distance. An obvious fault mended: on a taxi shift the figure rides along
// unseen with its own arrow, and both arrows writing the one text would make it jump between two distances.
bool TargetIndicator::SpeaksForThePlayer() const
{
    const Object* driven = PlayerVehicle::Current();
    return !driven || _playerObject.Get() == driven;
}

void TargetIndicator::ActivateIndicator()
{
    isQuestActive = true;
    _missionSpawnerHelper = MissionSpawnerHelper::Instance();
    FindMissionTarget();
    // Each activation adds a search of its own: an arrow activated twice looks twice as often.
    StartRoutine(SearchEvery(2));
}

void TargetIndicator::ActivateIndicator(Object& tutorialTarget)
{
    target = tutorialTarget;
    _isCityTutorialActive = true;
}

void TargetIndicator::DeactivateTutorialTarget()
{
    _isCityTutorialActive = false;
    target = nullptr;
    SetChildrenActive(false);
}

Routine TargetIndicator::SearchEvery(float seconds)
{
    for (;;) {
        co_await engine::Seconds(seconds);
        FindMissionTarget();
    }
}

void TargetIndicator::SetChildrenActive(bool isActive)
{
    isShown = isActive;
    for (Object* child : Owner().Children())
        child->SetActive(isActive);
    if (_indicatorText && SpeaksForThePlayer())
        _indicatorText.SetVisible(isActive);
}

void TargetIndicator::Update()
{
    if (isQuestActive && target && !IsMissionComplete())
        UpdateForTarget(true);
    if (_isCityTutorialActive && target)
        UpdateForTarget(false);
}

void TargetIndicator::UpdateForTarget(bool showsDistance)
{
    if (showsDistance)
        UpdateDistanceText();
    const Vec3 to = target->Position();
    const Vec3 here = Owner().Position();
    if (glm::distance(to, here) < hideDistance) {
        if (isShown)
            SetChildrenActive(false);
        return;
    }
    if (!isShown)
        SetChildrenActive(true);
    if (glm::distance(Vec3(to.x, 0, to.z), Vec3(here.x, 0, here.z)) > 0.01f)
        Owner().LookAt({to.x, here.y, to.z});
}

void TargetIndicator::UpdateDistanceText()
{
    if (!_indicatorText) {
        if (HUDScript* hud = HUDScript::Instance())
            _indicatorText = hud->Find("IndicatorDistanceText");
        return;
    }
    if (target && _playerObject && SpeaksForThePlayer())
        _indicatorText.SetText(fmt::format(
            "Distance: {}m", static_cast<int>(glm::distance(target->Position(), _playerObject->Position()))));
}

void TargetIndicator::FindMissionTarget()
{
    const bool complete = IsMissionComplete();
    if (target && !complete && !IsTargetHidden())
        return;
    const bool toPerson = IsTargetPedestrian();
    Object* found = nullptr;
    if (CityMinimap* minimap = CityMinimap::Instance())
        for (const CityMinimap::Tracked& item : minimap->Items()) {
            const bool fits = toPerson
                                  ? item.infoText == "Mission" && engine::Contains(item.object->Name(), "Pedestrian")
                                  : item.infoText == "Mission Target" && item.object->Name() != _targetHiddenTag;
            if (fits) {
                found = item.object;
                break;
            }
        }
    if (!found)
        target = nullptr;
    if (!found || complete) {
        SetChildrenActive(false);
        return;
    }
    target = *found;
}

bool TargetIndicator::IsMissionComplete()
{
    if (!_currentQuest) {
        UpdateCurrentQuest();
        return false;
    }
    const engine::QuestState state = _currentQuest->State();
    if (state != engine::QuestState::Successful && state != engine::QuestState::Failed)
        return false;
    if (isShown)
        SetChildrenActive(false);
    if (_pedestrian)
        _pedestrian->DisableMission();
    return true;
}

bool TargetIndicator::IsTargetHidden() const
{
    return target && target->Name() == _targetHiddenTag;
}

bool TargetIndicator::HasReturnNode() const
{
    return _currentQuest && _currentQuest->HasActiveNode("Return");
}

// Once only, and only once the player is the taxi: looks made on foot leave it to be taken later.
void TargetIndicator::UpdateCurrentQuest()
{
    if (_questUpdated || !_playerObject || !engine::Contains(_playerObject->Name(), "Taxi"))
        return;
    _questUpdated = true;
    if (CityMinimap* minimap = CityMinimap::Instance())
        if (Object* taxi = minimap->Target())
            if (auto* pedestrian = taxi->Get<PedestrianScript>())
                _currentQuest = pedestrian->currentQuest;
}

bool TargetIndicator::IsTargetPedestrian()
{
    CityMinimap* minimap = CityMinimap::Instance();
    if (!minimap)
        return false;
    Object* person = nullptr;
    for (const CityMinimap::Tracked& item : minimap->Items())
        if (item.infoText == "Mission") {
            person = item.object;
            break;
        }
    if (!person)
        return false;
    if (auto* pedestrian = person->Get<PedestrianScript>())
        _pedestrian = pedestrian;
    if (_playerObject) {
        auto* giver = person->Get<engine::QuestGiver>();
        if (engine::Contains(_playerObject->Name(), "Taxi") && giver) {
            if (const Ref<engine::Quest> active = giver->FirstActiveQuest())
                _currentQuest = active;
        } else if (auto* journal = _playerObject->Get<engine::QuestJournal>()) {
            if (journal->First())
                _currentQuest = journal->First();
        } else if (_missionSpawnerHelper && _missionSpawnerHelper->currentQuest) {
            _currentQuest = _missionSpawnerHelper->currentQuest;
        }
    }
    return HasReturnNode() || (IsTargetHidden() && _currentQuest && _currentQuest->Id() == "SimpleMission04");
}

void TextAnimator::Start()
{
    const auto listen = [this](std::string_view parameter, std::string message) {
        engine::MessageBus::Listen(
            *this, "Start Spawner", std::string(parameter),
            [this, message](const std::string&, const std::string&) { AddFadingText(message, 1.75f); });
    };
    listen("Taxi Pickup Spawner", "Pick up Passenger");
    listen("Taxi Dropoff Spawner", "Drop off Passenger");
    for (const char* destination :
         {"Aura Spawner", "SimpleMission02 Spawner", "SimpleMission03 Spawner", "Follower Spawner"})
        listen(destination, "Find The Destination");
    for (const auto& [message, shown] :
         {std::pair{"TaxiMissionFailed", "Mission Failed"}, std::pair{"PoliceChaseBusted", "BUSTED!"},
          std::pair{"PoliceChaseEscaped", "Escaped Police"}})
        engine::MessageBus::Listen(
            *this, message, message,
            [this, line = std::string(shown)](const std::string&, const std::string&) { AddFadingText(line, 1.75f); });
}

// A new line takes the text over. An obvious fault mended: left running, the fades of the line before would fight
// the new one's over the same alpha and hide it before its time was up.
void TextAnimator::AddFadingText(std::string message, float waitTime)
{
    StopAllRoutines();
    StartRoutine(ShowHideText(std::move(message), waitTime));
}

Routine TextAnimator::ShowHideText(std::string message, float waitTime)
{
    text.SetText(message);
    StartRoutine(FadeTextToFullAlpha(1, text));
    co_await engine::RealSeconds(waitTime);
    StartRoutine(FadeTextToZeroAlpha(1, text));
}

// A text at no alpha is also put out of sight, for the HUD keeps the markers over the town clear of every control
// that is up, and a line faded to nothing is none.
void TextAnimator::SetAlpha(engine::Widget textComponent, float value)
{
    alpha = value;
    textComponent.SetOpacity(value).SetVisible(value > 0);
}

Routine TextAnimator::FadeTextToFullAlpha(float t, engine::Widget textComponent)
{
    SetAlpha(textComponent, 0);
    while (alpha < 1) {
        co_await engine::NextFrame();
        SetAlpha(textComponent, std::min(1.f, alpha + engine::Clock::RealDeltaTime() / t));
    }
}

Routine TextAnimator::FadeTextToZeroAlpha(float t, engine::Widget textComponent)
{
    SetAlpha(textComponent, 1);
    while (alpha > 0) {
        co_await engine::NextFrame();
        SetAlpha(textComponent, std::max(0.f, alpha - engine::Clock::RealDeltaTime() / t));
    }
}

} // namespace TOVRENNA_FILES::Scripts
