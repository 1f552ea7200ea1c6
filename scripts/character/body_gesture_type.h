#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// What a figure in a 3D scene can be asked to do with its body.
NAMED_ENUM(BodyGestureType, None, WavingHands, Angry, BlowKiss, DanceChicken, DanceStepHipHop, JumpingJacks, BigJump,
           GuitarPlaying2, GuitarPlaying1, SingingRapping, PlayingDrums, JoyfulJump, Jumping, ThrillerPart2, Clapping,
           Victory, Drunk, GivePresent, Thankful, Insult, Crying, Counting, FemaleLayingPose, Pickpocket,
           PhoneTalkingStanding, ThrowObjectFromGround, PettingPet, Meditate, TalkingToughGuyChestPound, GolfDrive,
           PointingFinger, Singing, Swimming, Fishing, CarryingIdle, KissQuickWithHug, KissQuickWithoutHug,
           HugArmAroundLeft, HugArmAroundRight, ThumbsUp, AggressiveGesture, Propose, Surprised, SurprisedTwoHands,
           PointAwayHand, ElbowRestHandMove, SitChairIdleElbowsOnTableEnter, DeathByBullet, ScaredHandsUpIdle,
           SittingIdle, SittingDrinking, Running, Eating, CheeringJump, WorkoutBiceps, WorkoutSitUps, SitToSleepBed,
           DanceStandingDrunk, DanceSnakeHipHop, TalkRegular, CombatAssaultRifleIdle, CombatAssaultRifleIdleSalute,
           CombatAssaultRifleIdleAction, PickingUp, GrabItemMiddle, CrouchSitIdle, RifleCrawlingIdle, RifleCrawlingShot,
           CheeringHandUp, GreetingHandUp, CheeringJump2Hands, JumpLegsSideways, ExpressiveHandsKneeCheering,
           BoredFootTap, LeanArmsFoldedLegUp, UsePhoneSelfie, UsePhoneTyping, SittingDisapproval, SittingAndPointing,
           SittingClap);

} // namespace TOVRENNA_FILES::Scripts
