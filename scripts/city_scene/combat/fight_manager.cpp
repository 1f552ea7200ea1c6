/*
 * Carries a fist fight between the player and one opponent from its start to its consequences.
 * ShowFightScene picks the two figures, AttackNPC sets their state machines on each other, and the
 * death events of either side lead to PlayerHasWon or PlayerHasLost. Both wait a few seconds, then
 * show the result, change the records, save them and announce the end. The last part draws the
 * fight club opponents' speeds, distances and damage from a table of levels.
 */
#include "scripts/city_scene/combat/fight_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/stage/action_studio.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Chance = ProbabilityAndRandomizerService;

constexpr const char* PunchIcon = "Icons/QuestionIcons/180-punch";
constexpr const char* CryingIcon = "Icons/QuestionIcons/030-crying-8";
constexpr double LowestHealthAfterAFight = 10;

// The draw that decides whether anyone tells on the player; the other eight values mean nobody does.
constexpr int PoliceReport = 0;
constexpr int NoReport = 1;
constexpr int SchoolReport = 2;

// An unkind and dishonest opponent tells on the player: an adult to the police, a classmate to the school. The
// player's good karma wins over both.
int DrawReport(const TovrennaCharacter& opponent)
{
    // Both draws must succeed, and the second is made only after the first has.
    const auto tellsOn = [&] {
        const CharacterStatsData& stats = *opponent.CharacterStatsData();
        return Chance().GetRandomChanceBoolOutOf100TargetLow(stats.Kindness()) &&
               Chance().GetRandomChanceBoolOutOf100TargetLow(stats.Integrity());
    };
    const auto player = CharacterService::GET_MainCharacterData();
    const bool isAtSchool = player->Age() >= 6 && player->Age() <= 17 &&
                            player->CharacterOccupationData()->IsEducationActive() &&
                            opponent.RelationType() == RelationshipType::Classmate;
    int report = SharedRandom().Next(0, 10);
    if (opponent.Age() > 17) {
        if (tellsOn())
            report = PoliceReport;
    } else if (isAtSchool && tellsOn()) {
        report = SchoolReport;
    }
    // Drawn last, so that it can overwrite a report settled above.
    if (Chance().GetRandomChanceBoolOutOf100TargetHigh(player->CharacterStatsData()->Karma()))
        report = NoReport;
    return report;
}

// The class of the state the machine is in, without its namespaces.
std::string StateName(const CharacterStateMachine& machine)
{
    const CharacterState* state = machine.GetCurrentState();
    if (!state)
        return "none";
    const std::string name = engine::TypeName(typeid(*state));
    // Cuts after the last pair of colons: "A::B::Idle" gives "Idle", and a name without colons is
    // returned whole.
    const size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

// Applied to both records after a fight: a health of 3 becomes 10, one of 40 stays.
void RaiseToAFloor(CharacterStatsData& stats)
{
    if (stats.Health() < LowestHealthAfterAFight)
        stats.SetHealth(LowestHealthAfterAFight);
}

} // namespace

FightManager* FightManager::Active()
{
    return engine::World::Find<FightManager>();
}

void FightManager::OnEnable()
{
    const Lifetime& owner = WhileEnabled();
    NpcBaseCharacterState::OnPlayerKilledNPC.Subscribe(owner, [this] { PlayerHasWon(); });
    PlayerBaseCharacterState::OnPlayerIsDead.Subscribe(owner, [this] { PlayerHasLost(); });
    MainPopupController::OnMainButtonClicked.Subscribe(owner, [this] { ExecuteFightFinished(); });
}

void FightManager::ShowFightScene(const Ref<TovrennaCharacter>& opponent)
{
    // Stored before the figures are looked up, because FindOpponent compares against it when there
    // is no stage.
    _characterInUse = opponent;
    if (const PlayerCharacter* figure = FindPlayer())
        _playerObj = figure->Owner();
    _npcToInteractWith = FindOpponent();
}

PlayerCharacter* FightManager::Player() const
{
    return _playerObj ? _playerObj->Get<PlayerCharacter>() : nullptr;
}

// The stage's player and its first person. A fight manager set down away from the stage, as the tests set one in a
// yard of their own, has no stage to ask: there the player is the scene's, and the opponent the figure that wears the
// record, or else the first there.
PlayerCharacter* FightManager::FindPlayer() const
{
    if (const ActionStudio* studio = ActionStudio::Instance())
        return studio->GetPlayerObj().Get<PlayerCharacter>();
    return engine::World::Find<PlayerCharacter>();
}

NPCCharacter* FightManager::FindOpponent() const
{
    if (const ActionStudio* studio = ActionStudio::Instance())
        return studio->GetNPCCharacter();
    const std::vector<NPCCharacter*> people = engine::World::FindAll<NPCCharacter>();
    for (NPCCharacter* npc : people)
        if (_characterInUse && npc->CharacterData == _characterInUse)
            return npc;
    return people.empty() ? nullptr : people.front();
}

// Needs ShowFightScene first: without the player's figure it found, this returns with nothing
// started.
void FightManager::AttackNPC(bool isTopFighter)
{
    PlayerCharacter* fighter = Player();
    // Looked up again, so that a figure placed since ShowFightScene is the one fought.
    _npcToInteractWith = FindOpponent();
    if (!fighter || !fighter->CharacterStateMachine)
        return;
    PlayerCharacterStateMachine& machine = fighter->Machine();
    Interacter& reach = *machine.Interacter;

    // The stage has no triggers round its people: the opponent is in reach from the start.
    if (!reach.interactingObject && _npcToInteractWith)
        reach.Setup(true, nullptr, ObjectInteractionType::Dialogue, &_npcToInteractWith->Owner());
    if (!reach.interactingObject)
        return;

    machine.SetIsTopFighterChosen(isTopFighter);
    machine.SetDoesHaveToAttack(true);
    auto* theirs = reach.interactingObject->Get<NpcCharacterStateMachine>();
    if (theirs)
        theirs->SetDoesHaveToAttack(true);
    // An opponent without this state machine skips the check for death and can still be fought.
    if (theirs) {
        engine::Log("Current opponent's State name: " + StateName(*theirs));
        if (theirs->IsDead())
            return;
    }
    // The target and the attack flags are set before the switch, so that they are in place when
    // the Aiming state begins.
    machine.SetInteractionTargetSceneCharacter(reach.interactingObject->Get<NPCCharacter>());
    machine.SwitchTo(PlayerStateType::Aiming);
    isFighting = true;
}

void FightManager::PlayerHasWon()
{
    // The first outcome counts. Another death reported during the wait before the result is
    // ignored, until ExecuteFightFinished clears the flag.
    if (_isFightFinished)
        return;
    _isFightFinished = true;
    if (PlayerCharacter* winner = Player()) {
        // The cheer starts after one second, two before the result popup. The handle is tested
        // because the figure may be gone by then.
        After(1, [winner = Handle(*winner)] {
            if (winner)
                winner->MakeBodyGesture(BodyGestureType::Victory, true);
        });
        winner->WorldUI().ToggleShowHolder(false);
        winner->SpeechBubble().ShowWinBadge();
    }
    FightFinishedWithDelay(true);
    // Recorded at once, without waiting for the popup.
    CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->SaveCharacterActionDone(
        InteractionType::NPC_Fight, InteractWithType::OtherCharacter, InteractionOutcomeType::FightWon,
        _characterInUse ? _characterInUse->IdentityString() : "", false);
}

void FightManager::PlayerHasLost()
{
    if (_isFightFinished)
        return;
    _isFightFinished = true;
    // The mirror of a win: here the opponent cheers, if there is one.
    if (_npcToInteractWith)
        After(1, [winner = _npcToInteractWith] {
            if (winner)
                winner->MakeBodyGesture(BodyGestureType::Victory, true);
        });
    FightFinishedWithDelay(false);
    CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->SaveCharacterActionDone(
        InteractionType::NPC_Fight, InteractWithType::OtherCharacter, InteractionOutcomeType::FightLost,
        _characterInUse ? _characterInUse->IdentityString() : "", false);
}

void FightManager::FightFinishedWithDelay(bool isWin)
{
    After(3, [this, isWin] {
        // The result comes first, so listeners of FightFinished find the records already changed
        // and saved.
        ShowResultPopup(isWin);
        ExecuteFightFinished();
    });
}

// Reached from the delayed finish and from the main popup's button. Clearing both flags lets a new
// fight begin and its outcome count.
void FightManager::ExecuteFightFinished()
{
    FightFinished.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    isFighting = false;
    _isFightFinished = false;
}

void FightManager::ShowResultPopup(bool isWin) const
{
    // Shown at once, ahead of whatever waits in the queue, which follows once the result has been read. Queued
    // behind the popups that wait, as the shared queue would put it, the result of the fight just seen would come
    // only after them, a plainly wrong order for the player who pressed "Fight"; mended here.
    SupportingMainPopupController(SupportPopup::Create(PopupType::SimplePopup, PunchIcon, isWin ? "Win" : "Lost",
                                                       isWin ? "You have won the fight." : "You have lost the fight."))
        .SetupControllerAndSpawnView();
    MainStoryDataService().AddTextToStoryline(isWin ? "I have won the fight." : "I have lost the fight.", PunchIcon,
                                              true);
    const auto me = CharacterService::GET_MainCharacterData();
    // Without an opponent's record nobody can report the fight and only the player's own stats
    // change.
    if (_characterInUse) {
        ReportTheFight();
        RaiseToAFloor(*_characterInUse->CharacterStatsData());
    }
    RaiseToAFloor(*me->CharacterStatsData());

    // Each side's change is drawn separately from 1 to 3. On a win with 2 and 3 the player gains 2
    // in athleticism and the opponent loses 3; on a loss the signs turn round.
    const int mine = SharedRandom().Next(1, 4);
    const int theirs = SharedRandom().Next(1, 4);
    if (isWin)
        me->CharacterStatsData()->IncreaseAthleticism(mine);
    else
        me->CharacterStatsData()->DecreaseAthleticism(mine);
    if (_characterInUse && isWin)
        _characterInUse->CharacterStatsData()->DecreaseAthleticism(theirs);
    else if (_characterInUse)
        _characterInUse->CharacterStatsData()->IncreaseAthleticism(theirs);
    // Saved after the health floor and the athletics changes, so that the file holds them.
    CharacterService().SaveMainCharacterDataToFile();
}

void FightManager::ReportTheFight() const
{
    // The caller must have made sure that _characterInUse is set, as it is used here without a
    // test.
    const int report = DrawReport(*_characterInUse);
    if (report != PoliceReport && report != SchoolReport)
        return;
    const std::string opening = "After we fought with " + _characterInUse->FirstName() + ", " +
                                PronounService().GetPronoun_HeOrShe(_characterInUse->Gender());
    const bool isSchool = report == SchoolReport;
    const std::string text =
        opening + (isSchool ? " ran away and reported me to our school's headteacher. I've got warning!"
                            : " ran away and reported me to police.");
    // Queued, unlike the result popup, which is spawned directly and so is seen first.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        PopupType::SimplePopup, CryingIcon, isSchool ? "Reported To School" : "Reported To Police", text));
    // A report to the police also brings the arrest popup on a charge of assault; one to the
    // school stops at the warning.
    if (!isSchool)
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Assault", {CrimeType::Assault});
    MainStoryDataService().AddTextToStoryline(text, CryingIcon, true);
}

namespace {

// Bounds of one draw. They are floats because walk distances use fractions; the other columns hold
// whole numbers.
struct Span {
    float least, most;
};

struct Level {
    Span attackSpeed, walkDistance, minDamage, maxDamage;
};

// The row for level 1 comes first. Attack speeds are seconds between blows, so they shrink as the
// level rises: 6 to 8 at level 1, 0 at level 10. In each row the span of minDamage ends below the
// start of maxDamage, so the two separate draws cannot come out reversed. Keep that when changing
// a row.
constexpr Level Levels[] = {
    {{6, 8}, {3, 6}, {1, 4}, {6, 9}},        {{5, 7}, {2, 5}, {2, 5}, {7, 10}},
    {{4, 6}, {2, 4}, {3, 6}, {8, 14}},       {{3, 5}, {2, 3}, {4, 7}, {9, 19}},
    {{2, 4}, {1.5f, 2}, {5, 8}, {10, 19}},   {{1, 3}, {1, 2}, {6, 9}, {15, 19}},
    {{0, 2}, {1.5f, 2}, {10, 19}, {20, 29}}, {{0, 1}, {0, 1}, {20, 24}, {30, 39}},
    {{0, 0}, {0, 0.5f}, {25, 29}, {40, 49}}, {{0, 0}, {0, 0}, {30, 34}, {50, 59}},
};
constexpr Level AnyOtherLevel{{2, 4}, {2.5f, 2.5f}, {10, 19}, {30, 39}};

const Level& LevelOf(int level)
{
    // Levels count from 1 and the array from 0. Anything outside 1 to 10, such as 0 or 11, takes
    // the fallback instead of reading past the table.
    return level >= 1 && level <= 10 ? Levels[level - 1] : AnyOtherLevel;
}

// Both bounds may come up.
int WholeDraw(Span span)
{
    // Next leaves out its upper bound, hence the 1 added: a span of 6 to 8 becomes Next(6, 9) and
    // gives 6, 7 or 8, and one of 0 to 0 gives 0.
    return SharedRandom().Next(static_cast<int>(span.least), static_cast<int>(span.most) + 1);
}

} // namespace

int FightClubOpponentsLevelHelper::GetMinMeleeAttackSpeed(int level) const
{
    return WholeDraw(LevelOf(level).attackSpeed);
}

// Draws from the same span as the minimum, independently of it, so level 1 may give a minimum of 8
// and a maximum of 6. CombatAgent::Attack puts the pair in order.
int FightClubOpponentsLevelHelper::GetMaxMeleeAttackSpeed(int level) const
{
    return WholeDraw(LevelOf(level).attackSpeed);
}

int FightClubOpponentsLevelHelper::GetMinMeleeDamage(int level) const
{
    return WholeDraw(LevelOf(level).minDamage);
}

int FightClubOpponentsLevelHelper::GetMaxMeleeDamage(int level) const
{
    return WholeDraw(LevelOf(level).maxDamage);
}

float FightClubOpponentsLevelHelper::GetForceWalkDistance(int level) const
{
    const Span span = LevelOf(level).walkDistance;
    // A fractional draw, since a whole one would cut 1.5 down to 1. At level 10 the distance is 0,
    // so the opponent runs right up to its reach and never walks.
    return SharedRandom().Range(span.least, span.most);
}

} // namespace TOVRENNA_FILES::Scripts
