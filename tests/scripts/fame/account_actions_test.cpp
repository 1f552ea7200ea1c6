#include "engine/core/lifetime.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/content/social_media_texts_2.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/account/people_kit.h"
#include "scripts/fame/sign_up/interaction_social_media_service.h"
#include "scripts/fame/sign_up/sign_up_for_social_media_popup.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/scripts/fame/fame_test.h"
#include "tests/support/screens.h"

#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

// An action that goes on from a chosen option; any other is a fault of the test.
void Continue(const Ref<AccountInteraction>& action, const ChosenOption& option)
{
    dynamic_cast<IActionContinuable&>(*action).ContinueWith(option);
}

// The actions that an option list continues go on from it, and those that play a moment on the phone pose the player;
// the creators' and the followers' actions go on from no list, and the followers' plays nothing.
TEST(AccountActionSides, EachActionSaysWhichOfTheStagesAndListsWaysItTakes)
{
    const struct {
        InteractionType type;
        bool isContinued;
        bool posesThePlayer;
    } cases[] = {{SocialMedia_Post, true, true},
                 {SocialMedia_PostVideoYouTube, true, true},
                 {SocialMedia_PostVideoTikTok, true, true},
                 {SocialMedia_Famous, true, true},
                 {SocialMedia_DirectMessage, true, true},
                 {SocialMedia_InteractWithOthers, true, true},
                 {SocialMedia_Promotion, true, true},
                 {SocialMedia_InteractWithYouTubers, false, true},
                 {SocialMedia_Followers, false, false}};
    for (const auto& given : cases) {
        SCOPED_TRACE(engine::NameOf(given.type));
        const Ref<AccountInteraction> action = NewAccountInteraction(given.type, "instagram");
        ASSERT_TRUE(action);
        EXPECT_EQ(dynamic_cast<IActionContinuable*>(action.Get()) != nullptr, given.isContinued);
        EXPECT_EQ(dynamic_cast<IActionStudioAnimatedMainCharacter*>(action.Get()) != nullptr, given.posesThePlayer);
        EXPECT_FALSE(dynamic_cast<IActionStudioAnimatedNPC*>(action.Get()));
    }
}

class AccountActions : public FameTest {
protected:
    int64_t Money() const { return player->CharacterFinancesData()->BankBalance(); }

    static void Choose(InteractionType type, std::string_view account, int index)
    {
        Continue(NewAccountInteraction(type, std::string(account)), {.index = index});
        test::StepSeconds(0.5f);
    }

    int Promotions() const
    {
        return player->CharacterActionsDoneData()
            ->CheckSpecificActionDoneWithinAgeFrameAndFrequency(SocialMedia_Promotion, InteractionOutcomeType::Success,
                                                                "", player->Age(), 100)
            .count;
    }
};

// An account's details show the first account whose identity the opener's carries, and none for a part of one.
TEST_F(AccountActions, TheDetailsShowTheAccountWhoseIdentityTheOpenerCarries)
{
    Open(SocialMediaType::Instagram, "acc-7", 10);
    Open(SocialMediaType::YouTube, "acc-77", 10);
    const auto shown = [](std::string id) {
        const DynamicDetailsActionsController controller(DetailsViewType::SocialMedia, "", 0, std::move(id));
        if (!DescribeSocialMedia(controller.Model))
            return std::string("none");
        DynamicDetailsActionsView view(controller, {});
        view.InitDataAndSetupView();
        return view.Sheet().mainTitle;
    };
    for (const auto& [id, title] : {std::pair{"acc-7", ShownName(SocialMediaType::Instagram)},
                                    {"acc-77", ShownName(SocialMediaType::Instagram)},
                                    {"feed/acc-7", ShownName(SocialMediaType::Instagram)},
                                    {"acc", "none"},
                                    {"", "none"}})
        EXPECT_EQ(shown(id), title) << id;
}

TEST_F(AccountActions, AnAcceptedPromotionPaysWhatItShowsAndADeniedOneChangesNothing)
{
    const auto account = Open(SocialMediaType::YouTube, 300'000);
    player->CharacterFinancesData()->SetBankBalance(0);
    // Neither answer says the interaction is over: the offer's popup closes itself.
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });

    Choose(SocialMedia_Promotion, "youtube", 5);
    ASSERT_TRUE(test::Shows("Offer:"));
    // The offer has three detail lines, the last kept empty.
    const auto* offer = engine::World::Find<MainPopupView>();
    ASSERT_NE(offer, nullptr);
    const std::vector<PopupLine>& offerLines = offer->GetMainPopupData()->TextLines();
    ASSERT_EQ(offerLines.size(), 3u);
    EXPECT_EQ(offerLines[1].title, "Product:");
    EXPECT_EQ(offerLines[2].title + offerLines[2].value, "");
    EXPECT_TRUE(Press("Answer1"));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(account->FollowersCount(), 300'000);
    EXPECT_EQ(Promotions(), 0);

    Choose(SocialMedia_Promotion, "youtube", 11);
    EXPECT_TRUE(Press("Answer0"));
    test::StepFrames(2);
    EXPECT_GE(Money(), 100);
    // The result waits in the queue for the main screen to show it.
    ASSERT_FALSE(Queue().empty());
    const std::vector<PopupLine>& lines = Queue().back()->TextLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, player->Currency() + engine::FormatGrouped(Money()));
    EXPECT_EQ(lines[1].title, "Subscribers Change:");
    // A charity campaign always brings followers.
    EXPECT_GT(account->FollowersCount(), 300'000);
    EXPECT_EQ(Promotions(), 1);
    EXPECT_EQ(closes, 0);
}

// After the offer and its follower change, a promotion draws its title, then its pitch, then the product: the pitch
// shown is the draw just before the product's.
TEST_F(AccountActions, APromotionDrawsItsPitchJustBeforeItsProduct)
{
    Open(SocialMediaType::YouTube, 300'000);
    for (const int index : {0, 6, 11}) {
        const engine::TextTable& pitches = *PromotionTextsAt(index).texts;
        const engine::TextTable& products = *PromotionTextsAt(index).products;
        engine::Random replay = SharedRandom();
        Choose(SocialMedia_Promotion, "youtube", index);
        ASSERT_TRUE(test::Shows("Offer:"));

        bool isPitchThenProduct = false;
        for (int draw = 0; draw < 40 && !isPitchThenProduct; ++draw) {
            engine::Random next = replay;
            const std::string pitch = next.Pick(pitches);
            const std::string product = next.Pick(products);
            isPitchThenProduct = test::Shows(engine::Replace(
                TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, pitch), "$_PRODUCT", product));
            replay.Next();
        }
        EXPECT_TRUE(isPitchThenProduct) << index;
        EXPECT_TRUE(Press("Answer1"));
    }
}

// A category position outside the list, below it or beyond, offers a product of the last category.
TEST_F(AccountActions, APromotionOutsideTheCategoriesIsTheLastCategory)
{
    Open(SocialMediaType::YouTube, 300'000);
    const engine::TextTable& lastProducts = *PromotionTextsAt(17).products;
    for (const int index : {-1, 99}) {
        Choose(SocialMedia_Promotion, "youtube", index);
        ASSERT_TRUE(test::Shows("Offer:")) << index;
        EXPECT_TRUE(std::ranges::any_of(lastProducts, [](std::string_view product) { return test::Shows(product); }))
            << index;
        EXPECT_TRUE(Press("Answer1"));
    }
}

// A message to a stranger draws its title, then the reply, then its line; a word to the famous draws its title, its
// line, then the reply. Each first draws the platform's title, which its own title then replaces.
TEST_F(AccountActions, MessagesDrawTheirTitleLineAndReplyInTheirOwnOrder)
{
    using Messages = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionDirectMessages;
    using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;
    using Posts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    Open(SocialMediaType::Instagram, 1'000);
    const auto lastStory = [&] { return player->CharacterStorylineLogsData().back()->Logs().back()->Text(); };
    for (int attempt = 0; attempt < 5; ++attempt) {
        SocialMediaManager::Target() = {.NPCTargetName = "@mira_k", .InteractionTargetName = "Start Beef"};
        engine::Random replay = SharedRandom();
        NewAccountInteraction(SocialMedia_DirectMessage, "instagram")->CompleteAndResultInteraction();
        const Messages::Kind& kind = *Messages::Find("Start Beef");
        replay.Pick(Posts::InstagramPostTitles);
        replay.Pick(*kind.titles);
        TextForms reply(replay.Pick(Messages::DirectMessagesReplies));
        TextForms text(replay.Pick(*kind.texts));
        reply.Fill("$_NAME", "@mira_k");
        text.Fill("$_NAME", "@mira_k").Fill("$_celebrity", "@mira_k");
        EXPECT_EQ(lastStory(), engine::Replace(text.story, "$_REPLY_DM", reply.story));

        SocialMediaManager::Target() = {.NPCTargetName = "Nova Vale", .InteractionTargetName = "Like"};
        replay = SharedRandom();
        NewAccountInteraction(SocialMedia_Famous, "instagram")->CompleteAndResultInteraction();
        const Famous::Action& like = *Famous::Find("Like");
        replay.Pick(Posts::InstagramPostTitles);
        replay.Pick(*like.titles);
        TextForms line(replay.Pick(*like.texts));
        line.Fill("$_celebrity", "Nova Vale");
        replay.Pick(Famous::SocialMediaCelebrityReplies);
        const std::string silence = replay.Pick(Famous::SocialMediaCelebrityNoResponseShort);
        EXPECT_EQ(lastStory(), line.story + " Response: " + silence);

        replay = SharedRandom();
        NewAccountInteraction(SocialMedia_InteractWithOthers, "instagram")->CompleteAndResultInteraction();
        replay.Pick(Posts::InstagramPostTitles);
        replay.Pick(*like.titles);
        TextForms said(replay.Pick(*like.texts));
        said.Fill("$_celebrity", "Nova Vale");
        EXPECT_EQ(lastStory(), said.story + " No response.");
    }
}

// A reaction that is none of an action's own falls back to the list of one empty text, and takes its draw from it as
// from any list: a creator's three lists, the text of the others.
TEST_F(AccountActions, AnUnknownReactionStillDrawsItsEmptyText)
{
    using Messages = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionDirectMessages;
    using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;
    using Posts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    Open(SocialMediaType::Instagram, 1'000);
    Open(SocialMediaType::YouTube, 1'000);
    const auto lastStory = [&] { return player->CharacterStorylineLogsData().back()->Logs().back()->Text(); };
    struct Way {
        InteractionType type;
        const char* account;
        // The draws the action makes, in order, and the story they give.
        std::function<std::string(engine::Random&)> replay;
    };
    const Way ways[] = {
        {SocialMedia_Famous, "instagram",
         [](engine::Random& replay) {
             replay.Pick(Posts::InstagramPostTitles);
             replay.Next(1);
             replay.Pick(Famous::SocialMediaCelebrityReplies);
             return " Response: " + replay.Pick(Famous::SocialMediaCelebrityNoResponseShort);
         }},
        {SocialMedia_InteractWithYouTubers, "youtube",
         [](engine::Random& replay) {
             for (int list = 0; list < 3; ++list)
                 replay.Next(1);
             return " Response: " + replay.Pick(Famous::SocialMediaCelebrityNoResponseShort);
         }},
        {SocialMedia_DirectMessage, "instagram",
         [](engine::Random& replay) {
             replay.Pick(Posts::InstagramPostTitles);
             replay.Pick(Messages::DirectMessagesReplies);
             replay.Next(1);
             return std::string();
         }},
        {SocialMedia_InteractWithOthers, "instagram",
         [](engine::Random& replay) {
             replay.Pick(Posts::InstagramPostTitles);
             replay.Next(1);
             return std::string(" No response.");
         }},
    };
    for (int attempt = 0; attempt < 5; ++attempt)
        for (const Way& way : ways) {
            SCOPED_TRACE(engine::NameOf(way.type));
            SocialMediaManager::Target() = {.NPCTargetName = "Nova Vale", .InteractionTargetName = "No Such Thing"};
            engine::Random replay = SharedRandom();
            NewAccountInteraction(way.type, way.account)->CompleteAndResultInteraction();
            EXPECT_EQ(lastStory(), way.replay(replay));
            EXPECT_EQ(replay.Next(), engine::Random(SharedRandom()).Next());
        }
}

// Should an option list lead to the people actions, the chosen row plays the same moment on the phone, and a word in
// public becomes a post of the chosen kind.
// The way in asks whom to address before the account is looked up; without an account the answer comes to nothing.
TEST_F(AccountActions, APeoplePopupOpensEvenWithoutTheAccountAndItsAnswerWritesNothing)
{
    const std::pair<InteractionType, const char*> ways[] = {
        {SocialMedia_Famous, "Interact With Famous People"},
        {SocialMedia_InteractWithYouTubers, "Interact With Vidora Stars"},
        {SocialMedia_DirectMessage, "Direct Message"},
        {SocialMedia_InteractWithOthers, "Interact With Others"}};
    const size_t years = player->CharacterStorylineLogsData().size();
    const size_t lines = years ? player->CharacterStorylineLogsData().back()->Logs().size() : 0;
    for (const auto& [type, title] : ways) {
        NewAccountInteraction(type, "nowhere")->ExecuteInteractionWith(player);
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows(title)) << title;
        test::StepSeconds(0.4f);
        EXPECT_TRUE(test::TapText("Ok")) << title;
        test::StepSeconds(4);
        while (Press("Ok") || Press("Close")) {
        }
    }
    ASSERT_EQ(player->CharacterStorylineLogsData().size(), years);
    if (years) {
        EXPECT_EQ(player->CharacterStorylineLogsData().back()->Logs().size(), lines);
    }
}

TEST_F(AccountActions, APeopleActionReachedByARowPlaysItsMoment)
{
    const auto account = Open(SocialMediaType::Instagram, 1'000);
    SocialMediaManager::Target() = {.NPCTargetName = "Nova Vale", .InteractionTargetName = "Repost"};
    const std::pair<InteractionType, const char*> ways[] = {{SocialMedia_Famous, "Interact With Famous"},
                                                            {SocialMedia_DirectMessage, "Direct Message"},
                                                            {SocialMedia_InteractWithOthers, "Interact With Others"}};
    const auto told = [&] {
        size_t count = 0;
        for (const auto& year : player->CharacterStorylineLogsData())
            count += year->Logs().size();
        return count;
    };
    for (const auto& [type, cutscene] : ways) {
        const size_t lines = told();
        Continue(NewAccountInteraction(type, "instagram"), {.index = 2});
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows(cutscene)) << cutscene;
        test::StepSeconds(4);
        EXPECT_EQ(told(), lines + 1) << cutscene;
        while (Press("Ok") || Press("Close")) {
        }
    }
    ASSERT_FALSE(account->Posts().empty());
    EXPECT_EQ(account->Posts().back()->Category(), OptionsOf(SocialMedia_InteractWithOthers)[2].name);
}

TEST_F(AccountActions, AMinorForcingAnAdultOptionChangesNothing)
{
    player->CharacterPersonalData()->SetAge(15);
    const auto account = Open(SocialMediaType::Instagram, 300'000);
    // Dating App, and an index beyond the table, which stands for its last row.
    for (const int index : {17, 99}) {
        Choose(SocialMedia_Promotion, "instagram", index);
        EXPECT_TRUE(test::Shows("Adults Only"));
        EXPECT_FALSE(test::Shows("Offer:"));
        EXPECT_TRUE(Press("Ok") || Press("Close"));
    }
    // Sexy Pic and Thirst Trap among the posts.
    for (const int index : {24, 29}) {
        Choose(SocialMedia_Post, "instagram", index);
        EXPECT_TRUE(test::Shows("Adults Only"));
        EXPECT_TRUE(Press("Ok") || Press("Close"));
    }
    test::StepSeconds(4);
    EXPECT_TRUE(account->Posts().empty());
    EXPECT_EQ(account->FollowersCount(), 300'000);
}

// A creator's title, what the player did and the silence that follows come from the chosen action's own tables, the
// creator named in each; an action of no table leaves the texts empty.
TEST_F(AccountActions, ACreatorIsMetThroughTheTablesOfTheChosenAction)
{
    Open(SocialMediaType::YouTube, 100);
    const auto storyOf = [](const std::string& raw) {
        return engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, raw), "$_YOUTUBER",
                               "Pixel Rowan");
    };
    for (const std::string_view name : {"Ask To Play Tovrenna", "Fan Art", "Support Statement", "No Such Thing"}) {
        SCOPED_TRACE(name);
        SocialMediaManager::Target() = {.NPCTargetName = "Pixel Rowan", .InteractionTargetName = std::string(name)};
        const size_t before = Queue().size();
        NewYouTubersInteraction("youtube")->CompleteAndResultInteraction();
        test::StepFrames(2);
        ASSERT_EQ(Queue().size(), before + 1);
        const std::string title = Queue().back()->MainTitle();
        const std::string story = player->CharacterStorylineLogsData().back()->Logs().back()->Text();
        EXPECT_THAT(story, testing::HasSubstr(" Response: "));
        const VideoCreatorAction* action = VideoCreatorActionNamed(name);
        if (!action) {
            EXPECT_EQ(title, "");
            EXPECT_TRUE(story.starts_with(" Response: ")) << story;
            continue;
        }
        EXPECT_TRUE(std::ranges::any_of(*action->titles, [&](const std::string& entry) {
            return engine::Replace(entry, "$_YOUTUBER", "Pixel Rowan") == title;
        })) << title;
        EXPECT_TRUE(std::ranges::any_of(*action->texts, [&](const std::string& entry) {
            return story.starts_with(storyOf(entry) + " Response: ");
        })) << story;
        EXPECT_THAT(story, testing::HasSubstr("Pixel Rowan"));
    }
}

// The friend that a repost names is drawn from the shared random source, right after the post's title.
TEST_F(AccountActions, ARepostNamesTheFriendDrawnAfterTheTitle)
{
    using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    const auto account = Open(SocialMediaType::Instagram, 1'000);
    for (const char* name : {"Ada", "Bea", "Cleo", "Dina", "Edda", "Fenn"}) {
        const auto pal = RelationshipService().GetCharacterFromAgeAndRelationship(
            25, GenderType::Female, RelationshipType::Friend, CountryCodeType::US,
            player->CharacterCountryData()->City());
        pal->CharacterPersonalData()->SetFirstName(name);
        player->CharacterRelationshipsData()->AddToRelationshipsList(pal);
    }
    const CharacterList friends = engine::Where(player->RelationshipsList(), [](const Ref<TovrennaCharacter>& person) {
        return person->RelationType() == RelationshipType::Friend;
    });
    ASSERT_GE(friends.size(), 6u);
    for (int round = 0; round < 6; ++round) {
        const auto repost = NewAccountInteraction(SocialMedia_Post, "instagram");
        Continue(repost, {.index = 22});
        engine::Random ahead = SharedRandom();
        ahead.Pick(Texts::InstagramPostTitles);
        const Ref<TovrennaCharacter> named = ahead.Pick(friends);
        repost->CompleteAndResultInteraction();
        ASSERT_FALSE(account->Posts().empty());
        EXPECT_TRUE(engine::Contains(account->Posts().back()->Text(), named->FirstName()))
            << account->Posts().back()->Text();
    }
}

// A plain post is headed with its platform's title on Instagram, Facebook and X only; on another account its result
// has no title, and no title is drawn for it.
TEST_F(AccountActions, APlainPostIsHeadedOnlyWhereItsPlatformHasPostTitles)
{
    using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    const std::pair<SocialMediaType, const engine::TextTable*> cases[] = {
        {SocialMediaType::Instagram, &Texts::InstagramPostTitles},
        {SocialMediaType::Facebook, &Texts::FacebookPostTitles},
        {SocialMediaType::TwitterX, &Texts::TwitterPostTitles},
        {SocialMediaType::Twitch, nullptr},
        {SocialMediaType::OnlyFans, nullptr}};
    for (const auto& [platform, titles] : cases) {
        SCOPED_TRACE(engine::NameOf(platform));
        const std::string uid = engine::ToLower(engine::NameOf(platform));
        Open(platform, 1'000);
        const size_t before = Queue().size();
        NewAccountInteraction(SocialMedia_Post, uid)->CompleteAndResultInteraction();
        test::StepFrames(2);
        ASSERT_EQ(Queue().size(), before + 1);
        const std::string title = Queue().back()->MainTitle();
        if (titles)
            EXPECT_NE(std::ranges::find(*titles, title), titles->end()) << title;
        else
            EXPECT_EQ(title, "");
    }
}

// The actions with people head their results with the platform's post titles, and an OnlyFans account with none.
TEST(AccountPresentation, EveryPlatformButOnlyFansHasItsPostTitles)
{
    using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
    EXPECT_EQ(AccountInteraction::PresentationTitleOf(SocialMediaType::OnlyFans), "");
    const std::pair<SocialMediaType, const engine::TextTable*> titled[] = {
        {SocialMediaType::Instagram, &Texts::InstagramPostTitles},
        {SocialMediaType::Facebook, &Texts::FacebookPostTitles},
        {SocialMediaType::TwitterX, &Texts::TwitterPostTitles},
        {SocialMediaType::TikTok, &Texts::TikTokPostTitles},
        {SocialMediaType::YouTube, &Texts::YouTubePostTitles},
        {SocialMediaType::Twitch, &Texts::TwitchPostTitles}};
    for (const auto& [platform, titles] : titled) {
        const std::string title = AccountInteraction::PresentationTitleOf(platform);
        EXPECT_NE(std::ranges::find(*titles, title), titles->end()) << engine::NameOf(platform);
    }
}

// Each sign-up window takes the controller of its own request, with the identifier handed on unchanged.
TEST_F(AccountActions, TheSecondSignUpRequestLeavesItsControllerForTheWindow)
{
    InteractionSocialMediaService().ExecuteInteraction_Instagram("first-request");
    InteractionSocialMediaService().ExecuteInteraction_Tiktok("second-request");
    ASSERT_TRUE(SignUpForSocialMediaPopupView::_viewController);
    EXPECT_EQ(SignUpForSocialMediaPopupView::_viewController->Model.Type, SocialMediaType::TikTok);
    EXPECT_EQ(SignUpForSocialMediaPopupView::_viewController->Model.UID, "second-request");
    EXPECT_EQ(SignUpForSocialMediaPopupView::_viewController->Model.ViewPrefabPath,
              "Prefabs/UI/UISocialMediaPopupsPrefabs/SignUpSocialMediaPopup");
}

// Shared from the sign-up window, the picture taken shows small in that window, as in every popup that shares.
TEST_F(AccountActions, TheSignUpWindowShowsThePictureItShared)
{
    InteractionSocialMediaService().ExecuteInteraction_Instagram("instagram");
    test::StepSeconds(0.3f);
    auto* window = engine::World::Find<SignUpForSocialMediaPopupView>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Root().Has("SharePicture"));
    EXPECT_EQ(window->Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(window->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
