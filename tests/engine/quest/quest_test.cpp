/*
 * Checks how quests, their givers, spawners and triggers work together through messages sent by
 * name and parameter. A quest counts messages while it is active, a giver's dialogue accepts it
 * and hands it in, and a spawner starts and clears on messages that carry its object's name. The
 * quests and the prefab are defined once at the top and looked up by id or path. The tests go
 * through each state in order, since what a message or a dialogue does depends on the state before
 * it.
 */
#include "engine/physics/collider.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Defining the entry is enough for Quest::Create to find it by its id. Its counter names no
// message, and the tests count on such a counter taking "Found" with "Destination".
const QuestAssets::Entry Errand({.id = "TestErrand",
                                 .title = "Errand",
                                 .offer = "Fetch two things?",
                                 .progress = "Not yet.",
                                 .completion = "Thank you!",
                                 .counters = {{.id = 0, .maximum = 2}},
                                 .messagesOnAccept = {{"Start Spawner", "TestSpawner"}},
                                 .returnsToGiver = true});
const QuestAssets::Entry Walk({.id = "TestWalk", .title = "Walk", .offer = "Walk there?", .counters = {{}}});

// An empty prefab, so that the spawner test sees only how many objects come and where.
const Prefab Marker("Prefabs/Tests/QuestMarker", [](Object&) {});

TEST(MessageBus, AHandlerMaySendAndListenWhileAMessageIsDelivered)
{
    Object& owner = Object::Create("Owner");
    std::string heard;
    MessageBus::Listen(owner, "Ping", "A", [&](const std::string&, const std::string&) {
        heard += "a";
        MessageBus::Send("Pong", "B");
        // Runs on each delivery, so every "Ping" to "A" adds one more listener. A listener added
        // during a delivery first hears the next message.
        MessageBus::Listen(owner, "Ping", "A", [&](const std::string&, const std::string&) { heard += "late"; });
    });
    MessageBus::Listen(owner, "Pong", "B", [&](const std::string&, const std::string&) { heard += "b"; });
    MessageBus::Send("Ping", "A");
    MessageBus::Send("Ping", "other");
    // The nested "Pong" is delivered before Send returns, which puts "b" straight after "a". The
    // "Ping" to "other" adds nothing.
    EXPECT_EQ(heard, "ab");
    MessageBus::Send("Ping", "A");
    // The second round adds "ab" and then "late" once, from the listener of the first round; the
    // one added just now stays silent.
    EXPECT_EQ(heard, "abablate");
    MessageBus::StopListening(owner);
    MessageBus::Send("Ping", "A");
    EXPECT_EQ(heard, "abablate");
}

TEST(Quest, CountsItsMessagesOnlyWhileActiveAndWaitsForTheGiverBeforeItIsWon)
{
    const Ref<Quest> quest = Quest::Create("TestErrand");
    ASSERT_TRUE(quest);
    // An unknown id gives an empty reference.
    EXPECT_FALSE(Quest::Create("NoSuchQuest"));
    std::vector<QuestState> states;
    quest->StateChanged.Subscribe(WholeRun(), [&](QuestState state) { states.push_back(state); });

    MessageBus::Send("Found", "Destination");
    EXPECT_EQ(quest->Counter(0)->value, 0);
    quest->Accept();
    for (int time = 0; time < 3; ++time)
        MessageBus::Send("Found", "Destination");
    // Three messages came, but the counter stops at its maximum of 2.
    EXPECT_EQ(quest->Counter(0)->value, 2);
    EXPECT_TRUE(quest->HasActiveNode("Return"));
    // A full counter does not win a quest that returns to its giver: it waits at "Return" until
    // HandIn.
    EXPECT_EQ(quest->State(), QuestState::Active);
    quest->HandIn();
    EXPECT_TRUE(quest->IsSuccessful());
    EXPECT_FALSE(quest->HasActiveNode("Return"));
    // The exact list also shows that counting and reaching "Return" announce no change of state.
    EXPECT_EQ(states, (std::vector{QuestState::Active, QuestState::Successful}));

    // A failed quest counts nothing more.
    const Ref<Quest> walk = Quest::Create("TestWalk");
    walk->Accept();
    walk->SetState(QuestState::Failed);
    MessageBus::Send("Found", "Destination");
    EXPECT_EQ(walk->Counter(0)->value, 0);
}

TEST(QuestGiver, OffersItsQuestAndTheJournalKeepsTheLatestFirst)
{
    std::vector<QuestGiver::Dialogue> talks;
    // The presenter is shared by all givers and refers to the local list, so it is taken off at
    // the end of the test. Each talk is kept in order: 0 and 1 are the offers, 2 the reminder, 3
    // the thanks.
    QuestGiver::Presenter = [&](QuestGiver::Dialogue talk) { talks.push_back(std::move(talk)); };
    Object& player = Object::Create("Player");
    QuestGiver& giver = Object::Create("Giver").Add<QuestGiver>("Giver", "Neighbour");
    giver.AddQuest(Quest::Create("TestErrand"));
    QuestGiver& other = Object::Create("Other").Add<QuestGiver>("Other", "Stranger");
    other.AddQuest(Quest::Create("TestWalk"));

    giver.StartDialogue(player);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].text, "Fetch two things?");
    EXPECT_EQ(talks[0].decline, "Decline");
    talks[0].onAccept();
    other.StartDialogue(player);
    talks[1].onAccept();
    // Nothing here adds a journal to the player; accepting the first quest did.
    ASSERT_NE(player.Get<QuestJournal>(), nullptr);
    EXPECT_EQ(player.Get<QuestJournal>()->First()->Id(), "TestWalk");
    EXPECT_EQ(player.Get<QuestJournal>()->Quests().size(), 2u);

    giver.StartDialogue(player);
    EXPECT_EQ(talks[2].text, "Not yet.");
    // A reminder leaves nothing to refuse, so it carries no text for declining.
    EXPECT_TRUE(talks[2].decline.empty());
    MessageBus::Send("Found", "Destination");
    MessageBus::Send("Found", "Destination");
    giver.StartDialogue(player);
    EXPECT_EQ(talks[3].text, "Thank you!");
    // The same callback that took the quest on now hands it in, as the quest has reached "Return".
    talks[3].onAccept();
    EXPECT_TRUE(giver.Quests()[0]->IsSuccessful());
    QuestGiver::Presenter = nullptr;
}

TEST(Spawner, StartsOnItsMessageAtItsPointsOrWithinItsRadius)
{
    Object& point = Object::Create("Point");
    point.SetPosition({4, 0, 4});
    Object& spawnerObject = Object::Create("TestSpawner");
    spawnerObject.SetPosition({-20, 0, 0});
    Spawner& spawner = spawnerObject.Add<Spawner>();
    spawner.spawnPoints = {point};
    // With no templates set, a start spawns nothing, and a later start still works.
    MessageBus::Send("Start Spawner", "TestSpawner");
    EXPECT_TRUE(spawner.Spawned().empty());
    spawner.templates = {{"Prefabs/Tests/QuestMarker", 1}};
    MessageBus::Send("Start Spawner", "SomeoneElse");
    EXPECT_TRUE(spawner.Spawned().empty());
    MessageBus::Send("Start Spawner", "TestSpawner");
    ASSERT_EQ(spawner.Spawned().size(), 1u);
    EXPECT_EQ(spawner.Spawned()[0]->Position(), Vec3(4, 0, 4));

    spawner.positionMode = Spawner::PositionMode::Radius;
    spawner.radius = 10;
    spawner.minimumCount = spawner.maximumCount = 3;
    spawner.StartSpawning();
    // The three new objects join the one from the spawn point: 1 + 3 = 4. The check below begins
    // at index 1, because the first stands some 24 metres from the spawner, outside the radius of
    // 10.
    ASSERT_EQ(spawner.Spawned().size(), 4u);
    for (size_t index = 1; index < 4; ++index)
        EXPECT_LE(glm::distance(spawner.Spawned()[index]->Position(), spawnerObject.Position()), 10.01f);
    MessageBus::Send("Despawn Spawner", "TestSpawner");
    // The list is read only after a frame has been stepped.
    test::StepFrames();
    EXPECT_TRUE(spawner.Spawned().empty());
}

TEST(TriggerEvent, FiresForThePlayerOnly)
{
    Object& zone = Object::Create("Zone");
    zone.Add<Collider>(ColliderShape::Sphere(2), true);
    TriggerEvent& trigger = zone.Add<TriggerEvent>();
    std::vector<std::string> entered;
    trigger.Entered.Subscribe(WholeRun(), [&](const Handle<Object>& who) { entered.push_back(who->Name()); });
    Object& passerBy = Object::Create("PasserBy");
    passerBy.Add<Collider>(ColliderShape::Sphere(0.5f));
    passerBy.SetPosition({10, 0, 0});
    Object& player = Object::Create("Player");
    player.SetTag("Player");
    player.Add<Collider>(ColliderShape::Sphere(0.5f));
    player.SetPosition({10, 0, 10});
    // Both start outside the zone, whose reach is 2 + 0.5 metres for these spheres, so that moving
    // them in counts as entering.
    test::StepFrames(3);
    passerBy.SetPosition({0, 0, 0});
    player.SetPosition({0.5f, 0, 0});
    test::StepFrames(3);
    // One entry for the player, although it stays inside for several frames, and none for the
    // passer-by.
    EXPECT_EQ(entered, std::vector<std::string>{"Player"});
}

} // namespace
} // namespace engine
