#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/city/happenings/happening.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/foundation/common.h"

#include <functional>
#include <memory>

namespace TOVRENNA_FILES::Scripts {

class CityHappening;
class CityTutorialWaypointsController;
class DisplayOtherCharacterToInteractWith;
class HUDScript;
class PlayerCharacter;
class ScrollZoom;

// Plays, in the 3D scene, the happening that a screen chose before sending the player there: it loads the
// happening's data, makes its scenario and starts it, and ends it with the scene.
class CityHappeningManager : public engine::Component {
public:
    // The scene's parts that the happenings are handed, as the scene builder made them. The people's template is a
    // resource path and the joystick's holder and the counter's panel are widgets of the HUD: the engine layer spawns a
    // figure from its resource path in place of a template object, and draws the HUD as widgets, not scene objects.
    engine::Widget _joystickHolderObj;
    Handle<ScrollZoom> _scrollZoomCam;
    std::string _npcCharacterObj;
    // Held and not used; the walking tutorial's rings are built only when the walk starts, and hand themselves over.
    Handle<CityTutorialWaypointsController> _cityTutorialWaypointsController;
    Handle<HUDScript> _hudScript;
    engine::Widget _happeningsUIHolder;
    Handle<DisplayOtherCharacterToInteractWith> _displayOtherCharacterToInteractWith;

private:
    // The data of the happening played, loaded as it starts; empty until then, and for a type without data.
    std::optional<CityHappeningScenarioSO> _cityHappeningScenarioSOToUse;

public:
    // The happening to play; empty when none was chosen. The engine layer: the game's run-wide state is made on first
    // use and reset when a test restarts the game, so this static is reached through a call.
    static Ref<Happening>& HappeningToExecute();

    // Held and not used.
    Handle<engine::Object> _playerCharacterObj;
    // The player's head, which DelaySet makes the camera follow.
    Handle<engine::Object> _playerHeadTransform;

private:
    Handle<PlayerCharacter> _playerCharacter;
    std::unique_ptr<CityHappening> _currentCityHappening;
    bool hasBegun = false;
    bool hasBeenEnabled = false;

public:
    // The names of the happenings' data, under "ScriptableObjects/CityHappenings/".
    static constexpr const char* CityHappeningBankHeist = "CH_SO_BankHeist";
    static constexpr const char* CityHappeningRunAwayFromBullies = "CH_SO_RunAwayFromBullies";
    static constexpr const char* CityHappeningWalkElderlyAcrossTheRoad = "CH_SO_WalkElderlyAcrossTheRoad";
    static constexpr const char* CityHappeningCityParkCleanUp = "CH_SO_CityParkCleanUp";
    static constexpr const char* CityHappeningLostPetSearch = "CH_SO_LostPetSearch";
    static constexpr const char* CityHappeningCitywideScavengeHunt = "CH_SO_CitywideScavengeHunt";
    static constexpr const char* CityHappeningStreetPerformanceChallenge = "CH_SO_StreetPerformanceChallenge";
    static constexpr const char* CityHappeningCarDragRacing = "CH_SO_CarDragRacing";
    static const char* DataNameOf(HappeningType type);

    static bool IsHappeningIsInProgress() { return static_cast<bool>(HappeningToExecute()); }

    CityHappening* CurrentHappening() const { return _currentCityHappening.get(); }
    const std::optional<CityHappeningScenarioSO>& ScenarioData() const;

    ~CityHappeningManager() override;

    // The camera that trails a car, which the zoom camera of the scene holds; null without one.
    engine::Object* GetCarCameraObj() const;

    // Two camera moves that nothing in the game starts. One takes the zoom camera to the player's head after four
    // seconds and then switches it off and on again; the other frames the walking tutorial after three.
    Routine DelaySet();
    Routine SetCameraForTutorial();

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    std::unique_ptr<CityHappening> MakeHappening(const Ref<Happening>& happening);
};

} // namespace TOVRENNA_FILES::Scripts
