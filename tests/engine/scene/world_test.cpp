/*
 * Drives the world, objects, prefabs, events and routines of the engine and checks what comes of
 * it. Where time matters, a test lets it pass with test::StepFrames or test::StepSeconds, then
 * reads what small components and callbacks left in a shared text, a counter or a handle. The
 * world, the time scale and the fault counts are reached through static or free functions and
 * belong to no one test, so a test that pauses the clock sets the scale back to 1, and one that
 * causes faults clears them.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

// Writes down each phase that it goes through.
class Diarist : public Component {
public:
    Diarist(std::shared_ptr<std::string> diary, std::string name = "", int order = 0)
        : diary(std::move(diary)), name(std::move(name)), order(order)
    {}

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int ExecutionOrder() const override { return order; }
    // An entry is name, phase and a blank, so a diarist named "b." writes "b.start ".
    void Note(std::string_view phase) { diary->append(name).append(phase).append(" "); }

    // Shared with the test, so that the text can still be read once the component is destroyed.
    std::shared_ptr<std::string> diary;
    std::string name;
    int order;
};

TEST(World, RunsThePhasesInOrderAndDestroysAtTheEndOfTheFrame)
{
    const auto diary = std::make_shared<std::string>();
    Object& parent = Object::Create("Parent");
    const Handle<Diarist> diarist = Object::Create("Child", &parent).Add<Diarist>(diary);
    EXPECT_EQ(*diary, "awake enable ");

    // Takes the child along, but not before the frame ends: the handle still holds here, and the
    // child gets its start, update and late update before it is disabled and destroyed.
    parent.Destroy();
    EXPECT_TRUE(diarist);
    test::StepFrames();
    EXPECT_EQ(*diary, "awake enable start update late disable destroy ");
    EXPECT_FALSE(diarist);
    // A handle whose target is gone throws when it is followed, rather than reaching into freed
    // memory.
    EXPECT_THROW(diarist->IsLive(), std::logic_error);
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST(World, StartsALowerOrderFirstAndWakesNothingInactive)
{
    const auto diary = std::make_shared<std::string>();
    Object& object = Object::Create("Object");
    // Comes before the components are added, as adding one to an active object wakes it at once.
    object.SetActive(false);
    object.Add<Diarist>(diary, "a.");
    object.Add<Diarist>(diary, "b.", -1);
    test::StepFrames();
    EXPECT_EQ(*diary, "");
    EXPECT_EQ(World::Find<Diarist>(), nullptr);

    object.SetActive(true);
    test::StepFrames();
    // The text begins at the last entry before the starts, so it leaves open how the waking went.
    // Both starts come before either update, and in both phases b with its order of -1 goes ahead
    // of a, though it was added later.
    EXPECT_THAT(*diary, testing::HasSubstr("b.enable b.start a.start b.update a.update"));
}

class Marker : public Component {};

// A search by type is answered again after every change to what it can find, and never with what is gone.
TEST(World, FindsByTypeWhatTheTreeHoldsAfterEachChange)
{
    Object& first = Object::Create("First");
    const Handle<Marker> early = first.Add<Marker>();
    Object& second = Object::Create("Second");
    EXPECT_EQ(World::Find<Marker>(), early.Get());

    const Handle<Marker> late = second.Add<Marker>();
    EXPECT_EQ(World::Find<Marker>(), early.Get());
    // With two markers to be found the search gave the first object's; an inactive object is
    // passed over, so now it gives the second's.
    first.SetActive(false);
    EXPECT_EQ(World::Find<Marker>(), late.Get());
    first.SetActive(true);
    EXPECT_EQ(World::Find<Marker>(), early.Get());

    // Removes the component alone. Its object stays and serves as a parent further down.
    early->Remove();
    test::StepFrames();
    EXPECT_FALSE(early);
    EXPECT_EQ(World::Find<Marker>(), late.Get());

    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    // The second object is still active itself, but an inactive parent is enough to hide its
    // marker.
    second.SetParent(&shelf);
    EXPECT_EQ(World::Find<Marker>(), nullptr);
    second.SetParent(&first);
    EXPECT_EQ(World::Find<Marker>(), late.Get());

    const Handle<Marker> deep = Object::Create("Deep", &shelf).Add<Marker>();
    // The second object was moved under this one, so its marker goes too. The one left lies under
    // the inactive shelf, which is why the search finds nothing.
    first.Destroy();
    test::StepFrames();
    EXPECT_FALSE(late);
    EXPECT_EQ(World::Find<Marker>(), nullptr);
    shelf.SetActive(true);
    EXPECT_EQ(World::Find<Marker>(), deep.Get());
    // No frame is stepped after this, so the search has to forget the marker at once.
    shelf.DestroyImmediately();
    EXPECT_EQ(World::Find<Marker>(), nullptr);
}

TEST(World, LoadsASceneAtTheNextFrameAndKeepsWhatAsksToBeKept)
{
    World::RegisterScene("Beach", [] { Object::Create("Sand").SetTag("Ground"); });
    const Handle<Object> old = Object::Create("Old");
    Object::Create("Music").KeepAcrossScenes();

    World::LoadScene("Beach");
    EXPECT_TRUE(old);
    test::StepFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(World::SceneName(), "Beach");
    EXPECT_NE(World::FindByTag("Ground"), nullptr);
    EXPECT_NE(World::FindByName("Music"), nullptr);
}

// Counts the physics steps that reach it.
class Stepper : public Component {
public:
    int steps = 0;

private:
    void FixedUpdate() override { ++steps; }
};

TEST(World, StepsPhysicsOnlyWhenAskedWhileAutomaticSimulationIsOffAndANewSceneTurnsItOn)
{
    World::RegisterScene("Yard", [] {});
    Object& holder = Object::Create("Stepper");
    holder.KeepAcrossScenes();
    // The reference stays good after the scene changes, because the object that holds the
    // component is kept.
    Stepper& stepper = holder.Add<Stepper>();
    test::StepSeconds(0.1f);
    EXPECT_GE(stepper.steps, 4);

    World::SetAutoSimulation(false);
    const int before = stepper.steps;
    test::StepSeconds(0.5f);
    EXPECT_EQ(stepper.steps, before);
    // Takes one step within the call itself, without a frame.
    World::SimulatePhysics();
    EXPECT_EQ(stepper.steps, before + 1);

    World::LoadScene("Yard");
    test::StepSeconds(0.1f);
    EXPECT_TRUE(World::AutoSimulation());
    EXPECT_GT(stepper.steps, before + 1);
}

// Many small blocks, as a scene's meshes and objects are, written to so that they are resident.
class Clutter : public Component {
public:
    Clutter()
    {
        for (auto& block : blocks) {
            // The 2048 blocks of 16 KiB come to 32 MiB.
            block = std::make_unique<char[]>(16 << 10);
            std::memset(block.get(), 1, 16 << 10);
        }
    }

private:
    std::array<std::unique_ptr<char[]>, 2048> blocks;
};

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields are the total and the resident size in pages; the total is read to get
    // past it. If the file does not open, both stay 0 and the test fails instead of passing by
    // chance.
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(World, GivesBackWhatTheSceneBeforeHeldOnceTheNextIsBuilt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own memory";
#endif
    World::RegisterScene("Empty", [] {});
    Object::Create("Clutter").Add<Clutter>();
    // Made after the clutter and kept, so the clutter does not lie at the end of the heap, which is given back anyway.
    const auto kept = std::make_unique<char[]>(64);
    test::StepFrames();
    const long before = ResidentKilobytes();
    World::LoadScene("Empty");
    test::StepFrames();
    // Here 16 << 10 counts kilobytes, not bytes as in Clutter: at least 16 MiB of the 32 must have
    // gone back to the system.
    EXPECT_LT(ResidentKilobytes(), before - (16 << 10));
}

TEST(World, GoesOnAfterAHandlerThrows)
{
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("expected by this test"); }
    };
    const auto diary = std::make_shared<std::string>();
    Object& object = Object::Create("Object");
    object.Add<Thrower>();
    // Added after the thrower, so its update shows that the frame went on past the exception.
    object.Add<Diarist>(diary).After(0, [] { throw std::runtime_error("expected by this test"); });

    test::StepFrames();
    EXPECT_THAT(*diary, testing::EndsWith("update late "));
    // One fault is from the thrower's Update, the other from the delayed callback.
    EXPECT_EQ(FaultCount(Fault::Error), 2);
    ClearFaults();
}

TEST(Object, KeepsItsWorldPlaceWhenAsked)
{
    Object& parent = Object::Create("Parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Object& child = Object::Create("Child");
    child.SetPosition({5, 0, 0});

    child.SetParent(&parent, true);
    // From the parent at 1 to the child at 5 is (4, 0, 0). Turned back by the parent's 90 degrees
    // about y this is (0, 0, 4), and divided by its scale of 2 it is (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-4);
    EXPECT_LT(glm::distance(Vec3(child.WorldMatrix()[3]), {5, 0, 0}), 1e-4);
    // A parent placed under its own child would close a ring in the tree, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

struct Counter : Component {
    int count = 0;
};

// Constructing this constant makes the template known by its name, which is all that Spawn is
// given below.
const Prefab Counted("Tests/Counted", [](Object& root) {
    root.Add<Counter>();
    Object::Create("Wheel", &root);
});

// A copy is a fresh instance of the original's template, standing where the original stands; an object that no
// template made has no copy.
TEST(Object, ACopyIsANewInstanceOfItsTemplateInTheOriginalsPlace)
{
    Object& parent = Object::Create("Parent");
    Object& original = *Prefab::Spawn("Tests/Counted", &parent, {1, 2, 3}, Euler(0, 90, 0));
    original.SetName("Racer");
    original.SetTag("Car");
    original.SetLayer(4);
    original.SetLocalScale(Vec3(2));
    // Set after the template has run, so a copy of the component's fields would show 7 and a fresh
    // build shows 0.
    original.Get<Counter>()->count = 7;

    Object* copy = Prefab::Copy(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->Name(), "Racer");
    EXPECT_EQ(copy->Tag(), "Car");
    EXPECT_EQ(copy->Layer(), 4);
    EXPECT_LT(glm::distance(copy->Position(), original.Position()), 1e-4);
    EXPECT_LT(glm::distance(copy->Forward(), original.Forward()), 1e-4);
    EXPECT_EQ(copy->LocalScale(), Vec3(2));
    ASSERT_TRUE(copy->Get<Counter>());
    EXPECT_EQ(copy->Get<Counter>()->count, 0) << "the template builds the copy afresh";
    EXPECT_TRUE(copy->FindDescendant("Wheel"));
    EXPECT_TRUE(Prefab::Copy(*copy)) << "a copy is copied in turn";

    EXPECT_EQ(Prefab::Copy(Object::Create("Made by hand")), nullptr);
    EXPECT_EQ(FaultCount(Fault::MissingResource), 1);
    ClearFaults();
}

TEST(Event, SurvivesListenersThatComeAndGoWhileItIsRaised)
{
    Event<int> event;
    Lifetime first, leaving;
    auto dying = std::make_unique<Lifetime>();
    std::string heard;
    // Runs first and changes the list while it is being raised. Neither "b" nor "c" may be heard
    // afterwards, though both were subscribed when the raise began, and the new listener waits for
    // the next raise: "a2", not "a12". The listener goes on using its captures after it has
    // unsubscribed itself, so the event has to keep it alive until it returns.
    event.Subscribe(first, [&](int) {
        heard += "a";
        event.Unsubscribe(first);
        event.Unsubscribe(leaving);
        dying.reset();
        event.Subscribe(WholeRun(), [&](int number) { heard += std::to_string(number); });
    });
    event.Subscribe(leaving, [&](int) { heard += "b"; });
    event.Subscribe(*dying, [&](int) { heard += "c"; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "a2");
}

// The pointers are copied into the routine, but what they point to must last as long as it runs.
Routine RiseThenCount(float* height, int* count)
{
    co_await Tween(0, 10, 1, Ease::OutBack, [=](float value) { *height = value; });
    // The count rises after each wait, so it first becomes 1 two seconds in: one for the tween and
    // one for the wait.
    for (;; ++*count)
        co_await Seconds(1);
}

TEST(Routine, AwaitsOthersFollowsTheTimeScaleAndDiesWithItsOwner)
{
    float height = -1;
    int count = 0;
    Object& object = Object::Create("Object");
    const Task task = object.Add<Component>().StartRoutine(RiseThenCount(&height, &count));
    // StartRoutine runs up to the first wait at once, so the tween has already replaced the -1.
    EXPECT_NEAR(height, 0, 1e-5);

    test::StepSeconds(2.1f);
    EXPECT_EQ(height, 10);
    EXPECT_EQ(count, 1);

    Clock::SetTimeScale(0);
    test::StepSeconds(3);
    Clock::SetTimeScale(1);
    // Ends the routine for good instead of holding it, as the task shows below.
    object.SetActive(false);
    test::StepSeconds(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(task.IsRunning());
}

// A screen's fade keeps to real time, so that a paused game still lets its screens in and out.
TEST(Routine, ScreenTweensRunOnRealTimeWhileTheGameIsPaused)
{
    Object& object = Object::Create("Object");
    auto& owner = object.Add<Component>();
    // No tween here gives -1, so a callback that never ran would show.
    float game = -1, real = -1, paced = -1;
    int finished = 0;
    const auto count = [&finished] { ++finished; };
    // Gives its first value, 0, when started, and gets no further while the time scale is 0.
    const Task gameTween = owner.StartRoutine(Tween(0, 1, 0.3f, Ease::Linear, [&](float value) { game = value; }));
    const Task realTween = owner.StartRoutine(RealTween(
        0, 1, 0.3f, Ease::Linear, [&](float value) { real = value; }, count));
    const Task pacedTween = owner.StartRoutine(PacedTween(
        1, 0, 0.3f, Ease::Linear, [&](float value) { paced = value; }, count));

    Clock::SetTimeScale(0);
    test::StepSeconds(1);
    Clock::SetTimeScale(1);
    EXPECT_EQ(game, 0);
    EXPECT_TRUE(gameTween.IsRunning());
    EXPECT_EQ(real, 1);
    EXPECT_EQ(paced, 0);
    EXPECT_EQ(finished, 2);
}

// Ten vibrations swing ten times, back and forth along one line when nothing turns them, each less far than the one
// before, never beyond the strength, and the shake ends at rest.
TEST(Routine, AShakeOfTenVibrationsSwingsBackAndForthAndFadesToRest)
{
    Object& object = Object::Create("Object");
    std::vector<std::pair<float, float>> places;
    object.Add<Component>().StartRoutine(Shake(1, 2, 10, 0, [&](float x, float y) { places.emplace_back(x, y); }));
    test::StepSeconds(2.5f);
    // Asserted, as the lines below need at least one place.
    ASSERT_GT(places.size(), 40u);
    EXPECT_EQ(places.back(), std::make_pair(0.f, 0.f));

    // Along the first swing's line: the sign turns at every swing, and each swing reaches less far.
    const auto [firstX, firstY] =
        *std::ranges::max_element(places, {}, [](const auto& place) { return std::hypot(place.first, place.second); });
    std::vector<float> reaches;
    float last = 0;
    // Multiplying a place by the farthest one gives its side as the sign and its reach times a
    // common factor as the size, which is enough to compare swings. With (0.5, 0) farthest, x of
    // 0.5, -0.4 and 0.3 gives 0.25, -0.2 and 0.15: three swings, each shorter.
    for (const auto& [x, y] : places) {
        EXPECT_LE(std::hypot(x, y), 1.0001f);
        const float along = x * firstX + y * firstY;
        // Too near rest to have a side; counting it could split one swing in two.
        if (std::abs(along) < 1e-4f)
            continue;
        if (reaches.empty() || (along > 0) != (last > 0))
            reaches.push_back(0);
        reaches.back() = std::max(reaches.back(), std::abs(along));
        last = along;
    }
    ASSERT_EQ(reaches.size(), 9u) << "nine places between rest and rest";
    for (size_t swing = 1; swing < reaches.size(); ++swing)
        EXPECT_LT(reaches[swing], reaches[swing - 1]) << swing;
}

TEST(Routine, MayStopItself)
{
    Task task;
    int runs = 0;
    // The callback takes the task by reference and runs 0.1 seconds later, when the assignment is
    // done. Stopping the task from inside does not cut the callback short, so the run is still
    // counted.
    task = After(WholeRun(), 0.1f, [&] {
        task.Stop();
        ++runs;
    });
    test::StepSeconds(1);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace engine
