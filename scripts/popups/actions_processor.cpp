#include "scripts/popups/actions_processor.h"

#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/queues_dispatcher.h"

#include "scripts/character/finances/finances_data_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/people/friendship.h"
#include "scripts/interactions/people/intimacy.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/interaction_education_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/kin.h"
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

Ref<TovrennaCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

void PayMoney(const MainPopup& popup)
{
    FinancesDataService().RemoveMoneyFromCharacter(Player(), popup.MoneyValue()->Value(), false);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void LoseJob(const MainPopup& popup)
{
    if (const std::optional<WorkType> job = ActionsProcessor().JobToLose(popup))
        OccupationDataService().RemoveCurrentJob(Player(), *job, ReasonRemoveJobType::Fired);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// Dropping out ends the studies and leaves the part-time job, if any, as the occupation; without one the player is
// jobless, not a student who no longer studies. The studies end in both cases, an obvious fault mended: a dropout
// without a part-time job would otherwise keep Cond_beInCollege, and with it the questions of a college already left.
void DropOutOfCollege(const MainPopup&)
{
    OccupationDataService occupations;
    CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    occupation.SetIsEducationActive(false);
    occupation.SetIsDroppedOutCollege(true);
    CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), PreconditionRequiredType::Cond_beInCollege,
                                                                 false);

    if (occupation.PartTimeJobs().empty())
        occupations.MakeCharacterOccupation_Jobless(Player(), false);
    else
        occupations.ShowPartTimeJobAsOccupation(occupation, *occupation.PartTimeJobs().back());
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnSetupOccupationView.Raise();
}

// The engine layer: the education service is made here, as its callers make it, and carries no scene object of its own
// (see its header), so there is no host object to find and no scene without one in which this would do nothing.
void StartUniversity(const MainPopup&)
{
    InteractionEducationService().StartPickedDegree();
}

void Unfriend(const MainPopup& popup)
{
    if (popup.IsAboutSomeone())
        InteractionUnfriend::Unfriend(popup.CharacterForPopup());
}

template <int Least, int Most>
void RaiseRelation(const MainPopup& popup)
{
    const int amount = SharedRandom().Next(Least, Most + 1);
    popup.CharacterForPopup()->CharacterRelationshipsData()->IncreaseRelationshipWithMainCharacter(amount);
}

template <int Least, int Most>
void LowerRelation(const MainPopup& popup)
{
    const int amount = SharedRandom().Next(Least, Most + 1);
    popup.CharacterForPopup()->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(amount);
}

// A slip in a shown text put right: the story says the person died in an accident, as they did ("Accident" is the
// death reason given), and not that they were murdered; the name is set off by a comma, "My friend, Ada, has passed
// away" (the aside closed, put right for every line in Kin::Mention).
void FuneralAfterAccident(const Ref<TovrennaCharacter>& dead)
{
    const std::string news = Kin::Mention(dead) + " has passed away.";
    const std::string pronoun = engine::Capitalize(PronounService().GetPronoun_HeOrShe(dead->Gender()));
    LifeEventKit::HoldFuneral({.news = news,
                               .story = fmt::format("My {} {} died in an accident.", news, pronoun),
                               .actions = {ActionType::Act_relationshipDied},
                               .dead = dead});
}

void DieInAccident(const MainPopup& popup)
{
    Relations relations;
    const Ref<TovrennaCharacter> person = popup.CharacterForPopup();
    DeathService().MakeCharacterDead(person, "Accident", true);

    const RelationshipType relation = person->RelationType();
    if (relations.IsCharacter_MyRelativeFamily(relation) || relations.IsCharacter_MyFriend(relation) ||
        relations.IsCharacter_MyPartner(relation)) {
        FuneralAfterAccident(person);
        FinancesDataService().RemoveCharacterRelatedExpensesFromMainCharacter(person);
    }
}

void KeepBaby(const MainPopup& popup)
{
    const Ref<TovrennaCharacter> player = Player();
    const Ref<TovrennaCharacter> partner = popup.CharacterForPopup();
    // The age rule: only a couple who may have a baby by age keep one; on a popup about nobody, the mother herself
    // must be an adult.
    if (partner ? !AgeRules::CanHaveBaby(player, partner) : !AgeRules::IsAdult(player))
        return;
    // A father's keeping works on the popup's character, so on a popup about nobody it does nothing at all; a
    // mother's does not, and she keeps the baby whatever the popup holds.
    if (player->IsMale()) {
        if (!partner)
            return;
        player->CharacterLoveData()->AddToImpregnatedWomen(partner);
    } else {
        player->CharacterPersonalData()->SetIsPregnant(true);
    }
    player->CharacterStatsData()->IncreaseHappiness(SharedRandom().Next(2, 10));
}

// One of the parents must earn enough, and the last of them has the say; a parent who has died does neither, a mend
// of an obvious fault: a father or step-parent who has died paid the tuition or refused it from the grave.
bool DoParentsPayTuition()
{
    const CharacterList parents = engine::Where(Player()->RelationshipsList(), [](const auto& person) {
        return Relations().IsCharacter_MyParent(person->RelationType()) && person->IsAlive();
    });
    const auto canPay = [](const auto& parent) { return parent->CharacterFinancesData()->IncomeTotal() > 18'000; };
    return std::ranges::any_of(parents, canPay) &&
           SharedRandom().Next(100) < parents.back()->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
}

void AskParentsForTuition(const MainPopup&)
{
    const std::string parents =
        TovrennaUtilities::Instance.ReturnCharParentsString(CharacterService::GET_MainCharacterData());
    const bool isAgreed = DoParentsPayTuition();
    const char* verdict = isAgreed ? "agreed" : "refused";
    // Title, text and story line all follow the parents' one answer, whichever button asked, so they never disagree;
    // a refusal has the empty main text that goes with "Oh no".
    // One "Ok" closes it, a mend of an obvious fault: a popup without a button could not be closed, and the degree
    // would never start.
    PopupAnswer answer{.label = "Ok",
                       .consequence = fmt::format("My {} {} to pay for my student tuition.", parents, verdict),
                       .stats = {1, 0, 0, 0, 0}};
    if (isAgreed)
        answer.actions = {ActionType::Act_startUniversityAccepted};
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create(
        {.theme = "Student Loan",
         .title = isAgreed ? "Phew" : "Oh no",
         .text = isAgreed ? fmt::format("Your {} agreed to pay for your student tuition", parents) : std::string(),
         .icon = "Icons/OccupationIcons/occupationIcon_education"},
        {answer}));
}

void HaveSex(const MainPopup& popup)
{
    // The age rule: only two adults.
    if (!AgeRules::AreBothAdults(Player(), popup.CharacterForPopup()))
        return;
    InteractionsService::Instance().StartInteraction(InteractionType::NPC_HaveSex, New<InteractionHaveSex>(true),
                                                     popup.CharacterForPopup());
}

void Inherit(const MainPopup& popup)
{
    DeathService().ProcessInheritance(popup.CharacterForPopup(), false);
}

void Die(const MainPopup&)
{
    DeathService().ShowDeathDelayScreen("Died");
}

// The steps that work on the popup's character do nothing on a popup about nobody; keeping a baby sees to that itself.
enum class Needs { Nobody, Person };

struct Step {
    ActionType action;
    void (*run)(const MainPopup&);
    Needs needs;
};

constexpr Step Steps[] = {
    {ActionType::Act_moneyOut, PayMoney, Needs::Nobody},
    {ActionType::Act_looseJob, LoseJob, Needs::Nobody},
    {ActionType::Act_dropoutCollege, DropOutOfCollege, Needs::Nobody},
    {ActionType::Act_startUniversityAccepted, StartUniversity, Needs::Nobody},
    {ActionType::Act_unFriend, Unfriend, Needs::Person},
    {ActionType::Act_AddRelationshipWithCharacter, RaiseRelation<10, 14>, Needs::Person},
    {ActionType::Act_RemoveRelationshipWithCharacter, LowerRelation<5, 9>, Needs::Person},
    {ActionType::Act_RemoveRelationshipWithCharacterALOT, LowerRelation<75, 94>, Needs::Person},
    {ActionType::Act_AddRelationshipWithCharacterALOT, RaiseRelation<75, 94>, Needs::Person},
    {ActionType::Act_MakeCharacterDead, DieInAccident, Needs::Person},
    {ActionType::Act_keepBaby, KeepBaby, Needs::Nobody},
    {ActionType::Act_payForUniversity, AskParentsForTuition, Needs::Nobody},
    {ActionType::Act_sex, HaveSex, Needs::Person},
    {ActionType::Act_relationshipDied, Inherit, Needs::Person},
    {ActionType::Act_diedYou, Die, Needs::Nobody},
};

} // namespace

std::optional<WorkType> ActionsProcessor::JobToLose(const MainPopup& popup)
{
    const CurrentOccupationData& occupation = *Player()->CharacterOccupationData();
    const bool isPartTimeMeant = !occupation.IsFullTimeJobActive() ||
                                 (popup.QKey().empty() && Globals().TRANSIT_JOB_WORKTYPE == WorkType::PartTimeJob);
    if (occupation.IsPartTimeJobActive() && isPartTimeMeant && popup.Type() != PopupType::JobFired)
        return WorkType::PartTimeJob;
    if (occupation.IsFullTimeJobActive())
        return WorkType::FullTimeJob;
    return std::nullopt;
}

void ActionsProcessor::ExecuteNextAction(int indexBtn, Ref<MainPopup> mainPopupData, std::vector<ActionType> actions)
{
    if (indexBtn == HappenedIndex)
        mainPopupData->ExecuteActionHappened();
    else if (indexBtn >= 0 && indexBtn < MainPopup::MaxAnswers)
        mainPopupData->ExecuteActionButton(indexBtn);

    const MainStoryDataService::Following afterTheAnswer;
    for (const Step& step : Steps)
        if (engine::Has(actions, step.action) && (step.needs == Needs::Nobody || mainPopupData->IsAboutSomeone()))
            step.run(*mainPopupData);
}

} // namespace TOVRENNA_FILES::Scripts
