#include "engine/core/text_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace engine {
namespace {

// Empty rows at both ends and in the middle, a blank kept at the end of a row, and text beyond ASCII.
constexpr std::string_view Rows[] = {"", "First", "", "Second row ", "\u00a35 a week", "Caf\u00e9", ""};

struct Entry {
    std::string_view Key;
    std::string_view Value;
};
constexpr Entry Entries[] = {{"Retiree", "you retired"}, {"", ""}, {"Coward", "you ran away"}};

constexpr TextRows Packed = PackedTextRows<Rows>;
constexpr TextPairs<Entry> PackedEntries = PackedTextPairs<Entries, &Entry::Key, &Entry::Value>;

// The rows are cut out when the game is compiled, so a wrong end would already fail here.
static_assert(Packed.size() == std::size(Rows) && Packed[3] == "Second row " && Packed.back().empty());
static_assert(std::ranges::random_access_range<TextRows> && std::ranges::borrowed_range<TextRows>);

TEST(TextRows, APackedListHandsOutEveryRowOfItsArrayInOrder)
{
    ASSERT_EQ(Packed.size(), std::size(Rows));
    for (size_t i = 0; i < std::size(Rows); ++i)
        EXPECT_EQ(Packed[i], Rows[i]) << i;
    EXPECT_TRUE(std::ranges::equal(Packed, Rows));
    EXPECT_EQ(std::vector<std::string_view>(Packed.begin(), Packed.end()).size(), std::size(Rows));

    // Rows lie end to end in one block, which every handle of the list shares.
    EXPECT_EQ(Packed[1].data(), Packed.data());
    EXPECT_EQ(Packed[3].data(), Packed[1].data() + Packed[1].size());
    EXPECT_EQ(TextRows(Packed).data(), Packed.data());

    const auto at = std::ranges::find(Packed, "Caf\u00e9");
    EXPECT_EQ(at - Packed.begin(), 5);
    EXPECT_EQ(*(at - 1), "\u00a35 a week");
    EXPECT_EQ(at[1], "");
    EXPECT_EQ(std::ranges::count(Packed, ""), 3);
    EXPECT_TRUE(std::ranges::equal(Packed | std::views::drop(3) | std::views::take(2),
                                   std::vector<std::string_view>{"Second row ", "\u00a35 a week"}));
}

TEST(TextRows, PairsKeepBothTextsOfARecordAndAnEmptyListHasNoRows)
{
    ASSERT_EQ(PackedEntries.size(), 3u);
    EXPECT_EQ(PackedEntries[0].Key, "Retiree");
    EXPECT_EQ(PackedEntries.back().Value, "you ran away");
    EXPECT_TRUE(PackedEntries[1].Key.empty() && PackedEntries[1].Value.empty());
    std::vector<std::string> joined;
    for (const Entry& entry : PackedEntries)
        joined.push_back(std::string(entry.Key) + "=" + std::string(entry.Value));
    EXPECT_EQ(joined, (std::vector<std::string>{"Retiree=you retired", "=", "Coward=you ran away"}));
    EXPECT_TRUE(
        std::ranges::equal(PackedEntries.Second(), std::vector<std::string_view>{"you retired", "", "you ran away"}));

    const TextRows none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.begin(), none.end());
}

TEST(TextRows, AListPackedWhileTheGameRunsReadsLikeOneCompiledIn)
{
    std::string text;
    std::vector<std::uint32_t> ends;
    for (const std::string_view row : Rows) {
        text += row;
        ends.push_back(static_cast<std::uint32_t>(text.size()));
    }
    const TextRows built(text.data(), ends.data(), ends.size());
    EXPECT_TRUE(std::ranges::equal(built, Packed));
}

} // namespace
} // namespace engine
