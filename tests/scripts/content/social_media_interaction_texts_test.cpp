#include "engine/core/text.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/content/social_media_texts_2.h"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;
using testing::HasSubstr;
using testing::Not;

size_t DistinctCount(const engine::TextTable& table)
{
    return std::set<std::string>(table.begin(), table.end()).size();
}

size_t Words(std::string_view text)
{
    size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool space = c == ' ';
        words += !space && !inWord;
        inWord = !space;
    }
    return words;
}

// Shown as they stand, after " Response: ", so they carry nothing to fill.
TEST(SocialMediaInteractionTexts, NoResponseLinesAreShortWholeSentences)
{
    const engine::TextTable& lines = Famous::SocialMediaCelebrityNoResponseShort;
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(DistinctCount(lines), 20u);
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("$_")));
        EXPECT_TRUE(line.ends_with('.')) << line;
        EXPECT_GE(line.size(), 7u) << line;
        EXPECT_LE(line.size(), 20u) << line;
        EXPECT_GE(Words(line), 1u) << line;
        EXPECT_LE(Words(line), 4u) << line;
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
