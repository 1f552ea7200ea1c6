#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/interaction/interaction_object.h"

#include "engine/animation/human_animation.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace AnimationConstants::AnimationParameterHashName;
using enum CharacterAnimationType;
using engine::Object;

namespace {

struct LeaningPose {
    CharacterAnimationType type;
    std::string_view parameter;
    bool isWorkout = false;
};

constexpr LeaningPose LeaningPoses[] = {
    {Sitting, BoolSitting},
    {Laying, BoolSleeping2},
    {SittingProgramming, BoolSittingAtComputer},
    {PlayingPiano, BoolSittingAtComputer},
    {SittingDrinking, BoolSittingDrinking},
    {SittingOnToilet, BoolSittingOnToilet},
    {HipHopDancing, BoolHipHopDancing},
    {ExitCar, BoolExitCar},
    {WorkoutBiceps, BoolWorkoutBiceps, true},
    {WorkoutSitUps, BoolWorkoutSitups, true},
    {WorkoutPushUps, BoolWorkoutPushups, true},
    {WorkoutOverheadSquats, BoolWorkoutOverheadSquat, true},
};

} // namespace

void CharacterAnimationManager::OnEnable()
{
    PlayerBaseCharacterState::OnPlayerIsStanding.Subscribe(WhileEnabled(), [this] {
        if (!isSittingNow)
            return;
        if (isWorkingOutNow) {
            if (auto* gym = Owner().Get<WorkoutManager>())
                gym->HideGymEquipment();
        }
        isWorkingOutNow = false;
        MakeImmediateStandUp();
        // Whatever the seat was doing for the player stops with them.
        if (auto* bar = engine::World::Find<InteractionProgressBar>())
            bar->DeactivateProgressBar();
    });
}

// The animator is the figure's own, found when the component wakes, whoever carries the figure: a customer or
// anyone else. The engine layer: a figure has one animator of its own rather than a rig's list of them, of which the
// last was taken, so there is no list to look through; a scene character's figure is the model it spawned, and any
// other object's is the figure on it or under it (a customer carries its own). Finding it on waking is this same
// look-up, so no separate AssignAnimators is kept beside it.
void CharacterAnimationManager::AssignAnimatorIfNeeded()
{
    if (_anim)
        return;
    const auto* character = Owner().Get<SceneCharacter>();
    if (auto* figure = character ? character->Customization.Get() : Owner().GetInChildren<engine::Figure>()) {
        _anim = engine::AnimatorOf(*figure);
        engine::Log("ANIMATOR: " + std::string(_anim->Owner().Name()));
    }
}

void CharacterAnimationManager::SetAnimatorController(const engine::AnimatorController& controller)
{
    AssignAnimatorIfNeeded();
    if (_anim)
        _anim->SetController(controller);
}

void CharacterAnimationManager::StartAnimationSeq(Object& obj, CharacterAnimationType characterAnimationType)
{
    if (_anim && obj.IsActiveInScene())
        StartRoutine(ExecuteAnimation(obj, characterAnimationType));
}

Routine CharacterAnimationManager::ExecuteAnimation(Handle<Object> obj, CharacterAnimationType type)
{
    _currentlyExecutingCharacterAnimationType = type;
    const LeaningPose* pose = std::ranges::find(LeaningPoses, type, &LeaningPose::type);
    if (pose == std::end(LeaningPoses)) {
        const std::string_view stance = TakeStance(type);
        // Until the pistol stance has settled, or the walk has come back after the last punch, standing up still lets
        // go of the pose it was taken from.
        if (type == ShootingPistolState)
            co_await engine::Seconds(1.5f);
        if (type == StopPunch) {
            co_await engine::Seconds(0.75f);
            GiveTheWalkBack();
        }
        _currentAnimationExecutingID = stance;
        co_return;
    }

    MakeCharacterAnimating(*obj);
    co_await engine::Seconds(0.2f);
    if (_currentObjectImInteractingWith && !_currentObjectImInteractingWith->Children().empty())
        MoveOntoSeat();
    if (!pose->isWorkout && type != ExitCar)
        SwitchOff({BoolSleeping2});
    _anim->SetBool(_currentAnimationExecutingID = pose->parameter, true);
    isSittingNow = type != ExitCar;
    isWorkingOutNow |= pose->isWorkout;
    isHeldOnSeat = true;
}

// Gives the parameter that standing up must switch off, if there is one.
std::string_view CharacterAnimationManager::TakeStance(CharacterAnimationType type)
{
    switch (type) {
    case Drinking: _anim->SetBool(BoolStandingDrinking, true); return BoolStandingDrinking;
    case EnterCar:
        TakeStance(NormalState);
        _anim->SetBool(BoolEnterCar, true);
        isSittingNow = true;
        return BoolEnterCar;
    case GetHit: _anim->SetTrigger(TriggerGetHit); break;
    case RiffleShooting: return Shoot(BoolShootingPistol, ShootRiffleHash, BoolWalkingRiffleShooting);
    case PistolShooting: return Shoot(BoolShootingRiffle, ShootPistolHash, BoolWalkingPistolShooting);
    case StopShooting:
        // The gun is let go after a timer on this component, which dies with it, rather than a routine of its own.
        SwitchOff({ShootPistolHash, ShootRiffleHash, BoolWalkingRiffleShooting, _currentAnimationExecutingID});
        After(1.25f, [shooter = Handle(Owner().Get<ShootingAIScript>())] {
            if (shooter)
                shooter->updateGunState = true;
        });
        break;
    case ShootingRiffleState:
    case ShootingPistolState:
        TakeStance(NormalState);
        _anim->SetBool(type == ShootingRiffleState ? BoolShootingRiffle : BoolShootingPistol, true);
        break;
    case NormalState: SwitchOff({BoolShootingRiffle, BoolShootingPistol, BoolFistFight}); break;
    case FistFightState: _anim->SetBool(BoolFistFight, true); break;
    case Punch:
        // A punch holds the player in place; the walk comes back a moment after the last one, and only a walk that
        // the punches themselves switched off is switched on again.
        if (Mover* mover = MoverOfCharacter(); mover && mover->IsEnabled()) {
            mover->MakePlayerIdle();
            mover->SetEnabled(false);
            heldMover = *mover;
        }
        _anim->ResetTrigger(TriggerGetHit);
        if (SceneHelperService().IfSceneFightClub())
            PlayRandomFightClubHit();
        else
            _anim->SetTrigger(FightPunching);
        break;
    default: break;
    }
    return {};
}

std::string_view CharacterAnimationManager::Shoot(std::string_view otherGun, std::string_view standing,
                                                  std::string_view walking)
{
    const std::string_view clip = GetCurrentClipName();
    const bool isWalking = !engine::Contains(clip, "Idle") && engine::Contains(clip, "Walking");
    if (auto* shooter = Owner().Get<ShootingAIScript>()) {
        shooter->updateGunState = false;
        shooter->SetGunState(isWalking ? ShootingAIScriptExtension::GunState::ShootingWalking
                                       : ShootingAIScriptExtension::GunState::ShootingIdle);
    }
    SwitchOff({otherGun, BoolFistFight});
    _anim->SetBool(isWalking ? walking : standing, true);
    return isWalking ? walking : standing;
}

void CharacterAnimationManager::SwitchOff(std::initializer_list<std::string_view> bools)
{
    for (const std::string_view parameter : bools)
        if (_anim)
            _anim->SetBool(parameter, false);
}

// Mended: leaning on something new without standing up first would leave the last seat without its collider and
// obstacle for good, so it is made solid again before the new one is taken.
void CharacterAnimationManager::MakeCharacterAnimating(Object& obj)
{
    SetFurnitureSolid(true);
    _currentObjectImInteractingWith = obj;
    isHeldOnSeat = false;
    SetFurnitureSolid(false);
    if (auto* body = Owner().Get<engine::RigidBody>()) {
        body->SetKinematic(true);
        body->SetUsesGravity(false);
    }
    if (const auto markers = obj.Children(); !markers.empty())
        seatMarker = markers.front();
}

void CharacterAnimationManager::MakeCharacterNotAnimating()
{
    isHeldOnSeat = false;
    SetFurnitureSolid(true);
    if (auto* body = Owner().Get<engine::RigidBody>()) {
        body->SetKinematic(true);
        body->SetUsesGravity(true);
    }
    if (auto* agent = Owner().Get<engine::NavAgent>()) {
        agent->SetEnabled(true);
        agent->turnDegreesPerSecond = 20000;
    }
}

void CharacterAnimationManager::SetFurnitureSolid(bool isSolid)
{
    if (!_currentObjectImInteractingWith)
        return;
    if (auto* collider = _currentObjectImInteractingWith->Get<engine::Collider>())
        collider->SetEnabled(isSolid);
    if (auto* obstacle = _currentObjectImInteractingWith->Get<engine::NavObstacle>())
        obstacle->SetEnabled(isSolid);
}

// The character is put on the marker itself with its agent switched off and not turning: a warp would snap it to the
// walkable floor beside the seat.
void CharacterAnimationManager::MoveOntoSeat()
{
    if (!seatMarker)
        return;
    if (auto* agent = Owner().Get<engine::NavAgent>()) {
        agent->SetEnabled(false);
        agent->turnDegreesPerSecond = 0;
    }
    Owner().SetPosition(seatMarker->Position());
    Owner().SetRotation(seatMarker->Rotation());
}

// A seated pose is held here, after the frame's movement, rather than by a routine of its own: the engine runs late
// update after everything that could have moved the figure, so the seat always wins. The hold begins once the pose is
// on, not as the lean begins: a hold that looked a frame later, before the pose was set, found nobody sitting and let
// go of a seat just taken, solid again under a character still being put on it.
void CharacterAnimationManager::LateUpdate()
{
    if (isHeldOnSeat && isSittingNow)
        MoveOntoSeat();
    else if (isHeldOnSeat)
        MakeCharacterNotAnimating();
}

void CharacterAnimationManager::MakeImmediateStandUp()
{
    ResetCurrentAnimation();
    MakeCharacterNotAnimating();
}

void CharacterAnimationManager::ResetCurrentAnimation()
{
    SwitchOff({_currentAnimationExecutingID});
    isSittingNow = false;
}

void CharacterAnimationManager::ExecuteClappingAnimation()
{
    After(0.2f, [this] {
        if (_anim)
            _anim->SetTrigger(TriggerClappingStanding);
    });
}

void CharacterAnimationManager::PlayRandomFightClubHit()
{
    if (_anim)
        _anim->SetTrigger(SharedRandom().Pick(std::array{FightPunching, FightHook, FightKicking}));
}

void CharacterAnimationManager::GiveTheWalkBack()
{
    if (Mover* mover = MoverOfCharacter(); mover && mover == heldMover.Get()) {
        heldMover = {};
        // A second blow taken meanwhile holds the walk until the stand-up gives it back.
        const auto* ragdoll = mover->Owner().Get<RagdollOnOff>();
        if (!ragdoll || !ragdoll->IsHoldingTheWalk())
            mover->SetEnabled(true);
    }
}

Mover* CharacterAnimationManager::MoverOfCharacter() const
{
    Mover* mover = Owner().Get<Mover>();
    return mover ? mover : Owner().GetInParents<Mover>();
}

} // namespace TOVRENNA_FILES::Scripts
