#include "engine/core/text.h"
#include "scripts/content/reserve/general_model_data_reserve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts::Reserve {
namespace {

using Rows = std::span<const std::string_view>;
using Data = GeneralModelData::Data;

struct ExpectedList {
    const char* Name;
    Rows Table;
    size_t Count;
    int Shortest;
    int Longest;
};

// Counts and the lengths, in characters, of the shortest and longest row each list may hold.
const std::vector<ExpectedList>& Lists()
{
    static const std::vector<ExpectedList> lists = {
        {"Chat_topics", Data::Chat_topics, 3, 4, 8},
        {"BusinessEmployee", Data::BusinessEmployee, 2, 16, 16},
        {"BusinessPlaces", Data::BusinessPlaces, 22, 8, 30},
        {"ElementarySchoolTeachersTypes", Data::ElementarySchoolTeachersTypes, 18, 9, 25},
        {"MiddleSchoolTeachersTypes", Data::MiddleSchoolTeachersTypes, 21, 9, 25},
        {"HighSchoolTeachersTypes", Data::HighSchoolTeachersTypes, 21, 9, 25},
        {"JobsName", Data::JobsName, 122, 2, 23},
        {"Ribbons", Data::Ribbons, 31, 3, 11},
        {"Insults", Data::Insults, 595, 2, 26},
    };
    return lists;
}

std::vector<std::string> Lowered(Rows rows)
{
    std::vector<std::string> lowered;
    for (std::string_view row : rows)
        lowered.push_back(engine::ToLower(row));
    return lowered;
}

TEST(GeneralModelDataReserve, ListsHoldTheirCountOfTrimmedRowsWithinTheirLengths)
{
    for (const ExpectedList& list : Lists()) {
        SCOPED_TRACE(list.Name);
        EXPECT_EQ(list.Table.size(), list.Count);
        for (std::string_view row : list.Table) {
            const int length = engine::Utf8Length(row);
            EXPECT_GE(length, list.Shortest) << row;
            EXPECT_LE(length, list.Longest) << row;
            EXPECT_FALSE(row.starts_with(' ') || row.ends_with(' ')) << '"' << row << '"';
            EXPECT_EQ(row.find("$_"), std::string_view::npos) << row;
        }
    }
}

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
    ASSERT_EQ(Data::JobsPromotion.size(), 1u);
    EXPECT_EQ(Data::JobsPromotion[0].Key, "Gum buster");
    EXPECT_EQ(Data::JobsPromotion[0].Value, "Gum And Chew");
}

TEST(GeneralModelDataReserve, FreelanceGigsMapEightGigsAndTheEmptyKeyToEmptyTexts)
{
    const std::vector<std::string_view> keys = {"Handyman",   "Tutor",      "Lawn Mower", "Caretaker", "Mail Carrier",
                                                "Pet Sitter", "Babysitter", "Dog Walker", ""};
    ASSERT_EQ(Data::FreelanceGigs.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Data::FreelanceGigs[i].Key, keys[i]);
        EXPECT_TRUE(Data::FreelanceGigs[i].Value.empty());
    }
}

TEST(GeneralModelDataReserve, AchievementsKeepTheirKeysInOrderAndTellHowEachIsEarned)
{
    ASSERT_EQ(Data::Achievements.size(), 43u);
    std::set<std::string_view> keys;
    for (const ReserveTextPair& pair : Data::Achievements) {
        EXPECT_TRUE(keys.insert(pair.Key).second) << pair.Key;
        EXPECT_TRUE(pair.Value.starts_with("you ") || pair.Value.starts_with("your ")) << pair.Value;
    }
    EXPECT_EQ(Data::Achievements.front().Key, "Retiree");
    EXPECT_EQ(Data::Achievements[13].Key, "Impish.");
    EXPECT_EQ(Data::Achievements[19].Value, "you helped save the day");
    EXPECT_TRUE(Data::Achievements[33].Value.starts_with("you owned a "));
    EXPECT_EQ(Data::Achievements.back().Key, "Coward");
    // Case tells keys apart: both Hero and Heroic stand, and Fruitful differs from the ribbon.
    EXPECT_TRUE(keys.contains("Hero") && keys.contains("Heroic") && keys.contains("Fruitful"));
}

TEST(GeneralModelDataReserve, InsultsRunAlphabeticallyWithOneWordTwice)
{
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
        EXPECT_EQ(std::set<std::string>(lowered.begin(), lowered.end()).size(), rows.size());
    }
    EXPECT_EQ(Data::JobsName.front(), "Gum Chewer");
    const std::regex address(
        R"([1-9][0-9]{1,2} [A-Z][A-Za-z' ]+ (Park|Grove|Court|Road|Lane|Close|Terrace|Drive|Row|Avenue|Way))");
    for (std::string_view place : Data::BusinessPlaces)
        EXPECT_TRUE(std::regex_match(std::string(place), address)) << place;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::Reserve
