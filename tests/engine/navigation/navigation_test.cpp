#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class Navigation : public testing::Test {
protected:
    Navigation()
    {
        set.Add<Collider>(ColliderShape::Box({30, 1, 30}, {0, -0.5f, 0}));
        set.Add<NavSurface>();
    }

    static NavAgent& Walker(Vec3 position)
    {
        Object& object = Object::Create("Walker");
        object.SetPosition(position);
        return object.Add<NavAgent>();
    }

    // Walks the agent to the end of its path, and tells how near it came to a point.
    static float NearestPass(NavAgent& agent, const Object& other)
    {
        float nearest = 100;
        for (int frame = 0; frame < 900 && agent.HasPath(); ++frame) {
            test::StepFrames();
            nearest = std::min(nearest, glm::distance(agent.Owner().Position(), other.Position()));
        }
        return nearest;
    }

    Object& set = Object::Create("Set");
};

TEST_F(Navigation, AnAgentWalksRoundAWallToItsTarget)
{
    set.Add<Collider>(ColliderShape::Box({4, 3, 4}, {0, 1.5f, 0}));
    NavAgent& agent = Walker({0, 0, -6});
    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_GT(agent.RemainingDistance(), 12.5f);

    EXPECT_GT(NearestPass(agent, set), 2.1f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.Owner().Position(), {0, 0, 6}), 0.1f);
    EXPECT_FALSE(NavSurface::SamplePosition(Vec3(0), 1));
}

TEST_F(Navigation, ASetIsBakedInItsFirstFrameOnlyWhenSomebodyStandsOnIt)
{
    auto& surface = *set.Get<NavSurface>();
    test::StepFrames();
    EXPECT_FALSE(surface.IsBaked());

    Walker({0, 0, -6});
    test::StepFrames(1);
    EXPECT_TRUE(surface.IsBaked());

    // A crate set down later is baked in by the next frame, still before anyone asks for a way round it.
    Object& crate = Object::Create("Crate");
    crate.SetPosition({-5, 0.5f, -8});
    crate.Add<NavObstacle>(Vec3(2, 1, 1));
    EXPECT_FALSE(surface.IsBaked());
    test::StepFrames(1);
    EXPECT_TRUE(surface.IsBaked());
}

TEST_F(Navigation, AnObstacleBendsTheWayOnlyWhileItIsThere)
{
    const auto corners = [] { return NavSurface::CalculatePath({-5, 0, -5}, {-5, 0, -12}).size(); };
    EXPECT_EQ(corners(), 2u);
    Object& crate = Object::Create("Crate");
    crate.SetPosition({-5, 0.5f, -8});
    crate.Add<NavObstacle>(Vec3(2, 1, 1));
    EXPECT_GT(corners(), 2u);

    crate.SetPosition({8, 0.5f, 8});
    test::StepFrames();
    EXPECT_EQ(corners(), 2u);
}

TEST_F(Navigation, AnAgentAvoidsOneWhoStandsAndLeavesThemWhereTheyAre)
{
    const Object& bystander = Walker({3, 0, 0}).Owner();
    NavAgent& agent = Walker({3.05f, 0, -4});
    agent.stoppingDistance = 1;
    agent.SetDestination({3, 0, 5});

    EXPECT_GT(NearestPass(agent, bystander), 0.45f);
    EXPECT_EQ(bystander.Position(), Vec3(3, 0, 0));
    EXPECT_NEAR(glm::distance(agent.Owner().Position(), {3, 0, 5}), 1, 0.15f);
}

TEST_F(Navigation, AShutDoorwayEndsTheWayShortUntilItsObstacleIsSwitchedOff)
{
    for (const float x : {-8.f, 8.f}) {
        Object& wall = Object::Create("Wall", &set);
        wall.SetPosition({x, 1.5f, 0});
        wall.Add<Collider>(ColliderShape::Box({14, 3, 0.4f}));
    }
    Object& door = Object::Create("Door");
    door.SetPosition({0, 1, 0});
    auto& obstacle = door.Add<NavObstacle>(Vec3(2.4f, 2, 0.6f));
    NavAgent& agent = Walker({0, 0, -6});

    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_GT(glm::distance(agent.PathEnd(), {0, 0, 6}), 5);
    // It ends at the shut door, the nearest point that can be reached, not wherever the search gave up.
    EXPECT_LT(glm::distance(agent.PathEnd(), {0, 0, -0.6f}), 0.6f);

    obstacle.SetEnabled(false);
    test::StepFrames();
    agent.ResetPath();
    EXPECT_EQ(agent.PathEnd(), agent.Owner().Position());
    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_LT(glm::distance(agent.PathEnd(), {0, 0, 6}), 0.2f);

    // The end is still known on arrival, until the path is dropped.
    for (int frame = 0; frame < 900 && agent.HasPath(); ++frame)
        test::StepFrames();
    EXPECT_LT(glm::distance(agent.Owner().Position(), {0, 0, 6}), 0.1f);
    EXPECT_LT(glm::distance(agent.PathEnd(), {0, 0, 6}), 0.2f);
}

// A shut room against the thin outer wall, the way out of the building far off: a point in the room lies nearer the
// floor behind the wall than the floor beside the room, and a walker in front stops beside it rather than going out
// and round the building.
TEST_F(Navigation, AShutRoomIsWalkedUpToFromTheWalkersSide)
{
    const auto wall = [this](Vec3 centre, Vec3 size) {
        Object& part = Object::Create("Wall", &set);
        part.SetPosition(centre);
        part.Add<Collider>(ColliderShape::Box(size));
    };
    wall({-1.5f, 1.5f, 4}, {27, 3, 0.4f});
    for (const float x : {-2.f, 2.f})
        wall({x, 1.5f, 2}, {0.4f, 3, 4});
    wall({0, 1.5f, 0}, {4.4f, 3, 0.4f});
    NavAgent& agent = Walker({0, 0, -6});

    ASSERT_TRUE(agent.SetDestination({0, 0, 3.2f}));
    EXPECT_LT(agent.PathEnd().z, 3.8f);
    EXPECT_LT(agent.RemainingDistance(), 11);

    // Behind the wall is still where a point just behind it is reached, however long the way.
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_GT(agent.PathEnd().z, 4.2f);
}

TEST_F(Navigation, OffTheMeshThereIsNoWayUntilAWarp)
{
    NavAgent& agent = Walker({100, 0, 0});
    EXPECT_FALSE(agent.SetDestination(Vec3(0)));
    agent.Warp({2, 0.5f, 2});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.Owner().Position().y, 0, 1e-4f);

    agent.SetDestination(Vec3(0));
    set.Destroy();
    test::StepFrames(2);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// A set baked before in the run and changed since is walked as it stands now, and as it stood once changed back.
TEST_F(Navigation, ASetChangedAndChangedBackIsWalkedAsItStandsEachTime)
{
    const auto corners = [] { return NavSurface::CalculatePath({0, 0, -6}, {0, 0, 6}).size(); };
    auto& surface = *set.Get<NavSurface>();
    EXPECT_EQ(corners(), 2u);
    Object& wall = Object::Create("Wall", &set);
    wall.SetLocalPosition({0, 1.5f, 0});
    wall.Add<Collider>(ColliderShape::Box({8, 3, 1}));
    surface.Invalidate();
    EXPECT_GT(corners(), 2u);
    wall.SetActive(false);
    surface.Invalidate();
    EXPECT_EQ(corners(), 2u);
    wall.SetActive(true);
    wall.SetLocalPosition({0, 1.5f, 9});
    surface.Invalidate();
    EXPECT_EQ(corners(), 2u);
    wall.SetLocalPosition({0, 1.5f, 0});
    surface.Invalidate();
    EXPECT_GT(corners(), 2u);
}

} // namespace
} // namespace engine
