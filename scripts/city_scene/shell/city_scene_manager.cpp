#include "scripts/city_scene/shell/city_scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/stats_panel.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/city_scene/traffic/traffic_system.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void Show(const Handle<engine::Object>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

bool CitySceneManager::isComingToBusiness = false;
bool CitySceneManager::isJoystickShown = false;

CitySceneManager* CitySceneManager::Instance()
{
    return engine::World::Find<CitySceneManager>();
}

void CitySceneManager::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    _hudScript = engine::World::Find<HUDScript>();
    if (_hudScript && _hudScript->IsJoystickHolderShown())
        isJoystickShown = true;
    if (std::exchange(isComingToBusiness, false))
        return EnableMode(SceneMode::Business, true);
    EnableMode(Scripts::ActiveSceneMode(), false);
}

void CitySceneManager::ShowCityHolders(bool isShown)
{
    Show(parts.treesObjectsHolder, isShown);
    Show(parts.buildingsObjectsHolder, isShown);
    Show(parts.activeBuildingsObjectsHolder, isShown);
    Show(parts.roadsObjectsHolder, isShown);
}

// However often a mode is switched, the button keeps a single action.
void CitySceneManager::BindReturnButton(Action action)
{
    if (HUDScript* hud = _hudScript.Get())
        hud->SetReturnButtonAction(std::move(action));
}

void CitySceneManager::EnableMode(ActiveSceneMode activeScene, bool)
{
    engine::Log("============ Here 1");
    Scripts::ActiveSceneMode() = activeScene;
    HUDScript* hud = _hudScript.Get();
    switch (activeScene) {
    case SceneMode::City:
        ToggleShowBusinessPanels(false);
        Show(parts.cityScripts, true);
        ShowCityHolders(true);
        // The town's cars and its map button's place come back as the office gave them up (below).
        Show(parts.trafficObjectsHolder, true);
        FreezeAllCars(false);
        BindReturnButton([this] { ReturnBtnClicked_MapCity(); });
        DestroyBusinessObjects();
        if (BusinessStatsPanel* stats = BusinessStatsPanel::Instance())
            stats->StopViralityIfNeeded();
        if (hud) {
            hud->SetMenuButtonText("MENU");
            hud->KeepMinimapButtonsPlace(true);
            StartRoutine(hud->StartAmbientSound_City());
        }
        Show(parts.businessScripts, true);
        engine::Log("Enabled mode: City");
        return;
    case SceneMode::Business:
        // The office itself is the general manager's: its stats panel, its spawn routine, the business HUD and the
        // day's set-up (ActivateBusiness, ClearDayData, ToggleShowMainUIOffice). Every way into an office switches
        // that manager as well, on a load by its own mode and inside the scene by its EnableMode, so the steps run
        // once. An obvious fault mended: run here too they would build the office and start its day a second time.
        Show(parts.cityScripts, false);
        ShowCityHolders(false);
        FreezeAllCars(true);
        // Our engine layer builds the office apart from the streets, beyond the town's southern edge, in place of an
        // office inside one of the town's own buildings: so the town's cars, which its camera would draw for nothing,
        // go with the rest of the town, and the town's map, which would show the player beyond its edge, is hidden.
        // Its map button goes too, an obvious fault mended: the bird's-eye view it opens pauses the game, and the
        // office's Return button, which ends that view in the town, leaves the furniture editor here instead.
        Show(parts.trafficObjectsHolder, false);
        ToggleShowCityMiniMap(false);
        BindReturnButton(ReturnBtnClicked_EditOffice);
        engine::Log("Spawning player at business");
        if (hud) {
            hud->SetMenuButtonText("Business MENU");
            hud->ToggleShowMinimapButton(false);
            hud->KeepMinimapButtonsPlace(false);
            StartRoutine(hud->StopAmbientSound_City());
        }
        Show(parts.businessScripts, true);
        engine::Log("Enabled mode: Business");
        return;
    case SceneMode::House:
        ToggleShowBusinessPanels(false);
        Show(parts.cityScripts, false);
        ShowCityHolders(false);
        Show(parts.drivingTestObjects, false);
        Show(parts.houseScripts, true);
        ToggleShowCityMiniMap(false);
        BindReturnButton([this] { ReturnBtnClicked_MapCity(); });
        if (hud) {
            hud->SetMenuButtonText("MENU");
            StartRoutine(hud->StopAmbientSound_City());
        }
        engine::Log("Enabled mode: House");
        return;
    case SceneMode::DrivingTest:
    case SceneMode::BankHeist:
    case SceneMode::Shop:
    case SceneMode::FightClub:
        // The bank, the shop and the fight club are created once, by the general manager at its own spawn point: made
        // here as well, at the office's spawn point, each would stand twice in the scene, guards, tills and
        // opponents doubled. An obvious fault mended: this manager has no spawn of its own for them (no SpawnBankHeist,
        // SpawnShop or SpawnFightClub at the office's spawn point), and its office set-up (ActivateBusiness,
        // ClearDayData) only hands over to the general manager, for the same reason.
        ToggleShowBusinessPanels(false);
        Show(parts.cityScripts, false);
        ShowCityHolders(false);
        FreezeAllCars(true);
        Show(parts.drivingTestObjects, activeScene == SceneMode::DrivingTest);
        Show(parts.businessScripts, false);
        ToggleShowCityMiniMap(false);
        engine::Log(activeScene == SceneMode::DrivingTest ? "Enabled mode: Driving Test"
                    : activeScene == SceneMode::BankHeist ? "Enabled mode: Bank Heist"
                                                          : "Enabled mode: Shop");
        return;
    case SceneMode::Main: return;
    }
}

void CitySceneManager::ToggleShowBusinessPanels(bool isShown)
{
    if (CityGeneralSceneManager* shell = CityGeneralSceneManager::Instance())
        shell->ToggleShowBusinessPanels(isShown);
}

void CitySceneManager::ToggleShowCityMiniMap(bool isShown)
{
    if (HUDScript* hud = _hudScript.Get())
        hud->ToggleShowMinimap(isShown);
}

// The car's pedals, speed and way out are among the town's interface that the map view hides, as the player card is.
// The stick takes the town's own count of it, shown or not, whatever it was before.
void CitySceneManager::ToggleShowMainUICity(bool isShown)
{
    if (HUDScript* hud = _hudScript.Get()) {
        hud->ToggleShowMainUICity(isShown);
        hud->Find("Joystick").SetVisible(isShown && isJoystickShown);
    }
    if (EnterOrExitCar* cars = EnterOrExitCar::Instance())
        cars->ShowControlsOverTheTown(isShown);
}

// The office's interface is its stats panel and the HUD's menu and design buttons and player card.
void CitySceneManager::ToggleShowMainUIOffice(bool isShown)
{
    ToggleShowBusinessPanels(isShown);
    HUDScript* hud = _hudScript.Get();
    if (!hud)
        return;
    for (const char* part : {"MenuBtn", "DesignBtn", "PlayerCard"})
        hud->Find(part).SetVisible(isShown);
    hud->Find("Joystick").SetVisible(isShown && isJoystickShown);
    hud->Find("ReturnBtn").SetVisible(!isShown);
    hud->Find("PausedLabel").SetVisible(!isShown);
}

void CitySceneManager::ReturnBtnClicked_MapCity()
{
    ToggleShowMainUICity(true);
    if (PauseGameHelper* pause = engine::World::Find<PauseGameHelper>())
        pause->NormalView();
}

void CitySceneManager::ReturnBtnClicked_EditOffice()
{
    if (CubePlacer* editor = CubePlacer::Instance())
        editor->CloseEditModeBtnClicked();
}

void CitySceneManager::FreezeAllCars(bool freeze)
{
    for (TrafficCar* car : TrafficSystem::AllVehicles()) {
        if (!car)
            continue;
        if (freeze)
            TrafficSystem::RemoveVehicle(*car);
        else
            car->ContinueDriving();
    }
}

void CitySceneManager::ActivateBusiness()
{
    if (CityGeneralSceneManager* shell = CityGeneralSceneManager::Instance())
        shell->ActivateBusiness();
}

void CitySceneManager::ClearDayData()
{
    CityGeneralSceneManager::ClearDayData();
}

void CitySceneManager::DestroyBusinessObjects()
{
    const BusinessEmployeeManager* manager = BusinessEmployeeManager::Instance();
    if (!manager || !manager->businessObjectsHolder)
        return;
    for (engine::Object* child : manager->businessObjectsHolder->Children())
        child->Destroy();
}

void CitySceneManager::ActivateHouse()
{
    CubePlacer* placer = CubePlacer::Instance();
    if (!placer)
        return;
    placer->LoadAndSpawnHouseItems();
    if (BusinessManager* day = BusinessManager::Instance())
        day->ToggleBusinessUI(true);
}

} // namespace TOVRENNA_FILES::Scripts
