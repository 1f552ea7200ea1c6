#include "scripts/city_scene/shell/pause_game_helper.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/city_scene/traffic/traffic_system.h"

namespace TOVRENNA_FILES::Scripts {

void PauseGameHelper::Start()
{
    GetComponents();
}

// A phone that sends the game to the background may end it there, so the life is saved as it goes. Our engine's window
// tells of the background by losing its focus, in place of the application's pause; its return does nothing.
void PauseGameHelper::OnEnable()
{
    engine::Window::FocusChanged.Subscribe(WhileEnabled(), [](bool hasFocus) {
        if (!hasFocus)
            CharacterService().SaveMainCharacterDataToFile();
    });
}

// Time must run again on whatever screen comes next: a town left during the overview would otherwise leave every later
// screen frozen, an obvious fault mended here.
void PauseGameHelper::OnDisable()
{
    if (isInBirdView || engine::Clock::TimeScale() == 0)
        engine::Clock::SetTimeScale(1);
}

void PauseGameHelper::GetComponents()
{
    if (engine::Object* follow = engine::World::FindByName("Follow Camera")) {
        _vcam = follow->Get<engine::FollowCamera>();
        _lens = follow->GetInChildren<engine::Camera>();
    }
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _playerObject = player->GetPlayerObject();
    _centerPlayerPosition = engine::World::FindByName("CenterPlayerPosition");
    _enterOrExitCar = engine::World::Find<EnterOrExitCar>();
    _cbm = engine::World::Find<CityBuildingsManager>();
}

void PauseGameHelper::BirdView()
{
    if (!_vcam)
        GetComponents();
    // A second tap while the overview is open would save the overview's own far view as the one to go back to, and
    // the way back could never restore the camera: an obvious fault, so the tap is ignored.
    if (!_vcam || isInBirdView)
        return;
    isInBirdView = true;
    _vcam->Owner().SetActive(true);
    if (_lens) {
        _lastFarClipPlane = _lens->farClip;
        _lens->farClip = 200;
    }
    _lastCameraDistance = _vcam->distance;
    _vcam->distance = 130;
    // At the wheel the map is centred on the car. In our engine the figure does not ride in the car: it waits hidden
    // where the drive began, so an overview centred on it would show the wrong part of town, a fault mended here.
    const engine::Object* car = PlayerVehicle::Current();
    if (_centerPlayerPosition && (car || _playerObject)) {
        _lastFollowTransform = _vcam->target;
        _centerPlayerPosition->SetPosition(car ? car->Position() : _playerObject->Position());
        _vcam->target = _centerPlayerPosition;
    }
    pausing = StartRoutine(PauseGame());
    if (!_cbm)
        _cbm = engine::World::Find<CityBuildingsManager>();
    if (_cbm)
        _cbm->ToggleBuildingsMapPointerAndOutline(true);
}

Routine PauseGameHelper::PauseGame()
{
    co_await engine::Seconds(0.1f);
    // The view must have reached its height before time stands still: our follow rig eases toward its place frame by
    // frame, and with time stopped it would stay where it was.
    if (_vcam)
        _vcam->SnapToTarget();
    for (TrafficCar* car : TrafficSystem::AllVehicles())
        if (car)
            car->StopDriving();
    engine::Clock::SetTimeScale(0);
}

// A Return quicker than the pause itself keeps it from stopping time after all, which would otherwise freeze the town
// after the overview had closed: an obvious fault, mended.
void PauseGameHelper::NormalView()
{
    ResumeGame();
}

void PauseGameHelper::ResumeGame()
{
    pausing.Stop();
    engine::Clock::SetTimeScale(1);
    // Only an open overview has a view to put back: without one the far plane, distance and target saved by BirdView
    // are not the camera's, and restoring them would throw the walking camera out to the overview's defaults or onto
    // a stale target, an obvious fault; the time scale is set either way.
    if (!isInBirdView || !_vcam)
        return;
    isInBirdView = false;
    if (_cbm)
        _cbm->ToggleBuildingsMapPointerAndOutline(false);
    // While the player drives, the car's camera takes over. In our engine the walking camera and the car's are one
    // follow rig, which the car's camera is when it follows the car, so the rig follows the car again in place of
    // switching one camera object on and the other off.
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    engine::Object* driven = PlayerVehicle::Current();
    if (!_enterOrExitCar)
        _enterOrExitCar = EnterOrExitCar::Instance();
    if (_playerObject && player && player->IsPlayerDrivingCar() && _enterOrExitCar && driven)
        _vcam->target = *driven;
    else if (_lastFollowTransform)
        _vcam->target = _lastFollowTransform;
    if (_lens)
        _lens->farClip = _lastFarClipPlane;
    _vcam->distance = _lastCameraDistance;
    // The rig eases toward its place; the view returns at once, as a camera switched back would.
    _vcam->SnapToTarget();
    for (TrafficCar* car : TrafficSystem::AllVehicles())
        if (car)
            car->ContinueDriving();
}

void PauseGameHelper::PauseTheGame()
{
    engine::Clock::SetTimeScale(0);
}

void PauseGameHelper::ResumeTheGame()
{
    engine::Clock::SetTimeScale(1);
}

} // namespace TOVRENNA_FILES::Scripts
