#pragma once

#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(SocialMediaType, Instagram, Facebook, TwitterX, TikTok, YouTube, Twitch, OnlyFans);

// The name a platform goes by on the player's screens: the game's own invented platforms, never a real firm's. The
// enumeration's own names are what files, tables and keys hold and stay as they are; only this is shown.
constexpr const char* ShownName(SocialMediaType platform)
{
    switch (platform) {
    case SocialMediaType::Instagram: return "Picora";
    case SocialMediaType::Facebook: return "Kinnet";
    case SocialMediaType::TwitterX: return "Blurt";
    case SocialMediaType::TikTok: return "Loopa";
    case SocialMediaType::YouTube: return "Vidora";
    case SocialMediaType::Twitch: return "Glowcast";
    case SocialMediaType::OnlyFans: return "Velvetly";
    }
    return "";
}
NAMED_ENUM(SocialMediaContentType, ApologyScreenshot, CelebrityCallout, ChallengeVideo, CheatMealBrag, CryingSelfie,
           DanceVideo, FakeCandid, FamilyPhoto, FoodPhoto, GiveawayAnnouncement, GlowUpComparison, GymMirrorSelfie,
           Humblebrag, LateNightThoughts, Meme, MirrorPic, MotivationalQuote, NotesAppRant, OutfitOfTheDay, PetPost,
           PoliticalVideo, Poll, RandomVideo, RepostFamousPerson, RepostFriend, Selfie, SexyPic, ShowerThought,
           SkitVideo, SocialJustice, Story, ThirstTrap, ThrowbackPost, TravelPhoto, TrendJump, Vlog, WeirdFoodCombo);

class SocialMediaPlatform;

// A post, as the feed shows it. A feed holds thousands, which seldom change once posted.
class SMPost : public engine::SteadyRecord {
    RECORD(SMPost, engine::SteadyRecord);
    PROPERTY(std::string, UID, engine::NewGuid());
    PROPERTY(std::string, Text);
    PROPERTY(std::string, Category);
    // The platform of the account that holds the post, saved with it; the mending of the accounts puts it back in a
    // post whose file lacks it.
    PROPERTY(std::string, Platform);
    PROPERTY(std::string, CelebrityReaction);
    PROPERTY(int64_t, LikesOrViews);
    PROPERTY(int64_t, FollowersOrSubscribersChange);
    PROPERTY(std::string, PlusOrMinus);

public:
    SMPost() = default;
    // The likes or views come as a 32-bit number, which the post keeps widened.
    SMPost(std::string text, std::string category, std::string platform, int32_t likesOrViews,
           int64_t followersOrSubscribersChange, std::string plusOrMinus);
};

// A brand deal.
class SocialMediaSponsorshipOffer : public engine::Record {
    RECORD(SocialMediaSponsorshipOffer, engine::Record);
    PROPERTY(std::string, BrandName);
    PROPERTY(std::string, RequiredHashtag);
    PROPERTY(int, MinFollowersRequired);
    PROPERTY(float, PaymentAmount);
    PROPERTY(bool, RequiresPost);
    GUARDED_PROPERTY(bool, Accepted);
    GUARDED_PROPERTY(bool, Completed);

public:
    SocialMediaSponsorshipOffer() = default;
    SocialMediaSponsorshipOffer(std::string brandName, std::string requiredHashtag, int minFollowersRequired,
                                float paymentAmount, bool requiresPost);

    // A deal is completed only once it has been accepted.
    bool IsEligible(const SocialMediaPlatform& account) const;
    void Accept();
    void Complete();

    // Only says so in the log: a brand's money does not reach the player.
    void GivePlayerMoney(float amount) const;
};

// The player's account on one platform.
class SocialMediaPlatform : public engine::Record {
    RECORD(SocialMediaPlatform, engine::Record);
    PROPERTY(std::string, UID);
    PROPERTY(SocialMediaType, PlatformType);
    PROPERTY(std::string, Username);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, IconPath);
    PROPERTY(bool, IsActive);
    PROPERTY(bool, IsVerified);
    PROPERTY(bool, IsMonetized);
    PROPERTY(int, YearsActive);
    PROPERTY(int64_t, FollowersCount);
    PROPERTY(int64_t, LikesCount);
    PROPERTY(int64_t, ViewsCount);
    GUARDED_PROPERTY(float, EngagementRate);
    GUARDED_PROPERTY(float, ViralityScore);
    PROPERTY(float, MonetizationLevel);
    // Absent, as nothing sets it.
    PROPERTY(Ref<engine::List<std::string>>, AudienceTags);
    GUARDED_PROPERTY(float, BrandReputation);
    PROPERTY(float, RevenuePer1000Views);
    PROPERTY(bool, AdsEnabled);
    PROPERTY(bool, SubscriptionModel);
    PROPERTY(int, SponsorshipOffersAvailable);
    PROPERTY(bool, Shadowbanned);
    PROPERTY(bool, UnderReview);
    GUARDED_PROPERTY(bool, Banned);
    PROPERTY(float, BotFollowersRatio);
    GUARDED_PROPERTY(std::string, CurrentTrendingTag);
    PROPERTY(std::vector<Ref<SMPost>>, Posts);
    PROPERTY(std::vector<Ref<SocialMediaSponsorshipOffer>>, ActiveSponsorships);
    // How many of the posts, from the first, the mending has looked at: the game adds only whole ones after them.
    UNSAVED_PROPERTY(size_t, MendedPosts);

public:
    SocialMediaPlatform() = default;

    // A new account is named after the player.
    SocialMediaPlatform(SocialMediaType platformType, std::string uid, std::string description, std::string iconPath);

    void Activate() { IsActive_ = true; }
    void Deactivate() { IsActive_ = false; }
    void BanAccount();
    void UnbanAccount();
    void IncrementYearsActive() { ++YearsActive_; }
    void SetTrendingTag(std::string tag) { CurrentTrendingTag_ = std::move(tag); }

    // Every gain of followers, whatever its size, earns a little reputation. A loss stops at none.
    void IncreaseFollowers(int64_t amount);
    void DecreaseFollowers(int64_t amount);
    void IncreaseLikesCount(int64_t amount);
    void IncreaseViewsCount(int64_t amount);

    // These three scores stay within 0 and 1.
    void IncreaseVirality(float amount);
    void IncreaseEngagement(float amount);
    void UpdateReputationFromGrowth();
    void DecreaseReputation(float amount);

    // Brand deals.
    void IncreaseSponsorshipOffersAvailable() { ++SponsorshipOffersAvailable_; }
    void AddSponsorshipOffer(const Ref<SocialMediaSponsorshipOffer>& offer) { ActiveSponsorships_.push_back(offer); }
    void AcceptSponsorship(const Ref<SocialMediaSponsorshipOffer>& offer) const;
    void CompleteSponsorshipPost(const Ref<SocialMediaSponsorshipOffer>& offer);

    // The tuning of the whole feature. A popularity level is the player's popularity as a whole number when famous,
    // else 0; a platform is named as its SocialMediaType, and a name that a table lacks takes the table's default.
    // Results beyond the 32-bit range are held at its bounds. Only a post's result changes the account.
    static int64_t GenerateStartingFollowers(int popularityLevel, std::string_view platform);
    static int64_t GenerateYearlyFollowerGrowth(int popularityLevel, std::string_view platform, bool isVerified);

    // Likes, or views on the video platforms, and the followers won, which are added here. The viral text is empty
    // or " This post went VIRAL!", for the caller to append to the post's line.
    struct PostResult {
        int64_t likesOrViews = 0;
        int64_t followersChange = 0;
        std::string viralText;
    };
    PostResult GeneratePostResultText(int64_t currentFollowers, std::string_view platform, std::string_view content,
                                      int popularityLevel, bool isVerified);

    // From 0.50 to 5.00 a thousand views.
    static int64_t CalculateYouTubeVideoEarnings(int64_t views);

    // A deal is worth at least 100.
    static int64_t GenerateSocialMediaPromotionOffer(int64_t followers, std::string_view platform,
                                                     std::string_view category);
    struct PromoImpact {
        int change = 0;
        bool isGain = false;
    };
    static PromoImpact CalculateFollowersImpactFromPromo(std::string_view category, std::string_view platform,
                                                         int64_t totalFollowers);

    // A finer model of a post, by the account's engagement, virality and earning rates, which play leaves at 0. Drawn
    // from the engine's random source. A post adds its followers; the two estimates change nothing.
    void PostContent();
    int64_t CalculateFollowers(std::string_view postText) const;
    float CalculateRevenue(std::string_view postText) const;

    // A post may cost fame on the run's own fame record, and one that mentions the adult platform split the fans.
    void TriggerPostScandal(std::string_view postText) const;

    // Say so in the log; the second also raises the run's own fame.
    void GivePlayerMoney(float amount) const;
    void IncreasePlayerFame(float amount) const;
};

// The player's accounts, in the order of signing up.
class SocialMediaData : public engine::Record {
    RECORD(SocialMediaData, engine::Record);
    PROPERTY(std::vector<Ref<SocialMediaPlatform>>, SocialMediaPlatforms);
};

} // namespace TOVRENNA_FILES::Scripts
