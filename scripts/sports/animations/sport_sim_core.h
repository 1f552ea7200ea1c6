#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

#include <memory>
#include <vector>

// The match animations: tokens and one ball moving over a flat field in an endless chain of plays. The field lies in
// the world's x-y plane at z = 0 (the left side at negative x); heights, such as the ball's hops, rise along z.
namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSimCore {

// A play that waits for a flight passes one of these as its completion and polls it once per frame.
// Routines here are made into a named local and then awaited: a temporary with a destructor inside a co_await
// expression is destroyed twice by the compiler we build with, which wrecks reference counts.
using Flag = std::shared_ptr<bool>;
Flag NewFlag();
engine::Routine WaitFor(Flag flag);
// Waits, frame by frame, until the task has ended.
engine::Routine WaitFor(engine::Task task);

// The ball. Every new flight kills the one before it, without its completion.
class SportSimBallMover : public engine::Component {
public:
    // One hop of height `arc` from `from` to `to`, lasting the distance over `speed`.
    engine::Task Pass(engine::Vec2 from, engine::Vec2 to, float speed, float arc, engine::Ease ease,
                      Action onComplete = {});
    engine::Task ArcShot(engine::Vec2 from, engine::Vec2 to, float speed, float arc, engine::Ease ease,
                         Action onComplete = {});
    // One hop per segment, each at least 0.4 high and the longer the higher.
    engine::Task PathBounce(std::vector<engine::Vec2> points, float unitsPerSec, float arcScale, engine::Ease ease,
                            Action onComplete = {});
    void Kill();
    void PlaceAt(engine::Vec2 point);
    bool IsFlying() const { return t.IsRunning(); }

    // Where the ball rests on the field: its centre stands this high.
    float restHeight = 0.5f;

private:
    engine::Task t;
};

// A player token. `visual` carries its renderer; unset, the token's own object does.
class SportSimPlayerAgent : public engine::Component {
public:
    int teamIndex = 0;
    Handle<engine::Object> visual;

    engine::Vec2 Position() const;
    void PlaceAt(engine::Vec2 point);
    // Tints the mesh renderer of `visual`, or does nothing when it has none.
    void SetColor(engine::Color color);
    void Pulse(float scale, float duration);
    // A straight run to the point over that many seconds; await it.
    engine::Routine MoveTo(engine::Vec2 point, float seconds, engine::Ease ease = engine::Ease::Linear);
    // The same run, owned by the token, so that a stopped animation leaves it to finish where it was going. A new
    // run takes over from one still under way.
    engine::Task Run(engine::Vec2 point, float seconds, engine::Ease ease = engine::Ease::Linear);

private:
    engine::Task run;
};

// What the director asks of every animation.
class ISportSim {
public:
    virtual ~ISportSim() = default;
    virtual void Init(engine::Object* fieldRoot, SportSimBallMover* ball, SportSimPlayerAgent* playerTemplate,
                      std::shared_ptr<engine::Random> rng) = 0;
    virtual void StartSim() = 0;
    virtual void StopSim() = 0;
    virtual void ResetSim() = 0;
};

// The shared part of the seven animations and the building blocks that their plays are made of.
class BaseSportSim : public engine::Component, public ISportSim {
public:
    void Init(engine::Object* fieldRoot, SportSimBallMover* ball, SportSimPlayerAgent* playerTemplate,
              std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    void StopSim() override;
    void ResetSim() override;
    bool IsRunning() const { return running; }
    // The group names this animation spawns its players into.
    virtual std::vector<std::string> GroupNames() const = 0;

protected:
    // The group of that name under the field root, emptied of the players of any earlier spawn.
    engine::Object& TeamGroup(const std::string& name, bool reparent = true);
    // Copies of the template spread across the field at x, from -h to +h, each jittered inside a circle of radius J.
    std::vector<SportSimPlayerAgent*> LineOfPlayers(engine::Object& group, int count, float x, float halfWidth,
                                                    float jitter, engine::Color color);
    static SportSimPlayerAgent* Nearest(const std::vector<SportSimPlayerAgent*>& players, engine::Vec2 point);
    // A copy of the template under the group, at a world position of the field.
    SportSimPlayerAgent& SpawnPlayer(engine::Object& group, engine::Vec2 at, engine::Color color);
    // The director's generator: [0, 1) and [0, n).
    double Chance();
    int Below(int count);
    // The engine's source: inclusive range, a point in the unit circle.
    static float Between(float lower, float upper);
    static engine::Vec2 InsideUnitCircle();
    // Punches the object's scale by k on every axis for d seconds; await it.
    static engine::Routine Punch(Handle<engine::Object> object, float k, float seconds, int vibrations,
                                 float elasticity);

    Handle<engine::Object> fieldRoot;
    Handle<SportSimBallMover> ball;
    Handle<SportSimPlayerAgent> playerTemplate;
    std::shared_ptr<engine::Random> rng;
    bool running = false;
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSimCore
