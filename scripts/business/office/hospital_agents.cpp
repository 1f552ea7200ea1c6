/*
 * Runs the agents of a planner-driven hospital, the actions they carry out and the tools that
 * stock the scene. Agents register goals and let timed routines flip their beliefs; an action's
 * PrePerform claims an object from a named queue and lowers a count in the shared world, and
 * PostPerform settles the counts and gives the object back or uses it up. Queue and count are
 * separate stores, so each change to one needs its partner in the other. The state monitor and the
 * pointer editor feed new objects into those same queues. A queue is looked up by name at each use
 * and may be absent.
 */
#include "scripts/business/office/hospital_agents.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"

#include <fmt/core.h>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;
using engine::Vec3;

// From the engine's own draws, not the game's shared source.
float DrawSeconds(float low, float high)
{
    return engine::EngineRandom().Range(low, high);
}

namespace {

// One goal of value 1 that stays after it is reached.
void Goal(GAgent& agent, const char* key, int priority)
{
    agent.AddGoal(SubGoal(key, 1, false), priority);
}

// One of an agent's own steps, a while later; it ends with the agent. C++ has no call of a method by its name, so the
// step is named by a pointer to the method and waits in a routine of the agent, which is our engine's delayed call.
template <class Agent>
Routine CallLater(Agent* agent, float seconds, void (Agent::*call)())
{
    co_await engine::Seconds(seconds);
    (agent->*call)();
}

WorldStates& World()
{
    return GWorld::Instance().GetWorld();
}

} // namespace

// The doctor's tiredness and needs come and go without changing what the doctor believes.
void Doctor::OnEnable()
{
    GAgent::OnEnable();
    // Enabling can happen again. The flag keeps a second enabling from appending the same goals
    // once more and from starting a second pair of loops.
    if (std::exchange(isStarted, true))
        return;
    Goal(*this, "research", 1);
    Goal(*this, "relief", 2);
    Goal(*this, "rested", 3);
    StartRoutine(TiredLoop());
    StartRoutine(ReliefLoop());
}

void Doctor::GetTired() {}
void Doctor::NeedRelief() {}

// The first wait is 2 to 5 s and each later one 0 to 20 s. The loop has no end of its own and runs
// as long as its routine does.
Routine Doctor::TiredLoop()
{
    for (float wait = DrawSeconds(2, 5);; wait = DrawSeconds(0, 20)) {
        co_await engine::Seconds(wait);
        GetTired();
    }
}

Routine Doctor::ReliefLoop()
{
    for (float wait = DrawSeconds(2, 5);; wait = DrawSeconds(2, 5)) {
        co_await engine::Seconds(wait);
        NeedRelief();
    }
}

void Nurse::OnEnable()
{
    GAgent::OnEnable();
    if (std::exchange(isStarted, true))
        return;
    Goal(*this, "treatPatient", 3);
    Goal(*this, "rested", 1);
    Goal(*this, "relief", 5);
    // Only tiring is started here. Relief is first scheduled by GetTired, so the earliest need
    // comes 20 to 40 s after this point: 10 to 20 s until tiring, then 10 to 20 s more.
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Nurse::GetTired));
}

void Nurse::GetTired()
{
    // Adding 0 works as a switch. An absent key is stored with 0, which already counts as held; on
    // the next call 0 + 0 is not above 0, so the key is dropped.
    beliefs.ModifyState("exhausted", 0);
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Nurse::GetTired));
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Nurse::NeedRelief));
}

void Nurse::NeedRelief()
{
    beliefs.ModifyState("busting", 0);
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Nurse::NeedRelief));
}

void Janitor::OnEnable()
{
    GAgent::OnEnable();
    if (!std::exchange(isStarted, true))
        Goal(*this, "clean", 3);
}

void Janitor::GetTired()
{
    beliefs.ModifyState("exhausted", 0);
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Janitor::GetTired));
}

void Janitor::NeedRelief()
{
    beliefs.ModifyState("busting", 0);
    StartRoutine(CallLater(this, DrawSeconds(10, 20), &Janitor::NeedRelief));
}

// Actions.

bool GetPatient::PrePerform()
{
    // Claims a patient first and a cubicle second, and goes ahead only with both. The cubicle
    // stays in _resource while the patient is the target to walk to.
    ResourceQueue* patients = GWorld::Instance().GetQueue("patients");
    target = patients ? patients->RemoveResource() : nullptr;
    if (!target)
        return false;
    ResourceQueue* cubicles = GWorld::Instance().GetQueue("cubicles");
    _resource = cubicles ? cubicles->RemoveResource() : nullptr;
    if (_resource) {
        World().ModifyState("FreeCubicle", -1);
        return true;
    }
    // With no cubicle the patient must go back, or it would be lost to the queue. It rejoins at
    // the end, behind any others waiting. The queue pointer can't be null here, since the patient
    // came from it.
    patients->AddResource(*target);
    target = nullptr;
    return false;
}

bool GetPatient::PostPerform()
{
    // One patient fewer waits. A count of 3 becomes 2, while a count of 1 reaches 0 and loses its
    // key, so the fact stops being true.
    World().ModifyState("Waiting", -1);
    return true;
}

bool GetTreated::PostPerform()
{
    World().ModifyState("Treated", 1);
    return true;
}

bool GoToCubicle::PostPerform()
{
    World().ModifyState("TreatingPatient", 1);
    if (ResourceQueue* cubicles = GWorld::Instance().GetQueue("cubicles"); cubicles && target)
        cubicles->AddResource(*target);
    World().ModifyState("FreeCubicle", 1);
    return true;
}

// The count is lowered only when an object was really taken. With the queue missing or empty the
// result is false, which drops the rest of the plan.
bool TakeFromQueueAction::PrePerform()
{
    ResourceQueue* resources = GWorld::Instance().GetQueue(queue);
    target = resources ? resources->RemoveResource() : nullptr;
    if (target)
        World().ModifyState(freeState, -1);
    return static_cast<bool>(target);
}

bool TakeFromQueueAction::PostPerform()
{
    // The target is tested again because it may have been destroyed during the walk.
    if (ResourceQueue* resources = GWorld::Instance().GetQueue(queue); resources && target)
        resources->AddResource(*target);
    World().ModifyState(freeState, 1);
    return true;
}

bool CleanUpPuddle::PrePerform()
{
    ResourceQueue* puddles = GWorld::Instance().GetQueue("puddles");
    target = puddles ? puddles->RemoveResource() : nullptr;
    if (target)
        World().ModifyState("FreePuddle", -1);
    return static_cast<bool>(target);
}

// Unlike a toilet or an office, a puddle is used up: it was taken off its queue and out of the
// count in PrePerform, so neither is restored here.
bool CleanUpPuddle::PostPerform()
{
    if (target)
        target->Destroy();
    return true;
}

// The state monitor.

void GStateMonitor::Awake()
{
    if (auto* agent = Owner().Get<GAgent>())
        beliefs = &agent->beliefs;
    // Remembers the full strength for later resets, so stateStrength has to be set before Awake; a
    // later change lasts only until the next reset.
    _initialStrength = stateStrength;
}

void GStateMonitor::LateUpdate()
{
    if (!beliefs)
        return;
    // The reset comes before the belief is looked up, so a belief still held starts again from
    // full strength in this same frame.
    if (action && action->running) {
        _stateFound = false;
        stateStrength = _initialStrength;
    }
    if (!_stateFound && beliefs->HasState(state))
        _stateFound = true;
    if (!_stateFound)
        return;
    // Scaled by frame time, so the wait doesn't depend on frame rate: strength 1 at a decay rate
    // of 0.25 lasts about 4 s.
    stateStrength -= stateDecayRate * engine::Clock::DeltaTime();
    if (stateStrength > 0)
        return;
    Object* made = engine::Prefab::Spawn(resourceTemplate);
    if (made) {
        const Vec3 at = Owner().Position();
        // Takes x and z from the monitor but keeps the height the template was spawned with.
        made->SetPosition({at.x, made->Position().y, at.z});
    }
    // Done even when the spawn failed, so that a bad template isn't tried again every frame; the
    // belief must first return and last its full time.
    _stateFound = false;
    stateStrength = _initialStrength;
    beliefs->RemoveState(state);
    if (!made)
        return;
    if (ResourceQueue* queue = GWorld::Instance().GetQueue(queueName))
        queue->AddResource(*made);
    World().ModifyState(worldState, 1);
}

// The resource editor. It answers the pointer's press, drag and release as they come rather than polling the mouse
// each frame: on a phone there is no mouse to poll, and a finger is only there while it touches.

void WInterface::Choose(size_t index)
{
    // An index past the end leaves the earlier choice in place.
    if (index < allResources.size())
        newResourceTemplate = allResources[index];
}

void WInterface::SetColliderOn(Object& object, bool isOn) const
{
    if (auto* collider = object.Get<engine::Collider>())
        collider->SetEnabled(isOn);
}

// A press over the interface is ignored, so that using a button doesn't also take or place
// something behind it. Clearing _offsetCalc makes the next PointerHeld measure a new grip.
void WInterface::PointerPressed(Vec3 origin, Vec3 direction, bool isOverInterface)
{
    const auto hit = engine::Physics::Raycast(origin, direction, std::numeric_limits<float>::infinity());
    if (!hit || !hit->collider || isOverInterface)
        return;
    _offsetCalc = false;
    _clickOffset = Vec3(0);
    Object& hitObject = hit->collider->Owner();
    if (auto* resource = hitObject.Get<Resource>()) {
        _focusObj = hitObject;
        _fOData = resource->info;
    } else if (!newResourceTemplate.empty()) {
        Object* made = engine::Prefab::Spawn(newResourceTemplate);
        if (!made)
            return;
        made->SetPosition(hit->point);
        _focusObj = *made;
        if (auto* resource = made->Get<Resource>())
            _fOData = resource->info;
    }
    // With its collider off, the held object doesn't get in the way of rays cast during the drag.
    if (_focusObj)
        SetColliderOn(*_focusObj, false);
}

void WInterface::PointerReleased()
{
    if (!_focusObj)
        return;
    Object& object = *_focusObj;
    ResourceQueue* queue = GWorld::Instance().GetQueue(_fOData.resourceQueue);
    if (_deleteResource) {
        // The object leaves its queue before it is destroyed, so no agent is handed a dead entry.
        if (queue)
            queue->RemoveResource(object);
        World().ModifyState(_fOData.resourceState, -1);
        object.Destroy();
    } else if (!newResourceTemplate.empty()) {
        if (hospital)
            object.SetParent(hospital.Get());
        if (queue)
            queue->AddResource(object);
        World().ModifyState(_fOData.resourceState, 1);
        SetColliderOn(object, true);
    }
    _focusObj = nullptr;
}

void WInterface::PointerHeld(Vec3 origin, Vec3 direction)
{
    if (!_focusObj)
        return;
    const auto hit =
        engine::Physics::Raycast(origin, direction, std::numeric_limits<float>::infinity(), engine::MaskOf(FloorLayer));
    if (!hit)
        return;
    // The grip is measured once per drag, so the object doesn't jump to the pointer. With the
    // object at x = 2 and the first floor hit at x = 2.5, the offset is 0.5; a later hit at 6.5
    // puts it at 6. A ray that misses the floor leaves it where it was.
    if (!std::exchange(_offsetCalc, true))
        _clickOffset = hit->point - _focusObj->Position();
    _goalPos = hit->point - _clickOffset;
    _focusObj->SetPosition(_goalPos);
}

void WInterface::KeyPressed(char key)
{
    if (!_focusObj)
        return;
    const float turn = key == '<' || key == ',' ? 90.f : key == '>' || key == '.' ? -90.f : 0.f;
    // The turn is multiplied on the left, so it is made about the world's vertical axis, even for
    // an object that is tilted.
    if (turn != 0)
        _focusObj->SetRotation(engine::Euler(0, turn, 0) * _focusObj->Rotation());
}

void UpdateWorld::LateUpdate()
{
    // The states are an ordered map, so the lines come sorted by key and keep their order between
    // frames. The text is built even with no widget to show it.
    text.clear();
    for (const auto& [key, value] : GWorld::Instance().GetWorld().GetStates())
        text += fmt::format("{}, {}\n", key, value);
    if (states)
        states.SetText(text);
}

void GAgentVisual::OnEnable()
{
    thisAgent = Owner().Get<GAgent>();
}

} // namespace TOVRENNA_FILES::Scripts
