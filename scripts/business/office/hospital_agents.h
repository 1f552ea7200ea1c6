#pragma once

#include "engine/core/geometry.h"
#include "engine/ui/widget.h"
#include "scripts/business/office/goal_planner.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// A small hospital on the same planner as the shop's customers: doctors research and rest, nurses take waiting
// patients to free cubicles, a janitor mops up puddles. Cubicles, offices, toilets and puddles are handed out through
// the shared world's queues "cubicles", "offices", "toilets" and "puddles", and patients through "patients"; a state
// counts the free ones of each. Nothing in the game builds this hospital: a scene that wants it places the agents,
// registers the queues and sets each action's conditions and effects.

// Each agent's goals are added once its actions start loading; each goal stays after it is reached.
class Doctor : public GAgent {
public:
    void GetTired();
    void NeedRelief();

protected:
    void OnEnable() override;

private:
    Routine TiredLoop();
    Routine ReliefLoop();
    bool isStarted = false;
};

// Each tiring flips "exhausted" and starts one more chain of needs, each of which flips "busting" every 10 to 20 s.
class Nurse : public GAgent {
public:
    void GetTired();
    void NeedRelief();

protected:
    void OnEnable() override;

private:
    bool isStarted = false;
};

// Only cleans; tiring and needs exist but nothing starts them.
class Janitor : public GAgent {
public:
    void GetTired();
    void NeedRelief();

protected:
    void OnEnable() override;

private:
    bool isStarted = false;
};

// A seconds value drawn with both ends possible.
float DrawSeconds(float low, float high);

class GetPatient : public GAction {
public:
    bool PrePerform() override;
    bool PostPerform() override;
    Handle<engine::Object> _resource;
};

class GetTreated : public GAction {
public:
    bool PrePerform() override { return static_cast<bool>(target); }
    bool PostPerform() override;
};

class GoToCubicle : public GAction {
public:
    bool PrePerform() override { return static_cast<bool>(target); }
    bool PostPerform() override;
};

// Takes the oldest free thing of a queue for the walk and hands it back afterwards.
class TakeFromQueueAction : public GAction {
public:
    TakeFromQueueAction(std::string queue, std::string freeState)
        : queue(std::move(queue)), freeState(std::move(freeState))
    {}
    bool PrePerform() override;
    bool PostPerform() override;

private:
    std::string queue, freeState;
};

class GoToToilet : public TakeFromQueueAction {
public:
    GoToToilet() : TakeFromQueueAction("toilets", "FreeToilet") {}
};

class Research : public TakeFromQueueAction {
public:
    Research() : TakeFromQueueAction("offices", "FreeOffice") {}
};

class CleanUpPuddle : public GAction {
public:
    bool PrePerform() override;
    bool PostPerform() override;
};

class GoToHospital : public GAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override { return true; }
};

class Rest : public GAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override { return true; }
};

// What a placeable resource is: its tag, the queue it is handed out from and the state that counts free ones.
struct ResourceData {
    std::string resourceTag, resourceQueue, resourceState;
};

class Resource : public engine::Component {
public:
    explicit Resource(ResourceData info) : info(std::move(info)) {}
    ResourceData info;
};

// Turns a belief that lasts too long into a new resource: held for its strength over its decay rate in seconds while
// the watched action does not run, it leaves one copy of the template at the monitor's place and forgets the belief.
class GStateMonitor : public engine::Component {
public:
    std::string state;
    float stateStrength = 1;
    float stateDecayRate = 1;
    std::string resourceTemplate;
    std::string queueName;
    std::string worldState;
    Handle<GAction> action;

private:
    void Awake() override;
    void LateUpdate() override;

    WorldStates* beliefs = nullptr;
    bool _stateFound = false;
    float _initialStrength = 1;
};

// Places, drags, turns and bins the hospital's resources with the pointer. A press on a resource takes it; a press
// elsewhere with a template chosen makes a new one there; a release over the bin deletes the one held, otherwise a
// new one joins its queue. While held it follows the pointer over the floor's layer.
class WInterface : public engine::Component {
public:
    static constexpr int FloorLayer = 8;

    Handle<engine::Object> _focusObj;
    ResourceData _fOData;
    std::string newResourceTemplate;
    std::vector<std::string> allResources;
    Handle<engine::Object> hospital;

    void MouseOnHoverTrash() { _deleteResource = true; }
    void MouseOutHoverTrash() { _deleteResource = false; }
    void ActivateToilet() { Choose(0); }
    void ActivateCubicle() { Choose(1); }

    // The pointer's ray from the camera, and whether an element of the interface lies under it.
    void PointerPressed(engine::Vec3 origin, engine::Vec3 direction, bool isOverInterface);
    void PointerHeld(engine::Vec3 origin, engine::Vec3 direction);
    void PointerReleased();
    // "<" or "," turns the held resource by +90 degrees, ">" or "." by -90.
    void KeyPressed(char key);

private:
    void Choose(size_t index);
    void SetColliderOn(engine::Object& object, bool isOn) const;

    engine::Vec3 _goalPos{0}, _clickOffset{0};
    bool _offsetCalc = false;
    bool _deleteResource = false;
};

// The shared world's states, one "key, value" line each, rewritten every frame.
class UpdateWorld : public engine::Component {
public:
    engine::Widget states;
    const std::string& Text() const { return text; }

private:
    void LateUpdate() override;
    std::string text;
};

class GAgentVisual : public engine::Component {
public:
    Handle<GAgent> thisAgent;

private:
    void OnEnable() override;
};

} // namespace TOVRENNA_FILES::Scripts
