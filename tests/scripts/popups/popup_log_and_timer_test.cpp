#include "engine/scene/world.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class PopupLogAndTimer : public PopupTest {
protected:
    MainPopupView& Open(ActivityInteractionSceneType scene)
    {
        MainPopup::Create({.scene = scene, .title = "Fight", .text = "Fists up."}, {{"Run"}})->Show();
        test::StepSeconds(0.5f);
        return *engine::World::Find<MainPopupView>();
    }
};

TEST_F(PopupLogAndTimer, AFightsLogOpensWithItsFirstLineAndShowsEveryBlow)
{
    MainPopupView& view = Open(ActivityInteractionSceneType::Fight);
    view.InitializeStoryLogScrollPanel(ActivityInteractionSceneType::Fight);
    for (int blow = 1; blow <= 8; ++blow)
        view.AddTextToStoryLog("Ada is hit by " + std::to_string(blow * 3));
    view.AddTextToStoryLog("Ada is unconscious");
    // The log walks down by 0.009 a frame, whatever the frame's length: from the top it takes some 112 frames.
    const engine::Widget scroll = view.Find("StoryLogScroll");
    test::StepFrames(12);
    EXPECT_NEAR(scroll.ScrollFraction(), 0.09, 0.03);
    test::StepFrames(90);
    EXPECT_LT(scroll.ScrollFraction(), 1);
    test::StepFrames(20);
    test::Shot("popup_fight_log");

    EXPECT_EQ(view.StoryLogLines().front(), "- Starting fight -");
    EXPECT_EQ(view.StoryLogLines().size(), 10u);
    EXPECT_TRUE(test::Shows("Ada is unconscious"));
    EXPECT_FLOAT_EQ(view.Find("StoryLogScroll").ScrollFraction(), 1);

    // Any other scene starts with an empty log.
    view.InitializeStoryLogScrollPanel(ActivityInteractionSceneType::DefaultScene);
    EXPECT_TRUE(view.StoryLogLines().empty());

    // Lines kept aside are shown all at once: the first takes the place of the opening line, the others follow the
    // lines already written.
    view._cellViewsStoryLog = {{"Ada swings"}, {"Bo ducks"}};
    view.SetupStoryLogScrollView();
    test::StepFrames(130);
    EXPECT_EQ(view.StoryLogLines(), (std::vector<std::string>{"Ada swings", "Bo ducks"}));
    EXPECT_TRUE(test::Shows("Bo ducks"));

    view.InitializeStoryLogScrollPanel(ActivityInteractionSceneType::Fight);
    view.AddTextToStoryLog("Ada is hit by 3");
    view.SetupStoryLogScrollView();
    test::StepFrames(130);
    EXPECT_EQ(view.StoryLogLines(), (std::vector<std::string>{"Ada swings", "Ada is hit by 3", "Bo ducks"}));
}

TEST_F(PopupLogAndTimer, ACountdownShowsTheSecondsLeftAndStopsAtZero)
{
    MainPopupView& view = Open(ActivityInteractionSceneType::DefaultScene);
    view.ToggleSetupTimer(true, 5);
    test::StepFrames();
    EXPECT_EQ(view.Find("TimerText").Text(), "5");
    test::StepSeconds(2.1f);
    EXPECT_EQ(view.Find("TimerText").Text(), "3");
    EXPECT_NEAR(view.Find("TimerBar").Value(), 0.6, 1e-6);
    test::StepSeconds(3);
    EXPECT_EQ(view.Find("TimerText").Text(), "0");
    EXPECT_FALSE(view.IsCountingDown());

    view.ToggleSetupTimer(true, 15);
    test::StepSeconds(1.1f);
    view.ToggleSetupTimer(false, 0);
    test::StepSeconds(2);
    EXPECT_EQ(view.Find("TimerText").Text(), "0");
    EXPECT_FALSE(view.Find("Timer").IsVisible());
}

// A delayed action waits its seconds and runs once; none at all is simply nothing to run.
TEST_F(PopupLogAndTimer, ADelayedActionRunsOnceItsSecondsHavePassed)
{
    MainPopupView& view = Open(ActivityInteractionSceneType::DefaultScene);
    int runs = 0;
    view.DelayAction([&runs] { ++runs; }, 1.5f);
    view.DelayAction({}, 0.5f);
    test::StepSeconds(1.3f);
    EXPECT_EQ(runs, 0);
    test::StepSeconds(0.4f);
    EXPECT_EQ(runs, 1);
    test::StepSeconds(2);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
