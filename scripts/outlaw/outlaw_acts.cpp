/*
 * Carries out three crimes against one person, murder, pickpocketing and a phone scam, and turns
 * each outcome into stat changes, an action record, popups and a story line. A murder has its
 * outcome from its constructor: a failed one goes through ExecuteInteractionWith to Fail, a
 * possible one through ProceedToMurderPopup to ProceedToMurder. The other two draw their outcome
 * from a chance inside ExecuteInteractionWith. Success raises notoriety, and failure costs the
 * victim's goodwill and brings a police arrest. On the murder's stage the weapon is loaded and the
 * victim noted before the player aims, since the player's step uses both.
 */
#include "scripts/outlaw/outlaw_acts.h"

#include "scripts/popups/life_events/life_event_kit.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/kin.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Steps = InteractionSteps;
using Outcome = InteractionOutcomeType;
using Kinds = ParseCharacterRelationshipTypeService;
using enum CharacterStatsDataType;
using Body = BodyGestureType;

constexpr const char* MurderIcon = "Icons/OutlawIcons/iconOutlaw_Murder";
constexpr const char* PickpocketIcon = "Icons/OutlawIcons/iconOutlaw_Pickpocket";
constexpr const char* ScamIcon = "Icons/OutlawIcons/iconOutlaw_Scam";
// Shown when a theft or a scam fails. Murder keeps its own icon for both outcomes.
constexpr const char* CryingIcon = "Icons/QuestionIcons/030-crying-8";

// Who the scammer pretends to be on the phone.
constexpr const char* Disguises[] = {
    "a telecom service provider",
    "a police",
    "a tax service",
    "an old grannies club representative",
    "a pizza delivery manager",
    "a bank manager",
    "a starving programmer",
    "a hacker",
    "a mysterious maniac",
    "a post office clerk",
};

// In lower case because the pronoun falls inside a sentence, as in "... and she reported me to
// police."
std::string he(const Ref<TovrennaCharacter>& person)
{
    return engine::ToLower(PronounService().GetPronoun_HeOrShe(person->Gender()));
}

// Only queues the popup. A caller that needs it on screen at once, as Fail does, calls
// ShowQueuedPopup afterwards.
void QueueOutlawPopup(std::string icon, std::string title, std::string text, InteractionType category)
{
    const auto popup =
        SupportPopup::Create(PopupType::OutlawActivity, std::move(icon), std::move(title), std::move(text));
    popup->SetInteractionCategory(category);
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
}

// Call it after the stats and the money have changed, so that whoever listens reads the new
// values.
void RefreshMoney()
{
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
}

// All draws first, then the changes: a stat's bound may not starve the later draws.
void ApplyDrawn(const std::vector<StatDraw>& draws)
{
    // Losses are written from mild to heavy, as in {Happiness, -5, -10}, so the first bound can be
    // the higher number. The drawn amount keeps its sign: a draw of -7 goes to Increase as -7.
    std::vector<std::pair<CharacterStatsDataType, int>> drawn;
    for (const auto& [stat, from, to] : draws)
        drawn.emplace_back(stat, Steps::Draw(from, to));
    const auto& stats = Steps::Player()->CharacterStatsData();
    for (const auto& [stat, amount] : drawn)
        stats->Increase(stat, amount);
}

// One match is enough. These victims get the full death: the death service, a funeral and the end
// of their expenses. ProceedToMurder asks this first, so a kind that answers to both tests counts
// as mourned.
bool IsMourned(RelationshipType kind)
{
    Kinds kinds;
    return kinds.IsCharacter_MyRelativeFamily(kind) || kinds.IsCharacter_MyFriend(kind) ||
           kinds.IsCharacter_MyPartner(kind) || kinds.IsCharacter_MyExBoyfriendGirlfriend(kind) ||
           kinds.IsCharacter_MyExPartnerHusbandWife(kind) || kinds.IsCharacter_MyIntimatePartner(kind);
}

// The death of these victims is only marked on their personal data, with no funeral.
bool IsMissedAtSchoolOrWork(RelationshipType kind)
{
    Kinds kinds;
    return kinds.IsCharacter_MyClassmateOrCoworker(kind) || kinds.IsCharacter_Boss(kind) ||
           kinds.IsCharacter_MyManagerOrTeacher(kind);
}

// The funeral's answers close the story line, so it reads "... was murdered. I have paid respects." or "... was
// murdered. I have skipped the funeral." The name is set off by a comma on both sides, "Your mother, Mary, has passed
// away.", where the text had only the first: a slip of the shown text put right, as in every mention of a relative.
void QueueFuneral(const Ref<TovrennaCharacter>& victim)
{
    // One sentence serves twice, as the funeral's news and, with "My " before it, as the story
    // line, so a change of wording here reaches both. The pronoun is capitalized because it opens
    // the second sentence.
    const std::string passing = Kin::Mention(victim) + " has passed away. " +
                                engine::Capitalize(PronounService().GetPronoun_HeOrShe(victim->Gender())) +
                                " was murdered.";
    LifeEventKit::HoldFuneral(
        {.news = passing, .story = "My " + passing, .actions = {ActionType::Act_relationshipDied}, .dead = victim});
}

} // namespace

// The outcome is fixed here and not drawn again. The victim is kept too, since the cutscene, the
// shot and the failure all act on this person.
InteractionOutlawMurder::InteractionOutlawMurder(bool outcome, Ref<TovrennaCharacter> victim)
    : _outcomeResult(outcome), _isMurdered(outcome), _characterVictim(std::move(victim))
{}

// The character passed in is ignored in favour of the constructor's victim. With a true outcome
// this would apply the murder's stat changes without a death, a record or notoriety, so it suits
// failed attempts only.
void InteractionOutlawMurder::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    CompleteAndResultInteraction();
}

// Nothing is settled yet: the death, the stats and the notoriety wait for ProceedToMurder, so
// showing the scene costs the player none of them.
void InteractionOutlawMurder::ProceedToMurderPopup()
{
    // The two buttons are the view's: "Shoot" carries out the murder held in its InteractionOutlawMurderTemp, and
    // "Leave" gives the crime up on the popup's character.
    MakeCutscene({.type = InteractionType::Outlaw_Murder,
                  .title = "Murder",
                  .text = _characterVictim->FirstName() + " is begging you to not do it.",
                  .icon = MurderIcon,
                  .scenario = StageScenarios::InteractionOutlawMurder,
                  .with = _characterVictim},
                 {})
        ->Show(true);
}

void InteractionOutlawMurder::ProceedToMurder()
{
    // Mended: one victim dies once, however often the cutscene's button is pressed; a second shot killed and mourned
    // the victim again and counted the murder twice.
    if (std::exchange(isShot, true))
        return;
    // Past this point the flag is already set, so even a call made while the steps below run would
    // turn back at the check.
    const auto& victim = _characterVictim;
    const std::string text = "I have murdered " + victim->FirstName() + ".";
    QueueOutlawPopup(MurderIcon, "Success", text, InteractionType::None);
    // Needs an object built with a true outcome. With a false one this call would run Fail, while
    // the lines around it still told of a murder.
    CompleteAndResultInteraction();

    // Read before the death is recorded, so that the choice below rests on the relation as it
    // stood when the shot was fired.
    const RelationshipType kind = victim->RelationType();
    if (IsMourned(kind)) {
        // The victim is made dead before the funeral is held, and the expenses tied to them are
        // then taken off the player.
        DeathService().MakeCharacterDead(victim, "Murder", false);
        QueueFuneral(victim);
        FinancesDataService().RemoveCharacterRelatedExpensesFromMainCharacter(victim);
    } else if (IsMissedAtSchoolOrWork(kind)) {
        victim->CharacterPersonalData()->SetIsAlive(false);
    }
    // A murder earns more than the 10 to 20 of a theft or a scam. From nothing, six murders at 25
    // points make 150, which is 0.15 of the notoriety panel's 1000 and its mark for Level2.
    CrimeService().AddExpToCharacterNotoriety(Player(), Draw(20, 30), false);
    RecordActionWith(victim, InteractionType::Outlaw_Murder, Outcome::Success);
    MainStoryDataService().AddTextToStoryline(text, MurderIcon, true);
    RefreshScreen();
}

void InteractionOutlawMurder::CompleteAndResultInteraction()
{
    if (!_isMurdered)
        return Fail();
    // Reached on success only, so a failed attempt checks no achievements here.
    CheckAchievements();
    // The amounts are drawn as positive numbers before a stat moves, and the losses get their
    // minus sign below.
    const int craziness = Draw(3, 5), integrity = Draw(2, 4), karma = Draw(3, 5), courage = Draw(1, 2),
              kindness = Draw(1, 2), calm = Draw(1, 2), thrill = Draw(5, 10);
    const auto& stats = Player()->CharacterStatsData();
    stats->Increase(Happiness, thrill);
    stats->Increase(Craziness, craziness);
    stats->Increase(Integrity, -integrity);
    stats->Increase(Karma, -karma);
    stats->Increase(Courage, courage);
    stats->Increase(Kindness, -kindness);
    // Happiness moves twice: with a thrill of 7 and a calm of 2 it rises by 7 and then falls by 2,
    // a gain of 5 if no bound cuts in.
    stats->Increase(Happiness, -calm);
    RefreshMoney();
}

void InteractionOutlawMurder::Fail()
{
    const auto& victim = _characterVictim;
    const std::string text = "Before I even tried to murder " + victim->FirstName() + ", " + he(victim) +
                             " ran away and reported me to police.";
    QueueOutlawPopup(MurderIcon, "Fail", text, InteractionType::Outlaw_Murder);
    // The victim got away knowing what was meant, so the relationship drops by 50 to 69, the same
    // range as after a failed theft or scam.
    victim->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Draw(50, 69));
    ApplyDrawn({{Craziness, 3, 5}, {Happiness, -5, -10}, {Courage, -1, -2}, {Kindness, -1, -2}, {Integrity, -1, -2}});
    RecordActionWith(victim, InteractionType::Outlaw_Murder, Outcome::Fail);
    // The charge is the attempt, since nobody died. The "Fail" popup is already queued, and
    // ShowQueuedPopup follows once both have been handed over.
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Attempted Murder",
                                                                        {CrimeType::AttemptedMurder});
    ShowQueuedPopup();
    MainStoryDataService().AddTextToStoryline(text, MurderIcon, true);
    RefreshMoney();
}

void InteractionOutlawMurder::EquipMainCharacterRightHand(engine::Object& hand)
{
    // Kept in the member because the player's later step draws this same weapon. If nothing loads,
    // the hand stays empty.
    WeaponConfigInUse = WeaponConfig::Load(Weapons::Pistol);
    if (WeaponConfigInUse)
        PutWeaponInHand(*WeaponConfigInUse, hand);
}

void InteractionOutlawMurder::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    // Noted for the player's step, which does nothing without a victim, so this one has to run
    // first.
    _npcVictim = npc;
    npc.MakeBodyGesture(Body::ScaredHandsUpIdle, false);
}

// The player takes the victim as the target and draws the pistol that the stage put in the right hand.
void InteractionOutlawMurder::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    // Mended: a stage that stood no victim leaves the player as they stand, rather than reading the name of a victim
    // who is not there and aiming at nobody.
    if (!_npcVictim)
        return;
    // The character's own object is preferred, with the owner as fallback. The figure serves the
    // log line only.
    const engine::Object& figure = _npcVictim->CharacterObject ? *_npcVictim->CharacterObject : _npcVictim->Owner();
    engine::Log("_npcVictim: " + figure.Name());
    player.InteractWithCharacter(*_npcVictim);
    // Relies on EquipMainCharacterRightHand having filled the config; without it the state is
    // entered with an empty one.
    player.Machine().SwitchStateToDrawWeapon(WeaponConfigInUse);
}

// Building the act decides nothing: the chance is only stored, and drawn against in
// ExecuteInteractionWith.
InteractionOutlawPickpocket::InteractionOutlawPickpocket(int chance) : _successChance(chance)
{
    Pose(Timed(Body::Pickpocket));
}

void InteractionOutlawPickpocket::ExecuteInteractionWith(const Ref<TovrennaCharacter>& victim)
{
    // Drawn before the outcome so that the text and the payment share one sum: a draw of 120 is
    // both named in the success text and added to the player's money. On failure it goes unused.
    const int64_t amount = Draw(50, 499);
    const std::string success = "I have pick-pocketed " + victim->FirstName() + " and stole " +
                                engine::FormatMoney(Player()->Currency(), amount) + ". I wasn't noticed.";
    const std::string failure =
        "I could not pickpocket " + victim->FirstName() + " and " + he(victim) + " reported me to police.";
    const bool isSuccess = ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(_successChance);
    if (isSuccess) {
        FinancesDataService().AddMoneyToCharacter(Player(), amount, false);
        ApplyDrawn({{Happiness, 1, 2}, {Craziness, 1, 2}, {Courage, 1, 2}, {Integrity, -2, -4}, {Karma, -2, -3}});
        RecordActionWith(victim, InteractionType::Outlaw_Pickpocket, Outcome::Success);
        CrimeService().AddExpToCharacterNotoriety(Player(), Draw(10, 20), false);
    } else {
        // Failure weighs less on the conscience: Integrity loses at most 1 and Karma is untouched,
        // where success takes 2 to 4 and 2 to 3.
        ApplyDrawn({{Happiness, -2, -4}, {Craziness, 1, 2}, {Courage, -1, -2}, {Integrity, 0, -1}});
        victim->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Draw(50, 69));
        RecordActionWith(victim, InteractionType::Outlaw_Pickpocket, Outcome::Fail);
        // Enqueued ahead of the "Fail" popup below, the reverse of the order in the murder's Fail.
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Pickpocketing", {CrimeType::Theft});
    }
    QueueOutlawPopup(isSuccess ? PickpocketIcon : CryingIcon, isSuccess ? "Success" : "Fail",
                     isSuccess ? success : failure, InteractionType::Outlaw_Pickpocket);
    // The story line keeps the crime's icon either way; only the popup switches to the crying
    // face.
    MainStoryDataService().AddTextToStoryline(isSuccess ? success : failure, PickpocketIcon, true);
    RefreshMoney();
}

InteractionOutlawScam::InteractionOutlawScam(int chance) : _successChance(chance)
{
    Pose(Timed(Body::PhoneTalkingStanding));
}

void InteractionOutlawScam::ExecuteInteractionWith(const Ref<TovrennaCharacter>& victim)
{
    // The disguise colours the success text alone and changes neither the chance nor the sum.
    const std::string disguise = SharedRandom().Pick(Disguises);
    const int64_t amount = Draw(500, 2499);
    const std::string success = "I was disguised as " + disguise + " and scammed " + victim->FirstName() +
                                " and stole " + engine::FormatMoney(Player()->Currency(), amount) +
                                ". They didn't understand who I was.";
    const std::string failure =
        "I could not scam " + victim->FirstName() + " and " + he(victim) + " reported me to police.";
    const bool isSuccess = ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(_successChance);
    if (isSuccess) {
        FinancesDataService().AddMoneyToCharacter(Player(), amount, false);
        // Costs more Karma than pickpocketing, 3 to 5 against 2 to 3, while the notoriety below
        // has the same range.
        ApplyDrawn({{Happiness, 1, 2}, {Craziness, 1, 2}, {Courage, 1, 2}, {Integrity, -2, -4}, {Karma, -3, -5}});
        CrimeService().AddExpToCharacterNotoriety(Player(), Draw(10, 20), false);
        RecordActionWith(victim, InteractionType::Outlaw_Scam, Outcome::Success);
    } else {
        ApplyDrawn({{Happiness, -2, -4}, {Craziness, 1, 2}, {Courage, 0, -1}, {Integrity, 0, -1}});
        victim->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(Draw(50, 69));
        RecordActionWith(victim, InteractionType::Outlaw_Scam, Outcome::Fail);
        // A scam is charged as fraud, where pickpocketing is charged as theft.
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Scam", {CrimeType::Fraud});
    }
    QueueOutlawPopup(isSuccess ? ScamIcon : CryingIcon, isSuccess ? "Success" : "Fail", isSuccess ? success : failure,
                     InteractionType::Outlaw_Scam);
    MainStoryDataService().AddTextToStoryline(isSuccess ? success : failure, ScamIcon, true);
    RefreshMoney();
}

} // namespace TOVRENNA_FILES::Scripts
