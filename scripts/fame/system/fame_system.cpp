/*
 * Works out what a deal pays and how far it moves fame, takes off the yearly loss of popularity
 * and picks gestures for people on screen. The generators take the name of a kind of deal, look it
 * up in the constant tables below, mix the row with the fame stat and a random draw, and return
 * the result; they leave the fame record alone, so applying an outcome is up to the caller. Money
 * and fame for one deal come from separate tables and separate calls, tied together by the name
 * alone. Draws come from the shared random source, so adding, dropping or reordering one shifts
 * the results that follow it.
 */
#include "scripts/fame/system/fame_system.h"

#include "engine/core/lists.h"
#include "engine/core/numbers.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/popups/questions/popup_question_service.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Multiplier = std::pair<std::string_view, float>;
using Multipliers = std::span<const Multiplier>;

// Factors on the pay of a commercial. The names are lookup keys matched letter for letter, and
// CommercialBands holds the same ones. A kind added here alone would be paid by its factor but
// move fame by the default band.
constexpr Multiplier CommercialMultipliers[] = {
    {"Hotel", 1.2f},
    {"Alcohol", 1.5f},
    {"Video Games", 1.3f},
    {"Oil & Gas", 1.8f},
    {"Movie Production", 2.2f},
    {"Luxury Fashion", 2.8f},
    {"Cosmetics", 1.7f},
    {"Crypto", 1.5f},
    {"Luxury Perfume", 2.5f},
    {"Fast Food", 0.9f},
    {"Energy Drink", 1.1f},
    {"Dating App", 1.0f},
    {"Skincare Brand", 1.6f},
    {"Adult Product", 3.2f},
    {"Charity Campaign", 1.4f},
    {"Luxury Car", 3.8f},
    {"Social Media Platform", 1.8f},
};

// Pay factors for brand collaborations, under the same names as BrandCollabBands.
constexpr Multiplier BrandCollabMultipliers[] = {
    {"Fashion Line", 2.5f},
    {"Cosmetics Collab", 2.2f},
    {"Fragrance Launch", 2.8f},
    {"Tech Gadget Endorsement", 1.8f},
    {"Food & Snack Brand", 1.6f},
    {"Luxury Watch Collection", 3.0f},
    {"Fitness Apparel Collab", 2.0f},
    {"Limited Edition Sneakers", 2.6f},
    {"Eco-Friendly Brand Partner", 1.9f},
    {"Alcohol Brand Collab", 3.2f},
};

// Pay factors for photo shoots; PhotoShootBands must carry the same names.
constexpr Multiplier PhotoShootMultipliers[] = {
    {"High Fashion", 2.5f}, {"Swimwear", 1.8f}, {"Lingerie", 2.0f},         {"Nude", 3.0f},       {"Boudoir", 2.2f},
    {"Fitness", 1.5f},      {"Cosplay", 1.3f},  {"Luxury Lifestyle", 3.2f}, {"Scandalous", 3.5f},
};

// Pay factors for reality shows, keyed like RealityShowBands.
constexpr Multiplier RealityShowMultipliers[] = {
    {"Dating Reality Show", 2.2f},          {"Survival Challenge Show", 2.0f}, {"Celebrity House Show", 2.5f},
    {"Makeover Transformation Show", 1.8f}, {"Dance Competition", 2.3f},       {"Cooking Battle Show", 1.5f},
    {"Talk Trash Tournament", 2.7f},        {"Talent Show Judge", 3.0f},       {"Docu-Drama Series", 2.0f},
    {"Celebrity Dating Game", 2.5f},
};

// Revenue factors for books. This is the one multiplier table searched without regard to case;
// BookBands, with the same names, is searched exactly.
constexpr Multiplier BookMultipliers[] = {
    {"Autobiography", 2.0f},          {"Scandal Memoir", 2.8f},         {"Self-Help Book", 1.6f},
    {"Children's Book", 1.4f},        {"Fiction Novel", 1.8f},          {"Poetry Collection", 1.2f},
    {"Fitness Guide", 1.5f},          {"Controversial Opinions", 2.5f}, {"Cookbook", 1.3f},
    {"Conspiracy Theory Book", 2.2f},
};

// What one unit costs to make and what it sells for. Both are multiplied by the same quantity, so
// the margin depends on the row alone.
struct MerchRow {
    std::string_view name;
    int cost;
    int price;
};

// The first row doubles as the fallback for an unknown kind of merch, so moving another row to the
// top changes that fallback. Each price is above its cost, so a sale never ends in a loss.
constexpr MerchRow MerchRows[] = {
    {"T-Shirts", 5, 20},         {"Hoodies", 8, 30},         {"Phone Cases", 6, 25},
    {"Signed Posters", 3, 15},   {"Stickers & Pins", 1, 10}, {"Limited Edition Drops", 20, 60},
    {"Action Figures", 12, 50},  {"Makeup Kit", 10, 45},     {"Mugs & Tumblers", 4, 18},
    {"Perfume/Cologne", 25, 80},
};

// The middle of the change in fame for each move, before a spread of up to 2 either way. These are
// points of fame, not shares of the fame stat as in the bands.
constexpr std::pair<std::string_view, int> CloutBases[] = {
    {"Fake Relationship", 8},
    {"Pay for Blog Coverage", 5},
    {"Stage Paparazzi Photos", 6},
    {"Bribe for Award Nomination", 20},
    {"Hire Viral Marketing Team", 15},
    {"Buy Trending Hashtags", 3},
    {"Leak Own Nudes", 22},
    {"Fake Charity Donation", 12},
    {"Bot Engagement Farm", 4},
};

// The least and greatest change of fame, as shares of the current fame stat: 0.03 to 0.06 at a
// fame of 100 is 3 to 6 points. A risky kind may turn the change into a loss; the others always
// gain.
struct FameBand {
    std::string_view name;
    float min, max;
    bool isRisky;
};

// No band in these tables goes above 0.08, so a single deal moves a fame of 100 by 8 points at
// most.
constexpr FameBand CommercialBands[] = {
    {"Hotel", 0.01f, 0.03f, false},
    {"Alcohol", 0.02f, 0.05f, true},
    {"Video Games", 0.01f, 0.03f, false},
    {"Oil & Gas", 0.02f, 0.06f, true},
    {"Movie Production", 0.03f, 0.06f, false},
    {"Luxury Fashion", 0.04f, 0.07f, false},
    {"Cosmetics", 0.02f, 0.05f, false},
    {"Crypto", 0.03f, 0.07f, true},
    {"Luxury Perfume", 0.03f, 0.06f, false},
    {"Fast Food", 0.01f, 0.04f, true},
    {"Energy Drink", 0.02f, 0.05f, true},
    {"Dating App", 0.01f, 0.05f, true},
    {"Skincare Brand", 0.02f, 0.04f, false},
    {"Adult Product", 0.04f, 0.08f, true},
    {"Charity Campaign", 0.03f, 0.06f, false},
    {"Luxury Car", 0.04f, 0.08f, false},
    {"Social Media Platform", 0.02f, 0.05f, true},
};

// Meet-ups have bands but no pay table here: they bring a change of fame and no offer value.
constexpr FameBand FanMeetUpBands[] = {
    {"Book Signing", 0.03f, 0.06f, false},
    {"Merch Pop-Up", 0.02f, 0.05f, false},
    {"VIP Party Meet & Greet", 0.03f, 0.07f, true},
    {"Live Q&A Session", 0.02f, 0.05f, true},
    {"Fan Convention Panel", 0.03f, 0.06f, false},
    {"Virtual Fan Chat", 0.01f, 0.04f, true},
    {"Charity Fan Event", 0.03f, 0.06f, false},
    {"Fitness Meetup", 0.02f, 0.05f, false},
    {"Surprise Pop-Up Appearance", 0.02f, 0.05f, true},
    {"Private Fan Dinner", 0.03f, 0.06f, true},
};

// Shares of fame for a book's release, drawn apart from its sales, so a bestseller does not raise
// them.
constexpr FameBand BookBands[] = {
    {"Autobiography", 0.03f, 0.06f, false}, {"Scandal Memoir", 0.05f, 0.08f, true},
    {"Self-Help Book", 0.02f, 0.05f, true}, {"Children's Book", 0.03f, 0.06f, false},
    {"Fiction Novel", 0.02f, 0.05f, true},  {"Poetry Collection", 0.01f, 0.03f, true},
    {"Fitness Guide", 0.02f, 0.05f, false}, {"Controversial Opinions", 0.04f, 0.08f, true},
    {"Cookbook", 0.02f, 0.04f, false},      {"Conspiracy Theory Book", 0.04f, 0.08f, true},
};

constexpr FameBand AwardShowBands[] = {
    {"Music Awards", 0.03f, 0.06f, false},        {"Film Awards", 0.04f, 0.07f, false},
    {"Fashion Awards", 0.03f, 0.06f, false},      {"Influencer Awards", 0.02f, 0.05f, true},
    {"Humanitarian Awards", 0.03f, 0.06f, false}, {"Controversial Icon Awards", 0.05f, 0.08f, true},
    {"Rising Star Awards", 0.03f, 0.06f, false},  {"Lifetime Achievement", 0.04f, 0.07f, false},
    {"Fan Choice Awards", 0.02f, 0.05f, false},   {"International Awards", 0.03f, 0.06f, false},
};

constexpr FameBand BrandCollabBands[] = {
    {"Fashion Line", 0.03f, 0.06f, false},
    {"Cosmetics Collab", 0.03f, 0.06f, false},
    {"Fragrance Launch", 0.02f, 0.06f, true},
    {"Tech Gadget Endorsement", 0.02f, 0.05f, true},
    {"Food & Snack Brand", 0.02f, 0.05f, true},
    {"Luxury Watch Collection", 0.04f, 0.07f, false},
    {"Fitness Apparel Collab", 0.02f, 0.05f, false},
    {"Limited Edition Sneakers", 0.03f, 0.06f, false},
    {"Eco-Friendly Brand Partner", 0.03f, 0.06f, false},
    {"Alcohol Brand Collab", 0.04f, 0.07f, true},
};

// Only the donation campaign on social media is risky here; the other charity events cannot cost
// fame.
constexpr FameBand CharityEventBands[] = {
    {"Gala Dinner Fundraiser", 0.03f, 0.06f, false},   {"Charity Auction", 0.03f, 0.06f, false},
    {"Volunteer Day at Shelter", 0.03f, 0.06f, false}, {"Telethon Appearance", 0.02f, 0.05f, false},
    {"Charity Concert", 0.03f, 0.06f, false},          {"Social Media Donation Campaign", 0.02f, 0.05f, true},
    {"Build-a-Home Project", 0.03f, 0.06f, false},     {"Animal Rescue Event", 0.03f, 0.06f, false},
    {"Environmental Clean-Up", 0.03f, 0.06f, false},   {"Run for a Cause", 0.02f, 0.05f, false},
};

// An unknown kind of merch takes the default band here, not the T-Shirts row that
// GenerateMerchOutcome falls back on.
constexpr FameBand MerchBands[] = {
    {"T-Shirts", 0.01f, 0.04f, false},        {"Hoodies", 0.02f, 0.05f, false},
    {"Phone Cases", 0.01f, 0.04f, false},     {"Signed Posters", 0.02f, 0.05f, false},
    {"Stickers & Pins", 0.01f, 0.04f, false}, {"Limited Edition Drops", 0.04f, 0.07f, true},
    {"Action Figures", 0.03f, 0.06f, true},   {"Makeup Kit", 0.03f, 0.06f, false},
    {"Mugs & Tumblers", 0.01f, 0.04f, false}, {"Perfume/Cologne", 0.04f, 0.07f, true},
};

constexpr FameBand PhotoShootBands[] = {
    {"High Fashion", 0.03f, 0.06f, false}, {"Swimwear", 0.02f, 0.05f, true},
    {"Lingerie", 0.03f, 0.06f, true},      {"Nude", 0.04f, 0.08f, true},
    {"Boudoir", 0.03f, 0.07f, true},       {"Fitness", 0.02f, 0.05f, false},
    {"Cosplay", 0.02f, 0.05f, false},      {"Luxury Lifestyle", 0.03f, 0.06f, false},
    {"Scandalous", 0.04f, 0.08f, true},
};

constexpr FameBand RealityShowBands[] = {
    {"Dating Reality Show", 0.04f, 0.08f, true},   {"Survival Challenge Show", 0.03f, 0.06f, false},
    {"Celebrity House Show", 0.04f, 0.08f, true},  {"Makeover Transformation Show", 0.02f, 0.05f, true},
    {"Dance Competition", 0.03f, 0.06f, false},    {"Cooking Battle Show", 0.02f, 0.05f, true},
    {"Talk Trash Tournament", 0.04f, 0.08f, true}, {"Talent Show Judge", 0.03f, 0.06f, false},
    {"Docu-Drama Series", 0.03f, 0.07f, true},     {"Celebrity Dating Game", 0.04f, 0.08f, true},
};

constexpr FameBand RedCarpetBands[] = {
    {"Movie Premiere", 0.03f, 0.06f, true},
    {"Award Show Arrival", 0.04f, 0.07f, false},
    {"Fashion Gala", 0.03f, 0.07f, true},
    {"Charity Fundraiser Ball", 0.03f, 0.06f, false},
    {"Luxury Brand Launch", 0.03f, 0.06f, true},
    {"Streaming Platform Debut", 0.02f, 0.05f, false},
    {"Nightclub Grand Opening", 0.03f, 0.06f, true},
    {"Paparazzi Trap Event", 0.04f, 0.08f, true},
    {"Celebrity Wedding", 0.03f, 0.07f, true},
    {"Metropolitan Art Gala", 0.03f, 0.07f, true},
};

constexpr FameBand TalkShowBands[] = {
    {"Late Night Talk Show", 0.03f, 0.06f, false},     {"Daytime Gossip Show", 0.03f, 0.06f, true},
    {"Political Commentary Show", 0.03f, 0.07f, true}, {"Emotional Tell-All Interview", 0.03f, 0.07f, true},
    {"Celebrity Game Show", 0.02f, 0.05f, false},      {"Podcast Appearance", 0.02f, 0.05f, true},
    {"Live Debate Panel", 0.03f, 0.07f, true},         {"Streaming Talk Show", 0.02f, 0.05f, false},
    {"Fan Q&A Special", 0.02f, 0.05f, false},          {"Fashion or Lifestyle Talk Show", 0.03f, 0.06f, false},
};

// Draws a change from the band of the given kind. The change itself is always positive and
// isPositive tells its direction, so a caller must read both. With Luxury Car at a fame of 80 the
// draw lies between 3.2 and 6.4, which gives 3 to 6, always as a gain.
FameSystem::FameChange FameChangeFrom(std::span<const FameBand> bands, int fameStat, std::string_view kind)
{
    // An unknown name is no error: it takes this middling band without risk.
    constexpr FameBand Default = {"", 0.02f, 0.04f, false};
    const auto found = std::ranges::find(bands, kind, &FameBand::name);
    const FameBand& band = found == bands.end() ? Default : *found;
    const auto share = static_cast<float>(SharedRandom().NextDouble());
    const float x = (band.min + (band.max - band.min) * share) * static_cast<float>(fameStat);
    // At least one point moves, even at a fame of 0. With the widest band, 0.08, a fame of 18
    // gives at most 1.44, so up to that fame every deal moves exactly 1.
    const int change = std::max(1, engine::SaturatingCast<int>(engine::RoundHalfToEven(x)));
    // The coin is tossed only for a risky band, since the test stops early otherwise. A risky kind
    // thus takes two draws from the shared source and a safe one takes a single draw.
    const bool isPositive = !band.isRisky || SharedRandom().Next(0, 2) == 1;
    return {change, isPositive};
}

// Finds the first row with this name. With ignoreCase both names are lowered before they are
// compared.
float MultiplierOf(Multipliers table, std::string_view kind, bool ignoreCase = false)
{
    for (const auto& [name, multiplier] : table)
        if (ignoreCase ? engine::ToLower(name) == engine::ToLower(kind) : name == kind)
            return multiplier;
    // A neutral factor, so an unknown kind is paid at the plain rate.
    return 1.f;
}

// A swing of up to a tenth either way, from 0.9 to just under 1.1, drawn afresh on each call.
float RandomFactor()
{
    return 0.9f + static_cast<float>(SharedRandom().NextDouble()) * 0.2f;
}

// The offer grows in a straight line from base at a fame of 0 to base plus span at 100, then takes
// the multiplier and the random swing. Hotel at a fame of 50 gives (5000 + 497500) * 1.2 = 603000,
// and so about 542700 to 663300. Fame is not clamped here: above 100 the line simply goes on.
int64_t OfferValue(int fameStat, float base, float span, float multiplier)
{
    const float factor = RandomFactor();
    const float x = (base + static_cast<float>(fameStat) / 100.f * span) * multiplier * factor;
    const int64_t value = engine::ToInt64(x);
    // The plain base is the least offer. Fast Food at a fame of 0 comes to 5000 * 0.9 = 4500
    // before the swing and is lifted back to 5000.
    const auto floor = static_cast<int64_t>(base);
    return value > floor ? value : floor;
}

} // namespace

// The holder keeps the reference count that keeps the record alive, so the reference returned is
// good only as long as that run-wide state; fetch it again after a restart instead of keeping it.
CharacterFame& FameSystem::Instance()
{
    struct Held {
        Ref<CharacterFame> fame = New<CharacterFame>();
    };
    return *engine::RunWide<Held>().fame;
}

// Works on the main character's own fame data, not on the record that Instance returns. The loss
// is 0, 1 or 2 points, so a year may pass without any.
void FameSystem::ProcessYearlyAlgorithms_Fame() const
{
    const Ref<CharacterFame> fame = CharacterService::GET_MainCharacterData()->CharacterFameData();
    const int loss = SharedRandom().Next(3);
    // The clamp makes a loss larger than what is left end at exactly 0, as 1.5 less 2 does, which
    // the test for lost status below relies on.
    fame->SetPopularity(std::clamp(fame->Popularity() - static_cast<float>(loss), 0.f, 100.f));
    // Raised after the new value is set, so that listeners reading popularity see this year's
    // figure.
    MainScreenController::OnStatsUpdate.Raise();
    if (fame->Popularity() <= 0) {
        FamePopupDataService().EnqueuePopupData_LostCelebrityStatus();
        // A mend of an obvious fault: the head of the queue opens in a view of its own kind, as a main popup's
        // controller would show a support popup waiting ahead of this one as a main popup.
        PopupQuestionService().ShowPopupFromQueue();
    }
}

// Gives each of the crowd a gesture of its own draw; the component and the list of objects are not
// used.
void FameSystem::AnimateCrowdCharacters(engine::Component&, const std::vector<Handle<NPCCharacter>>& npcCharacters,
                                        const std::vector<Handle<engine::Object>>&) const
{
    using enum BodyGestureType;
    for (const Handle<NPCCharacter>& npc : npcCharacters) {
        const int draw = SharedRandom().Next(4);
        // A mend of an obvious fault: one of the crowd already gone cannot cheer, and is passed over after its draw,
        // so that those after it cheer as they would have.
        if (!npc)
            continue;
        // Of the four equally likely draws, 0 raises a hand, 1 jumps, and both 2 and 3 clap, so
        // about half the crowd claps.
        npc->MakeBodyGesture(draw == 0 ? CheeringHandUp : draw == 1 ? CheeringJump2Hands : Clapping, true);
    }
}

// Runs from 5000 at a fame of 0 to 1000000 at 100, before the multiplier and the swing.
int64_t FameSystem::GenerateOfferValueCommercial(int fameStat, std::string_view commercialType) const
{
    return OfferValue(fameStat, 5000, 995000, MultiplierOf(CommercialMultipliers, commercialType));
}

// Twice the scale of a commercial: 10000 to 2000000 before the multiplier and the swing.
int64_t FameSystem::GenerateOfferValueBrandCollab(int fameStat, std::string_view brandCollabType) const
{
    return OfferValue(fameStat, 10000, 1990000, MultiplierOf(BrandCollabMultipliers, brandCollabType));
}

// Half the scale of a commercial, 2500 to 500000 before the multiplier and the swing.
int64_t FameSystem::GenerateOfferValuePhotoShoot(int fameStat, std::string_view photoShootType) const
{
    return OfferValue(fameStat, 2500, 497500, MultiplierOf(PhotoShootMultipliers, photoShootType));
}

// Shares the scale of commercials; only the table of multipliers differs.
int64_t FameSystem::GenerateOfferValueRealityShow(int fameStat, std::string_view realityShowType) const
{
    return OfferValue(fameStat, 5000, 995000, MultiplierOf(RealityShowMultipliers, realityShowType));
}

// Draws one quantity and derives both sums from it, so luck changes the size of the profit but not
// the margin: T-Shirts always sell for four times their cost. A fame of 0 sells nothing and costs
// nothing.
FameSystem::MerchOutcome FameSystem::GenerateMerchOutcome(int fameStat, std::string_view merchType) const
{
    const auto found = std::ranges::find(MerchRows, merchType, &MerchRow::name);
    const MerchRow& row = found == std::end(MerchRows) ? MerchRows[0] : *found;
    // A negative fame must not reach the power below, since a negative number raised to 1.1 is not
    // a number. The upper bound holds the quantity to about 1.1 million.
    const float f = std::clamp(static_cast<float>(fameStat) / 100.f, 0.f, 1.f);
    const float factor = RandomFactor();
    // The power a little above 1 holds back those of middling fame: 50 gives about 0.467 of a
    // million units, not half, before the swing.
    const float units = std::pow(f, 1.1f) * 1000.f * 1000.f * factor;
    const int quantity = engine::SaturatingCast<int>(engine::RoundHalfToEven(units));
    // Widening the quantity first makes the product in 64 bits, so a dearer row cannot overflow an
    // int.
    return {.expenses = int64_t{quantity} * row.cost, .sales = int64_t{quantity} * row.price, .quantity = quantity};
}

// Revenue and expenses get separate random swings, and only revenue depends on the category and on
// the book becoming a bestseller. An Autobiography at a fame of 50 earns (5000 + 497500) * 2 =
// 1005000 before its swing, against expenses of about 105000.
FameSystem::BookOutcome FameSystem::GenerateBookPublishingOutcome(int fameStat, std::string_view bookCategoryType) const
{
    const float f = static_cast<float>(fameStat) / 100.f;
    const float m = MultiplierOf(BookMultipliers, bookCategoryType, true);
    int64_t revenue = engine::ToInt64((5000.f + f * 995000.f) * m * RandomFactor());
    // The chance in percent: 20 at a fame of 50 and 40 at 100, with 10 more for the three
    // provocative categories below.
    float chance = static_cast<float>(fameStat) / 2.5f;
    if (engine::IsOneOf(bookCategoryType,
                        {std::string_view("Scandal Memoir"), std::string_view("Controversial Opinions"),
                         std::string_view("Conspiracy Theory Book")}))
        chance += 10;
    const bool bestseller = ProbabilityAndRandomizerService::RollPercentage(chance);
    if (bestseller) {
        // A bestseller earns 1.3 to 2.5 times as much. This draw is made only on success, so the
        // number of draws varies from book to book.
        const float boost = 1.3f + static_cast<float>(SharedRandom().NextDouble()) * 1.2f;
        revenue = engine::ToInt64(static_cast<float>(revenue) * boost);
    }
    // The cost grows with fame, from 10000 at 0 to 200000 at 100, whatever the category.
    const auto fixed = static_cast<float>(engine::ToInt64(f * 190000.f) + 10000);
    const int64_t expenses = engine::ToInt64(fixed * RandomFactor());
    // These floors come into play only for a fame below 0: at 0 the expenses are already about
    // 9000 or more and the revenue about 4500 or more.
    return {.expenses = std::max<int64_t>(expenses, 1000),
            .revenue = std::max<int64_t>(revenue, 2000),
            .bestseller = bestseller};
}

// Takes no fame stat, so a move counts the same for the unknown and the famous. Unlike the bands,
// it can yield a change of 0, and every kind has an even chance of backfiring.
FameSystem::CloutOutcome FameSystem::GenerateFameStatChangeFromCloutMove(std::string_view cloutType) const
{
    const auto found = std::ranges::find(CloutBases, cloutType, &std::pair<std::string_view, int>::first);
    const int base = found == std::end(CloutBases) ? 0 : found->second;
    // The upper bound is exclusive, so the spread is -2 to 2: a base of 20 gives 18 to 22.
    const int spread = SharedRandom().Next(-2, 3);
    // For the bases in the table neither bound is reached, as they span 3 to 22. The lower one
    // serves an unknown move, whose base of 0 gives 0, 1 or 2.
    const int change = std::clamp(base + spread, 0, 25);
    const bool isPositive = SharedRandom().Next(0, 2) != 0;
    return {change, isPositive};
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromCommercial(int fameStat, std::string_view commercialType) const
{
    return FameChangeFrom(CommercialBands, fameStat, commercialType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromFanMeetUp(int fameStat, std::string_view fanMeetUpType) const
{
    return FameChangeFrom(FanMeetUpBands, fameStat, fanMeetUpType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromBookRelease(int fameStat,
                                                                     std::string_view bookCategoryType) const
{
    return FameChangeFrom(BookBands, fameStat, bookCategoryType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromAwardShow(int fameStat, std::string_view awardShowType) const
{
    return FameChangeFrom(AwardShowBands, fameStat, awardShowType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromBrandCollab(int fameStat,
                                                                     std::string_view brandCollabType) const
{
    return FameChangeFrom(BrandCollabBands, fameStat, brandCollabType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromCharityEvent(int fameStat,
                                                                      std::string_view charityEventType) const
{
    return FameChangeFrom(CharityEventBands, fameStat, charityEventType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromMerch(int fameStat, std::string_view merchType) const
{
    return FameChangeFrom(MerchBands, fameStat, merchType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromPhotoShoot(int fameStat, std::string_view photoShootType) const
{
    return FameChangeFrom(PhotoShootBands, fameStat, photoShootType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromRealityShow(int fameStat,
                                                                     std::string_view realityShowType) const
{
    return FameChangeFrom(RealityShowBands, fameStat, realityShowType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromRedCarpetEvent(int fameStat,
                                                                        std::string_view redCarpetEventType) const
{
    return FameChangeFrom(RedCarpetBands, fameStat, redCarpetEventType);
}

FameSystem::FameChange FameSystem::GenerateFameChangeFromTalkShow(int fameStat, std::string_view talkShowType) const
{
    return FameChangeFrom(TalkShowBands, fameStat, talkShowType);
}

// The gesture is fixed and takes no draw, so it leaves the shared random sequence as it was.
void SocialMediaCharacterAnimations::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    npc.MakeBodyGesture(BodyGestureType::ScaredHandsUpIdle, false);
}

// Only picks the gesture and applies nothing; the caller passes it to the character.
BodyGestureType SocialMediaCharacterAnimations::DrawPlayerGesture()
{
    using enum BodyGestureType;
    // UsePhoneTyping stands twice on purpose of weight: it comes up in 2 of 10 draws, each other
    // gesture in 1.
    constexpr BodyGestureType gestures[] = {
        JumpLegsSideways, CheeringHandUp,      GreetingHandUp, CheeringJump2Hands, ExpressiveHandsKneeCheering,
        BoredFootTap,     LeanArmsFoldedLegUp, UsePhoneSelfie, UsePhoneTyping,     UsePhoneTyping};
    // The bound must equal the length of the list above: a larger one would read past its end, and
    // a smaller one would leave the last gestures undrawn.
    return gestures[SharedRandom().Next(10)];
}

void SocialMediaCharacterAnimations::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(DrawPlayerGesture(), false);
}

} // namespace TOVRENNA_FILES::Scripts
