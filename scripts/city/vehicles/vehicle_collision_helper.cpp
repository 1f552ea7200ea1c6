#include "scripts/city/vehicles/vehicle_collision_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/spawner.h"
#include "engine/scene/world.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_audio_system.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The bar's own fade, which the game's health bar leaves to whoever shows it: half a second, quick enough not to
// hide the road.
constexpr float HealthBarFadeSeconds = 0.5f;

struct Driven {
    engine::Handle<engine::Object> car;
};

// The driven car's sounds are the town's car component's; a scene without one keeps the doors silent.
EnterOrExitCar* DrivenSounds()
{
    return engine::World::Find<EnterOrExitCar>();
}

} // namespace

engine::Object* PlayerVehicle::Current()
{
    return engine::RunWide<Driven>().car.Get();
}

void PlayerVehicle::Set(engine::Object* car)
{
    engine::RunWide<Driven>().car = car;
}

// The body is taken first, a mend of an obvious fault: looked up after the police conversion, as the other references
// are, it would still be empty when a car set up as a police car in advance converts, and that car would stay frozen
// where it stands.
void VehicleCollisionHelper::Awake()
{
    _carRigidbody = Owner().Get<engine::RigidBody>();
    SetupCarHealthBar();
    PoliceSirenSwitch(false);
    SetupPoliceCar();
}

void VehicleCollisionHelper::Start()
{
    if (!_carRigidbody)
        _carRigidbody = Owner().Get<engine::RigidBody>();
    if (_carRigidbody)
        _carRigidbody->Contacted.Subscribe(*this, [this](const engine::Contact& contact) { OnContact(contact); });
}

void VehicleCollisionHelper::Update()
{
    UpdateCarSpeedText();
}

void VehicleCollisionHelper::UpdateCarSpeedText()
{
    if (updateCarSpeedTxt && _carSpeedText && _carRigidbody)
        _carSpeedText.SetText(fmt::format("{}mph", ReturnCarSpeed()));
}

void VehicleCollisionHelper::SetupCarHealthBar()
{
    if (!hasHealthBar)
        return;
    engine::Object& holder = engine::Object::Create("HealthBar", &Owner());
    holder.SetLocalPosition({0, 2.1f, 0});
    healthBar = holder.Add<CharacterWorldUI>();
    healthBar->SetupName("");
    healthBar->ToggleShowName(false);
    healthBar->ToggleShowHolder(false);
}

void VehicleCollisionHelper::SetupPoliceCar()
{
    if (!isPoliceCar)
        return;
    if (TrafficCar* traffic = Owner().Get<TrafficCar>())
        TrafficSystem::RemoveVehicle(*traffic);
    PoliceSirenSwitch(true);
    if (PoliceSoundsManager* sounds = engine::World::Find<PoliceSoundsManager>())
        sounds->PlayPoliceChaseSound();
    AddPoliceCarToMinimap();
    // The engine layer: the controller, the driving objects under "CarHolder" (the wheels left as they are), the
    // gearbox, the engine's sound and a moving body come on through the one switch that readies any car to be driven
    // here: our parked and cruising cars also rest their anti-roll bars and are drawn as one baked piece, and a car
    // that chases needs its bars and its parts as much as one the player drives. The steps below keep the chase's own
    // settings.
    SetCarDriven(Owner(), true, false);
    if (RVVehicleController* controller = Owner().Get<RVVehicleController>())
        controller->manualMode = true;
    if (RVGearShift* gears = Owner().Get<RVGearShift>())
        gears->SetEnabled(true);
    if (engine::AudioSource* source = Owner().Get<engine::AudioSource>())
        source->SetEnabled(true);
    if (RVAudioSystem* audio = Owner().Get<RVAudioSystem>())
        audio->SetEnabled(true);
    if (_carRigidbody)
        _carRigidbody->SetKinematic(false);
    // The engine layer: the root's first child holds these in a car made in the editor; the car builder hangs them on
    // the root.
    std::vector<engine::Object*> parts = Owner().Children();
    if (!parts.empty())
        for (engine::Object* child : parts.front()->Children())
            parts.push_back(child);
    for (engine::Object* part : parts)
        if (part->Name() == "Colliders" || part->Name() == "FrontTriggerHolder")
            part->SetActive(false);
}

void VehicleCollisionHelper::AddPoliceCarToMinimap()
{
    CityMinimap* map = engine::World::Find<CityMinimap>();
    if (!map)
        return;
    map->ShowAllItems(false);
    // The engine layer: every mark of our minimap is drawn at one size, on the map and at its edge alike.
    map->AddItem(Owner(), policeMinimapIcon, {1, 0.92156863f, 0.015686275f, 1}, "Police");
}

void VehicleCollisionHelper::StopPoliceChase()
{
    if (CityMinimap* map = engine::World::Find<CityMinimap>())
        map->RemoveItem(Owner());
    PoliceSirenSwitch(false);
    Owner().SetActive(false);
}

void VehicleCollisionHelper::PoliceSirenSwitch(bool isOn)
{
    if (policeSiren) {
        policeSiren->SetActive(isOn);
        // The engine layer: a car standing or cruising is drawn as one baked piece without its lights: the siren needs
        // it in parts.
        if (isOn)
            ShowCarInDetail(Owner(), true);
    }
    if (sirenAudio) {
        if (isOn)
            sirenAudio->Play();
        else
            sirenAudio->Stop();
    }
}

void VehicleCollisionHelper::TogglePoliceSiren()
{
    if (policeSiren)
        policeSiren->SetActive(!policeSiren->IsActive());
}

void VehicleCollisionHelper::ShowCarSpeedText(bool show)
{
    updateCarSpeedTxt = show;
    if (_carSpeedText)
        _carSpeedText.SetText("");
}

int VehicleCollisionHelper::ReturnCarSpeed() const
{
    return updateCarSpeedTxt && _carSpeedText ? ReturnPoliceCarSpeed() : 0;
}

int VehicleCollisionHelper::ReturnPoliceCarSpeed() const
{
    return _carRigidbody ? static_cast<int>(glm::length(_carRigidbody->Velocity()) * 3.6f) : 0;
}

bool VehicleCollisionHelper::IsVehicleMoving() const
{
    if (!_carRigidbody)
        return false;
    // The engine layer: a car of the traffic is carried along its lane, a body without a velocity of its own: its pace
    // is the lane's.
    if (_carRigidbody->IsKinematic())
        if (const TrafficCar* traffic = Owner().Get<TrafficCar>())
            return traffic->Speed() >= 0.1f;
    const float along = glm::dot(_carRigidbody->Velocity(), Owner().Forward());
    return along >= 0.1f || along <= -0.1f;
}

void VehicleCollisionHelper::StopTheCar(bool stop)
{
    if (_carRigidbody)
        _carRigidbody->SetKinematic(stop);
}

void VehicleCollisionHelper::AddDamageToCar()
{
    StartRoutine(Damage(0.5f));
}

// Only the car the player drives takes harm, never from the ground it runs on and never from a mere touch. That car
// is the one at the wheel now: a car keeps its drivable tag whoever sits in it, so the tag cannot tell. No player's
// object is captured when the car is made (_playerObject), a mend of an obvious fault: the town's cars are made before
// anyone drives them, when the player's object is the walking figure or none, so a capture then would never be the
// car and the player's own car would never take harm from a crash; the car driven at the moment of the crash is asked.
// The town's roads and pavements lie on one slab tagged "Ground", whose name is neither "road" nor "square sidewalk":
// without the tag, every bump of the wheels on it would cost the car health (an obvious fault mended).
void VehicleCollisionHelper::OnContact(const engine::Contact& contact)
{
    if (!contact.other)
        return;
    if (auto* person = contact.other->GetInParents<RagdollOnOff>())
        person->OnHitByCar(Owner());
    if (IsVehicleMoving() && contact.other->Tag() == "Player")
        return;
    const std::string& name = contact.other->Name();
    if (PlayerVehicle::Current() != &Owner() || !healthBar || engine::Contains(name, "square sidewalk") ||
        engine::Contains(name, "road") || contact.other->Tag() == "Ground" || contact.relativeSpeed < CrashSpeed)
        return;
    StartRoutine(Damage(0.5f));
}

engine::Routine VehicleCollisionHelper::Damage(float firstWait)
{
    if (_isCarDamaged)
        co_return;
    _isCarDamaged = true;
    co_await engine::Seconds(firstWait);
    const int loss = ProbabilityAndRandomizerService::RandomizerRandom().Next(10, 30);
    health = std::max(health - loss, 0);
    if (healthBar)
        healthBar->UpdateHealthBar(health);
    if (health < 1) {
        DisableCarDriving();
        co_return;
    }
    co_await engine::Seconds(3);
    if (healthBar)
        healthBar->FadeOutHolder(HealthBarFadeSeconds);
    _isCarDamaged = false;
}

// A wreck stands where it stopped, its bar blinking out. It is also told to the town (CarWrecked), which takes the
// driving controls off the screen, a mend of an obvious fault: the wreck answers no pedal, and controls left shown
// would take every press and do nothing.
void VehicleCollisionHelper::DisableCarDriving()
{
    StopTheCar(true);
    StartRoutine(Blink());
    CarWrecked.Raise(Owner());
}

engine::Routine VehicleCollisionHelper::Blink()
{
    for (int step = 0; step < 7; ++step) {
        if (healthBar)
            healthBar->ToggleShowHolder(step % 2 == 1);
        if (step < 6)
            co_await engine::Seconds(0.5f);
    }
}

void VehicleCollisionHelper::OpenCloseDoor(bool isEnteringCar)
{
    if (carDoor)
        StartRoutine(DoorSequence(isEnteringCar));
}

void VehicleCollisionHelper::OpenDoor()
{
    if (carDoor)
        StartRoutine(PoliceDoor());
}

engine::Routine VehicleCollisionHelper::DoorSequence(bool isEnteringCar)
{
    co_await engine::Seconds(0.25f);
    if (EnterOrExitCar* sounds = DrivenSounds())
        sounds->PlayOpenDoorSound();
    StartRoutine(Rotate(75, 1));
    co_await engine::Seconds(3.3f);
    StartRoutine(Rotate(-75, 1));
    co_await engine::Seconds(1);
    if (EnterOrExitCar* sounds = DrivenSounds())
        sounds->PlayCloseDoorSound();
    co_await engine::Seconds(0.5f);
    if (!isEnteringCar)
        co_return;
    if (EnterOrExitCar* sounds = DrivenSounds()) {
        sounds->PlayCarIgnitionSound();
        sounds->PlayEngineSound(true);
    }
}

engine::Routine VehicleCollisionHelper::PoliceDoor()
{
    co_await engine::Seconds(2);
    if (EnterOrExitCar* sounds = DrivenSounds())
        sounds->PlayOpenDoorSound();
    StartRoutine(Rotate(75, 1));
}

// A mend of an obvious fault: the door swings about the car's up, in the car's own frame, so that a car driving off or
// turning while it swings still closes it flush; quaternions are blended part by part, as a hinge this short allows.
engine::Routine VehicleCollisionHelper::Rotate(float degrees, float seconds)
{
    engine::Object* door = carDoor.Get();
    if (!door)
        co_return;
    const engine::Quat start = door->LocalRotation();
    const engine::Quat end = engine::Euler(0, degrees, 0) * start;
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Clock::DeltaTime()) {
        if (!carDoor)
            co_return;
        const float t = elapsed / seconds;
        carDoor->SetLocalRotation(glm::normalize(start * (1 - t) + end * t));
        co_await engine::NextFrame();
    }
    if (carDoor)
        carDoor->SetLocalRotation(end);
}

void VehicleFrontTrigger::OnEnable()
{
    if (engine::Collider* trigger = Owner().Get<engine::Collider>())
        trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const auto& other) { OnEntered(other); });
}

void VehicleFrontTrigger::Start()
{
    GetComponents();
}

void VehicleFrontTrigger::GetComponents()
{
    if (engine::Object* root = CarRoot())
        if (engine::SpawnedMark* spawned = root->GetInParents<engine::SpawnedMark>())
            _spawnedEntity = *spawned;
}

engine::Object* VehicleFrontTrigger::CarRoot() const
{
    engine::Object* parent = carMesh ? carMesh->Owner().Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

bool VehicleFrontTrigger::ShouldHonkAt(const engine::Object& other) const
{
    return engine::Contains(other.Name(), "Player") && !_spawnedEntity && !isBrakeLightsOn && !IsPlayersCar();
}

void VehicleFrontTrigger::OnEntered(const engine::Handle<engine::Collider>& other)
{
    if (other && ShouldHonkAt(other->Owner()))
        PlayHornSound();
}

void VehicleFrontTrigger::PlayHornSound()
{
    GetHornSoundIfNeeded();
    if (hornSound && hornSound->Get<engine::AudioSource>())
        SoundService::Instance().PlaySoundFromGameObjectAudioSourceOnce(*hornSound);
}

// The car's own horn, a mend of an obvious fault; a trigger on no car takes the scene's. The scene's "HornSound" is the
// player's own horn among the driven car's sounds, and every car here is built with a horn of its own, so a traffic car
// honks from where it stands rather than through the player's, which would sound from the player's car.
void VehicleFrontTrigger::GetHornSoundIfNeeded()
{
    if (hornSound)
        return;
    engine::Object* root = CarRoot();
    if (engine::Object* found = root ? root->FindDescendant("HornSound") : engine::World::FindByName("HornSound"))
        hornSound = *found;
}

bool VehicleFrontTrigger::IsPlayersCar() const
{
    const engine::Object* root = CarRoot();
    const VehicleCollisionHelper* helper = root ? root->Get<VehicleCollisionHelper>() : nullptr;
    if (!helper)
        return false;
    return helper->isPersonThrownOut || !root->Get<TrafficCar>();
}

// The engine layer: the brake lights are a mesh of their own, so they brighten in place: our meshes have one material
// each, with no slot among several to swap a lit look into.
void VehicleFrontTrigger::TurnBrakeLightsOn(bool isON)
{
    if (!carMesh)
        return;
    carMesh->material.glow = isON ? 1.f : 0.12f;
    isBrakeLightsOn = isON;
}

} // namespace TOVRENNA_FILES::Scripts
