#include "scripts/sports/animations/net_sims.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tests/scripts/sports/sim_pitch.h"
#include "tests/support/engine_test.h"

#include <algorithm>

using namespace TOVRENNA_FILES::Scripts::SportGamesSimulation;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;
using SportSims::TennisSim;
using SportSims::VolleyballSim;

TEST(TennisAnimation, ShotsLandInTurnOnEitherHalfWhileThePlayersHoldTheirPlaces)
{
    DirectedPitch court;
    auto& tennis = court.director.Owner().Add<TennisSim>();
    court.director.SetSport(tennis);
    ASSERT_NE(tennis.Left(), nullptr);
    const Vec2 left = tennis.Left()->Position(), right = tennis.Right()->Position();
    EXPECT_NEAR(left.x, -8.32f, 0.01f);
    EXPECT_EQ(right, Vec2(-left.x, 3));
    EXPECT_EQ(court.BallAt(), left + Vec2(1, 0));

    court.director.StartSim();
    // Every landing lies in the half across from the one before: the serve on the right, then left, right...
    bool onRight = true;
    int landings = 0;
    bool flying = false;
    for (int frame = 0; frame < 60 * 30 && landings < 20; ++frame) {
        test::StepFrames(1);
        if (flying && !court.ball.IsFlying()) {
            const Vec2 at = court.BallAt();
            EXPECT_TRUE(TennisSim::InBounds(at, onRight ? tennis.rightBounds : tennis.leftBounds)) << landings;
            onRight = !onRight;
            ++landings;
        }
        flying = court.ball.IsFlying();
    }
    EXPECT_EQ(landings, 20);
    EXPECT_EQ(tennis.Left()->Position(), left);
    EXPECT_EQ(tennis.Right()->Position(), right);
    EXPECT_EQ(tennis.Serves(), 1);
}

TEST(TennisAnimation, AfterFiftyShotsTheSameSideServesAndAnOutPassesTheServe)
{
    DirectedPitch court;
    auto& tennis = court.director.Owner().Add<TennisSim>();
    court.director.SetSport(tennis);
    tennis.ballSpeed = 400;
    tennis.StartSim();
    for (int frame = 0; frame < 60 * 60 && tennis.Serves() < 2; ++frame)
        test::StepFrames(1);
    EXPECT_EQ(tennis.Serves(), 2);
    EXPECT_TRUE(tennis.LeftServes());

    // A rectangle turned inside out puts every landing in it out, so the serve goes over to the other side.
    tennis.StopSim();
    tennis.rightBounds.width = -1;
    const int before = tennis.Serves();
    tennis.StartSim();
    for (int frame = 0; frame < 120 && tennis.Serves() < before + 2; ++frame)
        test::StepFrames(1);
    EXPECT_EQ(tennis.Serves(), before + 2);
    EXPECT_FALSE(tennis.LeftServes());
    // The right side's serve is in, and its first rally shot lands out on the right half: back to the left.
    for (int frame = 0; frame < 120 && tennis.Serves() < before + 3; ++frame)
        test::StepFrames(1);
    EXPECT_TRUE(tennis.LeftServes());
}

TEST(VolleyballAnimation, OneToThreeTouchesByTheNearestThenAnAttackThatPassesTheServe)
{
    DirectedPitch court;
    auto& volleyball = court.director.Owner().Add<VolleyballSim>();
    court.director.SetSport(volleyball);
    EXPECT_EQ(court.PlayersIn("Left"), 6u);
    EXPECT_EQ(court.PlayersIn("Right"), 6u);
    EXPECT_LT(glm::distance(court.BallAt(), Vec2(-7.2f, 0)), 1e-4f);

    court.director.StartSim();
    // Read as each serve comes down: who served, and how many touches the rally before it had.
    int rallies = 0;
    std::vector<int> servers, touches;
    for (int frame = 0; frame < 60 * 120 && rallies < 12; ++frame) {
        test::StepFrames(1);
        if (volleyball.Rallies() == rallies)
            continue;
        rallies = volleyball.Rallies();
        servers.push_back(volleyball.SideServing());
        if (rallies > 1)
            touches.push_back(volleyball.Touches());
    }
    ASSERT_EQ(rallies, 12);
    // With the default court the attack always comes down on the serving side, so the serve changes every rally.
    for (size_t rally = 1; rally < servers.size(); ++rally)
        EXPECT_NE(servers[rally], servers[rally - 1]) << rally;
    for (const int count : touches) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
    EXPECT_NE(std::ranges::find(touches, 3), touches.end());
}

TEST(VolleyballAnimation, TheNearestIsTheFirstOfEquallyNearPlayersAndNoneBeyondReach)
{
    DirectedPitch court;
    auto& volleyball = court.director.Owner().Add<VolleyballSim>();
    court.director.SetSport(volleyball);
    std::vector<SportSimPlayerAgent*> two{volleyball.LeftSide()[0], volleyball.LeftSide()[1]};
    two[0]->PlaceAt({0, 1});
    two[1]->PlaceAt({0, -1});
    EXPECT_EQ(VolleyballSim::Nearest({0, 0}, two), two[0]);
    EXPECT_EQ(VolleyballSim::Nearest({0, -0.5f}, two), two[1]);
    EXPECT_EQ(VolleyballSim::Nearest({2000, 0}, two), nullptr);

    // Switching from volleyball to tennis leaves the volleyball sides standing in their own groups.
    auto& tennis = court.director.Owner().Add<TennisSim>();
    court.director.SetSport(tennis);
    test::StepFrames(1);
    EXPECT_EQ(court.PlayersIn("Left"), 6u);
    EXPECT_EQ(court.PlayersIn("P1"), 1u);
}

// A side holds exactly as many players as the scene sets: a lone player stands in the middle of the line, and a side
// of none leaves every touch to be played on from where the ball lies.
TEST(VolleyballAnimation, EachSideSpawnsTheScenesCountEvenOneOrNone)
{
    for (const int count : {1, 0}) {
        SCOPED_TRACE(count);
        DirectedPitch court;
        auto& volleyball = court.director.Owner().Add<VolleyballSim>();
        volleyball.playersPerSide = count;
        court.director.SetSport(volleyball);
        test::StepFrames(1);
        EXPECT_EQ(court.PlayersIn("Left"), static_cast<size_t>(count));
        EXPECT_EQ(court.PlayersIn("Right"), static_cast<size_t>(count));
        ASSERT_EQ(volleyball.LeftSide().size(), static_cast<size_t>(count));
        if (count == 1) {
            EXPECT_LE(std::abs(volleyball.LeftSide()[0]->Position().y), volleyball.jitter + 1e-4f);
        }
        court.director.StartSim();
        for (int frame = 0; frame < 60 * 20 && volleyball.Rallies() < 3; ++frame)
            test::StepFrames(1);
        EXPECT_GE(volleyball.Rallies(), 3);
    }
}
