/*
 * Looks up the reserve lists named "TextsDataFileExtended." plus a field and checks their row
 * counts, row shapes and a few fixed positions. Rows turns a field name into a view of the
 * registered list, and CountIf tallies the rows that pass a predicate. The tests share no changing
 * state, so they can run in any order. Nearly all counts are exact, so adding or dropping a row of
 * the data means changing the numbers here too.
 */
#include "scripts/content/reserve/reserve_tables.h"
#include "scripts/content/reserve/texts_data_file_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A name the registry lacks records a failure and yields an empty view, so the null pointer is not
// dereferenced.
engine::TextRows Rows(std::string_view field)
{
    const ReserveList* list = FindReserveList("TextsDataFileExtended." + std::string(field));
    if (!list)
        ADD_FAILURE() << field << " is not in the registry";
    return list ? list->Rows : engine::TextRows();
}

size_t CountIf(engine::TextRows rows, bool (*test)(std::string_view))
{
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), test));
}

// The surrounding spaces are part of the separator, so an en dash inside a word or a range does
// not match.
const std::string_view EnDash = " \u2013 ";

TEST(TextsDataFileExtended, ThePerformersAreOpenAndEveryListIsOneArrayForTheRun)
{
    EXPECT_EQ(DataVault::TextsDataFileExtended::Concerts.data(), Rows("Concerts").data());
    EXPECT_EQ(DataVault::TextsDataFileExtended::Concerts.size(), 50u);
    // Equal addresses from two lookups show that the registry hands out the same storage, not a
    // fresh copy each time.
    EXPECT_EQ(Rows("CitiesUK").data(), Rows("CitiesUK").data());
    size_t total = 0;
    for (const ReserveList& list : AllReserveLists())
        if (list.Name.starts_with("TextsDataFileExtended."))
            total += list.Rows.size();
    EXPECT_EQ(total, 4365u);
}

// Most American rows close with their web address in parentheses; the first nineteen and a few others have none.
TEST(TextsDataFileExtended, AmericanRowsCarryAnExampleDomainOrNone)
{
    const auto rows = Rows("UniversityUSA");
    const auto withDomain = [](std::string_view row) {
        const size_t open = row.rfind(" (");
        if (open == std::string_view::npos || !row.ends_with(".example)"))
            return false;
        // In "X (ab.example)", 14 characters long, open is 1, so the domain starts at 3 and runs
        // 14 - 1 - 3 = 10 characters, which drops the closing parenthesis.
        const std::string_view domain = row.substr(open + 2, row.size() - open - 3);
        // ".example" is itself 8 characters, so a longer domain has at least one character in
        // front of it.
        return domain.size() > 8 && std::all_of(domain.begin(), domain.end(), [](char c) {
                   return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
               });
    };
    EXPECT_EQ(CountIf(rows, withDomain), 1046u);
    for (size_t row = 0; row < 19; ++row)
        EXPECT_FALSE(withDomain(rows[row])) << rows[row];
    for (const std::string_view row : rows)
        EXPECT_TRUE(withDomain(row) || row.find('(') == std::string_view::npos) << row;
}

TEST(TextsDataFileExtended, CollegesAddAPlaceAfterADashOrTownsInParentheses)
{
    const auto rows = Rows("CollegeUK");
    EXPECT_EQ(CountIf(rows, [](std::string_view row) { return row.find(EnDash) != std::string_view::npos; }), 34u);
    // The one entry split over two rows: its list of towns opens in one and closes in the next.
    EXPECT_EQ(rows[113].find(')'), std::string_view::npos);
    EXPECT_TRUE(rows[113].ends_with(","));
    EXPECT_EQ(rows[114].find('('), std::string_view::npos);
    EXPECT_TRUE(rows[114].ends_with(")"));
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row == 113 || row == 114)
            continue;
        EXPECT_EQ(std::count(rows[row].begin(), rows[row].end(), '('),
                  std::count(rows[row].begin(), rows[row].end(), ')'))
            << rows[row];
    }
}

TEST(TextsDataFileExtended, JobsJoinTitleAndPunWithADashOrAHyphen)
{
    const auto rows = Rows("Jobs");
    const auto dash = [](std::string_view row) { return row.find(EnDash) != std::string_view::npos; };
    const auto hyphen = [](std::string_view row) {
        // Ruling out any en dash keeps the two predicates apart, so no row is counted in both
        // totals.
        return row.find('-') != std::string_view::npos && row.find("\u2013") == std::string_view::npos;
    };
    EXPECT_EQ(CountIf(rows, dash), 99u);
    EXPECT_EQ(CountIf(rows, hyphen), 28u);
    for (const size_t bare : {24u, 107u})
        EXPECT_FALSE(dash(rows[bare]) || hyphen(rows[bare])) << rows[bare];
    EXPECT_EQ(rows[72], rows[99]);
}

// A make's own row opens its group, and each model row after it starts with the make's name.
TEST(TextsDataFileExtended, CarsAreGroupedUnderTheirMake)
{
    const auto rows = Rows("Cars");
    std::string_view make;
    size_t makes = 0;
    for (const std::string_view row : rows) {
        // A row without a space is taken for a make, so a make's name has to be a single word.
        if (row.find(' ') == std::string_view::npos) {
            EXPECT_TRUE(make.empty() || !row.starts_with(make)) << row;
            make = row;
            ++makes;
            continue;
        }
        ASSERT_FALSE(make.empty()) << row;
        // The added space makes the match end at a whole word: under "Ab", "Ab 1" passes and "Abc
        // 1" does not.
        EXPECT_TRUE(row.starts_with(std::string(make) + " ")) << row << " under " << make;
    }
    EXPECT_GE(makes, 10u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
