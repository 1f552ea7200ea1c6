// Meeting someone famous, and a scandal over the player: the popup offers a celebrity and what to do, and the
// activity reads the choice only after a moment, since the popup stores it after its button has run.
#include "scripts/fame/celebrity/celebrity_encounters.h"

#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/content/fame_texts.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/celebrity/celebrity_activity.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

constexpr const char* CelebsIcon = "Icons/Interactions/icon_interaction_fame_celebs";
constexpr const char* DramaIcon = "Icons/Interactions/icon_interaction_fame_drama_and_scandals";

void OfferEncounter(const char* title, const char* icon, Action start)
{
    const Ref<MainPopup> popup =
        MainPopup::Create({.type = PopupType::DefaultPopup,
                           .scene = ActivityInteractionSceneType::SocialMediaOrFameInteractWithNPC,
                           .theme = "Celebrity",
                           .title = title,
                           .text = "You have an opportunity to interact with someone famous.",
                           .question = "What do you do?",
                           .icon = icon},
                          {{.label = "Ok", .stats = {0, 0, 0, 0, 0}, .run = std::move(start)},
                           {.label = "Cancel", .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->Show();
}

// The position of the chosen approach in its table, or none.
std::optional<size_t> PositionOf(InteractionType type, std::string_view name)
{
    const OptionTable& options = OptionsOf(type);
    const auto found = std::ranges::find(options, name, &Option::name);
    if (found == options.end())
        return std::nullopt;
    return static_cast<size_t>(found - options.begin());
}

std::string NamedAfterTarget(std::string text)
{
    return engine::Replace(std::move(text), "$_NAME", SocialMediaManager::Target().NPCTargetName);
}

} // namespace

void InteractionFameCelebs::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferEncounter("Interact With Celebrity", CelebsIcon, [self = Ref(this)] {
        auto wait =
            TovrennaUtilities::DelayActionCoroutine([self] { self->CheckIfNeedToDeclineBeforeProceed(); }, 0.5f);
        if (const auto screen = MainScreenView::Instance()) {
            screen->StartRoutine(std::move(wait));
            return;
        }
        // Without the main screen the wait runs on the run itself, an obvious fault mended: with no view to start it
        // on the tap was lost, and going on at once read the celebrity before the popup had stored the choice.
        engine::StartRoutine(engine::WholeRun(), std::move(wait));
    });
}

void InteractionFameCelebs::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::UsePhoneTyping, true);
}

void InteractionFameCelebs::CheckIfNeedToDeclineBeforeProceed()
{
    using Texts = InteractionFameDataTextsPart2::FameCelebs;
    if (!CelebrityOfferActivity::IsTurnedDown(Player()->CharacterFameData()->Popularity()))
        return CompleteAndResultInteraction();
    const std::string title = SharedRandom().Pick(Texts::DeclinedTitles_CelebrityInteraction);
    const std::string raw = SharedRandom().Pick(Texts::DeclinedTexts_CelebrityInteraction);
    const auto popup =
        SupportPopup::Create(PopupType::SimplePopup, CelebsIcon, title, NamedAfterTarget(PopupText(raw)));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    MainStoryDataService().AddTextToStoryline(NamedAfterTarget(StoryText(raw)), CelebsIcon, true);
    RefreshScreen();
}

void InteractionFameCelebs::CompleteAndResultInteraction()
{
    using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;
    const SocialMediaChosenTarget& target = SocialMediaManager::Target();
    const auto& outcomes = FameCelebsOutcomes();
    // A mend of an obvious fault: a name that is none of the table's, left in the target by another picker, names no
    // text list and would lose the tap; it takes the first list.
    const size_t list =
        std::min(PositionOf(Fame_Celebs, target.InteractionTargetName).value_or(0), outcomes.size() - 1);

    const std::string title = SharedRandom().Pick(Famous::FamousPersonTitles_Callout);
    const std::string raw = SharedRandom().Pick(*outcomes[list]);
    const int gain = Draw(1, 3);
    Player()->CharacterFameData()->IncreasePopularity(static_cast<float>(gain));

    const auto popup = SupportPopup::Create(PopupType::SimplePopup, CelebsIcon, title,
                                            NamedAfterTarget(PopupText(raw)) + "\n\n " + "No response.");
    popup->SetProgressBars(
        {{.title = "Popularity", .value = Player()->CharacterFameData()->Popularity(), .change = double(gain)},
         {.title = "Reaction", .value = static_cast<double>(Draw(0, 100))}});
    // Only queued: the encounter's popup closed half a second ago, so the result waits for the main screen's next
    // showing of the queue, after the next popup closes.
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    MainStoryDataService().AddTextToStoryline(NamedAfterTarget(StoryText(raw)) + " No response.", CelebsIcon, true);
    RefreshScreen();
    CheckAchievements();
    Close();
    AnalyticsWrapperService::LogAnalyticsEvent("celeb_celebs");
}

void InteractionFameDramaAndScandals::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferEncounter("Drama and Scandal", DramaIcon, [self = Ref(this)] { self->ShowScandal(); });
}

void InteractionFameDramaAndScandals::ContinueInteraction(const std::string& id)
{
    const auto handed = OptionOf(id);
    if (!handed)
        return;
    const ChosenOption& option = *handed;
    _indexOfContent = option.index;
    const OptionTable& options = OptionsOf(Fame_DramaAndScandals);
    const int price = _indexOfContent >= 0 && _indexOfContent < static_cast<int>(options.size())
                          ? options[static_cast<size_t>(_indexOfContent)].price
                          : 0;
    if (Pay(price))
        ShowScandal();
}

void InteractionFameDramaAndScandals::ShowScandal()
{
    PlayCutscene({.type = Fame_DramaAndScandals,
                  .title = "Drama & Scandals",
                  .icon = DramaIcon,
                  .scenario = std::string(StageScenarios::InteractionMeditate),
                  .playerGesture = {BodyGestureType::UsePhoneTyping, true}});
}

void InteractionFameDramaAndScandals::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::UsePhoneTyping, true);
}

void InteractionFameDramaAndScandals::CompleteAndResultInteraction()
{
    // The scandal is told on the first account whose key holds the id, which, empty, is the player's first account;
    // without one nothing is told, and nothing closes.
    const Ref<SocialMediaPlatform> account = SocialMediaManager::AccountOf(_idOfContent);
    if (!account)
        return;

    using Posts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    const engine::TextTable* titles = nullptr;
    switch (account->PlatformType()) {
    case SocialMediaType::Instagram: titles = &Posts::InstagramPostTitles; break;
    case SocialMediaType::Facebook: titles = &Posts::FacebookPostTitles; break;
    case SocialMediaType::TwitterX: titles = &Posts::TwitterPostTitles; break;
    case SocialMediaType::TikTok: titles = &Posts::TikTokPostTitles; break;
    case SocialMediaType::YouTube: titles = &Posts::YouTubePostTitles; break;
    case SocialMediaType::Twitch: titles = &Posts::TwitchPostTitles; break;
    case SocialMediaType::OnlyFans: break;
    }
    const std::string icon(SocialMediaManager::IconOf(account->PlatformType()));
    const std::string title = titles ? SharedRandom().Pick(*titles) : std::string();

    // Whatever the scandal, and whatever another picker left in the target, the world shrugs: the cutscene opens the
    // queued result when it closes.
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, icon, title, std::string("\n\n ") + "No response."));
    MainStoryDataService().AddTextToStoryline(std::string(" ") + "No response.", icon, true);
    RefreshScreen();
    CheckAchievements();
    Close();
    AnalyticsWrapperService::LogAnalyticsEvent("celeb_drama_scandal");
}

// The celebrity menu lists neither, but its dispatch starts both when asked.
const InteractionRows encounterRows(InteractionMenu::Fame,
                                    {
                                        {Fame_Celebs, Start<InteractionFameCelebs>},
                                        {Fame_DramaAndScandals, Start<InteractionFameDramaAndScandals>},
                                    });

} // namespace TOVRENNA_FILES::Scripts
