/*
 * Drives the hospital's agents, actions, state monitor and room editor against one shared world,
 * which holds named queues of resources and counts under string keys. The fixture registers the
 * queues, and its helpers read back what the code under test did to queues and counts. Taking or
 * giving back a cubicle or a toilet has to change both together. The actions' hooks are called by
 * hand, while beliefs, the monitor and the editor are given frames or seconds to run.
 */
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/office/hospital_agents.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "tests/support/engine_test.h"

#include <gtest/gtest.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

const engine::Prefab PuddleTemplate("Prefabs/Tests/HospitalPuddle", [](Object& root) {
    // This height has to survive spawning: the monitor's puddle is expected at the body's x and z
    // but at this y.
    root.SetLocalPosition({0, 0.02f, 0});
    root.Add<Resource>(ResourceData{"Puddle", "puddles", "FreePuddle"});
});
const engine::Prefab ToiletTemplate("Prefabs/Tests/HospitalToilet", [](Object& root) {
    // A height of 1 centred at 0.5 spans 0 to 1, so the toilet's origin is at its foot.
    root.Add<engine::Collider>(engine::ColliderShape::Box({0.6f, 1, 0.6f}, {0, 0.5f, 0}));
    root.Add<Resource>(ResourceData{"Toilet", "toilets", "FreeToilet"});
});

class Hospital : public testing::Test {
protected:
    void SetUp() override
    {
        // Queue dereferences what GetQueue returns, so a queue has to be registered here before a
        // test can name it.
        for (const char* queue : {"patients", "cubicles", "offices", "toilets", "puddles"})
            GWorld::Instance().AddQueue(queue, ResourceQueue("", "", World()));
    }

    static WorldStates& World() { return GWorld::Instance().GetWorld(); }
    static ResourceQueue& Queue(const char* name) { return *GWorld::Instance().GetQueue(name); }
    // An absent key reads as -1000, which tells a dropped count apart from a stored 0 or a small
    // negative one.
    static int State(const char* key)
    {
        const auto& states = World().GetStates();
        return states.contains(key) ? states.at(key) : -1000;
    }
};

TEST_F(Hospital, ANurseFlipsHerBeliefsAsSheTiresAndNeedsRelief)
{
    // The timers draw from the engine's own source: the game's shared one is left as it was.
    SharedRandom() = engine::Random(3);
    // A second source with the same seed foretells the first draw of the shared one. Had a timer
    // drawn from the shared source, the last check would see a later number.
    const int untouched = engine::Random(3).Next(0, 1000000);
    Object& body = Object::Create("Nurse");
    auto& nurse = body.Add<Nurse>();
    test::StepFrames(2);
    EXPECT_EQ(nurse.goals.size(), 3u);
    // Each call flips the belief, so two calls go from absent to present and back to absent.
    nurse.GetTired();
    EXPECT_TRUE(nurse.beliefs.HasState("exhausted"));
    nurse.GetTired();
    EXPECT_FALSE(nurse.beliefs.HasState("exhausted"));
    // Two tirings started two chains of needs: within the next 40 seconds "busting" flips at least twice.
    int flips = 0;
    bool was = nurse.beliefs.HasState("busting");
    for (int second = 0; second < 40; ++second) {
        test::StepSeconds(1);
        // Adds 1 when the belief differs from a second ago. Two flips within one second go unseen,
        // which can only lower the count, so the lower bound still holds.
        flips += nurse.beliefs.HasState("busting") != was;
        was = nurse.beliefs.HasState("busting");
    }
    EXPECT_GE(flips, 2);
    EXPECT_EQ(SharedRandom().Next(0, 1000000), untouched);
}

// Nothing tires a janitor by itself; told to, each need flips at once and again 10 to 20 seconds later.
TEST_F(Hospital, AJanitorToldToTireOrNeedReliefFlipsThatBeliefAgainLater)
{
    Object& body = Object::Create("Janitor");
    auto& janitor = body.Add<Janitor>();
    test::StepFrames(2);
    test::StepSeconds(30);
    EXPECT_FALSE(janitor.beliefs.HasState("exhausted"));
    EXPECT_FALSE(janitor.beliefs.HasState("busting"));
    janitor.GetTired();
    janitor.NeedRelief();
    EXPECT_TRUE(janitor.beliefs.HasState("exhausted"));
    EXPECT_TRUE(janitor.beliefs.HasState("busting"));
    // 9.5 seconds is short of the earliest second flip at 10, and 9.5 + 11 = 20.5 is past the
    // latest at 20.
    test::StepSeconds(9.5f);
    EXPECT_TRUE(janitor.beliefs.HasState("exhausted"));
    EXPECT_TRUE(janitor.beliefs.HasState("busting"));
    test::StepSeconds(11);
    EXPECT_FALSE(janitor.beliefs.HasState("exhausted"));
    EXPECT_FALSE(janitor.beliefs.HasState("busting"));
}

TEST_F(Hospital, ANurseTakesAWaitingPatientOnlyToAFreeCubicle)
{
    Object& patient = Object::Create("Patient");
    Object& cubicle = Object::Create("Cubicle");
    Queue("patients").AddResource(patient);
    World().SetState("Waiting", 2);
    // The count says 1 while the cubicles queue is still empty. PrePerform has to go by the queue,
    // and on failure the patient goes back into the line with no target left set, or a failed try
    // would lose the patient.
    World().SetState("FreeCubicle", 1);
    Object& body = Object::Create("Nurse");
    auto& fetch = body.Add<GetPatient>();
    auto& treat = body.Add<GoToCubicle>();

    EXPECT_FALSE(fetch.PrePerform()) << "no free cubicle: the patient waits again";
    EXPECT_EQ(Queue("patients").que.size(), 1u);
    EXPECT_FALSE(fetch.target);

    Queue("cubicles").AddResource(cubicle);
    ASSERT_TRUE(fetch.PrePerform());
    EXPECT_EQ(fetch.target.Get(), &patient);
    EXPECT_EQ(fetch._resource.Get(), &cubicle);
    EXPECT_EQ(State("FreeCubicle"), -1000) << "the last free cubicle taken drops the count";
    fetch.PostPerform();
    EXPECT_EQ(State("Waiting"), 1);

    // The cubicle is handed over by hand. PostPerform queues it again, and the count that was
    // dropped at zero comes back as 1.
    treat.target = cubicle;
    treat.PostPerform();
    EXPECT_EQ(Queue("cubicles").que.size(), 1u);
    EXPECT_EQ(State("FreeCubicle"), 1);
    EXPECT_EQ(State("TreatingPatient"), 1);
}

// The steps that no agent of the gallery takes: a patient treated, a walk to a free toilet and back, the way to the
// hospital; and the view of an agent, which finds its agent.
TEST_F(Hospital, TheStepsNoAgentTakesStillKeepTheWorldsCounts)
{
    Object& body = Object::Create("Patient");
    auto& treated = body.Add<GetTreated>();
    EXPECT_FALSE(treated.PrePerform()) << "without its cubicle";
    treated.target = Object::Create("Cubicle");
    EXPECT_TRUE(treated.PrePerform());
    treated.PostPerform();
    EXPECT_EQ(State("Treated"), 1);

    auto& toilet = body.Add<GoToToilet>();
    EXPECT_FALSE(toilet.PrePerform()) << "none free";
    Object& stall = Object::Create("Stall");
    Queue("toilets").AddResource(stall);
    // Starting from 2 leaves 1 once the stall is taken; starting from 1 would drop the key, as
    // with the cubicle above.
    World().SetState("FreeToilet", 2);
    ASSERT_TRUE(toilet.PrePerform());
    EXPECT_EQ(toilet.target.Get(), &stall);
    EXPECT_EQ(State("FreeToilet"), 1);
    toilet.PostPerform();
    EXPECT_EQ(Queue("toilets").que.size(), 1u);
    EXPECT_EQ(State("FreeToilet"), 2);

    auto& way = body.Add<GoToHospital>();
    EXPECT_TRUE(way.PrePerform() && way.PostPerform());

    Object& seen = Object::Create("Seen");
    auto& agent = seen.Add<Nurse>();
    // No frame passes between adding the view and reading it, so the agent has to be on the object
    // beforehand.
    EXPECT_EQ(seen.Add<GAgentVisual>().thisAgent.Get(), &agent);
}

TEST_F(Hospital, ABeliefHeldTooLongLeavesAPuddleThatTheJanitorMopsUp)
{
    Object& body = Object::Create("Patient");
    body.SetPosition({3, 0, 4});
    auto& agent = body.Add<Janitor>();
    auto& wait = body.Add<Rest>();
    auto& monitor = body.Add<GStateMonitor>();
    monitor.state = "busting";
    // A strength of 2 lost at 1 a second lasts 2 seconds. The 4 seconds with the action running
    // would use it up twice over, and the 2.5 seconds after it stops are enough for the puddle.
    monitor.stateStrength = 2;
    monitor.stateDecayRate = 1;
    monitor.resourceTemplate = "Prefabs/Tests/HospitalPuddle";
    monitor.queueName = "puddles";
    monitor.worldState = "FreePuddle";
    monitor.action = wait;
    test::StepFrames(2);

    // The value 0 still counts as held: the monitor goes by the key being there.
    agent.beliefs.AddState("busting", 0);
    wait.running = true;
    test::StepSeconds(4);
    EXPECT_TRUE(Queue("puddles").que.empty()) << "while the watched action runs the strength stays full";
    wait.running = false;
    test::StepSeconds(2.5f);
    ASSERT_EQ(Queue("puddles").que.size(), 1u);
    EXPECT_FALSE(agent.beliefs.HasState("busting"));
    const Object& puddle = *Queue("puddles").que.front();
    EXPECT_NEAR(puddle.Position().x, 3, 1e-4f);
    EXPECT_NEAR(puddle.Position().z, 4, 1e-4f);
    EXPECT_NEAR(puddle.Position().y, 0.02f, 1e-4f);
    EXPECT_EQ(State("FreePuddle"), 1);

    auto& mop = Object::Create("Janitor").Add<CleanUpPuddle>();
    ASSERT_TRUE(mop.PrePerform());
    mop.PostPerform();
    // The frames let the destruction take effect, after which the handle to the puddle reads as
    // empty.
    test::StepFrames(2);
    EXPECT_FALSE(mop.target) << "the puddle is gone";
    EXPECT_FALSE(mop.PrePerform()) << "nothing left to mop";
}

TEST_F(Hospital, TheEditorPlacesTurnsAndBinsResources)
{
    Object& floor = Object::Create("Floor");
    // A box 1 high centred at -0.5 has its top at y = 0, the height at which the held toilet is
    // expected.
    floor.SetPosition({0, -0.5f, 0});
    floor.Add<engine::Collider>(engine::ColliderShape::Box({40, 1, 40}));
    floor.SetLayer(WInterface::FloorLayer);
    Object& hospital = Object::Create("Hospital");
    auto& editor = Object::Create("Editor").Add<WInterface>();
    editor.allResources = {"Prefabs/Tests/HospitalToilet", "Prefabs/Tests/HospitalCubicle"};
    editor.hospital = hospital;
    test::StepFrames(2);

    editor.KeyPressed(',');
    EXPECT_FALSE(editor._focusObj) << "a key with nothing held does nothing";
    const Vec3 down(0, -1, 0);
    editor.PointerPressed({2, 10, 3}, down, false);
    EXPECT_FALSE(editor._focusObj) << "no template chosen: a press on the floor makes nothing";
    editor.ActivateToilet();
    editor.PointerPressed({2, 10, 3}, down, true);
    EXPECT_FALSE(editor._focusObj) << "a press on the interface is ignored";
    editor.PointerPressed({2, 10, 3}, down, false);
    ASSERT_TRUE(editor._focusObj);
    // The rays point straight down, so their x and z carry over to the floor: the piece goes from
    // (2, 0, 3) to (5, 0, 1).
    editor.PointerHeld({2, 10, 3}, down);
    editor.PointerHeld({5, 10, 1}, down);
    EXPECT_NEAR(glm::distance(editor._focusObj->Position(), Vec3(5, 0, 1)), 0, 1e-3f);
    editor.KeyPressed('.');
    EXPECT_NEAR(editor._focusObj->Forward().x, -1, 1e-4f);
    // Kept so the parent can be checked after the release, and so the later press can be shown to
    // take this very toilet.
    Object* toilet = editor._focusObj.Get();
    editor.PointerReleased();
    EXPECT_EQ(toilet->Parent(), &hospital);
    EXPECT_EQ(Queue("toilets").que.size(), 1u);
    EXPECT_EQ(State("FreeToilet"), 1);

    editor.PointerPressed({5, 10, 1}, down, false);
    ASSERT_EQ(editor._focusObj.Get(), toilet) << "a press on a placed resource takes it";
    // The hover has to come before the release, which then bins the toilet instead of placing it.
    // Its queue entry goes, and the count falls from 1 to 0 and loses its key.
    editor.MouseOnHoverTrash();
    editor.PointerReleased();
    test::StepFrames(2);
    EXPECT_TRUE(Queue("toilets").que.empty());
    EXPECT_EQ(State("FreeToilet"), -1000);

    auto& label = Object::Create("Label").Add<UpdateWorld>();
    World().SetState("Treated", 2);
    test::StepFrames(2);
    // Searches for one line instead of comparing the whole text, since other states may be listed
    // too.
    EXPECT_NE(label.Text().find("Treated, 2\n"), std::string::npos);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
