/*
 * Compares the character model's fixed text lists with literals written out here: which rows stand
 * where, how the rows are shaped and how the lists relate to one another. The lists are static
 * members of Data and are read as views, so the tests change nothing they share and can run in any
 * order. Small helpers do the scanning: Lowered folds case for the order and uniqueness checks,
 * Holds looks for an exact row, and HoldsUnclosed uses Unclosed to compare a child's line with a
 * saying whose closing mark is dropped.
 */
#include "engine/core/text.h"
#include "scripts/content/general_model_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Rows = engine::TextRows;
using Data = GeneralModelData::Data;

// Returns owned lower-case copies in row order, so a caller can test sorting and, through a set,
// distinctness without regard to case.
std::vector<std::string> Lowered(Rows rows)
{
    std::vector<std::string> lowered;
    for (std::string_view row : rows)
        lowered.push_back(engine::ToLower(row));
    return lowered;
}

// Builds the expected staff lists from one shared list of twenty titles. Middle and high school
// expect the lead plus all twenty, 21 rows; elementary school leaves out three subject teachers
// and expects 1 + 17 = 18. Whole vectors are compared, so a title out of place fails too.
TEST(GeneralModelDataReserve, StaffListsLeadWithTheirLevelThenTheCommonTitles)
{
    const std::vector<std::string_view> common = {
        "Art Teacher",          "Biology Teacher",  "English Teacher",
        "ESL Teacher",          "History Teacher",  "Math Teacher",
        "Montessori Teacher",   "Music Teacher",    "P.E. Teacher",
        "School Administrator", "School Counselor", "School Librarian",
        "School Secretary",     "Science Teacher",  "Special Education Teacher",
        "Substitute Teacher",   "Superintendent",   "Teaching Assistant",
        "Vice Principal",       "Principal"};
    auto withLead = [&](std::string_view lead, bool primary) {
        std::vector<std::string_view> titles = {lead};
        for (std::string_view title : common)
            if (!primary || (title != "Biology Teacher" && title != "History Teacher" && title != "Science Teacher"))
                titles.push_back(title);
        return titles;
    };
    // Copies the row views into a vector, so that EXPECT_EQ compares row by row and prints both
    // sides when they differ. The characters themselves stay in the table.
    auto asVector = [](Rows rows) { return std::vector<std::string_view>(rows.begin(), rows.end()); };
    EXPECT_EQ(asVector(Data::ElementarySchoolTeachersTypes), withLead("Elementary School Teacher", true));
    EXPECT_EQ(asVector(Data::MiddleSchoolTeachersTypes), withLead("Middle School Teacher", false));
    EXPECT_EQ(asVector(Data::HighSchoolTeachersTypes), withLead("High School Teacher", false));
}

TEST(GeneralModelDataReserve, ShortListsKeepTheirRowsInOrder)
{
    auto asVector = [](Rows rows) { return std::vector<std::string_view>(rows.begin(), rows.end()); };
    EXPECT_EQ(asVector(Data::Chat_topics), (std::vector<std::string_view>{"Cars", "Personal", "Toys"}));
    EXPECT_EQ(asVector(Data::BusinessEmployee),
              (std::vector<std::string_view>{"Yeah It was good", "UI looks perfect"}));
    EXPECT_EQ(Data::Ribbons.front(), "Careless");
    EXPECT_EQ(Data::Ribbons[12], "fruitful");
    EXPECT_EQ(Data::Ribbons.back(), "Womaniser");
    // ASSERT leaves the test here if the size is wrong, before index 0 is read below.
    ASSERT_EQ(Data::JobsPromotion.size(), 1u);
    EXPECT_EQ(Data::JobsPromotion[0].Key, "Gum buster");
    EXPECT_EQ(Data::JobsPromotion[0].Value, "Gum And Chew");
}

TEST(GeneralModelDataReserve, FreelanceGigsMapEightGigsAndTheEmptyKeyToEmptyTexts)
{
    const std::vector<std::string_view> keys = {"Handyman",   "Tutor",      "Lawn Mower", "Caretaker", "Mail Carrier",
                                                "Pet Sitter", "Babysitter", "Dog Walker", ""};
    // The loop below indexes the table up to keys.size(), so a wrong size has to end the test
    // first. The ninth key is the empty one.
    ASSERT_EQ(Data::FreelanceGigs.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Data::FreelanceGigs[i].Key, keys[i]);
        EXPECT_TRUE(Data::FreelanceGigs[i].Value.empty());
    }
}

// The three maps are looked up by their keys, exactly and with case.
TEST(GeneralModelDataReserve, TheMapsAreLookedUpByTheirExactKeys)
{
    // An entry with an empty value must give an engaged optional holding an empty text. A missing
    // key gives nullopt, so a caller can tell the two apart.
    EXPECT_EQ(Data::FreelanceGigs.Find(""), std::optional<std::string_view>(""));
    EXPECT_EQ(Data::FreelanceGigs.Find("Tutor"), std::optional<std::string_view>(""));
    EXPECT_EQ(Data::JobsPromotion.Find("Gum buster"), std::optional<std::string_view>("Gum And Chew"));
    // Differs from the stored key in its capital B alone, and that must be enough to miss.
    EXPECT_EQ(Data::JobsPromotion.Find("Gum Buster"), std::nullopt);
    EXPECT_EQ(Data::Achievements.Find("Hero"), std::optional<std::string_view>("you helped save the day"));
    // "Hero" begins "Heroic", so a lookup that matched by prefix could return the wrong text for
    // one of them.
    EXPECT_EQ(Data::Achievements.Find("Heroic"), std::optional<std::string_view>("you saved more than 5 animals"));
    EXPECT_EQ(Data::Achievements.Find("fruitful"), std::nullopt);
}

TEST(GeneralModelDataReserve, AchievementsKeepTheirKeysInOrderAndTellHowEachIsEarned)
{
    ASSERT_EQ(Data::Achievements.size(), 43u);
    std::set<std::string_view> keys;
    for (const ReserveTextPair& pair : Data::Achievements) {
        // insert gives false in second when the key is already in the set, so a duplicate key
        // fails and is printed.
        EXPECT_TRUE(keys.insert(pair.Key).second) << pair.Key;
        EXPECT_TRUE(pair.Value.starts_with("you ") || pair.Value.starts_with("your ")) << pair.Value;
    }
    EXPECT_EQ(Data::Achievements.front().Key, "Retiree");
    // The full stop is part of the key, so a lookup has to include it.
    EXPECT_EQ(Data::Achievements[13].Key, "Impish.");
    EXPECT_EQ(Data::Achievements[19].Value, "you helped save the day");
    EXPECT_TRUE(Data::Achievements[33].Value.starts_with("you owned a "));
    EXPECT_EQ(Data::Achievements.back().Key, "Coward");
    // Case tells keys apart: both Hero and Heroic stand, and Fruitful differs from the ribbon.
    EXPECT_TRUE(keys.contains("Hero") && keys.contains("Heroic") && keys.contains("Fruitful"));
}

TEST(GeneralModelDataReserve, InsultsRunAlphabeticallyWithOneWordTwice)
{
    // Sorting is judged on lower-case copies, and is_sorted accepts equal neighbours, so a word
    // that stands twice passes. The set must hold 594 words; the reserve table test counts 595
    // rows, which leaves one repeat.
    const std::vector<std::string> lowered = Lowered(Data::Insults);
    EXPECT_TRUE(std::is_sorted(lowered.begin(), lowered.end()));
    EXPECT_EQ(std::set<std::string>(lowered.begin(), lowered.end()).size(), 594u);
    EXPECT_EQ(Data::Insults.front().substr(0, 1), "A");
    EXPECT_EQ(Data::Insults.back().substr(0, 1), "Z");
}

TEST(GeneralModelDataReserve, JobNamesRibbonsAndAddressesAreDistinctAndWellFormed)
{
    for (Rows rows : {Data::JobsName, Data::Ribbons, Data::BusinessPlaces}) {
        const std::vector<std::string> lowered = Lowered(rows);
        // Folding "Careless" and "careless" to one text would make the set smaller than the list,
        // so rows that differ in case alone fail as well.
        EXPECT_EQ(std::set<std::string>(lowered.begin(), lowered.end()).size(), rows.size());
    }
    EXPECT_EQ(Data::JobsName.front(), "Gum Chewer");
    // A house number of two or three digits without a leading zero, a street name that starts with
    // a capital, and one of eleven street kinds. "501 Pennyhill Park" splits into 501, Pennyhill
    // and Park; a one-digit number would fail.
    const std::regex address(
        R"([1-9][0-9]{1,2} [A-Z][A-Za-z' ]+ (Park|Grove|Court|Road|Lane|Close|Terrace|Drive|Row|Avenue|Way))");
    // regex_match takes no string_view, hence the copy. It must match the whole row, so text
    // before the number or after the street kind fails.
    for (std::string_view place : Data::BusinessPlaces)
        EXPECT_TRUE(std::regex_match(std::string(place), address)) << place;
}

// Takes a whole list or a view of its tail, such as the result of views::drop, and compares rows
// exactly, case and punctuation included.
bool Holds(const std::ranges::input_range auto& rows, std::string_view text)
{
    return std::ranges::find(rows, text) != std::ranges::end(rows);
}

TEST(GeneralModelDataReserve, SayingsKeepTheRowsTheirSituationIsKnownBy)
{
    EXPECT_TRUE(Holds(Data::Toilet_thoughts, "Nothing is on fire, fire is on things"));
    EXPECT_TRUE(Holds(Data::Dog_walking, "Woof"));
    EXPECT_TRUE(Holds(Data::Dog_walking, "Panting sounds"));
    // Counts rows of exactly 39 characters made of 0 and 1 alone; find_first_not_of gives npos
    // when nothing else occurs.
    const auto binary = std::count_if(Data::Hacking.begin(), Data::Hacking.end(), [](std::string_view row) {
        return row.size() == 39 && row.find_first_not_of("01") == std::string_view::npos;
    });
    EXPECT_EQ(binary, 1);
}

// These lists mix openings and reasons in one array, so a row's index tells its part. In
// Job_Acceptance rows 0 to 8 start with a capital, row 9 is the refusal and the reasons follow
// from row 10. Inserting a row near the front shifts the parts and fails here.
TEST(GeneralModelDataReserve, LetterListsKeepTheirLayoutByPosition)
{
    EXPECT_EQ(Data::Job_Acceptance.front(), "Congratulations on your new role");
    EXPECT_EQ(Data::Job_Acceptance[9], "sorry you have not been offered the job,");
    for (size_t i = 0; i < 9; ++i)
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(Data::Job_Acceptance[i][0]))) << Data::Job_Acceptance[i];
    EXPECT_TRUE(Holds(std::views::drop(Data::Job_Acceptance, 10), "not smiling enough"));
    // A reason starts in lower case and has no full stop, so it can follow the comma that ends row
    // 9. The cast to unsigned char is needed because islower is undefined for negative values.
    for (std::string_view reason : std::views::drop(Data::Job_Acceptance, 10))
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(reason[0])) && !reason.ends_with('.')) << reason;

    EXPECT_EQ(Data::College_school_university_acceptance.front(), "Congratulations you have been accepted into");
    // Counts the rows that hold the marker, not its occurrences, so the two checks below ask that
    // each placeholder stands in exactly one row.
    const auto marked = [](std::string_view marker) {
        const Rows rows = Data::College_school_university_acceptance;
        return std::count_if(rows.begin(), rows.end(),
                             [&](std::string_view row) { return row.find(marker) != std::string_view::npos; });
    };
    EXPECT_EQ(marked("(name)"), 1);
    EXPECT_EQ(marked("(name of place)"), 1);

    EXPECT_EQ(Data::Adoption.front(), "You have successfully adopted a child");
    // Row 1 breaks off with "due to..." and the rows after it are the reasons that can complete
    // it.
    EXPECT_TRUE(Data::Adoption[1].ends_with("due to..."));
    EXPECT_TRUE(Holds(std::views::drop(Data::Adoption, 2), "criminal record"));
}

TEST(GeneralModelDataReserve, PetNamesRunAlphabeticallyFromAcorn)
{
    const std::vector<std::string> lowered = Lowered(Data::PetName);
    EXPECT_EQ(Data::PetName.front(), "Acorn");
    EXPECT_TRUE(std::is_sorted(lowered.begin(), lowered.end()));
    EXPECT_EQ(std::set<std::string>(lowered.begin(), lowered.end()).size(), lowered.size());
}

TEST(GeneralModelDataReserve, TalksKeepTheVoiceOfTheirAge)
{
    const Rows elderly = Data::MainStoryCharacterTalks_Age51plus;
    EXPECT_EQ(std::count_if(elderly.begin(), elderly.end(),
                            [](std::string_view row) { return row.starts_with("Back in my day,"); }),
              11);
    EXPECT_TRUE(Holds(Data::MainStoryCharacterTalks_Age1530, "Soon, I will be thirty... or am I already... help!"));
    EXPECT_TRUE(Holds(Data::MainStoryCharacterTalks_Age3150, "Stop telling me what to do! I'm nearly fifty!"));
    EXPECT_TRUE(Holds(elderly, "Where's my phone? I want to play Tovrenna!"));
}

TEST(GeneralModelDataReserve, BabyTalkKeepsSoundsActionsAndDemandsInPlace)
{
    const Rows baby = Data::MainStoryCharacterTalks_Age03;
    for (size_t i = 0; i < baby.size(); ++i) {
        // Rows 10 to 19 and row 23 are actions between asterisks. The comparison works both ways:
        // an action without its asterisks fails, and so does a sound or demand that has them.
        const bool action = (i >= 10 && i <= 19) || i == 23;
        EXPECT_EQ(baby[i].starts_with('*') && baby[i].ends_with('*'), action) << i << ": " << baby[i];
    }
    EXPECT_EQ(baby[0], "gaga gugu");
    EXPECT_EQ(baby[10], "*asking for milk*");
    EXPECT_EQ(baby[20], "Bring me milk, mother!");
}

// A saying as a child says it: without the full stop or the exclamation mark that closed it. An ellipsis of full
// stops stays.
std::string_view Unclosed(std::string_view row)
{
    // Loops because a row may close with several marks: "No!!" becomes "No". The ellipsis test
    // runs again on each pass, so "Wait...!" loses its exclamation mark and then stops at
    // "Wait...".
    while (!row.empty() && (row.back() == '.' || row.back() == '!') && !row.ends_with("..."))
        row.remove_suffix(1);
    return row;
}

// Strips the stored rows but not the text, so the caller passes a line already in its unclosed
// form.
bool HoldsUnclosed(Rows rows, std::string_view text)
{
    return std::any_of(rows.begin(), rows.end(), [&](std::string_view row) { return Unclosed(row) == text; });
}

// Most of a child's lines end without a closing mark; a question keeps its question mark.
TEST(GeneralModelDataReserve, AChildsLinesMostlyEndWithoutAClosingMark)
{
    const Rows talks = Data::MainStoryCharacterTalks_Age414;
    const auto closed = std::count_if(talks.begin(), talks.end(), [](std::string_view row) {
        return row.ends_with('.') || row.ends_with('!') || row.ends_with('?') || row.ends_with("\u2026");
    });
    // Doubling the count avoids a division: of 595 rows at most 297 may be closed, since 2 * 297 =
    // 594. The cast keeps both sides signed.
    EXPECT_LT(closed * 2, static_cast<std::ptrdiff_t>(talks.size()));
    // A row that Unclosed would shorten fails, so the closed lines counted above can end in a
    // question mark or an ellipsis, but not in a single full stop or an exclamation mark.
    for (std::string_view row : talks)
        EXPECT_EQ(Unclosed(row), row) << row;
}

// A child's lines are the sayings that suit a child, word for word but for seventeen, and never the lovers' list.
TEST(GeneralModelDataReserve, ChildrensTalkDrawsOnTheSayingsButNeverOnSex)
{
    // The situation lists a child's line may be taken from. Sex and Night_club are left out, so a
    // line found in one of those alone does not count as verbatim.
    const std::vector<Rows> sources = {Data::School_sayings,
                                       Data::Police,
                                       Data::Excuses_for_speeding,
                                       Data::Politics,
                                       Data::Digital_lock,
                                       Data::Lock_picking,
                                       Data::Court,
                                       Data::Home,
                                       Data::Pickpocket,
                                       Data::Toilet_thoughts,
                                       Data::Meditation,
                                       Data::At_the_Bar,
                                       Data::Work,
                                       Data::Movies_Sayings,
                                       Data::General,
                                       Data::Gym,
                                       Data::Prison,
                                       Data::Food,
                                       Data::Fight,
                                       Data::Murder_Victim,
                                       Data::Hitman_Victim,
                                       Data::Hitman_if_shot_missed,
                                       Data::Drag_Race,
                                       Data::First_Kiss,
                                       Data::Youtube,
                                       Data::Social_media,
                                       Data::Dog_walking,
                                       Data::Person_walking,
                                       Data::Robbing_bank,
                                       Data::Book_Sayings,
                                       Data::Fast_food,
                                       Data::Hacking,
                                       Data::Coffee_shop,
                                       Data::Restaurant};
    const Rows talks = Data::MainStoryCharacterTalks_Age414;
    const auto verbatim = std::count_if(talks.begin(), talks.end(), [&](std::string_view row) {
        return std::any_of(sources.begin(), sources.end(), [&](Rows source) { return HoldsUnclosed(source, row); });
    });
    // With the 595 rows the reserve table test expects, 578 leaves the seventeen lines that were
    // reworded. A line that is repeated counts each time it stands in the list.
    EXPECT_EQ(verbatim, 578);
    for (std::string_view row : talks)
        EXPECT_FALSE(Holds(Data::Sex, row)) << row;
    for (std::string_view example : {"Why do I need maths?", "Can I go to the bathroom?", "I hate cardio"})
        EXPECT_TRUE(Holds(talks, example)) << example;
    // Counts rows holding a character beyond ASCII, so a change in how the lines are written shows
    // up: four with an ellipsis character, one with an accented e and none with a typographic
    // apostrophe.
    const auto holding = [&](std::string_view mark) {
        return std::count_if(talks.begin(), talks.end(),
                             [&](std::string_view row) { return row.find(mark) != std::string_view::npos; });
    };
    EXPECT_EQ(holding("\u2026"), 4);
    EXPECT_EQ(holding("\u00e9"), 1);
    EXPECT_EQ(holding("\u2019"), 0);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
