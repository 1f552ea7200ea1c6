/*
 * Runs the sports animations on a test pitch by stepping the engine's clock and reading back where
 * ball and players stand. Most tests attach one sport's simulation to the director's object, hand
 * it over with SetSport, and then either start a single routine or let StartSim run whole plays.
 * SetSport comes first because it fields the players that the routines move. The ball is shared by
 * whatever plays on the pitch, so its position after a pass, a stop or a shot is the main
 * evidence. The last tests cover what is drawn: the ball beside a token, its shadow, and the
 * copied parts of a token.
 */
#include "scripts/sports/animations/baseball_sim.h"
#include "scripts/sports/animations/football_sim.h"
#include "scripts/sports/animations/match_animation_scene.h"
#include "scripts/sports/animations/net_sims.h"
#include "scripts/sports/animations/possession_sims.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tests/scripts/sports/sim_pitch.h"
#include "tests/support/engine_test.h"

using namespace TOVRENNA_FILES::Scripts::SportGamesSimulation;
using engine::Vec2;
using SportSimCore::BaseSportSim;
using SportSimCore::SportSimPlayerAgent;

// The two ways a flight can end without covering its distance differ in the callback: a pass to
// its own starting point calls it, a killed pass drops it.
TEST(MatchAnimation, AFlightOfNoLengthEndsAtOnceAndAKilledOneNeverCompletes)
{
    DirectedPitch field;
    bool landed = false;
    // The callback has to run inside Pass itself, since no frame is stepped before the flag is
    // read.
    field.ball.Pass({3, 4}, {3, 4}, 30, 1, engine::Ease::Linear, [&] { landed = true; });
    EXPECT_TRUE(landed);

    landed = false;
    // The flight is cut in mid-air, so the bounds of 5 and 25 below ask only that the ball has
    // clearly left 0 and is still well short of 30.
    field.ball.Pass({0, 0}, {30, 0}, 30, 1, engine::Ease::Linear, [&] { landed = true; });
    test::StepSeconds(0.5f);
    const Vec2 cut = field.BallAt();
    // The field lies flat under the camera, so the hop rises off it, along z, and the ball keeps to its line.
    EXPECT_GT(field.ball.Owner().Position().z, field.ball.restHeight + 0.5f);
    EXPECT_FLOAT_EQ(cut.y, 0);
    field.ball.Kill();
    // A further second gives a callback that outlived Kill time to fire, and a ball still in
    // motion time to leave the cut point.
    test::StepSeconds(1);
    EXPECT_FALSE(landed);
    EXPECT_GT(cut.x, 5);
    EXPECT_LT(cut.x, 25);
    EXPECT_EQ(field.BallAt(), cut);
}

// No animation pulses a player, but a pulse swells the figure and lets it settle back to its own size; without a
// figure it does nothing.
TEST(MatchAnimation, APulseSwellsTheFigureAndSettlesBack)
{
    engine::Object& body = engine::Object::Create("Player");
    auto& agent = body.Add<SportSimPlayerAgent>();
    // The agent has no visual yet, so this call must return without touching one.
    agent.Pulse(1.3f, 0.4f);
    engine::Object& figure = engine::Object::Create("Figure", &body);
    figure.SetLocalScale(engine::Vec3(2));
    agent.visual = figure;
    agent.Pulse(1.3f, 0.4f);
    // The scale of 2 set above is gone as soon as Pulse returns: the swelling starts from 1 and
    // comes back to 1, whatever scale the figure had before.
    EXPECT_EQ(figure.LocalScale(), engine::Vec3(1));
    float largest = 1;
    // The peak is sampled frame by frame because it lies inside the pulse; looking only at the end
    // would show a figure back at 1.
    for (int frame = 0; frame < 12; ++frame) {
        test::StepFrames();
        largest = std::max(largest, figure.LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_LT(largest, 1.3f);
    // Half a second more outlasts the 0.4 second pulse, wherever the sampling above left it.
    test::StepSeconds(0.5f);
    EXPECT_NEAR(figure.LocalScale().x, 1, 1e-3f);
}

// Start, stop and reset are harmless before a sport is set, and a second start leaves the running
// animation running.
TEST(MatchAnimation, TheDirectorIgnoresCallsWithoutAnAnimationAndMakesAGeneratorOnNeed)
{
    DirectedPitch field;
    field.director.StartSim();
    field.director.StopSim();
    field.director.ResetSim();
    EXPECT_EQ(field.director.Sim(), nullptr);

    auto& hockey = field.director.Owner().Add<SportSims::HockeySim>();
    // Passing the simulation directly makes it the director's current one; other tests set
    // currentSport and call SetSport without an argument instead.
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

// Each shot changes possession, so six in a row test both goals in turn.
TEST(MatchAnimation, AShotHandsTheBallToTheOtherTeamsPlayerNearestTheGoal)
{
    DirectedPitch field;
    auto& soccer = field.director.Owner().Add<SportSims::SoccerSim>();
    field.director.currentSport = &soccer;
    field.director.SetSport();
    for (int shot = 0; shot < 6; ++shot) {
        // The shooting side is read before the routine starts, because the shot itself changes
        // TeamInPoss. Team 0 shoots at the right goal, team 1 at the left.
        const int shooting = soccer.TeamInPoss();
        const Vec2 goal = shooting == 0 ? soccer.rightGoal : soccer.leftGoal;
        soccer.StartRoutine(soccer.Shoot());
        test::StepSeconds(5);
        ASSERT_EQ(soccer.TeamInPoss(), 1 - shooting);
        const auto& defenders = shooting == 0 ? soccer.TeamB() : soccer.TeamA();
        // The new holder is the player nearest to where the shot came down, which may lie a
        // quarter of goalRadius off the goal's centre. By the triangle inequality he can then be
        // farther from the centre than a teammate by at most twice that: with a radius of 4, by 2.
        const float holderDistance = glm::distance(soccer.Holder()->Position(), goal);
        for (const SportSimPlayerAgent* other : defenders)
            EXPECT_LE(holderDistance, glm::distance(other->Position(), goal) + 2 * soccer.goalRadius * 0.25f);
        EXPECT_EQ(field.BallAt(), soccer.Holder()->Position());
    }
}

// Soccer accepts a side of one and must cope with having nobody to pass to, while hockey raises
// the same setting to two.
TEST(MatchAnimation, ALoneSoccerPlayerKeepsTheBallAndOtherSportsFieldAtLeastTwo)
{
    DirectedPitch field;
    auto& soccer = field.director.Owner().Add<SportSims::SoccerSim>();
    soccer.playersPerSide = 1;
    field.director.SetSport(soccer);
    ASSERT_EQ(soccer.TeamA().size(), 1u);
    SportSimPlayerAgent* holder = soccer.Holder();
    const Vec2 at = holder->Position();
    // With no teammate the pass has to end without moving the holder or taking the ball from him.
    soccer.StartRoutine(soccer.Pass());
    test::StepSeconds(1);
    EXPECT_EQ(soccer.Holder(), holder);
    EXPECT_EQ(holder->Position(), at);

    // Hockey spawns into the same groups, so soccer's players give way to its own.
    auto& hockey = field.director.Owner().Add<SportSims::HockeySim>();
    hockey.playersPerSide = 1;
    field.director.SetSport(hockey);
    // The frame lets the removal of soccer's players take effect before the groups are counted;
    // the counts of 2 then show that none of them is left beside hockey's.
    test::StepFrames(1);
    EXPECT_EQ(hockey.TeamA().size(), 2u);
    EXPECT_EQ(field.PlayersIn("A"), 2u);
    EXPECT_EQ(field.PlayersIn("B"), 2u);
    field.director.StartSim();
    test::StepSeconds(4);
    EXPECT_NE(hockey.Holder(), nullptr);
}

// StopSim acts on the ball's flight but not on a player's run, so after a stop the ball can lie
// apart from the player who is still its holder.
TEST(MatchAnimation, StoppingLetsARunUnderWayFinishButCutsTheBallsFlight)
{
    DirectedPitch field;
    auto& basketball = field.director.Owner().Add<SportSims::BasketballSim>();
    field.director.SetSport(basketball);
    SportSimPlayerAgent* holder = basketball.Holder();
    const Vec2 start = holder->Position();
    const Vec2 hoop = basketball.TeamInPoss() == 0 ? basketball.rightHoop : basketball.leftHoop;
    // The goal of the run is worked out before the dribble moves the holder: dribbleStep along the
    // straight line to the hoop he attacks. From (0, 0) towards a hoop at (40, 0), a step of 5
    // would end at (5, 0).
    const Vec2 end = start + glm::normalize(hoop - start) * basketball.dribbleStep;

    // The routine is started by itself, not through StartSim, so no later play can move the holder
    // away from the expected end.
    basketball.StartRoutine(basketball.Dribble());
    test::StepSeconds(0.1f);
    basketball.StopSim();
    const Vec2 cut = field.BallAt();
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(holder->Position(), end), 0.01f);
    EXPECT_EQ(field.BallAt(), cut);
    EXPECT_EQ(basketball.Holder(), holder);
}

// Started through the director, every animation sends its ball well away from where it rested, and those whose
// players run leave their lines within a few seconds of play.
TEST(MatchAnimation, EveryAnimationStartedByTheDirectorSendsTheBallAwayAndItsRunnersOffTheirMarks)
{
    struct Case {
        const char* sport;
        std::function<BaseSportSim&(engine::Object&)> add;
        bool playersRun;
    };
    // The pointer argument serves only to deduce Sim and is never dereferenced, which is why the
    // table can pass null. The returned lambda adds that type and hands it back as its base, so
    // all the sports fit one table.
    const auto add = []<class Sim>(Sim*) {
        return [](engine::Object& holder) -> BaseSportSim& { return holder.Add<Sim>(); };
    };
    const Case cases[] = {{"soccer", add(static_cast<SportSims::SoccerSim*>(nullptr)), true},
                          {"basketball", add(static_cast<SportSims::BasketballSim*>(nullptr)), true},
                          {"hockey", add(static_cast<SportSims::HockeySim*>(nullptr)), false},
                          {"baseball", add(static_cast<SportSims::BaseballSim*>(nullptr)), true},
                          {"football", add(static_cast<SportSims::FootballSim*>(nullptr)), true},
                          {"tennis", add(static_cast<SportSims::TennisSim*>(nullptr)), false},
                          {"volleyball", add(static_cast<SportSims::VolleyballSim*>(nullptr)), false}};
    for (const Case& c : cases) {
        DirectedPitch field;
        BaseSportSim& sim = c.add(field.director.Owner());
        field.director.currentSport = &sim;
        field.director.SetSport();
        // The starting places are taken after SetSport has fielded the players. Doomed ones are
        // skipped, since their pointers would not outlast the coming frames.
        std::vector<std::pair<engine::Object*, Vec2>> marks;
        for (engine::Object* group : field.root.Children())
            for (engine::Object* player : group->Children())
                if (!player->IsDoomed())
                    marks.emplace_back(player, Vec2(player->Position()));
        const Vec2 rest = field.BallAt();
        field.director.StartSim();
        float ballAway = 0, furthestRun = 0;
        // Sixty ticks of a quarter second make 15 seconds of play. The largest distances are kept
        // because ball and runners may be back near their marks at the end.
        for (int tick = 0; tick < 60; ++tick) {
            test::StepSeconds(0.25f);
            ballAway = std::max(ballAway, glm::distance(field.BallAt(), rest));
            for (const auto& [player, mark] : marks)
                furthestRun = std::max(furthestRun, glm::distance(Vec2(player->Position()), mark));
        }
        EXPECT_GT(ballAway, 5) << c.sport;
        if (c.playersRun) {
            EXPECT_GT(furthestRun, 2) << c.sport;
        } else {
            // Standing sports are held to the opposite bound, so a player who starts to drift
            // fails here too.
            EXPECT_LT(furthestRun, 0.001f) << c.sport;
        }
        field.director.StopSim();
        // The groups are destroyed and a frame is stepped so that this sport's players are gone
        // before the next case sets up its pitch.
        for (engine::Object* group : field.root.Children())
            group->Destroy();
        test::StepFrames(1);
    }
}

// A ball resting at a token's centre is drawn at its feet on the camera's side, one flying high or lying clear of
// every token where it is, and its shadow lies on the ground below the drawn ball.
TEST(MatchAnimation, TheDrawnBallStepsOutOfTheTokenThatHoldsItTowardTheCamera)
{
    SimPitch field;
    auto& group = engine::Object::Create("A", &field.root);
    engine::Object& player = engine::Object::Create("Player", &group);
    player.Add<SportSimPlayerAgent>().PlaceAt({10, 4});
    auto& drawn = field.ball.Owner().Add<MatchBallLook>();
    drawn.look = &engine::Object::Create("BallLook", &field.ball.Owner());
    drawn.shadow = &engine::Object::Create("BallShadow");
    drawn.fieldRoot = &field.root;
    drawn.towardCamera = {0, -1};
    drawn.clearance = 1.5f;
    drawn.tokenHeight = 4;
    field.ball.restHeight = 0.5f;

    struct Case {
        Vec2 ball;
        float lift;
        Vec2 shown;
    };
    // The shift is measured from the token's centre, not from the ball: (10, 4) and (10, 3) both
    // show at 4 - 1.5 = 2.5. Three units to the side is clear of the token. Lift reduces the shift
    // in proportion to tokenHeight: at 2 of 4 half of it is left, 4 - 0.75 = 3.25, and at 4.5
    // none.
    const Case cases[] = {{{10, 4}, 0, {10, 2.5f}},
                          {{10, 3}, 0, {10, 2.5f}},
                          {{13, 4}, 0, {13, 4}},
                          {{10, 4}, 4.5f, {10, 4}},
                          {{10, 4}, 2, {10, 3.25f}}};
    for (const Case& c : cases) {
        field.ball.PlaceAt(c.ball);
        // The lift is added after PlaceAt, on top of the rest height of 0.5, which is why the
        // drawn height is expected at 0.5 plus the lift.
        field.ball.Owner().SetPosition(field.ball.Owner().Position() + engine::Vec3(0, 0, c.lift));
        test::StepFrames(1);
        const engine::Vec3 look = drawn.look->Position();
        EXPECT_NEAR(look.x, c.shown.x, 1e-3f) << c.ball.x << "," << c.ball.y << " up " << c.lift;
        EXPECT_NEAR(look.y, c.shown.y, 1e-3f) << c.ball.x << "," << c.ball.y << " up " << c.lift;
        EXPECT_NEAR(look.z, 0.5f + c.lift, 1e-3f);
        EXPECT_NEAR(drawn.shadow->Position().x, look.x, 1e-3f);
        EXPECT_NEAR(drawn.shadow->Position().y, look.y, 1e-3f);
        EXPECT_LT(drawn.shadow->Position().z, 0.2f);
    }
    // The ball itself stays where the animation put it.
    EXPECT_EQ(field.BallAt(), Vec2(10, 4));
}

// A copy of the template carries its other drawn parts too, such as a shadow, which the team's colour leaves alone.
TEST(MatchAnimation, TokensCarryTheTemplatesShadowUntinted)
{
    DirectedPitch field;
    // The shadow must hang on the template before SetSport, because the players are copied from it
    // there.
    engine::Object& shade = engine::Object::Create("Shadow", &field.token.Owner());
    shade.SetLocalPosition({0, 0, 0.06f});
    shade.Add<engine::MeshRenderer>(nullptr, engine::Material{.tint = {0, 0, 0, 0.3f}});
    auto& tennis = field.director.Owner().Add<SportSims::TennisSim>();
    field.director.SetSport(tennis);
    for (const SportSimPlayerAgent* player : {tennis.Left(), tennis.Right()}) {
        ASSERT_NE(player, nullptr);
        const engine::Object* copied = player->Owner().FindDescendant("Shadow");
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->LocalPosition(), engine::Vec3(0, 0, 0.06f));
        EXPECT_EQ(copied->Get<engine::MeshRenderer>()->material.tint, (engine::Color{0, 0, 0, 0.3f}));
        // The token's own renderer must not have taken on the shadow's colour either.
        EXPECT_NE(player->Owner().Get<engine::MeshRenderer>()->material.tint, (engine::Color{0, 0, 0, 0.3f}));
    }
}
