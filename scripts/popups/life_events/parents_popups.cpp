/*
 * Turns what parents do into popups: news of a divorce or wedding, pocket money, and an offer to
 * pay for a business. Pocket money is rolled against a table of tiers, and the player is paid by a
 * callback on the popup. The business offer works in two stages: one check finds the parents,
 * draws the sum and settles who pays, and a copy of that result then waits inside the accepting
 * answer. Money leaves the parents only when that answer runs, and the parents are looked up
 * afresh at that moment.
 */
#include "scripts/popups/life_events/parents_popups.h"

#include "engine/core/log.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// Pocket money comes in one year of so many. A level of exactly 30 falls between the tiers as they are told, and
// takes the lowest.
struct AllowanceTier {
    // An exclusive bound: the level has to be greater than this, not equal to it.
    double levelAbove;
    // The draw has this many outcomes and one of them pays, so a larger number means rarer money.
    int years;
    // Both ends of the range can be drawn, since the draw is given one more than the most as its
    // upper limit.
    int least;
    int most;
};

// The rows must stay in falling order of their bound, because the first match wins: a level of 95
// also exceeds 70 and 30, and would be paid from a lower tier if one of those came first. The
// bound of -1 lets a level of 0 into the last row, while -1 or less matches no row and brings no
// money.
constexpr AllowanceTier AllowanceTiers[] = {
    {90, 6, 700, 1500}, {70, 11, 700, 1000}, {30, 21, 500, 1000}, {-1, 51, 100, 500}};

// Told only to a player at school with someone in class, and it comes up in words with a classmate of the other
// gender; with none of them at hand the person kept stays the blank record, and the popup is about it.
void AnnounceNewsFromHome(Person& characterToUse, const char* title, const char* text)
{
    // With no class there is no popup at all, and the caller's person is left as it was.
    if (!HasClass())
        return;
    // The assignment goes through the reference into the scenario's own field, so the answers and
    // the progress bars below are built for the same person that the scenario keeps.
    if (const Person classmate = AnyOf(Classmates(OtherGender(Player()->Gender()))))
        characterToUse = classmate;
    std::vector<PopupAnswer> answers = ArgueOrNot(characterToUse, "Okay", "Beg them to stay");
    // The first answer loses whatever action it came with, so choosing it starts nothing further.
    // This relies on ArgueOrNot returning at least one answer.
    answers.front().run = [] {};
    Announce({.type = PopupType::FirstKiss,
              .scene = ActivityInteractionSceneType::FirstKiss,
              .theme = "Parents",
              .title = title,
              .text = text,
              .question = WhatDoYouDo},
             std::move(answers))
        ->SetProgressBars(LooksAndIntellect(characterToUse));
}

// "\n NOTICE: You will be terminated from your current full time job position if you proceed to create a business.",
// and the like for college and part-time work.
std::string NoticeOfWhatEnds()
{
    const auto occupation = Player()->CharacterOccupationData();
    const auto notice = [](const char* ending) {
        return fmt::format("\n NOTICE: You will be {} if you proceed to create a business.", ending);
    };
    // Just one loss is named, the first that applies, with a full-time job ahead of studies and
    // studies ahead of part-time work. With none of them the result is empty and the offer's text
    // ends at its own sentence.
    if (occupation->IsFullTimeJobActive())
        return notice("terminated from your current full time job position");
    if (occupation->IsEducationActive())
        return notice("dropped out from your full time college education");
    return occupation->IsPartTimeJobActive() ? notice("fired from your part-time work") : "";
}

// A full-time job is ended alone and the method returns. Without one, studies and part-time jobs
// are checked separately, so both can end in the same call.
void LeaveWorkOrStudies()
{
    OccupationDataService occupations;
    const auto occupation = Player()->CharacterOccupationData();
    if (occupation->IsFullTimeJobActive()) {
        occupations.RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Fired);
        return;
    }
    if (occupation->IsEducationActive())
        EducationDataService().MakeCharacterDropOut(Player(), EducationType::College);
    if (occupation->IsPartTimeJobActive())
        occupations.RemoveJob_AllPartTimeJobs(Player(), ReasonRemoveJobType::Fired);
}

// The offer is taken by value because the transaction looks the parents up again and writes them
// into it, while the copy held by the popup's answer is const. Saving comes after the job and the
// money have changed, so that the file holds both, and the main view is refreshed before the
// business screen opens over it.
void AcceptBusinessOffer(RelationshipMoneyAllowance::ParentsFinancialCapability offer)
{
    LeaveWorkOrStudies();
    offer.ProcessFinancialTransaction();
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    StartBusinessPopupController().SetupControllerAndSpawnView();
    engine::Log("IT DID IT!!!!");
}

} // namespace

void ParentsPopupDataService::EnqueuePopupData_ParentsGiveAllowanceToChild(int64_t moneyToGive,
                                                                           std::string_view parentThatGivesMoney)
{
    // The verb follows the giver: "father" takes "gives" and "parents" takes "give". As the test
    // looks for a part of the text, "stepmother" counts as one person too.
    const bool isOne =
        engine::Contains(parentThatGivesMoney, "father") || engine::Contains(parentThatGivesMoney, "mother");
    const std::string sum = engine::FormatMoney(Player()->Currency(), moneyToGive);
    const Ref<MainPopup> popup = Announce(
        {.theme = "Parent's Allowance",
         .title = "Some Pocket Money",
         // "a money allowance", here and in the story line: the wording as first written had dropped the article, a
         // slip of the shown text put right.
         .text =
             fmt::format("Your {} {} you a money allowance: {}", parentThatGivesMoney, isOne ? "gives" : "give", sum),
         .icon = "Icons/QuestionIcons/078-money-bag"},
        {{"Thanks!", fmt::format("My {} gave me a money allowance: {}", parentThatGivesMoney, sum), {10, 0, 0, 0, 0}}});
    popup->SetMoneyValue(New<Money>(moneyToGive, "$"));
    // The amount is captured by value, since this runs after the method has returned. The event is
    // raised after the payment so that the refreshed view can show the new balance.
    popup->SetExecutableActionHappened([moneyToGive] {
        FinancesDataService().AddMoneyToCharacter(Player(), moneyToGive, false);
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    });
}

void ParentsDivorceScenario::ShowPopupDataParensDivorce()
{
    AnnounceNewsFromHome(characterToUse, "Divorce", "Your parents have divorced");
}

void ParentsWeddingScenario::ShowPopupDataParentsWedding()
{
    AnnounceNewsFromHome(characterToUse, "Wedding", "Your father has married your new stepmother, Marisol Penhallow");
}

bool RelationshipMoneyAllowance::ParentsFinancialCapability::CheckAndGetParentsCharactersData()
{
    // Both fields are overwritten on each call, so a parent found earlier but missing now becomes
    // null instead of lingering.
    const auto [father, mother] = PlayersParents();
    Father = father;
    Mother = mother;
    return Father || Mother;
}

namespace {

// Whether parents with these savings, together or alone, pay the sum: it must be strictly below what they have, and
// their fondness for the player, their generosity or their kindness must move them, asked in that order.
bool WouldPay(int64_t sum, const std::vector<Person>& payers)
{
    // The figures are totals over the payers, not averages. Savings of 80,000 and 50,000 cover a
    // sum of 120,000 together, though neither parent could pay it alone, and fondness of 40 and 35
    // is rolled as 75.
    double savings = 0, fondness = 0, generosity = 0, kindness = 0;
    for (const Person& parent : payers) {
        savings += double(parent->CharacterFinancesData()->BankBalance());
        fondness += parent->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
        generosity += parent->CharacterStatsData()->Generosity();
        kindness += parent->CharacterStatsData()->Kindness();
    }
    const auto isMovedBy = [](double statValue) {
        return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(statValue);
    };
    // When the savings fall short no chance is rolled, and the first roll that succeeds ends the
    // asking.
    return double(sum) < savings && (isMovedBy(fondness) || isMovedBy(generosity) || isMovedBy(kindness));
}

} // namespace

bool RelationshipMoneyAllowance::ParentsFinancialCapability::
    CheckIfMoneyCanBeGivenBasedOnFinancialCapabilityAndRelationshipLevel()
{
    // Without parents the player's flag is left alone, as nobody has refused anything.
    if (!CheckAndGetParentsCharactersData())
        return false;
    // Replaces the default sum with a draw from 25,000 to 200,000, before anyone's savings are
    // compared with it.
    MoneyToBeProvided = SharedRandom().Next(25'000, 200'001);

    // Only the flag of the branch taken is written and none is reset, so each check needs a fresh
    // object, as CheckProcessBusinessOfferPopup makes. The flag also tells
    // ProcessFinancialTransaction later whom to charge.
    if (Father && Mother) {
        ParentThatGivesMoneyText = "parents";
        DoBothParentsHaveEnoughMoney = WouldPay(MoneyToBeProvided, {Father, Mother});
    } else if (Father) {
        ParentThatGivesMoneyText = "father";
        DoesFatherHaveEnoughMoney = WouldPay(MoneyToBeProvided, {Father});
    } else {
        ParentThatGivesMoneyText = "mother";
        DoesMotherHaveEnoughMoney = WouldPay(MoneyToBeProvided, {Mother});
    }
    if (DoBothParentsHaveEnoughMoney || DoesFatherHaveEnoughMoney || DoesMotherHaveEnoughMoney)
        return true;
    // A refusal sets the same flag that queuing an offer sets, so the matter is settled either
    // way.
    Player()->SetHasOfferToStartBusinessBeenShownByParents(true);
    return false;
}

// A parent who has died or gone since the offer is not found, and so pays nothing.
void RelationshipMoneyAllowance::ParentsFinancialCapability::ProcessFinancialTransaction()
{
    FinancesDataService finances;
    if (!CheckAndGetParentsCharactersData())
        return;
    const auto take = [&finances](const Person& parent, int64_t amount) {
        if (!parent)
            return;
        // The balance is reduced first so that the net worth is worked out from what is left.
        finances.RemoveMoneyFromCharacter(parent, amount, false);
        finances.UpdateNetWorthOfCharacter(parent, false);
    };
    // The decision made with the offer stands: savings and goodwill are not tested again here.
    if (DoBothParentsHaveEnoughMoney) {
        take(Mother, MoneyToBeProvided / 2);
        take(Father, MoneyToBeProvided / 2);
    } else if (DoesFatherHaveEnoughMoney) {
        take(Father, MoneyToBeProvided);
    } else if (DoesMotherHaveEnoughMoney) {
        take(Mother, MoneyToBeProvided);
    }
    finances.AddMoneyToCharacter(Player(), MoneyToBeProvided, false);
}

void RelationshipMoneyAllowance::GenerateAllowanceMoneyToGiveAndEnqueuePopupData(double combinedRelationshipLevel,
                                                                                 std::string_view parentThatGivesMoney)
{
    // A level of 85 fails the bound of 90 and stops at 70, which gives one chance in 11 of a sum
    // from 700 to 1,000.
    const auto tier = std::ranges::find_if(
        AllowanceTiers, [&](const AllowanceTier& row) { return combinedRelationshipLevel > row.levelAbove; });
    if (tier != std::end(AllowanceTiers) && SharedRandom().Next(tier->years) == 1)
        ParentsPopupDataService().EnqueuePopupData_ParentsGiveAllowanceToChild(
            SharedRandom().Next(tier->least, tier->most + 1), parentThatGivesMoney);
}

void RelationshipMoneyAllowance::CheckProcessBusinessOfferPopup()
{
    ParentsFinancialCapability offer;
    if (offer.CheckIfMoneyCanBeGivenBasedOnFinancialCapabilityAndRelationshipLevel())
        EnqueuePopupData_OfferToStartBusiness(offer);
}

void RelationshipMoneyAllowance::EnqueuePopupData_OfferToStartBusiness(const ParentsFinancialCapability& offer)
{
    // Set when the offer is queued, not when it is answered, so passing on it uses it up as well.
    Player()->SetHasOfferToStartBusinessBeenShownByParents(true);
    const std::string& giver = offer.ParentThatGivesMoneyText;
    const std::string sum = engine::FormatMoney(Player()->Currency(), offer.MoneyToBeProvided);
    // The accepting answer captures the whole offer by value, because the caller's object is gone
    // by the time the player chooses.
    const Ref<MainPopup> popup = Announce(
        {.theme = "Opportunity",
         .title = "Open Business",
         .text = fmt::format("Your {} would like to give you {} to start your own business.{}", giver, sum,
                             NoticeOfWhatEnds()),
         .question = WhatAreYouGoingToDo,
         .icon = "Icons/JobIcons/partjob_02_office"},
        {{.label = "Let's do it",
          .consequence = fmt::format(
              "I have explored the idea of starting my own business, after my {} gave me {} for it.", giver, sum),
          .stats = {5, 0, 0, 0, 0},
          .run = [offer] { AcceptBusinessOffer(offer); }},
         {.label = "I'll pass",
          .consequence = fmt::format(
              "I passed the opportunity of starting my own business, after my {} offered me {} for it.", giver, sum),
          .stats = {-2, 0, 0, 0, 0},
          .run = [] { engine::Log("DENIED THE TRANSACTION"); }}});
    // Unlike pocket money, this callback moves nothing: the transfer waits for the accepting
    // answer.
    popup->SetExecutableActionHappened([] { engine::Log("HAPPENED ACTION!!!!"); });
}

} // namespace TOVRENNA_FILES::Scripts
