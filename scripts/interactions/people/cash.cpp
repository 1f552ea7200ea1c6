// Money between the player and someone else. It has changed hands by the time the cutscene opens.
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

class CashInteraction : public BaseInteractionWithCharacter {
public:
    explicit CashInteraction(int64_t cashAmount) : cashAmount(cashAmount) {}

protected:
    void Transfer(const Person& from, const Person& to) const
    {
        FinancesDataService::RemoveMoneyFromCharacter(from, cashAmount, false);
        FinancesDataService::AddMoneyToCharacter(to, cashAmount, false);
    }

    std::string AmountText() const { return engine::FormatMoney(Player()->Currency(), cashAmount); }

    void HandOver(const CatalogueEntry& entry, const Person& person, BodyGestureType reaction)
    {
        TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
        PlayCutscene(SceneOf(entry, StageScenarios::InteractionGeneralTwoCharactersFacingSides, person,
                             Timed(BodyGestureType::GivePresent), Timed(reaction)));
    }

    const int64_t cashAmount;
};

class InteractionAskForCash : public CashInteraction {
    using Lines = GeneralTextsData::Data::ActInteraction_AskForMoney;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionAskForCash;
    static constexpr int64_t MostThatAnyoneGives = 15'000;

public:
    using CashInteraction::CashInteraction;

    void ExecuteInteractionWith(const Person& person) override
    {
        const bool isOutOfReach =
            cashAmount > std::min(MostThatAnyoneGives, person->CharacterFinancesData()->BankBalance());
        const bool isGiven = !(FeelsDistant(person) || Lacks(person, Generosity) || isOutOfReach);
        // Both answers are worded before either is given.
        const std::string successTitle(LinesOfLife::Draw(Lines::AskForMoney_SuccessTitles));
        const std::string successText(LinesOfLife::Draw(Lines::AskForMoney_SuccessTexts));
        const std::string failTitle(LinesOfLife::Draw(Lines::AskForMoney_FailTitles));
        const std::string failText(LinesOfLife::Draw(Lines::AskForMoney_FailTexts));
        const std::string& title = isGiven ? successTitle : failTitle;
        std::string story = ProcessReadyTextWithRelationshipTypeAndName(person->RelationType(), person,
                                                                        isGiven ? successText : failText);

        const int sign = isGiven ? 1 : -1;
        const PopupBar relation = Affect(person, {5 * sign, 9 * sign}, {sign, 4 * sign});
        ChangeStats(Player(), {{Happiness, sign, 4 * sign}});
        if (isGiven) {
            Transfer(person, Player());
            ChangeStats(Player(), {{Generosity, -1, -3}});
            story += fmt::format(" {}.", AmountText());
        }
        RecordActionWith(person, Entry.Type, OutcomeOf(isGiven));
        // Only the popup speaks to the player ("You have asked for money"). The story log is the player's own voice
        // throughout, so it keeps "I asked for money": the one text given to both would put "You have asked ... and
        // my mother, Ana gave me" in the log, a slip of the shown text put right.
        QueueOutcome(title, engine::Replace(story, "I asked for money,", "You have asked for money"),
                     isGiven ? "Icons/QuestionIcons/027-money" : "Icons/QuestionIcons/030-crying-8", {relation},
                     Entry.Type);
        Write(story, Entry.IconImg);
        HandOver(Entry, person, BodyGestureType::Counting);
    }
    void CompleteAndResultInteraction() override {}
};

class InteractionGiveCash : public CashInteraction {
    using Lines = GeneralTextsData::Data::ActInteraction_GiveMoney;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionGiveCash;
    static constexpr int64_t TooMuch = 100'000;

    // The giver's feeling counts once as the size of the gift says, and once more for or against by their kindness.
    struct Tier {
        int64_t upTo;
        Range relation;
        Range joy;
        std::vector<StatDraw> virtues;
        Range feeling;
        int feelingSign;
    };

    static const Tier& TierOf(int64_t amount)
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

public:
    using CashInteraction::CashInteraction;

    void ExecuteInteractionWith(const Person& person) override
    {
        RecordActionWith(person, Entry.Type);
        Transfer(Player(), person);
        const std::string title(LinesOfLife::Draw(Lines::GiveMoneyAcceptedTitles));
        const std::string text = fmt::format(
            "{} {}. {}",
            ProcessReadyTextWithRelationshipTypeAndName(person->RelationType(), person,
                                                        "$_You_I gave $_your_my relationship"),
            AmountText(),
            LinesOfLife::Draw(cashAmount >= TooMuch ? Lines::GiveMoneyTooMuchTexts : Lines::GiveMoneyAcceptedTexts));

        const Tier& tier = TierOf(cashAmount);
        ChangeStats(Player(), tier.virtues);
        auto& stats = *Player()->CharacterStatsData();
        const int feeling = Draw(tier.feeling.from, tier.feeling.to);
        stats.IncreaseHappiness(tier.feelingSign * feeling);
        stats.IncreaseHappiness(stats.Kindness() > 50 ? feeling : -feeling);

        QueueOutcome(title, PopupText(text, person), "Icons/QuestionIcons/015-smile-1",
                     {Affect(person, tier.relation, tier.joy)}, Entry.Type);
        Write(StoryText(text, person), Entry.IconImg);
        HandOver(Entry, person, BodyGestureType::Thankful);
    }
    void CompleteAndResultInteraction() override {}
};

template <class Interaction, auto AskAmount>
void StartWithAmount(const InteractionRequest& request)
{
    AskAmount(request.character, [person = request.character](int64_t amount) {
        New<Interaction>(amount)->ExecuteInteractionWith(person);
    });
}

using AmountPopup = ChooseCashAmountPopupController;

const InteractionRows
    rows(InteractionMenu::Person,
         {{InteractionType::NPC_AskForCash, StartWithAmount<InteractionAskForCash, AmountPopup::AskCash>},
          {InteractionType::NPC_GiveCash, StartWithAmount<InteractionGiveCash, AmountPopup::GiveCash>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
