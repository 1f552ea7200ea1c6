// Posting on an account: the phone comes out, and the post brings likes or views and new followers.
#include "engine/core/lists.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/content/social_media_texts_2.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/relationship_type.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

#include <fmt/format.h>

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The actions on an account stand in a namespace of their own (docs/architecture.md).
namespace Interactions {
namespace {

using enum InteractionType;
using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;

constexpr const char* PostIcon = "Icons/Interactions/icon_interaction_socialmedia_post";
constexpr const char* Scenario = "AS_SO_InteractionSocialMedia";
constexpr int RepostFriendIndex = 22;

// A post's headline and picture follow its platform. A video has its own platform's title; a plain post is headed
// only on Instagram, Facebook and X, whose title tables are written for one, and on any other account no title is
// drawn.
std::pair<std::string, std::string> TitleAndIconOf(SocialMediaType platform, bool isVideo)
{
    using enum SocialMediaType;
    const bool hasPostTitles = isVideo || platform == Instagram || platform == Facebook || platform == TwitterX;
    return {hasPostTitles ? AccountInteraction::PostTitleOf(platform) : std::string(),
            std::string(SocialMediaManager::IconOf(platform))};
}

// The friend is drawn from the shared random source, after the title and before the text.
Ref<TovrennaCharacter> AnyFriend(const MainCharacter& player)
{
    const CharacterList friends = engine::Where(player.RelationshipsList(), [](const Ref<TovrennaCharacter>& person) {
        return person->RelationType() == RelationshipType::Friend;
    });
    return friends.empty() ? nullptr : SharedRandom().Pick(friends);
}

// The three ways of posting differ only in these.
struct Posting {
    InteractionType type;
    const char* cutsceneTitle;
    // A video post always looks like its own platform, whatever account it goes on.
    std::optional<SocialMediaType> lookOf;
    const std::vector<const engine::TextTable*>& (*texts)();
    bool countsViews;
    const char* audience;
    const char* suffix;
};

const Posting TextPost = {SocialMedia_Post, "Post", std::nullopt, &Texts::PostThemeTexts, false, "Followers", "_post"};
const Posting YouTubeVideo = {SocialMedia_PostVideoYouTube,
                              "Post Video",
                              SocialMediaType::YouTube,
                              &InteractionSocialMediaDataTexts2::PostVideoYouTube::Tables,
                              true,
                              "Subscribers",
                              "_pvid_yt"};
const Posting TikTokVideo = {SocialMedia_PostVideoTikTok,
                             "Post Video",
                             SocialMediaType::TikTok,
                             &InteractionSocialMediaDataTexts2::PostVideoTikTok::Tables,
                             true,
                             "Followers",
                             "_pvid_tt"};

template <const Posting& posting>
class InteractionSocialMediaPosting : public ContinuableAccountInteraction, public PlayerFigureGestures {
public:
    using ContinuableAccountInteraction::ContinuableAccountInteraction;

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(posting.type); }

    void ContinueInteraction(const std::string& id) override
    {
        const auto handed = OptionOf(id);
        if (!handed)
            return;
        const ChosenOption& option = *handed;
        _indexOfContent = option.index;
        const Option* chosen = OptionAt(posting.type, option.index);
        if (!chosen)
            return;
        if (!Pay(chosen->price))
            return;
        const bool isSelfie = posting.type == SocialMedia_Post && chosen->name == "Selfie";
        PlayCutscene(
            {.type = posting.type,
             .title = posting.cutsceneTitle,
             .icon = PostIcon,
             .scenario = Scenario,
             .playerGesture = Timed(isSelfie ? BodyGestureType::UsePhoneSelfie : BodyGestureType::UsePhoneTyping)});
    }

    void CompleteAndResultInteraction() override
    {
        const auto account = Account();
        if (!account)
            return;
        const std::string platform = PlatformName();
        const auto [title, icon] =
            TitleAndIconOf(posting.lookOf.value_or(account->PlatformType()), posting.lookOf.has_value());

        const auto& tables = posting.texts();
        const bool known = _indexOfContent >= 0 && _indexOfContent < static_cast<int>(tables.size());
        const bool isRepost = posting.type == SocialMedia_Post && _indexOfContent == RepostFriendIndex;
        const Ref<TovrennaCharacter> friendOf = isRepost ? AnyFriend(*Player()) : nullptr;
        // A kind beyond the tables draws from a table of one empty text, so the draws after it stay where they were.
        static const engine::TextTable oneEmptyText{std::string()};
        std::string raw = SharedRandom().Pick(known ? *tables[_indexOfContent] : oneEmptyText);
        // With no friend to name, a text written for one says "a friend" instead of showing its placeholder.
        if (!friendOf)
            raw = engine::Replace(raw, "$_NAME", "a friend");
        std::string shown = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, raw, friendOf);
        std::string story = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw, friendOf);
        const std::string celebrity = SharedRandom().Pick(InteractionDataTexts::FamousPeopleDic).first;
        shown = engine::Replace(shown, "$_celebrity", celebrity);
        story = engine::Replace(story, "$_celebrity", celebrity);

        const std::string& kind = KindAt(_indexOfContent);
        const auto result = account->GeneratePostResultText(
            account->FollowersCount(), platform, kind, SocialMediaManager::PopularityLevel(), account->IsVerified());
        const std::string reach = engine::FormatGrouped(result.likesOrViews);
        const std::string gain = "+" + engine::FormatGrouped(result.followersChange);
        const std::string audience = posting.audience;
        std::vector<PopupLine> lines = {{posting.countsViews ? "Views:" : "Likes:", reach}, {audience + ":", gain}};
        story += fmt::format(" {} {}, {} {}.", posting.countsViews ? "Views" : "Likes", reach,
                             engine::ToLower(audience), gain);
        if (posting.type == SocialMedia_PostVideoYouTube && account->IsMonetized()) {
            const int64_t earnings = SocialMediaPlatform::CalculateYouTubeVideoEarnings(result.likesOrViews);
            FinancesDataService().AddMoneyToCharacter(Player(), earnings, true);
            const std::string money = engine::FormatMoney(Player()->CharacterCountryData()->Currency(), earnings);
            lines.push_back({"Video Earnings:", money});
            story += " Video earnings " + money + ".";
        }
        story += result.viralText;
        if (posting.countsViews)
            account->IncreaseViewsCount(result.likesOrViews);
        else
            account->IncreaseLikesCount(result.likesOrViews);
        const auto likesOrViews = engine::SaturatingCast<int32_t>(static_cast<double>(result.likesOrViews));
        account->Posts().push_back(New<SMPost>(story, kind, platform, likesOrViews, result.followersChange, "+"));

        QueueFinalResult(title, icon, shown + result.viralText, story, std::move(lines));
        LogEvent(posting.suffix);
    }

private:
    // The content kind is the key of the option table at the chosen position, the last key for a position outside it
    // as the continuation priced it.
    static const std::string& KindAt(int index)
    {
        const OptionTable& options = OptionsOf(posting.type);
        const bool isOutside = index < 0 || static_cast<size_t>(index) >= options.size();
        return options.at(isOutside ? options.size() - 1 : static_cast<size_t>(index)).name;
    }
};

using InteractionSocialMediaPost = InteractionSocialMediaPosting<TextPost>;
using InteractionSocialMediaPostVideoYouTube = InteractionSocialMediaPosting<YouTubeVideo>;
using InteractionSocialMediaPostVideoTikTok = InteractionSocialMediaPosting<TikTokVideo>;

template <class Interaction>
void StartOnAccount(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<Interaction>(request.id))->ExecuteInteractionWith(request.character);
}

// One posting class over a row for each platform (InteractionSocialMediaPost, InteractionSocialMediaPostVideoYouTube,
// InteractionSocialMediaPostVideoTikTok).
const InteractionRows rows(InteractionMenu::SocialMediaAccount,
                           {{SocialMedia_Post, StartOnAccount<InteractionSocialMediaPost>},
                            {SocialMedia_PostVideoYouTube, StartOnAccount<InteractionSocialMediaPostVideoYouTube>},
                            {SocialMedia_PostVideoTikTok, StartOnAccount<InteractionSocialMediaPostVideoTikTok>}});

} // namespace
} // namespace Interactions

Ref<AccountInteraction> NewPostingInteraction(InteractionType type, std::string accountId)
{
    using enum InteractionType;
    switch (type) {
    case SocialMedia_Post: return New<Interactions::InteractionSocialMediaPost>(std::move(accountId));
    case SocialMedia_PostVideoYouTube:
        return New<Interactions::InteractionSocialMediaPostVideoYouTube>(std::move(accountId));
    case SocialMedia_PostVideoTikTok:
        return New<Interactions::InteractionSocialMediaPostVideoTikTok>(std::move(accountId));
    default: return {};
    }
}

} // namespace TOVRENNA_FILES::Scripts
