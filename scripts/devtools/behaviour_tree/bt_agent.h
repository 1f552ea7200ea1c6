// The world of the behaviour-tree demonstration: the scene's blackboard with its hour clock, opening hours and the
// stack of patrons waiting for a ticket; the base of every agent, which ticks its tree and walks the navigation mesh;
// and the lock that a door carries.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/devtools/behaviour_tree/node_bt.h"
#include "scripts/foundation/common.h"

#include <stack>

namespace engine {
class NavAgent;
class Object;
} // namespace engine

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {

using engine::Vec3;

class Blackboard : public engine::Component {
public:
    // The hour of the simulated day, 0 to 23; each step of the clock adds one, once a second.
    float timeOfDay = 0;
    // Shows the hour; a blackboard made by Instance has none and skips it.
    engine::Widget clock;
    // Patrons waiting for a ticket, the last pushed on top.
    std::stack<Handle<engine::Object>> patrons;
    int32_t openTime = 6;
    int32_t closeTime = 20;

    // The scene's one blackboard; with none, or several, a new one that lives on through scene loads.
    static Blackboard& Instance();
    static void SetInstance(Blackboard* blackboard);

    // Always takes the patron, as often as it comes.
    bool RegisterPatron(engine::Object& p);
    void DeregisterPatron() {}

    // The hour as the clock shows it: "07:00".
    static std::string ClockText(float hour);

private:
    void Start() override;
    Routine UpdateClock();
};

// The lock of a door. Nothing here turns it; the scene does.
class Lock : public engine::Component {
public:
    bool isLocked = false;
};

// An agent of the demonstration: it owns its tree and ticks it on a routine of its own, and offers the moves and
// checks that its leaves call. Subclasses run this start step first and then add their root to `tree`.
class BTAgent : public engine::Component {
public:
    enum class ActionState : int32_t { IDLE = 0, WORKING = 1 };

    // Made in the agent's own node arena and held by pointer, as every node is (node_bt.h): the engine layer, for a
    // runtime of ours collects no garbage, and a node under several parents needs one owner.
    BehaviourTree* tree = nullptr;
    Handle<engine::NavAgent> agent;
    ActionState state = ActionState::IDLE;
    Status treeStatus = Status::RUNNING;

    // A ray from eye height finds the tagged target first, within the view angle at any range or within the
    // distance at any angle.
    Status CanSee(Vec3 target, std::string_view tag, float distance, float maxAngle);
    Status IsOpen();
    // Walks to the point `distance` beyond the agent, away from the location; the point is kept for the whole move.
    Status Flee(Vec3 location, float distance);
    // RUNNING while under way, SUCCESS within 2 of the destination, FAILURE when the way ends 2 or more short.
    Status GoToLocation(Vec3 destination);
    // Walks to the door and passes it when it is unlocked, switching its obstacle off.
    Status GoToDoor(engine::Object* door);

    float TickPeriod() const { return _waitForSeconds.seconds; }

protected:
    void Start() override;
    NodeArena nodes;

private:
    Routine Behave();

    // The pause between two ticks, made once in the start step and awaited again at every tick.
    engine::Wait _waitForSeconds = engine::Seconds(0);
    Vec3 _rememberedLocation{0};
};

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
