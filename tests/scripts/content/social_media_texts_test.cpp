#include "engine/core/text.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/content/social_media_texts_2.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;
using testing::HasSubstr;
using testing::Not;

bool IsDistinct(const engine::TextTable& table)
{
    return std::set<std::string>(table.begin(), table.end()).size() == table.size();
}

TEST(SocialMediaTexts, TitlesKeepTheirCountsAndCarryNoPlaceholder)
{
    const std::pair<const engine::TextTable*, size_t> titles[] = {
        {&Texts::TwitterPostTitles, 21},  {&Texts::InstagramPostTitles, 20},
        {&Texts::FacebookPostTitles, 20}, {&Texts::TikTokPostTitles, 20},
        {&Texts::YouTubePostTitles, 20},  {&Texts::TwitchPostTitles, 20},
        {&Texts::OnlyFansPostTitles, 20}, {&Texts::InteractionBuyFollowers::BuyFollowersTitles, 20},
    };
    for (const auto& [table, count] : titles) {
        EXPECT_EQ(table->size(), count);
        EXPECT_TRUE(IsDistinct(*table));
        for (const std::string& title : *table)
            EXPECT_THAT(title, Not(HasSubstr("$_")));
    }
}

// Each kind of post has its table at its own position, and every entry reads whole in both voices.
TEST(SocialMediaTexts, EveryPostKindHasATableThatConvertsWhole)
{
    PlayerAged(20);
    const auto friendOf = RelationAged(20, RelationshipType::Friend);
    friendOf->CharacterPersonalData()->SetFirstName("Ada");
    const auto& tables = Texts::PostThemeTexts();
    ASSERT_EQ(tables.size(), OptionsOf(InteractionType::SocialMedia_Post).size());
    int openingOtherwise = 0;
    for (size_t kind = 0; kind < tables.size(); ++kind) {
        const engine::TextTable& table = *tables[kind];
        EXPECT_EQ(table.size(), &table == &Texts::PostThemeTexts_GlowUpComparison_11 ? 19u : 20u) << kind;
        EXPECT_TRUE(IsDistinct(table)) << kind;
        const bool isRepost = &table == &Texts::PostThemeTexts_ReshareFriend_25;
        for (const std::string& entry : table) {
            openingOtherwise += !entry.starts_with("$_You_I");
            EXPECT_EQ(engine::Contains(entry, "$_NAME"), isRepost) << entry;
            for (const bool isStory : {false, true}) {
                const std::string text =
                    TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry, isRepost ? friendOf : nullptr);
                EXPECT_THAT(text, Not(HasSubstr("$_"))) << entry;
                if (isRepost) {
                    EXPECT_THAT(text, HasSubstr("Ada"));
                }
            }
        }
    }
    EXPECT_EQ(openingOtherwise, 1);
}

// The words of a text, split at every character that is no ASCII letter, so that "I’m" gives "I" and "m".
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words(1);
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

// A caption that speaks of the poster does so through the placeholders, so the popup never lets the poster say "I", and
// no verb stands before a placeholder that it agrees with in one voice only.
TEST(SocialMediaTexts, ACaptionSpeaksOfThePosterInTheVoiceOfItsPlace)
{
    PlayerAged(20);
    const auto friendOf = RelationAged(20, RelationshipType::Friend);
    const std::set<std::string> firstPerson = {"I", "me", "Me", "my", "My", "myself", "Myself", "mine", "Mine"};
    for (const engine::TextTable* table : Texts::PostThemeTexts())
        for (const std::string& entry : *table) {
            const bool isRepost = table == &Texts::PostThemeTexts_ReshareFriend_25;
            const std::string shown =
                TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, entry, isRepost ? friendOf : nullptr);
            const std::string story =
                TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, entry, isRepost ? friendOf : nullptr);
            for (const std::string& word : WordsOf(shown))
                EXPECT_FALSE(firstPerson.contains(word)) << entry;
            // A verb before its subject agrees with only one of the two voices.
            for (const std::string_view verb : {"was $_you_I", "is $_you_I", "am $_you_I", "has $_you_I"})
                EXPECT_THAT(entry, Not(HasSubstr(verb))) << entry;
        }
}

// From the selfie onwards every kind tells its post in one frame: the player posted it, and wrote or captioned it.
TEST(SocialMediaTexts, TheLaterPostKindsAllPostAndThenWriteOrCaption)
{
    const auto& tables = Texts::PostThemeTexts();
    const auto selfie = std::ranges::find(tables, &Texts::PostThemeTexts_Selfie_26);
    ASSERT_NE(selfie, tables.end());
    for (auto table = selfie; table != tables.end(); ++table)
        for (const std::string& entry : **table) {
            EXPECT_THAT(entry, testing::StartsWith("$_You_I posted ")) << entry;
            EXPECT_TRUE(engine::Contains(entry, " wrote") || engine::Contains(entry, " captioned")) << entry;
        }
}

// How-To alone has forty entries, its first and twenty-first the same; every entry is one sentence of 58 to 114
// characters as written.
TEST(SocialMediaTexts, EveryYouTubeVideoKindHasATableThatConvertsWhole)
{
    PlayerAged(20);
    const auto& tables = InteractionSocialMediaDataTexts2::PostVideoYouTube::Tables();
    const OptionTable& kinds = OptionsOf(InteractionType::SocialMedia_PostVideoYouTube);
    ASSERT_EQ(tables.size(), kinds.size());
    // The holder names its tables, which stand in the order of the kinds' names, case aside.
    using YouTube = InteractionSocialMediaDataTexts2::PostVideoYouTube;
    EXPECT_EQ(tables.front(), &YouTube::PostVideoTexts_24HourOvernight);
    EXPECT_EQ(tables[1], &YouTube::PostVideoTexts_ApologyVideo);
    EXPECT_EQ(tables[2], &YouTube::PostVideoTexts_ASMR);
    EXPECT_EQ(tables[22], &YouTube::PostVideoTexts_HowTo);
    EXPECT_EQ(tables.back(), &YouTube::PostVideoTexts_Vlog);
    for (size_t kind = 0; kind < tables.size(); ++kind) {
        const engine::TextTable& table = *tables[kind];
        if (kinds[kind].name == "How-To") {
            ASSERT_EQ(table.size(), 40u);
            EXPECT_EQ(table[0], table[20]);
            EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), 39u);
        } else {
            EXPECT_EQ(table.size(), 20u) << kinds[kind].name;
            EXPECT_TRUE(IsDistinct(table)) << kinds[kind].name;
        }
        for (const std::string& entry : table) {
            EXPECT_TRUE(entry.starts_with("$_You_I ")) << entry;
            EXPECT_GE(engine::Utf8Length(entry), 58) << entry;
            EXPECT_LE(engine::Utf8Length(entry), 114) << entry;
            for (const bool isStory : {false, true})
                EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry), Not(HasSubstr("$_")))
                    << entry;
        }
    }
}

// Thirty-seven kinds of short video, twenty lines each, none repeated anywhere; each opens with the player's verb.
TEST(SocialMediaTexts, EveryTikTokVideoKindHasATableThatConvertsWhole)
{
    PlayerAged(15);
    const auto& tables = InteractionSocialMediaDataTexts2::PostVideoTikTok::Tables();
    const OptionTable& kinds = OptionsOf(InteractionType::SocialMedia_PostVideoTikTok);
    ASSERT_EQ(tables.size(), 37u);
    ASSERT_EQ(kinds.size(), tables.size());
    EXPECT_EQ(kinds[0].name, "ASMR");
    EXPECT_EQ(kinds[24].name, "Outfit of the Day (OOTD)");
    EXPECT_EQ(kinds[36].name, "Vlog");
    using TikTok = InteractionSocialMediaDataTexts2::PostVideoTikTok;
    EXPECT_EQ(tables[0], &TikTok::PostVideoTexts_ASMR);
    EXPECT_EQ(tables[24], &TikTok::PostVideoTexts_OutfitOfTheDayOOTD);
    EXPECT_EQ(tables[35], &TikTok::PostVideoTexts_Unboxing);
    EXPECT_EQ(tables[36], &TikTok::PostVideoTexts_Vlog);
    EXPECT_THAT((*tables[0])[0], HasSubstr("ASMR"));
    EXPECT_THAT(engine::ToLower((*tables[24])[0]), HasSubstr("outfit"));
    EXPECT_THAT(engine::ToLower((*tables[35])[0]), HasSubstr("unboxing"));
    EXPECT_THAT(engine::ToLower((*tables[36])[0]), HasSubstr("vlog"));

    std::set<std::string> seen;
    int reflexiveByPossessive = 0;
    for (size_t kind = 0; kind < tables.size(); ++kind) {
        const engine::TextTable& table = *tables[kind];
        EXPECT_EQ(table.size(), 20u) << kinds[kind].name;
        for (const std::string& entry : table) {
            EXPECT_TRUE(seen.insert(entry).second) << entry;
            EXPECT_TRUE(entry.starts_with("$_You_I posted ") || entry.starts_with("$_You_I filmed ") ||
                        entry.starts_with("$_You_I dropped "))
                << entry;
            EXPECT_GE(entry.size(), 53u) << entry;
            std::string_view ending(entry);
            for (const std::string_view quote : {"’", "'"})
                if (ending.ends_with(quote))
                    ending.remove_suffix(quote.size());
            EXPECT_TRUE(ending.ends_with('.') || ending.ends_with('!') || ending.ends_with('?')) << entry;
            EXPECT_THAT(entry, Not(HasSubstr("$_NAME")));
            EXPECT_THAT(entry, Not(HasSubstr("$_celebrity")));
            const bool possessiveReflexive = engine::Contains(entry, "$_your_myself");
            reflexiveByPossessive += possessiveReflexive;
            const std::string shown = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, entry);
            const std::string story = TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, entry);
            EXPECT_TRUE(shown.starts_with("You ")) << shown;
            EXPECT_TRUE(story.starts_with("I ")) << story;
            for (const std::string& text : {shown, story})
                EXPECT_THAT(text, Not(HasSubstr("$_"))) << entry;
            if (possessiveReflexive || engine::Contains(entry, "$_yourself_myself")) {
                EXPECT_THAT(shown, HasSubstr("yourself")) << entry;
                EXPECT_THAT(story, HasSubstr("myself")) << entry;
                EXPECT_THAT(story, Not(HasSubstr("yourself"))) << entry;
            }
        }
    }
    EXPECT_EQ(reflexiveByPossessive, 2);
}

// A video's line ends its own sentence, mostly with a full stop and now and then with an exclamation mark, a question
// mark or the closing quotation mark of a title, so that the figures written after it read as the next sentence.
TEST(SocialMediaTexts, VideoLinesEndTheirSentenceInMoreThanOneWay)
{
    const auto endingsOf = [](const std::vector<const engine::TextTable*>& tables) {
        std::set<std::string> endings;
        bool hasEllipsis = false;
        for (const engine::TextTable* table : tables)
            for (const std::string& entry : *table) {
                EXPECT_FALSE(entry.ends_with(' ')) << entry;
                hasEllipsis = hasEllipsis || engine::Contains(entry, "…");
                if (entry.ends_with("’"))
                    endings.insert("’");
                else
                    endings.insert(entry.substr(entry.size() - 1));
            }
        return std::pair{endings, hasEllipsis};
    };
    const auto [youTube, youTubeEllipsis] = endingsOf(InteractionSocialMediaDataTexts2::PostVideoYouTube::Tables());
    EXPECT_EQ(youTube, (std::set<std::string>{".", "!", "’"}));
    const auto [tikTok, tikTokEllipsis] = endingsOf(InteractionSocialMediaDataTexts2::PostVideoTikTok::Tables());
    EXPECT_EQ(tikTok, (std::set<std::string>{".", "!", "?", "’"}));
    EXPECT_TRUE(tikTokEllipsis);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
