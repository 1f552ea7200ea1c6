/*
 * Plays tennis and volleyball as a chain of ball flights between drawn points while the players
 * stand still. Init spawns the two sides and sets the ball down, then StartSim starts one
 * coroutine that hands each flight to the ball mover and waits for a flag that the landing sets.
 * Init has to come first, since the loops read the ball and players it leaves behind. Where the
 * ball came down decides the rest: which half the next shot goes to, who receives, and who serves
 * next.
 */
#include "scripts/sports/animations/net_sims.h"

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

using engine::Color;
using engine::Ease;
using engine::Routine;
using engine::Vec2;
using SportSimCore::SportSimPlayerAgent;

namespace {

// Doomed children are passed over because TeamGroup destroys a group's former players before new
// ones are spawned into the same group; a former player still listed would otherwise be found
// first.
SportSimPlayerAgent* FirstPlayerOf(const Handle<engine::Object>& group)
{
    if (!group)
        return nullptr;
    for (engine::Object* child : group->Children())
        if (!child->IsDoomed())
            if (auto* agent = child->Get<SportSimPlayerAgent>())
                return agent;
    return nullptr;
}

} // namespace

void TennisSim::Init(engine::Object* root, SportSimCore::SportSimBallMover* theBall, SportSimPlayerAgent* theTemplate,
                     std::shared_ptr<engine::Random> generator)
{
    // The base must store the root and the template first: TeamGroup searches the root's children
    // and SpawnPlayer copies the template's look.
    BaseSportSim::Init(root, theBall, theTemplate, std::move(generator));
    L = &TeamGroup("P1");
    R = &TeamGroup("P2");
    // With the default court the players stand at about (-8.32, -3) and (8.32, 3). The ball waits
    // one unit to the right of the left player, who serves first.
    SportSimPlayerAgent& left = SpawnPlayer(*L, {-0.35f * courtSize.x, -baseY}, {0.3f, 0.7f, 1, 1});
    SpawnPlayer(*R, {0.35f * courtSize.x, baseY}, {1, 0.4f, 0.4f, 1});
    if (ball)
        ball->PlaceAt(left.Position() + Vec2(1, 0));
}

void TennisSim::StartSim()
{
    running = true;
    // A second start would otherwise leave two loops throwing the same ball.
    StopAllRoutines();
    StartRoutine(RallyLoop());
}

SportSimPlayerAgent* TennisSim::Left() const
{
    return FirstPlayerOf(L);
}

SportSimPlayerAgent* TennisSim::Right() const
{
    return FirstPlayerOf(R);
}

Vec2 TennisSim::RandomPointIn(const CourtRect& rect)
{
    const float x = Between(rect.xMin, rect.xMin + rect.width);
    const float y = Between(rect.yMin, rect.yMin + rect.height);
    return {x, y};
}

bool TennisSim::InBounds(Vec2 point, const CourtRect& rect)
{
    // The edges count as inside, to match Between, which can draw both ends of a range.
    return rect.xMin <= point.x && point.x <= rect.xMin + rect.width && rect.yMin <= point.y &&
           point.y <= rect.yMin + rect.height;
}

Routine TennisSim::RallyLoop()
{
    leftServes = true;
    // The flag is read only between rallies; StopSim cuts a rally short by stopping the routine
    // itself.
    while (running) {
        SportSimPlayerAgent* server = leftServes ? Left() : Right();
        // A mend of an obvious fault: without a ball, or with its server's group emptied, the loop would read through
        // nothing; it ends instead.
        if (!server || !ball)
            co_return;
        const CourtRect& serviceHalf = leftServes ? rightBounds : leftBounds;
        const Vec2 serve = RandomPointIn(serviceHalf);
        shots = 0;
        ++serves;
        const auto served = SportSimCore::NewFlag();
        // The callback and the wait share ownership of the flag, so it outlives whichever ends
        // first. A new Pass stops the flight under way before its callback runs, so nothing else
        // may throw this ball while the loop waits.
        ball->Pass(server->Position(), serve, ballSpeed, serveArc, Ease::OutCubic, [served] { *served = true; });
        Routine serveFlight = SportSimCore::WaitFor(served);
        co_await serveFlight;
        if (!InBounds(serve, serviceHalf)) {
            leftServes = !leftServes;
            co_await engine::Seconds(0.3f);
            continue;
        }

        Vec2 landed = serve;
        // The return goes to the half the serve did not land in. A left serve landing at x = 6
        // gives false, so the first shot flies to the left half and the next one to the right.
        bool toRight = serve.x < netX;
        while (true) {
            const CourtRect& half = toRight ? rightBounds : leftBounds;
            const Vec2 target = RandomPointIn(half);
            const auto hit = SportSimCore::NewFlag();
            ball->Pass(landed, target, ballSpeed, rallyArc, Ease::OutQuad, [hit] { *hit = true; });
            Routine shot = SportSimCore::WaitFor(hit);
            co_await shot;
            // The next shot starts where this one landed, not at a player's position.
            landed = target;
            if (!InBounds(target, half)) {
                leftServes = !leftServes;
                co_await engine::Seconds(0.4f);
                break;
            }
            toRight = !toRight;
            // After fifty shots the rally is over and the same side serves again at once.
            if (++shots >= 50)
                break;
        }
    }
}

void VolleyballSim::Init(engine::Object* root, SportSimCore::SportSimBallMover* theBall,
                         SportSimPlayerAgent* theTemplate, std::shared_ptr<engine::Random> generator)
{
    BaseSportSim::Init(root, theBall, theTemplate, std::move(generator));
    // By default six players stand at x = -4.5 and six at 4.5, from y = -4.05 to 4.05 in steps of
    // 1.62, each shifted by up to 0.6. The ball starts at (-7.2, 0), the point the left side
    // serves from.
    L = Spawn("Left", -0.25f * courtSize.x, {0.25f, 0.65f, 1, 1});
    R = Spawn("Right", 0.25f * courtSize.x, {1, 0.4f, 0.4f, 1});
    if (ball)
        ball->PlaceAt({-0.4f * courtSize.x, 0});
}

void VolleyballSim::StartSim()
{
    running = true;
    StopAllRoutines();
    StartRoutine(RallyLoop());
}

std::vector<SportSimPlayerAgent*> VolleyballSim::Spawn(const std::string& name, float x, Color color)
{
    return LineOfPlayers(TeamGroup(name), playersPerSide, x, 0.45f * courtSize.y, jitter, color);
}

// Hides the base's Nearest, which takes its arguments the other way round and has no distance
// limit.
SportSimPlayerAgent* VolleyballSim::Nearest(Vec2 point, const std::vector<SportSimPlayerAgent*>& players)
{
    SportSimPlayerAgent* best = nullptr;
    float bestDistance = 999;
    for (SportSimPlayerAgent* player : players) {
        const float distance = glm::distance(player->Position(), point);
        if (distance < bestDistance) {
            best = player;
            bestDistance = distance;
        }
    }
    return best;
}

// Throws the ball and finishes only once it has landed, so awaiting one Fly after another keeps
// the flights in sequence.
Routine VolleyballSim::Fly(Vec2 from, Vec2 to, float arc, Ease ease)
{
    const auto landed = SportSimCore::NewFlag();
    ball->Pass(from, to, lobSpeed, arc, ease, [landed] { *landed = true; });
    Routine flight = SportSimCore::WaitFor(landed);
    co_await flight;
}

Routine VolleyballSim::RallyLoop()
{
    while (running) {
        // A mend of an obvious fault: without a ball the loop would read through nothing; it ends instead.
        if (!ball)
            co_return;
        const float half = 0.45f * courtSize.x;
        Vec2 from, serve;
        if (sideServing == 0) {
            from = {-0.4f * courtSize.x, 0};
            // Serves and attacks land at least one unit from the net line, so the later
            // comparisons with netX have a clear side to choose. With the default court, x runs
            // from 1 to 8.1 here.
            const float x = Between(1, half);
            const float y = Between(-3, 3);
            serve = {x, y};
        } else {
            from = {0.4f * courtSize.x, 0};
            const float x = Between(-half, -1);
            const float y = Between(-3, 3);
            serve = {x, y};
        }
        Routine served = Fly(from, serve, lobArc, Ease::OutCubic);
        co_await served;
        ++rallies;

        Vec2 ballPoint = serve;
        int count = 0;
        while (true) {
            co_await engine::Seconds(pauseBetweenTouches);
            SportSimPlayerAgent* receiver = Nearest(ballPoint, ballPoint.x > netX ? R : L);
            // A mend of an obvious fault: a side of no players, or none within reach, would leave the touch without a
            // receiver to set from; the ball is played on from where it lies.
            const Vec2 setPoint = (receiver ? receiver->Position() : ballPoint) + Vec2(0, Between(-1.2f, 1.2f));
            lastReceiver = receiver;
            Routine touch = Fly(ballPoint, setPoint, receiveArc, Ease::OutQuad);
            co_await touch;
            ballPoint = setPoint;
            // The third touch ends the turn without a draw. One touch has a chance of 0.35, two
            // have 0.65 * 0.35 = 0.2275, and three have the remaining 0.4225.
            if (count == 2 || Between(0, 1) < 0.35f)
                break;
            ++count;
        }
        touches = count + 1;

        Vec2 attack;
        if (ballPoint.x > netX) {
            const float x = Between(-half, -1);
            const float y = Between(-3.5f, 3.5f);
            attack = {x, y};
        } else {
            const float x = Between(1, half);
            const float y = Between(-3.5f, 3.5f);
            attack = {x, y};
        }
        Routine attacked = Fly(ballPoint, attack, lobArc, Ease::OutCubic);
        co_await attacked;
        // An attack landing at x = 5 was hit by the left side, so 0, the left, serves next.
        sideServing = attack.x > netX ? 0 : 1;
        co_await engine::Seconds(0.3f);
    }
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
