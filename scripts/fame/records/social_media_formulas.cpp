// How accounts grow and earn: the numbers behind every post, year and deal.
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

// One platform's multipliers, one for each formula: starting followers, yearly growth, the result
// of a post, the price of a promotion and the followers a promotion moves. A factor of 1 leaves a
// result as it is.
struct PlatformFactors {
    std::string_view name;
    float starting, growth, post, promoValue, promoImpact;
};

// Names must match the SocialMediaType enumerators letter for letter, not the names shown to the
// player. The order of rows carries no meaning.
constexpr PlatformFactors Platforms[] = {
    {"TikTok", 0.8f, 1.3f, 1.4f, 1.4f, 1.3f},    {"Instagram", 1.0f, 1.2f, 1.2f, 1.5f, 1.1f},
    {"TwitterX", 0.7f, 1.0f, 1.0f, 1.2f, 0.9f},  {"YouTube", 0.9f, 1.1f, 0.9f, 1.8f, 1.0f},
    {"Facebook", 0.6f, 0.8f, 0.75f, 1.0f, 0.8f}, {"OnlyFans", 0.5f, 0.7f, 1.3f, 1.0f, 1.0f},
};
// Taken by any name without a row. Twitch is one: it starts at 0.7 and has 1 for everything else.
constexpr PlatformFactors OtherPlatform = {"", 0.7f, 1.0f, 1.0f, 1.0f, 1.0f};

// The reference points into constant tables that last as long as the program, so it may be kept.
const PlatformFactors& FactorsOf(std::string_view platform)
{
    const auto found = std::ranges::find(Platforms, platform, &PlatformFactors::name);
    return found == std::end(Platforms) ? OtherPlatform : *found;
}

// The factor scales both the likes and the followers of a post; the bonus is added to the base
// viral threshold of 0.015.
struct ContentFactor {
    std::string_view name;
    float factor;
    float viralBonus;
};

// Keyed by spaced words, not by enumerator names: "Dance Video" finds its row, while "DanceVideo"
// would take the defaults of factor 1 and no bonus.
constexpr ContentFactor Contents[] = {
    {"Apology Screenshot", 0.6f, 0},
    {"Celebrity Callout", 1.5f, 0},
    {"Challenge Video", 1.4f, 0.015f},
    {"Cheat Meal Brag", 0.9f, 0},
    {"Crying Selfie", 1.2f, 0},
    {"Dance Video", 1.5f, 0.015f},
    {"Fake Candid", 1.1f, 0},
    {"Family Photo", 0.85f, 0},
    {"Food Photo", 1.0f, 0},
    {"Giveaway Announcement", 1.6f, 0},
    {"Glow-Up Comparison", 1.3f, 0},
    {"Gym Mirror Selfie", 1.1f, 0},
    {"Humblebrag", 1.2f, 0},
    {"Late Night Thoughts", 0.95f, 0},
    {"Skit Video", 1.3f, 0},
    {"Story", 1.0f, 0},
    {"Throwback Post", 1.0f, 0},
    {"Trend Jump", 1.3f, 0},
    {"Weird Food Combo", 1.1f, 0},
    {"Meme", 1.6f, 0.015f},
    {"Mirror Pic", 1.0f, 0},
    {"Motivational Quote", 1.1f, 0},
    {"Notes App Rant", 0.7f, 0},
    {"Outfit of the Day (OOTD)", 1.3f, 0},
    {"Pet Post", 1.4f, 0},
    {"Political Video", 0.6f, 0},
    {"Poll", 1.0f, 0},
    {"Random Video", 1.2f, 0.01f},
    {"Repost Famous Person", 1.2f, 0.01f},
    {"Repost Friend", 0.8f, 0},
    {"Selfie", 1.3f, 0},
    {"Sexy Pic", 1.6f, 0},
    {"Shower Thought", 0.9f, 0},
    {"Social Justice", 0.75f, 0},
    {"Thirst Trap", 1.9f, 0.02f},
    {"Travel Photo", 1.4f, 0},
    {"Vlog", 1.2f, 0},
};

// The value scales the price of a deal. The two shares bound the part of the following that a
// promotion moves, before the platform's factor and the halving are applied.
struct PromotionCategory {
    std::string_view name;
    float value;
    float shareMin, shareMax;
};

constexpr PromotionCategory Promotions[] = {
    {"Luxury Product", 2.5f, 0.01f, 0.03f},
    {"Finance Product", 2.8f, 0.02f, 0.04f},
    {"Fitness", 1.6f, 0.005f, 0.02f},
    {"Fashion & Style", 2.0f, 0.005f, 0.015f},
    {"Cosmetics & Beauty", 2.2f, 0.005f, 0.015f},
    {"Tech Gadgets", 1.7f, 0.01f, 0.03f},
    {"Food & Drinks", 1.4f, 0.005f, 0.02f},
    {"Travel & Hotels", 2.4f, 0.01f, 0.025f},
    {"Streaming & Entertainment", 1.5f, 0.005f, 0.02f},
    {"Music Promo", 1.2f, 0.005f, 0.015f},
    {"Controversial Product", 3.0f, 0.05f, 0.15f},
    {"Charity Campaign", 1.0f, 0, 0.005f},
    {"Lifestyle & Wellness", 1.8f, 0.005f, 0.01f},
    {"Perfume/Fragrance", 2.1f, 0.005f, 0.015f},
    {"Luxury Vehicles", 3.5f, 0.015f, 0.03f},
    {"Video Games", 1.6f, 0.005f, 0.02f},
    {"Crypto", 2.6f, 0.03f, 0.08f},
    {"Dating App", 1.3f, 0.02f, 0.06f},
};
constexpr PromotionCategory OtherPromotion = {"", 1.0f, 0.01f, 0.02f};

const PromotionCategory& PromotionOf(std::string_view category)
{
    const auto found = std::ranges::find(Promotions, category, &PromotionCategory::name);
    return found == std::end(Promotions) ? OtherPromotion : *found;
}

// Range and Chance are the engine's own source, whose float range leaves out its upper bound where these formulas
// include both: a draw of exactly the upper bound is a chance of nothing, so the engine's range stands in the original
// engine's place. NextDouble and Next are the game's shared source.

// Half to even, held within 32 bits.
int64_t Round32(float value)
{
    return engine::SaturatingCast<int>(engine::RoundHalfToEven(static_cast<double>(value)));
}

// Turns popularity into a fraction from 0 to 1. Out-of-range levels are held at the ends: 150
// gives 1 and -5 gives 0.
float Share(int popularityLevel)
{
    return static_cast<float>(std::clamp(popularityLevel, 0, 100)) / 100.f;
}

} // namespace

int64_t SocialMediaPlatform::GenerateStartingFollowers(int popularityLevel, std::string_view platform)
{
    // The draws come one after another from a shared source, so reordering them changes the
    // results that a given random state produces.
    auto& random = engine::EngineRandom();
    const float factor = FactorsOf(platform).starting;
    const float spread = random.Range(0.9f, 1.1f);
    const float p = Share(popularityLevel);
    // Both bounds rise in a straight line with popularity: 5 to 50 at level 0, 5,000 to 500,000 at
    // level 100.
    const float base = random.Range(5 + 4995 * p, 50 + 499950 * p);
    float followers = spread * (factor * base);
    // A step, not a slope: level 79 gets no multiplier, level 80 does.
    if (std::clamp(popularityLevel, 0, 100) >= 80)
        followers *= random.Range(3, 6);
    return Round32(followers);
}

// Only returns the number; adding it to an account is left to the caller. At level 50 the base
// lies between 50,500 and 502,500, before the platform, the spread and the verified bonus of 1.3.
int64_t SocialMediaPlatform::GenerateYearlyFollowerGrowth(int popularityLevel, std::string_view platform,
                                                          bool isVerified)
{
    auto& random = engine::EngineRandom();
    const float factor = FactorsOf(platform).growth;
    const float spread = random.Range(0.85f, 1.15f);
    const float p = Share(popularityLevel);
    const float base = random.Range(1000 + 99000 * p, 5000 + 995000 * p);
    return Round32(spread * (isVerified ? 1.3f : 1.0f) * (factor * base));
}

// Likes start from 2.5 percent of the following and new followers from 0.8 percent, each scaled by
// the same factors but with its own spread. With 10,000 followers, a "Selfie" on Instagram at
// popularity 0, unverified, not viral and with both spreads at 1, gives 273 likes and 87
// followers.
SocialMediaPlatform::PostResult SocialMediaPlatform::GeneratePostResultText(int64_t currentFollowers,
                                                                            std::string_view platform,
                                                                            std::string_view content,
                                                                            int popularityLevel, bool isVerified)
{
    auto& random = engine::EngineRandom();
    const float P = FactorsOf(platform).post;
    const auto found = std::ranges::find(Contents, content, &ContentFactor::name);
    const float C = found == std::end(Contents) ? 1.f : found->factor;
    const float bonus = found == std::end(Contents) ? 0.f : found->viralBonus;
    const float r1 = random.Range(0.85f, 1.15f);
    const float r2 = random.Range(0.75f, 1.25f);
    // The threshold is 0.015 without a bonus and 0.035 for "Thirst Trap". The multiplier is drawn
    // only when the post is viral, so other posts use one draw fewer.
    const bool viral = random.Range(0, 1) < 0.015f + bonus;
    const float V = viral ? random.Range(4, 8) : 1.f;
    // Runs from 0.7 at popularity 0 to 1.5 at 100; a level of 50 gives 1.1.
    const float A = 0.7f + 0.8f * std::clamp(static_cast<float>(popularityLevel) / 100.f, 0.f, 1.f);
    // Uses the following the caller passes, not the account's own count. With 0, the post earns no
    // likes and wins nobody.
    const auto F = static_cast<float>(currentFollowers);
    const float K = isVerified ? 1.3f : 1.0f;
    int64_t first = Round32(K * (F * 0.025f * C * P * r1 * A * V));
    // On these two the count stands for views: the rounded likes are multiplied, so 100 with a
    // draw of 15 becomes 1,500. The followers won are not affected.
    if (platform == "YouTube" || platform == "TikTok") {
        const float w = random.Range(12, 22);
        first = Round32(w * static_cast<float>(first));
    }
    const int64_t gained = Round32(K * (F * 0.008f * C * P * r2 * A * V));
    // A caller that added the returned change again would count it twice.
    IncreaseFollowers(gained);
    return {first, gained, viral ? " This post went VIRAL!" : ""};
}

// With 200,000 views and a draw of 0.5, the rate is 2.75 a thousand and the result 550. There is
// no minimum here: 100 views earn at most 0.5, which rounds to 0.
int64_t SocialMediaPlatform::CalculateYouTubeVideoEarnings(int64_t views)
{
    const double d = SharedRandom().NextDouble();
    const float money = static_cast<float>(views) / 1000.f * (0.5f + 4.5f * static_cast<float>(d));
    return engine::SaturatingCast<int64_t>(engine::RoundHalfToEven(static_cast<double>(money)));
}

// Starts from 5 for each thousand followers and varies the product by up to a tenth either way. On
// Instagram, a "Fitness" deal with 50,000 followers and a draw of 0.5 comes to 600; with 1,000
// followers it would be 12, which the minimum lifts to 100.
int64_t SocialMediaPlatform::GenerateSocialMediaPromotionOffer(int64_t followers, std::string_view platform,
                                                               std::string_view category)
{
    const double d = SharedRandom().NextDouble();
    const float value = static_cast<float>(followers) / 1000.f * 5.f * FactorsOf(platform).promoValue *
                        PromotionOf(category).value * (0.9f + 0.2f * static_cast<float>(d));
    return std::max<int64_t>(100, engine::SaturatingCast<int64_t>(engine::RoundHalfToEven(value)));
}

// Changes no account. The change carries no sign, so the caller must read isGain to know whether
// to add or remove it. "Crypto" on TikTok with 100,000 followers and a draw of 0.5 has a share of
// 0.055 and moves about 3,575.
SocialMediaPlatform::PromoImpact SocialMediaPlatform::CalculateFollowersImpactFromPromo(std::string_view category,
                                                                                        std::string_view platform,
                                                                                        int64_t totalFollowers)
{
    const PromotionCategory& row = PromotionOf(category);
    // Charity is a gain without a draw: the test stops before Next is called, so the shared source
    // advances one step less than for other categories.
    const bool isGain = engine::ToLower(category) == "charity campaign" || SharedRandom().Next(0, 2) == 1;
    const double d = SharedRandom().NextDouble();
    const float share = row.shareMin + (row.shareMax - row.shareMin) * static_cast<float>(d);
    const float change = FactorsOf(platform).promoImpact * share * 0.5f * static_cast<float>(totalFollowers);
    // Round32 has already held the value within 32 bits, so narrowing it to int loses nothing.
    return {static_cast<int>(Round32(change)), isGain};
}

} // namespace TOVRENNA_FILES::Scripts
