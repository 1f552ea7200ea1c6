/*
 * Checks the random formulas behind accounts: starting followers, yearly growth, the result of a
 * post, promotion offers and video earnings. Most tests draw many times and hold each result to
 * the lowest and highest value the formula may give, with a margin of one for rounding. Posts
 * differ from the other formulas in that they change the account they are called on.
 */
#include "engine/core/numbers.h"
#include "scripts/fame/records/social_media_data.h"
#include "tests/support/people.h"

#include <gtest/gtest.h>

#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Account = SocialMediaPlatform;

TEST(AccountFormulas, StartingFollowersGrowWithFameAndJumpFromEighty)
{
    for (int draw = 0; draw < 200; ++draw) {
        // A fame below zero is held to the range of zero fame: 5 * 0.9 = 4.5 at the least and 50 *
        // 1.1 = 55 at the most.
        const int64_t nobody = Account::GenerateStartingFollowers(-5, "Instagram");
        EXPECT_GE(nobody, 4);
        EXPECT_LE(nobody, 55);
        // Twitch takes the table's default of 0.7.
        EXPECT_LE(Account::GenerateStartingFollowers(0, "Twitch"), engine::ToInt64(50 * 0.7 * 1.1) + 1);
        EXPECT_LE(Account::GenerateStartingFollowers(79, "Instagram"), engine::ToInt64((50 + 499950 * 0.79) * 1.1) + 1);
        // From 80 on the result is tripled: 5 + 4995 * 0.8 = 4001, times 0.9 and 3 gives about
        // 10,802. Fame 500 below is held to the least of fame 100, which is 5000 before the
        // factors.
        EXPECT_GE(Account::GenerateStartingFollowers(80, "Instagram"), engine::ToInt64((5 + 4995 * 0.8) * 0.9 * 3) - 1);
        EXPECT_GE(Account::GenerateStartingFollowers(500, "Facebook"), engine::ToInt64(5000 * 0.6 * 0.9 * 3) - 1);
    }
}

TEST(AccountFormulas, YearlyGrowthFavoursTheVerified)
{
    for (int draw = 0; draw < 200; ++draw) {
        const int64_t plain = Account::GenerateYearlyFollowerGrowth(0, "TwitterX", false);
        // The bounds are 1000 * 0.85 and 5000 * 1.15.
        EXPECT_GE(plain, 850);
        EXPECT_LE(plain, 5750);
        const int64_t verified = Account::GenerateYearlyFollowerGrowth(100, "TikTok", true);
        EXPECT_GE(verified, engine::ToInt64(100000 * 0.85 * 1.3 * 1.3) - 1);
        EXPECT_LE(verified, engine::ToInt64(1000000 * 1.15 * 1.3 * 1.3) + 1);
    }
}

TEST(AccountFormulas, APostAddsItsFollowersAndVideosCountViews)
{
    PlayerAged(20);
    Account account(SocialMediaType::YouTube, "yt", "Create & watch videos", "");
    account.IncreaseFollowers(100000);
    int viral = 0;
    for (int post = 0; post < 300; ++post) {
        // Taken before each post, because the call itself adds the followers it reports.
        const int64_t before = account.FollowersCount();
        const auto result = account.GeneratePostResultText(before, "YouTube", "Thirst Trap", 100, true);
        EXPECT_EQ(account.FollowersCount(), before + result.followersChange);
        EXPECT_GT(result.likesOrViews, result.followersChange);
        viral += !result.viralText.empty();
        if (!result.viralText.empty()) {
            EXPECT_EQ(result.viralText, " This post went VIRAL!");
        }
    }
    // Going viral is a matter of chance, so 300 posts have to bring between 3 and 29 of them.
    EXPECT_GT(viral, 2);
    EXPECT_LT(viral, 30);

    Account empty(SocialMediaType::Instagram, "ig", "", "");
    const auto nothing = empty.GeneratePostResultText(0, "Instagram", "Unheard Of", 0, false);
    EXPECT_EQ(nothing.likesOrViews, 0);
    EXPECT_EQ(nothing.followersChange, 0);
}

TEST(AccountFormulas, HugeAccountsHoldAtTheBoundsInsteadOfOverflowing)
{
    PlayerAged(20);
    Account account(SocialMediaType::TikTok, "tt", "", "");
    account.IncreaseFollowers(std::numeric_limits<int64_t>::max());
    account.IncreaseFollowers(1000);
    EXPECT_EQ(account.FollowersCount(), std::numeric_limits<int64_t>::max());
    // The result is held at the largest int, although the followers passed in are far beyond it.
    const auto result = account.GeneratePostResultText(40'000'000'000, "TikTok", "Meme", 100, true);
    EXPECT_EQ(result.likesOrViews, std::numeric_limits<int>::max());
}

TEST(AccountFormulas, DealsAndTheirFollowers)
{
    int gains = 0;
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(Account::GenerateSocialMediaPromotionOffer(0, "OnlyFans", "Crypto"), 100);
        const int64_t luxury = Account::GenerateSocialMediaPromotionOffer(1'000'000, "YouTube", "Luxury Vehicles");
        // 5000 * 1.8 * 3.5 is 31,500, so the offer lies between 28,350 and 34,650.
        EXPECT_GE(luxury, engine::ToInt64(5000 * 1.8 * 3.5 * 0.9) - 1);
        EXPECT_LE(luxury, engine::ToInt64(5000 * 1.8 * 3.5 * 1.1) + 1);
        EXPECT_TRUE(Account::CalculateFollowersImpactFromPromo("CHARITY CAMPAIGN", "TikTok", 1000).isGain);
        const auto controversial =
            Account::CalculateFollowersImpactFromPromo("Controversial Product", "Facebook", 1'000'000);
        // The change is a size without a sign, here 20,000 to 60,000; isGain tells its direction.
        EXPECT_GE(controversial.change, engine::ToInt64(0.8 * 0.05 * 0.5 * 1'000'000) - 1);
        EXPECT_LE(controversial.change, engine::ToInt64(0.8 * 0.15 * 0.5 * 1'000'000) + 1);
        gains += controversial.isGain;
        EXPECT_EQ(Account::CalculateYouTubeVideoEarnings(0), 0);
        const int64_t earned = Account::CalculateYouTubeVideoEarnings(1'000'000);
        EXPECT_GE(earned, 500);
        EXPECT_LE(earned, 5000);
    }
    // About half of the 200 draws should be gains; the wide bounds keep chance from failing the
    // test.
    EXPECT_GT(gains, 60);
    EXPECT_LT(gains, 140);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
