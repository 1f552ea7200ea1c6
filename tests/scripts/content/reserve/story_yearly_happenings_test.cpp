/*
 * Checks the story lists of yearly happenings against a table that gives each list's row count,
 * the relation it speaks of and the way it opens. Three tests walk that table to check row form,
 * lengths and opening rows, and a fourth looks for chosen rows and recurring jokes. The remaining
 * tests deal with the one row that carries a currency symbol, whose text is settled by the
 * character current when the lists are first read. As that can happen only once in a process, they
 * run in child processes and report their result through the exit code.
 */
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/content/reserve/story_yearly_happenings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Story = StoryYearlyHappenings;

// How a relation list opens: the full stock of eight rows, the same with a visit or a talk about toys in row 7,
// or the mother's six rows for the youngest bands.
enum class Opening { Stock, Visit, Toys, MotherYoung, None };

// One row of the table: where to read a list and what it must look like. Relation and Start belong
// together, since the lists without a relation word are also those marked None and skip the
// opening check.
struct ExpectedList {
    // Mostly a label for failure messages, but "MyHappenings" is also compared by the row test to
    // switch on its rule that rows start with "I ". Renaming that entry would silently turn the
    // rule off.
    std::string Name;
    // Only an address is kept, so building the table reads no list. The rows are fetched when a
    // test calls through the pointer.
    const Story::List* Read;
    // An exact count. Adding or removing a story row means changing this number and also the total
    // of 1164 in the row test.
    size_t Rows;
    // Lower case, because it is placed straight after "My " to build the expected sentences, as in
    // "My friend had a bad day yesterday."
    std::string Relation;
    Opening Start;
};

const std::vector<ExpectedList>& Lists()
{
    // Built on the first call and shared by the tests afterwards, so callers may hold the returned
    // reference.
    static const std::vector<ExpectedList> lists = {
        {"MyHappenings", &Story::MainStoryEveryYearMyHappenings, 86, "", Opening::None},
        {"Thoughts", &Story::MainStoryEveryYearThoughts, 65, "", Opening::None},
        {"Friends_Age0_3", &Story::MainStoryEveryYearHappeningsFriends_Age0_3, 31, "friend", Opening::Visit},
        {"Friends_Age4_15", &Story::MainStoryEveryYearHappeningsFriends_Age4_15, 30, "friend", Opening::Stock},
        {"Friends_Age16_30", &Story::MainStoryEveryYearHappeningsFriends_Age16_30, 30, "friend", Opening::Stock},
        {"Friends_Age31_60", &Story::MainStoryEveryYearHappeningsFriends_Age31_60, 61, "friend", Opening::Stock},
        {"Friends_Age61_100", &Story::MainStoryEveryYearHappeningsFriends_Age61_100, 33, "friend", Opening::Stock},
        {"Father_Age0_3", &Story::MainStoryEveryYearHappeningsFather_Age0_3, 36, "father", Opening::Stock},
        {"Father_Age4_15", &Story::MainStoryEveryYearHappeningsFather_Age4_15, 42, "father", Opening::Stock},
        {"Father_Age16_30", &Story::MainStoryEveryYearHappeningsFather_Age16_30, 38, "father", Opening::Stock},
        {"Father_Age31_60", &Story::MainStoryEveryYearHappeningsFather_Age31_60, 53, "father", Opening::Stock},
        {"Father_Age61_100", &Story::MainStoryEveryYearHappeningsFather_Age61_100, 44, "father", Opening::Stock},
        {"Mother_Age0_3", &Story::MainStoryEveryYearHappeningsMother_Age0_3, 28, "mother", Opening::MotherYoung},
        {"Mother_Age4_15", &Story::MainStoryEveryYearHappeningsMother_Age4_15, 29, "mother", Opening::MotherYoung},
        {"Mother_Age16_30", &Story::MainStoryEveryYearHappeningsMother_Age16_30, 31, "mother", Opening::Stock},
        {"Mother_Age31_60", &Story::MainStoryEveryYearHappeningsMother_Age31_60, 51, "mother", Opening::Stock},
        {"Mother_Age61_100", &Story::MainStoryEveryYearHappeningsMother_Age61_100, 52, "mother", Opening::Stock},
        {"Sister_Age0_3", &Story::MainStoryEveryYearHappeningsSister_Age0_3, 37, "sister", Opening::Toys},
        {"Sister_Age4_15", &Story::MainStoryEveryYearHappeningsSister_Age4_15, 39, "sister", Opening::Stock},
        {"Sister_Age16_30", &Story::MainStoryEveryYearHappeningsSister_Age16_30, 40, "sister", Opening::Stock},
        {"Sister_Age31_60", &Story::MainStoryEveryYearHappeningsSister_Age31_60, 38, "sister", Opening::Stock},
        {"Sister_Age61_100", &Story::MainStoryEveryYearHappeningsSister_Age61_100, 44, "sister", Opening::Stock},
        {"Brother_Age_0_3", &Story::MainStoryEveryYearHappeningsBrother_Age_0_3, 46, "brother", Opening::Stock},
        {"Brother_Age_4_15", &Story::MainStoryEveryYearHappeningsBrother_Age_4_15, 44, "brother", Opening::Stock},
        {"Brother_Age_16_30", &Story::MainStoryEveryYearHappeningsBrother_Age_16_30, 45, "brother", Opening::Stock},
        {"Brother_Age_31_60", &Story::MainStoryEveryYearHappeningsBrother_Age_31_60, 45, "brother", Opening::Stock},
        {"Brother_Age_61_100", &Story::MainStoryEveryYearHappeningsBrother_Age_61_100, 46, "brother", Opening::Stock},
    };
    return lists;
}

// Comes before the currency symbol and "5." in row 43 of the brother list for ages 16 to 30. It
// must match the row letter for letter, and the blank at its end is part of the expected text.
const std::string BusinessOpening = "My brother and I started a business the other day. So far, its made ";

// Gives the end of row 7 for lists with the stock opening, so "father" leads to "My father called
// me yesterday, we had a great conversation about house chores." A relation not named here falls
// through to "cars", which in the table is the brother.
std::string Topic(const std::string& relation)
{
    if (relation == "friend")
        return "trendy music";
    if (relation == "father")
        return "house chores";
    if (relation == "mother")
        return "fast food";
    if (relation == "sister")
        return "guys";
    return "cars";
}

TEST(StoryYearlyHappenings, EveryListHoldsItsRowsOnceEachAsShortPlainSentences)
{
    size_t total = 0;
    for (const auto& list : Lists()) {
        SCOPED_TRACE(list.Name);
        const auto lines = (*list.Read)();
        // Stops the whole test on a wrong count, so the total at the end is compared only when
        // each list had its expected length.
        ASSERT_EQ(lines.size(), list.Rows);
        total += lines.size();
        std::set<std::string_view> seen;
        size_t aboutRelation = 0;
        for (size_t row = 0; row < lines.size(); ++row) {
            const auto line = lines[row];
            SCOPED_TRACE(row);
            // The insert reports false for a text already in the set, which catches a row repeated
            // within one list. The set is new for each list, so the same sentence may stand in two
            // lists.
            EXPECT_TRUE(seen.insert(line).second) << line;
            EXPECT_GE(line.size(), 9u) << line;
            EXPECT_LE(line.size(), 116u) << line;
            // Bytes outside printable ASCII fail, as do the characters that open a tag or a
            // placeholder. The currency row passes through here too, so a character with a pound
            // or euro symbol must not be set in this process before the first read.
            for (const char c : line)
                EXPECT_TRUE(c >= ' ' && c <= '~' && c != '<' && c != '{' && c != '%') << line;
            EXPECT_NE(line.front(), ' ') << line;
            EXPECT_TRUE(line.ends_with('.') || line.ends_with('!') || line.ends_with('?')) << line;
            if (list.Name == "MyHappenings") {
                EXPECT_TRUE(line.starts_with("I ")) << line;
            }
            // Only the start is compared, so "My brother and I" counts as a row about the brother
            // as well.
            if (!list.Relation.empty() && line.starts_with("My " + list.Relation))
                ++aboutRelation;
        }
        if (!list.Relation.empty()) {
            // At least nine rows in ten must open with the relation, written as a product to stay
            // in whole numbers. For a list of 31 rows the right side is 279, so 28 rows are needed
            // and three may start differently.
            EXPECT_GE(aboutRelation * 10, lines.size() * 9);
        }
    }
    EXPECT_EQ(total, 1164u);
}

// The row test only sets limits of 9 and 116. Here both must be reached by some row, so the limits
// can't become looser than the texts.
TEST(StoryYearlyHappenings, TheShortestRowHasNineCharactersAndTheLongestOneHundredAndSixteen)
{
    // Starts at the largest value so that the first row read replaces it.
    size_t shortest = SIZE_MAX;
    size_t longest = 0;
    for (const auto& list : Lists())
        for (const auto line : (*list.Read)()) {
            shortest = std::min(shortest, line.size());
            longest = std::max(longest, line.size());
        }
    EXPECT_EQ(shortest, 9u);
    EXPECT_EQ(longest, 116u);
}

TEST(StoryYearlyHappenings, RelationListsOpenWithTheStockRows)
{
    for (const auto& list : Lists()) {
        if (list.Start == Opening::None)
            continue;
        SCOPED_TRACE(list.Name);
        const auto lines = (*list.Read)();
        const std::string my = "My " + list.Relation;
        const std::string talk = my + " called me yesterday, we had a great conversation about ";
        // These rows are the stock opening without row 1, the unanswered call, and row 3, the
        // surprise. The others move up, so the talk about fast food stands in row 5 instead of row
        // 7, and the stock checks below must be skipped.
        if (list.Start == Opening::MotherYoung) {
            const std::vector<std::string> six = {
                my + " had a bad day yesterday.",    my + " had me walking on my hands.",
                my + " got tired of talking to me.", my + " wanted to talk to me.",
                my + " did not call me yesterday.",  talk + "fast food."};
            for (size_t row = 0; row < six.size(); ++row)
                EXPECT_EQ(lines[row], six[row]);
            continue;
        }
        EXPECT_EQ(lines[0], my + " had a bad day yesterday.");
        EXPECT_EQ(lines[1], my + " called me, but I didn't answer.");
        EXPECT_EQ(lines[2], my + " had me walking on my hands.");
        // Only the beginning is fixed, which leaves each list free to name its own surprise.
        EXPECT_TRUE(lines[3].starts_with(my + " surprised me with a ")) << lines[3];
        EXPECT_EQ(lines[4], my + " got tired of talking to me.");
        EXPECT_EQ(lines[5], my + " wanted to talk to me.");
        EXPECT_EQ(lines[6], my + " did not call me yesterday.");
        if (list.Start == Opening::Stock) {
            EXPECT_EQ(lines[7], talk + Topic(list.Relation) + ".");
        } else if (list.Start == Opening::Toys) {
            EXPECT_EQ(lines[7], talk + "toys.");
        } else {
            EXPECT_TRUE(lines[7].starts_with(my + " came round to visit")) << lines[7];
        }
    }
}

TEST(StoryYearlyHappenings, TellingRowsAndRunningJokesArePresent)
{
    // Looks for a whole row equal to the text, so a changed full stop is enough to fail. The joke
    // search further down looks for a phrase inside a row instead.
    const auto has = [](Story::Lines lines, std::string_view text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has(Story::MainStoryEveryYearMyHappenings(), "I almost broke my leg the other day."));
    EXPECT_TRUE(has(Story::MainStoryEveryYearMyHappenings(), "I fought a shark this morning. It wanted my arm!"));
    EXPECT_TRUE(has(Story::MainStoryEveryYearThoughts(), "Today is my lucky day."));
    EXPECT_TRUE(has(Story::MainStoryEveryYearThoughts(), "Hmm... tea or coffee..."));
    EXPECT_TRUE(has(Story::MainStoryEveryYearHappeningsMother_Age0_3(), "My mother fed me milk today."));
    EXPECT_TRUE(has(Story::MainStoryEveryYearHappeningsFriends_Age61_100(),
                    "My friend tried to trip me up today. I hit him with my stick."));
    EXPECT_TRUE(has(Story::MainStoryEveryYearHappeningsSister_Age16_30(), "My sister passed away today."));

    // The sky finger is seen by the player and a brother only; the balloon incident turns up more than once.
    size_t finger = 0;
    size_t balloon = 0;
    for (const auto& list : Lists())
        for (const auto line : (*list.Read)()) {
            if (line.find("sky finger") != std::string_view::npos ||
                line.find("giant finger") != std::string_view::npos) {
                // An empty relation lets through both lists that speak of no relation, the
                // happenings and the thoughts.
                EXPECT_TRUE(list.Relation.empty() || list.Relation == "brother") << line;
                ++finger;
            }
            // The comparison adds 0 or 1, so a row counts once however often it holds the phrase.
            balloon += line.find("balloon incident") != std::string_view::npos;
        }
    EXPECT_GE(finger, 3u);
    EXPECT_GE(balloon, 2u);
}

// Filling happens once a process, so each of these runs in a fresh one.
class StoryYearlyHappeningsFilling : public testing::Test {
protected:
    // In this style gtest starts the test program anew for the child instead of only forking it. A
    // plain fork would inherit lists already filled by earlier tests, and the currency row would
    // then be settled before the child sets its character.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StoryYearlyHappeningsFilling, BeforeAnyLifeTheRowQuotesTheDefaultSymbol)
{
    // No character is set in the child, so the filling has to manage without one and use "$".
    // Failed expectations inside a child would not reach the parent, which is why the result is
    // turned into an exit code.
    EXPECT_EXIT(
        {
            const auto lines = Story::MainStoryEveryYearThoughts();
            const bool ok =
                !lines.empty() && Story::MainStoryEveryYearHappeningsBrother_Age_16_30()[43] == BusinessOpening + "$5.";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The pound is set before the first read and must stay. Afterwards the same character changes to
// the euro and then another one with the yen takes its place, so looking the symbol up again would
// show either way. Equal data pointers prove that the second read returns the same storage, and
// row 44 shows that the row after the assembled one is intact.
TEST_F(StoryYearlyHappeningsFilling, TheRowKeepsTheSymbolOfTheLifeCurrentAtTheFirstRead)
{
    EXPECT_EXIT(
        {
            auto life = New<MainCharacter>();
            life->CharacterCountryData()->SetCurrency("\u00a3");
            CharacterService().SET_MainCharacterData(life);
            const auto first = Story::MainStoryEveryYearHappeningsBrother_Age_16_30();
            life->CharacterCountryData()->SetCurrency("\u20ac");
            auto other = New<MainCharacter>();
            other->CharacterCountryData()->SetCurrency("\u00a5");
            CharacterService().SET_MainCharacterData(other);
            const auto again = Story::MainStoryEveryYearHappeningsBrother_Age_16_30();
            const bool ok = first.data() == again.data() && again[43] == BusinessOpening + "\u00a35." &&
                            again[44] == "My brother and I moved his new sofa up four flights of stairs.";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// An empty symbol, or a life without its country part, leaves the blank of the first piece before "5.".
TEST_F(StoryYearlyHappeningsFilling, AnEmptySymbolLeavesNothingBetweenThePieces)
{
    // Each pass has its own child process, so the second case does its own filling and can't pass
    // on rows left by the first. A character without a country part gives "made 5.", unlike having
    // no character at all, which gives "made $5."
    for (const bool withCountry : {true, false}) {
        SCOPED_TRACE(withCountry);
        EXPECT_EXIT(
            {
                auto life = New<MainCharacter>();
                if (withCountry)
                    life->CharacterCountryData()->SetCurrency("");
                else
                    life->SetCharacterCountryData({});
                CharacterService().SET_MainCharacterData(life);
                const bool ok = Story::MainStoryEveryYearHappeningsBrother_Age_16_30()[43] == BusinessOpening + "5.";
                std::exit(ok ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
