// A small behaviour-tree framework for the gallery demonstration. One Process call on the root walks down to a single
// leaf, runs its operation once, and lets the result travel back up; a node that answers RUNNING is resumed in the
// same place by the next call. A node may hang under several parents at once and then has one cursor for all of
// them, so nodes are owned by a NodeArena and held by the tree as plain pointers.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class NavAgent;
}

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {

class NodeBT {
public:
    enum class Status : int32_t { SUCCESS = 0, RUNNING = 1, FAILURE = 2 };

    NodeBT() = default;
    explicit NodeBT(std::string name, int sortOrder = 0) : name(std::move(name)), sortOrder(sortOrder) {}
    virtual ~NodeBT() = default;
    NodeBT(const NodeBT&) = delete;
    NodeBT& operator=(const NodeBT&) = delete;

    // A result field that the tree itself never reads.
    Status status = Status::SUCCESS;
    std::vector<NodeBT*> children;
    int32_t currentChild = 0;
    std::string name;
    // A priority: a PSelector tries its children from the smallest up.
    int32_t sortOrder = 0;

    // Appends a child; one that already hangs elsewhere is simply shared.
    void AddChild(NodeBT& child) { children.push_back(&child); }

    // One tick of the node.
    virtual Status Process();

    // Puts the whole subtree back to its first child, children before their parent. Flags and dependencies stay.
    void Reset();

protected:
    // The child under the cursor, or null, with a log line, when there is none: a composite without children fails.
    NodeBT* ChildAtCursor();
    // Moves the cursor on; true when it ran past the last child, and is then back at 0.
    bool AdvanceCursor();
    // One step of a selector, which the three selector kinds share: the child under the cursor, until one succeeds.
    Status SelectorStep();
};

using Status = NodeBT::Status;
std::string_view StatusName(Status status);

// The root of a tree, or the dependency tree of a DepSequence or Loop. Without children it succeeds; it never moves
// its own cursor.
class BehaviourTree : public NodeBT {
public:
    BehaviourTree() : NodeBT("Tree") {}
    explicit BehaviourTree(std::string name) : NodeBT(std::move(name)) {}

    Status Process() override;
    // Writes the tree's outline to the debug log in one line each node, one "-" a level, in pre-order.
    void PrintTree() const;

    struct NodeLevel {
        int32_t level;
        const NodeBT* node;
    };
};

// Runs its children in order until one fails.
class Sequence : public NodeBT {
public:
    explicit Sequence(std::string name) : NodeBT(std::move(name)) {}
    Status Process() override;
};

// Runs its children in order until one succeeds.
class Selector : public NodeBT {
public:
    explicit Selector(std::string name) : NodeBT(std::move(name)) {}
    Status Process() override;
};

// A selector whose children are put in random order at the start of each run.
class RSelector : public NodeBT {
public:
    explicit RSelector(std::string name) : NodeBT(std::move(name)) {}
    Status Process() override;

private:
    bool _shuffled = false;
};

// A selector whose children are put in ascending sortOrder at the start of each run.
class PSelector : public NodeBT {
public:
    explicit PSelector(std::string name) : NodeBT(std::move(name)) {}
    Status Process() override;

private:
    void OrderNodes();
    static void Sort(std::vector<NodeBT*>& array, int low, int high);
    static int Partition(std::vector<NodeBT*>& array, int low, int high);

    std::vector<NodeBT*> _nodeArray;
    bool _ordered = false;
};

// A sequence that checks its dependency before every step; when the dependency fails it drops the walker's path,
// resets its children and fails, keeping its own cursor.
class DepSequence : public NodeBT {
public:
    DepSequence(std::string name, BehaviourTree& dependancy, engine::NavAgent* agent);
    Status Process() override;

private:
    BehaviourTree* dependancy;
    engine::Handle<engine::NavAgent> agent;
};

// Swaps success and failure of its first child.
class Inverter : public NodeBT {
public:
    explicit Inverter(std::string name) : NodeBT(std::move(name)) {}
    Status Process() override;
};

// Repeats its children for as long as its dependency does not fail, and then succeeds.
class Loop : public NodeBT {
public:
    Loop(std::string name, BehaviourTree& dependancy) : NodeBT(std::move(name)), _dependancy(&dependancy) {}
    Status Process() override;

private:
    BehaviourTree* _dependancy;
};

// Runs one operation of an agent, plain or with the leaf's index, and logs its name and result.
class Leaf : public NodeBT {
public:
    using Tick = std::function<Status()>;
    using TickM = std::function<Status(int32_t)>;

    Leaf() = default;
    Leaf(std::string name, Tick tick) : NodeBT(std::move(name)), ProcessMethod(std::move(tick)) {}
    Leaf(std::string name, int32_t index, TickM tick)
        : NodeBT(std::move(name)), ProcessMethodM(std::move(tick)), index(index)
    {}
    Leaf(std::string name, Tick tick, int32_t priority)
        : NodeBT(std::move(name), priority), ProcessMethod(std::move(tick))
    {}

    Tick ProcessMethod;
    TickM ProcessMethodM;
    int32_t index = 0;

    Status Process() override;
};

// Owns the nodes of one tree for as long as the tree is used: `arena.Make<Sequence>("Patrol")`.
class NodeArena {
public:
    template <class Node, class... Args>
    Node& Make(Args&&... args)
    {
        auto node = std::make_unique<Node>(std::forward<Args>(args)...);
        Node& made = *node;
        nodes.push_back(std::move(node));
        return made;
    }
    size_t Count() const { return nodes.size(); }

private:
    std::vector<std::unique_ptr<NodeBT>> nodes;
};

// The shuffle of the random selector, its generator, and the debug log that leaves and printouts write to.
class Utils {
public:
    // The generator is run-wide state, made on first use and reset with the run, as every source of ours is, so that
    // a test can seed it and restart within one process; a static field would be made before any seed and outlive
    // the run. It differs from run to run unless the engine's random sources were seeded.
    static engine::Random& r();

    template <class List>
    static void Shuffle(List& list)
    {
        auto n = static_cast<int>(std::size(list));
        while (n > 1) {
            --n;
            const int k = r().Next(0, n + 1);
            auto atK = list[k];
            auto atN = list[n];
            list[k] = atN;
            list[n] = atK;
        }
    }

    // The debug log: the engine's log unless a sink is set, which tests use to read the lines; a null sink puts the
    // default back. It stands here, beside the generator, as the one run-wide state the nodes share.
    static void Log(std::string_view text);
    static void SetLogSink(std::function<void(std::string_view)> sink);
};

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
