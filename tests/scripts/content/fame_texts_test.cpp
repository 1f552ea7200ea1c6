#include "engine/core/text.h"
#include "scripts/content/fame_texts.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Clout = InteractionFameDataTextsPart2::FameGetClout;
using testing::HasSubstr;
using testing::Not;

TEST(FameTexts, EveryMoveAndMeetingTellsWhatWasDoneInBothVoices)
{
    PlayerAged(30);
    ASSERT_EQ(Clout::Moves().size(), OptionsOf(InteractionType::Fame_GetClout).size());
    using FanMeetUps = InteractionFameDataTextsPart2::FameFanMeetUps;
    ASSERT_EQ(FanMeetUps::Meetings().size(), OptionsOf(InteractionType::Fame_FanMeetUps).size());
    std::vector<const engine::TextTable*> lists = Clout::Moves();
    lists.push_back(&Clout::InteractionGetClout_BotEngagementFarm);
    lists.insert(lists.end(), FanMeetUps::Meetings().begin(), FanMeetUps::Meetings().end());
    EXPECT_EQ(FanMeetUps::FameFanMeetUpsTitles.size(), 20u);
    for (const engine::TextTable* list : lists) {
        ASSERT_EQ(list->size(), 20u);
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), 20u);
        for (const std::string& entry : *list) {
            EXPECT_TRUE(entry.starts_with("$_You_I ")) << entry;
            for (const bool isStory : {false, true})
                EXPECT_THAT(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, entry), Not(HasSubstr("$_")))
                    << entry;
        }
    }
    EXPECT_EQ(Clout::FameGetCloutTitles.size(), 20u);
    for (const std::string& title : Clout::FameGetCloutTitles)
        EXPECT_THAT(title, Not(HasSubstr("$_")));
}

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
    ASSERT_EQ(Fame::FameCommercial::Offers().size(), OptionsOf(InteractionType::Fame_Commercial).size());
    for (const engine::TextTable* offers : Fame::FameCommercial::Offers()) {
        ASSERT_EQ(offers->size(), 20u);
        EXPECT_EQ(std::set<std::string>(offers->begin(), offers->end()).size(), 20u);
        for (const std::string& offer : *offers) {
            EXPECT_TRUE(offer.starts_with("$_company ")) << offer;
            EXPECT_EQ(Count(offer, "$_"), 2u) << offer;
            EXPECT_EQ(Count(offer, "$_you_me"), 1u) << offer;
        }
    }
    int naming = 0;
    for (const std::string& refusal : Fame::FameCommercial::CommercialDeclinedTexts)
        naming += engine::Contains(refusal, "$_you_me");
    EXPECT_EQ(naming, 5);
    EXPECT_EQ(Fame::DeclinedTitles.size(), 20u);
    EXPECT_EQ(Fame::FameCommercial::FameCommercialTitles.size(), 20u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
