/*
 * Runs one chosen happening from the start of the scene to its end. A run-wide slot holds the
 * record: OnEnable logs it and finds the player, Start loads the data named for its type and
 * builds the matching scenario from the scene's parts, and OnDestroy empties the slot and closes
 * the scenario. With an empty slot all three do nothing. OnEnable has to come before Start, since
 * the player it finds is handed to the scenario.
 */
#include "scripts/city/happenings/city_happening_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/shell/hud_script.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

CityHappeningManager::~CityHappeningManager() = default;

// Returns the slot itself, not a copy, so assigning to the result chooses the happening and
// assigning null, as OnDestroy does, ends it for every reader.
Ref<Happening>& CityHappeningManager::HappeningToExecute()
{
    return engine::RunWide<Ref<Happening>>();
}

// A null name means the type has no data: Start then skips the load and the scenario data stays
// empty. A new type needs a case here and in MakeHappening, or it falls through to the null at the
// end of both.
const char* CityHappeningManager::DataNameOf(HappeningType type)
{
    switch (type) {
    case HappeningType::RunAwayFromBullies: return CityHappeningRunAwayFromBullies;
    case HappeningType::WalkElderlyAcrossTheRoad: return CityHappeningWalkElderlyAcrossTheRoad;
    case HappeningType::CityParkCleanUp: return CityHappeningCityParkCleanUp;
    case HappeningType::LostPetSearch: return CityHappeningLostPetSearch;
    case HappeningType::CitywideScavengerHunt: return CityHappeningCitywideScavengeHunt;
    case HappeningType::StreetPerformanceChallenge: return CityHappeningStreetPerformanceChallenge;
    case HappeningType::CarDragRacing: return CityHappeningCarDragRacing;
    case HappeningType::BankHeist: return CityHappeningBankHeist;
    case HappeningType::WalkingTutorial:
    case HappeningType::NeighborhoodBlockParty: return nullptr;
    }
    return nullptr;
}

const std::optional<CityHappeningScenarioSO>& CityHappeningManager::ScenarioData() const
{
    return _cityHappeningScenarioSOToUse;
}

void CityHappeningManager::OnEnable()
{
    const Ref<Happening>& happening = HappeningToExecute();
    // The flag is raised only once a happening is there, because the empty slot is tested first.
    // An enable with nothing chosen therefore leaves a later one free to do the work.
    if (!happening || std::exchange(hasBeenEnabled, true))
        return;
    engine::Log(fmt::format("HappeningToExecute.Happening.Title: {}", happening->Title()));
    engine::Log(fmt::format("HappeningToExecute.Happening.Description: {}", happening->Description()));
    engine::Log(fmt::format("HappeningToExecute.Happening.IconPath: {}", happening->IconPath()));
    engine::Log(fmt::format("HappeningToExecute.Happening.Type: {}", engine::NameOf(happening->Type())));
    _playerCharacter = engine::World::Find<PlayerCharacter>();
}

void CityHappeningManager::Start()
{
    // A Ref of its own, so emptying the slot while the scenario starts would not change the record
    // used here.
    const Ref<Happening> happening = HappeningToExecute();
    if (!happening || std::exchange(hasBegun, true))
        return;
    if (const char* name = DataNameOf(happening->Type()))
        _cityHappeningScenarioSOToUse = CityHappeningScenarioSO::Load(name);
    // The data must be loaded by now, as the scenario receives it while being constructed.
    _currentCityHappening = MakeHappening(happening);
    if (_currentCityHappening)
        _currentCityHappening->InitializeHappening();
}

// The scenario of the record's type, made with the scene's parts in their order; the walking tutorial and the block
// party make none.
std::unique_ptr<CityHappening> CityHappeningManager::MakeHappening(const Ref<Happening>& happening)
{
    const std::optional<CityHappeningScenarioSO>& data = _cityHappeningScenarioSOToUse;
    // The scene's parts in their order, with the counter's panel last for the happenings that take it.
    const auto make = [&]<class Scenario>(auto... happeningsUIHolder) -> std::unique_ptr<CityHappening> {
        // Nine arguments go to every scenario; the bank heist, which also takes the counter's
        // panel, gets ten.
        return std::make_unique<Scenario>(this, happening, Owner(), data, _playerCharacter, _npcCharacterObj,
                                          _hudScript, _joystickHolderObj, _displayOtherCharacterToInteractWith,
                                          happeningsUIHolder...);
    };
    // The scenario class appears in no argument, so it can't be deduced and has to be named
    // through operator().
    switch (happening->Type()) {
    case HappeningType::RunAwayFromBullies: return make.operator()<CH_RunAwayFromBullies>();
    case HappeningType::WalkElderlyAcrossTheRoad: return make.operator()<CH_WalkElderlyAcrossTheRoad>();
    case HappeningType::CityParkCleanUp: return make.operator()<CH_CityParkCleanUp>(_happeningsUIHolder);
    case HappeningType::LostPetSearch: return make.operator()<CH_LostPetSearch>(_happeningsUIHolder);
    case HappeningType::CitywideScavengerHunt: return make.operator()<CH_CitywideScavengerHunt>(_happeningsUIHolder);
    case HappeningType::StreetPerformanceChallenge:
        return make.operator()<CH_StreetPerformanceChallenge>(_happeningsUIHolder);
    case HappeningType::CarDragRacing: return make.operator()<CH_CarDragRacing>(_happeningsUIHolder);
    case HappeningType::BankHeist: return make.operator()<CH_BankHeist>(_happeningsUIHolder);
    case HappeningType::WalkingTutorial:
    case HappeningType::NeighborhoodBlockParty: return nullptr;
    }
    return nullptr;
}

engine::Object* CityHappeningManager::GetCarCameraObj() const
{
    return _scrollZoomCam ? _scrollZoomCam->GetCarCameraObj() : nullptr;
}

Routine CityHappeningManager::DelaySet()
{
    // The camera is looked up once, before the waits; the head is read only when the four seconds
    // are over. Without a camera the routine just waits.
    Handle<engine::FollowCamera> camera =
        _scrollZoomCam ? _scrollZoomCam->Owner().Get<engine::FollowCamera>() : nullptr;
    co_await engine::Seconds(2);
    co_await engine::Seconds(2);
    if (camera)
        camera->target = _playerHeadTransform;
    // Counted from the start, the camera goes off at 4.2 seconds and on again at 4.4.
    co_await engine::Seconds(0.2f);
    if (camera)
        camera->SetEnabled(false);
    co_await engine::Seconds(0.2f);
    if (camera)
        camera->SetEnabled(true);
}

Routine CityHappeningManager::SetCameraForTutorial()
{
    co_await engine::Seconds(3);
    // Tested after the wait, so a zoom camera set within the three seconds still counts.
    if (_scrollZoomCam)
        _scrollZoomCam->SetCameraForCityTutorial();
}

// The happening belongs to the visit that played it. A mend of an obvious fault: a popup of the happening still waiting
// in the queue would otherwise be shown on the main screen and answer into a happening that no longer exists, so its
// popups are taken off the queue and silenced before it is deinitialised.
void CityHappeningManager::OnDestroy()
{
    if (!HappeningToExecute())
        return;
    HappeningToExecute() = nullptr;
    // Null for the walking tutorial and the block party, which have no scenario to close.
    if (_currentCityHappening) {
        _currentCityHappening->ForgetPopups();
        _currentCityHappening->DeinitializeHappening();
    }
}

} // namespace TOVRENNA_FILES::Scripts
