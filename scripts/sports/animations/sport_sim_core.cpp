#include "scripts/sports/animations/sport_sim_core.h"

#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSimCore {

using engine::Ease;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;

Flag NewFlag()
{
    return std::make_shared<bool>(false);
}

Routine WaitFor(Flag flag)
{
    while (!*flag)
        co_await engine::NextFrame();
}

Routine WaitFor(engine::Task task)
{
    while (task.IsRunning())
        co_await engine::NextFrame();
}

namespace {

// One hop between two points of the field. It stands in for a jump tween, which our engine has none of: a jump rises
// along the world's up, and on our field, laid flat in x and y and seen from above at an angle, up is z. So the ball
// rises and falls along z as it travels (a lift along y would slide it across the field), and it comes to rest at its
// restHeight over the field, where a ball at z = 0 would sink half into the grass.
Routine Hop(Handle<SportSimBallMover> ball, Vec2 from, Vec2 to, float seconds, float arc, Ease ease)
{
    const float rest = ball->restHeight;
    Routine flight = engine::Tween(0, 1, seconds, ease, [ball, from, to, arc, rest](float progress) {
        if (!ball)
            return;
        const Vec2 at = from + (to - from) * progress;
        const float lift = arc * std::sin(std::numbers::pi_v<float> * std::clamp(progress, 0.f, 1.f));
        ball->Owner().SetPosition(Vec3(at.x, at.y, rest + lift));
    });
    co_await flight;
}

Routine Flight(Handle<SportSimBallMover> ball, std::vector<Vec2> points, std::vector<float> seconds,
               std::vector<float> arcs, Ease ease, Action onComplete)
{
    for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
        Routine hop = Hop(ball, points[leg], points[leg + 1], seconds[leg], arcs[leg], ease);
        co_await hop;
    }
    if (onComplete)
        onComplete();
}

// The punch of an object's scale by k on every axis: it swings the given number of times and dies away, the faster
// the more elastic, back to the scale it had.
Routine PunchScale(Handle<engine::Object> object, float k, float seconds, int vibrations, float elasticity)
{
    if (!object)
        co_return;
    const Vec3 rest = object->LocalScale();
    Routine punch = engine::Tween(0, 1, seconds, Ease::Linear, [object, k, vibrations, elasticity, rest](float p) {
        if (!object)
            return;
        const float swing = std::sin(p * static_cast<float>(vibrations) * std::numbers::pi_v<float>);
        const float fade = p < 1 ? std::pow(1 - p, 1 + elasticity) : 0;
        object->SetLocalScale(rest * (1 + k * swing * fade));
    });
    co_await punch;
}

} // namespace

// A ball put at a point of the field stands on it, at its restHeight above z = 0 (see Hop).
void SportSimBallMover::PlaceAt(Vec2 point)
{
    Owner().SetPosition(Vec3(point.x, point.y, restHeight));
}

engine::Task SportSimBallMover::Pass(Vec2 from, Vec2 to, float speed, float arc, Ease ease, Action onComplete)
{
    Kill();
    PlaceAt(from);
    const float seconds = speed > 0 ? glm::distance(from, to) / speed : 0;
    t = StartRoutine(Flight(*this, {from, to}, {seconds}, {arc}, ease, std::move(onComplete)));
    return t;
}

engine::Task SportSimBallMover::ArcShot(Vec2 from, Vec2 to, float speed, float arc, Ease ease, Action onComplete)
{
    return Pass(from, to, speed, arc, ease, std::move(onComplete));
}

engine::Task SportSimBallMover::PathBounce(std::vector<Vec2> points, float unitsPerSec, float arcScale, Ease ease,
                                           Action onComplete)
{
    Kill();
    if (points.empty()) {
        if (onComplete)
            onComplete();
        return t;
    }
    PlaceAt(points.front());
    std::vector<float> seconds, arcs;
    for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
        const float length = glm::distance(points[leg], points[leg + 1]);
        seconds.push_back(unitsPerSec > 0 ? length / unitsPerSec : 0);
        arcs.push_back(std::max(0.4f, length * arcScale));
    }
    t = StartRoutine(
        Flight(*this, std::move(points), std::move(seconds), std::move(arcs), ease, std::move(onComplete)));
    return t;
}

void SportSimBallMover::Kill()
{
    t.Stop();
}

Vec2 SportSimPlayerAgent::Position() const
{
    const Vec3 at = Owner().Position();
    return {at.x, at.y};
}

void SportSimPlayerAgent::PlaceAt(Vec2 point)
{
    Owner().SetPosition(Vec3(point.x, point.y, 0));
}

// Our tokens are meshes, flat or not; there is no sprite renderer to tint, so the mesh's material takes the colour.
void SportSimPlayerAgent::SetColor(engine::Color color)
{
    if (!visual)
        visual = &Owner();
    if (auto* renderer = visual->Get<engine::MeshRenderer>())
        renderer->material.tint = color;
}

void SportSimPlayerAgent::Pulse(float scale, float duration)
{
    if (!visual)
        return;
    visual->SetLocalScale(Vec3(1));
    StartRoutine(PunchScale(visual, scale - 1, duration, 4, 0.7f));
}

Routine SportSimPlayerAgent::MoveTo(Vec2 point, float seconds, Ease ease)
{
    Handle<SportSimPlayerAgent> self(*this);
    const Vec2 from = Position();
    Routine run = engine::Tween(0, 1, seconds, ease, [self, from, point](float p) {
        if (self)
            self->PlaceAt(from + (point - from) * p);
    });
    co_await run;
}

engine::Task SportSimPlayerAgent::Run(Vec2 point, float seconds, Ease ease)
{
    run.Stop();
    run = StartRoutine(MoveTo(point, seconds, ease));
    return run;
}

void BaseSportSim::Init(engine::Object* root, SportSimBallMover* theBall, SportSimPlayerAgent* theTemplate,
                        std::shared_ptr<engine::Random> generator)
{
    fieldRoot = root;
    ball = theBall;
    playerTemplate = theTemplate;
    rng = std::move(generator);
}

void BaseSportSim::StartSim()
{
    running = true;
}

void BaseSportSim::StopSim()
{
    running = false;
    if (ball)
        ball->Kill();
    StopAllRoutines();
}

void BaseSportSim::ResetSim()
{
    StopSim();
}

engine::Object& BaseSportSim::TeamGroup(const std::string& name, bool reparent)
{
    engine::Object* group = nullptr;
    for (engine::Object* child : fieldRoot->Children())
        if (child->Name() == name && !child->IsDoomed()) {
            group = child;
            break;
        }
    if (!group)
        group = &engine::Object::Create(name, fieldRoot.Get());
    else if (reparent)
        group->SetParent(fieldRoot.Get());
    for (engine::Object* player : group->Children())
        player->Destroy();
    return *group;
}

SportSimPlayerAgent& BaseSportSim::SpawnPlayer(engine::Object& group, Vec2 at, engine::Color color)
{
    engine::Object& player = engine::Object::Create("Player", &group);
    auto& agent = player.Add<SportSimPlayerAgent>();
    if (playerTemplate) {
        agent.teamIndex = playerTemplate->teamIndex;
        engine::Object& source = playerTemplate->visual ? *playerTemplate->visual : playerTemplate->Owner();
        if (const auto* renderer = source.Get<engine::MeshRenderer>()) {
            engine::Object& look =
                &source == &playerTemplate->Owner() ? player : engine::Object::Create("Look", &player);
            if (&look != &player)
                look.SetLocalPosition(source.LocalPosition());
            look.SetLocalScale(source.LocalScale());
            look.Add<engine::MeshRenderer>(renderer->mesh, renderer->material);
            agent.visual = &look;
        }
        // The template's other drawn parts, such as a shadow on the ground, go with every copy and keep their colour.
        for (const engine::Object* part : playerTemplate->Owner().Children()) {
            const auto* drawn = part->Get<engine::MeshRenderer>();
            if (part == &source || part->IsDoomed() || !drawn)
                continue;
            engine::Object& copy = engine::Object::Create(part->Name(), &player);
            copy.SetLocalPosition(part->LocalPosition());
            copy.SetLocalScale(part->LocalScale());
            copy.Add<engine::MeshRenderer>(drawn->mesh, drawn->material);
        }
    }
    agent.PlaceAt(at);
    agent.SetColor(color);
    return agent;
}

std::vector<SportSimPlayerAgent*> BaseSportSim::LineOfPlayers(engine::Object& group, int count, float x,
                                                              float halfWidth, float jitter, engine::Color color)
{
    std::vector<SportSimPlayerAgent*> players;
    for (int index = 0; index < count; ++index) {
        const Vec2 shake = InsideUnitCircle();
        const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
        players.push_back(
            &SpawnPlayer(group, {x + shake.x * jitter, -halfWidth + 2 * halfWidth * t + shake.y * jitter}, color));
    }
    return players;
}

SportSimPlayerAgent* BaseSportSim::Nearest(const std::vector<SportSimPlayerAgent*>& players, Vec2 point)
{
    SportSimPlayerAgent* best = nullptr;
    float bestDistance = 0;
    for (SportSimPlayerAgent* player : players) {
        const float distance = glm::distance(player->Position(), point);
        if (!best || distance < bestDistance) {
            best = player;
            bestDistance = distance;
        }
    }
    return best;
}

double BaseSportSim::Chance()
{
    // Made on first need, for an animation that was handed no generator: a call before any SetSport then draws from
    // a source of its own instead of reading through nothing.
    if (!rng)
        rng = std::make_shared<engine::Random>();
    return rng->NextDouble();
}

int BaseSportSim::Below(int count)
{
    if (!rng)
        rng = std::make_shared<engine::Random>();
    return count > 0 ? rng->Next(count) : 0;
}

float BaseSportSim::Between(float lower, float upper)
{
    // Both ends can be drawn.
    return engine::EngineRandom().Range(lower, std::nextafter(upper, upper + 1));
}

Vec2 BaseSportSim::InsideUnitCircle()
{
    auto& random = engine::EngineRandom();
    const float angle = static_cast<float>(random.NextDouble()) * 2 * std::numbers::pi_v<float>;
    const float radius = std::sqrt(static_cast<float>(random.NextDouble()));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Routine BaseSportSim::Punch(Handle<engine::Object> object, float k, float seconds, int vibrations, float elasticity)
{
    Routine punch = PunchScale(std::move(object), k, seconds, vibrations, elasticity);
    co_await punch;
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSimCore
