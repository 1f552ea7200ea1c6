// The celebrity's own activities, open only to the famous: the menu's gate sends the rest to "Get Popular".
#include "engine/core/numbers.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/fame_texts.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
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

const InteractionRows rows(InteractionMenu::Fame, {{Fame_GetClout, Start<InteractionFameGetClout>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
