/*
 * Gives one spelling to each state and parameter that the game's code names when it drives an
 * animator. States are grouped by who plays them (people, dogs, cats), and parameters stand apart,
 * with those of icons and objects in groups of their own. The text on the right has to match the
 * animation set-up letter for letter, while the constant's name on the left may differ from it and
 * often does. All the constants share one type, so the compiler cannot tell a state from a
 * parameter, or a trigger from a bool: only the namespace and the name's prefix show which is
 * meant.
 */
#pragma once

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The states and parameters of the animation set-ups. An animator is addressed by these names, exactly as spelt: the
// engine's animator looks its states up by name, so no numeric hash of a name is kept. Like the rest of the run's
// shared state they stand in the game's one namespace, with no inner one for it (docs/architecture.md).
namespace AnimationConstants {

namespace AnimationStateHashName {
// These four stand outside the groups below. Each text begins with "Locomotion", and "Locomotion
// Rifle" is itself the start of "Locomotion Rifle Patrol", so they must be compared whole: a test
// by prefix would take one for another.
inline constexpr std::string_view LocomotionSH = "Locomotion";
inline constexpr std::string_view LocomotionRifleSH = "Locomotion Rifle";
inline constexpr std::string_view LocomotionRiflePatrolSH = "Locomotion Rifle Patrol";
inline constexpr std::string_view LocomotionCrouchSH = "Locomotion Crouch";

namespace CharacterAnimation {
// "ANIM " belongs to the state's name here and in the next line. Most other states have no such
// prefix, so it cannot be added or dropped by rule.
inline constexpr std::string_view BigJumpSH = "ANIM Big Jump";
inline constexpr std::string_view DanceChickenSH = "ANIM Chicken Dance";
// The order of the constants means nothing, as 2 before 1 shows here. Only the text picks the
// state, so lines may be moved freely.
inline constexpr std::string_view GuitarPlaying2SH = "Guitar Playing 2";
inline constexpr std::string_view GuitarPlaying1SH = "Guitar Playing 1";
inline constexpr std::string_view PlayingDrumsSH = "Playing Drums";
inline constexpr std::string_view SingRappingSH = "Sing Rapping";
inline constexpr std::string_view JoyfulJumpSH = "Joyful Jump";
inline constexpr std::string_view JumpingSH = "Jumping";
inline constexpr std::string_view JumpingJacksSH = "Jumping Jacks";
// The words are turned round: "Step Hip Hop Dance" here, but "Dance Snake Hip Hop" for
// DanceSnakeHipHopSH. Copy the text from the animation set-up and do not build it from the
// constant's name.
inline constexpr std::string_view DanceStepHipHopSH = "Step Hip Hop Dance";
inline constexpr std::string_view ThrillerPart2SH = "Thriller Part 2";
inline constexpr std::string_view Drunk1SH = "Drunk 1";
inline constexpr std::string_view Drunk2SH = "Drunk 2";
// The numbers are one apart from those in the text: Victory1SH is "Fight Victory", with no number,
// and Victory2SH is "Fight Victory 1". Making them agree by editing the text would select another
// state or none.
inline constexpr std::string_view Victory1SH = "Fight Victory";
inline constexpr std::string_view Victory2SH = "Fight Victory 1";
inline constexpr std::string_view ThrowObjectSH = "ThrowObject";
inline constexpr std::string_view PettingPetSH = "PettingPet";
// The single blows are spelt with underscores, while the combination below them, "Fight Punch
// Combo", has spaces.
inline constexpr std::string_view FightPunching1SH = "Fight_Punching_1";
inline constexpr std::string_view FightPunching2SH = "Fight_Punching_2";
inline constexpr std::string_view FightPunching3SH = "Fight_Punching_3";
inline constexpr std::string_view FightKick1SH = "Fight_Kick_1";
inline constexpr std::string_view FightPunchComboSH = "Fight Punch Combo";
inline constexpr std::string_view AimingRifleSH = "Aiming Rifle";
inline constexpr std::string_view ImpactSH = "Impact";
inline constexpr std::string_view DeadSH = "Dead";
// The text has the TRIGGER_ form common among the parameters, yet the constant stands with the
// states. The form of a text therefore does not prove which kind it is.
inline constexpr std::string_view PickUpSH = "TRIGGER_PickUp";
inline constexpr std::string_view GrabItemMiddleSH = "Grab Item Middle";
inline constexpr std::string_view GiveGiftSH = "Give Gift";
inline constexpr std::string_view ThankfulGestureSH = "Thankful Gesture";
inline constexpr std::string_view CryingGestureSH = "Crying Gesture";
inline constexpr std::string_view InsultGestureSH = "Insult Gesture";
// The text is just "Counting", whereas the gestures around it keep the word "Gesture" in theirs.
inline constexpr std::string_view CountingGestureSH = "Counting";
inline constexpr std::string_view FemaleLayingPoseSH = "Female Laying Pose";
inline constexpr std::string_view Pickpocket1SH = "Pickpocket 1";
inline constexpr std::string_view Pickpocket2SH = "Pickpocket 2";
inline constexpr std::string_view PhoneTalkingStandingSH = "PhoneTalking";
inline constexpr std::string_view SitMeditateSH = "Sit Meditate";
inline constexpr std::string_view Pistol2HandReloadSH = "Pistol 2 Hand Reload";
inline constexpr std::string_view GolfDriveSH = "Golf Drive";
inline constexpr std::string_view PointingFingerSH = "Pointing Finger";
inline constexpr std::string_view SingingSH = "Singing";
inline constexpr std::string_view SwimmingSH = "Swimming";
inline constexpr std::string_view FishingStateSH = "Fishing";
inline constexpr std::string_view CarryingIdleSH = "Carrying Idle";
inline constexpr std::string_view KissWithHugSH = "Kiss With Hug";
inline constexpr std::string_view KissWithoutHugSH = "Kiss Without Hug";
inline constexpr std::string_view HugArmAroundLeftSH = "Hug Arm Around Left";
inline constexpr std::string_view HugArmAroundRightSH = "Hug Arm Around Right";
inline constexpr std::string_view ThumbsUpSH = "Thumbs Up";
inline constexpr std::string_view AggressiveGestureSH = "Aggressive Gesture";
inline constexpr std::string_view ProposeSH = "Propose";
// "Surprised" is a whole state name and also the start of the next one, so the two are told apart
// only by the full text.
inline constexpr std::string_view SurprisedSH = "Surprised";
inline constexpr std::string_view SurprisedTwoHandsSH = "Surprised Two Hands";
inline constexpr std::string_view PointAwayHandSH = "Point Away Hand";
inline constexpr std::string_view ElbowRestHandMoveSH = "Elbow Rest Hand Move";
inline constexpr std::string_view SitChairIdleElbowsOnTableEnterSH = "Sit Chair Idle Elbows On Table Enter";
inline constexpr std::string_view WeaponPistolAimSH = "Weapon Pistol Aim";
inline constexpr std::string_view WeaponPistolDrawSH = "Weapon Pistol Draw";
inline constexpr std::string_view WeaponPistolShootSH = "Weapon Pistol Shoot";
inline constexpr std::string_view DeathByBulletSH = "Death By Bullet";
inline constexpr std::string_view ScaredHandsUpIdleSH = "Scared Hands Up Idle";
// These two states lack the SH ending that the other states carry, so a search for that ending
// passes them by.
inline constexpr std::string_view TalkRegular1 = "Talk Regular 1";
inline constexpr std::string_view TalkRegular2 = "Talk Regular 2";
// Differs from the parameter BoolSittingIdle, "sitting idle", only in its capitals. The two live
// in different groups, and a comparison that ignored case would mix them up.
inline constexpr std::string_view SittingIdleSH = "Sitting Idle";
inline constexpr std::string_view SittingDrinkingSH = "Sitting Drinking";
inline constexpr std::string_view RunningSH = "Running";
inline constexpr std::string_view EatingSH = "Eating";
// Not to be confused with "Cheering Jump 2 Hands" further down, which starts with this same text
// but is a state of its own.
inline constexpr std::string_view CheeringJumpSH = "Cheering Jump";
inline constexpr std::string_view ClappingSH = "Clapping";
inline constexpr std::string_view WorkoutBicepsSH = "Workout Biceps";
inline constexpr std::string_view WorkoutSitUpsSH = "Workout SitUps";
inline constexpr std::string_view SitToSleepBedSH = "Sit To Sleep Bed";
inline constexpr std::string_view DanceSnakeHipHopSH = "Dance Snake Hip Hop";
inline constexpr std::string_view DanceStandingDrunkSH = "Dance Standing Drunk";
// The rifle states follow three spellings: words run together here, underscores in
// "Rifle_Crawling_Idle", and spaces in "Aiming Rifle" above.
inline constexpr std::string_view AssaultRifleIdleActionSH = "AssaultRifleIdleAction";
inline constexpr std::string_view AssaultRifleIdleSH = "AssaultRifleIdle";
inline constexpr std::string_view AssaultRifleIdleSaluteSH = "AssaultRifleIdleSalute";
inline constexpr std::string_view RifleCombatIdle01SH = "RifleCombatIdle01";
inline constexpr std::string_view RifleShot03SH = "RifleShot03";
inline constexpr std::string_view RifleCrawlingIdleSH = "Rifle_Crawling_Idle";
inline constexpr std::string_view RifleCrawlingShotSH = "Rifle_Crawling_Shot";
inline constexpr std::string_view PrayingSH = "Praying";
inline constexpr std::string_view CrouchSitIdleSH = "Crouch Sit Idle";
inline constexpr std::string_view CheeringHandUpSH = "Cheering Hand Up";
inline constexpr std::string_view GreetingHandUpSH = "Greeting Hand Up";
inline constexpr std::string_view CheeringJump2HandsSH = "Cheering Jump 2 Hands";
inline constexpr std::string_view JumpLegsSidewaysSH = "Jump Legs Sideways";
inline constexpr std::string_view ExpressiveHandsKneeCheeringSH = "Expressive Hands Knee Cheering";
inline constexpr std::string_view BoredFootTapSH = "Bored_Foot_Tap";
inline constexpr std::string_view LeanArmsFoldedLegUpSH = "Lean_Arms_Folded_Leg_Up";
inline constexpr std::string_view UsePhoneSelfieSH = "Use_Phone_Selfie";
inline constexpr std::string_view UsePhoneTypingSH = "Use_Phone_Typing";
inline constexpr std::string_view SittingDisapprovalSH = "Sitting Disapproval";
inline constexpr std::string_view SittingClapSH = "Sitting Clap";
inline constexpr std::string_view SittingAndPointingSH = "Sitting And Pointing";
} // namespace CharacterAnimation

namespace DogAnimation {
// The short constant names rely on the namespace to say whose they are, while the text carries its
// own Pet_Dog_ prefix. The numbers are part of the state names: Idle2SH stands here without an
// Idle1SH, so they are no index to count through.
inline constexpr std::string_view Eat1SH = "Pet_Dog_Eat_1";
inline constexpr std::string_view Idle2SH = "Pet_Dog_Idle_2";
inline constexpr std::string_view JumpSH = "Pet_Dog_Jump";
inline constexpr std::string_view SittingSH = "Pet_Dog_Sitting";
} // namespace DogAnimation

namespace CatAnimation {
// Capitals after the Pet_Cat_ prefix follow no rule: "Attack_crouch" and "Careless_idle" have a
// small second word, "Lie_Idle" and "Lie_Sleep" a capital one.
inline constexpr std::string_view AttackCrouchSH = "Pet_Cat_Attack_crouch";
inline constexpr std::string_view CarelessIdleSH = "Pet_Cat_Careless_idle";
// The constant says Lay where the text says "lie"; the same holds for LayIdleSH, LaySleepSH and
// SittingLaySH.
inline constexpr std::string_view CarelessLaySH = "Pet_Cat_Careless_lie";
inline constexpr std::string_view CarelessSittingSH = "Pet_Cat_Careless_sitting";
inline constexpr std::string_view EatDrinkSH = "Pet_Cat_EatDrink";
inline constexpr std::string_view Idle1SH = "Pet_Cat_Idle_1";
inline constexpr std::string_view Idle3SH = "Pet_Cat_Idle_3";
inline constexpr std::string_view JumpInPlaceSH = "Pet_Cat_Jump_place";
inline constexpr std::string_view LayIdleSH = "Pet_Cat_Lie_Idle";
inline constexpr std::string_view LaySleepSH = "Pet_Cat_Lie_Sleep";
inline constexpr std::string_view SittingIdle2SH = "Pet_Cat_Sitting_idle_2";
inline constexpr std::string_view SittingIdle3SH = "Pet_Cat_Sitting_idle_3";
inline constexpr std::string_view SittingLaySH = "Pet_Cat_Sitting_lie";
} // namespace CatAnimation

} // namespace AnimationStateHashName

namespace AnimationParameterHashName {
// From here on the texts name parameters, which are set on an animator, and not states, which are
// played. Some constants end in Hash, but they hold the plain name like the rest.
inline constexpr std::string_view ForwardSpeedParamHash = "forwardSpeed";
// BoolClapping below has the same text, so an animator receives the same name from either; only
// the prefix tells the reader which use is meant. If the parameter is renamed, both must change
// together. TriggerStandClapping, on the next line, is a separate parameter.
inline constexpr std::string_view TriggerClappingStanding = "clapping";
inline constexpr std::string_view TriggerStandClapping = "TRIGGER_STAND_CLAPPING";
inline constexpr std::string_view TriggerCheering = "TRIGGER_CHEERING";
inline constexpr std::string_view TriggerStandingGreetingGesture = "standing greeting gesture";
inline constexpr std::string_view TriggerGreetingWavingGesture = "greeting waving gesture";
inline constexpr std::string_view TriggerHandsUp = "TRIGGER_HANDSUP";
inline constexpr std::string_view TriggerTalkingGesture1 = "talking gesture 1";
inline constexpr std::string_view TriggerTalkingGesture2 = "talking gesture 2";
inline constexpr std::string_view TriggerTalkingGesture3 = "talking gesture 3";
inline constexpr std::string_view TriggerYellingGesture = "yelling gesture";
inline constexpr std::string_view TriggerTalkingGestureSitting = "talking gesture sitting";
inline constexpr std::string_view TriggerKissGesture = "kiss gesture";
inline constexpr std::string_view TriggerWavingHands = "TRIGGER_WAVING_HANDS";
inline constexpr std::string_view TriggerBlowKiss = "TRIGGER_BLOW_KISS";
// ShootPistolHash below repeats this text, so the two must be kept equal. "shoot pistol again
// gesture" is a different name, held by BoolShootPistolAgainHash.
inline constexpr std::string_view TriggerShootPistolHash = "shoot pistol gesture";
inline constexpr std::string_view TriggerCashierWork = "TRIGGER_CASHIER_WORK";
inline constexpr std::string_view TriggerGetHit = "TRIGGER_GET_HIT";
inline constexpr std::string_view TriggerCryingGesture = "crying gesture";
// The same text as TriggerClappingStanding above.
inline constexpr std::string_view BoolClapping = "clapping";
inline constexpr std::string_view BoolFemaleLayingPose = "female laying pose";
inline constexpr std::string_view BoolSittingIdle = "sitting idle";
inline constexpr std::string_view BoolPrayingStandGesture = "praying stand gesture";
inline constexpr std::string_view BoolAngry = "BOOL_ANGRY";
inline constexpr std::string_view BoolAngryGesture = "BOOL_ANGRY_GESTURE";
inline constexpr std::string_view BoolShootPistolAgainHash = "shoot pistol again gesture";
// BOOL_SITTING is also the start of the drinking, computer and toilet names that follow, and each
// of them is a parameter of its own. Setting one by name says nothing about the others.
inline constexpr std::string_view BoolSitting = "BOOL_SITTING";
inline constexpr std::string_view BoolSittingDrinking = "BOOL_SITTING_DRINKING";
inline constexpr std::string_view BoolSittingAtComputer = "BOOL_SITTING_AT_COMPUTER";
inline constexpr std::string_view ShootPistolHash = "shoot pistol gesture";
// The parameters spell the weapon "riffle", here and in the two BOOL_ names below, while the
// states above write "Rifle". Changing the spelling here alone would break the match with an
// animator that uses it.
inline constexpr std::string_view ShootRiffleHash = "shoot riffle gesture";
inline constexpr std::string_view BoolStandingDrinking = "BOOL_STANDING_DRINKING";
inline constexpr std::string_view BoolSittingOnToilet = "BOOL_SITTING_ON_TOILET";
inline constexpr std::string_view BoolSleeping2 = "BOOL_SLEEPING_2";
// The last two words are run together, with no underscore between HIPHOP and DANCING.
inline constexpr std::string_view BoolHipHopDancing = "BOOL_HIPHOPDANCING";
inline constexpr std::string_view BoolEnterCar = "BOOL_ENTER_CAR";
inline constexpr std::string_view BoolExitCar = "BOOL_EXIT_CAR";
inline constexpr std::string_view BoolShootingRiffle = "BOOL_SHOOTING_RIFFLE";
inline constexpr std::string_view BoolShootingPistol = "BOOL_SHOOTING_PISTOL";
inline constexpr std::string_view BoolWalkingRiffleShooting = "BOOL_WALKING_RIFFLE_SHOOTING";
inline constexpr std::string_view BoolWalkingPistolShooting = "BOOL_WALKING_PISTOL_SHOOTING";
inline constexpr std::string_view BoolFistFight = "BOOL_FIST_FIGHT";
// These three have neither a Trigger nor a Bool prefix, so the name does not tell how they are
// set. They are also distinct from the states "Fight_Punching_1" to "Fight_Punching_3" and
// "Fight_Kick_1".
inline constexpr std::string_view FightPunching = "fight punching";
inline constexpr std::string_view FightKicking = "fight kicking";
inline constexpr std::string_view FightHook = "fight hook";
// The workout parameters pair only loosely with the states: "BOOL_WORKOUT_SITUPS" stands beside
// "Workout SitUps", and push-ups and the overhead squat have a parameter here but no state
// constant above.
inline constexpr std::string_view BoolWorkoutBiceps = "BOOL_WORKOUT_BICEPS";
inline constexpr std::string_view BoolWorkoutSitups = "BOOL_WORKOUT_SITUPS";
inline constexpr std::string_view BoolWorkoutPushups = "BOOL_WORKOUT_PUSHUPS";
inline constexpr std::string_view BoolWorkoutOverheadSquat = "BOOL_WORKOUT_OVERHEAD_SQUAT";
inline constexpr std::string_view BoolDying = "BOOL_DYING";

namespace UIAnimation {
// Two icon triggers with different texts, "animateIcon" and "TRIGGER_ANIMATE_ICON". They are not
// interchangeable: the one to use is the one that the icon's own animator defines.
inline constexpr std::string_view TriggerAnimateIcon = "animateIcon";
inline constexpr std::string_view TriggerAnimateIcon2 = "TRIGGER_ANIMATE_ICON";
inline constexpr std::string_view TriggerEmployeeWorkDone = "TRIGGER_EMPLOYEE_WORK_DONE";
inline constexpr std::string_view TriggerComponentDone = "TRIGGER_COMPONENT_DONE";
} // namespace UIAnimation

namespace ObjectAnimation {
// The Bool prefix is on the constant only; the text begins with IS_ and not with BOOL_ as many
// others do.
inline constexpr std::string_view BoolIsOpenVault = "IS_OPEN_VAULT";
} // namespace ObjectAnimation

} // namespace AnimationParameterHashName

} // namespace AnimationConstants

} // namespace TOVRENNA_FILES::Scripts
