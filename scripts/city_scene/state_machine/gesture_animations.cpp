/*
 * Turns a gesture value into one call on the animator and tells the caller which parameter, if
 * any, was set. A few gestures are driven by a trigger or a bool and are handled first; the others
 * are looked up in a constant table and cross-faded to by state name. Nothing is remembered
 * between calls, so the returned name is the only record of which parameter was set.
 */
#include "scripts/city_scene/state_machine/gesture_animations.h"

#include "engine/animation/animator.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace AnimationConstants::AnimationParameterHashName;
using namespace AnimationConstants::AnimationStateHashName::CharacterAnimation;
using enum BodyGestureType;

// Of two states, one is drawn each time.
struct GestureStates {
    BodyGestureType gesture;
    std::string_view state;
    // Left empty by rows with two entries, which marks the gesture as having a single state.
    std::string_view alternative = {};
};

// Searched from the top, so if a gesture had two rows only the first would count. The gestures
// that PlayGesture drives by parameter have no row here, and one added would never be reached.
constexpr GestureStates Gestures[] = {
    {DanceChicken, DanceChickenSH},
    {DanceStepHipHop, DanceStepHipHopSH},
    {JumpingJacks, JumpingJacksSH},
    {BigJump, BigJumpSH},
    {GuitarPlaying2, GuitarPlaying2SH},
    {GuitarPlaying1, GuitarPlaying1SH},
    {SingingRapping, SingRappingSH},
    {PlayingDrums, PlayingDrumsSH},
    {JoyfulJump, JoyfulJumpSH},
    {Jumping, JumpingSH},
    {ThrillerPart2, ThrillerPart2SH},
    {Clapping, ClappingSH},
    {Victory, Victory1SH, Victory2SH},
    {Drunk, Drunk1SH, Drunk2SH},
    {GivePresent, GiveGiftSH},
    {Thankful, ThankfulGestureSH},
    {Insult, InsultGestureSH},
    {Crying, CryingGestureSH},
    {Counting, CountingGestureSH},
    {FemaleLayingPose, FemaleLayingPoseSH},
    {Pickpocket, Pickpocket1SH, Pickpocket2SH},
    {PhoneTalkingStanding, PhoneTalkingStandingSH},
    {ThrowObjectFromGround, ThrowObjectSH},
    {PettingPet, PettingPetSH},
    {Meditate, SitMeditateSH},
    {GolfDrive, GolfDriveSH},
    {PointingFinger, PointingFingerSH},
    {Singing, SingingSH},
    {Swimming, SwimmingSH},
    {Fishing, FishingStateSH},
    {CarryingIdle, CarryingIdleSH},
    {KissQuickWithHug, KissWithHugSH},
    {KissQuickWithoutHug, KissWithoutHugSH},
    {HugArmAroundLeft, HugArmAroundLeftSH},
    {HugArmAroundRight, HugArmAroundRightSH},
    {ThumbsUp, ThumbsUpSH},
    {AggressiveGesture, AggressiveGestureSH},
    {Propose, ProposeSH},
    {Surprised, SurprisedSH},
    {SurprisedTwoHands, SurprisedTwoHandsSH},
    {PointAwayHand, PointAwayHandSH},
    {ElbowRestHandMove, ElbowRestHandMoveSH},
    {SitChairIdleElbowsOnTableEnter, SitChairIdleElbowsOnTableEnterSH},
    {DeathByBullet, DeathByBulletSH},
    {ScaredHandsUpIdle, ScaredHandsUpIdleSH},
    {SittingIdle, SittingIdleSH},
    {SittingDrinking, SittingDrinkingSH},
    {Running, RunningSH},
    {Eating, EatingSH},
    {CheeringJump, CheeringJumpSH},
    {WorkoutBiceps, WorkoutBicepsSH},
    {WorkoutSitUps, WorkoutSitUpsSH},
    {SitToSleepBed, SitToSleepBedSH},
    {DanceStandingDrunk, DanceStandingDrunkSH},
    {DanceSnakeHipHop, DanceSnakeHipHopSH},
    {TalkRegular, TalkRegular1, TalkRegular2},
    {CombatAssaultRifleIdle, AssaultRifleIdleSH},
    {CombatAssaultRifleIdleSalute, RifleCombatIdle01SH},
    {CombatAssaultRifleIdleAction, RifleShot03SH},
    {PickingUp, PickUpSH},
    {GrabItemMiddle, GrabItemMiddleSH},
    {CrouchSitIdle, CrouchSitIdleSH},
    {RifleCrawlingIdle, RifleCrawlingIdleSH},
    {RifleCrawlingShot, RifleCrawlingShotSH},
    {CheeringHandUp, CheeringHandUpSH},
    {GreetingHandUp, GreetingHandUpSH},
    {CheeringJump2Hands, CheeringJump2HandsSH},
    {JumpLegsSideways, JumpLegsSidewaysSH},
    {ExpressiveHandsKneeCheering, ExpressiveHandsKneeCheeringSH},
    {BoredFootTap, BoredFootTapSH},
    {LeanArmsFoldedLegUp, LeanArmsFoldedLegUpSH},
    {UsePhoneSelfie, UsePhoneSelfieSH},
    {UsePhoneTyping, UsePhoneTypingSH},
    {SittingDisapproval, SittingDisapprovalSH},
    {SittingAndPointing, SittingAndPointingSH},
    {SittingClap, SittingClapSH},
};

} // namespace

std::string_view PlayGesture(engine::Animator& animator, BodyGestureType gesture)
{
    if (gesture == WavingHands || gesture == BlowKiss) {
        const std::string_view trigger = gesture == WavingHands ? TriggerWavingHands : TriggerBlowKiss;
        animator.SetTrigger(trigger);
        return trigger;
    }
    if (gesture == Angry) {
        // The draw is kept in a local so that the bool set and the name returned are the same one;
        // a second draw could give the other.
        const std::string_view parameter = SharedRandom().Pick(std::array{BoolAngry, BoolAngryGesture});
        // Nothing here sets the bool back to false, so the caller needs the returned name to clear
        // the right one.
        animator.SetBool(parameter, true);
        return parameter;
    }
    // The empty test comes first, so a gesture with one state takes no number from the shared
    // random source. For Victory a draw of 1 plays Victory2SH and a draw of 0 plays Victory1SH;
    // DanceChicken goes straight to DanceChickenSH.
    if (const auto* row = std::ranges::find(Gestures, gesture, &GestureStates::gesture); row != std::end(Gestures))
        animator.CrossFade(!row->alternative.empty() && SharedRandom().Next(2) == 1 ? row->alternative : row->state);
    // Reached after a cross-fade and also for a gesture without a row, which leaves the animator
    // untouched, so an empty result does not prove that an animation began.
    return {};
}

} // namespace TOVRENNA_FILES::Scripts
