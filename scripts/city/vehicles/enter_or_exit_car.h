#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/widget.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

#include <optional>

namespace engine {
class Canvas;
class FollowCamera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CombatModeManager;
class ConfirmDialogUI;
class EquippedItemInHandManager;
class JoystickHelper;
class PedestrianService;
class PlayerCharacter;
class RHDGameController;
class RVVehicleController;
class TargetIndicator;

// Moves the player between walking and driving in town: the walk to the door and in, the driver of a traffic car
// thrown out, the pedals, horn, siren and speed on their own controls, the camera and the map on the car; and out
// again beside it. It also keeps the one set of sounds of the driven car, which the car's door sequence and pedals ask
// for. There is one in the city scene.
class EnterOrExitCar : public engine::Component {
public:
    static constexpr const char* ControlsPath = "Prefabs/UI/Driving/DrivingControls";

    // The one of the running scene, made on first use.
    static EnterOrExitCar* Instance();

    void EnterTheCar(engine::Object& car);
    void EnterCarForDrivingTest(engine::Object& car);
    void ExitTheCar();
    void ExitPlayerFromCar();
    void DisableDriving();

    void DriveBtnClicked(bool pressed);
    void ReverseBtnClicked(bool pressed);
    void SirenBtnClicked();
    // The town's map on the HUD, shown when hidden and hidden when shown.
    void ShowMinimapScreenshot();

    // The way out of the car goes, for as long as the player must stay at the wheel.
    void HideExitCarBtn();
    // The car's chase camera takes the picture from the walking one.
    void ShowCarCamera();
    // The stick shows for steering, and the town counts it as shown. The stick has one place in the HUD's layout, so
    // there is no position of it to update as it comes up.
    void ShowJoystick();
    // The stick and the combat button, through their own helpers when the scene has them.
    void EnableCombatJoystick(bool enable);
    void ShowCombatBtn(bool isShown);

    // Empties the player's hand, as nobody drives with a weapon drawn.
    void UnequipPlayersWeapon();
    // A police car that sees what the player does joins in.
    void DetectIfPoliceIsInScene();

    bool DidPlayerStealCar() const { return _didPlayerStealCar; }

    // The police officers out in the scene aim at what the player now is, the figure or the car; the player's own car
    // from home uses up its flag instead.
    void UpdatePoliceShooterAIsTarget(engine::Object& target);

    // The stolen-car series: a car of the catalogue is wanted at a time, shown by its picture; getting into one of
    // its model opens the drop-off point, and each delivery names the next car until the mission has its count.
    void StartStealCarsMission();
    void GetNextCarToSteal();
    void ShowNextCarToStealPopup(const std::string& carImg, bool isFirstCar);
    void HideStealCarHolder();
    const std::string& CurrentCarToSteal() const { return _currentCarToSteal; }
    size_t CarsLeftToSteal() const { return _carsToSteal.size(); }
    engine::Object* Car() const { return car.Get(); }
    bool IsDriving() const;

    // The sounds of the driven car: doors, ignition, the engine, the pedals and the horn. The pedal sounds start and
    // stop only while time runs at its normal speed, so a paused or slowed scene leaves them as they are.
    void PlayEngineSound(bool isOn);
    void ResetEngineSound();
    void PlayCarIgnitionSound();
    void PlayCarBrakeSound();
    void PlayCarAccelerationSound(bool isOn);
    void PlayOpenDoorSound();
    void PlayCloseDoorSound();
    void HonkBtnPressed();
    bool IsAccelerationPlaying() const;

    // Set by whoever hands over the player's own car, from the house or the garage; each entry uses it up.
    bool isComingFromHouse = false;

    // The ring that the player's shooting script puts under whoever the gun is aimed at.
    std::string shootingTargetCircle = ShootingAIScript::TargetCirclePath;

    // Raised when a traffic car's driver has been thrown out, for the police to hear of it.
    static inline Event<engine::Object&> OnCarStolen;

    // How long getting out of the seat lasts, and how much of it the climb from the seat out to the door takes.
    static constexpr float ExitSeconds = 5.5f, ExitStepSeconds = 1.2f;

    // The map takes the whole screen: the pedals, speed, horn and way out leave it, and come back as they were, with
    // the wardrobe and the action button still off at the wheel.
    void ShowControlsOverTheTown(bool isShown);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The parts of the scene this component works through, found when it is first updated; one the scene makes later
    // is taken up the first time it is wanted.
    PedestrianService* Pedestrians();
    JoystickHelper* Joystick();
    RHDGameController* ChaseController();
    EquippedItemInHandManager* HeldItems();
    CombatModeManager* CombatButtons();
    engine::Widget InventoryBtn();

    // A pedal of the driven car held down or let up, and shown so on the controls.
    void HoldPedal(bool pressed, void (RVVehicleController::*down)(), void (RVVehicleController::*up)(),
                   engine::Widget look);

    PlayerCharacter* Player();
    void SetUpSounds();
    engine::AudioSource& Source(std::string_view name, std::string_view clip, bool loop = false);
    // The pedals, and the way out with the horn and the siren; the stick as well, unless it is shown on its own.
    void ShowDrivingControls(bool gas, bool exit, bool isStickShown = true);
    // Whoever gets into a car is its driver from the first step to the door: the wardrobe, the action and the fight
    // buttons go, and a police car's siren is at hand.
    void PutAwayWalkersButtons();
    // A wreck drives no more: its pedals go and the way out comes, on any errand. An obvious fault mended: a wreck is
    // held still for good, and a taxi shift, which gives no way out, would keep the player in it for good.
    bool IsCarWrecked() const;
    void ShowCarWrecked();
    void HideDrivingControls();
    void ParkCarLeftBehind();
    void FollowWithCamera(engine::Object& target, float distance);
    void ThrowOutPersonFromCar();
    void CheckIfFoundStolenCar();
    void MakeSureTheWantedCarIsInTown();
    void PlaceFigureBesideCar();
    // The car's own errand arrow over its roof, made on the first time in: it follows the errand the figure's arrow
    // follows, and it goes with its distance when the player gets out. Every way into a car would hand over the same
    // arrow, so it is made here and EnterTheCar takes none; it is drawn by the 3D arrow's builder that the figure's
    // arrow uses (TargetIndicator::ArrowPath), which stands in for the flat arrow template of the HUD.
    void ShowCarArrow(engine::Object& figure, bool isTaxiShift);
    void HideCarArrow();
    Routine EnterCarAnimation(Handle<engine::Object> figure);
    Routine ExitCarAnimation(Handle<engine::Object> figure, Handle<engine::Object> fromCar, bool keepsAgentOff);
    Routine MakePersonFleeFromCar(Handle<engine::Object> driver, Handle<engine::Object> fromCar);
    Routine CheckIfMainPlayerHasFallen(Handle<engine::Object> figure);

    Handle<engine::Object> car;
    // What the player is now: the walking figure, or the car being driven.
    Handle<engine::Object> _playerObject;
    // The walking camera's follow, whose framing distance is set on leaving a car.
    Handle<engine::FollowCamera> _cameraFraming;
    Handle<PedestrianService> _pedestrianService;
    Handle<JoystickHelper> _joystickHelper;
    Handle<RHDGameController> carChaseController;
    Handle<EquippedItemInHandManager> _equippedItemInHandManager;
    Handle<CombatModeManager> _combatModeManager;
    // The walking camera's lens, kept while the car camera's wider one is on.
    std::optional<float> walkingFieldOfView;
    Handle<PlayerCharacter> player;
    Handle<engine::Canvas> controls;
    bool isGasKeyShown = false, isReverseKeyShown = false;
    Handle<TargetIndicator> _missionTargetIndicator;
    // The driving controls: the way out, the siren, the horn and the two pedals; and the car-theft series' panel with
    // the picture of the car wanted. The HUD's wardrobe button and the town's map, once found.
    engine::Widget exitCarBtn, policeSirenBtn, carHornBtn, driveBtn, reverseBtn;
    engine::Widget stealCarHolder, stealCarImage;
    engine::Widget inventoryBtn, minimapScreenshot;
    bool _didPlayerStealCar = false;
    std::vector<JsonModel::NewCar> _carsToSteal;
    std::string _currentCarToSteal;
    std::string _stolenCarsDropoffSpawnerName = "Stolen Cars Dropoff Spawner";
    bool isStealCarsSeriesRunning = false;
    Handle<ConfirmDialogUI> stealCarPopup;

    std::vector<Handle<engine::AudioSource>> carEngineSoundsObjs;
    Handle<engine::AudioSource> _carEngineAudioSource;
    Handle<engine::AudioSource> openDoorSound, closeDoorSound, carIginitionSoundObj, carBrakeSoundObj,
        carAccelerationSoundObj, _hornSound;
};

} // namespace TOVRENNA_FILES::Scripts
