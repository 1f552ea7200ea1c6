/*
 * Finds the cheapest chain of actions that reaches an agent's goal and carries it out.
 * GAgent::LateUpdate drives the work: without a plan it asks GPlanner for one, goal by goal, then
 * takes actions off the queue one at a time and sends the agent to each target. The planner joins
 * the states shared through GWorld with the agent's own beliefs and searches on copies, so
 * planning changes neither. Conditions, effects and goals are matched by key alone; the numbers
 * beside the keys play no part in the search.
 */
#include "scripts/business/office/goal_planner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

void WorldStates::ModifyState(const std::string& key, int value)
{
    const auto found = states.find(key);
    if (found == states.end()) {
        states.emplace(key, value);
        return;
    }
    // A count that falls to zero or below loses its key: 1 changed by -1 is erased. The planner
    // tests for presence, so a key left at 0 would still count as met.
    found->second += value;
    if (found->second <= 0)
        states.erase(found);
}

void GAction::Awake()
{
    agent = Owner().Get<engine::NavAgent>();
}

void GAction::Start()
{
    if (!agent)
        agent = Owner().Get<engine::NavAgent>();
    // Turns the entry lists into the maps the planner reads. When a key comes twice, the first
    // value stays and the repeat is reported.
    const auto addAll = [this](const std::vector<WorldState>& entries, WorldStates::States& into) {
        for (const WorldState& entry : entries)
            if (!into.emplace(entry.key, entry.value).second)
                engine::ReportFault(engine::Fault::Error,
                                    fmt::format("{}: the condition {} is given twice", actionName, entry.key));
    };
    addAll(preConditions, preconditions);
    addAll(afterEffects, effects);
}

bool GAction::IsAhievableGiven(const WorldStates::States& conditions) const
{
    // An action without preconditions passes in any state.
    return std::ranges::all_of(preconditions, [&](const auto& entry) { return conditions.contains(entry.first); });
}

bool GPlanner::GoalAchieved(const WorldStates::States& goal, const WorldStates::States& state) const
{
    return std::ranges::all_of(goal, [&](const auto& entry) { return state.contains(entry.first); });
}

std::vector<GAction*> GPlanner::ActionSubset(const std::vector<GAction*>& actions, const GAction* removeMe) const
{
    std::vector<GAction*> subset;
    std::ranges::copy_if(actions, std::back_inserter(subset),
                         [&](const GAction* action) { return action != removeMe; });
    return subset;
}

std::optional<GPlanner::ActionQueue> GPlanner::Plan(const std::vector<GAction*>& actions,
                                                    const WorldStates::States& goal,
                                                    const WorldStates& beliefStates) const
{
    std::vector<GAction*> usable;
    std::ranges::copy_if(actions, std::back_inserter(usable),
                         [](const GAction* action) { return action->IsAchievable(); });
    // The root carries no action, which is how the walk back from a leaf knows to leave it out.
    Node root{nullptr, 0, GWorld::Instance().GetWorld().GetStates(), nullptr};
    for (const auto& [key, value] : beliefStates.GetStates())
        root.state.emplace(key, value);
    Nodes arena;
    std::vector<const Node*> leaves;
    if (!BuildGraph(root, arena, leaves, usable, goal))
        return std::nullopt;
    // The comparison is strict, so of leaves with equal cost the one found first wins.
    const Node* cheapest = leaves.front();
    for (const Node* leaf : leaves)
        if (leaf->cost < cheapest->cost)
            cheapest = leaf;
    // Parents lead from the last action to the first, so pushing to the front restores the order
    // of execution. The queue holds only action pointers and can outlive the nodes.
    ActionQueue queue;
    for (const Node* node = cheapest; node; node = node->parent)
        if (node->action)
            queue.push_front(node->action);
    return queue;
}

// Searches depth first, adding a leaf for each chain that meets the goal. The goal is tested only
// after an action is applied, so a plan found holds at least one action. An action is dropped from
// the list below its own node, which ends the recursion; three actions give at most 3 + 6 + 6 = 15
// nodes.
bool GPlanner::BuildGraph(const Node& parent, Nodes& arena, std::vector<const Node*>& leaves,
                          const std::vector<GAction*>& usableActions, const WorldStates::States& goal) const
{
    bool foundPath = false;
    for (GAction* action : usableActions) {
        if (!action->IsAhievableGiven(parent.state))
            continue;
        // Nodes are held by pointer, so the parent links and this reference stay valid while the
        // arena grows.
        Node& node = *arena.emplace_back(
            std::make_unique<Node>(Node{&parent, parent.cost + action->cost, parent.state, action}));
        for (const auto& [key, value] : action->effects)
            node.state.emplace(key, value);
        if (GoalAchieved(goal, node.state)) {
            leaves.push_back(&node);
            foundPath = true;
        } else if (BuildGraph(node, arena, leaves, ActionSubset(usableActions, action), goal)) {
            foundPath = true;
        }
    }
    return foundPath;
}

ResourceQueue::ResourceQueue(std::string tag, std::string modState, WorldStates& worldStates)
    : tag(std::move(tag)), modState(std::move(modState))
{
    // The parameters of the same names have been moved from, so the members must be read through
    // this.
    if (!this->tag.empty())
        for (engine::Object* object : engine::World::FindAllByTag(this->tag))
            que.emplace_back(*object);
    if (!this->modState.empty())
        worldStates.ModifyState(this->modState, static_cast<int>(que.size()));
}

Handle<engine::Object> ResourceQueue::RemoveResource()
{
    if (que.empty())
        return nullptr;
    Handle<engine::Object> first = que.front();
    que.pop_front();
    return first;
}

void ResourceQueue::RemoveResource(engine::Object& object)
{
    // Compares the objects themselves and drops every entry for this one; an object not queued
    // changes nothing.
    std::erase_if(que, [&](const Handle<engine::Object>& entry) { return entry.Get() == &object; });
}

GWorld& GWorld::Instance()
{
    return engine::RunWide<GWorld>();
}

ResourceQueue* GWorld::GetQueue(const std::string& name)
{
    const auto found = _resources.find(name);
    return found == _resources.end() ? nullptr : &found->second;
}

engine::Object* GInventory::FindItemWithTag(std::string_view tag) const
{
    for (const auto& item : items) {
        if (!item)
            return nullptr;
        if (item->Tag() == tag)
            return item.Get();
    }
    return nullptr;
}

void GInventory::RemoveItem(engine::Object& item)
{
    const auto found =
        std::ranges::find_if(items, [&](const Handle<engine::Object>& entry) { return entry.Get() == &item; });
    if (found != items.end())
        items.erase(found);
}

void GAgent::OnEnable()
{
    // The flag lets loading start once, so enabling the agent again does not list its actions
    // twice.
    if (!std::exchange(isLoadingStarted, true))
        StartRoutine(LoadActions());
}

Routine GAgent::LoadActions()
{
    co_await engine::Seconds(1);
    // The search also reaches child objects, whose actions are left out here.
    for (GAction* action : Owner().GetAllInChildren<GAction>())
        if (&action->Owner() == &Owner())
            actions.push_back(action);
}

void GAgent::DropPlan()
{
    _actionQueue.reset();
    _planner.reset();
    if (currentAction)
        currentAction->running = false;
    currentAction = nullptr;
}

void GAgent::CompleteAction()
{
    if (!currentAction)
        return;
    // Clearing the flag lets the next update move on, and resetting invoked lets the following
    // action schedule its own completion.
    currentAction->running = false;
    currentAction->PostPerform();
    invoked = false;
}

void GAgent::ArriveAt(GAction&, float) {}

void GAgent::LateUpdate()
{
    if (currentAction && currentAction->running) {
        const float distance = glm::distance(_destination, Owner().Position());
        if (currentAction->aIActionType != AIActionType::Default)
            return ArriveAt(*currentAction, distance);
        // invoked keeps later frames from scheduling the completion again while the delay runs.
        // With durations 2 to 4, a draw of 0.25 waits 2.5 seconds.
        if (distance < 2.0f && !invoked) {
            // The engine's float draw stands in for one that includes both ends; the top end differs only by rounding.
            const float low = currentAction->durationMin, high = currentAction->durationMax;
            const float delay = low + static_cast<float>(engine::EngineRandom().NextDouble()) * (high - low);
            After(delay, [this] { CompleteAction(); });
            invoked = true;
        }
        return;
    }
    if (!_planner || !_actionQueue) {
        _planner.emplace();
        // Sorts a copy, highest priority first; equal priorities keep their order in goals. The
        // first goal with a plan is taken.
        std::vector<std::pair<std::shared_ptr<SubGoal>, int>> ordered = goals;
        std::ranges::stable_sort(ordered, std::greater<>(), &std::pair<std::shared_ptr<SubGoal>, int>::second);
        for (const auto& [goal, priority] : ordered) {
            if (auto plan = _planner->Plan(actions, goal->sGoals, beliefs)) {
                _actionQueue = std::move(plan);
                _currentGoal = goal;
                break;
            }
            _actionQueue.reset();
        }
    }
    // A fresh plan is never empty, so an empty queue means its actions have all been taken.
    // One-time goals are removed, and resetting the planner makes the next update plan again.
    if (_actionQueue && _actionQueue->empty()) {
        if (_currentGoal && _currentGoal->remove)
            std::erase_if(goals, [&](const auto& entry) { return entry.first == _currentGoal; });
        _planner.reset();
        return;
    }
    if (_actionQueue && !_actionQueue->empty())
        TakeNextAction();
}

void GAgent::TakeNextAction()
{
    currentAction = _actionQueue->front();
    _actionQueue->pop_front();
    // A refusal drops the rest of the plan, so the next update plans afresh.
    if (!currentAction->PrePerform()) {
        _actionQueue.reset();
        return;
    }
    if (!currentAction->target && !currentAction->targetTag.empty()) {
        if (currentAction->aIActionType == AIActionType::SitAndDrinkAtTheTable)
            currentAction->target = ChooseSeat();
        else
            currentAction->target = engine::World::FindByTag(currentAction->targetTag);
    }
    // An object set directly overrides a target found by tag or kept from before.
    if (currentAction->targetObj)
        currentAction->target = currentAction->targetObj;
    if (!currentAction->target)
        return;
    currentAction->running = true;
    engine::Object& goal = *currentAction->target;
    const engine::Object* marker = nullptr;
    for (engine::Object* child : goal.Children())
        if (child->Name() == "Destination") {
            marker = child;
            break;
        }
    // The position is read once, at the start; a target that moves later is not followed.
    _destination = marker ? marker->Position() : goal.Position();
    if (currentAction->agent)
        currentAction->agent->SetDestination(_destination);
}

} // namespace TOVRENNA_FILES::Scripts
