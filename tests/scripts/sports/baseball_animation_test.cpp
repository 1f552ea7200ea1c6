/*
 * Drives the baseball simulation on a small test pitch through base running, an at-bat, a change
 * of sides, a reset and a camera shake. Each test builds its own Diamond and calls the simulation
 * directly, mostly after setting the chances or the occupied bases. Settings have to be in place
 * before a routine starts, because part of the outcome is there to read before a frame has passed.
 * The rest is reached by stepping frames, for a fixed time or until a condition holds.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/sports/animations/baseball_sim.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tests/scripts/sports/sim_pitch.h"
#include "tests/support/engine_test.h"

using namespace TOVRENNA_FILES::Scripts::SportGamesSimulation;
using engine::Object;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;
using SportSims::BaseballSim;

namespace {

struct Diamond : SimPitch {
    BaseballSim& sim = Object::Create("Baseball").Add<BaseballSim>();

    Diamond()
    {
        token.visual = &token.Owner();
        // The fixed seed gives each Diamond the same random stream, so whatever a test's chances
        // leave open comes out alike from run to run.
        sim.Init(&root, &ball, &token, std::make_shared<engine::Random>(7));
    }

    // Steps until the condition holds, for at most that long.
    template <class Condition>
    bool StepUntil(Condition condition, float seconds)
    {
        // The condition is asked before each step, so one that already holds costs no frame. Time
        // is counted at 60 frames a second: a limit of 1 allows about 60 steps.
        for (float waited = 0; waited < seconds && !condition(); waited += 1.f / 60)
            test::StepFrames(1);
        // Asked once more after the loop, so a condition that comes true on the very last step
        // still counts.
        return condition();
    }
};

} // namespace

TEST(BaseballAnimation, RunnersMoveUpByTheBasesOfTheHitAndEveryRunCounts)
{
    struct Case {
        int bases;
        bool on1, on2, on3;
        int runs;
        bool after1, after2, after3;
    };
    // Count the batter as base 0 and add the bases of the hit: a sum of 4 or more is a run, a
    // lower one the base then held. In the double with the bases loaded, 3 + 2 and 2 + 2 score, 1
    // + 2 stops at third and 0 + 2 puts the batter on second.
    const Case cases[] = {
        {1, true, true, true, 1, true, true, true},     // a single with the bases loaded scores only from third
        {2, true, true, true, 2, false, true, true},    // a double scores from second and third; first stops at third
        {3, true, false, false, 1, false, false, true}, // a triple brings the runner home from first
        {4, true, true, true, 4, false, false, false},  // a home run clears the bases
        {1, false, false, false, 0, true, false, false},
    };
    for (const Case& c : cases) {
        Diamond diamond;
        diamond.sim.SetBases(c.on1, c.on2, c.on3);
        diamond.sim.StartRoutine(diamond.sim.AdvanceRunners(c.bases));
        // Runs count as the runners set off, and no camera is needed for them.
        EXPECT_EQ(diamond.sim.RunsA(), c.runs) << c.bases;
        EXPECT_EQ(diamond.sim.On1(), c.after1) << c.bases;
        EXPECT_EQ(diamond.sim.On2(), c.after2) << c.bases;
        EXPECT_EQ(diamond.sim.On3(), c.after3) << c.bases;
        // The bases and the runs are settled already; these seconds are for the runners' walk,
        // after which none may be left on the field.
        test::StepSeconds(8);
        EXPECT_EQ(diamond.PlayersIn("Offense", "Runner"), 0u) << "runners leave the field on arrival";
    }
}

TEST(BaseballAnimation, RunnersGoRoundTheCornersOnlyBetweenNeighbouringBases)
{
    Diamond diamond;
    const BaseballSim& sim = diamond.sim;
    // Between neighbouring bases the path has a corner point in the middle. The two pairs further
    // down skip a base, and their path is just its two ends.
    EXPECT_EQ(sim.BasePath(sim.homePlate, sim.firstBase), (std::vector<Vec2>{sim.homePlate, {4, -4}, sim.firstBase}));
    EXPECT_EQ(sim.BasePath(sim.thirdBase, sim.homePlate), (std::vector<Vec2>{sim.thirdBase, {-4, -4}, sim.homePlate}));
    EXPECT_EQ(sim.BasePath(sim.secondBase, sim.homePlate), (std::vector<Vec2>{sim.secondBase, sim.homePlate}));
    EXPECT_EQ(sim.BasePath(sim.firstBase, sim.thirdBase), (std::vector<Vec2>{sim.firstBase, sim.thirdBase}));
}

TEST(BaseballAnimation, AFairHitSendsTheNearestFielderAndTheBatterToFirst)
{
    Diamond diamond;
    BaseballSim& sim = diamond.sim;
    // Chances of 1 and 0 leave the at-bat a single outcome, a fly ball that falls in for a single,
    // whatever the random stream holds.
    sim.pContact = 1;
    sim.pInPlayGivenContact = 1;
    sim.pGroundBall = 0;
    sim.pSingle = 1;
    // Taken before the at-bat starts and in the order of Defense(), so that an index below means
    // the same fielder in both lists.
    std::vector<Vec2> spawned;
    for (const SportSimPlayerAgent* fielder : sim.Defense())
        spawned.push_back(fielder->Position());
    sim.StartRoutine(sim.AtBatRoutine());
    // The batter index moving to 1 marks the at-bat as over; the ball must be back on the mound by
    // then.
    ASSERT_TRUE(diamond.StepUntil([&] { return sim.BatterIndex() == 1; }, 10));
    EXPECT_TRUE(sim.On1());
    EXPECT_EQ(sim.Outs(), 0);
    EXPECT_EQ(diamond.BallAt(), sim.mound);
    // One fielder ran to where the fly ball came down, the one who stood nearest it; the others held.
    int moved = 0;
    for (size_t index = 0; index < spawned.size(); ++index) {
        const Vec2 now = sim.Defense()[index]->Position();
        // Exact comparison is enough here, as a fielder who held his place was not moved at all.
        if (now == spawned[index])
            continue;
        ++moved;
        EXPECT_GT(now.y, 0);
        // The runner's new position stands for the landing place. No spawn point may be closer to
        // it than his own; the small margin absorbs rounding, also where a point is compared with
        // itself.
        for (const Vec2 other : spawned)
            EXPECT_LE(glm::distance(spawned[index], now), glm::distance(other, now) + 1e-4f);
    }
    EXPECT_EQ(moved, 1);
}

TEST(BaseballAnimation, ThreeOutsChangeTheSidesAndResetStandsEveryoneUpAgain)
{
    Diamond diamond;
    BaseballSim& sim = diamond.sim;
    // Without contact each batter strikes out, so the outs come one after another.
    sim.pContact = 0;
    sim.SetBases(true, false, true);
    sim.StartSim();
    // Waiting for a third out would not work: the count is back at 0 once the sides have changed,
    // so the test stops at two and then watches the batting team.
    ASSERT_TRUE(diamond.StepUntil([&] { return sim.Outs() == 2; }, 10));
    // A struck-out batter steps back beside the line.
    const SportSimPlayerAgent* first = sim.Offense().front();
    EXPECT_TRUE(diamond.StepUntil([&] { return glm::distance(first->Position(), Vec2(-2.5f, -10)) < 1e-4f; }, 1));
    ASSERT_TRUE(diamond.StepUntil([&] { return sim.BattingTeam() == 1; }, 10));
    EXPECT_EQ(sim.Outs(), 0);
    EXPECT_EQ(sim.BatterIndex(), 0);
    EXPECT_FALSE(sim.On1() || sim.On3());
    EXPECT_EQ(diamond.BallAt(), sim.mound);
    // The other side bats for a while, so the reset interrupts a half-inning under way and not a
    // fresh one.
    test::StepSeconds(3);

    sim.ResetSim();
    EXPECT_FALSE(sim.IsRunning());
    EXPECT_EQ(sim.BattingTeam(), 0);
    EXPECT_EQ(sim.Outs(), 0);
    test::StepFrames(1);
    EXPECT_EQ(diamond.PlayersIn("Defense", "Player"), 8u);
    EXPECT_EQ(diamond.PlayersIn("Offense", "Player"), 9u);
    EXPECT_LT(glm::distance(sim.Offense().front()->Position(), Vec2(-2, -10)), 1e-4f);
    EXPECT_EQ(diamond.BallAt(), sim.mound);
    // If a routine had outlived the reset, these seconds would let it move the batter index on
    // from 0.
    test::StepSeconds(2);
    EXPECT_EQ(sim.BatterIndex(), 0);
}

TEST(BaseballAnimation, ARunShakesTheCameraAndPutsItBack)
{
    Diamond diamond;
    Object& scene = Object::Create("Scene");
    Object& lens = Object::Create("Lens", &scene);
    lens.SetPosition({0, -40, 30});
    lens.Add<engine::Camera>(scene);
    diamond.sim.SetBases(true, true, true);
    diamond.sim.StartRoutine(diamond.sim.AdvanceRunners(4));
    // Four runs at once: each shake cuts the one before it short.
    test::StepFrames(3);
    // The second look at the lens compares exactly. A shake that took the already shaken position
    // for its start would bring the lens back to the wrong place and leave it off (0, -40, 30).
    EXPECT_NE(lens.Position(), engine::Vec3(0, -40, 30));
    test::StepSeconds(1);
    EXPECT_EQ(lens.Position(), engine::Vec3(0, -40, 30));
}
