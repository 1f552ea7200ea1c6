#pragma once

#include "engine/animation/animator.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(CharacterAnimationType, Sitting, Laying, SittingProgramming, PlayingPiano, PlayingGuitar, Drinking,
           SittingDrinking, SittingOnToilet, HipHopDancing, RunningOnThreadmill, EnterCar, ExitCar, GetHit,
           RiffleShooting, PistolShooting, StopShooting, ShootingRiffleState, ShootingPistolState, NormalState,
           FistFightState, Punch, StopPunch, WorkoutBiceps, WorkoutSitUps, WorkoutPushUps, WorkoutOverheadSquats, None);

// Owns a person's animator, and plays the poses that lean on furniture and the stances of a fight.
class CharacterAnimationManager : public engine::Component {
public:
    // `obj` is what to lean on, whose first child marks the seat; for any other sequence, the character itself.
    void StartAnimationSeq(engine::Object& obj, CharacterAnimationType characterAnimationType);
    CharacterAnimationType CurrentAnimationType() const { return _currentlyExecutingCharacterAnimationType; }
    bool IsSittingNow() const { return isSittingNow; }
    bool IsWorkingOutNow() const { return isWorkingOutNow; }

    // Standing up ends the pose and releases the furniture; the other two do one of these each.
    void MakeImmediateStandUp();
    void ResetCurrentAnimation();
    void MakeCharacterNotAnimating();

    void ExecuteClappingAnimation();
    void PlayRandomFightClubHit();

    // Empty on an object without a figure.
    Handle<engine::Animator> GetAnimator() const { return _anim; }
    void AssignAnimatorIfNeeded();
    void SetAnimatorController(const engine::AnimatorController& controller);
    std::string_view GetCurrentClipName() const { return _anim ? _anim->CurrentClipName() : "null"; }
    // Punches have switched the character's walk off, and give it back a moment after the last.
    bool IsHoldingTheWalk() const { return static_cast<bool>(heldMover); }

private:
    // The tap-to-move walk of this character, when it is the player.
    class Mover* MoverOfCharacter() const;
    // After the last punch: the walk that the punches switched off comes back.
    void GiveTheWalkBack();
    void Awake() override { AssignAnimatorIfNeeded(); }
    void OnEnable() override;
    void LateUpdate() override;

    Routine ExecuteAnimation(Handle<engine::Object> obj, CharacterAnimationType type);
    std::string_view TakeStance(CharacterAnimationType type);
    std::string_view Shoot(std::string_view otherGun, std::string_view standing, std::string_view walking);
    void SwitchOff(std::initializer_list<std::string_view> bools);
    void MakeCharacterAnimating(engine::Object& obj);
    void SetFurnitureSolid(bool isSolid);
    void MoveOntoSeat();

    Handle<engine::Animator> _anim;
    Handle<engine::Object> _currentObjectImInteractingWith, seatMarker;
    CharacterAnimationType _currentlyExecutingCharacterAnimationType = CharacterAnimationType::None;
    // The animator bool that holds the current pose, empty for none. The engine's animator addresses its parameters by
    // name, so the pose is kept as the parameter's name where a hash of it would otherwise be kept.
    std::string_view _currentAnimationExecutingID;
    bool isSittingNow = false;
    bool isWorkingOutNow = false;
    bool isHeldOnSeat = false;
    // The character's mover while its punches hold the walk.
    Handle<class Mover> heldMover;
};

} // namespace TOVRENNA_FILES::Scripts
