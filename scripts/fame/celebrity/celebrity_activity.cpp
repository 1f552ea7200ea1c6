/*
 * Runs a celebrity's offer from the chosen option to its result, steered by a row of data that
 * says which texts, money and steps apply. ContinueInteraction checks the choice, may turn the
 * celebrity down, takes the option's price and draws up a Deal, which the popup holds until the
 * player answers. Accept then moves the money, records the action, changes popularity and tells
 * the result. Sums shown in the offer are fixed in the Deal, while the change of popularity is
 * worked out on acceptance. The static helpers for options, popularity and immediate results also
 * serve activities that make no offer.
 */
#include "scripts/fame/celebrity/celebrity_activity.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/fame_texts.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Popup and Story turn the same raw text into its two forms, so a caller should keep the raw text
// and convert it once for each place it is shown.
std::string Popup(const std::string& raw)
{
    return TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw);
}

std::string Story(const std::string& raw)
{
    return TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw);
}

// Reads popularity afresh at each call. The offer and its acceptance both ask, so a change between
// the two counts towards the result.
int FameStat()
{
    return engine::ToInt(InteractionSteps::Player()->CharacterFameData()->Popularity());
}

} // namespace

// Brings a position into a table of count entries. With 5 entries, 2 stays 2, while 5 and -1 both
// become 4. The count must be at least 1, since 0 - 1 would wrap round to a huge index.
size_t CelebrityOfferActivity::LastIfOutside(int position, size_t count)
{
    return position < 0 || static_cast<size_t>(position) >= count ? count - 1 : static_cast<size_t>(position);
}

// Two draws must both succeed: one that depends on popularity, then one that asks for a single
// value. The second makes a refusal rarer than the first draw alone would.
bool CelebrityOfferActivity::IsTurnedDown(float popularity)
{
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(engine::ToInt(popularity)) &&
           SharedRandom().Next(0, 3) == 1;
}

// Gives the option at an index, or null if the table is empty or the player is too young. Only the
// age case tells the player why. The age rule is checked on the option after the index is brought
// into range, so an index past the end cannot get round it.
const Option* CelebrityOfferActivity::OptionAt(InteractionType type, int index)
{
    const OptionTable& options = OptionsOf(type);
    if (options.empty())
        return nullptr;
    const Option& option = options[LastIfOutside(index, options.size())];
    if (option.adultsOnly && !AgeRules::IsAdult(Player()->Age())) {
        Refuse("Adults Only", "That is not for someone of your age.");
        return nullptr;
    }
    return &option;
}

std::string CelebrityOfferActivity::MoneyText(int64_t amount)
{
    return engine::FormatMoney(Player()->CharacterCountryData()->Currency(), amount);
}

// Applies the change and returns the bars that show it, so calling it again would change
// popularity again. The amount is a size without a sign; isGain gives the direction, and 8 with
// isGain false shows as -8.
std::vector<PopupBar> CelebrityOfferActivity::ChangePopularity(int amount, bool isGain, bool withReaction)
{
    CharacterFame& fame = *Player()->CharacterFameData();
    if (isGain)
        fame.IncreasePopularity(static_cast<float>(amount));
    else
        fame.DecreasePopularity(static_cast<float>(amount));
    // Popularity is read after the change, so the bar stands at the new value.
    std::vector<PopupBar> bars{
        {.title = "Popularity", .value = fame.Popularity(), .change = static_cast<double>(isGain ? amount : -amount)}};
    // The two ranges do not overlap, so the reaction shown agrees with the direction of the
    // change.
    if (withReaction)
        bars.push_back({.title = "Reaction", .value = static_cast<double>(isGain ? Draw(50, 100) : Draw(0, 29))});
    return bars;
}

// Shows a result that needs no answer. It takes raw text because the popup and the story each need
// their own form of it.
void CelebrityOfferActivity::ShowAtOnce(const std::string& icon, std::string title, const std::string& raw,
                                        std::vector<PopupBar> bars, std::string_view eventBeforeStory)
{
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title), Popup(raw));
    popup->SetProgressBars(std::move(bars));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    // Comes after the popup has been queued, so the popup is already waiting when the controller
    // is set up.
    SupportingMainPopupController().SetupControllerAndSpawnView();
    if (!eventBeforeStory.empty())
        AnalyticsWrapperService::LogAnalyticsEvent(eventBeforeStory);
    MainStoryDataService().AddTextToStoryline(Story(raw), icon, true);
    RefreshScreen();
}

void CelebrityOfferActivity::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferOptions(activity.type);
}

void CelebrityOfferActivity::ContinueInteraction(const std::string& id)
{
    const auto handed = OptionOf(id);
    if (!handed)
        return;
    const ChosenOption& option = *handed;
    _idOfContent = id;
    _indexOfContent = option.index;
    // An option a minor may not take is refused before anything is drawn or written.
    const Option* chosen = OptionAt(activity.type, option.index);
    if (!chosen)
        return;
    // Comes before the repeat limit and the price, so being turned down costs nothing and is not
    // recorded. A row without declined texts skips the draw.
    if (activity.declined && IsTurnedDown(Player()->CharacterFameData()->Popularity())) {
        using Fame = InteractionFameDataTextsPart1::InteractionFame;
        const std::string title = SharedRandom().Pick(Fame::DeclinedTitles);
        ShowAtOnce(activity.icon, title, SharedRandom().Pick(*activity.declined), {});
        return;
    }
    if (DoneTooOften(activity.type))
        return;
    // The price is taken before the offer is shown. "Deny" has no action of its own, so the price
    // stays spent whichever button is pressed.
    if (activity.priceStep && !Pay(chosen->price))
        return;

    // The kind that works out the money and the change of popularity is the option's own name, spelt as the option
    // list shows it ("Stickers & Pins", "Food & Snack Brand", "Perfume/Cologne"), which is how FameSystem's rows are
    // keyed: a second spelling ("Stickers and Pins") would miss its row and take the default figures, so none is kept.
    Deal deal{.kind = chosen->name, .icon = activity.icon};
    // Services placed in the deal travel with it to Accept, which uses them in place of new ones.
    if (activity.isStoryHeld) {
        deal.story.emplace();
        if (activity.money == CelebrityMoney::Offer)
            deal.finances.emplace();
    }
    const auto& kinds = activity.kinds();
    // The index is fitted to the text lists separately from the options, so the lists must follow
    // the order of the options.
    const size_t list = LastIfOutside(option.index, kinds.size());
    const std::string host = SharedRandom().Pick(*activity.hosts);
    const std::string presenter =
        activity.presenter ? SharedRandom().Pick(InteractionDataTexts::TalkShowHostNames) : std::string();

    const int fameStat = FameStat();
    // The value is settled here and kept in the deal, so the sum the player reads is the sum
    // Accept moves.
    switch (activity.money) {
    case CelebrityMoney::Offer: deal.value = (deal.fameSystem.*activity.offer)(fameStat, deal.kind); break;
    case CelebrityMoney::Donation: deal.value = Draw(25000, 100000); break;
    case CelebrityMoney::Merch:
        deal.finances.emplace();
        // Sales are already decided at this point, but the offer shows just the cost; the player
        // learns the rest on accepting.
        deal.merch = deal.fameSystem.GenerateMerchOutcome(fameStat, deal.kind);
        deal.value = deal.merch.expenses;
        break;
    case CelebrityMoney::Book:
        deal.finances.emplace();
        deal.story.emplace();
        deal.book = deal.fameSystem.GenerateBookPublishingOutcome(fameStat, deal.kind);
        deal.value = deal.book.expenses;
        deal.outcomeWord = deal.book.bestseller ? "Bestseller" : "Standard";
        break;
    case CelebrityMoney::None: break;
    }

    deal.title = SharedRandom().Pick(*activity.titles);
    // The text is converted first and the host's name put in afterwards, so the name itself does
    // not go through the conversion.
    std::string text = engine::Replace(Popup(SharedRandom().Pick(*kinds[list])), "$_company", host);
    std::string summary = activity.verb + engine::ToLower(deal.kind) + activity.joiner + host;
    if (activity.presenter) {
        text = engine::Replace(text, "$_NAME", presenter);
        summary += " and its host " + presenter;
    }
    summary += ".";
    deal.resultText = Popup(summary);
    deal.storyText = Story(summary);

    std::vector<PopupLine> lines{{activity.hostLabel, host}};
    if (activity.presenter)
        lines.push_back({"Host:", presenter});
    lines.push_back({activity.kindLabel, deal.kind});
    switch (activity.money) {
    case CelebrityMoney::Offer: lines.push_back({"Offer Value:", MoneyText(deal.value)}); break;
    case CelebrityMoney::Donation: lines.push_back({"Donation Required:", MoneyText(deal.value)}); break;
    case CelebrityMoney::Merch: lines.push_back({"Cost To Make:", MoneyText(deal.value)}); break;
    case CelebrityMoney::Book: lines.push_back({"Expenses:", MoneyText(deal.value)}); break;
    case CelebrityMoney::None: break;
    }
    lines.emplace_back();

    // The button holds a reference to this activity and its own copy of the deal, so both outlive
    // this call while the popup waits.
    const Ref<MainPopup> popup = MainPopup::Create(
        {.type = PopupType::DefaultPopup,
         .scene = ActivityInteractionSceneType::FameBG,
         .theme = "Celebrity",
         .title = activity.title,
         .text = text,
         .question = "What are you going to do?",
         .icon = activity.icon},
        {{.label = "Accept", .stats = {0, 0, 0, 0, 0}, .run = [self = Ref(this), deal] { self->Accept(deal); }},
         {.label = "Deny", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines(std::move(lines));
    popup->SetActionStudioScenarioNameSO(std::string(activity.scenario));
    popup->Show();
    // Here the story is told as the offer appears. Accept leaves its own story line out for such a
    // row, so it is not told twice.
    if (activity.isToldAtOffer) {
        MainStoryDataService().AddTextToStoryline(deal.storyText, activity.icon, true);
        RefreshScreen();
    }
}

void CelebrityOfferActivity::Accept(const Deal& deal) const
{
    // Money moves through the offer's own finances service where it holds one, otherwise through a new one.
    FinancesDataService finances = deal.finances.value_or(FinancesDataService());
    // What is paid comes first: without the money nothing else happens.
    if (engine::IsOneOf(activity.money, {CelebrityMoney::Donation, CelebrityMoney::Merch, CelebrityMoney::Book}) &&
        !finances.TakeMoneyFromCharacter(Player(), deal.value, false)) {
        // Nothing has been recorded or changed yet, so a failed payment ends the deal without a
        // trace.
        Close();
        return;
    }
    Player()->CharacterActionsDoneData()->SaveCharacterActionDone(
        activity.type, InteractWithType::None, InteractionOutcomeType::Success, "", activity.isRecordSaved);

    std::vector<PopupLine> lines;
    switch (activity.money) {
    case CelebrityMoney::Offer:
        finances.AddMoneyToCharacter(Player(), deal.value, true);
        lines = {{"Income:", MoneyText(deal.value)}};
        break;
    case CelebrityMoney::Donation: lines = {{"Donation:", MoneyText(deal.value)}}; break;
    case CelebrityMoney::Merch:
        // Sales are paid in whole because the expenses were taken above: expenses of 30,000 and
        // sales of 50,000 leave a gain of 20,000.
        finances.AddMoneyToCharacter(Player(), deal.merch.sales, true);
        lines = {{"Expenses:", MoneyText(deal.merch.expenses)},
                 {"Sales:", MoneyText(deal.merch.sales)},
                 {"Units Sold:", engine::FormatGrouped(deal.merch.quantity)}};
        break;
    case CelebrityMoney::Book:
        finances.AddMoneyToCharacter(Player(), deal.book.revenue, true);
        lines = {{"Expenses:", MoneyText(deal.book.expenses)},
                 {"Income:", MoneyText(deal.book.revenue)},
                 {"Outcome:", deal.outcomeWord}};
        break;
    case CelebrityMoney::None: break;
    }

    FameSystem fameSystem;
    const auto change = (fameSystem.*activity.change)(FameStat(), deal.kind);
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, deal.icon, deal.title, deal.resultText);
    popup->SetTextLines(lines);
    popup->SetProgressBars(ChangePopularity(change.change, change.isPositive));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    if (activity.isToldAtOffer) {
        AnalyticsWrapperService::LogAnalyticsEvent(activity.event);
        return;
    }

    std::string story = deal.storyText;
    // The popup's lines become sentences after the summary, so "Income:" with a value X adds "
    // Income: X." Without money there are no lines, and the summary stands alone.
    for (const PopupLine& line : lines)
        story += " " + line.title + " " + line.value + ".";
    deal.story.value_or(MainStoryDataService()).AddTextToStoryline(story, deal.icon, true);
    RefreshScreen();
    AnalyticsWrapperService::LogAnalyticsEvent(activity.event);
}

} // namespace TOVRENNA_FILES::Scripts
