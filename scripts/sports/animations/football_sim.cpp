/*
 * Plays an endless football drive as a chain of coroutines. One loop puts the quarterback and ball
 * at the spot, picks a pass or a run by chance, waits for it to finish, then tests the spot for a
 * touchdown. The plays share the ball, the offence list and the spot, which each play rewrites
 * before it ends. Init has to come before StartSim, since the loop ends at once without a
 * quarterback or ball.
 */
#include "scripts/sports/animations/football_sim.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

using engine::Color;
using engine::Ease;
using engine::Routine;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;

void FootballSim::Init(engine::Object* root, SportSimCore::SportSimBallMover* theBall, SportSimPlayerAgent* theTemplate,
                       std::shared_ptr<engine::Random> generator)
{
    // The base call goes first: the ball member read below is not assigned here. The generator is
    // moved from, so it must not be used after this line.
    BaseSportSim::Init(root, theBall, theTemplate, std::move(generator));
    SpawnTeams();
    ballSpot = {-30, 0};
    // Order in the list gives the roles: the first player is the quarterback, the second takes
    // handoffs, and all but the first run routes.
    qb = O.empty() ? nullptr : O.front();
    if (qb)
        qb->PlaceAt(ballSpot + Vec2(-2, 0));
    if (ball && qb)
        ball->PlaceAt(qb->Position());
}

void FootballSim::StartSim()
{
    running = true;
    // Without this, a second start would leave two loops moving the same ball.
    StopAllRoutines();
    StartRoutine(DriveLoop());
}

std::vector<SportSimPlayerAgent*> FootballSim::SpawnGroup(const std::string& name, float x, Color color, int count)
{
    // A line of one would leave the offence without a back to hand off to and divide the spacing by zero, which broke
    // the animation: each line has two players at least, a quarterback and a back who is also a receiver.
    return LineOfPlayers(TeamGroup(name), std::max(2, count), x, 0.35f * fieldSize.y, laneJitter, color);
}

void FootballSim::SpawnTeams()
{
    O = SpawnGroup("Offense", -0.25f * fieldSize.x, {0.15f, 0.8f, 0.3f, 1}, playersPerSide);
    D = SpawnGroup("Defense", -0.05f * fieldSize.x, {0.9f, 0.3f, 0.3f, 1}, playersPerSide);
}

Routine FootballSim::DriveLoop()
{
    while (running) {
        // Started before its players were spawned, the animation has no quarterback to put at the spot, and stops.
        if (!qb || !ball)
            co_return;
        qb->PlaceAt(ballSpot + Vec2(-2, 0));
        ball->PlaceAt(qb->Position());
        co_await engine::Seconds(pause);
        Routine play = Chance() < pPassPlay ? PassPlay() : RunPlay();
        co_await play;
        if (ReachedEndZone(ballSpot))
            Touchdown();
    }
}

bool FootballSim::ReachedEndZone(Vec2 point) const
{
    // With the default sizes the right zone begins at 48 - 5 = 43 and the left at -43, boundary
    // included.
    return offense == 0 ? point.x >= rightEnd.x - endZoneDepth : point.x <= leftEnd.x + endZoneDepth;
}

void FootballSim::Touchdown()
{
    if (ball)
        engine::StartRoutine(ball->Owner(), Punch(&ball->Owner(), 0.25f, 0.25f, 6, 0.9f));
    // The spot is chosen before the side flips: a score on the right leaves it at 30, from where
    // the other attack heads left.
    ballSpot = offense == 0 ? Vec2(30, 0) : Vec2(-30, 0);
    offense = 1 - offense;
}

Vec2 FootballSim::ClampToField(Vec2 point) const
{
    return {std::clamp(point.x, -fieldSize.x / 2, fieldSize.x / 2),
            std::clamp(point.y, -fieldSize.y / 2, fieldSize.y / 2)};
}

Routine FootballSim::PassPlay()
{
    const Vec2 d = Direction();
    const std::vector<SportSimPlayerAgent*> receivers(O.begin() + 1, O.end());
    for (SportSimPlayerAgent* receiver : receivers) {
        const float drift = Between(-8, 8) * 0.25f;
        // By default a route takes 12 / 6.5, about 1.85 seconds; a speed of zero gives a duration
        // of zero instead of a division by zero. The runs are not awaited, so the throw leaves
        // while they are under way.
        receiver->Run(receiver->Position() + d * routeLen + Vec2(0, drift), runSpeed > 0 ? routeLen / runSpeed : 0);
    }
    co_await engine::Seconds(0.3f);

    SportSimPlayerAgent* target = receivers[Below(static_cast<int>(receivers.size()))];
    const bool complete = Chance() < pCompletePass;
    // A pass that is not caught comes down past the receiver.
    const Vec2 aim = target->Position() + (complete ? Vec2(0) : d * 4.f);
    const auto landed = SportSimCore::NewFlag();
    ball->ArcShot(qb->Position(), aim, passSpeed, throwArc, Ease::OutCubic, [landed] { *landed = true; });
    Routine flight = SportSimCore::WaitFor(landed);
    co_await flight;

    if (complete) {
        Routine afterCatch = RunAfterCatch(target);
        co_await afterCatch;
    }
    // The new spot is read from the ball itself, so an incomplete pass moves it too.
    const engine::Vec3 at = ball->Owner().Position();
    ballSpot = ClampToField({at.x, at.y});
}

Routine FootballSim::RunAfterCatch(SportSimPlayerAgent* target)
{
    const float distance = Between(3, 15);
    const Vec2 end = target->Position() + Direction() * distance;
    const float seconds = distance / 7;
    Routine carrying = RunWithBall(target, end, seconds);
    co_await carrying;
}

Routine FootballSim::RunPlay()
{
    SportSimPlayerAgent* back = O[1];
    const auto handed = SportSimCore::NewFlag();
    ball->Pass(qb->Position(), back->Position(), 24, 0.8f, Ease::InOutSine, [handed] { *handed = true; });
    Routine handoff = SportSimCore::WaitFor(handed);
    co_await handoff;

    // A plain run gains 4 to 12 units, a broken tackle up to 22; at 6.5 units a second, 13 units
    // take two seconds.
    float distance = Between(4, 12);
    if (Chance() < pBreakTackleRunExtra)
        distance += Between(4, 10);
    const Vec2 end = back->Position() + Direction() * distance;
    const float seconds = distance / 6.5f;
    Routine carrying = RunWithBall(back, end, seconds);
    co_await carrying;
    // A run may carry the spot beyond the goal line; the touchdown check still counts it.
    ballSpot = end;
}

Routine FootballSim::RunWithBall(SportSimPlayerAgent* carrier, Vec2 end, float seconds)
{
    // Both movements start before either is awaited, so they overlap; waiting for them one after
    // the other still ends with the slower.
    const engine::Task run = carrier->Run(end, seconds);
    const engine::Task carry = StartRoutine(CarryBall(end, seconds));
    Routine runner = SportSimCore::WaitFor(run);
    co_await runner;
    Routine carried = SportSimCore::WaitFor(carry);
    co_await carried;
}

Routine FootballSim::CarryBall(Vec2 to, float seconds)
{
    if (!ball)
        co_return;
    const engine::Vec3 at = ball->Owner().Position();
    // The start is taken once, from the ball rather than the runner, so it glides on from where it
    // came down. Going from x -20 to -10, it is at -15 halfway.
    const Vec2 from{at.x, at.y};
    const Handle<SportSimCore::SportSimBallMover> carried = ball;
    Routine carry = engine::Tween(0, 1, seconds, Ease::Linear, [carried, from, to](float p) {
        if (carried)
            carried->PlaceAt(from + (to - from) * p);
    });
    co_await carry;
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
