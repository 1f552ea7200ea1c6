/*
 * Holds the steps shared by the actions on one social media account: finding it, naming its
 * platform, drawing a headline, choosing an option and delivering the outcome. The stored id links
 * them, since names and analytics events go through a new lookup on each call. OptionAt may leave
 * a choice with nothing to go on, so its result has to be tested; QueueFinalResult closes the
 * action and belongs at its end.
 */
#include "scripts/fame/account/account_kit.h"
#include "scripts/character/records/main_character.h"

#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/choice/main_choice_popup.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {

Ref<SocialMediaPlatform> AccountInteraction::Account() const
{
    return SocialMediaManager::AccountOf(_idOfContent);
}

std::string AccountInteraction::PlatformName() const
{
    const auto account = Account();
    return account ? std::string(engine::NameOf(account->PlatformType())) : std::string();
}

std::string AccountInteraction::ShownPlatformName() const
{
    const auto account = Account();
    return account ? std::string(ShownName(account->PlatformType())) : std::string();
}

// Keys on the saved name, not the shown one: a saved name of TwitterX with the suffix _buyf is
// logged as social_twitterx_buyf.
void AccountInteraction::LogEvent(std::string_view suffix) const
{
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(PlatformName()) + std::string(suffix));
}

std::string AccountInteraction::PostTitleOf(SocialMediaType platform)
{
    using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    using enum SocialMediaType;
    // Draws anew on each call, so a caller that needs the same headline in two places has to keep
    // the first result.
    const auto pick = [](const engine::TextTable& titles) { return SharedRandom().Pick(titles); };
    switch (platform) {
    case Instagram: return pick(Texts::InstagramPostTitles);
    case Facebook: return pick(Texts::FacebookPostTitles);
    case TwitterX: return pick(Texts::TwitterPostTitles);
    case TikTok: return pick(Texts::TikTokPostTitles);
    case YouTube: return pick(Texts::YouTubePostTitles);
    case Twitch: return pick(Texts::TwitchPostTitles);
    case OnlyFans: return pick(Texts::OnlyFansPostTitles);
    }
    return {};
}

std::string AccountInteraction::PresentationTitleOf(SocialMediaType platform)
{
    return platform == SocialMediaType::OnlyFans ? std::string() : PostTitleOf(platform);
}

// The icon is copied into the popup because the story line still needs it and takes it by move
// afterwards; lines and bars are set before the popup is queued.
void AccountInteraction::QueueFinalResult(std::string title, std::string icon, std::string text, std::string story,
                                          std::vector<PopupLine> lines, std::vector<PopupBar> bars)
{
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title), std::move(text));
    popup->SetTextLines(std::move(lines));
    popup->SetProgressBars(std::move(bars));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    MainStoryDataService().AddTextToStoryline(std::move(story), std::move(icon), true);
    RefreshScreen();
    CheckAchievements();
    Close();
}

const Option* AccountInteraction::OptionAt(InteractionType type, int index) const
{
    const OptionTable& options = OptionsOf(type);
    // Answered first, because the size minus one taken further down would wrap round on an empty
    // table.
    if (options.empty())
        return nullptr;
    // A position outside the list, below it as well as beyond, is the list's last. Taking the price at a position the
    // list does not have faults the lookup and loses the player's tap with the action left open; that such a position
    // stands for the last row mends the fault, and a post made so has no theme text of its own, as the posting says.
    const bool isOutside = index < 0 || static_cast<size_t>(index) >= options.size();
    const Option& option = options.at(isOutside ? options.size() - 1 : static_cast<size_t>(index));
    // Tested on the row finally chosen, so an outside position that lands on an adults-only last
    // row is refused to a minor too.
    if (option.adultsOnly && !AgeRules::IsAdult(Player()->Age())) {
        Refuse("Adults Only", "That is not for someone of your age.");
        return nullptr;
    }
    return &option;
}

void ContinuableAccountInteraction::OfferOptions(InteractionType type)
{
    // The controller receives a Ref to this action, through which the choice can come back to it.
    MainChoicePopupController(Ref(this), type, {}).SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
