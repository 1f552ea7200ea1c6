#include "engine/scene/object.h"
#include "scripts/business/office/goal_planner.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class Step : public GAction {
public:
    bool PrePerform() override { return true; }
    bool PostPerform() override { return true; }
};

Step& Add(engine::Object& agent, const char* name, const char* precondition, const char* effect)
{
    Step& step = agent.Add<Step>();
    step.actionName = name;
    if (precondition)
        step.preconditions.emplace(precondition, 0);
    step.effects.emplace(effect, 0);
    return step;
}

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

    actions.push_back(&Add(agent, "D", nullptr, "isGone"));
    const auto shorter = planner.Plan(actions, {{"isGone", 1}}, beliefs);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(Names({shorter->begin(), shorter->end()}), (std::vector<std::string>{"D"}));
    std::vector<std::pair<std::vector<std::string>, float>> leaves;
    for (const auto& [chain, cost] : planner.leavesFound)
        leaves.emplace_back(Names(chain), cost);
    const std::vector<std::pair<std::vector<std::string>, float>> expected{
        {{"A", "B", "C"}, 3}, {{"A", "B", "D"}, 3}, {{"A", "D"}, 2}, {{"D"}, 1}};
    EXPECT_EQ(leaves, expected);
    EXPECT_FALSE(planner.Plan(actions, {{"isFlying", 1}}, beliefs)) << "no chain reaches a fact nothing brings";
}

TEST(GoalPlanner, CountersAddUpAndVanishAtZero)
{
    WorldStates states;
    states.ModifyState("FreeCubicle", -1);
    EXPECT_EQ(states.GetStates().at("FreeCubicle"), -1) << "an absent key is added as it is";
    states.SetState("FreeOffice", 1);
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

    bag.AddItem(plate);
    bag.RemoveItem(plate);
    EXPECT_EQ(bag.items.size(), 3u) << "only the first of two entries goes";
    EXPECT_EQ(bag.FindItemWithTag("Food"), &tray);
    bag.RemoveItem(engine::Object::Create("Stray"));
    EXPECT_EQ(bag.items.size(), 3u);

    cup.DestroyImmediately();
    EXPECT_EQ(bag.FindItemWithTag("Food"), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
