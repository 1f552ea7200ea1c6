/*
 * Drives opened accounts through the social media rules and checks followers, revenue,
 * sponsorship, tags and popularity. The managers here are temporaries, made for a single call, so
 * what one sets has to live outside it for the accounts to see it. Popularity is kept by the
 * FameSystem singleton, so tests that measure it set a known value first. Where luck decides, a
 * test reseeds the random source, repeats the call, or stops at the first hit.
 */
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_system.h"
#include "tests/scripts/fame/fame_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using SocialMediaSimulation = FameTest;

TEST_F(SocialMediaSimulation, RatesThatPlayLeavesAtNoneMoveNothing)
{
    const auto account = Open(SocialMediaType::Instagram, 10'000);
    // Fifty tries, so that even a small chance of a viral event would very likely show in the
    // count.
    for (int day = 0; day < 50; ++day)
        SocialMediaManager().TryTriggerViralEvent(*account);
    EXPECT_EQ(account->FollowersCount(), 10'000);
    EXPECT_EQ(account->CalculateFollowers("#viral"), 0);
    EXPECT_EQ(account->CalculateRevenue("promo"), 0.f);
    // Read before the post, because posting raises reputation by 0.001 even when it brings no
    // followers.
    const float reputation = account->BrandReputation();
    account->PostContent();
    EXPECT_EQ(account->FollowersCount(), 10'000);
    EXPECT_FLOAT_EQ(account->BrandReputation(), reputation + 0.001f);
}

TEST_F(SocialMediaSimulation, AViralAccountGrowsOnlyWhileActiveAndNotBanned)
{
    const auto viral = Open(SocialMediaType::TikTok, 100);
    viral->IncreaseVirality(1);
    const auto banned = Open(SocialMediaType::YouTube, 100);
    banned->IncreaseVirality(1);
    banned->BanAccount();
    const auto offline = Open(SocialMediaType::Facebook, 100);
    offline->IncreaseVirality(1);
    // Deactivated after its virality was raised, so nothing but being offline can explain a count
    // still at 100.
    offline->Deactivate();
    for (int day = 0; day < 30; ++day)
        SocialMediaManager().SimulateDay();
    EXPECT_GE(viral->FollowersCount(), 100 + 5'000);
    EXPECT_EQ(banned->FollowersCount(), 100);
    EXPECT_EQ(offline->FollowersCount(), 100);
}

TEST_F(SocialMediaSimulation, ASponsoredPromoIsBoostedOnce)
{
    const auto account = Open(SocialMediaType::YouTube, 1'000'000);
    account->IncreaseEngagement(0.5f);
    account->SetRevenuePer1000Views(2);
    engine::EngineRandom() = engine::Random(11);
    const float plain = account->CalculateRevenue("new video");
    // The same seed again gives both calls the same luck. The ratio is then the boost alone: 1.5
    // for a text with both words, not 1.5 * 1.5 = 2.25.
    engine::EngineRandom() = engine::Random(11);
    const float both = account->CalculateRevenue("sponsored promo");
    EXPECT_GT(plain, 0.f);
    EXPECT_FLOAT_EQ(both, plain * 1.5f);
}

TEST_F(SocialMediaSimulation, ADealPaysOnlyOnceAcceptedAndOnce)
{
    const auto account = Open(SocialMediaType::Instagram, 10'000);
    const auto deal = New<SocialMediaSponsorshipOffer>("Kettlefire", "#StayStrong", 5'000, 500.f, true);
    account->AddSponsorshipOffer(deal);
    // Completing a deal that was not accepted leaves it open; the same call after acceptance
    // closes it and puts its tag on the account.
    account->CompleteSponsorshipPost(deal);
    EXPECT_FALSE(deal->Completed());
    account->AcceptSponsorship(deal);
    account->CompleteSponsorshipPost(deal);
    EXPECT_TRUE(deal->Completed());
    EXPECT_EQ(account->CurrentTrendingTag(), "#StayStrong");

    // A global tag takes precedence over the one the deal gave the account.
    SocialMediaManager().SetGlobalTrendingTag("#Everywhere");
    EXPECT_EQ(account->CurrentTrendingTag(), "#Everywhere");
}

TEST_F(SocialMediaSimulation, FameGainedHereIsTheRunsNotThePlayers)
{
    const auto account = Open(SocialMediaType::Instagram, 10'000);
    FameSystem::Instance().SetPopularity(10);
    account->IncreasePlayerFame(5);
    EXPECT_FLOAT_EQ(FameSystem::Instance().Popularity(), 15);
    EXPECT_FALSE(player->CharacterFameData());
}

// A trending tag reaches every account; a scandal hits only an account of poor reputation, now and then, and costs
// the run's fame and a tenth of the reputation; a post's backlash costs 10 of it.
TEST_F(SocialMediaSimulation, TagsReachEveryAccountAndScandalsOnlyThePoorlyReputed)
{
    const auto first = Open(SocialMediaType::Instagram, 10'000);
    const auto second = Open(SocialMediaType::TikTok, 500);
    SocialMediaManager().TriggerTrendingTag("#Sunrise");
    EXPECT_EQ(first->CurrentTrendingTag(), "#Sunrise");
    EXPECT_EQ(second->CurrentTrendingTag(), "#Sunrise");

    auto& fame = FameSystem::Instance();
    fame.SetPopularity(60);
    // Taking away the reputation less 0.5 leaves 0.5, which is still good enough to keep scandals
    // off for 500 tries.
    first->DecreaseReputation(first->BrandReputation() - 0.5f);
    for (int day = 0; day < 500; ++day)
        SocialMediaManager().MaybeTriggerScandal(*first);
    EXPECT_FLOAT_EQ(fame.Popularity(), 60);
    first->DecreaseReputation(0.2f);
    const float reputation = first->BrandReputation();
    // Stops at the first scandal, so the loss measured, 5 to 20, is that of one scandal and not a
    // sum.
    for (int day = 0; day < 500 && fame.Popularity() == 60; ++day)
        SocialMediaManager().MaybeTriggerScandal(*first);
    EXPECT_GE(60 - fame.Popularity(), 5);
    EXPECT_LE(60 - fame.Popularity(), 20);
    EXPECT_NEAR(first->BrandReputation(), reputation - 0.1f, 1e-5f);

    fame.SetPopularity(60);
    // Ends once popularity moves: one backlash takes 60 to 50, and a second would make it 40.
    for (int post = 0; post < 100 && fame.Popularity() == 60; ++post)
        second->TriggerPostScandal("a walk by the sea");
    EXPECT_FLOAT_EQ(fame.Popularity(), 50);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
