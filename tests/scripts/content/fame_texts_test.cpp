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

TEST(FameTexts, EveryCloutMoveTellsWhatWasDoneInBothVoices)
{
    PlayerAged(30);
    ASSERT_EQ(Clout::Moves().size(), OptionsOf(InteractionType::Fame_GetClout).size());
    std::vector<const engine::TextTable*> lists = Clout::Moves();
    lists.push_back(&Clout::InteractionGetClout_BotEngagementFarm);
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

} // namespace
} // namespace TOVRENNA_FILES::Scripts
