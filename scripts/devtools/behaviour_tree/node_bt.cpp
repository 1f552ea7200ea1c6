/*
 * Steps a behaviour tree by letting each composite tick the child under its cursor and turn that
 * child's answer into its own. A composite with children still to try answers RUNNING even when
 * the child has finished, so a run is spread over several calls. The selector kinds differ only in
 * how they order their children before a shared step, while DepSequence and Loop tick a separate
 * dependency tree before their own child. Leaves end the walk and log their result through a sink
 * that shares one run-wide state with the shuffle generator.
 */
#include "scripts/devtools/behaviour_tree/node_bt.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/navigation/nav_agent.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
namespace {

struct TreeState {
    engine::Random shuffles;
    std::function<void(std::string_view)> sink;
};

TreeState& State()
{
    return engine::RunWide<TreeState>();
}

} // namespace

std::string_view StatusName(Status status)
{
    switch (status) {
    case Status::SUCCESS: return "SUCCESS";
    case Status::RUNNING: return "RUNNING";
    case Status::FAILURE: return "FAILURE";
    }
    // Reached only by a value outside the enumeration, which then reads as a failure.
    return "FAILURE";
}

NodeBT* NodeBT::ChildAtCursor()
{
    // Both the list and the cursor are public, so the cursor is checked at both ends before it
    // indexes.
    if (currentChild >= 0 && currentChild < static_cast<int32_t>(children.size()))
        return children[currentChild];
    Utils::Log(children.empty() ? fmt::format("{} has no children and fails", name)
                                : fmt::format("{} has no child {} and fails", name, currentChild));
    return nullptr;
}

bool NodeBT::AdvanceCursor()
{
    // With three children the cursor goes 0, 1, 2; the call made at 2 wraps it to 0 and returns
    // true.
    if (++currentChild < static_cast<int32_t>(children.size()))
        return false;
    currentChild = 0;
    return true;
}

Status NodeBT::Process()
{
    NodeBT* child = ChildAtCursor();
    return child ? child->Process() : Status::FAILURE;
}

void NodeBT::Reset()
{
    // The recursion ends at nodes without children, so the links must form no cycle. A child
    // shared with another parent loses its place there too.
    for (NodeBT* child : children)
        child->Reset();
    currentChild = 0;
}

Status BehaviourTree::Process()
{
    // Tested before ChildAtCursor, which would log and lead to a failure; an empty dependency tree
    // therefore never blocks its owner.
    if (children.empty())
        return Status::SUCCESS;
    NodeBT* child = ChildAtCursor();
    return child ? child->Process() : Status::FAILURE;
}

void BehaviourTree::PrintTree() const
{
    std::string text;
    std::vector<NodeLevel> stack{{0, this}};
    while (!stack.empty()) {
        const NodeLevel top = stack.back();
        stack.pop_back();
        text.append(static_cast<size_t>(top.level), '-');
        text += top.node->name;
        text += '\n';
        // Pushed last to first, so that the first child is popped next and its subtree is printed
        // before its siblings.
        for (auto child = top.node->children.rbegin(); child != top.node->children.rend(); ++child)
            stack.push_back({top.level + 1, *child});
    }
    Utils::Log(text);
}

Status Sequence::Process()
{
    NodeBT* child = ChildAtCursor();
    if (!child)
        return Status::FAILURE;
    switch (child->Process()) {
    case Status::RUNNING: return Status::RUNNING;
    case Status::FAILURE:
        // The whole subtree goes back to its start, so the next run cannot resume a nested
        // composite half-way.
        currentChild = 0;
        for (NodeBT* each : children)
            each->Reset();
        return Status::FAILURE;
    case Status::SUCCESS: break;
    }
    return AdvanceCursor() ? Status::SUCCESS : Status::RUNNING;
}

Status Selector::Process()
{
    return SelectorStep();
}

Status NodeBT::SelectorStep()
{
    NodeBT* child = ChildAtCursor();
    if (!child)
        return Status::FAILURE;
    switch (child->Process()) {
    // Only the selector's own cursor goes back; unlike a failed Sequence, it leaves its children's
    // cursors alone.
    case Status::SUCCESS: currentChild = 0; return Status::SUCCESS;
    case Status::RUNNING: return Status::RUNNING;
    case Status::FAILURE: break;
    }
    return AdvanceCursor() ? Status::FAILURE : Status::RUNNING;
}

Status RSelector::Process()
{
    // The order must hold for a whole run: a shuffle between two ticks could make the cursor skip
    // one child and try another twice.
    if (!_shuffled) {
        Utils::Shuffle(children);
        _shuffled = true;
    }
    const Status status = SelectorStep();
    if (status != Status::RUNNING)
        _shuffled = false;
    return status;
}

Status PSelector::Process()
{
    // A sortOrder changed during a run counts from the next run on.
    if (!_ordered) {
        OrderNodes();
        _ordered = true;
    }
    const Status status = SelectorStep();
    if (status != Status::RUNNING)
        _ordered = false;
    return status;
}

void PSelector::OrderNodes()
{
    _nodeArray = children;
    Sort(_nodeArray, 0, static_cast<int>(children.size()) - 1);
    children = std::vector<NodeBT*>(_nodeArray.begin(), _nodeArray.end());
}

// The order of equal priorities is the one this quicksort gives, and the gallery's doors show it.
void PSelector::Sort(std::vector<NodeBT*>& array, int low, int high)
{
    // Only the lower part recurses; the loop takes the upper part, and the pivot already stands in
    // its final place.
    while (low < high) {
        const int pivot = Partition(array, low, high);
        Sort(array, low, pivot - 1);
        low = pivot + 1;
    }
}

int PSelector::Partition(std::vector<NodeBT*>& array, int low, int high)
{
    // Priorities 3, 1, 2 take 2 as pivot: 1 moves to the front, the pivot swaps with 3, and index
    // 1 is returned for 1, 2, 3.
    const int32_t pivot = array[high]->sortOrder;
    int i = low - 1;
    for (int j = low; j < high; ++j)
        if (array[j]->sortOrder <= pivot)
            std::swap(array[++i], array[j]);
    std::swap(array[i + 1], array[high]);
    return i + 1;
}

DepSequence::DepSequence(std::string name, BehaviourTree& dependancy, engine::NavAgent* agent)
    : NodeBT(std::move(name)), dependancy(&dependancy), agent(agent)
{}

Status DepSequence::Process()
{
    // Ticked on every call, even while a child is RUNNING, so a failing condition interrupts work
    // under way; a RUNNING dependency lets it go on.
    if (dependancy->Process() == Status::FAILURE) {
        if (agent)
            agent->ResetPath();
        for (NodeBT* child : children)
            child->Reset();
        return Status::FAILURE;
    }
    NodeBT* child = ChildAtCursor();
    if (!child)
        return Status::FAILURE;
    switch (child->Process()) {
    case Status::RUNNING: return Status::RUNNING;
    case Status::FAILURE: return Status::FAILURE;
    case Status::SUCCESS: break;
    }
    return AdvanceCursor() ? Status::SUCCESS : Status::RUNNING;
}

Status Inverter::Process()
{
    if (children.empty()) {
        Utils::Log(fmt::format("{} has no children and fails", name));
        return Status::FAILURE;
    }
    switch (children.front()->Process()) {
    case Status::SUCCESS: return Status::FAILURE;
    case Status::RUNNING: return Status::RUNNING;
    case Status::FAILURE: return Status::SUCCESS;
    }
    return Status::FAILURE;
}

Status Loop::Process()
{
    if (_dependancy->Process() == Status::FAILURE)
        return Status::SUCCESS;
    NodeBT* child = ChildAtCursor();
    if (!child)
        return Status::FAILURE;
    const Status result = child->Process();
    if (result == Status::SUCCESS) {
        // The wrap is ignored, so after the last child the next round starts at the first.
        AdvanceCursor();
        return Status::RUNNING;
    }
    return result;
}

Status Leaf::Process()
{
    Status result = Status::FAILURE;
    if (ProcessMethod)
        result = ProcessMethod();
    else if (ProcessMethodM)
        result = ProcessMethodM(index);
    Utils::Log(fmt::format("{} {}", name, StatusName(result)));
    return result;
}

engine::Random& Utils::r()
{
    return State().shuffles;
}

void Utils::Log(std::string_view text)
{
    if (const auto& sink = State().sink)
        sink(text);
    else
        engine::Log(text);
}

void Utils::SetLogSink(std::function<void(std::string_view)> sink)
{
    State().sink = std::move(sink);
}

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
