#include "engine/core/text.h"
#include "scripts/content/reserve/reserve_tables.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What a row may be made of.
enum class Characters {
    Letters, // ASCII letters only
    Text,    // printable ASCII, typographic quotes, dashes and ellipses, accented Latin letters
};

// How distinct the rows must be: Distinct counts the texts that differ, exactly or ignoring case.
enum class Sameness { Exact, IgnoringCase };

struct Row {
    size_t Index;
    std::string_view Text;
};

struct Repeat {
    std::string_view Text;
    size_t Times;
};

// A form every row must have beyond its characters, such as title case; null for none.
using Form = bool (*)(std::string_view);

// One reserve list as it must stand. Lengths count code points and leave the empty rows aside; Distinct of 0 means
// every row differs. A row may begin or end with a blank only where TrailingBlanks says it ends with one.
struct ListExpectation {
    std::string_view Name;
    size_t Count;
    size_t MinLength;
    size_t MaxLength;
    Characters Set = Characters::Text;
    Sameness Compare = Sameness::Exact;
    size_t Distinct = 0;
    std::vector<Row> Fixed = {};
    std::vector<Repeat> Repeats = {};
    std::vector<size_t> EmptyRows = {};
    std::vector<size_t> TrailingBlanks = {};
    Form RowForm = nullptr;
    std::vector<Row> FixedKeys = {};
};

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// Starts with a capital, and a full stop or other mark closes it.
bool Sentence(std::string_view text)
{
    return IsUpper(text.front()) && (text.ends_with(".") || text.ends_with("!") || text.ends_with("?") ||
                                     text.ends_with("\u2026") || text.ends_with("\u201D"));
}

// Every word of more than three letters starts with a capital.
bool TitleWords(std::string_view text)
{
    for (const std::string& word : engine::Split(text, " "))
        if (word.size() > 3 && IsLower(word.front()))
            return false;
    return IsUpper(text.front());
}

// A label without a final full stop.
bool Label(std::string_view text)
{
    return !text.ends_with(".");
}

// Expectations in registry order: the order of the names is the order of the lists, so a keyed table's outer keys
// are checked here and its inner keys by FixedKeys and the key rules below.
const std::vector<ListExpectation>& Expectations()
{
    static const std::vector<ListExpectation> lists = [] {
        std::vector<ListExpectation> all = {
            {.Name = "TextsDataFile.Data.ThingsPeopleDo", .Count = 1, .MinLength = 0, .MaxLength = 0, .EmptyRows = {0}},
            {.Name = "TextsDataFile.Data.ThingsToBreak",
             .Count = 21,
             .MinLength = 5,
             .MaxLength = 30,
             .Fixed = {{0, "the TV"}, {1, "someone's trust"}, {2, "ligament"}},
             .RowForm = Label},
            {.Name = "TextsDataFile.Data.DeathReasonsDogs",
             .Count = 8,
             .MinLength = 7,
             .MaxLength = 20,
             .Fixed = {{0, "Food Poisoning"}, {1, "Drowning"}, {2, "Struck by Car"}},
             .RowForm = Label},
            {.Name = "OccupationInteractionTexts.SkipClassesTitles",
             .Count = 6,
             .MinLength = 10,
             .MaxLength = 20,
             .Fixed = {{0, "Skipping Class"}, {5, "Skipping Class Today"}},
             .RowForm = TitleWords},
            {.Name = "OccupationInteractionTexts.SkipClassesTexts",
             .Count = 10,
             .MinLength = 45,
             .MaxLength = 70,
             .Fixed = {{0, "You have skipped class for the day to get drunk!"},
                       {9, "Thankfully, your teacher doesn\u2019t care about you skipping class."}},
             .RowForm = Sentence},
            {.Name = "OccupationInteractionTexts.NeedBreakTitles",
             .Count = 6,
             .MinLength = 8,
             .MaxLength = 20,
             .Fixed = {{0, "Need a Break"}, {5, "Exhausted Now"}},
             .RowForm = TitleWords},
            {.Name = "OccupationInteractionTexts.NeedBreakTexts",
             .Count = 10,
             .MinLength = 40,
             .MaxLength = 62,
             .Fixed = {{0, "You are exhausted after working so hard."},
                       {9, "With so much work done, you take a well deserved rest."}},
             .RowForm = Sentence},
        };

        // The chat texts: ten bands of five topics, each topic a list of lines keyed by subtopic. Their full keys
        // are checked by the chat texts' own test; here each topic's first and last key pin the inner order.
        struct Topic {
            std::string_view Band, Key, FirstKey, LastKey;
        };
        const Topic topics[] = {
            {"Age_5_10", "Toys", "Toy Cars", "Toy House"},
            {"Age_5_10", "Homework", "Late Homework", "No Homework for Me!"},
            {"Age_5_10", "Household Chores", "Dinner Table", "No Chores!"},
            {"Age_5_10", "Hygiene", "Brushing Teeth", "Using a Tissue"},
            {"Age_5_10", "Films", "Picking a Film", "Scary Film"},
            {"Age_11_15", "Puberty", "Strange Hairs", "Acne!"},
            {"Age_11_15", "Peer Pressure", "Smoking", "Pulling Pranks"},
            {"Age_11_15", "Parents", "Embarrassing", "Grounded"},
            {"Age_11_15", "Schoolwork", "Maths", "PE"},
            {"Age_11_15", "Schoolyard Chatter", "The New Girl", "Stupid Nerds"},
            {"Age_16_20", "Driving", "Tests", "Designated Driver"},
            {"Age_16_20", "Voting", "Candidates", "Rigged Election"},
            {"Age_16_20", "Drinking", "Getting Drunk", "Hate the Taste"},
            {"Age_16_20", "The Future", "Careers", "Philosophy"},
            {"Age_16_20", "Work", "The New Guy", "Stolen Lunch"},
            {"Age_21_30", "Careers", "Rude Customers", "Busy Times"},
            {"Age_21_30", "College", "Exam Time", "Halls"},
            {"Age_21_30", "Accomplishments", "New Home", "Successful Life"},
            {"Age_21_30", "Relationships", "New Partner", "Dating Close Friends"},
            {"Age_21_30", "Expectations", "Future Life", "Working Hard"},
            {"Age_31_40", "Kids", "New Baby", "Discipline"},
            {"Age_31_40", "Elderly Parents", "Cleaning Them", "Their Birthday"},
            {"Age_31_40", "Business", "Going Abroad", "Competence"},
            {"Age_31_40", "Household", "Housework", "Difficult Winter"},
            {"Age_31_40", "Partners", "Requesting Time Off", "Break Up"},
            {"Age_41_50", "Middle Age", "Back Hurts", "Working Still"},
            {"Age_41_50", "Holiday", "Going Abroad", "Holiday Alone"},
            {"Age_41_50", "Mid-Life Crisis", "Going Mad", "Quit Job"},
            {"Age_41_50", "New Things", "New Job", "Exciting Times"},
            {"Age_41_50", "Fears", "Getting Old", "Other People"},
            {"Age_51_60", "Teenagers", "Teenagers in Gangs", "Terrible Teenagers!"},
            {"Age_51_60", "Big Plans", "Fixing the Shed", "Sorting Out Life"},
            {"Age_51_60", "Complaining", "Manager", "Youth Culture"},
            {"Age_51_60", "Couple Activities", "Book Clubs", "Dancing"},
            {"Age_51_60", "Hobbies", "Astonomy Tower", "Homebrewing"},
            {"Age_61_70", "Retirement", "Retirement Party", "Workaholic"},
            {"Age_61_70", "Hospital", "Doctor Doctor", "Broken Bones"},
            {"Age_61_70", "Grandchildren", "Misbehaving", "Reminds Me of My Youth"},
            {"Age_61_70", "Post Office", "Pensions", "Theft"},
            {"Age_61_70", "Boredom", "Retirement Boredom", "Existentialism"},
            {"Age_71_80", "Painful", "Limbs", "Fingers"},
            {"Age_71_80", "The Good Old Days", "Old Shops", "Driving"},
            {"Age_71_80", "Routine", "Morning Breakfast", "Creature of Habit"},
            {"Age_71_80", "Old Age", "Werthers", "Helpful Kids"},
            {"Age_71_80", "Keeping Busy", "Nordic Walking", "Chess in the Park"},
            {"Age_81_100", "Retirement Home", "Cheeky Diner Lunch", "Old Dog"},
            {"Age_81_100", "Doctors and Nurses", "Cheeky Nurse", "Text Results"},
            {"Age_81_100", "Youth", "Yobos!", "Dance Party!"},
            {"Age_81_100", "Regrets", "Regretting Decisions", "I Regret Nothing!"},
            {"Age_81_100", "Great Grandchildren", "Too Young", "Great--Great-Grandchildren?"},
        };
        static std::deque<std::string> names;
        for (const Topic& topic : topics) {
            const std::string& name = names.emplace_back("ChatInteractionTexts." + std::string(topic.Band) +
                                                         ".ChatTexts." + std::string(topic.Key));
            const size_t count = topic.Band == "Age_61_70" && topic.Key == "Grandchildren" ? 9 : 10;
            all.push_back({.Name = name,
                           .Count = count,
                           .MinLength = 47,
                           .MaxLength = 204,
                           .RowForm = Sentence,
                           .FixedKeys = {{0, topic.FirstKey}, {count - 1, topic.LastKey}}});
        }
        return all;
    }();
    return lists;
}

bool Allowed(char32_t point, Characters set)
{
    const bool letter = (point >= U'A' && point <= U'Z') || (point >= U'a' && point <= U'z');
    if (set == Characters::Letters)
        return letter;
    if (point >= 0x20 && point < 0x7F)
        return true;
    if ((point >= 0xC0 && point <= 0x17F && point != 0xD7 && point != 0xF7))
        return true;
    return point == U'\u2019' || point == U'\u2018' || point == U'\u201C' || point == U'\u201D' || point == U'\u2013' ||
           point == U'\u2014' || point == U'\u2026';
}

std::string Folded(std::string_view text, Sameness compare)
{
    return compare == Sameness::IgnoringCase ? engine::ToLower(text) : std::string(text);
}

TEST(ReserveTables, TheRegistryHoldsEveryListOnceInOrder)
{
    const auto lists = AllReserveLists();
    ASSERT_EQ(lists.size(), Expectations().size());
    std::set<std::string_view> names;
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].Name, Expectations()[i].Name) << "list " << i;
        EXPECT_TRUE(names.insert(lists[i].Name).second) << lists[i].Name;
        EXPECT_EQ(FindReserveList(lists[i].Name), &lists[i]);
    }
    EXPECT_EQ(AllReserveLists().data(), lists.data());
    EXPECT_EQ(FindReserveList("TextsDataFile.Data.Nothing"), nullptr);
}

TEST(ReserveTables, EveryListHasItsCountFixedRowsAndForm)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        const auto rows = list->Rows;
        ASSERT_EQ(rows.size(), expected.Count);
        for (const Row& row : expected.Fixed) {
            ASSERT_LT(row.Index, rows.size());
            EXPECT_EQ(rows[row.Index], row.Text) << "row " << row.Index;
        }

        const std::set<size_t> empty(expected.EmptyRows.begin(), expected.EmptyRows.end());
        const std::set<size_t> trailing(expected.TrailingBlanks.begin(), expected.TrailingBlanks.end());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string_view text = rows[i];
            if (empty.contains(i)) {
                EXPECT_TRUE(text.empty()) << "row " << i;
                continue;
            }
            ASSERT_FALSE(text.empty()) << "row " << i;
            const std::u32string points = engine::DecodeUtf8(text);
            EXPECT_GE(points.size(), expected.MinLength) << text;
            EXPECT_LE(points.size(), expected.MaxLength) << text;
            for (const char32_t point : points)
                EXPECT_TRUE(Allowed(point, expected.Set)) << text << " holds U+" << std::hex << uint32_t(point);
            EXPECT_NE(text.front(), ' ') << text;
            EXPECT_EQ(text.back() == ' ', trailing.contains(i)) << '"' << text << '"';
            EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
            EXPECT_EQ(text.find("$_"), std::string_view::npos) << text;
            if (expected.RowForm) {
                EXPECT_TRUE(expected.RowForm(text)) << text;
            }
        }
    }
}

TEST(ReserveTables, RowsRepeatOnlyWhereAllowed)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        std::map<std::string, size_t> times;
        for (const std::string_view text : list->Rows)
            ++times[Folded(text, expected.Compare)];
        EXPECT_EQ(times.size(), expected.Distinct ? expected.Distinct : expected.Count);
        for (const Repeat& repeat : expected.Repeats)
            EXPECT_EQ(times[Folded(repeat.Text, expected.Compare)], repeat.Times) << repeat.Text;
    }
}

TEST(ReserveTables, KeyedListsKeepTheirInnerKeysInOrder)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        if (expected.FixedKeys.empty()) {
            EXPECT_TRUE(list->Keys.empty());
            continue;
        }
        ASSERT_EQ(list->Keys.size(), list->Rows.size());
        for (const Row& key : expected.FixedKeys) {
            ASSERT_LT(key.Index, list->Keys.size());
            EXPECT_EQ(list->Keys[key.Index], key.Text);
        }
        std::set<std::string_view> keys;
        for (const std::string_view key : list->Keys) {
            EXPECT_TRUE(keys.insert(key).second) << key;
            EXPECT_EQ(engine::TrimView(key), key);
            EXPECT_FALSE(key.empty());
        }
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
