/*
 * Pins down how each kind of node moves its cursor, what it returns for one Process call, and when
 * it resets or reorders its children. Scripted leaves give prepared answers and write their names
 * to ran, while the log sink collects what the nodes report, so a test can compare results, order
 * of visits and messages. A composite ticks at most one child per call and answers RUNNING while
 * more remain, so most tests call Run with the exact number of steps. Nodes come from the
 * fixture's arena and are linked by address, which lets one node hang under several parents.
 */
#include "scripts/devtools/behaviour_tree/node_bt.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
namespace {

using enum NodeBT::Status;

// Leaves that answer from a script of results, and a record of which ran and what the log heard.
class BehaviourTreeNodes : public testing::Test {
protected:
    // The sink refers to this fixture's log, so the destructor must take it away again.
    BehaviourTreeNodes()
    {
        Utils::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~BehaviourTreeNodes() override { Utils::SetLogSink(nullptr); }

    // Answers each result in turn, then the last one for ever.
    Leaf& Scripted(std::string name, std::vector<Status> results, int sortOrder = 0)
    {
        // The counter is shared because the operation may be copied; every copy then advances the
        // same script. The list must not be empty, as size() - 1 would wrap round. With two
        // results the indices run 0, 1, 1, 1.
        auto step = std::make_shared<size_t>(0);
        return arena.Make<Leaf>(
            name,
            [this, name, results, step] {
                // Recorded before answering, so ran lists a leaf whatever its result.
                ran.push_back(name);
                return results[std::min((*step)++, results.size() - 1)];
            },
            sortOrder);
    }

    std::vector<Status> Run(NodeBT& node, int times)
    {
        std::vector<Status> results;
        for (int i = 0; i < times; ++i)
            results.push_back(node.Process());
        return results;
    }

    NodeArena arena;
    std::vector<std::string> ran;
    std::vector<std::string> log;
};

TEST_F(BehaviourTreeNodes, ASequenceTicksOneChildACallAndFailsBackToTheStart)
{
    auto& sequence = arena.Make<Sequence>("Steps");
    for (const char* name : {"a", "b", "c"})
        sequence.AddChild(Scripted(name, {SUCCESS}));
    // The extra parentheses keep the commas in the braces from being read as separate macro
    // arguments. Two successes move the cursor on and answer RUNNING; the third completes the
    // sequence and returns the cursor to 0.
    EXPECT_EQ(Run(sequence, 3), (std::vector{RUNNING, RUNNING, SUCCESS}));
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(sequence.currentChild, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a SUCCESS", "b SUCCESS", "c SUCCESS"}));

    // A failure resets every cursor under the sequence, such as a loop's, which keeps its own when it ends.
    auto& failing = arena.Make<Sequence>("Failing");
    auto& holds = arena.Make<BehaviourTree>();
    holds.AddChild(Scripted("holds", {SUCCESS, FAILURE}));
    auto& loop = arena.Make<Loop>("Loop", holds);
    loop.AddChild(Scripted("x", {SUCCESS}));
    loop.AddChild(Scripted("y", {SUCCESS}));
    failing.AddChild(loop);
    failing.AddChild(Scripted("boom", {FAILURE}));
    // First call: the condition holds, x runs and the loop moves to 1. Second call: the condition
    // fails, which ends the loop with SUCCESS, so the sequence moves on while the loop's cursor
    // stays at 1.
    EXPECT_EQ(Run(failing, 2), (std::vector{RUNNING, RUNNING}));
    EXPECT_EQ(loop.currentChild, 1);
    EXPECT_EQ(failing.currentChild, 1);
    // The failing leaf is a sibling of the loop, yet the loop's cursor goes back to 0 as well: the
    // reset reaches down through all the sequence's children.
    EXPECT_EQ(failing.Process(), FAILURE);
    EXPECT_EQ(failing.currentChild, 0);
    EXPECT_EQ(loop.currentChild, 0);
}

TEST_F(BehaviourTreeNodes, ASelectorTriesUntilOneSucceedsAndWaitsOnOneThatRuns)
{
    auto& allFail = arena.Make<Selector>("All fail");
    for (const char* name : {"a", "b", "c"})
        allFail.AddChild(Scripted(name, {FAILURE}));
    // A failure moves to the next child and answers RUNNING; only when the last child fails does
    // the selector fail and start over at 0.
    EXPECT_EQ(Run(allFail, 3), (std::vector{RUNNING, RUNNING, FAILURE}));
    EXPECT_EQ(allFail.currentChild, 0);

    auto& slow = arena.Make<Selector>("Slow");
    slow.AddChild(Scripted("walk", {RUNNING, RUNNING, SUCCESS}));
    slow.AddChild(Scripted("never", {SUCCESS}));
    // A running child keeps the cursor, so walk is asked three times. Its success ends the
    // selector at once, and the second child is never reached.
    EXPECT_EQ(Run(slow, 3), (std::vector{RUNNING, RUNNING, SUCCESS}));
    EXPECT_EQ(std::ranges::count(ran, "walk"), 3);
    EXPECT_EQ(std::ranges::count(ran, "never"), 0);
}

TEST_F(BehaviourTreeNodes, AnInverterAlwaysAsksItsFirstChild)
{
    auto& inverter = arena.Make<Inverter>("Not");
    inverter.AddChild(Scripted("first", {SUCCESS, FAILURE, RUNNING}));
    inverter.AddChild(Scripted("second", {SUCCESS}));
    // Set on purpose to show that the cursor is ignored. SUCCESS and FAILURE are swapped, while
    // RUNNING passes through unchanged.
    inverter.currentChild = 1;
    EXPECT_EQ(Run(inverter, 3), (std::vector{FAILURE, SUCCESS, RUNNING}));
    EXPECT_EQ(ran, (std::vector<std::string>(3, "first")));
}

TEST_F(BehaviourTreeNodes, ALoopRunsWhileItsDependencyHolds)
{
    auto& dependency = arena.Make<BehaviourTree>();
    dependency.AddChild(Scripted("holds", {SUCCESS, SUCCESS, SUCCESS, SUCCESS, FAILURE}));
    auto& loop = arena.Make<Loop>("Again", dependency);
    loop.AddChild(Scripted("one", {SUCCESS}));
    loop.AddChild(Scripted("two", {SUCCESS}));
    EXPECT_EQ(Run(loop, 3), (std::vector{RUNNING, RUNNING, RUNNING}));
    // The condition is asked anew before each child, not once per round.
    EXPECT_EQ(ran, (std::vector<std::string>{"holds", "one", "holds", "two", "holds", "one"}));
    // The fourth call runs the last child and wraps the cursor to 0 without finishing. The fifth
    // finds the condition failed, and that is how a loop ends with SUCCESS.
    EXPECT_EQ(loop.Process(), RUNNING);
    EXPECT_EQ(loop.currentChild, 0);
    EXPECT_EQ(loop.Process(), SUCCESS);
    EXPECT_EQ(loop.currentChild, 0);

    // A child that fails ends the loop where it stands; an empty dependency never fails.
    auto& open = arena.Make<Loop>("Open", arena.Make<BehaviourTree>());
    open.AddChild(Scripted("fine", {SUCCESS}));
    open.AddChild(Scripted("broken", {FAILURE}));
    EXPECT_EQ(Run(open, 2), (std::vector{RUNNING, FAILURE}));
    // Unlike a plain sequence, a loop does not go back to 0 on failure, so the next call would ask
    // the broken child again.
    EXPECT_EQ(open.currentChild, 1);
}

TEST_F(BehaviourTreeNodes, APrioritySelectorOrdersItsChildrenAtEachStart)
{
    auto& doors = arena.Make<PSelector>("Doors");
    Leaf& a = Scripted("A", {FAILURE}, 2);
    Leaf& b = Scripted("B", {FAILURE}, 1);
    Leaf& c = Scripted("C", {FAILURE}, 2);
    Leaf& d = Scripted("D", {FAILURE}, 1);
    for (Leaf* leaf : {&a, &b, &c, &d})
        doors.AddChild(*leaf);
    EXPECT_EQ(Run(doors, 4), (std::vector{RUNNING, RUNNING, RUNNING, FAILURE}));
    // Lower orders come first, but ties need not keep the order of adding: C runs before A,
    // although both have 2 and A was added first. The sort is not stable, and the test fixes the
    // exact result.
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "D", "C", "A"}));

    // A priority changed during a run waits for the next start, which sorts the order the last one left.
    ran.clear();
    // This call starts a new run and sorts before A's order changes, so the three calls after it
    // still follow B, D, C, A.
    doors.Process();
    a.sortOrder = 0;
    Run(doors, 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "D", "C", "A"}));
    ran.clear();
    Run(doors, 4);
    // Sorting starts from B, D, C, A with A now at 0. A comes to the front, and the tied D and B
    // change places, which a stable sort would not do.
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "D", "B", "C"}));

    // Equal priorities keep whatever order they stand in.
    auto& same = arena.Make<PSelector>("Same");
    for (const char* name : {"p", "q", "r", "s", "t"})
        same.AddChild(Scripted(name, {FAILURE}));
    ran.clear();
    Run(same, 5);
    EXPECT_EQ(ran, (std::vector<std::string>{"p", "q", "r", "s", "t"}));
}

TEST_F(BehaviourTreeNodes, AResetMidRunStartsFromTheFirstChildWithoutSortingAgain)
{
    auto& doors = arena.Make<PSelector>("Doors");
    Leaf& late = Scripted("late", {FAILURE}, 5);
    doors.AddChild(late);
    doors.AddChild(Scripted("early", {FAILURE}, 1));
    doors.Process();
    // Early has run and the cursor stands at 1. If the reset led to a new sort, late with 0 would
    // now go first; instead early runs again.
    late.sortOrder = 0;
    doors.Reset();
    Run(doors, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "early", "late"}));
}

TEST_F(BehaviourTreeNodes, ARandomSelectorShufflesOnceARunWithCMinusOneDraws)
{
    auto& art = arena.Make<RSelector>("Art");
    for (const char* name : {"a", "b", "c", "d"})
        art.AddChild(Scripted(name, {FAILURE}));
    // Copies of the generator, here and for the single child below, foretell the draws without
    // using up any of the shared one.
    engine::Random expected = Utils::r();
    std::vector<NodeBT*> order = art.children;
    // Shuffles from the end: n = 3, 2, 1 each swap with a place from 0 to n, so four children take
    // three draws. The node must make the same draws in the same order to match.
    for (int n = 3; n > 0; --n)
        std::swap(order[n], order[expected.Next(0, n + 1)]);

    EXPECT_EQ(Run(art, 4), (std::vector{RUNNING, RUNNING, RUNNING, FAILURE}));
    EXPECT_EQ(art.children, order);
    // Both generators give the same next number only if the node drew exactly three times, which
    // also rules out a second shuffle during the run.
    EXPECT_EQ(Utils::r().Next(), expected.Next());

    // One child costs no draw.
    auto& alone = arena.Make<RSelector>("Alone");
    alone.AddChild(Scripted("only", {SUCCESS}));
    engine::Random before = Utils::r();
    EXPECT_EQ(alone.Process(), SUCCESS);
    EXPECT_EQ(Utils::r().Next(), before.Next());
}

TEST_F(BehaviourTreeNodes, ADependentSequenceStopsTheWalkerWhenItsConditionFails)
{
    engine::Object& floor = engine::Object::Create("Floor");
    floor.Add<engine::Collider>(engine::ColliderShape::Box({20, 1, 20}, {0, -0.5f, 0}));
    floor.Add<engine::NavSurface>();
    engine::NavAgent& walker = engine::Object::Create("Walker").Add<engine::NavAgent>();
    // Gives the walker a path, so that its disappearance later can be seen.
    ASSERT_TRUE(walker.SetDestination({5, 0, 5}));

    auto& condition = arena.Make<BehaviourTree>();
    // One answer is used per patrol call: the first two let it go on, the third stops it, and from
    // the fourth on it passes again.
    condition.AddChild(Scripted("clear", {SUCCESS, RUNNING, FAILURE, SUCCESS}));
    auto& patrol = arena.Make<DepSequence>("Patrol", condition, &walker);
    auto& inner = arena.Make<Sequence>("Inner");
    inner.AddChild(Scripted("step", {SUCCESS}));
    inner.AddChild(Scripted("more", {SUCCESS}));
    patrol.AddChild(Scripted("first", {SUCCESS}));
    patrol.AddChild(inner);
    patrol.AddChild(Scripted("stuck", {FAILURE}));

    // RUNNING counts as passing.
    EXPECT_EQ(Run(patrol, 2), (std::vector{RUNNING, RUNNING}));
    EXPECT_EQ(patrol.currentChild, 1);
    EXPECT_EQ(inner.currentChild, 1);
    EXPECT_TRUE(walker.HasPath());
    EXPECT_EQ(patrol.Process(), FAILURE);
    EXPECT_FALSE(walker.HasPath());
    // When the condition fails, the walker loses its path and the children are reset, but the
    // patrol's own cursor stays, so it resumes at inner, which begins again.
    EXPECT_EQ(patrol.currentChild, 1);
    EXPECT_EQ(inner.currentChild, 0);

    // A child that fails is asked again on the next call, the cursor staying on it.
    ran.clear();
    // Inner needs two calls for its two steps, the second of which moves the patrol to 2. The last
    // two calls both ask stuck.
    EXPECT_EQ(Run(patrol, 4), (std::vector{RUNNING, RUNNING, FAILURE, FAILURE}));
    EXPECT_EQ(patrol.currentChild, 2);
    EXPECT_EQ(std::ranges::count(ran, "stuck"), 2);
}

TEST_F(BehaviourTreeNodes, ASharedNodeHasOneCursorAndIsPrintedUnderEachParent)
{
    auto& tree = arena.Make<BehaviourTree>();
    auto& root = arena.Make<Selector>("Root");
    auto& shared = arena.Make<Sequence>("Shared");
    shared.AddChild(Scripted("one", {SUCCESS}));
    shared.AddChild(Scripted("two", {SUCCESS}));
    auto& other = arena.Make<Sequence>("Other");
    other.AddChild(shared);
    root.AddChild(shared);
    root.AddChild(other);
    tree.AddChild(root);

    // Ticked directly, shared moves to its second step. Reached through other, it goes on from
    // there and finishes in a single call, as the position belongs to the node and not to the
    // parent.
    shared.Process();
    EXPECT_EQ(other.Process(), SUCCESS);
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(shared.currentChild, 0);

    log.clear();
    tree.PrintTree();
    ASSERT_EQ(log.size(), 1u);
    // Depth follows the path from the root, so the shared node appears with two dashes in one
    // place and three in the other.
    EXPECT_EQ(log[0], "Tree\n-Root\n--Shared\n---one\n---two\n--Other\n---Shared\n----one\n----two\n");

    auto& small = arena.Make<BehaviourTree>();
    auto& child = arena.Make<Sequence>("Child");
    child.AddChild(arena.Make<Leaf>());
    child.AddChild(arena.Make<Leaf>("Named", [] { return SUCCESS; }));
    small.AddChild(child);
    log.clear();
    small.PrintTree();
    EXPECT_EQ(log[0], "Tree\n-Child\n--\n--Named\n");
}

TEST_F(BehaviourTreeNodes, LeavesCallTheirPlainOperationFirstAndFailWithoutOne)
{
    int plain = 0, indexed = -1;
    // The comma counts the call first and then yields the status.
    Leaf both("Both", [&] { return ++plain, RUNNING; });
    // With both operations set, only the plain one runs: indexed stays at -1.
    both.ProcessMethodM = [&](int32_t index) { return indexed = index, SUCCESS; };
    EXPECT_EQ(both.Process(), RUNNING);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(indexed, -1);

    Leaf point("Go to Point", 3, [&](int32_t index) { return indexed = index, SUCCESS; });
    EXPECT_EQ(point.Process(), SUCCESS);
    // The index given at construction is what the operation receives.
    EXPECT_EQ(indexed, 3);

    Leaf nothing;
    // Without an operation the leaf still logs its result, after a name that is empty by default.
    EXPECT_EQ(nothing.Process(), FAILURE);
    EXPECT_EQ(log, (std::vector<std::string>{"Both RUNNING", "Go to Point SUCCESS", " FAILURE"}));
}

TEST_F(BehaviourTreeNodes, ACompositeWithoutChildrenFailsAndSaysSo)
{
    // The exception among the nodes: a tree without children succeeds. This is why an empty
    // dependency never ends a loop.
    BehaviourTree empty;
    EXPECT_EQ(Run(empty, 2), (std::vector{SUCCESS, SUCCESS}));

    // The loop and the dependent sequence get empty trees as conditions, which succeed, so their
    // failure comes from the missing children alone.
    std::vector<NodeBT*> childless{&arena.Make<Sequence>("Sequence"),
                                   &arena.Make<Selector>("Selector"),
                                   &arena.Make<RSelector>("RSelector"),
                                   &arena.Make<PSelector>("PSelector"),
                                   &arena.Make<Inverter>("Inverter"),
                                   &arena.Make<Loop>("Loop", arena.Make<BehaviourTree>()),
                                   &arena.Make<DepSequence>("DepSequence", arena.Make<BehaviourTree>(), nullptr)};
    for (NodeBT* node : childless) {
        // Cleared for each node, so that every line compared below belongs to this one.
        log.clear();
        EXPECT_EQ(Run(*node, 2), (std::vector{FAILURE, FAILURE})) << node->name;
        EXPECT_THAT(log, testing::Each(node->name + " has no children and fails"));
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
