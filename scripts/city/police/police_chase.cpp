#include "scripts/city/police/police_chase.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/quest/message_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/stage/stage_cast.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

auto& Random()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

using Wave = engine::Tone::Wave;

// A chase tune: a bar of two seconds that loops, a low pulse under two rising stabs.
std::vector<engine::Tone> ChaseBar(float root, float stab, float beat)
{
    std::vector<engine::Tone> tones;
    for (float at = 0; at < 2 - beat / 2; at += beat)
        tones.push_back({Wave::Reed, at, beat * 0.8f, root, root, 0.16f});
    tones.push_back({Wave::Bell, 0, 0.5f, stab, stab * 1.06f, 0.07f});
    tones.push_back({Wave::Bell, 1, 0.5f, stab * 1.2f, stab * 1.26f, 0.07f});
    return tones;
}

const engine::AudioClip ChaseTunes[] = {
    {"Audio/Police/ChaseDrive", ChaseBar(73.4f, 587, 0.25f)},
    {"Audio/Police/ChaseRush", ChaseBar(82.4f, 659, 1.f / 6)},
};

} // namespace

RHDGameController* RHDGameController::Instance()
{
    if (RHDGameController* found = engine::World::Find<RHDGameController>())
        return found;
    HUDScript* hud = HUDScript::Instance();
    return hud ? &Object::Create("RHDGameController", &hud->Owner()).Add<RHDGameController>() : nullptr;
}

void RHDGameController::Awake()
{
    engine::Clock::SetTimeScale(1);
    if (!engine::World::Find<PoliceSoundsManager>())
        Object::Create("PoliceSoundsManager", &Owner()).Add<PoliceSoundsManager>();
}

void RHDGameController::Start()
{
    for (const engine::Widget& part : {gameOverCanvas, pauseCanvas, gameCanvas, steeringWheel})
        if (part)
            part.SetVisible(false);
}

void RHDGameController::StartGame()
{
    if (gameCanvas) {
        gameCanvas.SetVisible(true);
        if (!readyGoEffect.empty())
            gameCanvas.Spawn(readyGoEffect);
    }
    gameStarted = true;
    if (scorePerSecond > 0)
        StartRoutine([](RHDGameController& panel) -> Routine {
            co_await engine::Seconds(panel.startDelay);
            for (;;) {
                panel.ScorePerSecond();
                co_await engine::Seconds(1);
            }
        }(*this));
    if (steeringWheel)
        steeringWheel.SetVisible(true);
}

void RHDGameController::ChangeScore(int change)
{
    score += change;
    if (scoreText)
        scoreText.SetText(std::to_string(score));
}

void RHDGameController::ScorePerSecond()
{
    ChangeScore(scorePerSecond);
}

void RHDGameController::SetScoreMultiplier(int multiplier)
{
    scoreMultiplier = multiplier;
}

void RHDGameController::ChangeHealth(float) {}

void RHDGameController::Pause(bool showMenu)
{
    isPaused = true;
    engine::Clock::SetTimeScale(0);
    if (showMenu) {
        if (pauseCanvas)
            pauseCanvas.SetVisible(true);
        if (gameCanvas)
            gameCanvas.SetVisible(false);
    }
}

void RHDGameController::Unpause()
{
    isPaused = false;
    engine::Clock::SetTimeScale(1);
    if (pauseCanvas)
        pauseCanvas.SetVisible(false);
    if (gameCanvas)
        gameCanvas.SetVisible(true);
}

void RHDGameController::GameOver(float delay)
{
    StartRoutine(GameOverAfter(delay));
}

Routine RHDGameController::GameOverAfter(float delay)
{
    isGameOver = true;
    co_await engine::Seconds(delay);
    for (const engine::Widget& part : {pauseCanvas, gameCanvas})
        if (part)
            part.SetVisible(false);
    engine::Preferences::SetInt(moneyPreferenceKey, engine::Preferences::GetInt(moneyPreferenceKey) + score);
    if (!gameOverCanvas)
        co_return;
    gameOverCanvas.SetVisible(true);
    gameOverCanvas.Find("Base").Find("TextScore").SetText("SCORE " + std::to_string(score));
    if (score > highScore) {
        highScore = score;
        engine::Preferences::SetInt(engine::World::SceneName() + "HighScore", score);
    }
    gameOverCanvas.Find("Base").Find("TextHighScore").SetText("HIGH SCORE " + std::to_string(highScore));
    if (soundSource && soundGameOver) {
        soundSource->SetPitch(1);
        soundSource->PlayOneShot(soundGameOver);
    }
}

void RHDGameController::Restart()
{
    engine::World::LoadScene(engine::World::SceneName());
}

void RHDGameController::MainMenu()
{
    engine::World::LoadScene(mainMenuLevelName);
}

void PoliceSoundsManager::Awake()
{
    for (const engine::AudioClip& tune : ChaseTunes) {
        Object& holder = Object::Create("PoliceChaseSound", &Owner());
        policeChaseSoundsObjs.push_back(holder.Add<engine::AudioSource>(&tune, true));
    }
    VehicleCollisionHelper::PoliceCarSetUp.Subscribe(*this,
                                                     [this](VehicleCollisionHelper&) { PlayPoliceChaseSound(); });
}

void PoliceSoundsManager::PlayPoliceChaseSound()
{
    StartRoutine(PlayAfterASecond());
}

Routine PoliceSoundsManager::PlayAfterASecond()
{
    co_await engine::Seconds(1);
    if (policeChaseSoundsObjs.empty())
        co_return;
    const int drawn = Random().Next(0, static_cast<int>(policeChaseSoundsObjs.size()));
    _carEngineAudioSource = policeChaseSoundsObjs[drawn];
    if (_carEngineAudioSource)
        _carEngineAudioSource->Play();
}

std::vector<Object*> RHDGameController::Candidates() const
{
    std::vector<Object*> cars;
    for (TrafficCar* traffic : TrafficSystem::AllVehicles())
        if (engine::Contains(traffic->Owner().Name(), "Police") && &traffic->Owner() != PlayerVehicle::Current())
            cars.push_back(&traffic->Owner());
    return cars;
}

Object* RHDGameController::ReturnClosestPoliceCar() const
{
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    Object* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Vec3 from = PlayerVehicle::Current() ? PlayerVehicle::Current()->Position()
                      : player                 ? player->Owner().Position()
                                               : Vec3(0);
    for (Object* car : Candidates())
        if (const float away = glm::distance(car->Position(), from); away < best) {
            best = away;
            nearest = car;
        }
    return nearest;
}

// Seen when a corner of its body lies inside the main camera's picture.
bool RHDGameController::ICanSee(const Object& car)
{
    const Object* lens = engine::World::FindByTag("MainCamera");
    const engine::Camera* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    const engine::Collider* body = car.Get<engine::Collider>();
    if (!camera || !body)
        return false;
    const engine::ColliderShape& shape = body->Shape();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const auto seen = camera->WorldToPicture(car.ToWorld(shape.centre + sign * shape.size / 2.f), 390.f / 844);
        if (seen && seen->x >= 0 && seen->x <= 1 && seen->y >= 0 && seen->y <= 1)
            return true;
    }
    return false;
}

void RHDGameController::MakeChase(Object& car, bool hasSeenPlayer, bool leavesTraffic)
{
    car.SetName("PoliceCar_Chase");
    if (leavesTraffic)
        if (TrafficCar* traffic = car.Get<TrafficCar>())
            traffic->StopDriving();
    if (VehicleCollisionHelper* helper = car.Get<VehicleCollisionHelper>()) {
        helper->isPoliceCar = true;
        helper->SetupPoliceCar();
    }
    RHDCar* chaser = car.Get<RHDCar>();
    if (!chaser) {
        chaser = &car.Add<RHDCar>();
        chaser->SetEnabled(false);
    }
    chaser->avoidObstacles = true;
    chaser->policeHasDetectedPlayer = hasSeenPlayer;
    chaser->SetEnabled(true);
    car.SetActive(true);
}

// With neither a traffic police car nor a spare one there is nobody to chase the player, and no chase is marked.
void RHDGameController::StartPoliceChase()
{
    if (gameStarted || PlayerVehicle::IsOnDrivingExam())
        return;
    if (Object* car = ReturnClosestPoliceCar()) {
        gameStarted = true;
        MakeChase(*car, false, true);
    } else if (backupPoliceCar) {
        gameStarted = true;
        MakeChase(*backupPoliceCar, false, false);
    }
}

void RHDGameController::StartPoliceChaseWithCurrentPoliceCar(Object& policeCar)
{
    gameStarted = true;
    MakeChase(policeCar, true, true);
}

void RHDGameController::StartPoliceChaseIfPoliceCarIsInScene()
{
    const std::vector<Object*> cars = Candidates();
    if (!cars.empty() && ICanSee(*cars.front()))
        MakeChase(*cars.front(), false, true);
}

void RHDCar::Awake()
{
    carRigidBody = Owner().Get<engine::RigidBody>();
}

engine::Object* RHDCar::Player() const
{
    if (Object* car = PlayerVehicle::Current())
        return car;
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    return player ? &player->Owner() : nullptr;
}

void RHDCar::Start()
{
    chaseTarget = Player();
    chaseAngle =
        chaseAngleRange.x + static_cast<float>(Random().NextDouble()) * (chaseAngleRange.y - chaseAngleRange.x);
    speed += static_cast<float>(Random().NextDouble()) * speedVariation;
    StartRoutine(CheckIfPlayerIsDrivingOrWalking());
    if (!policeHasDetectedPlayer)
        MoveWitoutPhysics();
    else
        MoveWithPhysics();
    StartRoutine(StopPoliceChaseIfNeeded());
    StartRoutine(DetectIfPoliceHasSeenPlayer());
    StartRoutine(DetectIfFalling());
    if (carRigidBody)
        carRigidBody->Contacted.Subscribe(*this, [this](const engine::Contact& contact) { OnContact(contact); });
}

void RHDCar::MoveWitoutPhysics()
{
    sliding = true;
    if (RVVehicleController* controller = Owner().Get<RVVehicleController>()) {
        controller->driveDir = 0;
        controller->SetEnabled(false);
    }
    if (carRigidBody)
        carRigidBody->SetKinematic(true);
}

void RHDCar::MoveWithPhysics()
{
    sliding = false;
    if (RVVehicleController* controller = Owner().Get<RVVehicleController>()) {
        controller->SetEnabled(true);
        controller->manualMode = true;
        controller->driveDir = 1;
    }
    if (carRigidBody)
        carRigidBody->SetKinematic(false);
}

Routine RHDCar::CheckIfPlayerIsDrivingOrWalking()
{
    for (;;) {
        co_await engine::Seconds(2);
        Object* player = Player();
        if (player && chaseTarget.Get() != player) {
            chaseTarget = player;
            speed = PlayerVehicle::Current() ? 18.f : 6.f;
        }
    }
}

Routine RHDCar::DetectIfPoliceHasSeenPlayer()
{
    for (;;) {
        co_await engine::Seconds(1);
        Object* player = Player();
        if (!player)
            continue;
        distance = glm::distance(Owner().Position(), player->Position());
        if (distance < 40)
            MoveWithPhysics();
        SlowDownPoliceCarIfNeeded();
        const float reach = PlayerVehicle::Current() ? 15.f : 20.f;
        if (distance < reach) {
            policeEscapedCount = 0;
            policeStuckCounter = 0;
            policeHasDetectedPlayer = true;
        }
        StopPoliceCar(distance < reach);
        if (const engine::RigidBody* body = PlayerVehicle::Current() ? player->Get<engine::RigidBody>() : nullptr)
            if (body->IsKinematic())
                StopPoliceCar(true);
    }
}

// Never faster than the player's car when close behind it.
void RHDCar::SlowDownPoliceCarIfNeeded()
{
    Object* car = PlayerVehicle::Current();
    if (!car || distance >= 10)
        return;
    const VehicleCollisionHelper* mine = Owner().Get<VehicleCollisionHelper>();
    const VehicleCollisionHelper* theirs = car->Get<VehicleCollisionHelper>();
    RVVehicleController* controller = Owner().Get<RVVehicleController>();
    if (!mine || !theirs || !controller || !carRigidBody)
        return;
    if (mine->ReturnPoliceCarSpeed() > theirs->ReturnCarSpeed()) {
        carRigidBody->SetKinematic(true);
        controller->GasButton_Up();
        controller->BreakButton_Down();
    } else {
        carRigidBody->SetKinematic(false);
        controller->driveDir = 1;
    }
}

void RHDCar::StopPoliceCar(bool stop)
{
    RVVehicleController* controller = Owner().Get<RVVehicleController>();
    if (stop) {
        const Object* target = chaseTarget.Get();
        const VehicleCollisionHelper* theirs = target ? target->Get<VehicleCollisionHelper>() : nullptr;
        if (theirs && theirs->ReturnCarSpeed() > 20)
            return;
        if (controller && controller->IsEnabled()) {
            if (carRigidBody)
                carRigidBody->SetKinematic(true);
            controller->driveDir = 0;
        }
        steering = false;
    } else {
        if (controller && controller->IsEnabled()) {
            if (carRigidBody)
                carRigidBody->SetKinematic(false);
            controller->driveDir = 1;
        }
        steering = true;
    }
}

Routine RHDCar::DetectIfFalling()
{
    for (;;) {
        co_await engine::Seconds(1);
        if (Owner().Position().y < -1)
            Owner().SetPosition({Owner().Position().x, 0.1f, Owner().Position().z});
        if (distance > 60)
            ++policeStuckCounter;
        if (policeStuckCounter >= 60 && chaseTarget) {
            policeStuckCounter = 0;
            const float r = static_cast<float>(Random().Next(20, 50));
            Owner().SetPosition({chaseTarget->Position().x + r, 0.1f, chaseTarget->Position().z + r});
        } else if (!chaseTarget) {
            chaseTarget = Player();
        }
    }
}

Routine RHDCar::StopPoliceChaseIfNeeded()
{
    for (;;) {
        co_await engine::Seconds(3);
        if (!policeHasDetectedPlayer || policeBustedCount > 119)
            continue;
        policeEscapedCount += 3;
        if (policeEscapedCount >= 120) {
            Escaped();
            co_return;
        }
        if (!steering)
            CallOutOfficers();
    }
}

void RHDCar::Update()
{
    RHDGameController* chase = RHDGameController::Instance();
    if (!chase || !chase->gameStarted || engine::Clock::TimeScale() == 0 || escaped)
        return;
    const float seconds = engine::Clock::DeltaTime();
    if (sliding)
        Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * speedMultiplier * seconds);
    if (steering)
        Steer();
}

// Round whatever is close ahead, else towards the target: the turn is the car's own steering when it drives, and
// its heading when it slides.
void RHDCar::Steer()
{
    float turn = 0;
    bool avoiding = false;
    if (avoidObstacles) {
        const Vec3 start = Owner().Position() + Vec3(0, 0.6f, 0);
        const Vec3 ahead = Owner().Forward();
        const Vec3 side = Owner().Right() * (0.5f * detectAngle);
        const auto isOwn = [this](const Object* part) {
            for (; part; part = part->Parent())
                if (part == &Owner())
                    return true;
            return false;
        };
        const auto blocked = [&](Vec3 from) {
            for (const engine::RayHit& hit : engine::Physics::RaycastAll(from, ahead, detectDistance + 2.5f))
                if (hit.collider && !isOwn(&hit.collider->Owner()) && hit.collider->Owner().Tag() != "Ground" &&
                    hit.collider->Owner().Tag() != "Player")
                    return true;
            return false;
        };
        if (blocked(start + side)) {
            turn = -1;
            avoiding = true;
        } else if (blocked(start - side)) {
            turn = 1;
            avoiding = true;
        }
    }
    if (!avoiding && chaseTarget) {
        Vec3 toward = chaseTarget->Position() - Owner().Position();
        toward.y = 0;
        const Vec3 forward = Owner().Forward();
        const float angle =
            glm::degrees(std::acos(std::clamp(glm::dot(engine::Normalized(toward), forward), -1.f, 1.f)));
        if (angle > chaseAngle) {
            const float side = glm::cross(forward, engine::Normalized(toward)).y;
            turn = side > 0.05f ? 1.f : side < -0.05f ? -1.f : 0.f;
            if (angle > 150)
                turn = 1;
        }
    }
    if (RVVehicleController* controller = Owner().Get<RVVehicleController>(); controller && !sliding) {
        controller->inputValueSteer = turn;
    } else if (turn != 0) {
        Owner().SetRotation(engine::Euler(0, turn * rotateSpeed * engine::Clock::DeltaTime(), 0) * Owner().Rotation());
    } else if (chaseTarget) {
        const Vec3 toward = chaseTarget->Position() - Owner().Position();
        Owner().SetRotation(glm::slerp(Owner().Rotation(), engine::LookRotation({toward.x, 0, toward.z}),
                                       std::min(1.f, 1.5f * engine::Clock::DeltaTime())));
    }
}

void RHDCar::OnContact(const engine::Contact& contact)
{
    RHDGameController* chase = RHDGameController::Instance();
    if (!chase || !chase->gameStarted || !contact.other || contact.other.Get() != PlayerVehicle::Current())
        return;
    if (policeBustedCount >= 300)
        return;
    ++policeBustedCount;
    chase->gameStarted = false;
    if (policeBustedCount >= 300)
        return Busted();
    const VehicleCollisionHelper* theirs = contact.other->Get<VehicleCollisionHelper>();
    StartRoutine(WaitSomeTime(theirs && theirs->ReturnCarSpeed() != 0 ? 0.5f : 1.75f));
}

Routine RHDCar::WaitSomeTime(float seconds)
{
    co_await engine::Seconds(seconds);
    if (carRigidBody)
        carRigidBody->SetKinematic(false);
    if (RHDGameController* chase = RHDGameController::Instance())
        chase->gameStarted = true;
}

// Out of the car, beside it, the officers make for the player; one that reaches a stopped car makes the arrest.
void RHDCar::CallOutOfficers()
{
    if (!officers.empty() || !CharacterService::GET_MainCharacterData())
        return;
    for (int index = 0; index < 2; ++index) {
        const auto person = LifeDataService::CreateRandomTovrennaCharacter(
            Random().Next(25, 55), LifeDataService::GenerateRandomGender(),
            CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode(), "");
        NPCCharacter& officer = NPCCharacter::Spawn(person, Owner().Parent(), NPCType::Police);
        DressForRole(officer, NPCType::Police);
        officer.Owner().SetName(fmt::format("PoliceShooterAI{}", index + 1));
        const float step = static_cast<float>(Random().Next(4, 8));
        officer.Owner().SetPosition({Owner().Position().x + step, Owner().Position().y, Owner().Position().z});
        officers.push_back(&officer.Owner().Add<PoliceOfficer>());
    }
}

void RHDCar::Busted()
{
    if (VehicleCollisionHelper* helper = Owner().Get<VehicleCollisionHelper>()) {
        helper->StopTheCar(true);
        helper->PoliceSirenSwitch(false);
    }
    engine::MessageBus::Send(PoliceChaseBusted, PoliceChaseBusted);
    SupportPopup::LoadAndShowSupportPopupInfo(
        "Arrested", "However, jail is closed for reconstruction. So we will let you go this time.");
    if (CityMinimap* map = engine::World::Find<CityMinimap>())
        map->RemoveItem(Owner());
}

void RHDCar::Escaped()
{
    escaped = true;
    engine::MessageBus::Send(PoliceChaseEscaped, PoliceChaseEscaped);
    if (CityMinimap* map = engine::World::Find<CityMinimap>())
        map->RemoveItem(Owner());
    SetEnabled(false);
    if (VehicleCollisionHelper* helper = Owner().Get<VehicleCollisionHelper>())
        helper->StopPoliceChase();
}

} // namespace TOVRENNA_FILES::Scripts
