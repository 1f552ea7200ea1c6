#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class RHDCar;
class PoliceOfficer;

// Starts police chases in town: a police car of the traffic, or the spare one, is turned into a chasing car when the
// player steals a car, hurts someone or shoots. It keeps the one flag that says a chase runs.
class RHDGameController : public engine::Component {
public:
    // The one of the running city, made on first use; none outside the city.
    static RHDGameController* Instance();

    bool gameStarted = false;
    Handle<engine::Object> backupPoliceCar;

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
    bool isPaused = false;
    bool isGameOver = false;
    engine::Widget scoreText, gameCanvas, pauseCanvas, gameOverCanvas, steeringWheel;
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

// Plays one of the chase's tunes, drawn at random, a second after a police car is set up to chase.
class PoliceSoundsManager : public engine::Component {
public:
    std::vector<Handle<engine::AudioSource>> policeChaseSoundsObjs;

    void PlayPoliceChaseSound();
    engine::AudioSource* Playing() const { return _carEngineAudioSource.Get(); }

private:
    void Awake() override;
    Routine PlayAfterASecond();

    Handle<engine::AudioSource> _carEngineAudioSource;
};

// A car that hunts the player: it slides along its heading until near, then drives under physics, steers round what
// is ahead and towards the player, stops beside the player, calls out officers, pauses when it rams the player, and
// gives up once the player has stayed out of reach long enough.
class RHDCar : public engine::Component {
public:
    // How a chase ended, sent on the message bus with itself as parameter; the HUD's banner shows it.
    static constexpr const char* PoliceChaseBusted = "PoliceChaseBusted";
    static constexpr const char* PoliceChaseEscaped = "PoliceChaseEscaped";

    bool isPoliceCar = true;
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
    bool policeHasDetectedPlayer = false;
    float distance = 0;
    int policeBustedCount = 0;
    int policeEscapedCount = 0;
    int policeStuckCounter = 0;

    bool IsSliding() const { return sliding; }
    bool HasEscaped() const { return escaped; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Object* Player() const;
    void MoveWitoutPhysics();
    void MoveWithPhysics();
    void SlowDownPoliceCarIfNeeded();
    void StopPoliceCar(bool stop);
    void Steer();
    void OnContact(const engine::Contact& contact);
    void CallOutOfficers();
    void Busted();
    void Escaped();

    Routine CheckIfPlayerIsDrivingOrWalking();
    Routine DetectIfPoliceHasSeenPlayer();
    Routine DetectIfFalling();
    Routine StopPoliceChaseIfNeeded();
    Routine WaitSomeTime(float seconds);

    Handle<engine::RigidBody> carRigidBody;
    std::vector<Handle<PoliceOfficer>> officers;
    bool sliding = false;
    bool escaped = false;
    bool steering = true;
};

} // namespace TOVRENNA_FILES::Scripts
