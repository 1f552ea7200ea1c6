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

// The ways into the careers that the occupation tab leaves out, and the adoption list, open only here: each shows its
// rows under its title, a row that names no action stays as it is, and the one branch of the forces that leads
// anywhere offers the army.
TEST(ActionsList, TheListsThatNoScreenOpensShowTheirRows)
{
    struct Listing {
        ActionsViewType view;
        const char* title;
        std::vector<const char*> rows;
    };
    const Listing listings[] = {
        {ActionsViewType::ArmyMenu, "Army", {"Army", "Air Force", "Navy", "Marines", "Coast Guard", "Special Forces"}},
        {ActionsViewType::LawEnforcementMenu, "Law Enforcement", {}},
        {ActionsViewType::MafiaMenu, "Mafia", {"Mafia Type (Sicilian Mafia example)"}},
        {ActionsViewType::PoliticianMenu,
         "Politician",
         {"School Board Director", "Mayor Of City", "Governor Of State", "President Of Country"}},
        {ActionsViewType::AdoptChild, "Adopt Child", {"Adopt Child"}},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.title);
        test::Restart();
        const auto life = GivenLife(20);
        ActionsListController(listing.view).SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        EXPECT_EQ(TopTitle(), listing.title);
        for (const char* row : listing.rows)
            EXPECT_TRUE(test::Shows(row)) << row;
        if (!listing.rows.empty()) {
            ASSERT_TRUE(test::TapText(listing.rows.back()));
            test::StepSeconds(0.5f);
            EXPECT_EQ(TopTitle(), listing.title);
        }
    }

    test::Restart();
    const auto life = GivenLife(20);
    ActionsListController(ActionsViewType::ArmyMenu).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Army"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("You have a chance to join an army."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
