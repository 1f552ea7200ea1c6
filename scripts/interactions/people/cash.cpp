// Money between the player and someone else. It has changed hands by the time the cutscene opens.
#include "scripts/interactions/people/cash.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/popups/input/choose_cash_amount_popup.h"

#include "scripts/character/life/lines_of_life.h"
#include <algorithm>
#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;

// Uses the player's currency even when the money belongs to the other person.
std::string AmountText(int64_t cashAmount)
{
    return engine::FormatMoney(Player()->Currency(), cashAmount);
}

void Transfer(const Person& from, const Person& to, int64_t cashAmount)
{
    // Has no balance check of its own, so a caller must settle whether the money may move before
    // coming here.
    FinancesDataService finances;
    finances.RemoveMoneyFromCharacter(from, cashAmount, false);
    finances.AddMoneyToCharacter(to, cashAmount, false);
}

// Inclusive, and lowered further by the giver's bank balance: with 4,000 in the bank the limit is
// 4,000, with 50,000 it is 15,000.
constexpr int64_t MostThatAnyoneGives = 15'000;
// Exactly 100,000 already counts as too much, which is also where the fourth tier begins.
constexpr int64_t TooMuch = 100'000;

// The giver's feeling counts once as the size of the gift says, and once more for or against by their kindness.
struct Tier {
    // The largest amount that still belongs to the tier.
    int64_t upTo;
    Range relation;
    Range joy;
    std::vector<StatDraw> virtues;
    Range feeling;
    // Multiplies only the first of the two happiness changes: 1 adds, -1 takes away and 0 leaves
    // just the one decided by kindness.
    int feelingSign;
};

// Finds the first tier whose upTo is not below the amount, so 999 gets the first and 1,000 the
// second. The tiers must stay in ascending order for the binary search, and the last one's maximum
// limit means a tier is always found. The table is static, so the returned reference stays valid.
const Tier& TierOf(int64_t amount)
{
    // clang-format off
    static const Tier tiers[] = {
        {999, {5, 9}, {3, 9}, {{Kindness, 1, 2}, {Karma, 1, 2}}, {0, 1}, -1},
        {9'999, {20, 35}, {20, 25},
         {{Generosity, 2, 5}, {Kindness, 1, 4}, {Karma, 2, 4}, {Integrity, 0, 4}}, {1, 4}, -1},
        {99'999, {50, 64}, {25, 44},
         {{Generosity, 2, 4}, {Kindness, 1, 2}, {Karma, 2, 3}, {Integrity, 0, 1}}, {10, 19}, 1},
        {1'000'000, {70, 89}, {70, 89},
         {{Generosity, 4, 6}, {Kindness, 3, 4}, {Karma, 5, 7}, {Integrity, 2, 4}}, {25, 34}, 1},
        {std::numeric_limits<int64_t>::max(), {90, 100}, {90, 100},
         {{Generosity, 10, 14}, {Kindness, 3, 8}, {Karma, 8, 9}, {Integrity, 3, 6}}, {55, 79}, 0},
    };
    // clang-format on
    return *std::ranges::lower_bound(tiers, amount, {}, &Tier::upTo);
}

void OpenCashAmountPopup(const InteractionRequest& request, ChooseCashAmountPopupModel::ChooseCashAmountPopupType kind)
{
    ChooseCashAmountPopupController(request.character, kind).SetupControllerAndSpawnView();
}

// The kind is a template argument so that each version is a plain function taking only the
// request, the shape a row needs.
template <ChooseCashAmountPopupModel::ChooseCashAmountPopupType kind>
void AskAmount(const InteractionRequest& request)
{
    OpenCashAmountPopup(request, kind);
}

using Kind = ChooseCashAmountPopupModel::ChooseCashAmountPopupType;

// Both rows open the amount popup rather than the interactions below, which need _cashAmount
// before they can run.
const InteractionRows rows(InteractionMenu::Person, {{InteractionType::NPC_AskForCash, AskAmount<Kind::AskCash>},
                                                     {InteractionType::NPC_GiveCash, AskAmount<Kind::GiveCash>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {

using namespace PeopleKit;

void InteractionAskForCash::ExecuteInteractionWith(const Ref<TovrennaCharacter>& person)
{
    using Lines = GeneralTextsData::Data::ActInteraction_AskForMoney;
    const CatalogueEntry& entry = Entries::InteractionAskForCash;
    const bool isOutOfReach =
        _cashAmount > std::min(MostThatAnyoneGives, person->CharacterFinancesData()->BankBalance());
    // Any one reason is enough for a refusal: a distant relationship, too little generosity or a
    // sum out of reach.
    const bool isGiven = !(FeelsDistant(person) || Lacks(person, Generosity) || isOutOfReach);
    // Both answers are worded before either is given.
    const std::string successTitle(LinesOfLife::Draw(Lines::AskForMoney_SuccessTitles));
    const std::string successText(LinesOfLife::Draw(Lines::AskForMoney_SuccessTexts));
    const std::string failTitle(LinesOfLife::Draw(Lines::AskForMoney_FailTitles));
    const std::string failText(LinesOfLife::Draw(Lines::AskForMoney_FailTexts));
    const std::string& title = isGiven ? successTitle : failTitle;
    std::string story =
        ProcessReadyTextWithRelationshipTypeAndName(person->RelationType(), person, isGiven ? successText : failText);

    // A refusal mirrors a success: the ranges 5 to 9 and 1 to 4 become -5 to -9 and -1 to -4.
    const int sign = isGiven ? 1 : -1;
    const PopupBar relation = Affect(person, {5 * sign, 9 * sign}, {sign, 4 * sign});
    ChangeStats(Player(), {{Happiness, sign, 4 * sign}});
    if (isGiven) {
        Transfer(person, Player(), _cashAmount);
        ChangeStats(Player(), {{Generosity, -1, -3}});
        // The amount joins the story before the popup and the log use it, so both show it; a
        // refusal names no sum.
        story += fmt::format(" {}.", AmountText(_cashAmount));
    }
    RecordActionWith(person, entry.Type, OutcomeOf(isGiven));
    // Only the popup speaks to the player ("You have asked for money"). The story log is the player's own voice
    // throughout, so it keeps "I asked for money": the one text given to both would put "You have asked ... and
    // my mother, Ana gave me" in the log, a slip of the shown text put right.
    QueueOutcome(title, engine::Replace(story, "I asked for money,", "You have asked for money"),
                 isGiven ? "Icons/QuestionIcons/027-money" : "Icons/QuestionIcons/030-crying-8", {relation},
                 entry.Type);
    Write(story, entry.IconImg);
    // Raised after any transfer, so listeners that read the balance see the new one.
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
    Pose(Timed(BodyGestureType::GivePresent));
    PoseNPC(Timed(BodyGestureType::Counting));
}

void InteractionGiveCash::ExecuteInteractionWith(const Ref<TovrennaCharacter>& person)
{
    using Lines = GeneralTextsData::Data::ActInteraction_GiveMoney;
    const CatalogueEntry& entry = Entries::InteractionGiveCash;
    RecordActionWith(person, entry.Type);
    // A gift cannot be refused, so the money moves at once and no outcome is recorded.
    Transfer(Player(), person, _cashAmount);
    const std::string title(LinesOfLife::Draw(Lines::GiveMoneyAcceptedTitles));
    // One text serves two voices. The $_ markers stay in until PopupText and StoryText word it for
    // the popup and the log.
    const std::string text = ProcessReadyTextWithRelationshipTypeAndName(
        person->RelationType(), person,
        fmt::format(
            "$_You_I gave $_your_my relationship {}. {}", AmountText(_cashAmount),
            LinesOfLife::Draw(_cashAmount >= TooMuch ? Lines::GiveMoneyTooMuchTexts : Lines::GiveMoneyAcceptedTexts)));

    const Tier& tier = TierOf(_cashAmount);
    // Applied before kindness is read below, so the test sees the player's kindness after this
    // gift.
    ChangeStats(Player(), tier.virtues);
    auto& stats = *Player()->CharacterStatsData();
    // Drawn once and used twice, so the two changes either double or cancel. For a gift of 20,000
    // and a draw of 12, kindness 60 gives 12 + 12 = 24, while kindness 50 gives 12 - 12 = 0. Under
    // 10,000 the sign is -1, so a kind giver ends at 0 and another loses twice the draw.
    const int feeling = Draw(tier.feeling.from, tier.feeling.to);
    stats.IncreaseHappiness(tier.feelingSign * feeling);
    stats.IncreaseHappiness(stats.Kindness() > 50 ? feeling : -feeling);

    // Affect is called inside the argument list: it changes the relationship and returns the bar
    // that the popup shows, so dropping the bar would drop the change too.
    QueueOutcome(title, PopupText(text, person), "Icons/QuestionIcons/015-smile-1",
                 {Affect(person, tier.relation, tier.joy)}, entry.Type);
    Write(StoryText(text, person), entry.IconImg);
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
    Pose(Timed(BodyGestureType::GivePresent));
    PoseNPC(Timed(BodyGestureType::Thankful));
}

} // namespace TOVRENNA_FILES::Scripts
