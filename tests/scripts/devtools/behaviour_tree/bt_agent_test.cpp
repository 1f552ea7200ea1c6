/*
 * Runs the behaviour-tree agent and the blackboard in a small simulated world and checks what they
 * report as frames pass. Each test gets a fresh fixture with a walkable floor, places agents,
 * doors, walls or a board on it, steps the time and compares the status or the hour. The agent's
 * moves are polled: a first call starts a move, and later calls return RUNNING until it ends in
 * SUCCESS or FAILURE. Order therefore matters, since a call made after the end starts a new move.
 */
#include "scripts/devtools/behaviour_tree/bt_agent.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
namespace {

using enum NodeBT::Status;
using engine::Object;

class BehaviourTreeWorld : public testing::Test {
protected:
    BehaviourTreeWorld()
    {
        Utils::SetLogSink([](std::string_view) {});
        // The box is one unit thick and centred half a unit down, so its top lies at y = 0, the
        // height at which the tests place agents and doors.
        floor.Add<engine::Collider>(engine::ColliderShape::Box({40, 1, 40}, {0, -0.5f, 0}));
        floor.Add<engine::NavSurface>();
    }
    ~BehaviourTreeWorld() override { Utils::SetLogSink(nullptr); }

    static BTAgent& Agent(Vec3 at, bool walks = true, float yaw = 0)
    {
        Object& object = Object::Create("Agent");
        object.SetPosition(at);
        object.SetRotation(engine::Euler(0, yaw, 0));
        // The walker goes on before the agent, and the frames stepped below let the agent's first
        // tick happen before the caller sees it. Tests that count ticks rely on that.
        if (walks)
            object.Add<engine::NavAgent>().speed = 6;
        BTAgent& agent = object.Add<BTAgent>();
        test::StepFrames();
        return agent;
    }

    // A wall of the set, which the mesh is baked round again.
    Object& Wall(Vec3 centre, Vec3 size)
    {
        Object& wall = Object::Create("Wall", &floor);
        wall.SetPosition(centre);
        wall.Add<engine::Collider>(engine::ColliderShape::Box(size));
        // The surface has to be told of the new collider, or paths would still run through the
        // wall.
        floor.Get<engine::NavSurface>()->Invalidate();
        return wall;
    }

    // Calls the move every frame until it is no longer under way.
    static Status Settle(const std::function<Status()>& move, float seconds = 10)
    {
        // Polling stops at the first status other than RUNNING, because one more call would start
        // the move afresh. At 60 frames a second the default allows 600 polls; a move still under
        // way then comes back as RUNNING and fails the caller's check.
        Status result = move();
        for (int frame = 0; frame < seconds * 60 && result == RUNNING; ++frame) {
            test::StepFrames();
            result = move();
        }
        return result;
    }

    // As a member with an initialiser it exists before the constructor's body runs, which adds the
    // collider and the surface to it.
    Object& floor = Object::Create("Floor");
};

TEST_F(BehaviourTreeWorld, TheClockStepsAnHourASecondAndSendsWaitingPatronsHomeAtClosing)
{
    Blackboard& blackboard = Object::Create("Board").Add<Blackboard>();
    blackboard.timeOfDay = 18;
    Object& patron = Object::Create("Patron");
    EXPECT_TRUE(blackboard.RegisterPatron(patron));
    EXPECT_TRUE(blackboard.RegisterPatron(patron));
    // Registering the same patron twice succeeds and keeps both entries; duplicates are not
    // merged.
    EXPECT_EQ(blackboard.patrons.size(), 2u);

    test::StepFrames();
    // The first hour passes at once, not after a second: 18 becomes 19 on the first step, and 20 a
    // second later, when the patrons' list is emptied.
    EXPECT_EQ(blackboard.timeOfDay, 19);
    test::StepSeconds(1);
    EXPECT_EQ(blackboard.timeOfDay, 20);
    EXPECT_TRUE(blackboard.patrons.empty());
    for (int hour = 21; hour <= 23; ++hour)
        test::StepSeconds(1);
    EXPECT_EQ(blackboard.timeOfDay, 23);
    test::StepSeconds(1);
    // The hour wraps from 23 to 0 and never reads 24.
    EXPECT_EQ(blackboard.timeOfDay, 0);

    EXPECT_EQ(Blackboard::ClockText(0), "00:00");
    EXPECT_EQ(Blackboard::ClockText(7), "07:00");
    EXPECT_EQ(Blackboard::ClockText(21), "21:00");
}

TEST_F(BehaviourTreeWorld, TheSceneHandsOutItsOneBlackboardAndMakesOneWithoutAClockOtherwise)
{
    Blackboard& only = Object::Create("Board").Add<Blackboard>();
    EXPECT_EQ(&Blackboard::Instance(), &only);

    Object::Create("Second").Add<Blackboard>();
    only.Owner().Destroy();
    test::StepFrames();
    Object::Create("Third").Add<Blackboard>();
    Blackboard& made = Blackboard::Instance();
    // Neither the second board, added while the first lived, nor the third, added after it was
    // gone, becomes the instance; a new object is made instead.
    EXPECT_EQ(made.Owner().Name(), "Blackboard");
    EXPECT_FALSE(made.clock);

    // Its clock runs without a label to show the hour on.
    test::StepSeconds(2.5f);
    // Starting from 0, the hour steps at once, after one second and after two, so 2.5 seconds give
    // 3.
    EXPECT_EQ(made.timeOfDay, 3);
    EXPECT_EQ(&Blackboard::Instance(), &made);
}

TEST_F(BehaviourTreeWorld, TheGalleryIsOpenFromTheOpeningToTheClosingHour)
{
    Blackboard& blackboard = Object::Create("Board").Add<Blackboard>();
    BTAgent& agent = Agent(Vec3(0));
    // Both ends count as open: 6 and 20 succeed, 5 and 21 fail. No frame is stepped inside the
    // loop, so the clock cannot move the hour that was just set.
    for (const auto& [hour, open] : std::vector<std::pair<float, Status>>{
             {5, FAILURE}, {6, SUCCESS}, {13, SUCCESS}, {20, SUCCESS}, {21, FAILURE}}) {
        blackboard.timeOfDay = hour;
        EXPECT_EQ(agent.IsOpen(), open) << hour;
    }
}

TEST_F(BehaviourTreeWorld, AnAgentTicksAtOnceAndThenOncePerItsOwnPeriod)
{
    BTAgent& agent = Agent(Vec3(0));
    // A tree without children succeeds.
    EXPECT_EQ(agent.treeStatus, SUCCESS);
    EXPECT_GE(agent.TickPeriod(), 0.1f);
    EXPECT_LE(agent.TickPeriod(), 1.0f);

    int ticks = 0;
    NodeArena arena;
    agent.tree->AddChild(arena.Make<Leaf>("Count", [&ticks] { return ++ticks, RUNNING; }));
    // The first tick is already spent, so three periods hold three more. The extra 0.05 absorbs
    // frame rounding and stays below the shortest period of 0.1, so no fourth tick fits: with a
    // period of 0.4, ticks fall at 0.4, 0.8 and 1.2 within 1.25 seconds.
    test::StepSeconds(agent.TickPeriod() * 3 + 0.05f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(agent.treeStatus, RUNNING);
    // The leaf comes from an arena local to this test and counts into a local variable, so the
    // tree must let go of it before both disappear.
    agent.tree->children.clear();
}

// The gallery is a developer's scene: the period comes from the engine's own source, so a life's draws go on as they
// would have without it.
TEST_F(BehaviourTreeWorld, AnAgentsPeriodLeavesTheLifesDrawsAlone)
{
    // A copy of the generator's state, not a reference: the two give the same next bits only if
    // making the agent drew nothing from the shared one.
    engine::Random life = SharedRandom();
    const BTAgent& agent = Agent(Vec3(0));
    EXPECT_GE(agent.TickPeriod(), 0.1f);
    EXPECT_EQ(SharedRandom().NextBits(), life.NextBits());
}

TEST_F(BehaviourTreeWorld, GoingSomewhereRunsUntilArrivalAndFailsWhereTheWayEndsShort)
{
    BTAgent& agent = Agent({0, 0, -6});
    // An idle agent is under way at first, even on the spot.
    EXPECT_EQ(agent.GoToLocation({0, 0, -6}), RUNNING);
    test::StepFrames();
    EXPECT_EQ(agent.GoToLocation({0, 0, -6}), SUCCESS);
    EXPECT_EQ(agent.state, BTAgent::ActionState::IDLE);

    EXPECT_EQ(Settle([&] { return agent.GoToLocation({6, 0, 4}); }), SUCCESS);
    EXPECT_LT(glm::distance(agent.Owner().Position(), {6, 0, 4}), 2);

    // A box of walls round the destination: the way ends outside, so the second call fails.
    Wall({-10, 1.5f, 4}, {0.4f, 3, 6});
    Wall({-16, 1.5f, 4}, {0.4f, 3, 6});
    // The side walls span z from 1 to 7, and these two span x from -16.2 to -9.8, so the corners
    // overlap and leave no gap.
    Wall({-13, 1.5f, 1}, {6.4f, 3, 0.4f});
    Wall({-13, 1.5f, 7}, {6.4f, 3, 0.4f});
    test::StepFrames();
    EXPECT_EQ(agent.GoToLocation({-13, 0, 4}), RUNNING);
    // No frame passes between the two calls, so the failure comes from where the path ends and not
    // from walking there.
    EXPECT_EQ(agent.GoToLocation({-13, 0, 4}), FAILURE);
    EXPECT_EQ(agent.state, BTAgent::ActionState::IDLE);
}

TEST_F(BehaviourTreeWorld, ADoorIsPassedOnlyWhenItIsUnlocked)
{
    BTAgent& agent = Agent({0, 0, -4});
    Object& door = Object::Create("Door");
    door.SetPosition({0, 0, 2});
    Lock& lock = door.Add<Lock>();
    lock.isLocked = true;
    auto& obstacle = door.Add<engine::NavObstacle>(Vec3(1.6f, 2, 0.3f), Vec3(0, 1, 0));

    // Reaching a locked door still ends in FAILURE and leaves the obstacle on; only the unlocked
    // pass below switches it off.
    EXPECT_EQ(Settle([&] { return agent.GoToDoor(&door); }), FAILURE);
    EXPECT_TRUE(obstacle.IsEnabled());
    lock.isLocked = false;
    EXPECT_EQ(Settle([&] { return agent.GoToDoor(&door); }), SUCCESS);
    EXPECT_FALSE(obstacle.IsEnabled());

    // A door without its parts is never passed.
    Object& bare = Object::Create("Bare");
    bare.SetPosition({0, 0, -2});
    EXPECT_EQ(Settle([&] { return agent.GoToDoor(&bare); }), FAILURE);
    EXPECT_EQ(agent.GoToDoor(nullptr), FAILURE);
}

TEST_F(BehaviourTreeWorld, FleeingKeepsThePointChosenWhenTheMoveStarted)
{
    BTAgent& agent = Agent({0, 0, 0});
    // The way leads straight from the threat through the agent: from z = -3 through 0, then 10
    // units on, to {0, 0, 10}. Working it out again from {5, 0, 5} would send the agent towards
    // negative x and z.
    EXPECT_EQ(agent.Flee({0, 0, -3}, 10), RUNNING);
    // The threat moves; the flee point does not.
    EXPECT_EQ(Settle([&] { return agent.Flee({5, 0, 5}, 10); }), SUCCESS);
    EXPECT_LT(glm::distance(agent.Owner().Position(), {0, 0, 10}), 2);

    // Fleeing from where one stands goes nowhere.
    const Vec3 here = agent.Owner().Position();
    // With the threat on the agent's own spot there is no direction to flee in, so the chosen
    // point is the spot itself. The next call names another threat and must not replace that
    // point.
    EXPECT_EQ(agent.Flee(here, 10), RUNNING);
    test::StepFrames();
    EXPECT_EQ(agent.Flee({9, 0, 9}, 10), SUCCESS);
    EXPECT_LT(glm::distance(agent.Owner().Position(), here), 0.1f);
}

TEST_F(BehaviourTreeWorld, SeeingNeedsTheTaggedTargetFirstOnTheRay)
{
    // The watcher faces +z.
    BTAgent& watcher = Agent({0, 0, 0}, true, 0);
    Object& robber = Object::Create("Robber");
    robber.SetTag("Robber");
    robber.Add<engine::Collider>(engine::ColliderShape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}));
    const auto seen = [&](Vec3 at, std::string_view tag = "Robber") {
        robber.SetPosition(at);
        test::StepFrames();
        // Distance 5 and angle 60 are alternatives: being near or being in front is enough, as
        // long as the ray meets the tagged target first. The target at {12, 0, 2} misses both,
        // being about 12.2 away and 80 degrees off.
        return watcher.CanSee(at, tag, 5, 60);
    };

    EXPECT_EQ(seen({0, 0, 15}), SUCCESS) << "straight ahead, far beyond the distance";
    EXPECT_EQ(seen({0, 0, -3}), SUCCESS) << "right behind, but near";
    EXPECT_EQ(seen({0, 0, -8}), FAILURE) << "behind and far";
    EXPECT_EQ(seen({12, 0, 2}), FAILURE) << "far off to the side";
    EXPECT_EQ(seen({0, 0, 15}, "Cop"), FAILURE) << "a target of another tag";
    Wall({0, 1.5f, 8}, {4, 3, 0.4f});
    EXPECT_EQ(seen({0, 0, 15}), FAILURE) << "hidden behind a wall";
}

TEST_F(BehaviourTreeWorld, AnAgentWithoutAWalkerStandsStill)
{
    std::vector<std::string> lines;
    // The sink is in place before the agent is made, to catch the warning from its start, and is
    // removed straight after because it writes to a local list.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    BTAgent& agent = Agent(Vec3(0), false);
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Contains("Agent has no navigation agent and will not move"));
    EXPECT_EQ(agent.GoToLocation({3, 0, 3}), FAILURE);
    // Lacking a walker fails the moves only; the tree is still ticked.
    EXPECT_EQ(agent.treeStatus, SUCCESS);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
