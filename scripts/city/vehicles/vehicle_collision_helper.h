#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace engine {
class RigidBody;
class AudioSource;
struct Contact;
class SpawnedMark;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CharacterWorldUI;

// The car that the player drives now, if any: the one place that the car parts ask.
namespace PlayerVehicle {
engine::Object* Current();
void Set(engine::Object* car);
} // namespace PlayerVehicle

// A car's own state for the rest of the scene: its health and the bar that shows it, wrecking, the speed label, the
// siren of a police car, the driver's door and the places where the driver gets in and sits.
class VehicleCollisionHelper : public engine::Component {
public:
    bool isPoliceCar = false;
    bool isPersonThrownOut = false;
    bool updateCarSpeedTxt = false;
    bool isCarDoorOpen = false;
    engine::Handle<engine::Object> policeSiren;
    engine::Handle<engine::AudioSource> sirenAudio;
    engine::Handle<engine::Object> carDoor;
    engine::Handle<engine::Object> carEntryExitPos;
    engine::Handle<engine::Object> carSittingPos;
    // The police car's mark on the minimap, a picture of the icon table.
    std::string policeMinimapIcon = "mdi:car";
    // The engine layer: the health bar is built on the car when it is made, not set on it beforehand, so a car that is
    // to have none says so here.
    bool hasHealthBar = true;

    // The label that shows the speed while driving, the HUD's "CarSpeedText". A mend of an obvious fault: our HUD makes
    // its driving controls, and the label with them, only when a drive begins, after the cars are made; so whoever
    // starts the drive hands the label over then, where a car made after its HUD would have found it by name when
    // created.
    engine::Widget _carSpeedText;

    void SetupPoliceCar();
    // Every other mark of the map gives way to the police car's own while it chases.
    void AddPoliceCarToMinimap();
    void StopPoliceChase();
    void PoliceSirenSwitch(bool isOn);
    void TogglePoliceSiren();
    void ShowCarSpeedText(bool show);
    int ReturnCarSpeed() const;
    int ReturnPoliceCarSpeed() const;
    bool IsVehicleMoving() const;
    void StopTheCar(bool stop);
    void AddDamageToCar();
    void OpenCloseDoor(bool isEnteringCar);
    void OpenDoor();

    // Health from 0 to 100; a car below 1 is a wreck that no one drives again. The engine layer: our world bar
    // (CharacterWorldUI) is only a fill that shows a value, with no health record of its own as a combat agent's bar
    // has, so the car keeps its whole-number health here and hands each new value to the bar.
    int Health() const { return health; }
    bool IsWrecked() const { return health < 1; }

    // Raised when a car has lost the last of its health and stands still for good, for its driver to hear of it.
    static inline engine::Event<engine::Object&> CarWrecked;

    // Slower than this, in metres a second, a car only touches what it meets, a mend of an obvious fault: a car held
    // against a wall touches it again and again as its springs settle, and each touch cost it health as a crash would.
    static constexpr float CrashSpeed = 1.5f;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetupCarHealthBar();
    void UpdateCarSpeedText();
    void DisableCarDriving();
    void OnContact(const engine::Contact& contact);
    engine::Routine Damage(float firstWait);
    engine::Routine Blink();
    engine::Routine DoorSequence(bool isEnteringCar);
    engine::Routine PoliceDoor();
    engine::Routine Rotate(float degrees, float seconds);

    engine::Handle<engine::RigidBody> _carRigidbody;
    engine::Handle<CharacterWorldUI> healthBar;
    bool _isCarDamaged = false;
    int health = 100;
};

// The trigger at a car's front: a traffic car honks at a walker who steps in front of it, and the body's brake
// lights are lit and put out as the controller brakes.
class VehicleFrontTrigger : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> carMesh;
    engine::Handle<engine::Object> hornSound;
    bool isBrakeLightsOn = true;

    void PlayHornSound();
    // A walker named "Player" in front of a car of the traffic that no quest spawned, its brake lights off.
    bool ShouldHonkAt(const engine::Object& other) const;
    bool IsPlayersCar() const;
    void TurnBrakeLightsOn(bool isON);

private:
    void OnEnable() override;
    void Start() override;
    void GetComponents();
    void OnEntered(const engine::Handle<engine::Collider>& other);
    void GetHornSoundIfNeeded();
    engine::Object* CarRoot() const;

    // The mark of a car that a quest's spawner made; such cars never honk.
    engine::Handle<engine::SpawnedMark> _spawnedEntity;
};

} // namespace TOVRENNA_FILES::Scripts
