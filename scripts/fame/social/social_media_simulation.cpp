// The finer simulation of the accounts, by their engagement, virality, reputation and earning rates. It tells of
// itself in the log, and acts on the run's own fame record, never on the player's.
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_extras.h"
#include "scripts/fame/system/fame_system.h"

#include <fmt/format.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

// The engine's own source. Its float range leaves out the upper bound, which the rules here include; a draw of exactly
// the upper bound is a chance of nothing, so the engine's range stands in the original engine's place.
engine::Random& Dice()
{
    return engine::EngineRandom();
}

float Chance()
{
    return static_cast<float>(Dice().NextDouble());
}

std::string NameOf(const SocialMediaPlatform& account)
{
    return std::string(engine::NameOf(account.PlatformType()));
}

// Engagement times followers, the reach on which the estimates build.
float Reach(const SocialMediaPlatform& account)
{
    return account.EngagementRate() * static_cast<float>(account.FollowersCount());
}

std::vector<Ref<SocialMediaPlatform>> Accounts()
{
    const auto data = CharacterService::GET_MainCharacterData()->CharacterSocialMediaData();
    return data ? data->SocialMediaPlatforms() : std::vector<Ref<SocialMediaPlatform>>();
}

void SetTagEverywhere(const std::string& tag)
{
    for (const Ref<SocialMediaPlatform>& account : Accounts())
        account->SetTrendingTag(tag);
}

} // namespace

void SocialMediaManager::SimulateDay()
{
    for (const Ref<SocialMediaPlatform>& account : Accounts()) {
        if (!account->IsActive() || account->Banned())
            continue;
        TryTriggerViralEvent(*account);
        TryGenerateSponsorshipOffer(*account);
    }
}

void SocialMediaManager::TryTriggerViralEvent(SocialMediaPlatform& account)
{
    if (account.ViralityScore() * Dice().Range(0.5f, 2.0f) <= 0.8f)
        return;
    const int gain = Dice().Next(5'000, 50'000);
    account.IncreaseFollowers(gain);
    engine::Log(fmt::format("🔥 {} viral post! +{} followers.", NameOf(account), gain));
}

void SocialMediaManager::TryGenerateSponsorshipOffer(SocialMediaPlatform& account)
{
    if (account.BrandReputation() <= 0.6f || Chance() >= 0.1f)
        return;
    const float payment = Dice().Range(250, 2'000);
    // The sponsor is a brand of our own making, as every brand in the game is: a name that real products carry is not
    // used.
    const auto offer = New<SocialMediaSponsorshipOffer>("Kettlefire", "#StayStrong", 5'000, payment, true);
    account.AddSponsorshipOffer(offer);
    engine::Log(fmt::format("📢 New sponsorship offer on {}: {}", NameOf(account), offer->BrandName()));
}

void SocialMediaManager::SetGlobalTrendingTag(const std::string& tag)
{
    SetTagEverywhere(tag);
    engine::Log("[TRENDING] Global tag now active: " + tag);
}

void SocialMediaManager::TriggerTrendingTag(const std::string& tag)
{
    SetTagEverywhere(tag);
    engine::Log("🔥 New Trending Tag: " + tag);
}

void SocialMediaManager::MaybeTriggerScandal(SocialMediaPlatform& account)
{
    if (Chance() >= 0.05f || account.BrandReputation() >= 0.4f)
        return;
    const float fameLoss = Dice().Range(5, 20);
    SocialMediaFameScandal scandal("Controversial Post Backlash",
                                   "Your last post sparked outrage due to offensive tone.", fameLoss, 0.1f);
    scandal.Resolve(account);
}

void SocialMediaPlatform::PostContent()
{
    const float reach = Reach(*this);
    const float spread = Dice().Range(0.5f, 1.5f);
    const auto gain = engine::SaturatingCast<int64_t>(static_cast<double>(reach * ViralityScore_ * spread));
    FollowersCount_ = engine::SaturatingAdd(FollowersCount_, gain);
    UpdateReputationFromGrowth();
    const float views = Dice().Range(1, 3);
    const float earnings = RevenuePer1000Views_ * (reach * views / 1000);
    engine::Log(fmt::format("{} Post: +{} followers, Earned ${:.2f}", engine::NameOf(PlatformType_), gain, earnings));
}

int64_t SocialMediaPlatform::CalculateFollowers(std::string_view postText) const
{
    const float tagFactor = engine::Contains(postText, "#") ? 1.1f : 1.0f;
    const float viralBonus = engine::Contains(postText, "viral") ? 0.2f : 0.f;
    const float multiplier = FameSystem::Instance().FameMultiplier();
    const float spread = Dice().Range(0.5f, 1.5f);
    const float followers = multiplier * (tagFactor + viralBonus) * (Reach(*this) * ViralityScore_ * spread);
    return engine::SaturatingCast<int64_t>(static_cast<double>(followers));
}

float SocialMediaPlatform::CalculateRevenue(std::string_view postText) const
{
    const float boost = engine::Contains(postText, "sponsored") || engine::Contains(postText, "promo") ? 1.5f : 1.0f;
    const float views = Dice().Range(1, 3);
    return RevenuePer1000Views_ * (Reach(*this) * views / 1000) * boost;
}

void SocialMediaPlatform::TriggerPostScandal(std::string_view postText) const
{
    if (Chance() < 0.3f) {
        FameDecayEvent backlash("Backlash on Post", "Your recent post caused unexpected backlash.", 10);
        backlash.Trigger();
    }
    // Lines written before the platform took its shown name still carry the saved one.
    const bool isAdultPost = engine::Contains(postText, ShownName(SocialMediaType::OnlyFans)) ||
                             engine::Contains(postText, engine::NameOf(SocialMediaType::OnlyFans));
    if (!isAdultPost || Chance() >= 0.4f)
        return;
    const FameStoryEvent split{
        .SceneID = "ONLYFANS_BACKLASH",
        .Description = "You've posted some NSFW content. Fans are split. How do you handle it?",
        .Choices = {"Double down", "Apologize", "Ignore it"},
        .OnChoiceSelected =
            [](int choice) {
                CharacterFame& fame = FameSystem::Instance();
                const auto lower = [&](float amount) {
                    fame.SetPopularity(std::clamp(fame.Popularity() - amount, 0.f, 100.f));
                };
                switch (choice) {
                case 0: fame.IncreasePopularity(8); break;
                case 1: lower(5); break;
                case 2: lower(3); break;
                default: break;
                }
            },
    };
    split.Present();
}

void SocialMediaPlatform::GivePlayerMoney(float amount) const
{
    engine::Log(fmt::format("💰 Player received ${:.2f}", amount));
}

void SocialMediaPlatform::IncreasePlayerFame(float amount) const
{
    engine::Log(fmt::format("🌟 Player gained +{:.1f} fame", amount));
    FameSystem::Instance().IncreasePopularity(amount);
}

} // namespace TOVRENNA_FILES::Scripts
