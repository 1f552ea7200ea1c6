#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <array>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RHDCar;
class RVVehicleController;

// Starts police chases in town: a police car of the traffic, or the spare one, is turned into a chasing car when the
// player steals a car, hurts someone or shoots. It keeps the one flag that says a chase runs.
class RHDGameController : public engine::Component {
public:
    // The one of the running city, made on first use; none outside the city.
    static RHDGameController* Instance();

    bool gameStarted = false;
    // The player's object, taken as the controller is made, and the chasing-car part it carries, looked up as each
    // chase starts (the player's object normally has none).
    Handle<engine::Object> _playerObject;
    Handle<RHDCar> playerObject;
    Handle<engine::Object> backupPoliceCar;
    // The chasing cars sit on what their ground rays hit on these layers, among what is tagged "Ground"; a flat
    // ground object, while set and active, spares them the rays.
    Handle<engine::Object> groundObject;
    engine::LayerMask groundLayer = engine::AllLayers;

    void StartPoliceChase();
    void StartPoliceChaseWithCurrentPoliceCar(engine::Object& policeCar);
    void StartPoliceChaseIfPoliceCarIsInScene();

    engine::Object* ReturnClosestPoliceCar() const;
    static bool ICanSee(const engine::Object& car);

    // A score, pause and game-over panel that no part of the town calls; it works once a scene binds its parts, and
    // every part left unbound is skipped.
    int score = 0;
    int scorePerSecond = 1;
    int scoreMultiplier = 1;
    int highScore = 0;
    float startDelay = 1;
    std::string moneyPreferenceKey = "Money";
    std::string mainMenuLevelName = "RHDGame";
    // Kept for a scene that binds its panel by these; nothing in the town reads them.
    std::string soundSourceTag = "Sound";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";
    engine::Vec2 gameArea{10, 10};
    float groundTextureSpeed = -0.4f;
    bool isPaused = false;
    bool isGameOver = false;
    engine::Widget scoreText, gameCanvas, pauseCanvas, gameOverCanvas, steeringWheel;
    // The score text's own animation, played on each change of the score, where the scene that binds the panel gives
    // the text one.
    std::function<Routine(engine::Widget text)> scoreTextAnimation;
    std::string readyGoEffect; // a template spawned into the game panel as a game starts
    Handle<engine::AudioSource> soundSource;
    const engine::AudioClip* soundGameOver = nullptr;

    void StartGame();
    void ChangeScore(int change);
    void ScorePerSecond();
    void SetScoreMultiplier(int multiplier);
    void ChangeHealth(float change);
    void Pause(bool showMenu);
    void Unpause();
    void GameOver(float delay);
    void Restart();
    void MainMenu();

private:
    void Awake() override;
    void Start() override;
    Routine GameOverAfter(float delay);
    void MakeChase(engine::Object& car, bool hasSeenPlayer, bool leavesTraffic);
    std::vector<engine::Object*> Candidates() const;
};

// The crossings of a police route, as the town lays them out; the chase steers without them.
class PoliceRouteHelper : public engine::Component {
public:
    std::vector<Handle<engine::Object>> interSections;
};

// Plays one of the chase's tunes, drawn at random, a second after a police car is set up to chase.
class PoliceSoundsManager : public engine::Component {
public:
    // The objects of the chase's tunes, each carrying the audio source of one.
    std::vector<Handle<engine::Object>> policeChaseSoundsObjs;
    // A shots-fired call that no chase plays yet.
    Handle<engine::Object> policeChaseShotsFiredSoundObj;

    void PlayPoliceChaseSound();
    engine::AudioSource* Playing() const { return _carEngineAudioSource.Get(); }

private:
    void Awake() override;
    Routine PlayAfterASecond();

    Handle<engine::AudioSource> _carEngineAudioSource;
};

// A car that hunts the player: it slides along its heading until near, then drives under physics, steers round what
// is ahead and towards the player, stops beside the player, calls out officers, pauses when it rams the player, and
// gives up once the player has stayed out of reach long enough. Only a police car does anything of this each frame
// and keeps the checks; any other car carrying it is one that a police car may take for its target.
class RHDCar : public engine::Component {
public:
    // How a chase ended, sent on the message bus with itself as parameter; the HUD's banner shows it.
    static constexpr const char* PoliceChaseBusted = "PoliceChaseBusted";
    static constexpr const char* PoliceChaseEscaped = "PoliceChaseEscaped";

    bool isPoliceCar = false;
    Handle<engine::Object> chaseTarget;
    float speed = 10;
    float speedMultiplier = 1;
    float speedVariation = 2;
    float rotateSpeed = 200;
    engine::Vec2 chaseAngleRange{0, 30};
    float chaseAngle = 0;
    bool avoidObstacles = true;
    float detectAngle = 2;
    float detectDistance = 3;
    bool chaseOtherCars = true;
    float changeTargetChance = 0.01f;
    bool policeHasDetectedPlayer = false;
    float distance = 0;
    int policeBustedCount = 0;
    int policeEscapedCount = 0;
    int policeStuckCounter = 0;
    bool isReversing = false;

    // The officers this car calls out, taken from the pooled three of the passers-by.
    int numberOfPoliceShootersToSpawn = 0;
    Handle<engine::Object> policeShooterAI, policeShooterAI2, policeShooterAI3;

    // Decorative wheels hidden as the car sets out (both or neither), and the wheels it spins itself, of which the
    // first frontWheels steer.
    Handle<engine::Object> leftWheel, rightWheel;
    std::vector<Handle<engine::Object>> wheels;
    int frontWheels = 2;

    // The wreck: the body the wheels fall under, and the template of the blast left where the car stood.
    Handle<engine::Object> chassis;
    std::string deathEffect;
    engine::Vec3 targetPosition{0};
    engine::Vec3 forwardPoint{0};

    // A random car of the scene that carries this component becomes the target.
    void ChooseTarget();
    // Whether the object or one of its children carries a box, capsule or mesh collider.
    static bool HasColliders(const engine::Object& object);

    // The wreck, which nothing in town calls: the wheels come off under the chassis and the car goes up in a moment.
    void DelayedDie();
    void Die();
    // Clears isReversing two seconds later.
    void DisableReversing();

    bool IsSliding() const { return sliding; }
    bool HasEscaped() const { return escaped; }
    // Set on the player and not yet shaken off; a car stopped beside the player still chases.
    bool IsChasing() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Object* Player() const;
    static RHDGameController* GameController();
    RVVehicleController* VehicleController();
    void MoveWitoutPhysics();
    void MoveWithPhysics();
    void SlowDownPoliceCarIfNeeded();
    void StopPoliceCar(bool stop);
    void Rotate(float direction, bool avoiding);
    void DetectGround();
    bool SeesObstacle(engine::Vec3 from) const;
    static bool IsOpenGround(engine::Vec3 spot);
    void OnContact(const engine::Contact& contact);

    void GetPoliceShooterAI();
    void ShowPoliceShooterAI(bool isNeeded);
    void SpawnPoliceShootersNextToPoliceCar();
    void UpdatePoliceShooterAIsTarget();
    std::array<engine::Object*, 3> Officers() const;

    void StopUserTouchAndDisplayPopup();
    void PresentPopupVC();
    void ShowAllMiniMapIcons();
    void StopPoliceChase();

    Routine CheckIfPlayerIsDrivingOrWalking();
    Routine DetectIfPoliceHasSeenPlayer();
    Routine DetectIfFalling();
    Routine StopPoliceChaseIfNeeded();
    Routine WaitSomeTime(float seconds);

    Handle<engine::RigidBody> carRigidBody;
    Handle<RVVehicleController> vehicleController;
    // The chase controller, shared by every chasing car.
    static inline Handle<RHDGameController> gameController;
    bool sliding = false;
    bool escaped = false;
    bool isChasing = false;
};

} // namespace TOVRENNA_FILES::Scripts
