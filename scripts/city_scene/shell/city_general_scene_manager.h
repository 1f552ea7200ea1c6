#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <functional>

namespace TOVRENNA_FILES::Scripts {

class HUDScript;

// What the 3D scene shows on its next or current visit.
NAMED_ENUM(CityActiveSceneMode, Main, City, Business, House, DrivingTest, BankHeist, Shop, FightClub, Prison,
           RunAwayFromBullies, CityHappening, UniqueProfession);

// Prepares the 3D scene, once, for the mode that the feature which sent the player there stored beforehand.
class CityGeneralSceneManager : public engine::Component {
public:
    using ActiveSceneMode = CityActiveSceneMode;

    // The mode of the next or current visit. Nothing resets it when the scene is left.
    static ActiveSceneMode& ActiveScene();

    // Whether a load in that mode shows it, rather than sending the player straight back.
    static bool CanShowMode(ActiveSceneMode mode);

    // The areas whose locations live elsewhere register how their mode is prepared: the location is created at the
    // mode's spawn point, under the scene's holder of locations. A mode without a registration is refused.
    using LocationBuilder = std::function<void(CityGeneralSceneManager& manager, engine::Object& spawnPoint)>;
    struct Registration {
        Registration(ActiveSceneMode mode, LocationBuilder build);
    };

    // The scene's parts that the modes switch, as the scene builder made them. The town HUD's pieces that the modes
    // switch (_menuBtnObj, _designBtnObj, _returnBtn, _gamePausedTxt, _joystickHolderObj) are its widgets, found once
    // with the HUD on the first update. The engine layer: our scene is built in code, with no editor to set references
    // on this component. So the office HUD's stats panel (_businessProductStatsPanelObj) and the office's interface
    // that the furniture editor hides (_canvasUIOfficeObjs) are found as they are switched, since the office HUD is
    // made with the office, after this manager; and each area registers how its location is built (Registration) in
    // place of the location templates (_drivingTestObjects and the bank, shop, fight-club and prison templates), each
    // mode's spawn point being made under `locations` (SpawnPointOf) in place of _spawn_drivingTest,
    // _spawn_bankHeist, _spawn_shop, _spawn_fightClub and _spawn_prison.
    struct Parts {
        Handle<engine::Object> _sunLightObj;
        Handle<engine::Object> _avaLightObj;
        Handle<engine::Object> _businessScripts;
        Handle<engine::Object> _houseScripts;
        Handle<engine::Object> _cityHappeningsScripts;
        Handle<engine::Object> _uniqueProfessionsScripts;
        Handle<engine::Object> locations;
    };
    explicit CityGeneralSceneManager(Parts parts) : parts(std::move(parts)) {}

    // The scene's sun, for a location that darkens it.
    Handle<engine::Object> SunLightObject() const { return parts._sunLightObj; }

    void LoadActiveScene();
    void ToggleSunLight(bool isEnabled);
    void EnableMode(ActiveSceneMode activeScene, bool doesNeedSpawnCamera);
    void EnableBusinessScripts();
    void ToggleEnableJoystick(bool isShown);
    void ToggleShowBusinessPanels(bool isShown);

    // Each builds its mode's location at the mode's spawn point, through the registration of the area that owns it.
    void SpawnDrivingTest();
    void SpawnBankHeist();
    void SpawnShop();
    void SpawnFightClub();
    void SpawnPrison();
    // Puts the player into the character's own cell of the prison that stands in the scene.
    void ActivatePrison();

    // The Return button comes a second after it is asked for; in the office it closes the furniture editor.
    Routine DelayShowingReturnBtn();
    static void ReturnBtnClicked_EditOffice();

    // The office of the business in play: lays out its furniture, seats its staff, lets customers in and, when no
    // sales day runs, starts one. The other three clear the day's counters, show or hide the office's own
    // interface, and remove the office's pieces and people.
    void ActivateBusiness();
    static void ClearDayData();
    static void ToggleShowMainUIOffice(bool isShown);
    static void DestroyBusinessObjects();

    // Where a mode's location stands: the spawn point of that mode, made on first use.
    engine::Object& SpawnPointOf(ActiveSceneMode mode);

    static CityGeneralSceneManager* Instance();

private:
    void Update() override;
    bool PrepareLocation(ActiveSceneMode mode);
    // The location of a mode that must have one; without its registration the player goes back.
    void SpawnOrRefuse(ActiveSceneMode mode);
    // The office's menu title, its line in the log and the Return button's one action.
    void FinishBusinessMode();
    void RefuseMode();

    Parts parts;
    // Finds the HUD and its parts once, on the first update or at the first earlier call that needs them (the player
    // lets go of the stick before the scene's first update); false while the scene has no HUD.
    bool FindHudParts();

    Handle<HUDScript> _hudScript;
    engine::Widget _menuBtnObj, _designBtnObj, _returnBtn, _gamePausedTxt, _joystickHolderObj;
    bool isLoaded = false;
    bool isRefused = false;
    // The Return button on its way, which the editor's closing stops.
    engine::Task returnBtnShowing;
};

} // namespace TOVRENNA_FILES::Scripts
