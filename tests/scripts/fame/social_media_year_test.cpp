/*
 * Runs the yearly pass over the run's accounts and checks growth, the star it may make and the
 * popups that tell of it. Accounts are pushed straight into the manager's shared record, the year
 * is begun and processed, and frames are stepped so that queued popups come up on the screen. At
 * most one star is made in a year, whether it comes from an account or from elsewhere. The last
 * test goes through sign-up instead, and follows it into the log, the record and the popup.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class SocialMediaYear : public PopupTest {
protected:
    // Puts the account into the record without signing up, so a test picks its followers and
    // activity freely and gets no sign-up popup or log line.
    Ref<SocialMediaPlatform> Open(SocialMediaType platform, int64_t followers, bool active = true)
    {
        const auto account = New<SocialMediaPlatform>(platform, std::string(engine::NameOf(platform)), "", "");
        account->SetFollowersCount(followers);
        account->SetIsActive(active);
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
        return account;
    }

    // The year has to begin before the accounts are processed, since the new star popup is limited
    // to once a year. The two frames afterwards give the queue time to show it.
    static void LiveAYear()
    {
        FamePopupDataService().BeginYear();
        SocialMediaManager().ProcessYearlyAlgorithms_SocialMedia();
        test::StepFrames(2);
    }

    // Fame data may be absent, so the pointer is tested before it is read.
    bool IsFamous() const { return player->CharacterFameData() && player->CharacterFameData()->IsFamous(); }
};

TEST_F(SocialMediaYear, FiftyThousandFollowersBeforeTheYearsGrowthMakeOneStar)
{
    // One follower short. The pass then lifts the count, yet no star appears, so the count is
    // compared before the year's growth is added.
    const auto few = Open(SocialMediaType::Instagram, 49'999);
    LiveAYear();
    EXPECT_FALSE(test::Shows("New Star"));
    EXPECT_GT(few->FollowersCount(), 49'999);
    EXPECT_EQ(few->YearsActive(), 1);

    Open(SocialMediaType::TikTok, 2'000'000);
    LiveAYear();
    EXPECT_TRUE(test::Shows("New Star"));
    EXPECT_TRUE(Press("Answer0"));
    EXPECT_FALSE(test::Shows("New Star"));
    EXPECT_TRUE(IsFamous());
    EXPECT_EQ(player->CharacterFameData()->CelebrityType(), FameType::Influencer);
    const float popularity = player->CharacterFameData()->Popularity();
    // The bounds match a draw of Next(5, 16), whose upper end is left out.
    EXPECT_GE(popularity, 5);
    EXPECT_LE(popularity, 15);

    // A star is not made again.
    LiveAYear();
    EXPECT_FALSE(test::Shows("New Star"));
    EXPECT_EQ(player->CharacterFameData()->Popularity(), popularity);
}

TEST_F(SocialMediaYear, OnlyAStarMadeDrawsItsPopularity)
{
    Open(SocialMediaType::Instagram, 60'000);
    Open(SocialMediaType::Facebook, 70'000);
    // Draws from a copy, so looking at the next number does not advance the shared source.
    const auto next = [] {
        engine::Random copy = SharedRandom();
        return copy.Next();
    };

    // Famous already: the shared source is not touched.
    player->SetCharacterFameData(New<CharacterFame>());
    player->CharacterFameData()->SetIsFamous(true);
    int expected = next();
    LiveAYear();
    EXPECT_EQ(next(), expected);

    // Not famous: one draw for the one star, none for the second account.
    player->CharacterFameData()->SetIsFamous(false);
    // Plays the expected year on a copy: one popularity draw, then the number that should come
    // next. A second draw for the Facebook account would shift the shared source and break the
    // match.
    engine::Random copy = SharedRandom();
    copy.Next(5, 16);
    expected = copy.Next();
    LiveAYear();
    EXPECT_EQ(next(), expected);
}

TEST_F(SocialMediaYear, AnOfflineAccountStandsStill)
{
    // Far above the 50'000 that make a star, so being inactive is the sole reason for none.
    const auto offline = Open(SocialMediaType::YouTube, 1'000'000, false);
    LiveAYear();
    EXPECT_EQ(offline->FollowersCount(), 1'000'000);
    EXPECT_EQ(offline->YearsActive(), 0);
    EXPECT_FALSE(test::Shows("New Star"));
}

TEST_F(SocialMediaYear, ACompanyStarFirstLeavesTheAccountsNone)
{
    FamePopupDataService famePopups;
    Open(SocialMediaType::Instagram, 60'000);
    Open(SocialMediaType::Facebook, 70'000);
    famePopups.BeginYear();
    // Uses up the year's one star before the accounts are processed. Both have enough followers,
    // yet neither may add a popup of its own.
    ASSERT_TRUE(famePopups.EnqueueNewStarOncePerYear(FameType::CEO, 20));
    SocialMediaManager().ProcessYearlyAlgorithms_SocialMedia();
    // No frames are stepped here, so the popup is still waiting in the queue and can be counted.
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().front()->MainText().find("Influencer"), std::string::npos);
}

TEST_F(SocialMediaYear, SigningUpOpensTheAccountAndSaysSo)
{
    std::vector<std::string> logged;
    engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    SocialMediaManager().SignUpForPlatform(SocialMediaType::TwitterX, "twitterx");
    // The first sink holds a reference to the local list, so it is replaced before that list goes
    // away.
    engine::SetLogSink([](std::string_view) {});
    // The player reads the shown name; the log and the reports keep the platform's own.
    EXPECT_TRUE(engine::Has(logged, std::string("You have signed up for TwitterX")));
    EXPECT_TRUE(engine::Has(logged, std::string("Analytics event: social_twitterx_signup")));
    const auto account = SocialMediaManager::AccountOf("twitterx");
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->IsActive());
    EXPECT_EQ(account->Description(), "Short thoughts, big reach");
    EXPECT_GE(account->FollowersCount(), 3);
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("You have signed up for Blurt."));

    // The platform for adults is not for a minor, whichever way is taken to it.
    player->CharacterPersonalData()->SetAge(17);
    SocialMediaManager().SignUpForPlatform(SocialMediaType::OnlyFans, "onlyfans");
    EXPECT_FALSE(SocialMediaManager::AccountOf("onlyfans"));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
