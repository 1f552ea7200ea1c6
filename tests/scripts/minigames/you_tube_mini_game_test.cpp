/*
 * Opens the video channel screen, presses its buttons by name and checks the texts, the activity
 * lines and the frame animation. Likes, subscriptions and running comments all add to one list
 * held by the view, which the tests read through Lines. Choosing a channel changes both the pick
 * button and the name used in later lines. The last test needs no screen and calls the static
 * frame functions alone.
 */
#include "engine/core/text.h"
#include "engine/ui/inspector.h"
#include "scripts/minigames/video_channel/you_tube_mini_game.h"
#include "tests/scripts/popups/popup_test.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

class VideoGame : public PopupTest {
protected:
    Handle<YouTubeMiniGameView> Open()
    {
        const auto game = YouTubeMiniGameView::Open();
        test::StepFrames(2);
        return game;
    }

    // Finds the live view anew on each call and uses it without a check, so a screen must be open.
    static std::string Text(std::string_view name)
    {
        return engine::World::Find<YouTubeMiniGameView>()->Find(name).Text();
    }
    // Reads the "text" property of the named widget, which is where the buttons' captions are
    // checked.
    static std::string Label(std::string_view name)
    {
        return engine::World::Find<YouTubeMiniGameView>()->Find(name).GetText("text");
    }
};

// Likes are shown once per title; subscribing toggles and every toggle is a line, naming the title until a channel
// is chosen. The lines live in the screen alone.
TEST_F(VideoGame, ReactionsFillTheActivityList)
{
    const auto game = Open();
    ASSERT_TRUE(game);
    const std::string title = Text("VideoTitleText");
    EXPECT_NE(std::ranges::find(YouTubeMiniGameView::RandomVideoTitles, title),
              YouTubeMiniGameView::RandomVideoTitles.end());
    EXPECT_TRUE(Text("VideoViewsText").ends_with(" views"));

    // The second tap must land as well, though it adds no line.
    EXPECT_TRUE(test::Tap("likeBtn") && test::Tap("likeBtn"));
    EXPECT_TRUE(test::Tap("subscribeBtn"));
    EXPECT_EQ(Label("subscribeBtn"), "Unsubscribe");
    EXPECT_TRUE(test::Tap("subscribeBtn"));
    EXPECT_EQ(Label("subscribeBtn"), "Subscribe");
    EXPECT_TRUE(test::Tap("subscribeBtn"));
    // Five taps give four lines: the two likes count once, and the three subscribe taps go on, off
    // and on again.
    EXPECT_EQ(game->Lines(), (std::vector<std::string>{
                                 "You liked " + title + " on Vidora",
                                 "You subscribed to " + title + " on Vidora",
                                 "You unsubscribed to " + title + " on Vidora",
                                 "You subscribed to " + title + " on Vidora",
                             }));
    EXPECT_TRUE(test::Shows("You liked " + title + " on Vidora"));
}

// A chosen channel is named on the pick button after Continue, which then waits for another choice.
TEST_F(VideoGame, ContinueShowsTheChosenChannelAndANewVideo)
{
    const auto game = Open();
    ASSERT_TRUE(game);
    // There is nothing to continue with until a channel has been chosen.
    EXPECT_FALSE(engine::World::Find<YouTubeMiniGameView>()->Find("continuePopupBtn").IsEnabled());
    ASSERT_TRUE(test::Tap("pickChannelBtn"));
    ASSERT_TRUE(test::TapText("Brakke Plays (LIVE)"));
    EXPECT_EQ(game->SelectedChannel(), "Brakke Plays (LIVE)");
    ASSERT_TRUE(test::Tap("continuePopupBtn"));
    EXPECT_EQ(Label("pickChannelBtn"), "Channel:\n Brakke Plays (LIVE)");
    EXPECT_FALSE(engine::World::Find<YouTubeMiniGameView>()->Find("Popup").IsVisible());
    EXPECT_FALSE(engine::World::Find<YouTubeMiniGameView>()->Find("continuePopupBtn").IsEnabled());
    // The subscription is made after the choice, so its line names the channel where the earlier
    // test saw the title.
    test::Tap("subscribeBtn");
    EXPECT_EQ(game->Lines().back(), "You subscribed to Brakke Plays (LIVE) on Vidora");
}

// Once a channel is chosen, the others are greyed and the chosen one alone is marked; before, none is greyed.
TEST_F(VideoGame, ChoosingAChannelGreysTheOthers)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(test::Tap("pickChannelBtn"));
    // A channel without a row on the screen gives false too, so only a true answer also shows that
    // the row is there.
    const auto muted = [](std::string_view channel) {
        const auto row = engine::Inspector::FindByText(channel);
        return row && row->widget.GetFlag("muted");
    };
    EXPECT_FALSE(muted("Pixel Pantry") || muted("Sofa Squad (LIVE)"));
    ASSERT_TRUE(test::TapText("Brakke Plays (LIVE)"));
    // The rows are looked at again only after two frames, once the choice has had time to reach
    // them.
    test::StepFrames(2);
    EXPECT_FALSE(muted("Brakke Plays (LIVE)"));
    EXPECT_TRUE(muted("Pixel Pantry"));
    EXPECT_TRUE(muted("Sofa Squad (LIVE)"));
}

// Play runs 39 frames of 0.15 s once; the button goes, and at most the three comment lines ever appear.
TEST_F(VideoGame, PlayRunsItsFramesOnceAndDropsComments)
{
    const auto game = Open();
    ASSERT_TRUE(game);
    ASSERT_TRUE(test::Tap("playBtn"));
    EXPECT_FALSE(engine::World::Find<YouTubeMiniGameView>()->Find("playBtn").IsVisible());
    EXPECT_TRUE(engine::World::Find<YouTubeMiniGameView>()->Find("VideoImage").IsVisible());
    // 39 frames of 0.15 s take 5.85 s, so 6 s runs past the last one.
    test::StepSeconds(6);
    // Which comments appear, and how many, may vary between runs, so the test asks for one to
    // three lines, each taken from CommentLines.
    EXPECT_FALSE(game->Lines().empty());
    EXPECT_LE(game->Lines().size(), 3u);
    for (const std::string& line : game->Lines())
        EXPECT_NE(std::ranges::find(YouTubeMiniGameView::CommentLines, line), YouTubeMiniGameView::CommentLines.end());
    // The hidden button refuses the tap, which is what keeps the run from being started twice.
    EXPECT_FALSE(test::Tap("playBtn"));
}

// Pictures repeat every eight frames, so frame 8 shows the picture of frame 0. The colours do not
// simply run on to the end: frame 34 is green, and the last four, 35 to 38, start anew at red and
// finish on blue.
TEST(VideoFrames, PicturesCycleByEightAndTheLastFourColoursStartFromRed)
{
    const engine::Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_EQ(YouTubeMiniGameView::FramePicture(0), YouTubeMiniGameView::FramePicture(8));
    EXPECT_TRUE(YouTubeMiniGameView::FramePicture(3).ends_with("play-button"));
    EXPECT_EQ(YouTubeMiniGameView::FrameColor(0), blue);
    EXPECT_EQ(YouTubeMiniGameView::FrameColor(34), green);
    EXPECT_EQ(YouTubeMiniGameView::FrameColor(35), red);
    EXPECT_EQ(YouTubeMiniGameView::FrameColor(38), blue);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
