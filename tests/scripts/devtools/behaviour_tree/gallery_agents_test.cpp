/*
 * Checks the gallery agents in two ways: leaf operations called directly through member pointers,
 * and whole trees left to tick while the engine steps frames. The fixture supplies a floor, a
 * navigation surface, a blackboard and a log that collects each line sent to the sink. A typical
 * test spawns an agent, fills in its scene references, steps one frame so that the tree exists,
 * and silences the agent with Quiet. After that it calls a leaf once, or through Settle until the
 * leaf stops answering RUNNING. Tests that need the agent's own ticking or routines leave Quiet
 * out.
 */
#include "scripts/devtools/behaviour_tree/gallery_agents.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {

// The agents' leaf ticks, one at a time.
struct GalleryLeaves {
    // The assertions below prove that some of these members are closed to outside code, so taking
    // their addresses needs the access this struct has. It stays out of the unnamed namespace
    // because a type in there could not be named by a declaration elsewhere. Tests call a pointer
    // as (agent.*L::Name)(), where the usual access check no longer applies.
    static constexpr auto RobberCanSeeCop = &RobberBehaviour::CanSeeCop;
    static constexpr auto RobberFleeFromCop = &RobberBehaviour::FleeFromCop;
    static constexpr auto RobberHasMoney = &RobberBehaviour::HasMoney;
    static constexpr auto RobberGoToArt = &RobberBehaviour::GoToArt;
    static constexpr auto RobberGoToFrontDoor = &RobberBehaviour::GoToFrontDoor;
    static constexpr auto RobberGoToBackDoor = &RobberBehaviour::GoToBackDoor;
    static constexpr auto RobberGoToVan = &RobberBehaviour::GoToVan;
    static constexpr auto PatronGoToArt = &PatronBehaviour::GoToArt;
    static constexpr auto PatronGoToHome = &PatronBehaviour::GoToHome;
    static constexpr auto PatronIsBored = &PatronBehaviour::IsBored;
    static constexpr auto PatronNoTicket = &PatronBehaviour::NoTicket;
    static constexpr auto PatronIsWaiting = &PatronBehaviour::IsWaiting;
    static constexpr auto WorkerPatronIsWaiting = &Worker::PatronIsWaiting;
    static constexpr auto WorkerAllocatePatron = &Worker::AllocatePatron;
    static constexpr auto WorkerGoToPatron = &Worker::GoToPatron;
    static constexpr auto WorkerGoToOffice = &Worker::GoToOffice;
};

namespace {

using L = GalleryLeaves;

// The cop's ticks are open to all; the other agents' are reached only through their trees.
template <class Agent>
concept StealsInTheOpen = requires(Agent& agent)
{
    // Access is checked as part of the requirement, so a private member makes the concept false
    // instead of stopping the build. That works only because Agent is a template parameter; with a
    // concrete type the same expression would be a compile error.
    agent.HasMoney();
};
template <class Agent>
concept WaitsInTheOpen = requires(Agent& agent)
{
    agent.IsWaiting();
};
template <class Agent>
concept ServesInTheOpen = requires(Agent& agent)
{
    agent.AllocatePatron();
};
static_assert(requires(Cop & cop) {
    cop.GoToPoint(0);
    cop.CanSeeRobber();
    cop.ChaseRobber();
});
static_assert(!StealsInTheOpen<RobberBehaviour> && !WaitsInTheOpen<PatronBehaviour> && !ServesInTheOpen<Worker>);

using enum NodeBT::Status;
using engine::Object;

// An open floor with a blackboard at noon, and the places the agents need.
class GalleryAgents : public testing::Test {
protected:
    GalleryAgents()
    {
        // The sink holds this, so the destructor has to take it away before the log is gone. It is
        // set in the constructor body, when all members already exist.
        Utils::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
        floor.Add<engine::Collider>(engine::ColliderShape::Box({40, 1, 40}, {0, -0.5f, 0}));
        floor.Add<engine::NavSurface>();
        // At this hour the gallery counts as open: PatronNoTicket succeeds at 11 and fails at 22,
        // as the waiting patron test shows.
        blackboard.timeOfDay = 11;
    }
    ~GalleryAgents() override { Utils::SetLogSink(nullptr); }

    static Object& Place(const char* name, Vec3 at)
    {
        Object& place = Object::Create(name);
        place.SetPosition(at);
        return place;
    }

    // The lock decides whether an agent can get through, and the obstacle blocks the way while the
    // door is shut. An opened door is recognised by its disabled obstacle.
    static Object& Door(const char* name, Vec3 at, bool locked)
    {
        Object& door = Place(name, at);
        door.Add<Lock>().isLocked = locked;
        door.Add<engine::NavObstacle>(Vec3(1.6f, 2, 0.3f), Vec3(0, 1, 0));
        return door;
    }

    // Puts the NavAgent on the object before the behaviour, so that it is already there for the
    // behaviour to find. Scene references such as art or van are still unset on return and should
    // be filled in before the first frame.
    template <class Agent>
    static Agent& Spawn(const char* name, Vec3 at)
    {
        Object& object = Place(name, at);
        object.Add<engine::NavAgent>().speed = 8;
        return object.Add<Agent>();
    }

    // Stops the agent's own ticking and routines, so that only the test moves it.
    static void Quiet(BTAgent& agent) { agent.StopAllRoutines(); }

    // Calls the move once a frame until it is no longer under way.
    static Status Settle(const std::function<Status()>& move, float seconds = 10)
    {
        // The first call comes before any frame, so a move that ends at once costs no time. With
        // the default of 10 seconds the loop allows 600 frames; a move still under way then
        // returns RUNNING, which fails the caller's comparison.
        Status result = move();
        for (int frame = 0; frame < seconds * 60 && result == RUNNING; ++frame) {
            test::StepFrames();
            result = move();
        }
        return result;
    }

    // PrintTree sends the whole tree to the log as one entry, so the last entry is the full text.
    // Everything logged earlier is lost, so check older lines before calling this.
    std::string PrintedTree(BTAgent& agent)
    {
        log.clear();
        agent.tree->PrintTree();
        return log.empty() ? std::string() : log.back();
    }

    Object& floor = Object::Create("Floor");
    Blackboard& blackboard = Object::Create("Blackboard").Add<Blackboard>();
    std::vector<std::string> log;
};

TEST_F(GalleryAgents, EachAgentBuildsItsTreeWithSharedNodesAndTheRobberPrintsHis)
{
    Object& diamond = Place("Diamond", {4, 0, 4});
    Object& vase = Place("Vase", {-4, 0, 4});
    auto& robber = Spawn<RobberBehaviour>("Robber", {0, 0, -5});
    // The list is filled before the first frame because the tree gets one leaf for each piece,
    // named after it. The same goes for the cop's patrol points and the patron's art.
    robber.art = {diamond, vase};
    auto& cop = Spawn<Cop>("Cop", {0, 0, 5});
    cop.patrolPoints = {Place("North", {0, 0, 8}), Place("South", {0, 0, -8})};
    auto& patron = Spawn<PatronBehaviour>("Patron", {-6, 0, 0});
    patron.art = {diamond, vase};
    auto& worker = Spawn<Worker>("Worker", {6, 0, 0});
    test::StepFrames();

    // The robber's tree is looked for in the start-up log, so this has to come before the
    // PrintedTree calls, which clear it. Each dash is one level of depth below the heading.
    EXPECT_THAT(log, testing::Contains("Tree\n-Be a thief\n--Steal with Fallback\n---Steal Something\n----Open Door\n"
                                       "-----Go To Frontdoor\n-----Go To Backdoor\n----Select Object to Steal\n"
                                       "-----Go to Diamond\n-----Go to Vase\n----Go To Van\n---Go To Van\n--Run Away\n"
                                       "---Can See Cop?\n---Flee From Cop\n"));
    EXPECT_EQ(PrintedTree(cop), "Tree\n-Be a cop\n--Patrol Until\n---Select Patrol Point\n----Go to North\n"
                                "----Go to South\n--Chase\n---Can See Robber?\n---Chase Robber\n");
    EXPECT_EQ(PrintedTree(patron), "Tree\n-View Art with Fallback\n--Be an Art Patron\n---View Art\n----Is Open?\n"
                                   "----Is Bored?\n----Go to Frontdoor\n----Ticket\n-----Waiting for Ticket\n"
                                   "----Look\n-----Select Art to View\n------Go to Diamond\n------Go to Vase\n"
                                   "----Go Home\n--Go Home\n");
    EXPECT_EQ(PrintedTree(worker), "Tree\n-Be a worker\n--Find a Patron\n---Allocate Patron\n---Moving to Patron\n"
                                   "----Go to Patron\n--Go to Office\n");

    // The van leaf is one node in two places.
    const NodeBT& steal = *robber.tree->children[0]->children[0];
    // Compares node addresses, not names: the third step of Steal Something and the second choice
    // of Steal with Fallback must be the very same object, and therefore share one cursor and
    // state.
    EXPECT_EQ(steal.children[0]->children[2], steal.children[1]);
    // Drawn from 20 to 79 at the start, which the boredom routine raises by its first 20 at once.
    EXPECT_GE(patron.boredom, 40);
    EXPECT_LE(patron.boredom, 99);
    EXPECT_GE(patron.agent->speed, 8);
    EXPECT_LE(patron.agent->speed, 11);
}

TEST_F(GalleryAgents, TheRobberIsShortOfMoneyBelow500AndItNeverFallsBelowNothing)
{
    auto& robber = Spawn<RobberBehaviour>("Robber", Vec3(0));
    // The robber is not silenced here, since his own routine is what drains the money.
    test::StepFrames();
    for (const auto& [money, has] : std::vector<std::pair<int, Status>>{{500, SUCCESS}, {499, FAILURE}, {0, FAILURE}}) {
        robber.money = money;
        EXPECT_EQ((robber.*L::RobberHasMoney)(), has) << money;
    }
    robber.money = 1150;
    test::StepSeconds(4.1f);
    EXPECT_LE(robber.money, 1000);
    // The two bounds accept a loss of 150 to 300 from 1150 within 4.1 seconds, so the result may
    // lie between 850 and 1000.
    EXPECT_GE(robber.money, 1000 - 3 * 50);
    robber.money = 60;
    test::StepSeconds(9);
    // In steps of 50, as the bound above counts them, 60 would go to 10 and then to -40. An exact
    // 0 shows that the last step is cut short.
    EXPECT_EQ(robber.money, 0);
}

TEST_F(GalleryAgents, TheRobberCarriesAPieceToTheVanAndIsPaidOnlyForWhatHeBrings)
{
    Object& van = Place("Van", {8, 0, 0});
    Object& painting = Place("Painting", {-6, 0, 0});
    Object& gone = Place("Gone", {-6, 0, 4});
    gone.SetActive(false);
    auto& robber = Spawn<RobberBehaviour>("Robber", Vec3(0));
    robber.van = van;
    robber.painting = painting;
    // The leaf's argument is an index into this list: 0 is the inactive piece, 1 the painting.
    robber.art = {gone, painting};
    test::StepFrames();
    Quiet(robber);

    EXPECT_EQ((robber.*L::RobberGoToArt)(0), FAILURE) << "a piece already taken";
    EXPECT_EQ(Settle([&] { return (robber.*L::RobberGoToArt)(1); }), SUCCESS);
    // Picking up makes the piece a child of the robber's object, so it travels with him, and
    // Pickup remembers it for the delivery.
    EXPECT_EQ(painting.Parent(), &robber.Owner());
    EXPECT_EQ(robber.Pickup(), &painting);

    // Walks to the van and reports the final status with the pay. Money is compared just before
    // and after the one call that succeeds, so changes during the walk are not counted as pay.
    const auto delivered = [&] {
        int paid = 0;
        const Status result = Settle([&] {
            const int before = robber.money;
            const Status step = (robber.*L::RobberGoToVan)();
            paid = step == SUCCESS ? robber.money - before : paid;
            return step;
        });
        return std::pair(result, paid);
    };
    // Delivery pays 300, deactivates the piece and clears Pickup. The inactive piece then fails
    // RobberGoToArt, as the one called gone did.
    EXPECT_EQ(delivered(), std::pair(SUCCESS, 300));
    EXPECT_FALSE(painting.IsActive());
    EXPECT_EQ(robber.Pickup(), nullptr);
    robber.money = 900;
    EXPECT_EQ(delivered(), std::pair(SUCCESS, 0)) << "nothing carried, nothing paid";
}

TEST_F(GalleryAgents, ALockedDoorIsTriedAfterTheOtherNextTime)
{
    auto& robber = Spawn<RobberBehaviour>("Robber", Vec3(0));
    robber.frontdoor = Door("FrontDoor", {0, 0, -6}, true);
    robber.backdoor = Door("BackDoor", {0, 0, 6}, false);
    test::StepFrames();
    Quiet(robber);
    // The lower order is tried first, so the front door leads with 1 against 2. Failing there
    // moves it to 10, behind the back door; passing the back door sets that to 1, so the next
    // start sees 10 against 1.
    EXPECT_EQ(robber.FrontDoorLeaf()->sortOrder, 1);
    EXPECT_EQ(robber.BackDoorLeaf()->sortOrder, 2);

    EXPECT_EQ(Settle([&] { return (robber.*L::RobberGoToFrontDoor)(); }), FAILURE);
    EXPECT_EQ(robber.FrontDoorLeaf()->sortOrder, 10);
    EXPECT_EQ(Settle([&] { return (robber.*L::RobberGoToBackDoor)(); }), SUCCESS);
    EXPECT_EQ(robber.BackDoorLeaf()->sortOrder, 1);
    // Passing an unlocked door disables its obstacle, while the locked door keeps blocking the
    // way.
    EXPECT_FALSE(robber.backdoor->Get<engine::NavObstacle>()->IsEnabled());
    EXPECT_TRUE(robber.frontdoor->Get<engine::NavObstacle>()->IsEnabled());
}

TEST_F(GalleryAgents, APatronIsBoredFrom100AndLooksAtArtUntilNot)
{
    Object& piece = Place("Piece", {5, 0, 0});
    auto& patron = Spawn<PatronBehaviour>("Patron", Vec3(0));
    patron.art = {piece};
    test::StepFrames();
    Quiet(patron);
    for (const auto& [boredom, bored] : std::vector<std::pair<int, Status>>{{99, FAILURE}, {100, SUCCESS}}) {
        patron.boredom = boredom;
        EXPECT_EQ((patron.*L::PatronIsBored)(), bored) << boredom;
    }

    // Large enough that one look cannot reach the floor of zero: 400 - 199 still leaves 201, so
    // the full drop can be measured.
    patron.boredom = 400;
    int before = 0;
    // The comma stores the boredom before each call, so after Settle it holds the value from just
    // before the successful one. Only that look is measured, not the walk.
    EXPECT_EQ(Settle([&] { return before = patron.boredom, (patron.*L::PatronGoToArt)(0); }), SUCCESS);
    EXPECT_GE(before - patron.boredom, 100);
    EXPECT_LE(before - patron.boredom, 199);
    patron.boredom = 50;
    EXPECT_EQ(Settle([&] { return (patron.*L::PatronGoToArt)(0); }), SUCCESS);
    // A look takes off at least 100, so 50 would go below zero if the result were not held at 0.
    EXPECT_EQ(patron.boredom, 0);
    piece.SetActive(false);
    EXPECT_EQ((patron.*L::PatronGoToArt)(0), FAILURE);
}

TEST_F(GalleryAgents, AWaitingPatronAsksOnEveryTickUntilItHasATicketOrTheGalleryCloses)
{
    auto& patron = Spawn<PatronBehaviour>("Patron", Vec3(0));
    test::StepFrames();
    Quiet(patron);
    EXPECT_EQ((patron.*L::PatronNoTicket)(), SUCCESS);
    (patron.*L::PatronIsWaiting)();
    (patron.*L::PatronIsWaiting)();
    // Asking twice enters the same patron twice; the list does not filter duplicates.
    EXPECT_EQ(blackboard.patrons.size(), 2u);
    EXPECT_TRUE(patron.isWaiting);

    // Closing time alone makes the leaf fail, as the patron still has no ticket. The hour is then
    // put back so that the next failure can come only from the ticket.
    blackboard.timeOfDay = 22;
    EXPECT_EQ((patron.*L::PatronNoTicket)(), FAILURE);
    blackboard.timeOfDay = 11;
    patron.ticket = true;
    EXPECT_EQ((patron.*L::PatronNoTicket)(), FAILURE);
    (patron.*L::PatronGoToHome)();
    EXPECT_FALSE(patron.isWaiting);
}

TEST_F(GalleryAgents, TheWorkerBringsTheLastWaitingPatronATicketOrGoesToTheOffice)
{
    Object& office = Place("Office", {6, 0, 6});
    auto& worker = Spawn<Worker>("Worker", {6, 0, 0});
    worker.office = office;
    auto& first = Spawn<PatronBehaviour>("First", {-6, 0, 0});
    auto& last = Spawn<PatronBehaviour>("Last", {0, 0, -4});
    test::StepFrames();
    // Unsilenced patrons could join the waiting list by themselves and change who is last. The
    // list type is spelled out because the pointers have different types and nothing could be
    // deduced from them.
    for (BTAgent* agent : std::initializer_list<BTAgent*>{&worker, &first, &last})
        Quiet(*agent);

    EXPECT_EQ((worker.*L::WorkerAllocatePatron)(), FAILURE) << "nobody waits";
    (first.*L::PatronIsWaiting)();
    (last.*L::PatronIsWaiting)();
    EXPECT_EQ((worker.*L::WorkerAllocatePatron)(), SUCCESS);
    // The newest entry is served first: First asked before Last, yet Last is chosen and First
    // stays on the list.
    EXPECT_EQ(worker.Patron(), &last.Owner());
    EXPECT_EQ((worker.*L::WorkerPatronIsWaiting)(), SUCCESS);
    EXPECT_EQ(Settle([&] { return (worker.*L::WorkerGoToPatron)(); }), SUCCESS);
    // The ticket is handed over by the move that reaches the patron; allocating him gave none.
    EXPECT_TRUE(last.ticket);
    EXPECT_FALSE(first.ticket);

    // A patron who is gone is nobody to serve.
    first.Owner().Destroy();
    // First was still on the list, so the worker must pass over an entry whose object no longer
    // exists. The reference first must not be used from here on.
    test::StepFrames();
    EXPECT_EQ((worker.*L::WorkerAllocatePatron)(), FAILURE);
    EXPECT_EQ((worker.*L::WorkerPatronIsWaiting)(), FAILURE);

    // With nobody waiting, the worker's tree sends it to the office.
    auto& idle = Spawn<Worker>("Idle", {-6, 0, -6});
    idle.office = office;
    // This worker is left to tick on its own. The office is about 17 units away, some 2 seconds at
    // speed 8, so 6 seconds leave ample time.
    test::StepSeconds(6);
    EXPECT_LT(glm::distance(idle.Owner().Position(), office.Position()), 2);
}

TEST_F(GalleryAgents, TheCopHeadsTenFromWhereHeStoodTowardsTheRobber)
{
    Object& robber = Place("Robber", {3, 0, 0});
    robber.SetTag("Robber");
    robber.Add<engine::Collider>(engine::ColliderShape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}));
    auto& cop = Spawn<Cop>("Cop", Vec3(0));
    cop.robber = robber;
    test::StepFrames();
    Quiet(cop);

    EXPECT_EQ(cop.CanSeeRobber(), SUCCESS);
    EXPECT_EQ(cop.ChaseRobber(), RUNNING);
    // The goal is the start plus 10 units in the robber's direction: (0, 0, 0) + 10 * (1, 0, 0) =
    // (10, 0, 0), well past the robber at x = 3. One call sets it, and the chase is still RUNNING.
    EXPECT_LT(glm::distance(cop.agent->Destination(), {10, 0, 0}), 0.1f);

    // A cop without patrol points, who sees no robber, has nowhere to go.
    auto& idle = Spawn<Cop>("Idle", {-15, 0, -15});
    // Turned half round before his first tick, so that the robber is out of his sight.
    idle.Owner().SetRotation(engine::Euler(0, 180, 0));
    idle.robber = robber;
    test::StepSeconds(2.5f);
    // No patrol points means no leaves under the selector, which therefore fails and says so; the
    // tree goes on to Chase, whose first leaf fails too.
    EXPECT_THAT(log, testing::Contains("Select Patrol Point has no children and fails"));
    EXPECT_THAT(log, testing::Contains("Can See Robber? FAILURE"));
}

TEST_F(GalleryAgents, ARotatingThingTurnsTwoDegreesAFrame)
{
    Object& gem = Place("Gem", Vec3(0));
    gem.Add<Rotate>();
    // 45 frames at 2 degrees make 90.
    test::StepFrames(45);
    EXPECT_NEAR(glm::degrees(glm::angle(gem.LocalRotation())), 90, 0.01f);
    // The angle alone does not tell the direction: a turn of -90 degrees also reads as 90, but
    // about the opposite axis, and would give -1 here.
    EXPECT_NEAR(glm::dot(glm::axis(gem.LocalRotation()), Vec3(0, 1, 0)), 1, 1e-4f);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
