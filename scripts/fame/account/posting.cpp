// Posting on an account: the phone comes out, and the post brings likes or views and new followers.
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationship_type.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;
using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;

constexpr const char* PostIcon = "Icons/Interactions/icon_interaction_socialmedia_post";
constexpr const char* Scenario = "AS_SO_InteractionSocialMedia";
constexpr int RepostFriendIndex = 22;

// A post's headline and picture follow its platform. The two the screen never offers have a title of their own.
std::pair<std::string, std::string> TitleAndIconOf(SocialMediaType platform)
{
    const auto pick = [](const engine::TextTable& titles) { return SharedRandom().Pick(titles); };
    using enum SocialMediaType;
    const std::string icon(SocialMediaManager::IconOf(platform));
    switch (platform) {
    case Instagram: return {pick(Texts::InstagramPostTitles), icon};
    case Facebook: return {pick(Texts::FacebookPostTitles), icon};
    case TwitterX: return {pick(Texts::TwitterPostTitles), icon};
    case TikTok: return {pick(Texts::TikTokPostTitles), icon};
    case YouTube: return {pick(Texts::YouTubePostTitles), icon};
    case Twitch: return {pick(Texts::TwitchPostTitles), icon};
    case OnlyFans: return {pick(Texts::OnlyFansPostTitles), icon};
    }
    return {};
}

Ref<TovrennaCharacter> AnyFriend(const MainCharacter& player)
{
    const CharacterList friends = engine::Where(player.RelationshipsList(), [](const Ref<TovrennaCharacter>& person) {
        return person->RelationType() == RelationshipType::Friend;
    });
    return friends.empty() ? nullptr : SharedRandom().Pick(friends);
}

class InteractionSocialMediaPost : public AccountInteraction {
public:
    using AccountInteraction::AccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(SocialMedia_Post); }

    void ContinueInteraction(const ChosenOption& option) override
    {
        const Option* chosen = OptionAt(SocialMedia_Post, option.index);
        if (!chosen)
            return;
        indexOfContent = option.index;
        kind = chosen->name;
        const BodyGestureType gesture =
            kind == "Selfie" ? BodyGestureType::UsePhoneSelfie : BodyGestureType::UsePhoneTyping;
        PlayCutscene({.type = SocialMedia_Post,
                      .title = "Post",
                      .icon = PostIcon,
                      .scenario = Scenario,
                      .playerGesture = Timed(gesture)});
    }

    void CompleteAndResultInteraction() override
    {
        const auto account = Account();
        if (!account)
            return;
        const std::string platform = PlatformName();
        const auto [title, icon] = TitleAndIconOf(account->PlatformType());

        const auto& tables = Texts::PostThemeTexts();
        const bool known = indexOfContent >= 0 && indexOfContent < static_cast<int>(tables.size());
        const Ref<TovrennaCharacter> friendOf = indexOfContent == RepostFriendIndex ? AnyFriend(*Player()) : nullptr;
        std::string raw = known ? SharedRandom().Pick(*tables[indexOfContent]) : std::string();
        if (!friendOf)
            raw = engine::Replace(raw, "$_NAME", "a friend");
        std::string shown = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw, friendOf);
        std::string story = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw, friendOf);
        const std::string celebrity = SharedRandom().Pick(InteractionDataTexts::FamousPeopleDic).first;
        shown = engine::Replace(shown, "$_celebrity", celebrity);
        story = engine::Replace(story, "$_celebrity", celebrity);

        const auto result = account->GeneratePostResultText(
            account->FollowersCount(), platform, kind, SocialMediaManager::PopularityLevel(), account->IsVerified());
        const std::string likes = engine::FormatGrouped(result.likesOrViews);
        const std::string gain = "+" + engine::FormatGrouped(result.followersChange);
        story += " Likes " + likes + ", followers " + gain + "." + result.viralText;
        account->IncreaseLikesCount(result.likesOrViews);
        account->Posts().push_back(
            New<SMPost>(story, kind, platform, result.likesOrViews, result.followersChange, "+"));

        QueueAndClose(title, icon, shown + result.viralText, story, {{"Likes:", likes}, {"Followers:", gain}});
        LogEvent("_post");
    }

private:
    // The texts are final here: nothing in them is read as a placeholder again.
    void QueueAndClose(std::string title, std::string icon, std::string text, std::string story,
                       std::vector<PopupLine> lines) const
    {
        const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title), std::move(text));
        popup->SetTextLines(std::move(lines));
        QueuesDispatcher::EnqueueSupportPopupQueue(popup);
        MainStoryDataService::AddTextToStoryline(std::move(story), std::move(icon), true);
        RefreshScreen();
        CheckAchievements();
        Close();
    }

    std::string kind;
};

template <class Interaction>
void StartOnAccount(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<Interaction>(request.id))->ExecuteInteractionWith(request.character);
}

const InteractionRows rows(InteractionMenu::SocialMediaAccount,
                           {{SocialMedia_Post, StartOnAccount<InteractionSocialMediaPost>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
