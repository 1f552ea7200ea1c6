#include "engine/scene/world.h"
#include "scripts/minigames/hacking/hacking_mini_game.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "tests/scripts/popups/popup_test.h"

#include <algorithm>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

class TerminalGame : public PopupTest {
protected:
    // Opens the game and waits until its first command is on the screen.
    Handle<HackingMiniGameView> OpenToFirstCommand(bool isTrial = false)
    {
        return WaitForCommand(HackingMiniGameView::Open(isTrial));
    }

    static Handle<HackingMiniGameView> WaitForCommand(Handle<HackingMiniGameView> game)
    {
        test::StepSeconds(0.2f);
        for (int step = 0; step < 200 && game && MessageText() != game->CurrentCommand(); ++step)
            test::StepSeconds(0.1f);
        return game;
    }

    static std::string MessageText() { return engine::World::Find<HackingMiniGameView>()->Find("MessageText").Text(); }
    static std::string Typed() { return engine::World::Find<HackingMiniGameView>()->Find("InputTextfield").Text(); }
    static std::string Countdown() { return engine::World::Find<HackingMiniGameView>()->Find("Countdown_Text").Text(); }

    static void TypeLine(std::string_view line)
    {
        for (const char letter : line) {
            const auto key =
                std::ranges::find(HackingPopupView::Keys(), std::string(1, letter), &HackingPopupView::Key::text);
            ASSERT_NE(key, HackingPopupView::Keys().end()) << letter;
            ASSERT_TRUE(test::Tap(key->name));
        }
    }

    static bool IsRed()
    {
        return engine::World::Find<HackingMiniGameView>()->Find("GameView").GetText("color") == "#ff0000";
    }
};

// The command is typed key by key; Shift and Ctrl add nothing, Space one blank, and Backspace on an empty line is
// harmless. Enter before the first command is ignored; a right answer shows "Success" and a new command 2 s later.
TEST_F(TerminalGame, TypingTheShownCommandIsASuccessAndBringsTheNext)
{
    const auto game = HackingMiniGameView::Open();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Tap("Main_ENTER_Btn"));
    EXPECT_FALSE(IsRed());
    EXPECT_TRUE(test::Tap("Main_Backspace_Btn"));
    EXPECT_EQ(Typed(), "");

    ASSERT_TRUE(WaitForCommand(game));
    const int first = std::stoi(Countdown());
    EXPECT_GE(first, 20);
    EXPECT_LE(first, 29);

    EXPECT_TRUE(test::Tap("Sign_Shift_Btn") && test::Tap("Sign_Ctrl_Btn") && test::Tap("Letter_A_Btn") &&
                test::Tap("Sign_Space_Btn"));
    EXPECT_EQ(Typed(), "A ");
    test::Tap("Main_Backspace_Btn");
    test::Tap("Main_Backspace_Btn");
    EXPECT_EQ(Typed(), "");

    TypeLine(game->CurrentCommand());
    test::Tap("Main_ENTER_Btn");
    EXPECT_EQ(Countdown(), "Success");
    EXPECT_EQ(Typed(), "");
    test::StepSeconds(1.5f);
    EXPECT_EQ(Countdown(), "Success");
    test::StepSeconds(0.6f);
    EXPECT_EQ(MessageText(), game->CurrentCommand());
    const int next = std::stoi(Countdown());
    EXPECT_GE(next, 20);
    EXPECT_LE(next, 29);
    EXPECT_FALSE(IsRed());
}

// A line in lower case or with an extra blank is a miss: the backdrop turns red, the typed line and the countdown
// stay, and the main popup opens only when one waits in the queue.
TEST_F(TerminalGame, AMissTurnsTheScreenRedAndOpensAWaitingPopup)
{
    const auto game = OpenToFirstCommand();
    ASSERT_TRUE(game);
    test::Tap("Letter_Q_Btn");
    test::Tap("Main_ENTER_Btn");
    test::StepFrames(2);
    EXPECT_TRUE(IsRed());
    EXPECT_EQ(Typed(), "Q");
    EXPECT_FALSE(engine::World::Find<MainPopupView>());

    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Later", .text = "Another day."}, {{"Fine"}}));
    TypeLine(game->CurrentCommand() + " ");
    test::Tap("Main_ENTER_Btn");
    test::StepFrames(2);
    EXPECT_TRUE(engine::World::Find<MainPopupView>());
    EXPECT_NE(Countdown(), "");
}

// Once the first challenge has drawn its commands, Enter answers it even in the pause before the command shows.
TEST_F(TerminalGame, EnterInThePauseBeforeTheFirstCommandIsAnswered)
{
    const auto game = HackingMiniGameView::Open();
    for (int step = 0; step < 200 && game && game->Commands().empty(); ++step)
        test::StepSeconds(0.05f);
    ASSERT_FALSE(game->Commands().empty());
    ASSERT_NE(MessageText(), game->CurrentCommand());
    test::Tap("Main_ENTER_Btn");
    test::StepFrames(2);
    EXPECT_TRUE(IsRed());
}

// At the time-out the countdown empties and the command stays; a right answer still counts.
TEST_F(TerminalGame, EnterStillWorksAfterTheTimeOut)
{
    const auto game = OpenToFirstCommand();
    ASSERT_TRUE(game);
    test::StepSeconds(30);
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(game->CountDownTime(), 0);
    EXPECT_EQ(MessageText(), game->CurrentCommand());
    TypeLine(game->CurrentCommand());
    test::Tap("Main_ENTER_Btn");
    EXPECT_EQ(Countdown(), "Success");
}

// The trial keeps three commands of its first shuffle, and every later challenge is one of them.
TEST_F(TerminalGame, TheTrialAsksOnlyForThreeCommands)
{
    const auto game = OpenToFirstCommand(true);
    ASSERT_TRUE(game);
    ASSERT_EQ(game->Commands().size(), 3u);
    const std::set<std::string> three(game->Commands().begin(), game->Commands().end());
    for (int round = 0; round < 6; ++round) {
        TypeLine(game->CurrentCommand());
        test::Tap("Main_ENTER_Btn");
        test::StepSeconds(2.1f);
        EXPECT_TRUE(three.contains(game->CurrentCommand()));
        EXPECT_EQ(MessageText(), game->CurrentCommand());
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
