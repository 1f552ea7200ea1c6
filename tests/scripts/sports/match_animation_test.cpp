#include "scripts/sports/animations/possession_sims.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tests/scripts/sports/sim_pitch.h"
#include "tests/support/engine_test.h"

using namespace TOVRENNA_FILES::Scripts::SportGamesSimulation;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;

TEST(MatchAnimation, AFlightOfNoLengthEndsAtOnceAndAKilledOneNeverCompletes)
{
    DirectedPitch field;
    bool landed = false;
    field.ball.Pass({3, 4}, {3, 4}, 30, 1, engine::Ease::Linear, [&] { landed = true; });
    EXPECT_TRUE(landed);

    landed = false;
    field.ball.Pass({0, 0}, {30, 0}, 30, 1, engine::Ease::Linear, [&] { landed = true; });
    test::StepSeconds(0.5f);
    const Vec2 cut = field.BallAt();
    field.ball.Kill();
    test::StepSeconds(1);
    EXPECT_FALSE(landed);
    EXPECT_GT(cut.x, 5);
    EXPECT_LT(cut.x, 25);
    EXPECT_EQ(field.BallAt(), cut);
}

TEST(MatchAnimation, TheDirectorIgnoresCallsWithoutAnAnimationAndMakesAGeneratorOnNeed)
{
    DirectedPitch field;
    field.director.StartSim();
    field.director.StopSim();
    field.director.ResetSim();
    EXPECT_EQ(field.director.Sim(), nullptr);

    auto& hockey = field.director.Owner().Add<SportSims::HockeySim>();
    field.director.SetSport(hockey);
    field.director.StartSim();
    field.director.StartSim();
    test::StepSeconds(3);
    EXPECT_TRUE(hockey.IsRunning());
    EXPECT_NE(hockey.Holder(), nullptr);
    field.director.StopSim();
    const Vec2 stopped = field.BallAt();
    test::StepSeconds(1);
    EXPECT_EQ(field.BallAt(), stopped);
}

TEST(MatchAnimation, AShotHandsTheBallToTheOtherTeamsPlayerNearestTheGoal)
{
    DirectedPitch field;
    auto& soccer = field.director.Owner().Add<SportSims::SoccerSim>();
    field.director.currentSport = &soccer;
    field.director.SetSport();
    for (int shot = 0; shot < 6; ++shot) {
        const int shooting = soccer.TeamInPoss();
        const Vec2 goal = shooting == 0 ? soccer.rightGoal : soccer.leftGoal;
        soccer.StartRoutine(soccer.Shoot());
        test::StepSeconds(5);
        ASSERT_EQ(soccer.TeamInPoss(), 1 - shooting);
        const auto& defenders = shooting == 0 ? soccer.TeamB() : soccer.TeamA();
        const float holderDistance = glm::distance(soccer.Holder()->Position(), goal);
        for (const SportSimPlayerAgent* other : defenders)
            EXPECT_LE(holderDistance, glm::distance(other->Position(), goal) + 2 * soccer.goalRadius * 0.25f);
        EXPECT_EQ(field.BallAt(), soccer.Holder()->Position());
    }
}

TEST(MatchAnimation, ALoneSoccerPlayerKeepsTheBallAndOtherSportsFieldAtLeastTwo)
{
    DirectedPitch field;
    auto& soccer = field.director.Owner().Add<SportSims::SoccerSim>();
    soccer.playersPerSide = 1;
    field.director.SetSport(soccer);
    ASSERT_EQ(soccer.TeamA().size(), 1u);
    SportSimPlayerAgent* holder = soccer.Holder();
    const Vec2 at = holder->Position();
    soccer.StartRoutine(soccer.Pass());
    test::StepSeconds(1);
    EXPECT_EQ(soccer.Holder(), holder);
    EXPECT_EQ(holder->Position(), at);

    // Hockey spawns into the same groups, so soccer's players give way to its own.
    auto& hockey = field.director.Owner().Add<SportSims::HockeySim>();
    hockey.playersPerSide = 1;
    field.director.SetSport(hockey);
    test::StepFrames(1);
    EXPECT_EQ(hockey.TeamA().size(), 2u);
    EXPECT_EQ(field.PlayersIn("A"), 2u);
    EXPECT_EQ(field.PlayersIn("B"), 2u);
    field.director.StartSim();
    test::StepSeconds(4);
    EXPECT_NE(hockey.Holder(), nullptr);
}

TEST(MatchAnimation, StoppingLetsARunUnderWayFinishButCutsTheBallsFlight)
{
    DirectedPitch field;
    auto& basketball = field.director.Owner().Add<SportSims::BasketballSim>();
    field.director.SetSport(basketball);
    SportSimPlayerAgent* holder = basketball.Holder();
    const Vec2 start = holder->Position();
    const Vec2 hoop = basketball.TeamInPoss() == 0 ? basketball.rightHoop : basketball.leftHoop;
    const Vec2 end = start + glm::normalize(hoop - start) * basketball.dribbleStep;

    basketball.StartRoutine(basketball.Dribble());
    test::StepSeconds(0.1f);
    basketball.StopSim();
    const Vec2 cut = field.BallAt();
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(holder->Position(), end), 0.01f);
    EXPECT_EQ(field.BallAt(), cut);
    EXPECT_EQ(basketball.Holder(), holder);
}
