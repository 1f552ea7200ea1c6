/*
 * Damages the fame and account records in the ways a bad save could, runs MendDamagedRecords and
 * checks what is replaced, dropped or kept. The records are the shared ones behind
 * SocialMediaManager::Record, which Open fills and the mending changes in place. Other tests hold
 * counters at their upper bound and send accounts through a real save and load. Loading alone does
 * not fill in a post's missing platform; the mending that follows does.
 */
#include "engine/storage/data_folder.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"
#include "tests/scripts/fame/fame_test.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::HasSubstr;

using SocialMediaMending = FameTest;

TEST_F(SocialMediaMending, DamagedFieldsTakeTheirDefaultsAndTheRestIsKept)
{
    // A platform name that the save no longer knows leaves the first platform, which the key contradicts.
    const auto video = Open(SocialMediaType::Instagram, "youtube", -5);
    // A like count at the very top of the range is taken for damage and goes back to 0, while the
    // plausible views beside it stay.
    video->SetLikesCount(std::numeric_limits<int64_t>::max());
    video->SetViewsCount(700);
    video->Posts() = {New<SMPost>("A good one", "Vlog", "YouTube", 10, 1, "+"), nullptr,
                      New<SMPost>("  ", "Vlog", "YouTube", 10, 1, "+")};
    // Without a key this account takes "tiktok" from its platform. The twin after it already holds
    // that key, so the twin has to get a new one, or AccountOf could not tell them apart.
    const auto nameless = Open(SocialMediaType::TikTok, "", 300);
    const auto twin = Open(SocialMediaType::TikTok, "tiktok", 400);
    SocialMediaManager::Record().SocialMediaPlatforms().push_back(nullptr);
    player->SetCharacterFameData(New<CharacterFame>());
    player->CharacterFameData()->SetPopularity(std::numeric_limits<float>::quiet_NaN());

    SocialMediaManager::MendDamagedRecords();
    EXPECT_EQ(video->PlatformType(), SocialMediaType::YouTube);
    EXPECT_EQ(video->FollowersCount(), 0);
    EXPECT_EQ(video->LikesCount(), 0);
    EXPECT_EQ(video->ViewsCount(), 700);
    ASSERT_EQ(video->Posts().size(), 1u);
    EXPECT_EQ(video->Posts()[0]->Text(), "A good one");
    EXPECT_EQ(nameless->UID(), "tiktok");
    EXPECT_NE(twin->UID(), "tiktok");
    EXPECT_EQ(twin->FollowersCount(), 400);
    EXPECT_EQ(SocialMediaManager::AccountOf(twin->UID()), twin);
    // Four entries went in; only the null one is dropped.
    EXPECT_EQ(SocialMediaManager::Record().SocialMediaPlatforms().size(), 3u);
    EXPECT_EQ(player->CharacterFameData()->Popularity(), 0);

    // Whole records stay as they are.
    const std::string key = twin->UID();
    // 100 is the highest popularity that counts as whole. Anything above, such as 100.5, goes to 0
    // and is not cut back to 100.
    player->CharacterFameData()->SetPopularity(100);
    // A second run must not hand out new keys, or whatever refers to an account by its key would
    // lose it.
    SocialMediaManager::MendDamagedRecords();
    EXPECT_EQ(twin->UID(), key);
    EXPECT_EQ(player->CharacterFameData()->Popularity(), 100);
    player->CharacterFameData()->SetPopularity(100.5f);
    SocialMediaManager::MendDamagedRecords();
    EXPECT_EQ(player->CharacterFameData()->Popularity(), 0);

    // Posts added since are looked at too.
    video->Posts().push_back(New<SMPost>("", "Vlog", "", 1, 1, "+"));
    video->Posts().push_back(New<SMPost>("Later", "Vlog", "", 1, 1, "+"));
    SocialMediaManager::MendDamagedRecords();
    ASSERT_EQ(video->Posts().size(), 2u);
    EXPECT_EQ(video->Posts()[1]->Text(), "Later");
    // The empty platform is filled from the account, whose type the first mending had already set
    // to YouTube.
    EXPECT_EQ(video->Posts()[1]->Platform(), "YouTube");
}

TEST_F(SocialMediaMending, CountsHoldAtTheirBoundsInsteadOfOverflowing)
{
    // One below the bound, so that adding 10 would overflow if it were a plain sum.
    const auto account = Open(SocialMediaType::YouTube, "youtube", std::numeric_limits<int64_t>::max() - 1);
    account->IncreaseFollowers(10);
    account->SetViewsCount(std::numeric_limits<int64_t>::max() - 1);
    account->IncreaseViewsCount(10);
    account->IncreaseLikesCount(std::numeric_limits<int64_t>::max());
    account->IncreaseLikesCount(1);
    EXPECT_EQ(account->FollowersCount(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(account->ViewsCount(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(account->LikesCount(), std::numeric_limits<int64_t>::max());
    const auto result =
        account->GeneratePostResultText(account->FollowersCount(), "YouTube", "Vlog", 100, account->IsVerified());
    // An overflow on the way to these results would most likely show as a negative number.
    EXPECT_GE(result.likesOrViews, 0);
    EXPECT_GE(result.followersChange, 0);
}

// Typed names are kept as typed, whatever they hold, through a save and a load.
TEST_F(SocialMediaMending, ATypedNameSurvivesTheSaveAsTyped)
{
    const auto account = Open(SocialMediaType::TwitterX, "twitterx", 10);
    // Holds what text handling is apt to change: an emoji, markup, braces, quotes, placeholders
    // and great length.
    const std::string name = "@🦊 <b>{0}</b> \"$_NAME\" $_You_I " + std::string(10'000, 'x');
    account->SetUsername(name);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    SocialMediaManager::MendDamagedRecords();
    const auto loaded = SocialMediaManager::AccountOf("twitterx");
    ASSERT_TRUE(loaded);
    // A different object shows that the name came from the file and not from the account still in
    // memory.
    EXPECT_NE(loaded, account);
    EXPECT_EQ(loaded->Username(), name);
}

// A post is saved with its platform; a file written without it, as some were, gets it back from the post's account.
TEST_F(SocialMediaMending, APostIsSavedWithItsPlatformAndOneWithoutGetsItsAccounts)
{
    const auto account = Open(SocialMediaType::TikTok, "tiktok", 10);
    account->Posts().push_back(New<SMPost>("I danced.", "Dance Video", "TikTok", 40, 3, "+"));
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    std::string file = engine::DataFolder::Read("maincharacterkey").value();
    // The leading comma belongs to the piece, so that cutting it out leaves valid JSON.
    const std::string platform = ",\"Platform\":\"TikTok\"";
    // The piece has to be there, since the erase below would throw on a position that was not
    // found.
    ASSERT_THAT(file, HasSubstr(platform));
    // The audience tags, which nothing sets, stay absent; a file from before, with an empty list, loads as well.
    EXPECT_FALSE(account->AudienceTags());
    const std::string tags = "\"AudienceTags\":null";
    ASSERT_THAT(file, HasSubstr(tags));
    file.replace(file.find(tags), tags.size(), "\"AudienceTags\":[]");

    // The position is looked up afresh, because the replacement above may have moved it.
    engine::DataFolder::Write("maincharacterkey", file.erase(file.find(platform), platform.size()));
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto loaded = SocialMediaManager::AccountOf("tiktok");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Posts().size(), 1u);
    ASSERT_TRUE(loaded->AudienceTags());
    EXPECT_TRUE(loaded->AudienceTags()->empty());
    // The mending changes the post in place, so this reference sees the platform before and after
    // it.
    const SMPost& kept = *loaded->Posts().front();
    EXPECT_EQ(kept.Text(), "I danced.");
    EXPECT_EQ(kept.LikesOrViews(), 40);
    EXPECT_EQ(kept.FollowersOrSubscribersChange(), 3);
    EXPECT_EQ(kept.Platform(), "");
    SocialMediaManager::MendDamagedRecords();
    EXPECT_EQ(kept.Platform(), "TikTok");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
