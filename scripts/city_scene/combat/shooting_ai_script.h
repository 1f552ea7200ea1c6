#pragma once

#include "engine/scene/object.h"
#include "scripts/city_scene/combat/players_bullet.h"
#include "scripts/foundation/common.h"

namespace engine {
class AudioSource;
class MeshRenderer;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class CharacterAnimationManager;
class CombatAgent;
class CombatModeManager;
class EnterOrExitCar;
class Mover;
class RHDGameController;
struct AnimationProfile;

// The vocabulary of the rifle's poses, and the loading of an animation profile into a fighter while the game runs.
class ShootingAIScriptExtension {
public:
    ShootingAIScriptExtension() = delete;

    // The poses of a rifle in the player's hands.
    enum class GunState { Idle = 0, Walking = 1, ShootingIdle = 2, ShootingWalking = 3 };

    // Loads a profile into the character's fighter: its slots, speeds (the fighter keeps its own ranged-death speeds,
    // and a slot without a speed of its own keeps the fighter's), switches and options, nine of its lists (the fighter
    // keeps its emotes and ranged deaths), and then each family's numbered slots and count from the fighter's lists.
    static void ReloadAnimator(engine::Object& character, const AnimationProfile& profile);
};

// On every character that fights with guns or fists. For the player: the three modes (normal, fists, gun), the choice
// of pistol, AK-47 or M4, a living target within reach in front that is marked with a circle, the shots and punches
// at it. For anyone else: the fighter's set-up with a pistol or with fists, the dress of police, SWAT and gang bosses,
// the police's wish to target the player, and an officer's arrest of a driving player.
class ShootingAIScript : public engine::Component {
public:
    using GunState = ShootingAIScriptExtension::GunState;

    static constexpr const char* TargetCirclePath = "Prefabs/Combat/ShootingTargetCircle";
    static constexpr const char* TargetCircleName = "Shooting Target Circle(Clone)";
    // Sent, with itself as parameter, when a member of a gang other than its boss falls.
    static constexpr const char* GangShooterDown = "Gang Shooter Down";

    // Roles of a character that is not the player. Without a gun a fighter uses its fists.
    bool isPoliceShooter = false;
    bool isSwatShooter = false;
    bool isGangShooter = false;
    bool isBossOfGangShooter = false;
    bool hasGun = true;
    bool usePistolAsGun = false;

    // The player's gun now, among its siblings "Pistol", "RifleGun_Ak47" and "RifleGun_m4", and where bullets start.
    Handle<engine::Object> playersGun;
    Handle<engine::Object> bulletFiringPoint;
    Handle<engine::Object> playersHeadTransform;
    // The report of each of the player's shots, and the spent case that rings on the ground a moment after it. Unset,
    // they are the objects named "ShootingSound" and "BulletShellDropSound", which the player's figure is given when
    // it is armed.
    Handle<engine::AudioSource> shootingSound;
    Handle<engine::AudioSource> bulletShellSound;
    // The template of the player's bullets, which carries the trigger sphere the bullet meets bodies with.
    std::string bulletPrefab = PlayersBullet::TemplatePath;

    Handle<engine::Object> currentShootingTarget;
    bool isCombatState = false;
    bool isUsingGun = false;
    bool isGunPistol = true;
    bool isManualTargetSet = false;
    bool updateGunState = true;
    GunState gunState = GunState::Idle;

    // Gives the player's figure its three guns in the right hand, all hidden, the pistol chosen.
    void ArmPlayer();

    void EnablePlayerShooting();
    void EnablePlayerFistFight();
    void EnableNormalState();
    void EnableShooting(bool isEnabled);
    void EnableCombatMode(bool isEnabled) { isCombatState = isEnabled; }
    bool IsFistFightEnabled() const { return isCombatState && !isUsingGun; }
    void ShowCombatBtn(bool isShown) const;
    void EnableCombatJoystick(bool isEnabled) const;

    void ShowPlayersPistol() { ChooseGun("Pistol", true); }
    void ShowPlayersAk47RifleGun() { ChooseGun("RifleGun_Ak47", false); }
    void ShowPlayersM4RifleGun() { ChooseGun("RifleGun_m4", false); }

    // The attack button: held, the gun fires or the fists punch. The blow lands or the shot leaves at AttackEvent,
    // which the shooting and punching clips raise on the figure at their moment.
    void MakePlayerAttack();
    // One punch of the fists, without the stop that a single tap ends in.
    void ThrowPunch();
    void StopPlayerAttack();
    void AttackEvent();
    void SetManualTarget(engine::Object& target);
    void SetGunState(GunState state);

    void HighlightTarget(engine::Object& target, bool isEnabled) const;
    void RemoveTargetIfNotInScene();
    void DisableShooterAIsTarget() const;
    void StopTarget() const;
    // After that many whole seconds the object is active again, even if it was switched off meanwhile.
    void ActivateGameObjectAgain(int seconds);

    // The police's ways to the player. An officer busy with an arrest keeps the target it has.
    // The second argument, whether this officer comes after another, changes nothing.
    void SetNewPoliceShooterAIsTarget(engine::Object& target, bool isCarDoorOpened = false) const;

    // The arrest of a driving player by this officer: after a wait the car is stopped, the officer walks to its door
    // and pulls the player out, or takes aim from one side, and asks for surrender. Nothing while one is under way.
    void RandomlyArrestPlayer(bool openCarDoor);
    // Its later steps: at the door, the door opened; the player got out; the warning; and, after "Run", the walk.
    void MakePoliceOpenPlayersCarDoor();
    Routine GetPlayerOutOfTheirCar();
    void ShowPoliceArrestPopup(std::string reason);
    void EnablePlayerMovementAgain();
    // From the stop of the car to the player's answer; and the wait before it, while the officer is already set on it.
    bool IsArresting() const { return _isCurrentlyOpeningPlayersCar; }
    bool IsArrestStarting() const { return _isArrestStarting; }
    // An officer standing by while another makes the arrest lowers the gun.
    void HoldFire() const;

    void SwitchToPistolGun();
    void SwitchAIToFistFight();

    int DetectionRadius() const { return _detectionRadius; }
    // The renderer on the shooter's own object, by which a camera can tell whether the shooter is in view; none when
    // the figure is drawn by its parts alone.
    engine::MeshRenderer* GetMeshRenderer() const;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    bool IsPlayer() const;
    void ListenToTheFiguresAttacks();
    void ChooseGun(std::string_view name, bool isPistol);
    void SetUpRole();
    void SetupGangShooter();
    void FindTarget();
    void LineOfSightDetection(engine::Object& candidate);
    void MakePlayerLookAtTarget(engine::Object& target) const;
    void DropTarget();
    void DamageAI();
    void MakeTargetFleeOrChasePlayerIfNeeded();
    void CreateBulletAndShootAtTarget();
    engine::Vec3 GetBulletFiringPoint() const;
    void PlayShootingSound();
    Routine DropBulletShell();
    Routine StopPlayerAttacking();
    Routine Arrest(bool openCarDoor);
    Routine WalkThenAct(engine::Vec3 spot, float patience);
    void FacePlayer();
    void Signal(std::string_view trigger) const;
    void StandDown() const;

    Handle<CharacterAnimationManager> animation;
    // The scene's managers and the character's own mover, found when the component is made and again while missing.
    mutable Handle<CombatModeManager> _combatModeManager;
    mutable Handle<EnterOrExitCar> _enterOrExitCar;
    mutable Handle<RHDGameController> _rhdGameController;
    mutable Handle<Mover> mover;
    // The player's object is not kept with these but asked of the scene's player character where it is needed, the
    // engine layer: a driven car is a physics body of its own that the player's figure does not ride in, the figure
    // being switched off and left where the player got in, so no one object is the player's throughout. Kept when an
    // officer is made, it would be none (the figure is off while the police car calls its officers out), or the
    // stage's switched-off figure, or a parked figure that the officer turns to instead of the car; the arrest would
    // not begin, and the chase after "Run" would go after nobody.
    void FindReferences() const;
    // The pistol shooter's and the gang member's animation sets, loaded when the component is made; null when their
    // path holds none.
    const AnimationProfile* _pistolAnimationProfile = nullptr;
    const AnimationProfile* _fistFightAnimationProfile = nullptr;
    bool _isFleeingFromPlayer = false;
    bool _openPlayersCarDoor = false;
    bool _isCurrentlyOpeningPlayersCar = false;
    bool _isArrestStarting = false;
    int _detectionRadius = 7;
};

} // namespace TOVRENNA_FILES::Scripts
