/*
 * Checks goal planning from three sides: the planner given hand-made action lists, the counters
 * and inventory it works beside, and an agent that carries out a plan over simulated time. Add
 * puts a stub Step on an object, and Names turns a finished chain into action names for
 * comparison. Actions are linked through fact keys: one whose effect is another's precondition has
 * to come before it. The agent test depends on its order: actions and goal first, then time, then
 * the body set at the destination, then time again.
 */
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "scripts/business/office/goal_planner.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Neither hook refuses, so a Step that was not performed was stopped by something outside it, such
// as a target tag that finds nothing.
class Step : public GAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override
    {
        ++performed;
        return true;
    }
    int performed = 0;
};

// A null precondition leaves the set empty, which lets the action open a chain.
Step& Add(engine::Object& agent, const char* name, const char* precondition, const char* effect)
{
    Step& step = agent.Add<Step>();
    step.actionName = name;
    if (precondition)
        step.preconditions.emplace(precondition, 0);
    // Effects carry 0 while the goals below ask for 1, and a plan is still expected: facts are
    // matched by key, not by value.
    step.effects.emplace(effect, 0);
    return step;
}

// Callers build the vector from the plan's iterators, so this does not depend on the plan's own
// container.
std::vector<std::string> Names(const std::vector<GAction*>& chain)
{
    std::vector<std::string> names;
    for (const GAction* action : chain)
        names.push_back(action->actionName);
    return names;
}

TEST(GoalPlanner, TheCheapestChainWinsAndEqualCostsKeepTheOrderFound)
{
    engine::Object& agent = engine::Object::Create("Agent");
    std::vector<GAction*> actions{&Add(agent, "A", nullptr, "hasDoneShopping"),
                                  &Add(agent, "B", "hasDoneShopping", "hasPaid"),
                                  &Add(agent, "C", "hasPaid", "isGone")};
    const GPlanner planner;
    const WorldStates beliefs;
    const auto plan = planner.Plan(actions, {{"isGone", 1}}, beliefs);
    ASSERT_TRUE(plan);
    EXPECT_EQ(Names({plan->begin(), plan->end()}), (std::vector<std::string>{"A", "B", "C"}));

    // Add sets no cost, so the Steps cost the same and D alone beats the three of A, B and C.
    actions.push_back(&Add(agent, "D", nullptr, "isGone"));
    const auto shorter = planner.Plan(actions, {{"isGone", 1}}, beliefs);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(Names({shorter->begin(), shorter->end()}), (std::vector<std::string>{"D"}));

    // E reaches the goal as cheaply as D but comes later in the list, so the chain found first stays.
    actions.push_back(&Add(agent, "E", nullptr, "isGone"));
    const auto tie = planner.Plan(actions, {{"isGone", 1}}, beliefs);
    ASSERT_TRUE(tie);
    EXPECT_EQ(Names({tie->begin(), tie->end()}), (std::vector<std::string>{"D"}));
    // Indices 3 and 4 are D and E. With E now first the tie goes to E, so list order decides, not
    // the order of creation.
    std::swap(actions[3], actions[4]);
    const auto swapped = planner.Plan(actions, {{"isGone", 1}}, beliefs);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(Names({swapped->begin(), swapped->end()}), (std::vector<std::string>{"E"}));
    EXPECT_FALSE(planner.Plan(actions, {{"isFlying", 1}}, beliefs)) << "no chain reaches a fact nothing brings";
}

TEST(GoalPlanner, CountersAddUpAndVanishAtZero)
{
    WorldStates states;
    states.ModifyState("FreeCubicle", -1);
    EXPECT_EQ(states.GetStates().at("FreeCubicle"), -1) << "an absent key is added as it is";
    states.SetState("FreeOffice", 1);
    // 1 - 1 = 0 drops the key itself, so a check for the key's presence turns false with the last
    // free office.
    states.ModifyState("FreeOffice", -1);
    EXPECT_FALSE(states.HasState("FreeOffice"));
}

// No agent carries an inventory yet; what it would hold is found by tag, and a destroyed entry ends the search.
TEST(GoalPlanner, AnInventoryFindsByTagStopsAtADestroyedItemAndRemovesOneEntry)
{
    GInventory bag;
    engine::Object& cup = engine::Object::Create("Cup");
    cup.SetTag("Drink");
    engine::Object& plate = engine::Object::Create("Plate");
    plate.SetTag("Food");
    engine::Object& tray = engine::Object::Create("Tray");
    tray.SetTag("Food");
    bag.AddItem(cup);
    bag.AddItem(plate);
    bag.AddItem(tray);
    EXPECT_EQ(bag.FindItemWithTag("Food"), &plate);
    EXPECT_EQ(bag.FindItemWithTag("Toy"), nullptr);

    // The entries are now cup, plate, tray, plate. Removing the plate once leaves cup, tray,
    // plate, so the first "Food" is the tray.
    bag.AddItem(plate);
    bag.RemoveItem(plate);
    EXPECT_EQ(bag.items.size(), 3u) << "only the first of two entries goes";
    EXPECT_EQ(bag.FindItemWithTag("Food"), &tray);
    bag.RemoveItem(engine::Object::Create("Stray"));
    EXPECT_EQ(bag.items.size(), 3u);

    // The cup is the first entry, so the search ends before it gets to the tray and the plate
    // behind it.
    cup.DestroyImmediately();
    EXPECT_EQ(bag.FindItemWithTag("Food"), nullptr);
}

// An agent walks to the first "Destination" under its action's target and finishes there; an action whose tag finds
// nothing is skipped, and once the plan is carried out a goal marked to go is gone.
TEST(GoalPlanner, AnAgentCarriesItsPlanOutAndDropsAGoalMarkedToGo)
{
    engine::Object& shelf = engine::Object::Create("Shelf");
    shelf.SetTag("Shelf");
    shelf.SetPosition({10, 0, 0});
    // Shelf at (10, 0, 0) plus (0, 0, 1) gives the expected destination (10, 0, 1); the second
    // child would give (10, 0, 5).
    engine::Object::Create("Destination", &shelf).SetLocalPosition({0, 0, 1});
    engine::Object::Create("Destination", &shelf).SetLocalPosition({0, 0, 5});
    engine::Object& body = engine::Object::Create("Customer");
    Step& shop = Add(body, "Shop", nullptr, "hasShopped");
    shop.targetTag = "Shelf";
    shop.durationMin = shop.durationMax = 1;
    Step& pay = Add(body, "Pay", "hasShopped", "hasPaid");
    pay.targetTag = "Nowhere";
    GAgent& agent = body.Add<GAgent>();
    agent.AddGoal(SubGoal("hasPaid", 1, true), 1);

    test::StepSeconds(1.2f);
    ASSERT_EQ(agent.currentAction, &shop);
    EXPECT_TRUE(shop.running);
    EXPECT_EQ(agent._destination, engine::Vec3(10, 0, 1));
    // The body is put at the destination by hand instead of waiting for the walk; the next 1.2
    // seconds outlast the fixed duration of 1.
    body.SetPosition({10, 0, 1});
    test::StepSeconds(1.2f);
    EXPECT_EQ(shop.performed, 1);
    test::StepFrames(3);
    EXPECT_EQ(pay.performed, 0);
    EXPECT_FALSE(pay.running);
    EXPECT_TRUE(agent.goals.empty());
}

// What the scene editor enters reaches the planner once the actions start; a key entered twice keeps its first value.
TEST(GoalPlanner, TheEditorsConditionsAndEffectsReachThePlannerAtStart)
{
    engine::Object& body = engine::Object::Create("Customer");
    Step& shop = body.Add<Step>();
    shop.afterEffects = {{"hasShopped", 2}};
    Step& pay = body.Add<Step>();
    pay.preConditions = {{"hasShopped", 0}};
    // The second "hasPaid" is dropped with one logged error, which is the single fault counted
    // below.
    pay.afterEffects = {{"hasPaid", 1}, {"hasPaid", 5}};
    EXPECT_TRUE(pay.preconditions.empty());

    test::StepFrames(1);
    EXPECT_EQ(shop.effects, (WorldStates::States{{"hasShopped", 2}}));
    EXPECT_EQ(pay.preconditions, (WorldStates::States{{"hasShopped", 0}}));
    EXPECT_EQ(pay.effects, (WorldStates::States{{"hasPaid", 1}}));
    EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 1);
    engine::ClearFaults();
    // The list has pay before shop, but the plan must come out as shop, pay: the facts set the
    // order.
    const auto plan = GPlanner().Plan({&pay, &shop}, {{"hasPaid", 0}}, WorldStates());
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::vector<GAction*>(plan->begin(), plan->end()), (std::vector<GAction*>{&shop, &pay}));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
