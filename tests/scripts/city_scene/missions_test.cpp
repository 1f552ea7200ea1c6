#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/missions/quest_services.h"
#include "scripts/city_scene/missions/quests_list.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/outlaw/interaction_illegal_work_service.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <fmt/core.h>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::World;
using P = PreconditionRequiredType;

std::vector<std::string> IdsOf(const std::vector<std::pair<std::string, std::string>>& quests)
{
    std::vector<std::string> ids;
    for (const auto& [id, description] : quests)
        ids.push_back(id);
    return ids;
}

TEST(QuestServices, TheStarterDrawGivesMissionFourTwiceAsOften)
{
    PlayerAged(20);
    std::map<std::string, int> drawn;
    for (int time = 0; time < 6000; ++time)
        ++drawn[QuestServices::Instance().GetRandomMissionId()];
    ASSERT_EQ(drawn.size(), 5u);
    for (const char* id : {"SimpleMission01", "SimpleMission02", "SimpleMission03", "SimpleMission05"})
        EXPECT_NEAR(drawn[id], 1000, 150) << id;
    EXPECT_NEAR(drawn["SimpleMission04"], 2000, 200);
}

TEST(QuestServices, TheListOffersWhatTheFamilyAllowsAndDeadRelativesOfferNothing)
{
    PlayerAged(20);
    EXPECT_EQ(IdsOf(QuestServices::Instance().GetListOfAllQuests()),
              (std::vector<std::string>{"SimpleMission09", "SimpleMission11", "SimpleMission19"}));
    EXPECT_EQ(QuestServices::TitleOf("SimpleMission19"), "Park & Sticks");
    EXPECT_EQ(QuestServices::TitleOf("SimpleMission02"), "SimpleMission02");

    auto player = CharacterService::GET_MainCharacterData();
    player->CharacterPersonalData()->AddToMyPreconditionsTypeList(P::Cond_haveSibling);
    player->CharacterPersonalData()->AddToMyPreconditionsTypeList(P::Cond_haveFather);
    player->CharacterPersonalData()->AddToMyPreconditionsTypeList(P::Cond_beMarried);
    const auto sister = RelationAged(17, RelationshipType::Sister);
    EXPECT_EQ(IdsOf(QuestServices::Instance().GetListOfAllQuests()),
              (std::vector<std::string>{"SimpleMission07", "SimpleMission09", "SimpleMission11", "SimpleMission14",
                                        "SimpleMission19", "SimpleMission27"}));
    sister->CharacterPersonalData()->SetIsAlive(false);
    const auto ids = IdsOf(QuestServices::Instance().GetListOfAllQuests());
    EXPECT_EQ(std::ranges::count(ids, "SimpleMission14"), 0);
}

TEST(QuestServices, APassedOverCandidateLetsTheNextOnesBeOfferedAndCarTheftWaitsForEighteen)
{
    PlayerAged(17);
    std::map<std::string, int> offered;
    for (int time = 0; time < 3000; ++time)
        ++offered[QuestServices::Instance().ReturnRandomCityMissionId()];
    // Without a family: the three errands for anyone, each on its one-in-three draw, and the starters.
    EXPECT_EQ(offered.count("SimpleMission07"), 0u);
    EXPECT_EQ(offered.count("SimpleMission28"), 0u);
    EXPECT_GT(offered["SimpleMission09"], 800);
    EXPECT_GT(offered["SimpleMission11"], 500);
    EXPECT_GT(offered["SimpleMission19"], 300);
    EXPECT_GT(offered["SimpleMission04"], 100);

    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetAge(18);
    offered.clear();
    for (int time = 0; time < 3000; ++time)
        ++offered[QuestServices::Instance().ReturnRandomCityMissionId()];
    EXPECT_GT(offered["SimpleMission28"], 0);
    EXPECT_EQ(QuestServices::Instance().IsCharacterKnownForMission("SimpleMission27"),
              (std::pair<bool, std::string>{true, "Fiance"}));
    EXPECT_EQ(QuestServices::Instance().IsCharacterKnownForMission("SimpleMission09").first, false);
}

class Missions : public testing::Test {
protected:
    void SetUp() override { GivenLife(25); }

    // Into the town with an errand chosen beforehand, which the first quest giver hands over at once.
    static void EnterWithQuest(std::string questId)
    {
        Globals().IS_COMING_FROM_QUESTS_LIST = true;
        Globals().SELECTED_QUEST_ID = std::move(questId);
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
        World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        test::StepSeconds(3);
    }

    // Takes the errand offered, and puts away the first visit's hint that came with it.
    static void Accept()
    {
        ASSERT_TRUE(test::TapText("Accept"));
        test::StepSeconds(0.5f);
        if (test::Shows("Player Movement")) {
            ASSERT_TRUE(test::TapText("OK"));
        }
        test::StepSeconds(0.5f);
    }

    static int64_t Money() { return CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance(); }

    static Object& Player()
    {
        const auto* player = World::Find<PlayerCharacter>();
        if (!player)
            throw std::runtime_error("the player is not in the scene");
        return player->GetPlayerObject();
    }

    static void WalkTo(engine::Vec3 point)
    {
        SceneCharacter::SpawnCharacterAtPosition(point, Player());
        test::StepSeconds(0.5f);
    }

    static std::vector<Object*> Destinations() { return MissionSpawnerHelper::Instance()->spawner->Spawned(); }

    static PedestrianScript* Giver()
    {
        // The taxi waiting at the kerb gives its own errand.
        for (PedestrianScript* pedestrian : World::FindAll<PedestrianScript>())
            if (pedestrian->IsMissionGiver() && !engine::Contains(pedestrian->Owner().Name(), "Taxi"))
                return pedestrian;
        return nullptr;
    }
};

TEST_F(Missions, AGiverHandsOverTheChosenErrandAndReachingTheMarkerPaysOnce)
{
    EnterWithQuest("SimpleMission01");
    EXPECT_FALSE(Globals().IS_COMING_FROM_QUESTS_LIST);
    EXPECT_TRUE(Globals().SELECTED_QUEST_ID.empty());
    ASSERT_TRUE(test::Shows("Lost Keys"));
    EXPECT_TRUE(test::Shows("Reward: $100"));
    Accept();
    EXPECT_EQ(World::Find<TextAnimator>()->Text(), "Find The Destination");
    EXPECT_TRUE(test::Shows("Find The Destination"));
    test::StepSeconds(1.5f);
    ASSERT_EQ(Destinations().size(), 1u);
    const engine::Vec3 marker = Destinations()[0]->Position();
    EXPECT_NEAR(glm::distance(marker, engine::Vec3(0, 0, 5)), 0, 0.01f);

    // The arrow points at it, and the map keeps only the people and the errand.
    auto* arrow = Player().GetInChildren<TargetIndicator>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->target.Get(), Destinations()[0]);
    for (const CityMinimap::Tracked& item : CityMinimap::Instance()->Items())
        if (item.isShown) {
            EXPECT_TRUE(item.infoText == "Mission" || item.infoText == "Mission Target") << item.object->Name();
        }

    const int64_t before = Money();
    WalkTo(marker);
    test::StepSeconds(1.5f);
    EXPECT_EQ(Money(), before + 100);
    EXPECT_TRUE(Player().Get<engine::QuestJournal>()->First()->IsSuccessful());
    // Walking through again, or the message arriving again, pays nothing more.
    engine::MessageBus::Send("Start Spawner", "MissionSpawner");
    WalkTo(marker + engine::Vec3(0, 0, 6));
    WalkTo(marker);
    test::StepSeconds(3);
    EXPECT_EQ(Money(), before + 100);
}

// A thing to find goes as a taken thing goes, with its chime and its picture, and no word of its own.
TEST_F(Missions, AThingToFindIsTakenWithoutAWordWhenReached)
{
    EnterWithQuest("SimpleMission03");
    Accept();
    test::StepSeconds(1.5f);
    ASSERT_EQ(Destinations().size(), 1u);
    const Handle<Object> bag = *Destinations()[0];
    auto* thing = bag->Get<PickupItem>();
    ASSERT_NE(thing, nullptr);
    const int64_t before = Money();
    WalkTo(bag->Position());
    EXPECT_TRUE(thing->IsPickedUp());
    EXPECT_EQ(thing->ShownText(), "");
    test::StepSeconds(1.5f);
    EXPECT_FALSE(bag);
    EXPECT_EQ(Money(), before + 300);
}

// The errands' helper hears the bus only while registered: unregistered, an accepted errand sets nothing up.
TEST_F(Missions, TheHelperHearsStartSpawnerOnlyWhileRegistered)
{
    EnterWithQuest("SimpleMission19");
    MissionSpawnerHelper& helper = *MissionSpawnerHelper::Instance();
    helper.UnregisterWithMessageSystem();
    Accept();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(Destinations().empty());
    helper.RegisterWithMessageSystem();
    engine::MessageBus::Send("Start Spawner", "MissionSpawner");
    test::StepSeconds(1.5f);
    EXPECT_EQ(Destinations().size(), 1u);
}

TEST_F(Missions, ASecondErrandOfTheVisitStartsFromACleanSpawner)
{
    EnterWithQuest("SimpleMission02");
    Accept();
    ASSERT_EQ(Destinations().size(), 3u);
    for (Object* marker : Destinations())
        EXPECT_LE(glm::distance(marker->Position(), engine::Vec3(-9, 0, 9)), 10.01f);
    const int64_t before = Money();
    // Each marker goes once reached, perhaps on the way to another, so the walk is planned before it.
    std::vector<engine::Vec3> markers;
    for (const Object* marker : Destinations())
        markers.push_back(marker->Position());
    for (const engine::Vec3& marker : markers)
        WalkTo(marker);
    test::StepSeconds(3);
    EXPECT_EQ(Money(), before + 200);

    // The next errand, the wrench for a father, spawns its own one thing at its own place.
    const Ref<engine::Quest> wrench = engine::Quest::Create("SimpleMission07");
    Player().Get<engine::QuestJournal>()->Add(wrench);
    wrench->Accept();
    test::StepSeconds(0.5f);
    const auto spawned = Destinations();
    ASSERT_FALSE(spawned.empty());
    EXPECT_EQ(MissionSpawnerHelper::Instance()->spawner->positionMode, engine::Spawner::PositionMode::SpawnPoints);
    EXPECT_EQ(spawned.back()->Name(), "Wrench");
    EXPECT_LT(glm::distance(spawned.back()->Position(), engine::Vec3(-31.6f, 0, -38)), 0.01f);
}

// The target is the first person of the town without an errand, one out of sight included, and gets no errand of its
// own: the next errand of the visit may ask for the same person again.
TEST_F(Missions, TheTargetIsTheFirstPersonWithoutAnErrandEvenOneOutOfSight)
{
    EnterWithQuest("SimpleMission09");
    PedestrianScript* first = nullptr;
    for (PedestrianScript* pedestrian : World::Root().GetAllInChildren<PedestrianScript>())
        if (!pedestrian->currentQuest && !pedestrian->IsMissionGiver()) {
            first = pedestrian;
            break;
        }
    ASSERT_NE(first, nullptr);
    first->Owner().SetActive(false);
    Accept();
    auto* missions = MissionSpawnerHelper::Instance();
    ASSERT_TRUE(missions->randomPerson);
    EXPECT_EQ(missions->randomPerson.Get(), first);
    EXPECT_FALSE(first->currentQuest);
    // Held in place to be found, the target is switched on to stand there.
    EXPECT_TRUE(first->Owner().IsActive());
}

TEST_F(Missions, FoodForTheHomelessMarksAPasserByAndTheGiverWalksAlongAndThanks)
{
    EnterWithQuest("SimpleMission09");
    Accept();
    PedestrianScript* giver = Giver();
    ASSERT_NE(giver, nullptr);
    // The giver walks by a mover of its own, a follower's, which sets up none of the player's walk.
    const Mover* follower = giver->Owner().Get<Mover>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->isMissionFollower);
    EXPECT_EQ(follower->currentQuest, Player().Get<engine::QuestJournal>()->First());
    EXPECT_EQ(giver->Owner().Get<engine::AudioSource>(), nullptr);
    auto* missions = MissionSpawnerHelper::Instance();
    ASSERT_TRUE(missions->randomPerson);
    PedestrianScript& target = *missions->randomPerson;
    EXPECT_TRUE(target.HasTalkTrigger());
    EXPECT_TRUE(CityMinimap::Instance()->HasItem(target.Owner()));
    // Both have left the crowd, which would otherwise retire them once out of sight.
    const auto crowd = PedestrianService::Instance()->Pedestrians();
    EXPECT_EQ(std::ranges::count(crowd, giver), 0);
    EXPECT_EQ(std::ranges::count(crowd, &target), 0);

    // It starts beside the player, and walks where the player's finger sends the player.
    EXPECT_LT(
        glm::distance(giver->Owner().Position() * engine::Vec3(1, 0, 1), Player().Position() * engine::Vec3(1, 0, 1)),
        1.5f);
    const engine::Vec3 start = Player().Position();
    const engine::ScreenRect ground = HUDScript::Instance()->Find("Ground").Rect();
    const engine::Vec2 ahead(ground.x + ground.width / 2, ground.y + ground.height * 0.3f);
    engine::Inspector::PressAt(ahead);
    test::StepSeconds(2);
    engine::Inspector::ReleaseAt(ahead);
    test::StepSeconds(3);
    ASSERT_GT(glm::distance(start, Player().Position()), 3);
    EXPECT_LT(glm::distance(giver->Owner().Position(), Player().Position()), 4.5f);
    EXPECT_GT(glm::distance(giver->Owner().Position(), start), 3) << "the giver went along";

    // A tap on the target switches its sphere on; standing in it is the find, and the giver speaks.
    engine::RayHit hit;
    hit.collider = target.Owner().Get<engine::Collider>();
    ItemInteraction::Instance()->InteractWithItem(hit);
    WalkTo(target.Owner().Position() + engine::Vec3(0, 0, 0.8f));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Warm bread"));
    const int64_t before = Money();
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(2.5f);
    EXPECT_GE(Money() - before, 5000);
    EXPECT_LE(Money() - before, 5999);
    EXPECT_FALSE(CityMinimap::Instance()->HasItem(target.Owner()));
    // The errand done, the giver stops going along.
    test::StepSeconds(3.5f);
    EXPECT_FALSE(giver->Owner().Get<Mover>()->IsEnabled());
}

// Once found, the target's sphere shrinks to nothing and stays, and so does the giver's once the errand is over: a
// later tap on either opens nothing, neither a talk with a stranger nor the errand offered again.
TEST_F(Missions, AFoundTargetAndADoneErrandsGiverOpenNothingWhenTappedAgain)
{
    for (const bool isTarget : {true, false}) {
        SCOPED_TRACE(isTarget ? "the target" : "the giver");
        GivenLife(25);
        EnterWithQuest("SimpleMission09");
        Accept();
        PedestrianScript* giver = Giver();
        ASSERT_NE(giver, nullptr);
        PedestrianScript& target = *MissionSpawnerHelper::Instance()->randomPerson;
        const auto tap = [](PedestrianScript& pedestrian) {
            engine::RayHit hit;
            hit.collider = pedestrian.Owner().Get<engine::Collider>();
            hit.point = pedestrian.Owner().Position();
            ItemInteraction::Instance()->InteractWithItem(hit);
        };
        tap(target);
        WalkTo(target.Owner().Position() + engine::Vec3(0, 0, 0.8f));
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(6);
        ASSERT_TRUE(giver->IsMissionComplete());

        PedestrianScript& tapped = isTarget ? target : *giver;
        EXPECT_TRUE(tapped.HasTalkTrigger());
        if (const Object* trigger = tapped.Owner().FindDescendant("TalkTrigger")) {
            EXPECT_FLOAT_EQ(trigger->Get<engine::Collider>()->Shape().size.x, 0);
        }
        const engine::Vec3 from = tapped.Owner().Position() + engine::Vec3(0, 0, 5);
        WalkTo(from);
        tap(tapped);
        test::StepSeconds(3);
        EXPECT_LT(glm::distance(Player().Position(), from), 0.5f) << "the player is not walked up";
        EXPECT_FALSE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
        EXPECT_FALSE(test::Shows("Pedestrian: \""));
        EXPECT_FALSE(test::Shows("Accept"));
    }
}

// The friend rides along in the friend's car; at the shops the friend speaks and the car stops, and the drive back to
// where the friend was picked up ends the trip and lets the friend out.
TEST_F(Missions, TheShoppingTripTalksAtTheShopsAndEndsBackWhereTheFriendWaited)
{
    EnterWithQuest("SimpleMission08");
    Object& friendsCar = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Player().Position() + engine::Vec3(4, 0, 0), 0);
    friendsCar.SetName("Car3_tovrenna");
    test::StepFrames(2);
    Accept();
    test::StepSeconds(5);
    EnterOrExitCar& cars = *EnterOrExitCar::Instance();
    ASSERT_TRUE(cars.IsDriving());
    ASSERT_EQ(cars.Car(), &friendsCar);
    auto* missions = MissionSpawnerHelper::Instance();
    ASSERT_TRUE(missions->missionCharacter);
    Object& friendsSpot = missions->missionCharacter->Owner();
    for (const Object* child : friendsSpot.Children())
        EXPECT_FALSE(child->IsActive());
    ASSERT_EQ(Destinations().size(), 1u);
    Object& shops = *Destinations()[0];
    EXPECT_LT(glm::distance(shops.Position(), engine::Vec3(-8, 0, 31.6f)), 0.01f);

    // Rolling into the shops' ring.
    auto* body = friendsCar.Get<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    friendsCar.SetPosition(shops.Position() + engine::Vec3(0, 0.3f, 0));
    body->SetVelocity({0, 0, 8});
    test::StepFrames(3);
    EXPECT_LT(glm::length(body->Velocity()), 2.f);
    EXPECT_TRUE(test::Shows("Found the perfect pair"));
    // Said to the player on foot, who is back in the car at once.
    Object& walker = *missions->PlayerObject;
    const Ref<engine::Quest> quest = walker.Get<engine::QuestJournal>()->First();
    EXPECT_EQ(quest->State(), engine::QuestState::Active);
    EXPECT_FALSE(walker.IsActive());
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(1.5f);
    EXPECT_FALSE(quest->IsSuccessful());

    // The way back.
    const auto wayBack = Destinations();
    ASSERT_EQ(wayBack.size(), 1u);
    EXPECT_LT(glm::distance(wayBack[0]->Position(), friendsSpot.Position()), 0.01f);
    const int64_t before = Money();
    friendsCar.SetPosition(wayBack[0]->Position() + engine::Vec3(0, 0.3f, 0));
    test::StepSeconds(2.5f);
    EXPECT_TRUE(quest->IsSuccessful());
    EXPECT_GE(Money() - before, 5000);
    EXPECT_LE(Money() - before, 5999);
    for (const Object* child : friendsSpot.Children())
        EXPECT_TRUE(child->IsActive());
}

TEST_F(Missions, ADropOffEnteredOnFootDuringTheCarTheftCountsNothing)
{
    EnterWithQuest("SimpleMission28");
    Accept();
    auto* missions = MissionSpawnerHelper::Instance();
    EXPECT_EQ(missions->missionCounter, 0);
    ASSERT_TRUE(missions->missionCharacter);
    for (const Object* child : missions->missionCharacter->Owner().Children())
        EXPECT_FALSE(child->IsActive());
    Object* dropOff = engine::Prefab::Spawn(MissionSpawnerHelper::AuraPath);
    dropOff->SetPosition(Player().Position() + engine::Vec3(0, 0, 12));
    test::StepFrames(2);
    const int64_t before = Money();
    WalkTo(dropOff->Position());
    test::StepSeconds(1);
    EXPECT_EQ(missions->missionCounter, 0);
    EXPECT_EQ(Money(), before);
}

// Three wanted cars, each driven to the drop-off once: 1000 a car, the count on the HUD, then the errand's reward.
TEST_F(Missions, EachWantedCarDeliveredCountsOnceAndTheLastEndsTheSeries)
{
    EnterWithQuest("SimpleMission28");
    Accept();
    EnterOrExitCar& cars = *EnterOrExitCar::Instance();
    ASSERT_FALSE(cars.CurrentCarToSteal().empty());
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    if (test::Shows("Player Movement")) {
        ASSERT_TRUE(test::TapText("OK"));
    }
    test::StepSeconds(0.5f);
    const Ref<engine::Quest> quest = Player().Get<engine::QuestJournal>()->First();
    const int64_t before = Money();
    std::vector<engine::Vec3> leftAt;
    for (int delivery = 1; delivery <= 3; ++delivery) {
        // Out of the last car and on foot again.
        for (int frame = 0; frame < 300 && !World::Find<PlayerCharacter>(); ++frame)
            test::StepFrames();
        ASSERT_NE(World::Find<PlayerCharacter>(), nullptr) << delivery;
        Object& car =
            *CarPrefabs::Spawn(cars.CurrentCarToSteal(), nullptr, engine::Vec3(14.f * delivery, 0, -28.6f), 0);
        // In, and at the wheel once the walk to the door is over.
        cars.EnterTheCar(car);
        test::StepSeconds(5);
        ASSERT_TRUE(cars.IsDriving()) << delivery;
        const std::vector<Object*> dropOffs =
            engine::World::FindByName("Stolen Cars Dropoff Spawner")->Get<engine::Spawner>()->Spawned();
        ASSERT_EQ(dropOffs.size(), 1u) << delivery;
        // Each car is left in a bay of its own, as the one before still stands in the last.
        for (const engine::Vec3 left : leftAt)
            EXPECT_GT(glm::distance(left, dropOffs[0]->Position()), 5) << delivery;
        leftAt.push_back(dropOffs[0]->Position());
        // The car's arrow points at this drop-off, and the distance on the HUD follows the car as it is driven.
        const TargetIndicator* arrow = car.GetInChildren<TargetIndicator>();
        ASSERT_NE(arrow, nullptr) << delivery;
        EXPECT_EQ(arrow->target.Get(), dropOffs[0]) << delivery;
        const engine::Widget distance = HUDScript::Instance()->Find("IndicatorDistanceText");
        for (const float away : {40.f, 20.f}) {
            car.SetPosition(dropOffs[0]->Position() + engine::Vec3(0, 0.3f, away));
            test::StepFrames(2);
            EXPECT_TRUE(distance.IsVisible()) << delivery;
            EXPECT_EQ(distance.Text(), fmt::format("Distance: {}m", static_cast<int>(away))) << delivery;
        }
        car.SetPosition(dropOffs[0]->Position());
        test::StepSeconds(1);
        EXPECT_EQ(MissionSpawnerHelper::Instance()->missionCounter, delivery);
        EXPECT_FALSE(cars.IsDriving());
        // The drop-off goes with the delivery, so the same car cannot count twice; the next car found opens it anew.
        EXPECT_TRUE(
            engine::World::FindByName("Stolen Cars Dropoff Spawner")->Get<engine::Spawner>()->Spawned().empty());
        if (delivery < 3) {
            EXPECT_EQ(HUDScript::Instance()->Find("QuestText").Text(), fmt::format("Stolen {}/3 Cars", delivery));
            // The next car is named, and 1,000 paid for this one.
            EXPECT_TRUE(test::Shows("Great! Here is your $1,000"));
            for (const char* answer : {"Ok", "OK"})
                if (test::Shows(answer) && test::TapText(answer))
                    test::StepSeconds(0.5f);
            test::StepSeconds(1.5f);
        }
    }
    test::StepSeconds(2);
    EXPECT_TRUE(quest->IsSuccessful());
    EXPECT_TRUE(cars.CurrentCarToSteal().empty());
    EXPECT_FALSE(HUDScript::Instance()->Find("QuestText").IsVisible());
    // Nothing is left to point at: no arrow, no distance.
    EXPECT_FALSE(HUDScript::Instance()->Find("IndicatorDistanceText").IsVisible());
    EXPECT_FALSE(Player().GetInChildren<TargetIndicator>()->IsShown());
    EXPECT_GE(Money() - before, 3000 + 5000);
    EXPECT_LE(Money() - before, 3000 + 5999);
}

// A tap on someone who offers an errand, a few steps off, switches on their talk and leaves the player where they
// stood; walking up to them opens the offer, and a child of five is offered one as an adult is.
TEST_F(Missions, ATapOnAGiverArmsTheTalkThatWalkingUpToThemOpens)
{
    for (const int age : {5, 25}) {
        SCOPED_TRACE(age);
        GivenLife(age);
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
        World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        PedestrianScript* giver = nullptr;
        for (int second = 0; second < 20 && !giver; ++second) {
            test::StepSeconds(1);
            giver = Giver();
        }
        ASSERT_NE(giver, nullptr);
        if (test::Shows("Player Movement")) {
            ASSERT_TRUE(test::TapText("OK"));
        }
        const engine::Vec3 at = giver->Owner().Position();
        WalkTo(at + engine::Vec3(0, 0, 3));
        ASSERT_FALSE(test::Shows("Accept"));
        engine::RayHit hit;
        hit.collider = giver->Owner().Get<engine::Collider>();
        hit.point = at;
        ItemInteraction::Instance()->InteractWithItem(hit);
        // The tap moves nobody: the player stays where they stood, and the talk waits for them to walk in.
        const engine::Vec3 stood = Player().Position();
        test::StepSeconds(3);
        EXPECT_FALSE(test::Shows("Accept"));
        EXPECT_LT(glm::distance(Player().Position(), stood), 0.2f);
        WalkTo(at);
        test::StepSeconds(1);
        EXPECT_TRUE(test::Shows("Accept"));
        EXPECT_TRUE(test::Shows("Decline"));
        // A passer-by's errand is offered under the giver's name "Pedestrian", whoever the passer-by is.
        EXPECT_TRUE(test::Shows("Pedestrian: \""));
    }
}

TEST_F(Missions, TheMessageFadesInHoldsAndGoesOnRealTimeAsATextAlone)
{
    EnterWithQuest("SimpleMission19");
    ASSERT_TRUE(test::TapText("Decline"));
    test::StepSeconds(1);
    const TextAnimator& animator = *World::Find<TextAnimator>();
    const engine::Widget line = HUDScript::Instance()->Find("MissionBannerText");
    // Nothing stands round the text: no card, no banner.
    EXPECT_FALSE(HUDScript::Instance()->Owner().Get<engine::Canvas>()->Root().Has("MissionBanner"));
    engine::MessageBus::Send("Start Spawner", "Somebody Else's Spawner");
    test::StepFrames();
    EXPECT_FALSE(line.IsVisible());
    engine::MessageBus::Send("Start Spawner", "Taxi Pickup Spawner");
    test::StepSeconds(0.5f);
    EXPECT_NEAR(animator.Alpha(), 0.5f, 0.1f);
    test::StepSeconds(0.7f);
    EXPECT_EQ(animator.Text(), "Pick up Passenger");
    EXPECT_TRUE(line.IsVisible());
    EXPECT_FLOAT_EQ(animator.Alpha(), 1);
    test::StepSeconds(1.7f);
    EXPECT_FALSE(line.IsVisible());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(QuestsList, AsksBeforeHandingAnErrandToTheTownWhichAChildOfThreeCannotVisit)
{
    GivenLife(3);
    QuestsListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    const auto* list = engine::World::Find<QuestsListView>();
    ASSERT_NE(list, nullptr);
    const auto offered = QuestServices::Instance().GetListOfAllQuests();
    ASSERT_EQ(list->Cells().size(), offered.size());
    EXPECT_TRUE(test::Shows("Food For Homeless"));
    EXPECT_TRUE(test::Shows("Find some food for the Homeless Man"));
    // The screen carries no heading of its own.
    EXPECT_FALSE(test::Shows("Quests"));

    ASSERT_TRUE(test::TapText("Food For Homeless"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to start this quest?"));
    ASSERT_TRUE(test::TapText("No"));
    test::StepSeconds(0.5f);
    EXPECT_FALSE(Globals().IS_COMING_FROM_QUESTS_LIST);
    EXPECT_NE(engine::World::Find<QuestsListView>(), nullptr);

    ASSERT_TRUE(test::TapText("Food For Homeless"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(Globals().IS_COMING_FROM_QUESTS_LIST);
    EXPECT_EQ(Globals().SELECTED_QUEST_ID, "SimpleMission09");
    EXPECT_TRUE(test::Shows("Age 4 Required"));
    EXPECT_EQ(engine::World::Find<QuestsListView>(), nullptr);
}

// The list's share button shares the picture over the main screen; opened over the town, with no main screen under
// it, it shares nothing.
TEST(QuestsList, SharesOnlyOverTheMainScreen)
{
    GivenLife(20);
    for (const bool isOverTheTown : {false, true}) {
        SCOPED_TRACE(isOverTheTown ? "over the town" : "over the main screen");
        if (isOverTheTown) {
            Globals().HAS_FINISHED_CITY_TUTORIAL = true;
            CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
            engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
            test::StepSeconds(3);
            ASSERT_EQ(MainScreenView::Instance(), nullptr);
        }
        int shares = 0;
        engine::SetLogSink([&](std::string_view line) { shares += line.find("sharedApp_") != std::string_view::npos; });
        QuestsListController().SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        ASSERT_NE(engine::World::Find<QuestsListView>(), nullptr);
        ASSERT_TRUE(test::Tap("Share"));
        test::StepFrames(5);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(shares, isOverTheTown ? 0 : 1);
        ASSERT_TRUE(test::Tap("Close"));
        test::StepSeconds(0.5f);
        EXPECT_EQ(engine::World::Find<QuestsListView>(), nullptr);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The outlaw menu's car theft goes straight to the town, where the first giver hands the series over.
TEST(CarTheftAction, OpensTheTownWithTheErrandHandedOver)
{
    GivenLife(20);
    InteractionIllegalWorkService().ExecuteInteraction_CarTheft();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(5);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::CityGeneralPrototypeScene);
    EXPECT_TRUE(test::Shows("Hot Wheels"));
    EXPECT_FALSE(Globals().IS_COMING_FROM_QUESTS_LIST);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
