#include "tools/pilot/town_visit.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pilot {
namespace {

// Each letter is a turn: 't' with the town in sight, 's' on a screen over it, 'a' away from it. The answer is the
// number of the turn in sight on which the player heads home, or 0 if it walks on throughout.
int TurnHeadingHome(std::string_view turns, int mostTurns)
{
    TownVisit visit(mostTurns);
    for (size_t at = 0; at < turns.size(); ++at) {
        if (turns[at] == 'a')
            visit.Away();
        else if (turns[at] == 't' && !visit.WalksOn())
            return static_cast<int>(at) + 1;
    }
    return 0;
}

// A passer-by's screen after every other step used to start the walk afresh each time, and the player never left.
TEST(TownVisit, ScreensOverTheTownLeaveTheWalkWhereItWasAndOnlyLeavingStartsItAgain)
{
    const struct {
        std::string_view turns;
        int expected;
    } cases[] = {
        {"tttt", 4}, {"ttt", 0}, {"tstststs", 7}, {"tsssssst", 0}, {"tttatttt", 8}, {"tttsattt", 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TurnHeadingHome(each.turns, 3), each.expected) << each.turns;
}

} // namespace
} // namespace pilot
