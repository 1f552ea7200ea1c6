// The celebrity's own activities, open only to the famous: the menu's gate sends the rest to "Get Popular".
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/fame_texts.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

// A change in popularity as its bar shows it, the change signed.
PopupBar ChangePopularity(CharacterFame& fame, int amount, bool isGain)
{
    if (isGain)
        fame.IncreasePopularity(static_cast<float>(amount));
    else
        fame.DecreasePopularity(static_cast<float>(amount));
    return {
        .title = "Popularity", .value = fame.Popularity(), .change = static_cast<double>(isGain ? amount : -amount)};
}

// Shows the result at once and writes it in the story, which saves the life.
void ShowAtOnce(const std::string& icon, std::string title, const std::string& raw, std::vector<PopupBar> bars)
{
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title),
                                            TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw));
    popup->SetProgressBars(std::move(bars));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

constexpr const char* CloutIcon = "Icons/Interactions/icon_interaction_fame_buy_clout";

// A paid publicity move: whether it helps or hurts is a coin toss, and the money is gone either way.
class InteractionFameGetClout : public AccountInteraction {
public:
    InteractionFameGetClout() : AccountInteraction("") {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(Fame_GetClout); }

    void ContinueInteraction(const ChosenOption& option) override
    {
        if (DoneTooOften(Fame_GetClout))
            return;
        const Option* chosen = OptionAt(Fame_GetClout, option.index);
        if (!chosen || !Pay(chosen->price))
            return;
        indexOfContent = option.index;
        RecordAction(Fame_GetClout);

        using Clout = InteractionFameDataTextsPart2::FameGetClout;
        const auto outcome = FameSystem::GenerateFameStatChangeFromCloutMove(chosen->name);
        const PopupBar bar = ChangePopularity(*Player()->CharacterFameData(), outcome.change, outcome.isPositive);
        const std::string title = SharedRandom().Pick(Clout::FameGetCloutTitles);
        const auto& moves = Clout::Moves();
        const std::string raw = SharedRandom().Pick(*moves.at(std::min<size_t>(indexOfContent, moves.size() - 1)));
        ShowAtOnce(CloutIcon, title, raw, {bar});
        AnalyticsWrapperService::LogAnalyticsEvent("celeb_get_clout");
        MainStoryDataService::AddTextToStoryline(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw),
                                                 CloutIcon, true);
        RefreshScreen();
    }
};

constexpr const char* FanMeetUpIcon = "Icons/Interactions/icon_interaction_fame_fan_meet_ups";

// The celebrity pays for a meeting with the fans, who take it well or badly at once.
class InteractionFameFanMeetUps : public AccountInteraction {
public:
    InteractionFameFanMeetUps() : AccountInteraction("") {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(Fame_FanMeetUps); }

    void ContinueInteraction(const ChosenOption& option) override
    {
        if (DoneTooOften(Fame_FanMeetUps))
            return;
        const Option* chosen = OptionAt(Fame_FanMeetUps, option.index);
        if (!chosen || !Pay(chosen->price))
            return;
        RecordAction(Fame_FanMeetUps);

        using Texts = InteractionFameDataTextsPart2::FameFanMeetUps;
        const std::string title = SharedRandom().Pick(Texts::FameFanMeetUpsTitles);
        const auto& meetings = Texts::Meetings();
        const size_t list = std::min<size_t>(static_cast<size_t>(std::max(option.index, 0)), meetings.size() - 1);
        const std::string raw = SharedRandom().Pick(*meetings[list]);
        const Ref<CharacterFame> fame = Player()->CharacterFameData();
        const auto change =
            FameSystem::GenerateFameChangeFromFanMeetUp(engine::ToInt(fame->Popularity()), chosen->name);
        const PopupBar popularity = ChangePopularity(*fame, change.change, change.isPositive);
        const int reaction = change.isPositive ? Draw(50, 100) : Draw(0, 29);
        ShowAtOnce(FanMeetUpIcon, title, raw,
                   {popularity, {.title = "Reaction", .value = static_cast<double>(reaction)}});
        MainStoryDataService::AddTextToStoryline(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw),
                                                 FanMeetUpIcon, true);
        RefreshScreen();
        AnalyticsWrapperService::LogAnalyticsEvent("celeb_fan_meetup");
    }
};

// The chance to be turned down falls as popularity rises, and is gone from 99.
bool IsTurnedDown(const CharacterFame& fame)
{
    const double popularity = engine::ToInt(fame.Popularity());
    return ProbabilityAndRandomizerService::GetRandomChanceBoolOutOf100TargetLow(popularity) &&
           SharedRandom().Next(0, 3) == 1;
}

std::string MoneyText(int64_t amount)
{
    return InteractionSteps::Player()->CharacterCountryData()->Currency() + engine::FormatGrouped(amount);
}

constexpr const char* CommercialIcon = "Icons/Interactions/icon_interaction_fame_commercial";

// A firm offers money for the celebrity's face; the campaign may do the name good or harm.
class InteractionFameCommercial : public AccountInteraction {
public:
    InteractionFameCommercial() : AccountInteraction("") {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(Fame_Commercial); }

    void ContinueInteraction(const ChosenOption& option) override
    {
        using Fame = InteractionFameDataTextsPart1::InteractionFame;
        using Texts = Fame::FameCommercial;
        const Ref<CharacterFame> fame = Player()->CharacterFameData();
        if (IsTurnedDown(*fame)) {
            const std::string raw = SharedRandom().Pick(Texts::CommercialDeclinedTexts);
            ShowAtOnce(CommercialIcon, SharedRandom().Pick(Fame::DeclinedTitles), raw, {});
            MainStoryDataService::AddTextToStoryline(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw),
                                                     CommercialIcon, true);
            return RefreshScreen();
        }
        if (DoneTooOften(Fame_Commercial))
            return;
        const Option* chosen = OptionAt(Fame_Commercial, option.index);
        if (!chosen)
            return;
        const std::string kind = chosen->name;
        const auto& offers = Texts::Offers();
        const size_t list = std::min<size_t>(static_cast<size_t>(std::max(option.index, 0)), offers.size() - 1);
        const std::string company = SharedRandom().Pick(InteractionDataTexts::CompanyNames_Commercial);
        const int fameStat = engine::ToInt(fame->Popularity());
        const int64_t offer = FameSystem::GenerateOfferValueCommercial(fameStat, kind);
        const std::string title = SharedRandom().Pick(Texts::FameCommercialTitles);
        const std::string text = engine::Replace(
            TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, SharedRandom().Pick(*offers[list])),
            "$_company", company);
        const std::string summary = "$_You_I did a " + engine::ToLower(kind) + " commercial with " + company + ".";

        const Ref<MainPopup> popup = MainPopup::Create(
            {.type = PopupType::DefaultPopup,
             .scene = ActivityInteractionSceneType::FameBG,
             .theme = "Celebrity",
             .title = "Commercial",
             .text = text,
             .question = "What are you going to do?",
             .icon = CommercialIcon},
            {{.label = "Accept",
              .stats = {0, 0, 0, 0},
              .run = [self = Ref(this), kind, title, summary, offer] { self->Accept(kind, title, summary, offer); }},
             {.label = "Deny", .stats = {0, 0, 0, 0}}});
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        popup->SetTextLines(
            {{"Company:", company}, {"Commercial Type:", kind}, {"Offer Value:", MoneyText(offer)}, {}});
        popup->SetActionStudioScenarioNameSO(StageScenarios::InteractionFameCommercial);
        popup->Show();
    }

private:
    void Accept(const std::string& kind, const std::string& title, const std::string& summary, int64_t offer) const
    {
        RecordAction(Fame_Commercial);
        FinancesDataService::AddMoneyToCharacter(Player(), offer, true);
        const Ref<CharacterFame> fame = Player()->CharacterFameData();
        const auto change = FameSystem::GenerateFameChangeFromCommercial(engine::ToInt(fame->Popularity()), kind);
        const PopupBar popularity = ChangePopularity(*fame, change.change, change.isPositive);
        const int reaction = change.isPositive ? Draw(50, 100) : Draw(0, 29);
        const auto popup = SupportPopup::Create(PopupType::SimplePopup, CommercialIcon, title,
                                                TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, summary));
        popup->SetTextLines({{"Income:", MoneyText(offer)}});
        popup->SetProgressBars({popularity, {.title = "Reaction", .value = static_cast<double>(reaction)}});
        QueuesDispatcher::EnqueueSupportPopupQueue(popup);
        MainStoryDataService::AddTextToStoryline(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, summary) +
                                                     " Income: " + MoneyText(offer) + ".",
                                                 CommercialIcon, true);
        RefreshScreen();
        AnalyticsWrapperService::LogAnalyticsEvent("celeb_commercial");
    }
};

const InteractionRows rows(InteractionMenu::Fame, {{Fame_GetClout, Start<InteractionFameGetClout>},
                                                   {Fame_Commercial, Start<InteractionFameCommercial>},
                                                   {Fame_FanMeetUps, Start<InteractionFameFanMeetUps>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
