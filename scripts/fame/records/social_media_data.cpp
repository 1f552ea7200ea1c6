/*
 * Applies changes to social media accounts and takes brand deals through their steps. Counts are
 * held at their limits and scores within 0 and 1, so callers may pass amounts that overshoot. For
 * a deal, the account asks the offer whether it qualifies and the offer then flips its own flags;
 * acceptance must come before completion, and completing a post also leaves the deal's hashtag on
 * the account.
 */
#include "scripts/fame/records/social_media_data.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/character/character_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(SMPost, "TOVRENNA_FILES.Scripts.SocialMedia.SMPost");
DEFINE_RECORD(SocialMediaSponsorshipOffer, "TOVRENNA_FILES.Scripts.SocialMedia.SocialMediaSponsorshipOffer");
DEFINE_RECORD(SocialMediaPlatform, "TOVRENNA_FILES.Scripts.SocialMedia.SocialMediaPlatform");
DEFINE_RECORD(SocialMediaData, "TOVRENNA_FILES.Scripts.SocialMedia.SocialMediaData");

// UID is not among the initialisers, so it keeps its default, a new identifier.
SMPost::SMPost(std::string text, std::string category, std::string platform, int32_t likesOrViews,
               int64_t followersOrSubscribersChange, std::string plusOrMinus)
    : Text_(std::move(text)), Category_(std::move(category)), Platform_(std::move(platform)),
      LikesOrViews_(likesOrViews), FollowersOrSubscribersChange_(followersOrSubscribersChange),
      PlusOrMinus_(std::move(plusOrMinus))
{}

SocialMediaSponsorshipOffer::SocialMediaSponsorshipOffer(std::string brandName, std::string requiredHashtag,
                                                         int minFollowersRequired, float paymentAmount,
                                                         bool requiresPost)
    : BrandName_(std::move(brandName)), RequiredHashtag_(std::move(requiredHashtag)),
      MinFollowersRequired_(minFollowersRequired), PaymentAmount_(paymentAmount), RequiresPost_(requiresPost)
{}

// Does not test eligibility itself; SocialMediaPlatform::AcceptSponsorship does that before
// calling.
void SocialMediaSponsorshipOffer::Accept()
{
    Accepted_ = true;
    engine::Log("✅ Sponsorship with " + BrandName_ + " accepted!");
}

// A deal not yet accepted, or completed already, returns before the payment step, so repeated
// calls report the payment once.
void SocialMediaSponsorshipOffer::Complete()
{
    if (!Accepted_ || Completed_)
        return;
    Completed_ = true;
    GivePlayerMoney(PaymentAmount_);
    engine::Log(fmt::format("💰 Sponsorship with {} completed. Earned ${}", BrandName_, PaymentAmount_));
}

void SocialMediaSponsorshipOffer::GivePlayerMoney(float amount) const
{
    engine::Log(fmt::format("💵 Player received ${:.2f} from sponsor", amount));
}

// The minimum itself qualifies: 1000 followers meet a requirement of 1000. A ban refuses the
// account whatever its following.
bool SocialMediaSponsorshipOffer::IsEligible(const SocialMediaPlatform& account) const
{
    return account.FollowersCount() >= MinFollowersRequired_ && !account.Banned();
}

// Needs the main character to exist already. The username is built once, from the first and last
// name joined without a space, and does not follow a later change of name.
SocialMediaPlatform::SocialMediaPlatform(SocialMediaType platformType, std::string uid, std::string description,
                                         std::string iconPath)
    : UID_(std::move(uid)), PlatformType_(platformType), Description_(std::move(description)),
      IconPath_(std::move(iconPath))
{
    const auto player = CharacterService::GET_MainCharacterData();
    Username_ = "@" + player->FirstName() + player->LastName();
}

// Only the flag changes: followers, scores and the active state stay, so UnbanAccount has nothing
// else to restore. IsEligible reads the flag.
void SocialMediaPlatform::BanAccount()
{
    Banned_ = true;
    // To the one log: the engine has no separate channel for warnings.
    engine::Log(std::string(engine::NameOf(PlatformType_)) + " account banned.");
}

void SocialMediaPlatform::UnbanAccount()
{
    Banned_ = false;
    engine::Log(std::string(engine::NameOf(PlatformType_)) + " account unbanned.");
}

void SocialMediaPlatform::IncreaseFollowers(int64_t amount)
{
    // Counts hold at the bounds of 64 bits rather than wrapping round to a negative following.
    FollowersCount_ = engine::SaturatingAdd(FollowersCount_, amount);
    UpdateReputationFromGrowth();
}

// Likes and views too hold at the bounds of 64 bits: a plain addition past them would wrap round to a negative count.
void SocialMediaPlatform::IncreaseLikesCount(int64_t amount)
{
    LikesCount_ = engine::SaturatingAdd(LikesCount_, amount);
}

void SocialMediaPlatform::IncreaseViewsCount(int64_t amount)
{
    ViewsCount_ = engine::SaturatingAdd(ViewsCount_, amount);
}

// A loss of 50 from 30 followers leaves 0. The template argument is spelled out because the
// literal 0 is an int, which std::max could not match with a 64-bit count.
void SocialMediaPlatform::DecreaseFollowers(int64_t amount)
{
    FollowersCount_ = std::max<int64_t>(FollowersCount_ - amount, 0);
}

// A score of 0.9 raised by 0.3 stops at 1.
void SocialMediaPlatform::IncreaseVirality(float amount)
{
    ViralityScore_ = engine::Clamp01(ViralityScore_ + amount);
}

void SocialMediaPlatform::IncreaseEngagement(float amount)
{
    EngagementRate_ = engine::Clamp01(EngagementRate_ + amount);
}

// The step is fixed, so reputation follows how often followers are added, not how many: ten calls
// add about 0.01.
void SocialMediaPlatform::UpdateReputationFromGrowth()
{
    BrandReputation_ = engine::Clamp01(BrandReputation_ + 0.001f);
}

void SocialMediaPlatform::DecreaseReputation(float amount)
{
    BrandReputation_ = engine::Clamp01(BrandReputation_ - amount);
}

// The account is only read; it is the offer that changes. An account that does not qualify leaves
// the offer as it was, without a log line or an answer to the caller.
void SocialMediaPlatform::AcceptSponsorship(const Ref<SocialMediaSponsorshipOffer>& offer) const
{
    if (offer->IsEligible(*this))
        offer->Accept();
}

// A deal that asks for no post returns here with the tag and its own state unchanged. For the
// others, Complete makes its own check of acceptance.
void SocialMediaPlatform::CompleteSponsorshipPost(const Ref<SocialMediaSponsorshipOffer>& offer)
{
    if (!offer->RequiresPost())
        return;
    CurrentTrendingTag_ = offer->RequiredHashtag();
    offer->Complete();
}

} // namespace TOVRENNA_FILES::Scripts
