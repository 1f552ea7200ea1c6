/*
 * Runs soccer, basketball and hockey through one loop that pauses, draws a shot, dribble or pass,
 * and waits for it to finish. The subclasses supply only the tuning, the line-ups and, for soccer,
 * the kickoff. Each play starts from the current holder, and passes and shots end in GiveBall,
 * which keeps team, holder and ball position in step. Choices are drawn from the generator given
 * to Init, while the scatter of shots and line-ups comes from the engine's own source, so a seeded
 * generator alone does not repeat a match.
 */
#include "scripts/sports/animations/possession_sims.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

using engine::Color;
using engine::Ease;
using engine::Routine;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;

void PossessionSim::Init(engine::Object* root, SportSimCore::SportSimBallMover* theBall,
                         SportSimPlayerAgent* theTemplate, std::shared_ptr<engine::Random> generator)
{
    BaseSportSim::Init(root, theBall, theTemplate, std::move(generator));
    // The teams must stand before the kickoff, which picks its holder from them.
    SpawnTeams();
    PlaceKickoff();
}

void PossessionSim::StartSim()
{
    running = true;
    StopAllRoutines();
    StartRoutine(Loop());
}

void PossessionSim::PlaceKickoff()
{
    const int team = Chance() < 0.5 ? 0 : 1;
    GiveBall(team, (team == 0 ? A : B).front());
}

// A null holder leaves the ball where it is, and Loop then ends after its next pause.
void PossessionSim::GiveBall(int team, SportSimPlayerAgent* holder)
{
    teamInPoss = team;
    poss = holder;
    if (ball && poss)
        ball->PlaceAt(poss->Position());
}

// Team 0 lines up on the left and attacks the right target; team 1 does the reverse.
Vec2 PossessionSim::Attacked() const
{
    const PossessionRules rules = Rules();
    return teamInPoss == 0 ? rules.rightTarget : rules.leftTarget;
}

Routine PossessionSim::Loop()
{
    while (running) {
        co_await engine::Seconds(Rules().pause);
        // The plays read the holder's position without checking for null.
        if (!poss)
            co_return;
        const PossessionRules rules = Rules();
        const double u = Chance();
        // One draw is split into bands. In soccer, u below 0.12 shoots, u from there to 0.42
        // dribbles, and the rest, 58 in 100, passes; u = 0.3 is a dribble.
        Routine play = u < rules.pShot ? Shoot() : u < rules.pShot + rules.pDribble ? Dribble() : Pass();
        co_await play;
    }
}

Routine PossessionSim::Pass()
{
    const PossessionRules rules = Rules();
    SportSimPlayerAgent* passer = poss;
    std::vector<SportSimPlayerAgent*> mates;
    std::ranges::copy_if(Own(), std::back_inserter(mates), [passer](auto* mate) { return mate != passer; });
    // A side of one has nobody to pass to; the holder keeps the ball and the loop draws again.
    if (mates.empty())
        co_return;

    SportSimPlayerAgent* receiver = nullptr;
    if (rules.prefersBestMate) {
        SportSimPlayerAgent* best = Nearest(mates, Attacked());
        // The second draw can pick the best mate too: with six mates he receives 0.7 + 0.3 / 6 =
        // 0.75 of the passes.
        receiver = Chance() < 0.7 ? best : mates[Below(static_cast<int>(mates.size()))];
    } else
        receiver = mates[Below(static_cast<int>(mates.size()))];

    const Vec2 from = passer->Position();
    Vec2 destination = receiver->Position();
    const bool intercepted = Chance() < rules.pTurnover;
    if (intercepted) {
        const auto& opponents = Opponents();
        const Vec2 opponent = opponents[Below(static_cast<int>(opponents.size()))]->Position();
        // In soccer, with the passer at x = -10 and the drawn opponent at x = 20, the ball comes
        // down at -10 + 30 * 0.6 = 8.
        destination = from + (opponent - from) * rules.interceptAt;
    }

    const auto landed = SportSimCore::NewFlag();
    ball->Pass(from, destination, rules.passSpeed, rules.passArc, rules.passEase, [landed] { *landed = true; });
    Routine flight = SportSimCore::WaitFor(landed);
    co_await flight;

    if (intercepted)
        GiveBall(1 - teamInPoss, Nearest(Opponents(), destination));
    else
        GiveBall(teamInPoss, receiver);
}

Routine PossessionSim::Dribble()
{
    const PossessionRules rules = Rules();
    SportSimPlayerAgent* holder = poss;
    const Vec2 start = holder->Position();
    const Vec2 towards = Attacked() - start;
    // Normalizing a zero vector would give NaN positions; a holder already on the target stays in
    // place instead.
    const Vec2 direction = glm::length(towards) < 0.00001f ? Vec2(0) : glm::normalize(towards);
    const Vec2 end = start + direction * rules.dribbleStep;

    const auto landed = SportSimCore::NewFlag();
    ball->PathBounce({start + direction * 0.6f, end}, rules.passSpeed, rules.dribbleArcScale, Ease::OutQuad,
                     [landed] { *landed = true; });
    Routine run =
        SportSimCore::WaitFor(holder->Run(end, rules.dribbleSpeed > 0 ? rules.dribbleStep / rules.dribbleSpeed : 0));
    co_await run;
    // Ball and holder set off together, so waiting for one and then the other takes as long as the
    // slower, not the sum.
    Routine bounce = SportSimCore::WaitFor(landed);
    co_await bounce;
    holder->PlaceAt(end);
    ball->PlaceAt(end);
}

Routine PossessionSim::Shoot()
{
    const PossessionRules rules = Rules();
    const Vec2 target = Attacked();
    // The scatter is a share of the radius: soccer shots land within 2.5 * 0.25 = 0.625 of the
    // goal's centre.
    const Vec2 aim = target + InsideUnitCircle() * rules.targetRadius * rules.aimSpread;

    const auto landed = SportSimCore::NewFlag();
    ball->ArcShot(poss->Position(), aim, rules.shotSpeed, rules.shotArc, rules.shotEase, [landed] { *landed = true; });
    Routine flight = SportSimCore::WaitFor(landed);
    co_await flight;

    if (glm::distance(aim, target) <= rules.targetRadius) {
        // One tuning value serves as both the strength and the length in seconds of the punch.
        Routine punch = Punch(&ball->Owner(), rules.punch, rules.punch, 6, 0.9f);
        co_await punch;
    }
    GiveBall(1 - teamInPoss, Nearest(Opponents(), aim));
}

PossessionRules SoccerSim::Rules() const
{
    // The values are matched to PossessionRules by position, so a field added or moved there must
    // be moved in all three Rules(); two swapped floats would still compile.
    return {leftGoal,    rightGoal,       goalRadius,     passSpeed, shotSpeed,       passArc, shotArc,
            dribbleStep, dribbleSpeed,    pShot,          pDribble,  pTurnoverOnPass, pause,   true,
            0.6f,        Ease::InOutSine, Ease::OutCubic, 0.1f,      0.25f,           0.2f};
}

std::vector<SportSimPlayerAgent*> SoccerSim::SpawnLine(const std::string& name, float x, Color color, int team)
{
    auto players =
        LineOfPlayers(TeamGroup(name), std::max(1, playersPerSide), x, 0.4f * fieldSize.y, laneJitter, color);
    for (SportSimPlayerAgent* player : players)
        player->teamIndex = team;
    return players;
}

void SoccerSim::SpawnTeams()
{
    A = SpawnLine("A", -0.35f * fieldSize.x, {0.15f, 0.6f, 1, 1}, 0);
    B = SpawnLine("B", 0.35f * fieldSize.x, {1, 0.35f, 0.35f, 1}, 1);
}

void SoccerSim::PlaceKickoff()
{
    const int team = Chance() < 0.5 ? 0 : 1;
    const auto& side = team == 0 ? A : B;
    // Any player of the side may start, unlike the shared kickoff, which takes the first in line.
    GiveBall(team, side[Below(static_cast<int>(side.size()))]);
}

PossessionRules BasketballSim::Rules() const
{
    return {leftHoop,    rightHoop,       hoopRadius,     passSpeed, shotSpeed, 0.9f,  shotArc,
            dribbleStep, dribbleSpeed,    pShot,          pDribble,  pTurnover, pause, false,
            0.6f,        Ease::InOutSine, Ease::OutCubic, 0.12f,     0.4f,      0.2f};
}

std::vector<SportSimPlayerAgent*> BasketballSim::SpawnRow(const std::string& name, float x, Color color)
{
    // Passes draw a mate, so a side has at least two players.
    return LineOfPlayers(TeamGroup(name), std::max(2, playersPerSide), x, 6, jitter, color);
}

void BasketballSim::SpawnTeams()
{
    // Five players stand 3 units apart from y = -6 to 6, before a jitter of up to 0.8.
    A = SpawnRow("A", -8, {0.2f, 0.65f, 1, 1});
    B = SpawnRow("B", 8, {1, 0.4f, 0.4f, 1});
}

PossessionRules HockeySim::Rules() const
{
    // The zeros are the dribble's step, speed and chance, so the loop never picks a dribble in
    // hockey.
    return {leftNet, rightNet,  netRadius, passSpeed, shotSpeed, passArc,      shotArc,       0,    0,     pShot,
            0,       pTurnover, pause,     false,     0.55f,     Ease::Linear, Ease::OutQuad, 0.1f, 0.35f, 0.18f};
}

std::vector<SportSimPlayerAgent*> HockeySim::Spawn(const std::string& name, float x, Color color)
{
    return LineOfPlayers(TeamGroup(name), std::max(2, playersPerSide), x, 0.35f * rinkSize.y, jitter, color);
}

void HockeySim::SpawnTeams()
{
    // The default rink puts the lines at x = -15 and 15, with six players about 3.64 units apart.
    A = Spawn("A", -0.25f * rinkSize.x, {0.25f, 0.65f, 1, 1});
    B = Spawn("B", 0.25f * rinkSize.x, {1, 0.35f, 0.35f, 1});
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
