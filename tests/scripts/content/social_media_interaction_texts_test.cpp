/*
 * Pins down the wording of the social media interactions: direct messages, famous people,
 * promotions and video creators. For each group the tests match its tables by index to the option
 * table the player picks from, then check counts, lengths, placeholders and words unfit for the
 * ages the option is open to. To read an entry as it is shown, a test converts it with
 * ConvertRawTextForStorylineOrPopup, true giving the first-person log and false the popup, then
 * puts in the remaining name with engine::Replace and looks for a leftover "$_". Many numbers are
 * exact, so an edit to the data usually needs an edit here.
 */
#include "engine/core/text.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/content/social_media_texts_2.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;
using Messages = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionDirectMessages;
using Promotion = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionPromotion;
using Creator = InteractionSocialMediaDataTexts2::InteractionWithYouTuber;
using testing::HasSubstr;
using testing::Not;

// A set drops repeats, so a result below table.size() tells how many entries are surplus copies.
// The comparison is by exact bytes, so two entries that differ in case or in one space count as
// distinct.
size_t DistinctCount(const engine::TextTable& table)
{
    return std::set<std::string>(table.begin(), table.end()).size();
}

// Only the space character separates words, so a dash standing between spaces counts as a word: "
// — no reply." gives 3. Callers that want spoken words alone take the dash off themselves.
size_t Words(std::string_view text)
{
    size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool space = c == ' ';
        // A word is counted at its first character, on the step from space to non-space, so
        // leading, trailing and doubled spaces add nothing.
        words += !space && !inWord;
        inWord = !space;
    }
    return words;
}

// The placeholders an entry holds, each taken whole: "$_your_myself" is "$_your_my" followed by "self", and a
// name may run straight into the next word, as in a hashtag.
std::set<std::string> PlaceholdersIn(std::string_view text)
{
    // The first match wins. No name here begins with another one, so their order does not matter
    // now, but a new placeholder that extends an existing name has to stand before it. Matching is
    // case sensitive, which keeps "$_You_I" and "$_you_I" apart.
    static const std::string_view known[] = {
        "$_yourself_myself", "$_celebrity", "$_REPLY_DM", "$_YOUTUBER", "$_PRODUCT", "$_Your_My", "$_your_my",
        "$_were_was",        "$_You_I",     "$_you_I",    "$_you_me",   "$_are_am",  "$_NAME",
    };
    std::set<std::string> found;
    for (size_t at = text.find("$_"); at != std::string_view::npos; at = text.find("$_", at + 2)) {
        // A token that matches no known name keeps this text with up to twelve characters of the
        // entry. It is in no caller's allowed set, so a misspelt placeholder fails there and shows
        // itself in the message.
        std::string token = "unknown at " + std::string(text.substr(at, 12));
        for (const std::string_view candidate : known)
            if (text.substr(at).starts_with(candidate)) {
                token = candidate;
                break;
            }
        found.insert(token);
    }
    return found;
}

// Matches do not overlap, because the search resumes after the whole part. The part must not be
// empty, or the position would never move on and the loop would not end.
size_t Occurrences(std::string_view text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Words that have no place in an option a player of 13 can pick, and words about children, school or family
// that have none in an adults-only one. A word counts whole, or with a plural "s"; a phrase counts anywhere.
bool MentionsAny(const std::string& entry, const std::vector<std::string_view>& words)
{
    // Only the entry is lowered, so the banned words have to be written in lower case to match.
    const std::string lower = engine::ToLower(entry);
    std::vector<std::string> found;
    std::string word;
    // The extra space closes the last word. Without it an entry ending in a letter would lose its
    // final word, as "kiss" would in "blew a kiss".
    for (const char c : lower + " ") {
        // A non-letter ends a word, so "mum's" splits into "mum" and "s" and the first part is
        // still found. The cast matters because std::isalpha is undefined for negative values,
        // which the bytes of a curly quote can be where char is signed.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            found.push_back(word);
            word.clear();
        }
    }
    for (const std::string_view banned : words) {
        // A banned phrase cannot equal one collected word, so it is searched for in the whole
        // lowered entry. The continue skips the word comparison, which could not match it.
        if (engine::Contains(banned, " ")) {
            if (engine::Contains(lower, banned))
                return true;
            continue;
        }
        // "kid" catches "kid" and "kids" but not "kidding", and "class" leaves "classic" alone.
        for (const std::string& each : found)
            if (each == banned || each == std::string(banned) + "s")
                return true;
    }
    return false;
}
const std::vector<std::string_view> NotForYoungPlayers = {
    "sexy",     "nude",   "naked",   "lingerie", "bedroom", "kiss",      "date night",
    "onlyfans", "hookup", "hook up", "thirst",   "thirsty", "seductive", "steamy",
};
// Plurals not made with a plain "s" need their own entry, which is why "children" stands beside
// "child".
const std::vector<std::string_view> NotForAdultTables = {
    "school",  "class",  "homework", "teen",   "teenager", "kid",     "child",       "children",
    "mum",     "dad",    "mom",      "parent", "sister",   "brother", "cousin",      "grandma",
    "grandpa", "family", "teacher",  "baby",   "toddler",  "student", "grandmother", "grandfather",
};

// Shown as they stand, after " Response: ", so they carry nothing to fill.
TEST(SocialMediaInteractionTexts, NoResponseLinesAreShortWholeSentences)
{
    const engine::TextTable& lines = Famous::SocialMediaCelebrityNoResponseShort;
    // Stops the test when the count is off, while the checks on single lines below go on after a
    // failure.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(DistinctCount(lines), 20u);
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("$_")));
        EXPECT_TRUE(line.ends_with('.')) << line;
        // The size is in bytes, terminal full stop included, so a curly quote or a dash would use
        // up three of the twenty.
        EXPECT_GE(line.size(), 7u) << line;
        EXPECT_LE(line.size(), 20u) << line;
        EXPECT_GE(Words(line), 1u) << line;
        EXPECT_LE(Words(line), 4u) << line;
    }
}

// Each kind has its own pair of tables, found by the option's own name.
TEST(SocialMediaInteractionTexts, DirectMessageKindsFollowTheOptions)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_DirectMessage);
    const auto& kinds = Messages::Kinds();
    // The sizes have to agree before the loop, because it uses one index for both tables.
    ASSERT_EQ(kinds.size(), options.size());
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        EXPECT_EQ(kinds[kind].name, options[kind].name);
        // Comparing addresses shows that Find returns the element held in Kinds() itself, not a
        // lookalike with the same name.
        EXPECT_EQ(Messages::Find(options[kind].name), &kinds[kind]);
    }
    // The lookup is case sensitive and answers an unknown name with null, so a caller with a name
    // from elsewhere has to test the result.
    EXPECT_EQ(Messages::Find("say hi"), nullptr);
    EXPECT_EQ(Messages::Find("Say Hi")->texts, &Messages::PostThemeTexts_DirectMessages_SayHi);
}

TEST(SocialMediaInteractionTexts, DirectMessageTitlesAreShortAndShownAsTheyStand)
{
    for (const auto& kind : Messages::Kinds()) {
        const engine::TextTable& titles = *kind.titles;
        // This table alone may repeat titles. It holds 39 entries of which 36 are distinct, and as
        // no title stands more than twice, that leaves 39 - 36 = 3 doubled ones.
        if (kind.titles == &Messages::DirectMessagesTitles_PraiseTheirWork) {
            ASSERT_EQ(titles.size(), 39u);
            EXPECT_EQ(DistinctCount(titles), 36u);
            std::map<std::string, int> counts;
            for (const std::string& title : titles)
                ++counts[title];
            int doubled = 0;
            for (const auto& [title, count] : counts) {
                EXPECT_LE(count, 2) << title;
                doubled += count == 2;
            }
            EXPECT_EQ(doubled, 3);
        } else {
            EXPECT_EQ(titles.size(), 20u) << kind.name;
            EXPECT_EQ(DistinctCount(titles), 20u) << kind.name;
        }
        for (const std::string& title : titles) {
            EXPECT_THAT(title, Not(HasSubstr("$_")));
            // Titles are headings, so none closes with a full stop; other end marks are not ruled
            // out here.
            EXPECT_FALSE(title.ends_with('.')) << title;
            EXPECT_GE(title.size(), 7u) << title;
            EXPECT_LE(title.size(), 32u) << title;
            EXPECT_GE(Words(title), 2u) << title;
            EXPECT_LE(Words(title), 5u) << title;
        }
    }
}

// Every line opens with the player, names the person but for two flirts, and ends on the token the reply takes.
TEST(SocialMediaInteractionTexts, DirectMessageLinesEndOnTheReply)
{
    const std::set<std::string> allowed = {"$_You_I",   "$_you_I",  "$_NAME",           "$_REPLY_DM",
                                           "$_your_my", "$_you_me", "$_yourself_myself"};
    // One set serves all the kinds, so a line copied from one kind to another fails just as a
    // repeat within a table does.
    std::set<std::string> seen;
    size_t total = 0;
    for (const auto& kind : Messages::Kinds()) {
        const engine::TextTable& texts = *kind.texts;
        const bool isPraise = kind.texts == &Messages::PostThemeTexts_DirectMessages_PraiseTheirWork;
        // The table for praise is twice the usual size. With the total of 280 below, that makes 40
        // for praise and 240 for the rest, or twelve more kinds of 20 lines each.
        EXPECT_EQ(texts.size(), isPraise ? 40u : 20u) << kind.name;
        int nameless = 0;
        for (const std::string& text : texts) {
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_TRUE(text.starts_with("$_You_I ")) << text;
            EXPECT_TRUE(text.ends_with("$_REPLY_DM")) << text;
            EXPECT_EQ(Occurrences(text, "$_REPLY_DM"), 1u) << text;
            // The replies begin with their own space before the dash, so a space in front of the
            // token would show up doubled once the two are joined.
            EXPECT_FALSE(text.ends_with(" $_REPLY_DM")) << text;
            for (const std::string& token : PlaceholdersIn(text))
                EXPECT_TRUE(allowed.contains(token)) << token << " in " << text;
            // The negated test adds one for a line without the person's name, and the sum is
            // compared with the kind's quota after the loop.
            nameless += !engine::Contains(text, "$_NAME");
        }
        EXPECT_EQ(nameless, kind.name == "Flirt" ? 2 : 0) << kind.name;
        total += texts.size();
    }
    EXPECT_EQ(total, 280u);
}

TEST(SocialMediaInteractionTexts, DirectMessageRepliesOpenWithADash)
{
    const engine::TextTable& replies = Messages::DirectMessagesReplies;
    ASSERT_EQ(replies.size(), 58u);
    EXPECT_EQ(DistinctCount(replies), 58u);
    // The plain silence is pinned to index 0, and the first two replies hold no placeholder. From
    // index 2 on, each reply names the person who answers.
    EXPECT_EQ(replies[0], " — no reply.");
    const std::set<std::string> allowed = {"$_NAME", "$_you_me", "$_your_my", "$_you_I"};
    for (size_t index = 0; index < replies.size(); ++index) {
        const std::string& reply = replies[index];
        ASSERT_TRUE(reply.starts_with(" — ")) << reply;
        // Words counts the opening dash as a word, so one is taken off: " — no reply." gives 3 - 1
        // = 2, the lowest count allowed.
        const size_t words = Words(reply) - 1;
        EXPECT_GE(words, 2u) << reply;
        EXPECT_LE(words, 12u) << reply;
        // A reply that ends in quoted speech closes on a curly quote. That quote is several bytes
        // in UTF-8, so it is compared as a string and not as a single char.
        EXPECT_TRUE(reply.ends_with('.') || reply.ends_with('!') || reply.ends_with("’")) << reply;
        if (index < 2) {
            EXPECT_THAT(reply, Not(HasSubstr("$_"))) << reply;
        } else {
            EXPECT_TRUE(reply.starts_with(" — and $_NAME ")) << reply;
        }
        for (const std::string& token : PlaceholdersIn(reply))
            EXPECT_TRUE(allowed.contains(token)) << token << " in " << reply;
    }
}

// The line and the reply are filled for the person written to and joined where the line leaves its token.
TEST(SocialMediaInteractionTexts, DirectMessagesReadWholeInBothVoices)
{
    PlayerAged(30);
    const auto sister = RelationAged(27, RelationshipType::Sister);
    // A fixed first name makes the exact sentences below possible. The name token turns into the
    // relationship and the name together, "your sister, Mara" in the popup and "my sister, Mara"
    // in the log.
    sister->CharacterPersonalData()->SetFirstName("Mara");
    // Line and reply are converted separately with the same person and voice, and the reply then
    // takes the place of the token. The conversion therefore has to leave "$_REPLY_DM" untouched
    // in the line, or the reply would have nowhere to go.
    const auto join = [&](bool isStory, const std::string& text, const std::string& reply) {
        return engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, text, sister),
                               "$_REPLY_DM",
                               TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, reply, sister));
    };
    // The first two cases use the same line and reply, so they differ in the voice alone: "your"
    // and "you" become "my" and "me". The third swaps in the reply without placeholders.
    EXPECT_EQ(join(false, Messages::PostThemeTexts_DirectMessages_SayHi[0], Messages::DirectMessagesReplies[2]),
              "You DM’d your sister, Mara just saying ‘hi’ — and your sister, Mara left you on read.");
    EXPECT_EQ(join(true, Messages::PostThemeTexts_DirectMessages_SayHi[0], Messages::DirectMessagesReplies[2]),
              "I DM’d my sister, Mara just saying ‘hi’ — and my sister, Mara left me on read.");
    EXPECT_EQ(join(false, Messages::PostThemeTexts_DirectMessages_SayHi[0], Messages::DirectMessagesReplies[0]),
              "You DM’d your sister, Mara just saying ‘hi’ — no reply.");
    // Each line is tried with each reply, 280 times 58 or 16,240 pairs, in both voices. The
    // assertions inside stop at the first bad pair, so one faulty entry does not repeat its
    // failure for every partner.
    for (const auto& kind : Messages::Kinds())
        for (const std::string& text : *kind.texts)
            for (const std::string& reply : Messages::DirectMessagesReplies) {
                const std::string shown = join(false, text, reply);
                const std::string story = join(true, text, reply);
                ASSERT_THAT(shown, Not(HasSubstr("$_"))) << text << reply;
                ASSERT_THAT(story, Not(HasSubstr("$_"))) << text << reply;
                ASSERT_TRUE(shown.starts_with("You ")) << shown;
                ASSERT_TRUE(story.starts_with("I ")) << story;
                // In the log the player speaks, so a reflexive has to come out as "myself". A
                // "yourself" left here means that the word was typed into the entry instead of a
                // placeholder.
                ASSERT_THAT(story, Not(HasSubstr("yourself"))) << story;
            }
}

// Flirting and sliding into messages are for adults about adults; everything else is open from 13.
TEST(SocialMediaInteractionTexts, DirectMessagesSuitTheAgesThatCanSendThem)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_DirectMessage);
    for (const Option& option : options) {
        const auto* kind = Messages::Find(option.name);
        // Find gives null for a name without a kind, and the loop below reads through the pointer,
        // so the test has to stop here in that case.
        ASSERT_NE(kind, nullptr) << option.name;
        for (const auto* table : {kind->titles, kind->texts})
            for (const std::string& entry : *table) {
                // The option's own flag picks the word list. An adult option is searched for words
                // of childhood and family, and an open one for words of romance and sex; neither
                // is held to the other's list.
                if (option.adultsOnly) {
                    EXPECT_FALSE(MentionsAny(entry, NotForAdultTables)) << entry;
                } else {
                    EXPECT_FALSE(MentionsAny(entry, NotForYoungPlayers)) << entry;
                }
            }
    }
    // The same replies can follow a line of any kind, so they have to suit the youngest player who
    // can send one.
    for (const std::string& reply : Messages::DirectMessagesReplies)
        EXPECT_FALSE(MentionsAny(reply, NotForYoungPlayers)) << reply;
}

// The twenty actions in the order of the options, each with its own counts.
TEST(SocialMediaInteractionTexts, FamousPersonActionsFollowTheOptions)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_Famous);
    const auto& actions = Famous::Actions();
    ASSERT_EQ(actions.size(), options.size());
    // Names only the actions that depart from 20 titles and 20 texts; the lookup below gives {20,
    // 20} for the others. The sums follow from it: sixteen plain actions give 320 of each, and
    // these four add 20 + 39 + 40 + 20 = 119 titles and 40 + 40 + 20 + 40 = 140 texts, which makes
    // 439 and 460.
    const std::map<std::string_view, std::pair<size_t, size_t>> counts = {
        {"Callout", {20, 40}}, {"Flirt", {39, 40}}, {"Like", {40, 20}}, {"Repost", {20, 40}}};
    size_t titles = 0, texts = 0;
    for (size_t index = 0; index < actions.size(); ++index) {
        const auto& action = actions[index];
        EXPECT_EQ(action.name, options[index].name);
        EXPECT_EQ(Famous::Find(options[index].name), &action);
        const auto count = counts.contains(action.name) ? counts.at(action.name) : std::pair<size_t, size_t>{20, 20};
        EXPECT_EQ(action.titles->size(), count.first) << action.name;
        EXPECT_EQ(action.texts->size(), count.second) << action.name;
        titles += action.titles->size();
        texts += action.texts->size();
    }
    EXPECT_EQ(titles, 439u);
    EXPECT_EQ(texts, 460u);
    // The key is the name shown to the player, with its space. The joined spelling used in the
    // identifiers finds nothing.
    EXPECT_EQ(Famous::Find("Meme Them")->texts, &Famous::PostThemeTexts_InteractionFamousPerson_MemeThem);
    EXPECT_EQ(Famous::Find("MemeThem"), nullptr);
}

// Titles are shown as stored: no placeholder, no full stop but the one Repost title's, no repeat but one Flirt.
TEST(SocialMediaInteractionTexts, FamousPersonTitlesAreHeadlines)
{
    int endingInStop = 0;
    for (const auto& action : Famous::Actions()) {
        const engine::TextTable& titles = *action.titles;
        if (action.titles == &Famous::FamousPersonTitles_Flirt) {
            EXPECT_EQ(titles[7], "Flirted and Fumbled");
            // The repeat is tied to its two places, so 39 titles give 38 distinct ones. Another
            // repeat, or the loss of this one, changes the count and fails.
            EXPECT_EQ(titles[33], titles[7]);
            EXPECT_EQ(DistinctCount(titles), 38u);
        } else {
            EXPECT_EQ(DistinctCount(titles), titles.size()) << action.name;
        }
        for (const std::string& title : titles) {
            EXPECT_THAT(title, Not(HasSubstr("$_")));
            // These bounds are in bytes and include the spaces, while the next check limits the
            // number of words.
            EXPECT_GE(title.size(), 6u) << title;
            EXPECT_LE(title.size(), 33u) << title;
            EXPECT_LE(Words(title), 6u) << title;
            if (title.ends_with('.')) {
                ++endingInStop;
                // The table is told by its address, so a full stop in another action's title fails
                // here even if the overall count still comes to one.
                EXPECT_EQ(action.titles, &Famous::FamousPersonTitles_Repost) << title;
            }
        }
    }
    EXPECT_EQ(endingInStop, 1);
}

// The words to the famous carry their typography whole through both voices: dashes, the ellipsis, and an emoji
// beyond the first plane in a troll.
TEST(SocialMediaInteractionTexts, FamousPersonTextsKeepTheirTypography)
{
    bool hasDash = false;
    bool hasEllipsis = false;
    bool trollHasWideEmoji = false;
    for (const auto& action : Famous::Actions())
        for (const std::string& text : *action.texts) {
            // The raw and the converted entry must agree on whether they hold an em dash, so the
            // conversion may neither lose one nor bring one in.
            for (const bool isStory : {false, true}) {
                const std::string converted = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, text);
                EXPECT_EQ(engine::Contains(converted, "\u2014"), engine::Contains(text, "\u2014")) << text;
            }
            hasDash = hasDash || engine::Contains(text, " \u2014 ");
            hasEllipsis = hasEllipsis || engine::Contains(text, "\u2026");
            // The character needs four bytes in UTF-8, more than the three of a dash or an
            // ellipsis. The flags only record that each mark occurs somewhere, and they are
            // checked after the loops.
            trollHasWideEmoji = trollHasWideEmoji || (action.name == "Troll" && engine::Contains(text, "\U0001F986"));
        }
    EXPECT_TRUE(hasDash);
    EXPECT_TRUE(hasEllipsis);
    EXPECT_TRUE(trollHasWideEmoji);
}

// Every text opens with the player and names the star at most once; some leave the star unnamed.
TEST(SocialMediaInteractionTexts, FamousPersonTextsReadWholeWithTheStarsName)
{
    PlayerAged(25);
    // Tells how many texts of an action leave the star out. An action missing from the map must
    // name the star in each text, because the comparison below falls back to 0.
    const std::map<std::string_view, int> nameless = {
        {"Comment", 2}, {"Compliment", 5}, {"Cringe Quote", 7}, {"Cringe Reply", 18}, {"Defend", 2},
        {"Expose", 2},  {"Fan Post", 2},   {"Flirt", 25},       {"Reconcile", 1},     {"Roast", 11},
        {"Stalk", 2},   {"Start Beef", 3}, {"Troll", 4}};
    const std::set<std::string> allowed = {"$_You_I", "$_you_I", "$_you_me", "$_your_my", "$_celebrity"};
    // Kept across the actions, so a text may not appear under two of them.
    std::set<std::string> seen;
    for (const auto& action : Famous::Actions()) {
        int unnamed = 0;
        for (const std::string& text : *action.texts) {
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_TRUE(text.starts_with("$_You_I ")) << text;
            EXPECT_GE(text.size(), 47u) << text;
            EXPECT_LE(text.size(), 140u) << text;
            // Together with the count of unnamed texts this leaves two cases for a text: the star
            // appears once or not at all.
            EXPECT_LE(Occurrences(text, "$_celebrity"), 1u) << text;
            unnamed += !engine::Contains(text, "$_celebrity");
            for (const std::string& token : PlaceholdersIn(text))
                EXPECT_TRUE(allowed.contains(token)) << token << " in " << text;
            for (const bool isStory : {false, true}) {
                // The conversion settles the player's words, and the star's name goes in
                // afterwards, as no person is passed here. Anything still starting with "$_" after
                // both steps would be seen by the player.
                const std::string filled = engine::Replace(
                    TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, text), "$_celebrity", "Nova Reyes");
                EXPECT_THAT(filled, Not(HasSubstr("$_"))) << text;
                EXPECT_TRUE(filled.starts_with(isStory ? "I " : "You ")) << filled;
            }
        }
        EXPECT_EQ(unnamed, nameless.contains(action.name) ? nameless.at(action.name) : 0) << action.name;
    }
    // The allowed set has no "$_yourself_myself", so this reflexive is made of "$_your_my"
    // followed directly by "self": "my" gives "myself" in the log and "your" gives "yourself" in
    // the popup.
    const std::string routine = Famous::PostThemeTexts_InteractionFamousPerson_Like[0];
    EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, routine), HasSubstr("lied to myself"));
    EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, routine), HasSubstr("lied to yourself"));
}

TEST(SocialMediaInteractionTexts, FamousPersonRepliesSpeakOfTheStar)
{
    PlayerAged(25);
    const engine::TextTable& replies = Famous::SocialMediaCelebrityReplies;
    ASSERT_EQ(replies.size(), 49u);
    EXPECT_EQ(DistinctCount(replies), 49u);
    // Here "$_NAME" stands for the star. It is filled by plain replacement after the conversion,
    // with no relation passed as there is for direct messages.
    const std::set<std::string> allowed = {"$_NAME", "$_you_me", "$_your_my"};
    int namingThePlayer = 0;
    for (const std::string& reply : replies) {
        EXPECT_TRUE(reply.starts_with("$_NAME ")) << reply;
        EXPECT_EQ(Occurrences(reply, "$_NAME"), 1u) << reply;
        EXPECT_GE(reply.size(), 27u) << reply;
        EXPECT_LE(reply.size(), 60u) << reply;
        const auto tokens = PlaceholdersIn(reply);
        for (const std::string& token : tokens)
            EXPECT_TRUE(allowed.contains(token)) << token << " in " << reply;
        // The set holds distinct tokens and "$_NAME" is in each reply, so a second token means
        // that the reply also speaks of the player. Four of the 49 do.
        namingThePlayer += tokens.size() > 1;
        const std::string shown =
            engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, reply), "$_NAME", "Nova Reyes");
        const std::string story =
            engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, reply), "$_NAME", "Nova Reyes");
        EXPECT_TRUE(shown.starts_with("Nova Reyes ")) << shown;
        // Joining the two voices lets one search cover both, and a leftover in either one fails.
        EXPECT_THAT(shown + story, Not(HasSubstr("$_"))) << reply;
    }
    EXPECT_EQ(namingThePlayer, 4);
}

// Flirting is for adults about adults; the other actions are open from 13.
TEST(SocialMediaInteractionTexts, FamousPersonTextsSuitTheAgesThatCanUseThem)
{
    for (const Option& option : OptionsOf(InteractionType::SocialMedia_Famous)) {
        const auto* action = Famous::Find(option.name);
        ASSERT_NE(action, nullptr) << option.name;
        // Titles and texts go through the same check, against the one list that the option's flag
        // picks.
        for (const auto* table : {action->titles, action->texts})
            for (const std::string& entry : *table)
                EXPECT_FALSE(MentionsAny(entry, option.adultsOnly ? NotForAdultTables : NotForYoungPlayers)) << entry;
    }
    // Replies and refusals belong to no single action, so they are held to the list for young
    // players even though one action is for adults.
    for (const auto* table : {&Famous::SocialMediaCelebrityReplies, &Famous::SocialMediaCelebrityNoResponseShort})
        for (const std::string& entry : *table)
            EXPECT_FALSE(MentionsAny(entry, NotForYoungPlayers)) << entry;
}

// The categories follow the options; an index from outside the list falls to the last one, as the reader's does.
TEST(SocialMediaInteractionTexts, PromotionCategoriesFollowTheOptions)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_Promotion);
    const auto& categories = PromotionTextsByCategory();
    ASSERT_EQ(categories.size(), 18u);
    ASSERT_EQ(options.size(), categories.size());
    for (size_t index = 0; index < categories.size(); ++index) {
        EXPECT_EQ(categories[index].label, options[index].name);
        // The index is passed as a signed number because negative values are accepted too. Each
        // valid one must give the element itself, at the same address as in the list.
        EXPECT_EQ(&PromotionTextsAt(static_cast<long long>(index)), &categories[index]);
    }
    EXPECT_EQ(PromotionTextsAt(3).products, &Promotion::Product_FashionAndStyle);
    // With 18 categories the last index is 17, so 18 is the first value past the end; -1 and 1000
    // try the other side and a far miss. All three give the texts of the dating app.
    for (const long long outside : {-1LL, 18LL, 1000LL})
        EXPECT_EQ(PromotionTextsAt(outside).texts, &Promotion::PromotionTexts_DatingApp) << outside;
}

// In UTF-8 each byte of a non-ASCII character is 0x80 or higher, so one pass over the bytes is
// enough. Without the cast such bytes would be negative where char is signed, and the comparison
// would miss them.
bool IsAsciiOnly(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Titles and products are plain headlines and names; no entry stands twice anywhere in the holder.
TEST(SocialMediaInteractionTexts, PromotionTitlesAndProductsArePlainNames)
{
    // Titles, products and offers share this set, so an entry may not come back in another table
    // or another role.
    std::set<std::string> seen;
    int asking = 0;
    for (const std::string& title : Promotion::PromotionTitles) {
        EXPECT_TRUE(seen.insert(title).second) << title;
        EXPECT_TRUE(IsAsciiOnly(title)) << title;
        EXPECT_THAT(title, Not(HasSubstr("$_")));
        EXPECT_FALSE(title.ends_with('.')) << title;
        EXPECT_GE(title.size(), 10u) << title;
        EXPECT_LE(title.size(), 24u) << title;
        EXPECT_GE(Words(title), 2u) << title;
        EXPECT_LE(Words(title), 4u) << title;
        // The comparison adds 1 for a title that ends in a question mark; three of the twenty do.
        asking += title.ends_with('?');
    }
    EXPECT_EQ(Promotion::PromotionTitles.size(), 20u);
    EXPECT_EQ(asking, 3);
    // A few names hold an ampersand, a plus, a digit or an apostrophe.
    std::set<char> marks;
    for (const auto& category : PromotionTextsByCategory()) {
        EXPECT_EQ(category.products->size(), 20u) << category.label;
        for (const std::string& product : *category.products) {
            EXPECT_TRUE(seen.insert(product).second) << product;
            EXPECT_TRUE(IsAsciiOnly(product)) << product;
            EXPECT_THAT(product, Not(HasSubstr("$_")));
            EXPECT_GE(product.size(), 10u) << product;
            EXPECT_LE(product.size(), 33u) << product;
            // The last character has to be a letter or a digit, so a name carries no closing
            // punctuation into the offer it is put into.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(product.back()))) << product;
            // Digits are all stored as '0', so "Kit 7" and "Kit 24" leave the same single mark.
            // The set can then be compared below without listing the digits in use.
            for (const char c : product)
                if (c == '&' || c == '+' || c == '\'' || std::isdigit(static_cast<unsigned char>(c)))
                    marks.insert(std::isdigit(static_cast<unsigned char>(c)) ? '0' : c);
            size_t at = 0;
            // Visits the first character of each word. For "Glow Kit", at is 0 and then 5, and the
            // second search finds no space and ends the loop. Starting space at 0 only lets the
            // first round begin.
            for (size_t space = 0; space != std::string::npos; at = space + 1) {
                space = product.find(' ', at);
                const char first = product[at];
                // This also rules out a doubled space and an "&" or "+" standing alone, because
                // each would be the first character of a word. Such marks can only sit inside one.
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(first)) || std::isdigit(first)) << product;
            }
        }
        for (const std::string& text : *category.texts)
            EXPECT_TRUE(seen.insert(text).second) << text;
    }
    // Only these four marks are ever collected, so equality means that each of them occurs in at
    // least one product.
    EXPECT_EQ(marks, (std::set<char>{'&', '+', '0', '\''}));
}

// Every offer names its product once and reads whole in the popup; only the player's own opening is a voice token.
TEST(SocialMediaInteractionTexts, PromotionOffersNameTheirProductOnce)
{
    PlayerAged(22);
    // How many offers open with the player, by position in the category list. The array is read
    // with the category's index, so a new category needs its number here at the same place.
    const int openings[] = {6, 7, 7, 5, 5, 5, 6, 5, 5, 4, 4, 6, 5, 5, 5, 5, 5, 5};
    const std::set<std::string> allowed = {"$_PRODUCT", "$_You_I", "$_you_I", "$_you_me", "$_your_my"};
    const auto& categories = PromotionTextsByCategory();
    for (size_t index = 0; index < categories.size(); ++index) {
        const engine::TextTable& texts = *categories[index].texts;
        // Stops before the first offer is read, so texts[0] exists on the next line.
        ASSERT_EQ(texts.size(), 20u) << categories[index].label;
        EXPECT_TRUE(texts[0].starts_with("$_You_I ")) << categories[index].label;
        int opening = 0;
        for (const std::string& text : texts) {
            EXPECT_EQ(Occurrences(text, "$_PRODUCT"), 1u) << text;
            EXPECT_LE(Occurrences(text, "$_You_I"), 1u) << text;
            // An offer without the token is allowed, as some open in another way. Where the token
            // occurs it must be the first word, since its capital form suits the start of a
            // sentence.
            if (engine::Contains(text, "$_You_I")) {
                EXPECT_TRUE(text.starts_with("$_You_I ")) << text;
                ++opening;
            }
            for (const std::string& token : PlaceholdersIn(text))
                EXPECT_TRUE(allowed.contains(token)) << token << " in " << text;
            EXPECT_TRUE(text.ends_with('.') || text.ends_with('?')) << text;
            // Counted in characters, not bytes: a curly apostrophe is one here but three in
            // size(), which would make offers with typography look longer than they read.
            EXPECT_GE(engine::Utf8Length(text), 53) << text;
            EXPECT_LE(engine::Utf8Length(text), 93) << text;
            // Decoding first lets each character be judged whole. Beyond ASCII only the curly
            // apostrophe and the em dash pass, so an emoji or an ellipsis fails.
            for (const char32_t c : engine::DecodeUtf8(text))
                EXPECT_TRUE(c < 0x80 || c == U'’' || c == U'—') << text;
            // The category's first product stands in for the others. Their own shape is checked
            // where the names are tested.
            const std::string product = (*categories[index].products)[0];
            const std::string shown = engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, text),
                                                      "$_PRODUCT", product);
            EXPECT_THAT(shown, Not(HasSubstr("$_"))) << text;
            // Counting after the fill also catches an offer that already has the product's name
            // typed into it, which the count of tokens cannot show.
            EXPECT_EQ(Occurrences(shown, product), 1u) << shown;
            if (text.starts_with("$_You_I ")) {
                EXPECT_TRUE(shown.starts_with("You ")) << shown;
            }
        }
        EXPECT_EQ(opening, openings[index]) << categories[index].label;
    }
}

// About three offers in eight join two clauses with one dash set between spaces; none has two.
TEST(SocialMediaInteractionTexts, PromotionOffersJoinClausesWithOneDash)
{
    int joined = 0;
    for (const auto& category : PromotionTextsByCategory())
        for (const std::string& text : *category.texts) {
            EXPECT_LE(Occurrences(text, "—"), 1u) << text;
            // Each dash with spaces is also a plain dash, so equal counts mean that no dash
            // touches a word on either side.
            EXPECT_EQ(Occurrences(text, "—"), Occurrences(text, " — ")) << text;
            joined += engine::Contains(text, " — ") ? 1 : 0;
        }
    // The 18 categories hold 20 offers each, so this is 136 of 360.
    EXPECT_EQ(joined, 136);
}

// Only the dating app is for adults; the controversial offers, open from 13, sell nothing adult.
TEST(SocialMediaInteractionTexts, PromotionsSuitTheAgesThatCanTakeThem)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_Promotion);
    for (size_t index = 0; index < options.size(); ++index) {
        const auto& category = PromotionTextsByCategory()[index];
        // Checks both directions: the dating app must be marked for adults, and no other category
        // may be.
        EXPECT_EQ(options[index].adultsOnly, category.label == "Dating App") << category.label;
        for (const auto* table : {category.products, category.texts})
            for (const std::string& entry : *table)
                EXPECT_FALSE(MentionsAny(entry, options[index].adultsOnly ? NotForAdultTables : NotForYoungPlayers))
                    << entry;
    }
    // These two tables were already checked against the list for young players in the loop above.
    // This adds words that the shared list does not hold.
    for (const auto* table :
         {&Promotion::Product_ControversialProduct, &Promotion::PromotionTexts_ControversialProduct})
        for (const std::string& entry : *table)
            EXPECT_FALSE(MentionsAny(entry, {"adult", "adults", "sexual", "erotic", "explicit", "dating"})) << entry;
}

// A row that borrows from the real tables. The name and the pointers refer to storage owned
// elsewhere, so copying a row copies no text.
struct CreatorAction {
    std::string_view name;
    const engine::TextTable* titles;
    const engine::TextTable* texts;
    const engine::TextTable* reactions;
};

const std::vector<CreatorAction>& CreatorActions()
{
    // Built at the first call and then kept, so references to it stay valid between tests. The
    // order is that of VideoCreatorActions, which the tests that split the list at index 11 depend
    // on.
    static const std::vector<CreatorAction> actions = [] {
        std::vector<CreatorAction> all;
        for (const VideoCreatorAction& action : VideoCreatorActions())
            all.push_back({action.name, action.titles, action.texts, action.reactions});
        return all;
    }();
    return actions;
}

// What each action towards a video creator holds: counts, whether its reactions open with the silent line, and
// how many titles name nobody.
struct CreatorCounts {
    std::string_view name;
    size_t titles, texts, reactions;
    // True means that the silent line stands first and nowhere else in the reactions; false means
    // that it does not occur at all.
    bool silentFirst;
    int namelessTitles;
};
// Rows are found by name, so their order here does not matter. An action without a row stops the
// test of the counts.
const CreatorCounts CreatorExpectations[] = {
    {"Ask To Play Tovrenna", 40, 20, 19, false, 0},
    {"Callout", 20, 20, 21, true, 0},
    {"Collab Request", 20, 20, 21, true, 1},
    {"Comment", 20, 20, 21, true, 0},
    {"Compliment", 20, 20, 20, true, 0},
    {"Cringe Quote", 20, 20, 21, true, 0},
    {"Cringe Reply", 20, 20, 21, true, 0},
    {"Defend", 20, 19, 20, true, 0},
    {"Expose", 20, 19, 20, true, 0},
    {"Fan Post", 20, 20, 20, true, 0},
    {"Flirt", 20, 20, 20, true, 0},
    {"Like", 20, 20, 20, true, 3},
    {"Meme Them", 20, 20, 21, true, 0},
    {"Reconcile", 20, 20, 21, true, 0},
    {"Roast", 20, 20, 20, true, 0},
    {"Shoutout", 20, 20, 21, true, 0},
    {"Stalk", 20, 19, 20, true, 0},
    {"Start Beef", 20, 20, 21, true, 0},
    {"Troll", 20, 20, 20, true, 0},
    {"Fan Art", 20, 20, 20, true, 0},
    {"Simp", 20, 20, 19, false, 0},
    {"Support Statement", 20, 20, 19, false, 0},
};

// Returns a pointer into the table above, or null for an unknown name. The name has to match
// exactly, case and spaces included.
const CreatorCounts* ExpectationsFor(std::string_view name)
{
    for (const CreatorCounts& counts : CreatorExpectations)
        if (counts.name == name)
            return &counts;
    return nullptr;
}

TEST(SocialMediaInteractionTexts, CreatorTablesKeepTheirCountsAndSilentLine)
{
    for (const CreatorAction& action : CreatorActions()) {
        const CreatorCounts* counts = ExpectationsFor(action.name);
        ASSERT_NE(counts, nullptr) << action.name;
        EXPECT_EQ(action.titles->size(), counts->titles) << action.name;
        EXPECT_EQ(action.texts->size(), counts->texts) << action.name;
        EXPECT_EQ(action.reactions->size(), counts->reactions) << action.name;
        EXPECT_EQ(DistinctCount(*action.texts), action.texts->size()) << action.name;
        EXPECT_EQ(DistinctCount(*action.reactions), action.reactions->size()) << action.name;
        // Counts over the whole table, so a second copy of the silent line further down fails even
        // when the first one is in its place.
        const auto silent =
            std::count(action.reactions->begin(), action.reactions->end(), "$_YOUTUBER had no reaction.");
        EXPECT_EQ(silent, counts->silentFirst ? 1 : 0) << action.name;
        if (counts->silentFirst) {
            EXPECT_EQ(action.reactions->front(), "$_YOUTUBER had no reaction.") << action.name;
        }
    }
}

// A title is shown with the creator's name put in and nothing else changed.
TEST(SocialMediaInteractionTexts, CreatorTitlesCarryOnlyTheCreatorsName)
{
    for (const CreatorAction& action : CreatorActions()) {
        const engine::TextTable& titles = *action.titles;
        int nameless = 0;
        for (const std::string& title : titles) {
            EXPECT_FALSE(title.ends_with('.')) << title;
            EXPECT_GE(Words(title), 2u) << title;
            EXPECT_LE(Words(title), 9u) << title;
            for (const std::string& token : PlaceholdersIn(title))
                EXPECT_EQ(token, "$_YOUTUBER") << title;
            // Adds one for a title that does not name the creator. The quota is 0 except for
            // "Collab Request" with 1 and "Like" with 3.
            nameless += !engine::Contains(title, "$_YOUTUBER");
        }
        EXPECT_EQ(nameless, ExpectationsFor(action.name)->namelessTitles) << action.name;
        if (action.name == "Ask To Play Tovrenna") {
            EXPECT_EQ(titles[0], "Begged $_YOUTUBER to Play Tovrenna");
            // The first title comes back at index 20, so the 40 titles are 39 distinct ones. The
            // other actions may not repeat a title.
            EXPECT_EQ(titles[20], titles[0]);
            EXPECT_EQ(DistinctCount(titles), 39u);
            // The token runs straight into the next word here. The fill is a plain text
            // replacement, so it needs no word boundary, and the space in the name stays even
            // inside the hashtag.
            const auto hashtag =
                std::find(titles.begin(), titles.end(), "Started a Movement: #$_YOUTUBERPlaysTovrenna");
            ASSERT_NE(hashtag, titles.end());
            EXPECT_EQ(engine::Replace(*hashtag, "$_YOUTUBER", "Pixel Pete"),
                      "Started a Movement: #Pixel PetePlaysTovrenna");
        } else {
            EXPECT_EQ(DistinctCount(titles), titles.size()) << action.name;
        }
    }
}

// The first eleven actions keep their lines within their own lengths in words, a dash between spaces not counted.
TEST(SocialMediaInteractionTexts, CreatorLinesOfTheFirstElevenKeepTheirLengths)
{
    // Both ends are allowed values.
    struct Range {
        size_t low, high;
    };
    struct Lengths {
        std::string_view name;
        Range titles, texts, reactions;
    };
    const Lengths lengths[] = {
        {"Ask To Play Tovrenna", {4, 9}, {11, 20}, {6, 13}},
        {"Callout", {2, 4}, {13, 20}, {4, 14}},
        {"Collab Request", {3, 7}, {11, 15}, {4, 16}},
        {"Comment", {4, 6}, {10, 16}, {4, 11}},
        {"Compliment", {2, 6}, {10, 15}, {4, 12}},
        {"Cringe Quote", {3, 7}, {12, 17}, {4, 12}},
        {"Cringe Reply", {4, 7}, {10, 16}, {4, 11}},
        {"Defend", {3, 6}, {11, 15}, {4, 11}},
        {"Expose", {2, 7}, {10, 17}, {4, 11}},
        {"Fan Post", {2, 6}, {11, 15}, {4, 13}},
        {"Flirt", {3, 6}, {9, 18}, {4, 12}},
    };
    // Words counts a dash between spaces as a word, so those are taken off again: "a — b" gives 3
    // - 1 = 2.
    const auto wordsOf = [](const std::string& line) { return Words(line) - Occurrences(line, " — "); };
    const auto& actions = CreatorActions();
    for (size_t index = 0; index < std::size(lengths); ++index) {
        const Lengths& expected = lengths[index];
        // The ranges are paired with the actions by index, so a changed order has to stop the test
        // before lines are measured against another action's ranges.
        ASSERT_EQ(actions[index].name, expected.name);
        const std::pair<const engine::TextTable*, Range> tables[] = {{actions[index].titles, expected.titles},
                                                                     {actions[index].texts, expected.texts},
                                                                     {actions[index].reactions, expected.reactions}};
        for (const auto& [table, range] : tables)
            for (const std::string& line : *table) {
                EXPECT_GE(wordsOf(line), range.low) << line;
                EXPECT_LE(wordsOf(line), range.high) << line;
            }
    }
}

// A title of the last eleven actions heads the player's act without a subject; only a stalker, a simp and a
// feud-starter speak of the player with a fixed "My", "Myself" or "Your".
TEST(SocialMediaInteractionTexts, CreatorTitlesOfTheLastElevenHeadThePlayersAct)
{
    // The titles of these three actions may use the pronouns below; the other eight of the last
    // eleven may not.
    const std::set<std::string_view> speakOfThePlayer = {"Stalk", "Simp", "Start Beef"};
    const std::set<std::string> pronouns = {"My", "Myself", "Your", "Me", "I"};
    // Verbs that would make the creator the one who acts when they come right after the name, as
    // in "$_YOUTUBER Got". They are matched with their capital, as a title writes them.
    const std::set<std::string> creatorDoes = {"Got", "Became", "Catches", "Deserves", "Met",
                                               "Is",  "Owns",   "Can",     "Has"};
    const auto& actions = CreatorActions();
    ASSERT_EQ(actions.size(), 22u);
    // Skips the first eleven. The assertion above makes sure that the list is long enough for this
    // step.
    for (auto action = actions.begin() + 11; action != actions.end(); ++action)
        for (const std::string& title : *action->titles) {
            std::vector<std::string> words;
            for (std::string_view rest = title; !rest.empty();) {
                const size_t space = rest.find(' ');
                words.emplace_back(rest.substr(0, space));
                // Moves past the space to the next word. After the last word no space is found,
                // the rest becomes empty and the loop ends; substr(space + 1) would wrap round to
                // 0 there and start over.
                rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            }
            if (!speakOfThePlayer.contains(action->name)) {
                for (const std::string& word : words)
                    EXPECT_FALSE(pronouns.contains(word)) << title;
            }
            // The length is tested first because a title of one word has no words[1]. Only the
            // opening counts, so the creator's name may stand anywhere later in the title.
            const bool creatorIsSubject =
                words.size() > 1 && words[0] == "$_YOUTUBER" && creatorDoes.contains(words[1]);
            EXPECT_FALSE(creatorIsSubject) << title;
        }
}

// Every line opens on what the creator posted, then the player; both it and the reaction read whole in each voice.
TEST(SocialMediaInteractionTexts, CreatorLinesAndReactionsReadWholeInBothVoices)
{
    PlayerAged(24);
    const std::set<std::string> textTokens = {"$_YOUTUBER", "$_you_I", "$_your_my", "$_you_me"};
    for (const CreatorAction& action : CreatorActions()) {
        const engine::TextTable& texts = *action.texts;
        // The first three entries are tied to these subjects by position, so sorting or inserting
        // lines at the top of a table fails here.
        EXPECT_THAT(texts[0], HasSubstr("latest video")) << action.name;
        EXPECT_THAT(texts[1], HasSubstr("newest upload")) << action.name;
        EXPECT_THAT(texts[2], HasSubstr("post")) << action.name;
        for (const std::string& text : texts) {
            EXPECT_TRUE(text.starts_with("After watching $_YOUTUBER’s ") ||
                        text.starts_with("After seeing $_YOUTUBER’s ") ||
                        text.starts_with("After checking $_YOUTUBER’s "))
                << text;
            // The comma and the lower-case token mark the point where the creator's part ends and
            // the player's begins. The test of the shared openings cuts its lines at this same
            // marker.
            EXPECT_THAT(text, HasSubstr(", $_you_I ")) << text;
            // A line of this action may take the player as subject more than once, so it is left
            // out of the exact count; the check above still requires the token once.
            if (action.name != "Simp") {
                EXPECT_EQ(Occurrences(text, "$_you_I"), 1u) << "the player is the subject once: " << text;
            }
            EXPECT_TRUE(text.ends_with('.') || text.ends_with('?') || text.ends_with("’")) << text;
            for (const std::string& token : PlaceholdersIn(text))
                EXPECT_TRUE(textTokens.contains(token)) << token << " in " << text;
        }
        for (const std::string& reaction : *action.reactions) {
            EXPECT_TRUE(reaction.starts_with("$_YOUTUBER ")) << reaction;
            EXPECT_GE(Words(reaction), 4u) << reaction;
            EXPECT_LE(Words(reaction), 16u) << reaction;
            for (const std::string& token : PlaceholdersIn(reaction))
                EXPECT_TRUE(textTokens.contains(token)) << token << " in " << reaction;
        }
        for (const auto* table : {action.texts, action.reactions})
            for (const std::string& entry : *table)
                for (const bool isStory : {false, true}) {
                    const std::string filled =
                        engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry),
                                        "$_YOUTUBER", "Pixel Pete");
                    EXPECT_THAT(filled, Not(HasSubstr("$_"))) << entry;
                    EXPECT_THAT(filled, HasSubstr("Pixel Pete")) << entry;
                    // The address of the table tells lines from reactions. A line begins with
                    // "After " in both voices, because the player comes only after the comma.
                    EXPECT_TRUE(filled.starts_with(table == action.texts ? "After " : "Pixel Pete ")) << filled;
                }
    }
}

// Flirting and simping are for adults about adults; everything else is open from 13.
TEST(SocialMediaInteractionTexts, CreatorTextsSuitTheAgesThatCanUseThem)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_InteractWithYouTubers);
    for (const CreatorAction& action : CreatorActions()) {
        // The option is looked up by name for its age flag, so this test does not depend on the
        // order of the two lists. A missing option gives the end iterator, which must not be read.
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& each) { return each.name == action.name; });
        ASSERT_NE(option, options.end()) << action.name;
        for (const auto* table : {action.titles, action.texts, action.reactions})
            for (const std::string& entry : *table)
                EXPECT_FALSE(MentionsAny(entry, option->adultsOnly ? NotForAdultTables : NotForYoungPlayers)) << entry;
    }
}

TEST(SocialMediaInteractionTexts, CreatorLinesSpeakToThePlayerInThePopupAndAsThePlayerInTheLog)
{
    const std::string text = Creator::Texts_InteractionWithYouTuber_Comment[8];
    const std::string reaction = Creator::Texts_InteractionWithYouTuber_Comment_Reactions[1];
    // Does the two steps in the order of the tests above: the voice first, then the creator's
    // name.
    const auto fill = [](bool isStory, const std::string& entry) {
        return engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry), "$_YOUTUBER",
                               "Pixel Pete");
    };
    EXPECT_EQ(fill(false, text),
              "After watching Pixel Pete’s latest challenge, you wrote that the ending had surprised you "
              "completely.");
    // The popup says "you" both for the subject and for the object. The log needs "I" in one place
    // and "me" in the other, so only this sentence shows that each token sits in its right role.
    EXPECT_EQ(fill(true, text),
              "After watching Pixel Pete’s latest challenge, I wrote that the ending had surprised me "
              "completely.");
    EXPECT_EQ(fill(false, reaction), "Pixel Pete liked your comment.");
    EXPECT_EQ(fill(true, reaction), "Pixel Pete liked my comment.");
}

// The twenty-two actions follow the options, each found by its own name: "Fan Art" is the twentieth.
TEST(SocialMediaInteractionTexts, CreatorActionsFollowTheOptions)
{
    const OptionTable& options = OptionsOf(InteractionType::SocialMedia_InteractWithYouTubers);
    const auto& actions = VideoCreatorActions();
    ASSERT_EQ(actions.size(), 22u);
    ASSERT_EQ(options.size(), actions.size());
    for (size_t index = 0; index < actions.size(); ++index) {
        EXPECT_EQ(actions[index].name, options[index].name);
        // The lookup must return the element of the list itself, so the addresses are compared and
        // not just the names.
        EXPECT_EQ(VideoCreatorActionNamed(options[index].name), &actions[index]);
    }
    EXPECT_EQ(VideoCreatorActionNamed("Fan Art")->titles, &Creator::Titles_InteractionWithYouTuber_FanArt);
    EXPECT_EQ(VideoCreatorActionNamed("Support Statement")->reactions,
              &Creator::Texts_InteractionWithYouTuber_SupportStatement_Reactions);
    // Neither the joined spelling nor the lower-case one is accepted; the name has to be exactly
    // the option's.
    EXPECT_EQ(VideoCreatorActionNamed("FanArt"), nullptr);
    EXPECT_EQ(VideoCreatorActionNamed("fan art"), nullptr);
}

// The last eleven share one sequence of openings, entry by entry, and name the player again only where noted.
TEST(SocialMediaInteractionTexts, CreatorLinesOfTheLastElevenFollowOneSequence)
{
    // Takes what stands before the player's part. If the marker is missing, find gives npos and
    // the whole text is returned, which then differs from the shared opening and fails.
    const auto opening = [](const std::string& text) { return text.substr(0, text.find(", $_you_I ")); };
    const engine::TextTable& like = Creator::Texts_InteractionWithYouTuber_Like;
    int againByPossessive = 0, againBySubject = 0;
    for (size_t index = 11; index < VideoCreatorActions().size(); ++index) {
        const auto& action = VideoCreatorActions()[index];
        int namingTwice = 0;
        for (size_t entry = 0; entry < action.texts->size(); ++entry) {
            const std::string& text = (*action.texts)[entry];
            // One table is the model for the rest. An action with 19 texts simply stops one entry
            // earlier, so its lines must keep the same positions as the first 19 of the model.
            EXPECT_EQ(opening(text), opening(like[entry])) << text;
            EXPECT_TRUE(text.ends_with('.')) << text;
            EXPECT_GE(engine::Utf8Length(text), 68) << text;
            EXPECT_LE(engine::Utf8Length(text), 115) << text;
            namingTwice += Occurrences(text, "$_YOUTUBER") == 2;
            // This sum and the next run over all eleven actions and are checked after the loop,
            // while namingTwice starts anew for each action.
            againByPossessive += engine::Contains(text, "$_your_my");
            againBySubject += Occurrences(text, "$_you_I") == 2;
        }
        // In these two actions one line names the creator a second time; in the other nine no line
        // does.
        const bool namesTwiceOnce = action.name == "Shoutout" || action.name == "Troll";
        EXPECT_EQ(namingTwice, namesTwiceOnce ? 1 : 0) << action.name;
        for (const std::string& title : *action.titles) {
            EXPECT_GE(engine::Utf8Length(title), 18) << title;
            EXPECT_LE(engine::Utf8Length(title), 47) << title;
        }
        for (const std::string& reaction : *action.reactions) {
            EXPECT_GE(engine::Utf8Length(reaction), 27) << reaction;
            EXPECT_LE(engine::Utf8Length(reaction), 95) << reaction;
        }
    }
    EXPECT_EQ(againByPossessive, 2);
    EXPECT_EQ(againBySubject, 3);
    EXPECT_THAT(like[0], HasSubstr("stayed silent"));
    // The last of the 19 stalking lines has index 18, so it is set against the model's entry 18.
    // The first 40 bytes lie in the part about the creator's post.
    EXPECT_EQ(Creator::Texts_InteractionWithYouTuber_Stalk.back().substr(0, 40), like[18].substr(0, 40));
    int stalkNamingThePlayer = 0;
    // A reaction counts once even if it holds both tokens, because the two tests are joined with
    // "or" before the result is added.
    for (const std::string& reaction : Creator::Texts_InteractionWithYouTuber_Stalk_Reactions)
        stalkNamingThePlayer += engine::Contains(reaction, "$_you_me") || engine::Contains(reaction, "$_your_my");
    EXPECT_EQ(stalkNamingThePlayer, 6);
}

// "$_you_me" is the player as an object: in the story log it reads "me", which cannot start a clause, and
// "$_you_I" reads "I", which cannot follow a preposition.
TEST(SocialMediaInteractionTexts, ThePlayersPlaceholdersFitTheirGrammaticalRole)
{
    // Finds "me" used as a subject, either after "that", "if" or "whether", or before a verb such
    // as "had" or "would" with an optional "alone" between. "whether me" and " me alone would"
    // match, while "surprised me completely" does not.
    const std::regex meAsSubject(
        R"(\b(that|if|whether) me\b| me (alone )?(had|would|was|were|should|could|needed|did)\b)");
    // Finds "I" right after a preposition, as in "wrote to I". The closing word boundary keeps "to
    // It" from matching, and the capital has to be there.
    const std::regex iAsObject(R"(\b(to|at|with|for|from|by|of) I\b)");
    // Collects the tables whose entries are sentences with the player's tokens. Titles and product
    // names stay out. A new group of texts has to be added here to be covered.
    std::vector<const engine::TextTable*> tables = {&Messages::DirectMessagesReplies,
                                                    &Famous::SocialMediaCelebrityReplies};
    for (const auto& kind : Messages::Kinds())
        tables.push_back(kind.texts);
    for (const auto& action : Famous::Actions())
        tables.push_back(action.texts);
    for (const auto& category : PromotionTextsByCategory())
        tables.push_back(category.texts);
    for (const auto& action : VideoCreatorActions()) {
        tables.push_back(action.texts);
        tables.push_back(action.reactions);
    }
    for (const auto* table : tables)
        for (const std::string& entry : *table) {
            // Only the log can show the mistake. In the popup the subject and the object are both
            // "you", so a wrong token reads correctly there.
            const std::string story = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, entry);
            EXPECT_FALSE(std::regex_search(story, meAsSubject)) << story;
            EXPECT_FALSE(std::regex_search(story, iAsObject)) << story;
        }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
