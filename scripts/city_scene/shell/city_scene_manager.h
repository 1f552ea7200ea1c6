#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

class HUDScript;

// Switches the running 3D scene between the city, an office and the home: which of the town's parts show, whether the
// traffic drives, what the HUD's Return button does and whether the city sounds. Its mode is the one that shared
// code tests (ActiveSceneMode, SceneHelperService). The mode's kind, `CitySceneManager::ActiveSceneMode`, is the
// foundation's SceneMode under this class's name: the foundation's scene tests read the mode and may include no area
// above them, so the values are declared there, in the same order.
class CitySceneManager : public engine::Component {
public:
    using ActiveSceneMode = SceneMode;

    static bool isComingToBusiness;
    static bool isJoystickShown;
    static ActiveSceneMode& activeSceneMode() { return Scripts::ActiveSceneMode(); }

    // The town's parts, as the scene builder made them. The HUD's pieces that the modes switch (the office's and the
    // town's interface, the Return button, the paused label, the stick, the map and the stats panel) are the HUD's
    // widgets, bound by name where they are used as our engine's screens give a view its widgets; the office's holder
    // of placed pieces comes with the office, after this manager, and is asked of the office's people; the outlaw
    // locations are the general manager's registrations. The traffic's holder is kept for the office's mode (below).
    struct Parts {
        Handle<engine::Object> cityScripts;
        Handle<engine::Object> businessScripts;
        Handle<engine::Object> houseScripts;
        Handle<engine::Object> treesObjectsHolder;
        Handle<engine::Object> buildingsObjectsHolder;
        Handle<engine::Object> activeBuildingsObjectsHolder;
        Handle<engine::Object> roadsObjectsHolder;
        Handle<engine::Object> drivingTestObjects;
        Handle<engine::Object> trafficObjectsHolder;
    };
    explicit CitySceneManager(Parts parts) : parts(std::move(parts)) {}

    void EnableMode(ActiveSceneMode activeScene, bool doesNeedSpawnCamera);
    static ActiveSceneMode GetCurrentActiveSceneMode() { return Scripts::ActiveSceneMode(); }

    void ToggleShowBusinessPanels(bool isShown);
    void ToggleShowCityMiniMap(bool isShown);
    void ToggleShowMainUICity(bool isShown);
    // The office's own interface, and the stick where the town counts it as shown; the Return button and the paused
    // label take the other side at once, with no wait for the Return button.
    void ToggleShowMainUIOffice(bool isShown);
    void ReturnBtnClicked_MapCity();
    // In the office the return button closes the furniture editor.
    static void ReturnBtnClicked_EditOffice();

    // Takes every traffic car out of the traffic, or sets them all driving again.
    static void FreezeAllCars(bool freeze);

    // The general manager's steps: the office's day set up, and the day's figures cleared.
    void ActivateBusiness();
    static void ClearDayData();
    // Removes every piece and person placed in the office.
    static void DestroyBusinessObjects();
    // Lays out the home's saved furniture and shows the business HUD, where the scene has a furniture placer.
    static void ActivateHouse();

    static CitySceneManager* Instance();

private:
    void Update() override;
    void ShowCityHolders(bool isShown);
    void BindReturnButton(Action action);

    Parts parts;
    Handle<HUDScript> _hudScript;
    bool hasStarted = false;
};

} // namespace TOVRENNA_FILES::Scripts
