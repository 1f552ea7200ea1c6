/*
 * Plays an endless baseball animation out of nested coroutines: a loop awaits one at-bat after
 * another, and each at-bat awaits the batter's walk, the pitch, and then either an out or a hit
 * with its fielding, base running and return throw. The outcome is drawn at random before the hit
 * is shown, so the movement only acts out a result already settled. Outs, occupied bases and runs
 * are plain members shared by these steps, while runners exist as scene objects only while they
 * move. Init has to come before StartSim, because it makes the groups and players that the loop
 * uses.
 */
#include "scripts/sports/animations/baseball_sim.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

#include <numbers>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

using engine::Color;
using engine::Ease;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;
using SportSimCore::SportSimPlayerAgent;

namespace {

constexpr Color FieldersColor{0.9f, 0.3f, 0.3f, 1};
constexpr Color BattersColor{0.2f, 0.6f, 1, 1};

// Straight from corner to corner at one speed, the whole way in that many seconds.
Routine FollowPath(Handle<engine::Object> marker, std::vector<Vec2> path, float seconds)
{
    // The path needs at least two points. Entry i of reach is the distance from the start to point
    // i: for (0,-8), (4,-4), (8,0) it holds 0, 5.66 and 11.31. At progress 0.75 the marker is 8.49
    // along, so the second leg is picked with a share of 0.5, which gives (6,-2).
    std::vector<float> reach{0};
    for (size_t leg = 1; leg < path.size(); ++leg)
        reach.push_back(reach.back() + glm::distance(path[leg - 1], path[leg]));
    const float length = reach.back();
    Routine run = engine::Tween(0, 1, seconds, Ease::Linear, [marker, path, reach, length](float progress) {
        // The marker can be destroyed while the tween runs, for example when ResetSim clears the
        // offense group.
        if (!marker)
            return;
        const float along = progress * length;
        size_t leg = 1;
        // Stops at the last leg at the latest, so rounding at the end of the tween cannot index
        // past the path.
        while (leg + 1 < path.size() && reach[leg] < along)
            ++leg;
        const float span = reach[leg] - reach[leg - 1];
        // A leg of no length counts as finished, which avoids dividing by zero.
        const float share = span > 0 ? (along - reach[leg - 1]) / span : 1;
        const Vec2 at = path[leg - 1] + (path[leg] - path[leg - 1]) * std::clamp(share, 0.f, 1.f);
        marker->SetPosition(Vec3(at, 0));
    });
    co_await run;
    if (marker)
        marker->Destroy();
}

} // namespace

void BaseballSim::Init(engine::Object* root, SportSimCore::SportSimBallMover* theBall, SportSimPlayerAgent* theTemplate,
                       std::shared_ptr<engine::Random> generator)
{
    BaseSportSim::Init(root, theBall, theTemplate, std::move(generator));
    // Both groups must exist before the spawns, which leave their lists empty without one.
    defParent = &MakeGroup("Defense");
    offParent = &MakeGroup("Offense");
    SpawnDefense();
    SpawnOffense();
    PlaceBallAtMound();
}

void BaseballSim::StartSim()
{
    running = true;
    // Ends a loop that is already going, since two loops would share one ball and one count of
    // outs. The running flag is set first because GameLoop tests it on entry.
    StopAllRoutines();
    StartRoutine(GameLoop());
}

void BaseballSim::ResetSim()
{
    BaseSportSim::ResetSim();
    // Runner markers hang under the offense group, so they go together with the players. The
    // spawns below then replace the lists, which still point at the destroyed players.
    for (const Handle<engine::Object>& group : {defParent, offParent})
        if (group)
            for (engine::Object* child : group->Children())
                child->Destroy();
    on1 = on2 = on3 = false;
    outs = batterIndex = runsA = runsB = battingTeam = 0;
    SpawnDefense();
    SpawnOffense();
    PlaceBallAtMound();
}

void BaseballSim::SetBases(bool first, bool second, bool third)
{
    on1 = first;
    on2 = second;
    on3 = third;
}

engine::Object& BaseballSim::MakeGroup(const std::string& name)
{
    // A group that is already there keeps its place in the scene.
    return TeamGroup(name, false);
}

void BaseballSim::SpawnDefense()
{
    defense.clear();
    if (!defParent)
        return;
    const Vec2 places[] = {mound, {-10, -4}, {-6, 6}, {6, 6}, {10, -4}, {-8, 14}, {0, 16}, {8, 14}};
    for (const Vec2 place : places)
        defense.push_back(&SpawnPlayer(*defParent, place, FieldersColor));
}

void BaseballSim::SpawnOffense()
{
    offense.clear();
    if (!offParent)
        return;
    // The nine wait in a row to the left of and below home plate, from (-2,-10) to (-6,-10) with
    // the default plate.
    for (int batter = 0; batter < 9; ++batter)
        offense.push_back(&SpawnPlayer(
            *offParent, {homePlate.x - 2 - 0.5f * static_cast<float>(batter), homePlate.y - 2}, BattersColor));
}

void BaseballSim::PlaceBallAtMound()
{
    if (ball)
        ball->PlaceAt(mound);
}

Routine BaseballSim::GameLoop()
{
    while (running) {
        Routine atBat = AtBatRoutine();
        co_await atBat;
        if (outs >= 3) {
            on1 = on2 = on3 = false;
            // Flips between 0 and 1. The same player objects go on playing; only the side that
            // Score credits changes.
            battingTeam = 1 - battingTeam;
            outs = 0;
            batterIndex = 0;
            PlaceBallAtMound();
            co_await engine::Seconds(0.8f);
        }
    }
}

Routine BaseballSim::AtBatRoutine()
{
    if (offense.empty() || defense.empty() || !ball)
        co_return;
    // The index is not wrapped when it grows, so after nine batters without three outs, 9 % 9
    // brings back the first.
    SportSimPlayerAgent* batter = offense[static_cast<size_t>(batterIndex) % offense.size()];
    Routine walk = SportSimCore::WaitFor(batter->Run(homePlate, 0.4f, Ease::OutSine));
    co_await walk;

    const auto pitched = SportSimCore::NewFlag();
    ball->ArcShot(mound, homePlate, pitchSpeed, ballArcPitch, Ease::InSine, [pitched] { *pitched = true; });
    Routine pitch = SportSimCore::WaitFor(pitched);
    co_await pitch;

    // The second draw is made only after contact. With draws even over 0 to 1, the defaults put
    // 0.35 * 0.75, about 26 percent, of pitches in play before the foul test.
    bool out = Chance() > pContact;
    out = out || Chance() > pInPlayGivenContact;
    Vec2 landing = homePlate;
    if (!out) {
        const Vec2 centre = outfieldCenter - homePlate;
        const Vec2 ahead = glm::length(centre) < 0.00001f ? Vec2(0) : glm::normalize(centre);
        // Turns the line from home plate to the outfield centre by 10 to -10 degrees, in radians.
        const float turn = (10 - 20 * static_cast<float>(Chance())) * std::numbers::pi_v<float> / 180;
        const Vec2 direction{ahead.x * std::cos(turn) - ahead.y * std::sin(turn),
                             ahead.x * std::sin(turn) + ahead.y * std::cos(turn)};
        // Distance is measured from home plate, not from the middle of the field. Straight ahead
        // from (0,-8), a ball of 7 lands at y = -1 and is out, while one of 9 lands at y = 1 and
        // is fair.
        const float distance = Chance() < pGroundBall ? Between(6, 12) : Between(12, 20);
        landing = homePlate + direction * distance;
        // A ball that lands behind the infield's middle line or wide of the foul lines is foul, and a foul is out.
        out = !(landing.y > 0 && std::abs(landing.x) <= foulLineX);
    }

    if (out) {
        ++outs;
        Routine strikeOut = StrikeOutFX(batter);
        co_await strikeOut;
    } else {
        const auto landed = SportSimCore::NewFlag();
        ball->ArcShot(homePlate, landing, hitSpeed, ballArcHit, Ease::OutCubic, [landed] { *landed = true; });
        SportSimPlayerAgent* fielder = Nearest(defense, landing);
        const float runSeconds = fieldRunSpeed > 0 ? glm::distance(fielder->Position(), landing) / fieldRunSpeed : 0;
        // Started before the ball is awaited, so fielder and ball move together; the two waits
        // below last as long as the slower one.
        const engine::Task run = fielder->Run(landing, runSeconds);
        Routine hit = SportSimCore::WaitFor(landed);
        co_await hit;
        Routine chase = SportSimCore::WaitFor(run);
        co_await chase;

        const int bases = SampleBasesTaken();
        Routine advance = AdvanceRunners(bases);
        co_await advance;

        // The ball is back on the mound before the at-bat ends, as the next pitch starts from
        // there.
        const auto returned = SportSimCore::NewFlag();
        ball->Pass(landing, mound, hitSpeed, 0.6f, Ease::InOutSine, [returned] { *returned = true; });
        Routine throwBack = SportSimCore::WaitFor(returned);
        co_await throwBack;
    }
    ++batterIndex;
}

Routine BaseballSim::StrikeOutFX(SportSimPlayerAgent* batter)
{
    Routine punch = Punch(&batter->Owner(), 0.15f, 0.2f, 8, 0.9f);
    co_await punch;
    Routine away = SportSimCore::WaitFor(batter->Run({homePlate.x - 2.5f, homePlate.y - 2}, 0.3f, Ease::InSine));
    co_await away;
}

int BaseballSim::SampleBasesTaken()
{
    // One draw is held against running sums, by default 0.7, 0.9 and 0.97: 0.93 is a triple, and
    // 0.97 or more a home run. Raising one chance therefore shrinks the home run's share.
    const double u = Chance();
    if (u < pSingle)
        return 1;
    if (u < pSingle + pDouble)
        return 2;
    if (u < pSingle + pDouble + pTriple)
        return 3;
    return 4;
}

Routine BaseballSim::AdvanceRunners(int bases)
{
    // Runners are handled from third base back to the batter, so each base is emptied before the
    // one behind fills it. In the other order a runner just moved to second would be moved again.
    // Bases loaded and a double: third and second score, first goes to third, the batter to
    // second. Flags and runs change at once, ahead of the markers.
    std::vector<engine::Task> runs;
    const auto run = [this, &runs](Vec2 from, Vec2 to) { runs.push_back(RunBase(from, to)); };
    if (on3) {
        run(thirdBase, homePlate);
        Score();
        on3 = false;
    }
    if (on2) {
        if (bases >= 2) {
            run(secondBase, homePlate);
            Score();
        } else {
            run(secondBase, thirdBase);
            on3 = true;
        }
        on2 = false;
    }
    if (on1) {
        if (bases >= 3) {
            run(firstBase, homePlate);
            Score();
        } else if (bases == 2) {
            run(firstBase, thirdBase);
            on3 = true;
        } else {
            run(firstBase, secondBase);
            on2 = true;
        }
        on1 = false;
    }
    // A home run: the batter's run counts at once, without going round.
    if (bases >= 4)
        Score();
    else if (bases == 3) {
        run(homePlate, thirdBase);
        on3 = true;
    } else if (bases == 2) {
        run(homePlate, secondBase);
        on2 = true;
    } else {
        run(homePlate, firstBase);
        on1 = true;
    }
    // All runs are already under way, so waiting for them in turn takes only as long as the
    // longest.
    for (const engine::Task& task : runs) {
        Routine arrive = SportSimCore::WaitFor(task);
        co_await arrive;
    }
}

std::vector<Vec2> BaseballSim::BasePath(Vec2 from, Vec2 to) const
{
    const auto same = [](Vec2 a, Vec2 b) {
        const Vec2 apart = a - b;
        return glm::dot(apart, apart) < 1e-10f;
    };
    // The middle points are fixed numbers that suit the default bases, so moving a base means
    // changing them too. Only the forward direction matches; second to home, for one, goes
    // straight.
    const std::tuple<Vec2, Vec2, Vec2> corners[] = {{homePlate, {4, -4}, firstBase},
                                                    {firstBase, {4, 4}, secondBase},
                                                    {secondBase, {-4, 4}, thirdBase},
                                                    {thirdBase, {-4, -4}, homePlate}};
    for (const auto& [start, corner, end] : corners)
        if (same(from, start) && same(to, end))
            return {from, corner, to};
    return {from, to};
}

engine::Task BaseballSim::RunBase(Vec2 from, Vec2 to)
{
    const std::vector<Vec2> path = BasePath(from, to);
    float length = 0;
    for (size_t leg = 1; leg < path.size(); ++leg)
        length += glm::distance(path[leg - 1], path[leg]);
    engine::Object& marker = engine::Object::Create("Runner", offParent ? offParent.Get() : fieldRoot.Get());
    marker.SetPosition(Vec3(from, 0));
    // The marker is drawn as a batter on the run, so that the bases are seen to fill.
    if (playerTemplate && playerTemplate->visual)
        if (const auto* renderer = playerTemplate->visual->Get<engine::MeshRenderer>()) {
            engine::Object& look = engine::Object::Create("Look", &marker);
            look.SetLocalScale(playerTemplate->visual->LocalScale());
            engine::Material material = renderer->material;
            material.tint = BattersColor;
            look.Add<engine::MeshRenderer>(renderer->mesh, material);
        }
    // Home to first is 11.31 long, about 2.3 seconds at the default speed. A speed of zero or less
    // gives no duration instead of a division by zero.
    const float seconds = runnerSpeed > 0 ? length / runnerSpeed : 0;
    return engine::StartRoutine(marker, FollowPath(&marker, path, seconds));
}

void BaseballSim::Score()
{
    ++(battingTeam == 0 ? runsA : runsB);
    auto* camera = engine::World::Find<engine::Camera>();
    if (!camera)
        return;
    engine::Object& lens = camera->Owner();
    // Without this, the shaken position would be taken as the resting one below, and the camera
    // would drift with every overlapping run.
    if (shake.IsRunning()) {
        shake.Stop();
        lens.SetPosition(cameraRest);
    }
    cameraRest = lens.Position();
    const Handle<engine::Object> held(lens);
    const Vec3 rest = cameraRest;
    shake = engine::StartRoutine(lens, engine::Shake(0.15f, 0.2f, 10, 90, [held, rest](float x, float y) {
                                     if (held)
                                         held->SetPosition(rest + Vec3(x, 0, y));
                                 }));
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
