/*
 * Checks the fame text tables as data: how many entries they hold, which "$_" placeholders stand
 * in them, and whether the lists follow the order of the interaction options. Tokens and Holding
 * read placeholders out of raw entries, and the Expect helpers build on one another, from twenty
 * distinct entries up to titles, headlines, refusals and offers. Conversion takes false for the
 * popup's "you" and true for the story's "I", and converted entries are searched for leftover
 * placeholders. Some lists are also compared by address, which pins the named list to its option
 * and not just its wording.
 */
#include "engine/core/text.h"
#include "scripts/content/fame_texts.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Clout = InteractionFameDataTextsPart2::FameGetClout;
using testing::HasSubstr;
using testing::Not;

// Clout moves and fan meet-ups share one form, so both families are joined into a single vector
// and run through the same loop: twenty distinct entries that open with the player as subject and
// convert without leftovers in either voice.
TEST(FameTexts, EveryMoveAndMeetingTellsWhatWasDoneInBothVoices)
{
    PlayerAged(30);
    // The moves stand by option, and the bot farm, which no option offers, follows the last of them.
    ASSERT_EQ(FameGetCloutMoves().size(), OptionsOf(InteractionType::Fame_GetClout).size() + 1);
    // These compare addresses, so another table with the very same words would still fail. Index 8
    // is the extra entry that the size check above allows for.
    EXPECT_EQ(FameGetCloutMoves()[7], &Clout::InteractionGetClout_FakeCharityDonation);
    EXPECT_EQ(FameGetCloutMoves()[8], &Clout::InteractionGetClout_BotEngagementFarm);
    using FanMeetUps = InteractionFameDataTextsPart2::FameFanMeetUps;
    // Meet-ups have no list beyond the options, so the sizes must match exactly, without the one
    // extra that the clout moves have.
    ASSERT_EQ(FameFanMeetUpLists().size(), OptionsOf(InteractionType::Fame_FanMeetUps).size());
    EXPECT_EQ(FameFanMeetUpLists().front(), &FanMeetUps::FameFanMeetUp_BookSigning);
    EXPECT_EQ(FameFanMeetUpLists().back(), &FanMeetUps::FameFanMeetUp_PrivateFanDinner);
    // A copy, so that the insert below leaves the accessor's own vector alone. That insert takes
    // begin and end from two separate calls, which works only while FameFanMeetUpLists hands back
    // the same vector each time.
    std::vector<const engine::TextTable*> lists = FameGetCloutMoves();
    lists.insert(lists.end(), FameFanMeetUpLists().begin(), FameFanMeetUpLists().end());
    EXPECT_EQ(FanMeetUps::FameFanMeetUpsTitles.size(), 20u);
    for (const engine::TextTable* list : lists) {
        ASSERT_EQ(list->size(), 20u);
        // A set drops duplicates, so twenty entries with one repeated would give 19 here.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), 20u);
        for (const std::string& entry : *list) {
            // The space after the placeholder matters: a possessive opening such as "$_You_I’s "
            // does not pass, although the scandal lists allow it.
            EXPECT_TRUE(entry.starts_with("$_You_I ")) << entry;
            // One entry has to serve both the popup and the story, so it is converted both ways
            // and neither may keep a raw placeholder.
            for (const bool isStory : {false, true})
                EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry), Not(HasSubstr("$_")))
                    << entry;
        }
    }
    EXPECT_EQ(Clout::FameGetCloutTitles.size(), 20u);
    for (const std::string& title : Clout::FameGetCloutTitles)
        EXPECT_THAT(title, Not(HasSubstr("$_")));
}

// Counts occurrences that do not overlap, unlike Holding, which counts entries. The part must not
// be empty, because the search moves on by its length and would stay in place.
size_t Count(const std::string& text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Every offer begins with the firm and names the player once; five refusals name the player too.
TEST(FameTexts, CommercialOffersNameTheFirmFirstAndThePlayerOnce)
{
    using Fame = InteractionFameDataTextsPart1::InteractionFame;
    ASSERT_EQ(FameCommercialOffers().size(), OptionsOf(InteractionType::Fame_Commercial).size());
    for (const engine::TextTable* offers : FameCommercialOffers()) {
        ASSERT_EQ(offers->size(), 20u);
        EXPECT_EQ(std::set<std::string>(offers->begin(), offers->end()).size(), 20u);
        for (const std::string& offer : *offers) {
            EXPECT_TRUE(offer.starts_with("$_company ")) << offer;
            // Two placeholders in all, one of them the firm at the start and one the "$_you_me"
            // counted next, leave no room for a third of any kind.
            EXPECT_EQ(Count(offer, "$_"), 2u) << offer;
            EXPECT_EQ(Count(offer, "$_you_me"), 1u) << offer;
        }
    }
    int naming = 0;
    // Contains gives a yes or no, so a refusal adds at most 1 however often it names the player.
    for (const std::string& refusal : Fame::FameCommercial::CommercialDeclinedTexts)
        naming += engine::Contains(refusal, "$_you_me");
    EXPECT_EQ(naming, 5);
    EXPECT_EQ(Fame::DeclinedTitles.size(), 20u);
    EXPECT_EQ(Fame::FameCommercial::FameCommercialTitles.size(), 20u);
}

// The placeholders of an entry, in order of appearance.
std::vector<std::string> Tokens(const std::string& entry)
{
    std::vector<std::string> tokens;
    // A placeholder is "$_" and the letters and underscores after it. "$_your_my autobiography."
    // yields "$_your_my", and "$_NAME's" yields "$_NAME", since an apostrophe ends it. Repeats are
    // kept, which lets callers count them.
    for (size_t at = entry.find("$_"); at != std::string::npos; at = entry.find("$_", at + 2)) {
        size_t end = at + 2;
        // The cast is needed because entries hold curly apostrophes, whose UTF-8 bytes can be
        // negative as plain char, and std::isalpha is undefined for such values.
        while (end < entry.size() && (std::isalpha(static_cast<unsigned char>(entry[end])) || entry[end] == '_'))
            ++end;
        tokens.push_back(entry.substr(at, end - at));
    }
    return tokens;
}

// Twenty distinct, non-empty entries.
void ExpectTwentyDistinct(const engine::TextTable& list, std::string_view name)
{
    // A fatal assertion leaves only this helper, not the test that called it. Callers therefore go
    // on with their own checks after a wrong size, and must not count on twenty entries being
    // there.
    ASSERT_EQ(list.size(), 20u) << name;
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 20u) << name;
    for (const std::string& entry : list)
        EXPECT_FALSE(entry.empty()) << name;
}

// Titles are held to plain words: none may contain a placeholder, whereas refusals and offers may.
void ExpectTitles(const engine::TextTable& titles, std::string_view name)
{
    ExpectTwentyDistinct(titles, name);
    for (const std::string& title : titles)
        EXPECT_THAT(title, Not(HasSubstr("$_"))) << name;
}

// A headline of two to six words, without a closing full stop.
void ExpectHeadlines(const engine::TextTable& titles, std::string_view name)
{
    ExpectTitles(titles, name);
    for (const std::string& title : titles) {
        // Words are counted as spaces plus one, so a lone sign counts as a word: "Flashed &
        // Famous" has two spaces and makes three. A doubled space would add a word too.
        const auto words = std::ranges::count(title, ' ') + 1;
        EXPECT_TRUE(words >= 2 && words <= 6) << title;
        // Only the full stop is barred at the end; a question or exclamation mark passes.
        EXPECT_FALSE(title.ends_with(".")) << title;
    }
}

// Refusals name the player with $_you_me in so many entries and hold no other placeholder.
void ExpectRefusals(const engine::TextTable& refusals, int naming, std::string_view name)
{
    ExpectTwentyDistinct(refusals, name);
    int named = 0;
    for (const std::string& refusal : refusals) {
        // A refusal in plain words, such as "Brands want hype, not hope.", has no tokens and
        // passes this loop untouched.
        for (const std::string& token : Tokens(refusal))
            EXPECT_EQ(token, "$_you_me") << refusal;
        // Adds 1 for an entry, not for each mention, so a refusal that names the player twice
        // still counts once towards the expected number.
        named += engine::Contains(refusal, "$_you_me");
        EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, refusal), Not(HasSubstr("$_")))
            << refusal;
    }
    EXPECT_EQ(named, naming) << name;
}

// What the offers of an activity may hold.
struct OfferRules {
    // Must list "$_company" as well, because the firm at the opening is looked up here like any
    // other token. The match is exact and minds case: allowing "$_you_I" does not allow "$_You_I".
    std::set<std::string> allowed;
    // The talk show may open with its host instead of the show, or with the show and then its host.
    bool hostMayLead = false;
    // Red carpet and charity offers may speak to the player in plain words only.
    bool mustNamePlayer = true;
    // Outside the book, the talk show and the commercial an offer may name the player twice.
    bool playerMayRepeat = false;
    // The words that may follow the firm.
    std::set<std::string> verbs;
};

// An offer opens with the firm, which it names once, speaks to the player through the voice placeholders and holds
// no placeholder twice. Filled with a firm, the popup form leaves no placeholder behind.
void ExpectOffers(const std::vector<const engine::TextTable*>& offers, size_t options, const OfferRules& rules,
                  std::string_view name)
{
    // The number of lists has to equal the number of options. On a mismatch the helper returns
    // here, and none of the offers are looked at.
    ASSERT_EQ(offers.size(), options) << name;
    for (const engine::TextTable* list : offers) {
        ExpectTwentyDistinct(*list, name);
        for (const std::string& offer : *list) {
            // The form with a comma, "$_company,", is accepted only when the host may lead, for an
            // offer that names the show and then adds its host.
            const bool showLeads =
                offer.starts_with("$_company ") || (rules.hostMayLead && offer.starts_with("$_company,"));
            EXPECT_TRUE(showLeads || (rules.hostMayLead && offer.starts_with("$_NAME "))) << offer;
            // Taken from the raw offer before conversion, since the voice placeholders are gone
            // afterwards.
            const std::vector<std::string> tokens = Tokens(offer);
            // Allowing repeats loosens the rule for every placeholder except the firm, which must
            // then occur exactly once. In the strict case a set as large as the token list proves
            // that nothing occurs twice, but the firm itself may be absent when the host opens the
            // offer.
            if (rules.playerMayRepeat)
                EXPECT_EQ(std::ranges::count(tokens, "$_company"), 1) << offer;
            else
                EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), tokens.size()) << offer;
            // An empty set means that any verb will do; only activities that list their verbs are
            // held to them.
            if (!rules.verbs.empty()) {
                // The verb is the text between the first and second space. In "$_company invited
                // $_you_me" the first space is at 9, so the verb starts at 10, the next space is
                // at 17, and the 7 characters between them read "invited".
                const size_t verb = offer.find(' ') + 1;
                EXPECT_TRUE(rules.verbs.contains(offer.substr(verb, offer.find(' ', verb) - verb))) << offer;
            }
            for (const std::string& token : tokens)
                EXPECT_TRUE(rules.allowed.contains(token)) << offer;
            // Whatever is neither the firm nor the host speaks to the player, so "$_your_my" alone
            // is enough.
            const bool namesPlayer = std::ranges::any_of(
                tokens, [](const std::string& token) { return token != "$_company" && token != "$_NAME"; });
            EXPECT_TRUE(namesPlayer || !rules.mustNamePlayer) << offer;
            std::string shown = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, offer);
            // Conversion leaves the firm and the host in place, so they are filled in by hand.
            // Only the first occurrence of each is replaced, and a second one would be caught by
            // the check below.
            for (const auto& [token, filler] : {std::pair{"$_company", "Firm"}, std::pair{"$_NAME", "Host"}})
                if (const size_t at = shown.find(token); at != std::string::npos)
                    shown.replace(at, std::string_view(token).size(), filler);
            EXPECT_THAT(shown, Not(HasSubstr("$_"))) << offer;
        }
    }
}

// How many entries of the list hold the placeholder.
int Holding(const engine::TextTable& list, std::string_view token)
{
    // The result is a number of entries: one that holds the token twice adds 1. It is a plain
    // substring search and minds case, so "$_you_I" does not find "$_You_I".
    int holding = 0;
    for (const std::string& entry : list)
        holding += engine::Contains(entry, token);
    return holding;
}

// Default rules apply to the book offers: no placeholder twice, and the player named in each. The
// lists are pinned to their options by address, which is what lets the last loop speak of genres
// by index.
TEST(FameTexts, BookOffersFollowTheGenreAndOnlyTwoSayYouAsSubject)
{
    PlayerAged(30);
    using Book = InteractionFameDataTextsPart1::InteractionFame::FameWriteBook;
    ExpectRefusals(Book::WriteBookDeclinedTexts, 5, "book refusals");
    ExpectTitles(Book::FameWriteBookTitles, "book titles");
    ExpectOffers(FameWriteBookOffers(), OptionsOf(InteractionType::Fame_WriteBook).size(),
                 {.allowed = {"$_company", "$_you_me", "$_your_my", "$_you_I"}}, "book offers");
    EXPECT_EQ(FameWriteBookOffers()[0]->front(), "$_company wants to publish $_your_my autobiography.");
    EXPECT_EQ(Book::WriteBookDeclinedTexts.front(), "Nobody's offering $_you_me a book deal yet.");
    EXPECT_EQ(Book::FameWriteBookTitles.front(), "The Real Me");
    // Each genre's list is the holder's own, reached by its name; the options take them in the order declared.
    EXPECT_EQ(FameWriteBookOffers()[2], &Book::FameWriteBookTexts_SelfHelp);
    EXPECT_EQ(FameWriteBookOffers()[9], &Book::FameWriteBookTexts_ConspiracyTheoryBook);
    using Fame = InteractionFameDataTextsPart1::InteractionFame;
    // The talk-show and commercial lists are pinned here too, since their own tests compare
    // wording and counts but no addresses.
    EXPECT_EQ(FameTalkShowOffers()[8], &Fame::FameTalkShow::FameTalkShowTexts_FanQASpecial);
    EXPECT_EQ(FameCommercialOffers()[16], &Fame::FameCommercial::FameCommercialTexts_SocialMediaPlatform);
    for (size_t genre = 0; genre < FameWriteBookOffers().size(); ++genre) {
        // The fitness guide and the conspiracy book each have one entry in which the player is the subject.
        const int subject = genre == 6 || genre == 9 ? 1 : 0;
        // Subject means the lower-case "$_you_I" in mid-sentence. Indices 6 and 9 expect one such
        // entry and the rest expect 0, which makes two over the whole activity.
        EXPECT_EQ(Holding(*FameWriteBookOffers()[genre], "$_you_I"), subject) << genre;
    }
}

// A talk-show offer opens with the show or its host. The late-night show names both every time; the others name the
// host now and then, and two of them once name only the host.
TEST(FameTexts, TalkShowOffersNameTheShowOrItsHost)
{
    PlayerAged(30);
    using TalkShow = InteractionFameDataTextsPart1::InteractionFame::FameTalkShow;
    ExpectRefusals(TalkShow::TalkShowDeclinedTexts, 6, "talk-show refusals");
    ExpectTitles(TalkShow::FameTalkShowTitles, "talk-show titles");
    const auto& offers = FameTalkShowOffers();
    // Here the host may open an offer, so "$_NAME " is accepted at the start besides the firm. The
    // host must also be in the allowed set, or the token check would turn it down.
    ExpectOffers(offers, OptionsOf(InteractionType::Fame_TalkShow).size(),
                 {.allowed = {"$_company", "$_NAME", "$_you_me", "$_your_my"}, .hostMayLead = true},
                 "talk-show offers");
    EXPECT_EQ(offers[0]->front(),
              "$_company wants $_you_me as a guest on their late night talk show hosted by $_NAME.");
    EXPECT_EQ(TalkShow::TalkShowDeclinedTexts.front(), "Producers aren't chasing $_you_me for interviews.");
    EXPECT_EQ(TalkShow::FameTalkShowTitles.front(), "The Viral Couch");
    // Twenty of twenty for both placeholders means that each late-night offer names the show and
    // its host together.
    EXPECT_EQ(Holding(*offers[0], "$_NAME"), 20);
    EXPECT_EQ(Holding(*offers[0], "$_company"), 20);
    for (size_t format = 1; format < offers.size(); ++format) {
        EXPECT_THAT(Holding(*offers[format], "$_NAME"), testing::AllOf(testing::Ge(6), testing::Le(9))) << format;
        // Formats 1 and 5 each have one offer without the show, so 19 of their 20 hold
        // "$_company". ExpectOffers has already made sure that such an offer opens with "$_NAME ".
        const int hostOnly = format == 1 || format == 5 ? 1 : 0;
        EXPECT_EQ(Holding(*offers[format], "$_company"), 20 - hostOnly) << format;
    }
    // The streaming show and the fans' special never speak of the player's things.
    EXPECT_EQ(Holding(*offers[7], "$_your_my"), 0);
    EXPECT_EQ(Holding(*offers[8], "$_your_my"), 0);
}

TEST(FameTexts, PhotoShootBrandMerchAndAwardOffersFollowTheirOptions)
{
    PlayerAged(30);
    using Fame = InteractionFameDataTextsPart1::InteractionFame;
    using AwardShows = InteractionFameDataTextsPart2::FameAwardShows;
    // Shared by the brand, merch and award offers. Photo-shoot offers get a narrower set without
    // "$_your_my".
    const std::set<std::string> voices = {"$_company", "$_you_me", "$_your_my"};

    ExpectRefusals(Fame::FamePhotoShoot::PhotoShootDeclinedTexts, 6, "photo-shoot refusals");
    ExpectHeadlines(Fame::FamePhotoShoot::FamePhotoShootTitles, "photo-shoot titles");
    const auto& shoots = FamePhotoShootOffers();
    ExpectOffers(shoots, OptionsOf(InteractionType::Fame_PhotoShoot).size(), {.allowed = {"$_company", "$_you_me"}},
                 "photo-shoot offers");
    // Together with the narrower set and the ban on repeats, twenty here means that each
    // photo-shoot offer holds exactly two placeholders, the firm and "$_you_me".
    for (const engine::TextTable* style : shoots)
        EXPECT_EQ(Holding(*style, "$_you_me"), 20);
    EXPECT_EQ(shoots[0]->front(), "$_company has invited $_you_me to a high fashion photo shoot.");
    EXPECT_EQ(Fame::FamePhotoShoot::FamePhotoShootTitles.front(), "Flashed & Famous");

    ExpectRefusals(Fame::FameBrandCollabs::BrandCollabsDeclinedTexts, 4, "brand refusals");
    ExpectHeadlines(Fame::FameBrandCollabs::FameBrandCollabsTitles, "brand titles");
    const auto& collabs = FameBrandCollabsOffers();
    ExpectOffers(collabs, OptionsOf(InteractionType::Fame_BrandCollab).size(), {.allowed = voices}, "brand offers");
    // Activewear and the eco partner speak only of the player, never of the player's things.
    EXPECT_EQ(Holding(*collabs[6], "$_your_my"), 0);
    EXPECT_EQ(Holding(*collabs[8], "$_your_my"), 0);
    EXPECT_EQ(collabs[7]->front(), "$_company wants $_you_me to lead their next drop of collectible sneakers.");
    EXPECT_EQ(Fame::FameBrandCollabs::BrandCollabsDeclinedTexts.front(), "Brands want hype, not hope.");

    // Merch is checked for titles and offers only; no refusals are compared for it here.
    ExpectHeadlines(Fame::FameMerch::FameMerchTitles, "merch titles");
    ExpectOffers(FameMerchOffers(), OptionsOf(InteractionType::Fame_Merch).size(), {.allowed = voices}, "merch offers");
    EXPECT_EQ(FameMerchOffers()[0]->front(),
              "$_company has pitched a T-shirt collection inspired by $_your_my most viral moments.");

    ExpectRefusals(AwardShows::AwardShowsDeclinedTexts, 6, "award refusals");
    ExpectHeadlines(AwardShows::FameAwardShowsTitles, "award titles");
    ExpectOffers(FameAwardShowsOffers(), OptionsOf(InteractionType::Fame_AwardShows).size(), {.allowed = voices},
                 "award offers");
    EXPECT_EQ(FameAwardShowsOffers()[6]->front(),
              "$_company offered $_you_me a nomination for rising star of the year.");
    // A refusal in plain words reaches the story log as written.
    EXPECT_EQ(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, AwardShows::AwardShowsDeclinedTexts.front()),
              "Win over more fans before you win awards.");

    // Each sub-kind's list is the holder's own, reached by its name; the options take them in the order declared.
    EXPECT_EQ(shoots[8], &Fame::FamePhotoShoot::FamePhotoShootTexts_Scandalous);
    EXPECT_EQ(collabs[4], &Fame::FameBrandCollabs::FameBrandCollabsTexts_FoodAndSnackBrand);
    EXPECT_EQ(FameMerchOffers()[9], &Fame::FameMerch::FameMerchTexts_PerfumeCologne);
    EXPECT_EQ(FameAwardShowsOffers()[0], &AwardShows::FameAwardShowTexts_MusicAwards);
}

// A title of 11 to 32 characters.
void ExpectShortTitles(const engine::TextTable& titles, std::string_view name)
{
    // Adds a length range to the title rules. The length comes from Utf8Length and not size(),
    // which would count a curly apostrophe as three.
    ExpectTitles(titles, name);
    for (const std::string& title : titles)
        EXPECT_THAT(engine::Utf8Length(title), testing::AllOf(testing::Ge(11), testing::Le(32))) << title;
}

// Which lists of the activity hold the placeholder somewhere.
std::vector<size_t> ListsHolding(const std::vector<const engine::TextTable*>& lists, std::string_view token)
{
    // Indices come out in ascending order, and callers match them with ElementsAre, which wants
    // the exact list. A result of 1 and 2 therefore also proves that list 0 and those after 2
    // never hold the token.
    std::vector<size_t> holding;
    for (size_t at = 0; at < lists.size(); ++at)
        if (Holding(*lists[at], token) > 0)
            holding.push_back(at);
    return holding;
}

TEST(FameTexts, RedCarpetRealityAndCharityOffersSayWhatTheHostDoes)
{
    PlayerAged(30);
    using Part2 = InteractionFameDataTextsPart2;
    // Red carpet and charity use these rules as they stand, and the reality shows use a widened
    // copy. The offers may leave the player unnamed or name them twice, but the word after the
    // firm has to be one of the six verbs.
    const OfferRules rules = {.allowed = {"$_company", "$_you_me", "$_your_my"},
                              .mustNamePlayer = false,
                              .playerMayRepeat = true,
                              .verbs = {"invites", "invited", "wants", "offers", "believes", "sees"}};
    using testing::ElementsAre;

    ExpectRefusals(Part2::FameRedCarpetEvents::RedCarpetEventsDeclinedTexts, 5, "red-carpet refusals");
    ExpectShortTitles(Part2::FameRedCarpetEvents::FameRedCarpetEventsTitles, "red-carpet titles");
    const auto& carpets = FameRedCarpetEventsOffers();
    ExpectOffers(carpets, OptionsOf(InteractionType::Fame_RedCarpetEvents).size(), rules, "red-carpet offers");
    EXPECT_THAT(ListsHolding(carpets, "$_your_my"), ElementsAre(1, 2));
    EXPECT_EQ(carpets[8]->front(), "$_company invited $_you_me to walk the carpet before the ceremony begins.");
    // Each holder names its lists, which stand in the order of the options.
    EXPECT_EQ(carpets.front(), &Part2::FameRedCarpetEvents::FameRedCarpetTexts_MoviePremiere);
    EXPECT_EQ(carpets[8], &Part2::FameRedCarpetEvents::FameRedCarpetTexts_CelebrityWedding);
    EXPECT_EQ(carpets.back(), &Part2::FameRedCarpetEvents::FameRedCarpetTexts_MetropolitanArtGala);
    EXPECT_EQ(Part2::FameRedCarpetEvents::RedCarpetEventsDeclinedTexts.front(),
              "Nobody’s inviting $_you_me to walk the red carpet yet.");

    // Six refusals name the player, one of them twice.
    const auto& turnedDown = Part2::FameRealityShow::RealityShowDeclinedTexts;
    ExpectTwentyDistinct(turnedDown, "reality refusals");
    EXPECT_EQ(Holding(turnedDown, "$_you_me"), 6);
    int named = 0;
    for (const std::string& refusal : turnedDown) {
        // Counts mentions where Holding counts entries. Six entries with seven mentions can only
        // mean five that name the player once and one that does so twice: 5 + 2 = 7.
        // ExpectRefusals would see just the six.
        named += static_cast<int>(std::ranges::count(Tokens(refusal), "$_you_me"));
        // As many tokens as mentions of "$_you_me" means that the refusal holds no other
        // placeholder.
        EXPECT_EQ(Tokens(refusal).size(), static_cast<size_t>(std::ranges::count(Tokens(refusal), "$_you_me")));
    }
    EXPECT_EQ(named, 7);
    ExpectShortTitles(Part2::FameRealityShow::FameRealityShowTitles, "reality titles");
    const auto& shows = FameRealityShowOffers();
    // A copy, so that "$_you_I" is allowed for the reality shows alone and the charity check
    // further down still rejects it.
    OfferRules reality = rules;
    reality.allowed.insert("$_you_I");
    ExpectOffers(shows, OptionsOf(InteractionType::Fame_RealityShow).size(), reality, "reality offers");
    EXPECT_THAT(ListsHolding(shows, "$_your_my"), ElementsAre(1, 3, 4, 5, 8));
    EXPECT_THAT(ListsHolding(shows, "$_you_I"), ElementsAre(1));
    EXPECT_EQ(shows[1], &Part2::FameRealityShow::FameRealityShowTexts_SurvivalChallengeShow);
    EXPECT_EQ(shows.back(), &Part2::FameRealityShow::FameRealityShowTexts_CelebrityDatingGame);
    EXPECT_EQ(Holding(*shows[1], "$_you_I"), 1);
    // Shows both halves of a popup conversion: "$_you_I" turns into "you", while "$_company" stays
    // for the firm to be put in later.
    EXPECT_EQ(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, shows[1]->front()),
              "$_company believes you will go viral whether you win or get eliminated dramatically.");

    ExpectShortTitles(Part2::FameCharityEvents::FameCharityEventsTitles, "charity titles");
    const auto& causes = FameCharityEventsOffers();
    ExpectOffers(causes, OptionsOf(InteractionType::Fame_CharityEvents).size(), rules, "charity offers");
    EXPECT_THAT(ListsHolding(causes, "$_your_my"), ElementsAre(0, 1, 2, 3, 5, 7, 9));
    // Only one offer, at the gala dinner, names the player twice.
    int twice = 0;
    // The comparison adds 1 for an offer with exactly two mentions. The sum over all causes is 1,
    // and the count over the first list alone is 1 as well, so that single offer must be in the
    // gala dinner's list.
    for (const engine::TextTable* cause : causes)
        for (const std::string& offer : *cause)
            twice += std::ranges::count(Tokens(offer), "$_you_me") == 2;
    EXPECT_EQ(twice, 1);
    EXPECT_EQ(
        std::ranges::count_if(
            *causes[0], [](const std::string& offer) { return std::ranges::count(Tokens(offer), "$_you_me") == 2; }),
        1);
    EXPECT_EQ(causes.front(), &Part2::FameCharityEvents::FameCharityEventTexts_GalaDinnerFundraiser);
    EXPECT_EQ(causes.back(), &Part2::FameCharityEvents::FameCharityEventTexts_RunForACause);
    EXPECT_EQ(causes[2]->front(),
              "$_company wants $_you_me to roll up $_your_my sleeves and give back where it matters most.");

    // The clout titles were already checked for number and placeholders in the first test; this
    // adds that they are distinct, not empty and within the length range.
    ExpectShortTitles(Part2::FameGetClout::FameGetCloutTitles, "clout titles");
}

// A line that opens with the player as subject reads for "You" and for "I" alike, so its verb never agrees with
// only one of them.
void ExpectSubjectFitsBothVoices(const std::string& entry)
{
    // Each opening is joined with each verb, 2 × 8 = 16 phrases, and none may occur anywhere in
    // the entry. The space after the verb keeps whole words apart: "$_You_I was " is refused,
    // while "$_You_I wasted " passes.
    for (const std::string_view opening : {"$_You_I ", "$_you_I "})
        for (const std::string_view verb : {"was ", "were ", "is ", "are ", "am ", "has ", "have ", "does "}) {
            std::string wrong(opening);
            wrong += verb;
            EXPECT_THAT(entry, Not(HasSubstr(wrong))) << entry;
        }
}

// Both readings of a line about a celebrity, with the celebrity's name put in.
std::pair<std::string, std::string> WithCelebrity(const std::string& entry)
{
    // Replaces every "$_NAME", which is 6 characters long. Searching again from the same position
    // ends because the name put in holds no placeholder. Text without the token comes back
    // unchanged.
    auto fill = [](std::string text) {
        for (size_t at = text.find("$_NAME"); at != std::string::npos; at = text.find("$_NAME", at))
            text.replace(at, 6, "Nova Quill");
        return text;
    };
    // The first of the pair is the popup reading and the second the story reading; callers unpack
    // them in that order.
    return {fill(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, entry)),
            fill(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, entry))};
}

TEST(FameTexts, CelebrityRefusalsAndOutcomesNameTheCelebrity)
{
    PlayerAged(30);
    using Celebs = InteractionFameDataTextsPart2::FameCelebs;
    ExpectHeadlines(Celebs::DeclinedTitles_CelebrityInteraction, "celebrity refusal titles");
    for (const std::string& title : Celebs::DeclinedTitles_CelebrityInteraction)
        EXPECT_LE(engine::Utf8Length(title), 27) << title;

    const auto& refusals = Celebs::DeclinedTexts_CelebrityInteraction;
    ExpectTwentyDistinct(refusals, "celebrity refusals");
    // Three openings that exclude one another: the bare name, the name with a straight apostrophe
    // and the name with a curly one. As 18 + 1 + 1 = 20, every refusal opens with the celebrity.
    int plain = 0, straight = 0, curly = 0;
    for (const std::string& refusal : refusals) {
        plain += refusal.starts_with("$_NAME ");
        straight += refusal.starts_with("$_NAME's ");
        curly += refusal.starts_with("$_NAME’s ");
        for (const std::string& token : Tokens(refusal))
            EXPECT_TRUE(token == "$_NAME" || token == "$_you_me" || token == "$_your_my") << refusal;
        const auto [popup, story] = WithCelebrity(refusal);
        // Joining the two readings lets one check cover both.
        EXPECT_THAT(popup + story, Not(HasSubstr("$_"))) << refusal;
    }
    EXPECT_EQ(plain, 18);
    EXPECT_EQ(straight, 1);
    EXPECT_EQ(curly, 1);
    EXPECT_EQ(Holding(refusals, "$_NAME"), 20);
    EXPECT_EQ(Holding(refusals, "$_you_me"), 14);
    EXPECT_EQ(Holding(refusals, "$_your_my"), 3);
    const auto [ghostedPopup, ghostedStory] = WithCelebrity(refusals.front());
    EXPECT_EQ(ghostedPopup, "Nova Quill ghosted you. Not famous enough to get a reply.");
    EXPECT_EQ(ghostedStory, "Nova Quill ghosted me. Not famous enough to get a reply.");

    // How many entries of each outcome list hold $_you_me, $_your_my and $_you_I, in the order of the options.
    struct Counts {
        // A pointer to the table itself, so the same row serves to check which list an option
        // takes and what that list holds.
        const engine::TextTable* list;
        int youMe, yourMy, youI;
    };
    // Rows stand in the order of the options, and the loop below reads them by index up to the
    // size of FameCelebsOutcomes. A new outcome list therefore needs its row here, at the same
    // position.
    const std::vector<Counts> outcomes = {
        {&Celebs::InteractionCelebs_CollaborateOnAProject, 0, 0, 0},
        {&Celebs::InteractionCelebs_StartPublicFeud, 1, 2, 0},
        {&Celebs::InteractionCelebs_GetPhotographedTogether, 0, 0, 0},
        {&Celebs::InteractionCelebs_FlirtySocialMediaExchange, 0, 0, 0},
        {&Celebs::InteractionCelebs_AttendEventTogether, 0, 0, 0},
        {&Celebs::InteractionCelebs_ExposeTheirSecret, 0, 0, 0},
        {&Celebs::InteractionCelebs_FakeFriendshipForPR, 0, 1, 0},
        {&Celebs::InteractionCelebs_BeMentoredByThem, 9, 2, 0},
        {&Celebs::InteractionCelebs_LeakPrivateConversation, 0, 0, 1},
        {&Celebs::InteractionCelebs_StealTheirPartner, 0, 0, 0},
    };
    ASSERT_EQ(FameCelebsOutcomes().size(), OptionsOf(InteractionType::Fame_Celebs).size());
    for (size_t option = 0; option < FameCelebsOutcomes().size(); ++option)
        EXPECT_EQ(FameCelebsOutcomes()[option], outcomes[option].list) << option;
    for (const Counts& counts : outcomes) {
        ExpectTwentyDistinct(*counts.list, "celebrity outcomes");
        EXPECT_EQ(Holding(*counts.list, "$_you_me"), counts.youMe) << counts.list->front();
        EXPECT_EQ(Holding(*counts.list, "$_your_my"), counts.yourMy) << counts.list->front();
        EXPECT_EQ(Holding(*counts.list, "$_you_I"), counts.youI) << counts.list->front();
        EXPECT_EQ(Holding(*counts.list, "$_NAME"), 20) << counts.list->front();
        for (const std::string& outcome : *counts.list) {
            EXPECT_TRUE(outcome.starts_with("$_You_I ")) << outcome;
            ExpectSubjectFitsBothVoices(outcome);
            // The celebrity is filled in first, so anything still starting with "$_" is a
            // placeholder that the conversion did not know.
            const auto [popup, story] = WithCelebrity(outcome);
            EXPECT_THAT(popup + story, Not(HasSubstr("$_"))) << outcome;
        }
    }
    EXPECT_EQ(WithCelebrity(Celebs::InteractionCelebs_CollaborateOnAProject.front()).second,
              "I and Nova Quill teased something huge, sending both fanbases into meltdown.");
}

TEST(FameTexts, EveryScandalIsGossipAboutThePlayer)
{
    PlayerAged(30);
    const auto& scandals = FameScandalLists();
    // The last three kinds of scandal have no list of their own.
    ASSERT_EQ(scandals.size() + 3, OptionsOf(InteractionType::Fame_DramaAndScandals).size());
    // Maps a kind of scandal to the number of its lines that open with the possessive "$_You_I’s".
    // A kind that is not listed must have none.
    const std::map<size_t, int> possessive = {{1, 4}, {5, 4}, {8, 3}, {9, 5}, {11, 4}};
    const size_t feud = 7;
    using Scandals = InteractionFameDataTextsPart2::FameDramaAndScandals;
    EXPECT_EQ(scandals.front(), &Scandals::DramaScandal_CheatingRumor);
    EXPECT_EQ(scandals[feud], &Scandals::DramaScandal_FeudWithAnotherCelebrity);
    EXPECT_EQ(scandals.back(), &Scandals::DramaScandal_AccusedOfCulturalAppropriation);
    const std::set<std::string> voices = {"$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_NAME"};
    for (size_t kind = 0; kind < scandals.size(); ++kind) {
        const engine::TextTable& lines = *scandals[kind];
        ExpectTwentyDistinct(lines, "scandal");
        int owning = 0;
        for (const std::string& line : lines) {
            // Only the curly apostrophe is recognised. A line with a straight one is not counted
            // and then fails the opening check below.
            if (line.starts_with("$_You_I’s ")) {
                ++owning;
                // The literal's size is in bytes, as substr needs: 7 for "$_You_I", 3 for the
                // curly apostrophe and 1 for the s, 11 in all. The rest keeps its leading space,
                // so "Your" + rest reads correctly.
                const std::string rest = line.substr(std::string_view("$_You_I’s").size());
                // The whole possessive has to become "Your" or "My", not "You" with the ending
                // left on. As the rest is compared unchanged, such a line can hold no further
                // voice placeholder.
                EXPECT_EQ(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, line), "Your" + rest);
                EXPECT_EQ(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, line), "My" + rest);
            }
            EXPECT_TRUE(line.starts_with("$_You_I ") || line.starts_with("$_You_I’s ")) << line;
            ExpectSubjectFitsBothVoices(line);
            for (const std::string& token : Tokens(line))
                EXPECT_TRUE(voices.contains(token)) << line;
        }
        EXPECT_EQ(owning, possessive.contains(kind) ? possessive.at(kind) : 0) << kind;
        // The feud is about another celebrity, so its twenty lines all name one; the other kinds
        // never do.
        EXPECT_EQ(Holding(lines, "$_NAME"), kind == feud ? 20 : 0) << kind;
    }
    EXPECT_EQ(scandals[5]->front(), "$_You_I tried to explain an old comment, but it just made things worse.");
}

// Joins the same two families as the first test, but reads only the raw entries and converts
// nothing. The first test shows that placeholders are replaced, this one that the verb after them
// suits either reading.
TEST(FameTexts, CloutAndMeetUpLinesReadForYouAndForI)
{
    std::vector<const engine::TextTable*> lists = FameGetCloutMoves();
    lists.insert(lists.end(), FameFanMeetUpLists().begin(), FameFanMeetUpLists().end());
    for (const engine::TextTable* list : lists)
        for (const std::string& line : *list)
            ExpectSubjectFitsBothVoices(line);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
