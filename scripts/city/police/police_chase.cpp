#include "scripts/city/police/police_chase.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/quest/message_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"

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

// Our town is built by code, not loaded from a scene that holds the chase controller: the controller is made under
// the HUD on its first use in the town, in place of the one placed there. Outside the town, with no HUD, there is none,
// and every caller does nothing.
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
    if (const PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        _playerObject = &player->GetPlayerObject();
    // The chase sounds' manager is made with the controller, as the town that holds one is built by code.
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
    // The game plays with a copy of the player's car, tagged as the player's; the original stays where it stands.
    if (playerObject)
        if (Object* copy = engine::Prefab::Copy(playerObject->Owner())) {
            copy->SetTag("Player");
            playerObject = copy->Get<RHDCar>();
        }
    // The ready-go effect is a screen template, made inside the game panel: without a panel bound there is nowhere
    // for it to show, and it is skipped as every unbound part of the panel is.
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
    // The on-screen wheel is for a phone's or a tablet's thumbs; a desktop steers by its keys.
    if (steeringWheel && engine::Window::IsHandheld())
        steeringWheel.SetVisible(true);
}

void RHDGameController::ChangeScore(int change)
{
    score += change;
    if (!scoreText)
        return;
    scoreText.SetText(std::to_string(score));
    if (scoreTextAnimation)
        StartRoutine(scoreTextAnimation(scoreText));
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
        holder.Add<engine::AudioSource>(&tune, true);
        policeChaseSoundsObjs.emplace_back(holder);
    }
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
    const Handle<Object>& chosen = policeChaseSoundsObjs[drawn];
    _carEngineAudioSource = chosen ? chosen->Get<engine::AudioSource>() : nullptr;
    if (_carEngineAudioSource)
        _carEngineAudioSource->Play();
}

// The police car the player drives is the one car our engine calls the player's (PlayerVehicle::Current), which stands
// in for the layer "Player" that the car is put on.
std::vector<Object*> RHDGameController::Candidates() const
{
    std::vector<Object*> cars;
    for (TrafficCar* traffic : TrafficSystem::AllVehicles())
        if (engine::Contains(traffic->Owner().Name(), "Police") && &traffic->Owner() != PlayerVehicle::Current())
            cars.push_back(&traffic->Owner());
    return cars;
}

// Measured from the car being driven, when there is one: in our engine the figure does not ride in the car but waits
// hidden where the drive began, so the player's own object would measure from the wrong part of town.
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

// Seen when the axis-aligned bounds of its box meet the main camera's view: the bounds are out of sight only when all
// eight of their corners lie beyond one and the same of the view's six sides.
bool RHDGameController::ICanSee(const Object& car)
{
    const Object* lens = engine::World::FindByTag("MainCamera");
    const engine::Camera* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    const engine::Collider* body = car.Get<engine::Collider>();
    if (!camera || !body || body->Shape().kind != engine::ColliderShape::Kind::Box)
        return false;
    const engine::ColliderShape& shape = body->Shape();
    Vec3 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 at = car.ToWorld(shape.centre + sign * shape.size / 2.f);
        lowest = glm::min(lowest, at);
        highest = glm::max(highest, at);
    }
    // The view's sides are those of the picture the camera fills; a camera not yet shown anywhere has the phone's.
    float aspect = 390.f / 844;
    if (camera->ShownIn())
        if (const engine::ScreenRect picture = camera->PictureRect(); picture.height > 0)
            aspect = picture.width / picture.height;
    const float slope = std::tan(glm::radians(camera->fieldOfView) / 2);
    const engine::Vec2 half(slope * aspect, slope);
    const engine::Quat toCamera = glm::inverse(lens->Rotation());
    std::array<int, 6> beyond{};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at(corner & 1 ? highest.x : lowest.x, corner & 2 ? highest.y : lowest.y,
                      corner & 4 ? highest.z : lowest.z);
        const Vec3 seen = toCamera * (at - lens->Position());
        beyond[0] += seen.z < camera->nearClip;
        beyond[1] += seen.z > camera->farClip;
        beyond[2] += seen.x < -seen.z * half.x;
        beyond[3] += seen.x > seen.z * half.x;
        beyond[4] += seen.y < -seen.z * half.y;
        beyond[5] += seen.y > seen.z * half.y;
    }
    return std::ranges::none_of(beyond, [](int count) { return count == 8; });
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
        // Our cars are built by code, and a car of the traffic carries no chasing part until it is set up to chase:
        // the part is added here, disabled as a template's would be, with the values a police car's template gives
        // it. A police car of the town hunts the player alone, and looks far enough ahead to steer round a parked car.
        chaser = &car.Add<RHDCar>();
        chaser->SetEnabled(false);
        chaser->isPoliceCar = true;
        chaser->chaseOtherCars = false;
        chaser->detectDistance = 5.5f;
    }
    chaser->avoidObstacles = true;
    if (hasSeenPlayer)
        chaser->policeHasDetectedPlayer = true;
    chaser->SetEnabled(true);
    // The spare car stands ready where it was placed; a car of the traffic is brought into the scene.
    if (leavesTraffic)
        car.SetActive(true);
}

// With neither a traffic police car nor a spare one there is nobody to chase the player, and no chase is marked.
void RHDGameController::StartPoliceChase()
{
    if (gameStarted || DrivingTestManager::isDrivingExam())
        return;
    playerObject = _playerObject ? _playerObject->Get<RHDCar>() : nullptr;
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
    vehicleController = Owner().Get<RVVehicleController>();
}

// The one controller of every chasing car, looked up by the first that needs it and again when the reference is
// missing, as the city's components find each other: a controller made later in the visit is found then.
RHDGameController* RHDCar::GameController()
{
    if (!gameController)
        gameController = RHDGameController::Instance();
    return gameController.Get();
}

// The car's own vehicle physics, taken as the component is made; a car whose physics was switched on after that (a car
// of the traffic given its vehicle physics as it is set up to chase) is looked at again.
RVVehicleController* RHDCar::VehicleController()
{
    if (!vehicleController)
        vehicleController = Owner().Get<RVVehicleController>();
    return vehicleController.Get();
}

// The player object, looked up at each use in place of the one taken as the component is made: in our engine the
// figure does not ride in the car, it waits hidden where the drive began, so while the player drives the player
// object is the driven car, and otherwise the figure.
engine::Object* RHDCar::Player() const
{
    if (Object* car = PlayerVehicle::Current())
        return car;
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    return player ? &player->Owner() : nullptr;
}

void RHDCar::Start()
{
    RHDGameController* chase = GameController();
    // Only a player object that can itself chase is a target from the start; the player on foot or at the wheel of an
    // ordinary car is taken up by the first height check, a second later.
    if (chaseOtherCars)
        ChooseTarget();
    else if (!chaseTarget && chase && chase->gameStarted && chase->playerObject)
        chaseTarget = chase->playerObject->Owner();
    if (chase && chase->playerObject.Get() != this) {
        chaseAngle =
            chaseAngleRange.x + static_cast<float>(Random().NextDouble()) * (chaseAngleRange.y - chaseAngleRange.x);
        speed += static_cast<float>(Random().NextDouble()) * speedVariation;
        StartRoutine(CheckIfPlayerIsDrivingOrWalking());
    }
    if (!isPoliceCar)
        return;
    isChasing = true;
    if (leftWheel && rightWheel) {
        leftWheel->SetActive(false);
        rightWheel->SetActive(false);
    }
    // A car that has already seen the player drives under physics from its start. The engine layer: our cars are
    // built by code, with no template to hold the mass, damping and forward drive of physics driving, so that car is
    // given them here, as a later sighting would give them.
    if (!policeHasDetectedPlayer)
        MoveWitoutPhysics();
    else
        MoveWithPhysics();
    GetPoliceShooterAI();
    StartRoutine(StopPoliceChaseIfNeeded());
    StartRoutine(DetectIfPoliceHasSeenPlayer());
    StartRoutine(DetectIfFalling());
    if (carRigidBody)
        carRigidBody->Contacted.Subscribe(*this, [this](const engine::Contact& contact) { OnContact(contact); });
}

bool RHDCar::IsChasing() const
{
    return isChasing && !escaped && Owner().IsActiveInScene();
}

void RHDCar::ChooseTarget()
{
    const std::vector<RHDCar*> cars = engine::World::FindAll<RHDCar>();
    if (cars.empty())
        return;
    const int drawn = Random().Next(0, static_cast<int>(cars.size()));
    chaseTarget = cars[drawn]->Owner();
}

bool RHDCar::HasColliders(const Object& object)
{
    for (const engine::Collider* collider : object.GetAllInChildren<engine::Collider>())
        if (collider->Shape().kind != engine::ColliderShape::Kind::Sphere)
            return true;
    return false;
}

void RHDCar::MoveWitoutPhysics()
{
    sliding = true;
    if (RVVehicleController* controller = VehicleController()) {
        controller->driveDir = 0;
        controller->SetEnabled(false);
    }
    if (carRigidBody) {
        carRigidBody->SetKinematic(true);
        carRigidBody->SetAngularDamping(0.05f);
        carRigidBody->SetMass(1);
        carRigidBody->SetLinearDamping(0);
    }
}

void RHDCar::MoveWithPhysics()
{
    sliding = false;
    if (RVVehicleController* controller = VehicleController()) {
        controller->SetEnabled(true);
        controller->manualMode = true;
        controller->driveDir = 1;
    }
    if (carRigidBody) {
        carRigidBody->SetKinematic(false);
        carRigidBody->SetAngularDamping(3);
        carRigidBody->SetMass(1200);
        carRigidBody->SetLinearDamping(0.001f);
    }
}

Routine RHDCar::CheckIfPlayerIsDrivingOrWalking()
{
    for (;;) {
        co_await engine::Seconds(2);
        Object* player = Player();
        if (isPoliceCar && chaseTarget && player && chaseTarget.Get() != player) {
            chaseTarget = player;
            speed = PlayerVehicle::Current() ? 18.f : 6.f;
        } else if (RHDGameController* chase = GameController(); !chaseTarget && chase && chase->playerObject) {
            chaseTarget = chase->playerObject->Owner();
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
    RVVehicleController* controller = VehicleController();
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

// Stopped beside the player, the car stops steering too; its checks go on.
void RHDCar::StopPoliceCar(bool stop)
{
    RVVehicleController* controller = VehicleController();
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
        SetEnabled(false);
    } else {
        if (controller && controller->IsEnabled()) {
            if (carRigidBody)
                carRigidBody->SetKinematic(false);
            controller->driveDir = 1;
        }
        SetEnabled(true);
    }
}

// The height rule puts the car at 0.1 each second, the height of the original's road. Our cars stand with their origin
// on our road at 0, so lifting every car to 0.1 each second would leave a stopped one hovering and bounce a driven
// one on its springs; only a car that has fallen through the road is lifted back to 0.1.
Routine RHDCar::DetectIfFalling()
{
    for (;;) {
        co_await engine::Seconds(1);
        if (Owner().Position().y < -1)
            Owner().SetPosition({Owner().Position().x, 0.1f, Owner().Position().z});
        if (distance > 60)
            ++policeStuckCounter;
        if (policeStuckCounter >= 60 && chaseTarget) {
            // A minute far off puts the car back near the player, as far along both ground axes (target + r). An
            // obvious fault mended: that one spot can lie off the town or inside a building, where the car fell out of
            // the world or stood stuck for good. So another of the four spots at the same distance is taken when the
            // first is not open road, and with none open the count stays and the car tries again a second later.
            const float r = static_cast<float>(Random().Next(20, 50));
            const Vec3 at = chaseTarget->Position();
            for (const engine::Vec2 side :
                 {engine::Vec2(1, 1), engine::Vec2(-1, 1), engine::Vec2(1, -1), engine::Vec2(-1, -1)})
                if (const Vec3 spot(at.x + side.x * r, 0.1f, at.z + side.y * r); IsOpenGround(spot)) {
                    policeStuckCounter = 0;
                    Owner().SetPosition(spot);
                    break;
                }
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
            StopPoliceChase();
            co_return;
        }
        // Once the player has been seen, the car lets its officers out wherever it is.
        ShowPoliceShooterAI(true);
    }
}

void RHDCar::Update()
{
    RHDGameController* chase = GameController();
    if (!isPoliceCar || !chase || !chase->gameStarted || engine::Clock::TimeScale() == 0 || escaped ||
        chase->playerObject.Get() == this)
        return;
    if (chaseOtherCars && Random().NextDouble() < changeTargetChance)
        ChooseTarget();
    if (sliding)
        Owner().SetPosition(Owner().Position() +
                            Owner().Forward() * speed * speedMultiplier * engine::Clock::DeltaTime());

    float direction = 0;
    bool avoiding = false;
    if (avoidObstacles) {
        const Vec3 start = Owner().Position() + Vec3(0, 0.2f, 0);
        const Vec3 side = Owner().Right() * (0.5f * detectAngle);
        if (SeesObstacle(start + side)) {
            direction = -1;
            avoiding = true;
        } else if (SeesObstacle(start - side)) {
            direction = 1;
            avoiding = true;
        }
    }
    // The turn is measured to the chase target, not to targetPosition, which nothing sets while a chase runs (it stays
    // the scene's origin): which of the two the turn follows is left open, and a car that measured its turn to the
    // origin would turn at the pace meant for a far-off target while its target is close beside it.
    if (!avoiding && chaseTarget) {
        Vec3 toward = chaseTarget->Position() - Owner().Position();
        toward.y = 0;
        const Vec3 forward = Owner().Forward();
        const float angle =
            glm::degrees(std::acos(std::clamp(glm::dot(engine::Normalized(toward), forward), -1.f, 1.f)));
        if (angle > chaseAngle) {
            const float side = glm::cross(forward, engine::Normalized(toward)).y;
            direction = side > 0.5f ? 1.f : side < -0.5f ? -1.f : 0.f;
        }
    }
    Rotate(direction, avoiding);
    if (!chase->groundObject || !chase->groundObject->IsActiveInScene())
        DetectGround();
}

// Nothing stands on the road there: the first thing a ray from above meets is the ground.
bool RHDCar::IsOpenGround(Vec3 spot)
{
    RHDGameController* chase = GameController();
    const auto hit = engine::Physics::Raycast(spot + Vec3(0, 10, 0), -engine::Axis::Up, 20,
                                              chase ? chase->groundLayer : engine::AllLayers);
    return hit && hit->collider && hit->collider->Owner().Tag() == "Ground";
}

// What the obstacle rays count: anything solid but a ball, and any other car that could chase.
bool RHDCar::SeesObstacle(Vec3 from) const
{
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(from, Owner().Forward(), detectDistance)) {
        if (!hit.collider)
            continue;
        Object* other = &hit.collider->Owner();
        while (other->Parent() && !other->Get<engine::RigidBody>() && !other->Get<RHDCar>())
            other = other->Parent();
        if (other == &Owner())
            continue;
        if (HasColliders(*other) || other->Get<RHDCar>())
            return true;
    }
    return false;
}

// A sliding car turns its heading: avoiding, it swings at rotateSpeed; chasing, it eases round to face its target.
// A car under physics turns by its own steering instead. Our physics keeps the heading of a body it carries: a turn of
// the car's object is overwritten by the body at the next step (only a move of more than a centimetre is handed to the
// body), so the turns of the rule would not turn the car at all. The steering stands in for them: the avoiding turn's
// direction, or the chase turn's, which eases round towards the target on whichever side it lies, so any side beyond
// chaseAngle is steered to, and a target behind (past 150 degrees, where the side flips from frame to frame) by the
// right.
void RHDCar::Rotate(float direction, bool avoiding)
{
    const float seconds = engine::Clock::DeltaTime();
    for (const Handle<Object>& wheel : wheels)
        if (wheel)
            wheel->SetLocalRotation(wheel->LocalRotation() *
                                    engine::Euler(speed * (direction == 0 ? 30.f : 20.f) * seconds, 0, 0));
    const int steering = std::clamp(frontWheels, 0, static_cast<int>(wheels.size()));
    for (int index = 0; index < steering; ++index) {
        Object* wheel = wheels[index].Get();
        if (!wheel)
            continue;
        if (direction == 0) {
            wheel->SetLocalRotation(engine::NoRotation);
        } else if (chaseTarget) {
            const Vec3 toward = chaseTarget->Position() - wheel->Position();
            if (toward.x != 0 || toward.z != 0)
                wheel->SetRotation(engine::LookRotation({toward.x, 0, toward.z}));
        }
    }

    // The wheels stand in for the turn towards the target that a sliding car makes whatever the direction: any side
    // of it at all is steered to, and a target behind is turned to by the right.
    if (RVVehicleController* controller = VehicleController(); controller && !sliding) {
        float steer = direction;
        if (!avoiding && chaseTarget) {
            Vec3 toward = chaseTarget->Position() - Owner().Position();
            toward.y = 0;
            const Vec3 forward = Owner().Forward();
            const float angle =
                glm::degrees(std::acos(std::clamp(glm::dot(engine::Normalized(toward), forward), -1.f, 1.f)));
            const float side = glm::cross(forward, engine::Normalized(toward)).y;
            steer = angle <= chaseAngle ? 0.f : angle > 150 ? 1.f : side > 0.05f ? 1.f : side < -0.05f ? -1.f : 0.f;
        }
        controller->inputValueSteer = steer;
        return;
    }
    if (avoiding) {
        Owner().SetLocalRotation(engine::Euler(0, direction * rotateSpeed * seconds, 0) * Owner().LocalRotation());
        return;
    }
    if (!chaseTarget)
        return;
    const Vec3 toward = chaseTarget->Position() - Owner().Position();
    if (toward.x == 0 && toward.z == 0)
        return;
    // The rotation looks at the target along the ground, its height left out. An obvious fault mended: a rotation
    // that looked at the figure's or a car's origin from a car standing higher or lower would tip the sliding car
    // nose down into the road or up off it.
    const float rate = (direction == 0 ? 1.5f : 1.25f) * seconds;
    Owner().SetRotation(
        glm::slerp(Owner().Rotation(), engine::LookRotation({toward.x, 0, toward.z}), std::min(1.f, rate)));
}

// The road under the car and a metre ahead of it: the car sits on the first, and its body tilts towards the second.
// The town lays its road on no layer of its own, so the ground rays take what is tagged "Ground" on the controller's
// layers, where a ray on every layer would set the car on its own body or a roof. Only a car that the physics does not
// carry is set on the road, an obvious fault mended: a driven body put back on the road every frame kept the speed
// its springs gave it, some 45 m/s upwards, crawled along the street at a metre or two a second and never caught up.
void RHDCar::DetectGround()
{
    RHDGameController* chase = GameController();
    const engine::LayerMask layers = chase ? chase->groundLayer : engine::AllLayers;
    const auto ground = [&](Vec3 from, float length) -> std::optional<Vec3> {
        for (const engine::RayHit& hit : engine::Physics::RaycastAll(from, -engine::Axis::Up, length, layers))
            if (hit.collider && hit.collider->Owner().Tag() == "Ground")
                return hit.point;
        return std::nullopt;
    };
    const Vec3 at = Owner().Position();
    const bool isCarried = carRigidBody && !carRigidBody->IsKinematic();
    if (const auto below = isCarried ? std::nullopt : ground(at + Vec3(0, 10, 0), 20))
        Owner().SetPosition({at.x, below->y, at.z});
    const Vec3 ahead = Owner().Position() + Owner().Forward();
    if (const auto front = ground(ahead + Vec3(0, 5, 0), 100))
        forwardPoint = *front;
    else if (chase && chase->groundObject && chase->groundObject->IsActiveInScene())
        forwardPoint = {Owner().Position().x, chase->groundObject->Position().y, Owner().Position().z};
    if (chase && chase->gameStarted)
        if (Object* holder = Owner().FindDescendant("CarHolder"); holder && forwardPoint != holder->Position())
            holder->LookAt(forwardPoint);
}

// A ram counts when it is the player that was hit, in a car or on foot.
void RHDCar::OnContact(const engine::Contact& contact)
{
    RHDGameController* chase = GameController();
    if (!isPoliceCar || !chase || !chase->gameStarted || !contact.other || contact.other.Get() != Player())
        return;
    if (policeBustedCount >= 300)
        return;
    ++policeBustedCount;
    chase->gameStarted = false;
    if (policeBustedCount >= 300) {
        engine::MessageBus::Send(PoliceChaseBusted, PoliceChaseBusted);
        if (VehicleCollisionHelper* helper = Owner().Get<VehicleCollisionHelper>()) {
            helper->StopTheCar(true);
            helper->PoliceSirenSwitch(false);
        }
        StopUserTouchAndDisplayPopup();
        ShowAllMiniMapIcons();
        return;
    }
    const Object* target = chaseTarget.Get();
    const VehicleCollisionHelper* theirs = target ? target->Get<VehicleCollisionHelper>() : nullptr;
    StartRoutine(WaitSomeTime(theirs && theirs->ReturnCarSpeed() != 0 ? 0.5f : 1.75f));
}

Routine RHDCar::WaitSomeTime(float seconds)
{
    co_await engine::Seconds(seconds);
    if (carRigidBody)
        carRigidBody->SetKinematic(false);
    if (RHDGameController* chase = GameController())
        chase->gameStarted = true;
}

std::array<Object*, 3> RHDCar::Officers() const
{
    return {policeShooterAI.Get(), policeShooterAI2.Get(), policeShooterAI3.Get()};
}

// The pooled three are shared by every chasing car: each takes the first two that can still fight, the third only in
// place of the first.
void RHDCar::GetPoliceShooterAI()
{
    numberOfPoliceShootersToSpawn = 2;
    PedestrianService* pool = PedestrianService::Instance();
    if (!pool)
        return;
    // The pool makes its three once, at the first call, so that a visit without a chase meets the same crowd as
    // before: our town is built by code, where the original's officers stood in the scene from the start.
    pool->SpawnPoliceShooters();
    const auto usable = [](const Handle<Object>& officer) {
        const CombatAgent* agent = officer ? officer->Get<CombatAgent>() : nullptr;
        return agent && !agent->isDead;
    };
    if (usable(pool->policeShooterAI))
        policeShooterAI = pool->policeShooterAI;
    if (usable(pool->policeShooterAI2))
        policeShooterAI2 = pool->policeShooterAI2;
    if (usable(pool->policeShooterAI3) && !policeShooterAI)
        policeShooterAI3 = pool->policeShooterAI3;
}

void RHDCar::ShowPoliceShooterAI(bool isNeeded)
{
    if (!isNeeded)
        return;
    const auto officers = Officers();
    if (std::ranges::none_of(officers, [](const Object* officer) { return officer && !officer->IsActiveInScene(); }))
        return;
    SpawnPoliceShootersNextToPoliceCar();
    for (Object* officer : officers)
        if (const CombatAgent* agent = officer ? officer->Get<CombatAgent>() : nullptr; agent && !agent->isDead)
            officer->SetActive(true);
    After(0.1f, [this] { UpdatePoliceShooterAIsTarget(); });
}

// A few steps to the car's right, each officer at a distance of its own.
void RHDCar::SpawnPoliceShootersNextToPoliceCar()
{
    const auto officers = Officers();
    if (std::ranges::any_of(officers, [](const Object* officer) { return officer && !officer->Get<CombatAgent>(); }))
        return;
    for (Object* officer : officers) {
        if (!officer || officer->Get<CombatAgent>()->isDead)
            continue;
        const float step = static_cast<float>(Random().Next(4, 8));
        officer->SetPosition({Owner().Position().x + step, officer->Position().y, Owner().Position().z});
        if (auto* agent = officer->Get<engine::NavAgent>(); agent && agent->IsLive())
            agent->Warp(officer->Position());
    }
}

void RHDCar::UpdatePoliceShooterAIsTarget()
{
    Object* player = Player();
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    bool isLaterOfficer = false;
    for (Object* officer : Officers()) {
        if (!officer || !player || !life || !life->IsAlive())
            continue;
        const CombatAgent* agent = officer->Get<CombatAgent>();
        const RagdollOnOff* ragdoll = officer->Get<RagdollOnOff>();
        const ShootingAIScript* shooter = officer->Get<ShootingAIScript>();
        if (!shooter || (agent && agent->isDead) || (ragdoll && ragdoll->isRagdollModeOn))
            continue;
        shooter->SetNewPoliceShooterAIsTarget(*player, isLaterOfficer);
        isLaterOfficer = true;
    }
}

// Touch is switched off while the popup is queued and on again at once in the original. Our game takes one tap at a
// time and shows the popup within this call, so no tap can land between the two, and switching it off and on would
// change nothing.
void RHDCar::StopUserTouchAndDisplayPopup()
{
    PresentPopupVC();
}

void RHDCar::PresentPopupVC()
{
    SupportPopup().LoadAndShowSupportPopupInfo(
        "Arrested", "However, jail is closed for reconstruction. So we will let you go this time.");
}

void RHDCar::ShowAllMiniMapIcons()
{
    if (CityMinimap* map = engine::World::Find<CityMinimap>()) {
        map->RemoveItem(Owner());
        map->ShowAllItems(true);
    }
}

void RHDCar::StopPoliceChase()
{
    escaped = true;
    SetEnabled(false);
    if (VehicleCollisionHelper* helper = Owner().Get<VehicleCollisionHelper>())
        helper->StopPoliceChase();
    engine::MessageBus::Send(PoliceChaseEscaped, PoliceChaseEscaped);
    ShowAllMiniMapIcons();
}

void RHDCar::DisableReversing()
{
    After(2, [this] { isReversing = false; });
}

void RHDCar::DelayedDie()
{
    if (chassis)
        for (const Handle<Object>& wheel : wheels)
            if (wheel)
                wheel->SetParent(chassis.Get());
    targetPosition = -10.f * Owner().Forward();
    // A wreck's lean and drift are drawn as they always were, though nothing turns them into motion.
    [[maybe_unused]] const int lean = Random().Next(100, 300);
    [[maybe_unused]] const int drift = Random().Next(100, 150);
    After(static_cast<float>(Random().NextDouble()) * 0.8f, [this] { Die(); });
}

void RHDCar::Die()
{
    if (!deathEffect.empty())
        engine::Prefab::Spawn(deathEffect, nullptr, Owner().Position(), Owner().Rotation());
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
