#include "engine/render/mesh_renderer.h"
#include "scripts/sports/animations/football_sim.h"
#include "tests/scripts/sports/sim_pitch.h"
#include "tests/support/engine_test.h"

using namespace TOVRENNA_FILES::Scripts::SportGamesSimulation;
using engine::Object;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;
using SportSims::FootballSim;

namespace {

struct Gridiron : SimPitch {
    FootballSim& sim = Object::Create("Football").Add<FootballSim>();

    void Init() { sim.Init(&root, &ball, &token, std::make_shared<engine::Random>(11)); }
    // Runs one play to its end.
    void Play(engine::Routine play)
    {
        sim.StartRoutine(std::move(play));
        test::StepSeconds(6);
    }
};

} // namespace

TEST(FootballAnimation, TheLinesStandAndTheQuarterbackHoldsTheBallBehindTheSpot)
{
    Gridiron field;
    field.sim.playersPerSide = 1;
    field.Init();
    // One player a side would leave no back and divide the spacing by zero: the lines have two at least.
    ASSERT_EQ(field.sim.Offence().size(), 2u);
    EXPECT_EQ(field.sim.Quarterback()->Position(), Vec2(-32, 0));
    EXPECT_EQ(field.BallAt(), Vec2(-32, 0));
    for (const SportSimPlayerAgent* player : field.sim.Defence())
        EXPECT_NEAR(player->Position().x, -5, 1);
}

TEST(FootballAnimation, RunsGainFourToTwentyTwoAndMayCarryTheSpotPastTheField)
{
    Gridiron field;
    field.Init();
    for (int run = 0; run < 12; ++run) {
        const Vec2 back = field.sim.Offence()[1]->Position();
        // The drive puts the quarterback behind the spot before each play; here he stands beside his back.
        field.sim.Quarterback()->PlaceAt(back - Vec2(2, 0));
        field.Play(field.sim.RunPlay());
        const float gain = field.sim.BallSpot().x - back.x;
        EXPECT_GE(gain, 4 - 1e-3f);
        EXPECT_LE(gain, 22 + 1e-3f);
        EXPECT_EQ(field.sim.BallSpot().y, back.y);
        EXPECT_EQ(field.BallAt(), field.sim.BallSpot());
    }
    // Twelve runs from x = -25 go beyond the right edge, and the spot is not clamped to it.
    EXPECT_GT(field.sim.BallSpot().x, field.sim.fieldSize.x / 2);
    EXPECT_TRUE(field.sim.ReachedEndZone(field.sim.BallSpot()));
}

TEST(FootballAnimation, APassEndsWhereTheBallCameDownOnTheField)
{
    struct Case {
        float pComplete;
        float least, most; // how far past the receiver's spot at the throw the ball ends
    };
    for (const Case c : {Case{0, 4, 4}, Case{1, 3, 15}}) {
        Gridiron field;
        field.sim.pCompletePass = c.pComplete;
        field.sim.routeLen = 0;
        field.Init();
        field.Play(field.sim.PassPlay());
        // With routes of no length the receivers stand still, so the spot tells how far the ball went past one.
        float nearest = 1e9f;
        for (size_t index = 1; index < field.sim.Offence().size(); ++index) {
            const SportSimPlayerAgent* receiver = field.sim.Offence()[index];
            const Vec2 beyond = field.sim.BallSpot() - receiver->Position();
            if (c.pComplete > 0)
                nearest = std::min(nearest, std::abs(beyond.y));
            else
                nearest = std::min(nearest, glm::distance(field.sim.BallSpot(), receiver->Position() + Vec2(4, 0)));
        }
        EXPECT_LT(nearest, 0.01f) << c.pComplete;
        EXPECT_GE(field.sim.BallSpot().x, -25 - 1.f + c.least - 0.01f);
        EXPECT_LE(field.sim.BallSpot().x, -25 + 1.f + c.most + 0.01f);
    }

    // A throw that comes down beyond a side line or an end line puts the spot on that line.
    Gridiron wide;
    EXPECT_EQ(wide.sim.ClampToField({10, 31}), Vec2(10, 26.5f));
    EXPECT_EQ(wide.sim.ClampToField({-57, -40}), Vec2(-50, -26.5f));
}

TEST(FootballAnimation, ATouchdownTurnsTheAttackRoundFromTheOtherThirty)
{
    Gridiron field;
    field.Init();
    EXPECT_FALSE(field.sim.ReachedEndZone({42.9f, 0}));
    EXPECT_TRUE(field.sim.ReachedEndZone({43, 0}));
    field.sim.Touchdown();
    EXPECT_EQ(field.sim.Attacking(), 1);
    EXPECT_EQ(field.sim.BallSpot(), Vec2(30, 0));
    EXPECT_TRUE(field.sim.ReachedEndZone({-43, 0}));
    EXPECT_FALSE(field.sim.ReachedEndZone({43, 0}));

    // The next drive starts with the quarterback at (28, 0), and its plays go towards the left.
    field.sim.StartSim();
    test::StepSeconds(0.2f);
    EXPECT_EQ(field.sim.Quarterback()->Position(), Vec2(28, 0));
    test::StepSeconds(20);
    EXPECT_LT(field.sim.BallSpot().x, 28);
    field.sim.StopSim();
    const Vec2 held = field.BallAt();
    test::StepSeconds(3);
    EXPECT_EQ(field.BallAt(), held);
}
