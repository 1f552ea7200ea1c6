#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/records/business_enums.h"
#include "scripts/foundation/common.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class NavAgent;
}

namespace TOVRENNA_FILES::Scripts {

class EmployeeMakeAndServeProduct;
class EmployeeCharacterAnimationManager;

// Beliefs and world facts: a fact is true by the mere presence of its key; the value is a counter.
class WorldStates {
public:
    using States = std::map<std::string, int>;

    bool HasState(const std::string& key) const { return states.contains(key); }
    void AddState(const std::string& key, int value) { states.emplace(key, value); }
    // Adds to a present counter and drops it at 0 or below; an absent key is added with the value as it is.
    void ModifyState(const std::string& key, int value);
    void RemoveState(const std::string& key) { states.erase(key); }
    void SetState(const std::string& key, int value) { states[key] = value; }
    States& GetStates() { return states; }
    const States& GetStates() const { return states; }

private:
    States states;
};

// One condition or effect as the scene editor fills it in.
struct WorldState {
    std::string key;
    int value = 0;
};

// A goal of one or more facts; a goal marked `remove` is dropped once a plan for it has been carried out.
struct SubGoal {
    SubGoal(std::string key, int value, bool remove) : remove(remove) { sGoals.emplace(std::move(key), value); }

    WorldStates::States sGoals;
    bool remove;
};

// How an agent knows that a running action has arrived where it should.
NAMED_ENUM(AIActionType, Default, GoToCashRegisterToPayFromDisplay, GoToCashRegisterToPayAtTill, Shopping,
           SitAndDrinkAtTheTable);

// One step that an agent can take: where to walk, what it needs and what it brings about.
class GAction : public engine::Component {
public:
    std::string actionName = "Action";
    AIActionType aIActionType = AIActionType::Default;
    float cost = 1;
    Handle<engine::Object> target;
    std::string targetTag;
    Handle<engine::Object> targetObj;
    float durationMin = 1, durationMax = 7;
    std::vector<WorldState> preConditions;
    std::vector<WorldState> afterEffects;
    Handle<engine::NavAgent> agent;
    WorldStates::States preconditions;
    WorldStates::States effects;
    bool running = false;

    bool IsAchievable() const { return true; }
    // Only the keys count, not their values.
    bool IsAhievableGiven(const WorldStates::States& conditions) const;

    // False from PrePerform drops the rest of the plan. PostPerform's answer is not used.
    virtual bool PrePerform() = 0;
    virtual bool PostPerform() = 0;

protected:
    void Awake() override;
    // Adds the editor's conditions and effects to those the planner reads, once whoever built the action has filled
    // them in; a key given twice is reported as a fault and keeps its first value.
    void Start() override;
};

// Finds the cheapest chain of actions that makes a goal true, trying every order of the actions.
class GPlanner {
public:
    using ActionQueue = std::deque<GAction*>;

    std::optional<ActionQueue> Plan(const std::vector<GAction*>& actions, const WorldStates::States& goal,
                                    const WorldStates& beliefStates) const;
    bool GoalAchieved(const WorldStates::States& goal, const WorldStates::States& state) const;
    std::vector<GAction*> ActionSubset(const std::vector<GAction*>& actions, const GAction* removeMe) const;

private:
    struct Node {
        const Node* parent;
        float cost;
        WorldStates::States state;
        GAction* action;
    };
    using Nodes = std::vector<std::unique_ptr<Node>>;
    bool BuildGraph(const Node& parent, Nodes& arena, std::vector<const Node*>& leaves,
                    const std::vector<GAction*>& usableActions, const WorldStates::States& goal) const;
};

// The facts that every agent sees and the queues of objects they take in turn; it lasts for the run.
class ResourceQueue {
public:
    ResourceQueue(std::string tag, std::string modState, WorldStates& worldStates);

    void AddResource(engine::Object& object) { que.emplace_back(object); }
    Handle<engine::Object> RemoveResource();
    void RemoveResource(engine::Object& object);

    std::deque<Handle<engine::Object>> que;
    std::string tag, modState;
};

class GWorld {
public:
    static GWorld& Instance();
    WorldStates& GetWorld() { return _world; }
    ResourceQueue* GetQueue(const std::string& name);
    void AddQueue(const std::string& name, ResourceQueue queue) { _resources.insert_or_assign(name, std::move(queue)); }

private:
    WorldStates _world;
    std::map<std::string, ResourceQueue> _resources;
};

class GInventory {
public:
    std::vector<Handle<engine::Object>> items;

    void AddItem(engine::Object& item) { items.emplace_back(item); }
    // A destroyed entry met on the way ends the search.
    engine::Object* FindItemWithTag(std::string_view tag) const;
    void RemoveItem(engine::Object& item);
};

// A person who plans its own steps: with no plan it asks the planner for one towards its most important goal that
// can be reached, then walks the plan's actions one by one.
class GAgent : public engine::Component {
public:
    std::vector<GAction*> actions;
    std::vector<std::pair<std::shared_ptr<SubGoal>, int>> goals;
    WorldStates beliefs;

private:
    // Present while a plan is carried out; none asks for planning.
    std::optional<GPlanner> _planner;
    std::optional<GPlanner::ActionQueue> _actionQueue;

public:
    GAction* currentAction = nullptr;
    std::shared_ptr<SubGoal> _currentGoal;
    engine::Vec3 _destination{0};

    // What a shop customer wants and who serves it; an agent that is not a customer leaves them as they are.
    Handle<engine::Object> _employeeObj;
    Handle<EmployeeMakeAndServeProduct> _employeeMakeAndServeProduct;
    Handle<EmployeeCharacterAnimationManager> _employeeCharacterAnimationManager;
    Ref<BusinessItemData> _businessItemDataInUse;
    float _productPriceOnDisplay = 0;
    Handle<engine::Object> _chosenSeat;
    BusinessProductType _productTypeCustomerWants = BusinessProductType::Coffee;
    bool _isActiveUnitFound = false;
    bool _isCashMachineFound = true;
    int _purchaseProductCount = 1;
    bool isCheckedForStock = false;

    bool invoked = false;

    void AddGoal(SubGoal goal, int priority)
    {
        goals.emplace_back(std::make_shared<SubGoal>(std::move(goal)), priority);
    }
    bool HasPlan() const { return _actionQueue.has_value(); }
    void DropPlan();
    void CompleteAction();

    // How a customer decides that it has arrived for the four kinds of action that are not walks; true once the
    // frame's step is over.
    virtual void ArriveAt(GAction& action, float distance);
    // The target of an action that names its seat by choice rather than by tag.
    virtual Handle<engine::Object> ChooseSeat() { return nullptr; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

    Routine LoadActions();

private:
    void TakeNextAction();

    bool isLoadingStarted = false;
};

} // namespace TOVRENNA_FILES::Scripts
