#include "scripts/details_actions/actions_list/actions_list.h"

#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

bool OffersQuickButton()
{
    const auto button = engine::Inspector::FindByName("AddQuickAction");
    return button && button->IsUsable();
}

std::string TopTitle()
{
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        if (shown.isTitle)
            return shown.text;
    return "";
}

// Each new screen lies over those open before it, so the community links cover the menu that opened them.
TEST(ActionsList, TheCommunityLinksLieOverWhatOpenedThemAndOfferNoQuickButton)
{
    const auto life = GivenLife(20);
    ActionsListController(ActionsViewType::HealthcareMenu).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(OffersQuickButton());
    ActionsListController(ActionsViewType::CommunitySocial).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_EQ(TopTitle(), "Community Social");
    EXPECT_FALSE(OffersQuickButton());
}

TEST(ActionsList, AGreyEntryIsRefusedWithTheAgeItNeeds)
{
    const auto life = GivenLife(4);
    ActionsListController(ActionsViewType::Actions).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Leisure"));
    test::StepSeconds(0.5f);
    EXPECT_EQ(TopTitle(), "Age 5 required");
    EXPECT_TRUE(test::Shows("Please age older to unlock and see a full list of interactions."));
    EXPECT_FALSE(test::Shows("Cinema"));
}

// The game's own pages are named for the game's platforms; no real one is named on the screen.
TEST(ActionsList, TheCommunityLinksNameNoRealPlatform)
{
    const auto life = GivenLife(20);
    ActionsListController(ActionsViewType::CommunitySocial).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Tovrenna Picora"));
    EXPECT_TRUE(test::Shows("Share Tovrenna"));
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        for (const char* real : {"Instagram", "Twitter", "TikTok", "Reddit", "Discord"})
            EXPECT_EQ(shown.text.find(real), std::string::npos) << shown.text;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
