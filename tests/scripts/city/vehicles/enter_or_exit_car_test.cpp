#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/car_garage_home.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/town/town_builder.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/property/city_houses_manager.h"
#include "scripts/property/house_unit.h"
#include "scripts/property/records/vehicles.h"

#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include <map>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

struct Street {
    EnterOrExitCar* cars;
    PlayerCharacter* player;

    // In a scene of that name when one is given: a town's scene lets a limp figure stand up.
    explicit Street(const char* scene = nullptr, GenderType gender = GenderType::Male)
    {
        GivenLife(25, gender);
        if (scene) {
            engine::World::RegisterScene(scene, [] {});
            engine::World::LoadScene(scene);
            test::StepFrames();
        }
        Object& ground = Object::Create("road_Street");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({400, 1, 400}));
        player = &PlayerCharacter::Spawn(nullptr);
        cars = &Object::Create("Cars").Add<EnterOrExitCar>();
    }

    Object& Car(Vec3 at, bool inTraffic, std::string_view model = "Car3_tovrenna")
    {
        Object& car = *CarPrefabs::Spawn(model, nullptr, at, 0);
        if (inTraffic)
            car.Add<TrafficCar>(std::vector<Vec3>{at, at + Vec3(0, 0, 50)}, 1, 0.f);
        SetCarDriven(car, true);
        return car;
    }
};

TEST(EnterOrExitCar, TakingATrafficCarIsATheftWhileTheOwnCarFromHomeIsNot)
{
    Street street;
    Object& own = street.Car({10, 0, 0}, false);
    street.cars->isComingFromHouse = true;
    street.cars->EnterTheCar(own);
    EXPECT_FALSE(street.cars->DidPlayerStealCar());
    EXPECT_FALSE(street.cars->isComingFromHouse);
    EXPECT_TRUE(street.player->IsPlayerDrivingCar());
    EXPECT_EQ(&street.player->GetPlayerObject(), &own);

    Object& traffic = street.Car({-10, 0, 0}, true);
    street.cars->EnterTheCar(traffic);
    EXPECT_TRUE(street.cars->DidPlayerStealCar());
    EXPECT_TRUE(traffic.Get<VehicleCollisionHelper>()->isPersonThrownOut);
    test::StepFrames(1);
    EXPECT_EQ(traffic.Get<TrafficCar>(), nullptr);
    const Object* driver = engine::World::FindByName("PedestrianThrownOut");
    ASSERT_NE(driver, nullptr);
    const std::string driversLook = driver->Get<NPCCharacter>()->CharacterData->IdentityString();
    // The car left behind, of the same model, is driven no more.
    EXPECT_FALSE(own.Get<RVVehicleController>()->IsEnabled());

    test::StepSeconds(6);
    street.cars->ExitTheCar();
    EXPECT_FALSE(street.player->IsPlayerDrivingCar());
    EXPECT_EQ(&street.player->GetPlayerObject(), &street.player->Owner());
    EXPECT_TRUE(street.player->Owner().IsActive());
    EXPECT_LT(glm::distance(street.player->Owner().Position(), traffic.Position()), 4);

    // The driver, a stranger, is gone a while later, and the look made for him with him.
    engine::DataFolder::Flush();
    EXPECT_TRUE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(driversLook));
    test::StepSeconds(12);
    engine::DataFolder::Flush();
    EXPECT_EQ(engine::World::FindByName("PedestrianThrownOut"), nullptr);
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(driversLook));
}

// A stolen car sends the nearest police car after the player only in a town with errands, and only while none of
// them is under way: the car-theft errand takes cars without a chase.
TEST(EnterOrExitCar, TheNearestPoliceCarChasesAThiefOnlyWhileNoErrandRuns)
{
    const auto stealWith = [](int setUp) {
        Street street;
        RHDGameController& chase = Object::Create("Chase").Add<RHDGameController>();
        chase.backupPoliceCar = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, {0, 0, 80}, 0);
        if (setUp > 0) {
            auto& missions = Object::Create("Missions").Add<MissionSpawnerHelper>(MissionSpawnerHelper::Points{});
            if (setUp > 1) {
                missions.currentQuest = engine::Quest::Create("SimpleMission28");
                missions.currentQuest->SetState(setUp > 2 ? engine::QuestState::Successful
                                                          : engine::QuestState::Active);
            }
        }
        street.cars->EnterTheCar(street.Car({-10, 0, 0}, true));
        const bool isChased = chase.gameStarted;
        test::Restart();
        return isChased;
    };
    EXPECT_FALSE(stealWith(0)) << "no errands in this scene";
    EXPECT_TRUE(stealWith(1)) << "no errand in hand";
    EXPECT_FALSE(stealWith(2)) << "an errand under way";
    EXPECT_TRUE(stealWith(3)) << "the errand is won";
}

// The driver thrown out of a taken car is out of the car's way at first and can be knocked down once it has run off.
TEST(EnterOrExitCar, TheThrownOutDriverIsSolidOnlyOnceItHasRunOff)
{
    Street street;
    street.cars->EnterTheCar(street.Car({-10, 0, 0}, true));
    test::StepFrames(2);
    Object* driver = engine::World::FindByName("PedestrianThrownOut");
    ASSERT_NE(driver, nullptr);
    const engine::Collider* body = driver->Get<engine::Collider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsEnabled());
    test::StepSeconds(8);
    EXPECT_FALSE(body->IsEnabled());
    test::StepSeconds(1);
    EXPECT_TRUE(body->IsEnabled());
}

// Nobody gets in with a weapon drawn: the hand is empty once the figure is at the door.
TEST(EnterOrExitCar, GettingInEmptiesTheHand)
{
    Street street;
    street.player->Owner().Add<EquippedItemInHandManager>();
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterInventoryData()->SetItemInHand(ItemInHandType::PistolGlock);
    street.cars->EnterTheCar(street.Car({0, 0, 0}, false));
    test::StepSeconds(2);
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::Nothing);
}

// The driver's door swings open and shut as the player gets in; a car that turns while it swings closes it flush.
TEST(EnterOrExitCar, TheDoorClosesFlushEvenWhenTheCarTurnsWhileItSwings)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    auto& helper = *car.Get<VehicleCollisionHelper>();
    ASSERT_TRUE(helper.carDoor);
    const engine::Quat closed = helper.carDoor->LocalRotation();
    helper.OpenCloseDoor(true);
    test::StepSeconds(1.5f);
    EXPECT_GT(glm::degrees(glm::angle(helper.carDoor->LocalRotation() * glm::inverse(closed))), 60);
    test::StepSeconds(3.4f);
    for (int step = 0; step < 10; ++step) {
        car.SetRotation(engine::Euler(0, 9.f * step, 0));
        test::StepSeconds(0.1f);
    }
    test::StepSeconds(1);
    EXPECT_LT(glm::degrees(glm::angle(helper.carDoor->LocalRotation() * glm::inverse(closed))), 1);
}

TEST(EnterOrExitCar, OnlyACarOfTheTrafficCountsAsSomeoneElsesForTheHorn)
{
    Street street;
    Object& traffic = street.Car({0, 0, 0}, true);
    const VehicleFrontTrigger& front = *traffic.GetInChildren<VehicleFrontTrigger>();
    EXPECT_FALSE(front.IsPlayersCar());
    TrafficSystem::RemoveVehicle(*traffic.Get<TrafficCar>());
    test::StepFrames(1);
    EXPECT_TRUE(front.IsPlayersCar());
}

// A traffic car honks at the walking player only with its brake lights off; not at anyone else, and never when a
// quest's spawner made it.
TEST(EnterOrExitCar, ATrafficCarHonksOnlyAtThePlayerAndNeverWhenAQuestSpawnedIt)
{
    Street street;
    Object& walker = Object::Create("Player");
    Object& dog = Object::Create("Dog");
    Object& plain = street.Car({0, 0, 0}, true);
    Object& spawned = street.Car({10, 0, 0}, true);
    spawned.Add<engine::SpawnedMark>();
    test::StepFrames(1);
    VehicleFrontTrigger& front = *plain.GetInChildren<VehicleFrontTrigger>();
    VehicleFrontTrigger& questFront = *spawned.GetInChildren<VehicleFrontTrigger>();
    front.isBrakeLightsOn = questFront.isBrakeLightsOn = false;
    EXPECT_TRUE(front.ShouldHonkAt(walker));
    EXPECT_FALSE(front.ShouldHonkAt(dog));
    EXPECT_FALSE(questFront.ShouldHonkAt(walker));
    front.isBrakeLightsOn = true;
    EXPECT_FALSE(front.ShouldHonkAt(walker));
}

// The gear under the speed on the driving controls is the gearbox's own: it climbs as the car gathers speed.
TEST(EnterOrExitCar, TheControlsShowTheGearClimbingUnderGas)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    ASSERT_TRUE(street.cars->IsDriving());
    street.cars->DriveBtnClicked(true);
    const auto shown = [] {
        for (const engine::Canvas* canvas : engine::Canvas::Shown())
            if (canvas->Root().Has("GearText"))
                return canvas->Find("GearText").Text();
        return std::string();
    };
    std::vector<std::string> gears;
    for (int second = 0; second < 10; ++second) {
        test::StepSeconds(1);
        if (gears.empty() || gears.back() != shown())
            gears.push_back(shown());
    }
    street.cars->DriveBtnClicked(false);
    ASSERT_GE(gears.size(), 3u);
    EXPECT_EQ(std::vector(gears.begin(), gears.begin() + 3), (std::vector<std::string>{"1", "2", "3"}));
}

// At the wheel the town's camera rides 20 m behind the car and 25 m above it, looking at it through a lens of 70
// degrees; out of the car it is the walking camera again, with its own lens, and the next drive widens it once more.
TEST(EnterOrExitCar, TheCarCameraRidesHighBehindTheCarThroughItsWideLens)
{
    Street street;
    Object& follow = Object::Create("Follow Camera");
    follow.SetTag("FollowCamera");
    follow.Add<engine::FollowCamera>();
    engine::Camera& lens = Object::Create("Main Camera", &follow).Add<engine::Camera>(engine::World::Root());
    lens.fieldOfView = 42;
    Object& car = street.Car({30, 0, -20}, false);
    car.SetRotation(engine::Euler(0, 90, 0));
    for (int drive = 0; drive < 2; ++drive) {
        street.cars->isComingFromHouse = true;
        street.cars->EnterTheCar(car);
        test::StepFrames(3);
        const Vec3 offset = follow.Position() - car.Position();
        EXPECT_NEAR(offset.y, 25, 0.5f) << drive;
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 20, 0.5f) << drive;
        EXPECT_LT(glm::dot(engine::Normalized(Vec3(offset.x, 0, offset.z)), car.Forward()), -0.95f) << drive;
        EXPECT_GT(glm::dot(follow.Forward(), engine::Normalized(car.Position() - follow.Position())), 0.99f) << drive;
        EXPECT_FLOAT_EQ(lens.fieldOfView, 70) << drive;
        street.cars->ExitTheCar();
        test::StepSeconds(7);
        ASSERT_FALSE(street.cars->IsDriving());
        EXPECT_FLOAT_EQ(lens.fieldOfView, 42) << drive;
    }
}

// A wreck stays one: the player who gets out and into it again finds it frozen, without pedals, with the way out.
TEST(EnterOrExitCar, AWreckEnteredAgainStaysStillWithOnlyTheWayOut)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->isComingFromHouse = true;
    street.cars->EnterTheCar(car);
    test::StepFrames(2);
    const VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
    Object& wall = Object::Create("Wall");
    for (int bump = 0; bump < 12 && !helper.IsWrecked(); ++bump) {
        car.Get<engine::RigidBody>()->Contacted.Raise({wall, car.Position(), {0, 0, -1}, 8});
        test::StepSeconds(3.6f);
    }
    ASSERT_TRUE(helper.IsWrecked());
    street.cars->ExitTheCar();
    test::StepSeconds(7);
    ASSERT_FALSE(street.cars->IsDriving());

    SetCarDriven(car, true);
    street.cars->isComingFromHouse = true;
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    EXPECT_TRUE(car.Get<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(test::Shows("GAS"));
    EXPECT_TRUE(test::Tap("ExitCarBtn"));
}

TEST(EnterOrExitCar, APoliceOfficerPullsThePlayerOutWithoutTheWalk)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    // Shoved by a car before it got in, the figure had become a body that falls and rolls.
    engine::RigidBody& body = *street.player->Owner().Get<engine::RigidBody>();
    body.SetKinematic(false);
    street.cars->ExitPlayerFromCar();
    EXPECT_FALSE(street.player->IsPlayerDrivingCar());
    EXPECT_EQ(street.player->Owner().Position(), car.Get<VehicleCollisionHelper>()->carEntryExitPos->Position());
    EXPECT_TRUE(body.IsKinematic());
}

// A figure that lies limp two seconds after getting out stands up while the life has health left, and not after.
// Getting out starts in the driver's seat with the car held still, steps out to the door, and once the player is out
// the car is a body again that a push moves.
// Giving up the wheel does not stop a car's body: one left from beside it, with no seat to climb out of, and one left
// for another car are bodies that a push moves; a taxi held still for its fare stays still.
TEST(EnterOrExitCar, ACarGivenUpIsLeftTheBodyItWas)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    car.Get<VehicleCollisionHelper>()->carSittingPos = nullptr;
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    street.cars->ExitTheCar();
    test::StepFrames(2);
    EXPECT_FALSE(car.Get<engine::RigidBody>()->IsKinematic());

    Object& first = street.Car({10, 0, 0}, false);
    Object& second = street.Car({20, 0, 0}, false);
    street.cars->EnterTheCar(first);
    test::StepSeconds(6);
    street.cars->EnterTheCar(second);
    test::StepFrames(2);
    EXPECT_FALSE(first.Get<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(first.Get<RVVehicleController>()->IsEnabled());

    engine::MessageBus::Send("StopCar", "StopCar");
    test::StepFrames(2);
    EXPECT_TRUE(second.Get<engine::RigidBody>()->IsKinematic());
}

TEST(EnterOrExitCar, ACarLeftBehindHoldsStillWhileThePlayerClimbsOutAndThenCanBePushed)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    const VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    street.cars->ExitTheCar();
    Object& figure = street.player->Owner();
    EXPECT_LT(glm::distance(figure.Position(), helper.carSittingPos->Position()), 0.01f);
    EXPECT_TRUE(car.Get<engine::RigidBody>()->IsKinematic());
    test::StepSeconds(EnterOrExitCar::ExitStepSeconds + 0.1f);
    EXPECT_LT(glm::distance(figure.Position(), helper.carEntryExitPos->Position()), 0.01f);
    EXPECT_TRUE(car.Get<engine::RigidBody>()->IsKinematic()) << "still held while the figure stands at the door";

    test::StepSeconds(5.5f - EnterOrExitCar::ExitStepSeconds);
    auto& body = *car.Get<engine::RigidBody>();
    ASSERT_FALSE(body.IsKinematic());
    const Vec3 before = car.Position();
    body.AddImpulse(car.Forward() * body.Mass() * 3.f);
    test::StepSeconds(1);
    EXPECT_GT(glm::distance(before, car.Position()), 0.3f) << "a car nobody drives still gives way to a push";
}

// Led to the door, the figure has no body to bump the car with and no agent of its own; out again, it has its body.
TEST(EnterOrExitCar, TheFiguresBodyAndAgentAreOffForTheWalkInAndTheBodyBackOnceOut)
{
    Street street;
    Object& figure = street.player->Owner();
    auto* agent = figure.Get<engine::NavAgent>();
    if (!agent)
        agent = &figure.Add<engine::NavAgent>();
    const auto solid = [&] {
        int on = 0;
        for (const engine::Collider* collider : figure.GetAllInChildren<engine::Collider>())
            on += &collider->Owner() == &figure && !collider->IsTrigger() && collider->IsEnabled();
        return on;
    };
    ASSERT_GT(solid(), 0);
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    EXPECT_EQ(solid(), 0);
    EXPECT_FALSE(agent->IsEnabled());
    test::StepSeconds(6);
    street.cars->ExitTheCar();
    // Climbing out of the seat the body is off at first; the exit pose lets go of the figure 0.2 s in, as every pose
    // that leaves its object does, and that release gives the body back before the exit routine ends, though not the
    // agent of this man's figure.
    test::StepSeconds(0.1f);
    EXPECT_EQ(solid(), 0);
    test::StepSeconds(0.2f);
    EXPECT_EQ(solid(), 1);
    EXPECT_FALSE(agent->IsEnabled());
    test::StepSeconds(6);
    EXPECT_GT(solid(), 0);
}

// Getting out, a man's figure keeps its agent off until it walks again, from the seat through the whole climb out, and
// a woman's has it on; a man gets out by the seat whenever the car has one, a woman only when it has its door as well,
// and either is put four metres off the car otherwise, a man with his agent on, a woman with hers off.
TEST(EnterOrExitCar, AManAndAWomanGetOutOfTheCarEachTheirOwnWay)
{
    struct Case {
        GenderType gender;
        bool hasDoor, hasSeat;
        bool bySeat, agentOn;
    };
    for (const Case& c :
         {Case{GenderType::Male, true, true, true, false}, Case{GenderType::Female, true, true, true, true},
          Case{GenderType::Male, false, true, true, false}, Case{GenderType::Female, false, true, false, false},
          Case{GenderType::Male, true, false, false, true}, Case{GenderType::Female, true, false, false, false}}) {
        const std::string label = std::string(c.gender == GenderType::Male ? "man" : "woman") +
                                  (c.hasDoor ? " door" : " no door") + (c.hasSeat ? " seat" : " no seat");
        Street street(nullptr, c.gender);
        Object& figure = street.player->Owner();
        auto* agent = figure.Get<engine::NavAgent>();
        if (!agent)
            agent = &figure.Add<engine::NavAgent>();
        Object& car = street.Car({0, 0, 0}, false);
        VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
        const engine::Handle<Object> seat = helper.carSittingPos;
        if (!c.hasDoor)
            helper.carEntryExitPos = {};
        if (!c.hasSeat)
            helper.carSittingPos = {};
        street.cars->EnterTheCar(car);
        test::StepSeconds(6);
        street.cars->ExitTheCar();
        if (c.bySeat) {
            EXPECT_LT(glm::distance(figure.Position(), seat->Position()), 0.01f) << label;
            EXPECT_TRUE(car.Get<engine::RigidBody>()->IsKinematic()) << label;
        } else {
            EXPECT_LT(glm::distance(figure.Position(), car.Position() + Vec3(4, 0, 0)), 0.01f) << label;
        }
        for (const float step : {0.1f, 0.2f, 0.5f, 2.f, 2.5f}) {
            EXPECT_EQ(agent->IsEnabled(), c.agentOn) << label << " at " << step;
            test::StepSeconds(step);
        }
        test::Restart();
    }
}

// Once out of the seat the figure is switched off and on again, and walks and is posed again even if its animator was
// switched off before.
TEST(EnterOrExitCar, TheFigureIsRestartedAndWalksAgainOnceOutOfTheSeat)
{
    struct Restarts : engine::Component {
        int enabled = 0;
        void OnEnable() override { ++enabled; }
    };
    Street street;
    Object& figure = street.player->Owner();
    Mover* mover = figure.Get<Mover>();
    if (!mover)
        mover = &figure.Add<Mover>();
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    const engine::Animator* animator = figure.GetInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    mover->EnablePlayersMovement(false);
    EXPECT_FALSE(animator->IsEnabled());
    street.cars->ExitTheCar();
    const Restarts& restarts = figure.Add<Restarts>();
    const int before = restarts.enabled;
    test::StepSeconds(5.4f);
    EXPECT_EQ(restarts.enabled, before);
    EXPECT_FALSE(mover->IsEnabled());
    test::StepSeconds(0.2f);
    EXPECT_EQ(restarts.enabled, before + 1);
    EXPECT_TRUE(mover->IsEnabled());
    EXPECT_TRUE(animator->IsEnabled());
}

// A pinch under way as the player gets into a car ends with the figure still in its seat: the camera gives back
// the figure's poses, not its walk, which the car gives back when the player climbs out.
TEST(EnterOrExitCar, AZoomEndingWhileThePlayerGetsInLeavesTheWalkToTheCar)
{
    Street street("City_Street");
    Object& figure = street.player->Owner();
    Mover* mover = figure.Get<Mover>();
    if (!mover)
        mover = &figure.Add<Mover>();
    Object& camera = Object::Create("Follow Camera");
    camera.Add<engine::FollowCamera>();
    ScrollZoom& zoom = camera.Add<ScrollZoom>();
    test::StepFrames(1);
    const engine::Animator* animator = figure.GetInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(mover->IsEnabled());

    zoom.NewCameraDistance(2);
    EXPECT_FALSE(mover->IsEnabled());
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepFrames(2);
    zoom.EnablePlayerMovement(true);
    EXPECT_FALSE(mover->IsEnabled());
    EXPECT_TRUE(animator->IsEnabled());
    test::StepSeconds(6);
    EXPECT_FALSE(mover->IsEnabled());

    street.cars->ExitTheCar();
    test::StepSeconds(6);
    EXPECT_TRUE(mover->IsEnabled());
    // Once on foot again, the camera's hold is its own to give back.
    zoom.NewCameraDistance(-2);
    EXPECT_FALSE(mover->IsEnabled());
    zoom.EnablePlayerMovement(true);
    EXPECT_TRUE(mover->IsEnabled());
}

TEST(EnterOrExitCar, AFigureLyingLimpAfterGettingOutStandsUpWhileItHasHealth)
{
    for (const double health : {40.0, 0.0}) {
        Street street("City_Street");
        RagdollOnOff& ragdoll = RagdollOnOff::Equip(street.player->Owner());
        Object& car = street.Car({0, 0, 0}, false);
        street.cars->EnterTheCar(car);
        test::StepSeconds(6);
        street.cars->ExitTheCar();
        ragdoll.RagdollModeOn();
        CharacterService::GET_MainCharacterData()->CharacterStatsData()->SetHealth(health);
        test::StepSeconds(2.5f);
        EXPECT_EQ(ragdoll.isRagdollModeOn, health <= 0) << health;
        test::Restart();
    }
}

// The states the officers' figures play while the world runs for the given seconds.
std::set<std::string> OfficersPlay(float seconds)
{
    std::set<std::string> played;
    for (float stepped = 0; stepped < seconds; stepped += 0.1f) {
        test::StepSeconds(0.1f);
        for (const PoliceOfficer* officer : engine::World::FindAll<PoliceOfficer>())
            if (const auto* animation = officer->Owner().GetInChildren<CharacterAnimationManager>())
                if (const engine::Animator* animator = animation->GetAnimator().Get())
                    played.emplace(animator->CurrentState().name);
    }
    return played;
}

// The officers called out of a chasing car walk up to the player's car, and only beside it is the car stopped and
// the player pulled out; a thief who has driven off meanwhile is not stopped from afar. The seed starts the draws of
// the call-out, among them how long the officer waits before the arrest, and with it where the wait leaves them.
void CallOutThePolice(bool drivesOff, bool canWalk = false, uint64_t seed = 1)
{
    Street street;
    SharedRandom() = engine::Random(seed);
    if (canWalk)
        street.player->Owner().Add<Mover>().EnablePlayersMovement(false);
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    // Its officers get out a few steps to its right, beside the player's car.
    Object& police = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(-6, 0, 0), 0);
    police.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    police.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
    RHDCar& chaser = police.Add<RHDCar>();
    chaser.isPoliceCar = true;
    chaser.chaseOtherCars = false;
    const auto isOut = [] {
        return std::ranges::any_of(engine::World::FindAll<PoliceOfficer>(),
                                   [](const PoliceOfficer* officer) { return officer->Owner().IsActiveInScene(); });
    };
    for (int second = 0; second < 12 && !isOut(); ++second)
        test::StepSeconds(1);
    ASSERT_TRUE(isOut()) << "the police car called out its officers";
    if (drivesOff)
        car.SetPosition({0, 0, 120});
    const auto played = OfficersPlay(drivesOff ? 14 : 30);
    // Beside the car the officer opens its door, and stepped back takes aim.
    EXPECT_EQ(played.contains("Open Car Door"), !drivesOff) << "seed " << seed;
    EXPECT_EQ(played.contains("Weapon Pistol Aim"), !drivesOff) << "seed " << seed;
    EXPECT_EQ(car.Get<engine::RigidBody>()->IsKinematic(), !drivesOff) << "seed " << seed;
    EXPECT_EQ(test::Shows("You're going to be arrested"), !drivesOff) << "seed " << seed;
}

// Whatever the wait before the arrest, and so whether the officer is still walking or already stands at the door when
// it ends, the door opens before the officer's eyes.
TEST(EnterOrExitCar, APoliceOfficerBesideTheCarPullsThePlayerOut)
{
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        CallOutThePolice(false, false, seed);
        test::Restart();
    }
}

// Running from the officer: the player walks again, and the officer goes after the player.
TEST(EnterOrExitCar, AThiefWhoRunsFromTheArrestWalksAgainWithTheOfficerAfterThem)
{
    CallOutThePolice(false, true);
    PlayerCharacter* figure = engine::World::Find<PlayerCharacter>();
    ASSERT_TRUE(figure);
    EXPECT_FALSE(figure->Owner().Get<Mover>()->IsEnabled());
    ASSERT_TRUE(test::TapText("Run"));
    EXPECT_TRUE(figure->Owner().Get<Mover>()->IsEnabled());
    const auto officers = engine::World::FindAll<PoliceOfficer>();
    EXPECT_TRUE(std::ranges::any_of(officers, [&](const PoliceOfficer* officer) {
        const auto* agent = officer->Owner().Get<CombatAgent>();
        return agent && agent->behaviour == CombatBehaviour::Aggressive &&
               agent->combatTarget.Get() == &figure->Owner();
    }));
}

// While the warning waits for the answer no officer shoots: not one set on the car before, nor one that the chase or
// a fall would set on the player meanwhile. Running, the player has the arresting officer after them.
TEST(EnterOrExitCar, NoOfficerShootsWhileTheArrestWaitsForTheAnswer)
{
    Street street;
    street.player->Owner().Add<Mover>().EnablePlayersMovement(false);
    RagdollOnOff::Equip(street.player->Owner());
    const auto stats = CharacterService::GET_MainCharacterData()->CharacterStatsData();
    stats->SetHealth(100);
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    Object& police = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(-6, 0, 0), 0);
    police.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    police.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
    RHDCar& chaser = police.Add<RHDCar>();
    chaser.isPoliceCar = true;
    chaser.chaseOtherCars = false;
    for (int second = 0; second < 45 && !test::Shows("You're going to be arrested"); ++second)
        test::StepSeconds(1);
    ASSERT_TRUE(test::Shows("You're going to be arrested"));

    const auto officers = engine::World::FindAll<PoliceOfficer>();
    ASSERT_GE(officers.size(), 2u);
    Object& figure = street.player->Owner();
    for (const PoliceOfficer* officer : officers) {
        officer->Owner().Get<ShootingAIScript>()->SetNewPoliceShooterAIsTarget(figure, false);
        officer->Owner().Get<RagdollOnOff>()->EnableShooterAIsTarget();
    }
    test::StepSeconds(12);
    EXPECT_EQ(stats->Health(), 100);
    for (const PoliceOfficer* officer : officers)
        EXPECT_NE(officer->Owner().Get<CombatAgent>()->behaviour, CombatBehaviour::Aggressive);

    ASSERT_TRUE(test::TapText("Run"));
    EXPECT_TRUE(std::ranges::any_of(officers, [&](const PoliceOfficer* officer) {
        const auto* agent = officer->Owner().Get<CombatAgent>();
        return agent->behaviour == CombatBehaviour::Aggressive && agent->combatTarget.Get() == &figure;
    }));
}

// Sent without the door, an officer stops the car, stands a few steps off to one side and goes no further.
TEST(EnterOrExitCar, AnOfficerSentWithoutTheDoorStandsOffToOneSideAndPullsNobodyOut)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    PedestrianService& pool = Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
    pool.SpawnPoliceShooters();
    Object& officer = *pool.policeShooterAI;
    officer.SetActive(true);
    officer.SetPosition({-3, 0, 3});
    officer.Get<ShootingAIScript>()->RandomlyArrestPlayer(false);
    const auto played = OfficersPlay(30);
    EXPECT_TRUE(played.contains("Weapon Pistol Aim")) << "the officer aims at the driver";
    EXPECT_FALSE(played.contains("Open Car Door"));
    const VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
    EXPECT_TRUE(car.Get<engine::RigidBody>()->IsKinematic());
    EXPECT_FALSE(helper.isCarDoorOpen);
    EXPECT_FALSE(test::Shows("You're going to be arrested"));
    EXPECT_TRUE(street.player->IsPlayerDrivingCar());
    const float fromDoor = glm::distance(officer.Position(), helper.carEntryExitPos->Position());
    EXPECT_GT(fromDoor, 3 - 1.2f);
    EXPECT_LT(fromDoor, 8.1f + 1.2f);
}

TEST(EnterOrExitCar, ACarDrivenOffBeforeTheOfficerCameIsNotStoppedFromAfar)
{
    CallOutThePolice(true);
}

// The car controls' panel with the picture of the car wanted.
engine::Widget WantedCarPanel()
{
    for (const engine::Canvas* canvas : engine::World::FindAll<engine::Canvas>())
        if (canvas->Root().Has("StealCarHolder"))
            return canvas->Find("StealCarHolder");
    return {};
}

// A series asks for one car at a time by its picture, never twice, and each new series starts by asking to find one.
TEST(EnterOrExitCar, AStolenCarSeriesNamesEachCarOnceAndForgetsItsLastCarWhenItEnds)
{
    Street street;
    street.Car({0, 0, 40}, true, "Car1_tovrenna");
    const size_t catalogue = LoadJsonService().LoadJSON_Cars().size();
    street.cars->StartStealCarsMission();
    EXPECT_TRUE(test::Shows("Find this car to steal."));
    // The wanted car is shown large in the dialog.
    ConfirmDialogUI* dialog = engine::World::Find<ConfirmDialogUI>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Root().GetNumber("iconSize"), 50);
    const std::string first = street.cars->CurrentCarToSteal();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(street.cars->CarsLeftToSteal(), catalogue - 1);
    // The wanted car drives somewhere in town, whichever model the traffic had.
    const auto inTown = [](const std::string& model) {
        return std::ranges::any_of(TrafficSystem::AllVehicles(),
                                   [&](TrafficCar* car) { return engine::Contains(car->Owner().Name(), model); });
    };
    EXPECT_TRUE(inTown(first));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);

    std::set<std::string> asked{first};
    for (int delivery = 0; delivery < 4; ++delivery) {
        street.cars->GetNextCarToSteal();
        EXPECT_TRUE(test::Shows("Great! Here is your $1,000\n Now go and find the next car."));
        EXPECT_TRUE(asked.insert(street.cars->CurrentCarToSteal()).second) << "asked twice";
        EXPECT_TRUE(inTown(street.cars->CurrentCarToSteal()));
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("Ok"));
        test::StepSeconds(0.5f);
    }

    EXPECT_TRUE(WantedCarPanel().IsVisible());
    street.cars->HideStealCarHolder();
    EXPECT_FALSE(WantedCarPanel().IsVisible());
    EXPECT_TRUE(street.cars->CurrentCarToSteal().empty());
    street.cars->StartStealCarsMission();
    EXPECT_TRUE(test::Shows("Find this car to steal."));
    EXPECT_EQ(street.cars->CarsLeftToSteal(), catalogue - 1);
}

// Only the wanted model counts as found, and only while a series runs.
TEST(EnterOrExitCar, GettingIntoTheWantedModelMarksItAsThePlayersCar)
{
    Street street;
    street.cars->StartStealCarsMission();
    const std::string wanted = street.cars->CurrentCarToSteal();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    const std::string other = wanted == "Car1_tovrenna" ? "Car2_tovrenna" : "Car1_tovrenna";
    Object& wrong = street.Car({10, 0, 0}, false, other);
    street.cars->EnterTheCar(wrong);
    EXPECT_NE(wrong.Tag(), "Player");
    Object& right = street.Car({-10, 0, 0}, false, wanted);
    street.cars->EnterTheCar(right);
    EXPECT_EQ(right.Tag(), "Player");

    street.cars->HideStealCarHolder();
    Object& after = street.Car({-20, 0, 0}, false, wanted);
    street.cars->EnterTheCar(after);
    EXPECT_NE(after.Tag(), "Player") << "a finished series opens no drop-off";
}

// A car bought in town stands parked at once; one whose model is missing is only logged.
TEST(EnterOrExitCar, ABoughtCarIsParkedInTownAndOneWithoutAModelIsNot)
{
    Street street;
    const auto bought = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car7_tovrenna");
    CarGarageHome::PlaceBoughtCar(*bought);
    test::StepFrames(1);
    const Object* parked = engine::World::FindByName("Car7_tovrenna");
    ASSERT_NE(parked, nullptr);
    EXPECT_TRUE(parked->Get<engine::RigidBody>()->IsKinematic());
    EXPECT_LT(glm::distance(parked->Position(), street.player->Owner().Position()), 6);

    CarGarageHome::PlaceBoughtCar(*New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", "Car404_tovrenna"));
    test::StepFrames(1);
    EXPECT_EQ(engine::World::FindByName("Car404_tovrenna"), nullptr);
}

// A large house's garage shows the cars parked at it, each once and in the order they are owned, while spots are left;
// cars parked elsewhere are not there, and a small house shows none.
TEST(CarGarageHome, TheGarageShowsTheCarsParkedAtTheHouseOnItsSpots)
{
    const auto life = GivenLife(30);
    const auto own = [&](const char* model, int house) {
        const auto car = New<VehicleCar>("", "", "", 0, 0, 0, 0, 0, "", "", model);
        car->SetParkedAtHouseNumber(house);
        life->CharacterPropertyData()->AddToCarsDataList(car);
    };
    own("Car1_tovrenna", 5);
    own("Car2_tovrenna", 7);
    own("Car3_tovrenna", 3);
    own("Car4_tovrenna", 7);
    own("Car5_tovrenna", 7);
    own("Car6_tovrenna", 7);
    for (const auto& [kind, shown] : {std::pair{"House_7", 3}, std::pair{"House_3", 0}}) {
        Object& house = Object::Create("House");
        house.SetPosition({400, 0, 400});
        auto& garage = house.Add<CarGarageHome>();
        garage.isInCity = false;
        garage.houseSceneName = kind;
        for (int spot = 0; spot < 3; ++spot) {
            Object& place = Object::Create("ParkingSpot", &house);
            place.SetPosition({spot * 3.f, 0, 0});
            garage.parkingSpots.emplace_back(place);
        }
        garage.ParkCarsPerHouse(7);
        test::StepFrames(1);
        std::vector<std::string> parked;
        for (const Object* car : house.Children())
            if (car->Tag() == "ItemCar") {
                EXPECT_LT(glm::distance(car->Position(), garage.parkingSpots.at(parked.size())->Position()), 1e-3f);
                parked.push_back(car->Name());
            }
        if (shown)
            EXPECT_EQ(parked, (std::vector<std::string>{"Car2_tovrenna", "Car4_tovrenna", "Car5_tovrenna"}));
        else
            EXPECT_TRUE(parked.empty()) << kind;
        house.Destroy();
        test::StepFrames(1);
    }
}

// Only the town's copy takes a car out: asked of a house's garage, the drive's hand-over is left for the town.
TEST(CarGarageHome, AHousesGarageLeavesTheDriveForTheTown)
{
    GivenLife(30);
    auto& garage = Object::Create("House").Add<CarGarageHome>();
    garage.isInCity = false;
    Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
    Globals().HOUSE_CAR_PREFAB_NAME = "Car2_tovrenna";
    garage.TakeOutCarFromGarageForADrive();
    EXPECT_TRUE(Globals().IS_DRIVING_CAR_FROM_HOUSE);
    Globals().IS_DRIVING_CAR_FROM_HOUSE = false;
}

// The player is put at the cached entrance point of the building with the home's number, and the building's mark of
// home comes on the map; a number of no building, or of a building the town lacks, does nothing.
TEST(CarGarageHome, ThePlayerIsPutAtTheEntranceOfTheHomesBuilding)
{
    Street street;
    Object& flats = Object::Create("Flats");
    flats.SetPosition({40, 0, 0});
    for (const char* child : {"MapLocationPointer", "EntrancePoint", "CarSpawnPoint"})
        Object::Create(child, &flats);
    flats.Children()[1]->SetPosition({32, 0, 0});
    flats.Add<HomeMapMarker>().SetEnabled(false);
    auto& houses = Object::Create("Homes").Add<CityHousesManager>();
    houses.houseApartmentsObj_6_10 = flats;
    test::StepFrames(1);
    flats.Children()[1]->SetPosition({0, 0, 0});
    auto& map =
        Object::Create("Map").Add<CityMinimap>(engine::Widget{}, std::vector<std::pair<engine::Vec2, engine::Vec2>>{});

    Object& figure = street.player->Owner();
    figure.SetPosition({0, 0, 5});
    for (const int elsewhere : {57, 11}) {
        houses.SpawnMainCharacterNearHouse(elsewhere, figure);
        EXPECT_EQ(figure.Position(), Vec3(0, 0, 5)) << elsewhere << ": no building, or none in the town";
    }
    EXPECT_FALSE(map.HasItem(flats));
    houses.SpawnMainCharacterNearHouse(7, figure);
    EXPECT_LT(glm::distance(figure.Position(), Vec3(32, 0, 0)), 1e-3f) << "the entrance as it stood at the start";
    EXPECT_TRUE(map.HasItem(flats));
}

// Every number that a home of the city is given, the flats of 1 to 56, 502 to 505 and 700 to 703 and the large
// houses 101 to 103, stands on one building of the town, where a car parked there is set down.
TEST(CarGarageHome, EveryHomesNumberHasItsBuildingInTheTown)
{
    Object& root = Object::Create("Town");
    BuildTown(root);
    test::StepFrames(1);
    const CityHousesManager& houses = *CityHousesManager::Instance();
    std::vector<int> numbers;
    for (int number = 1; number <= 56; ++number)
        numbers.push_back(number);
    numbers.insert(numbers.end(), {101, 102, 103, 502, 503, 504, 505, 700, 701, 702, 703});
    std::map<int, int> buildings;
    for (const HouseUnit* unit : engine::World::FindAll<HouseUnit>())
        for (const int number : unit->houseNumbers)
            ++buildings[number];
    for (const int number : numbers) {
        EXPECT_EQ(buildings[number], 1) << number;
        const auto [position, rotation] = houses.SpawnCarNearHouse(number);
        EXPECT_GT(glm::length(position), 20.f) << number << " is set down by its building, not at the street's kerb";
    }
    EXPECT_EQ(buildings.size(), numbers.size()) << "no building carries a number that no home is given";
    const auto large = [](int number) {
        for (const HouseUnit* unit : engine::World::FindAll<HouseUnit>())
            if (unit->houseNumbers == std::vector<int>{number})
                return unit->apartmentType == HouseUnit::ApartmentType::House;
        return false;
    };
    EXPECT_TRUE(large(101) && large(102) && large(103));
}

// A car parked at a house is set down at the car spawn point, child 2, of that house's building, and the player at
// its entrance point, child 1 and child 3 of the large house 101: both on the building's side towards the middle of
// the town, the car in the street three metres beyond the player, along the kerb. A number no building holds gives the
// origin and four zeros.
TEST(CarGarageHome, ACarAndThePlayerStandAtTheMarkersOfTheHomesBuilding)
{
    Object& root = Object::Create("Town");
    BuildTown(root);
    test::StepFrames(1);
    CityHousesManager& houses = *CityHousesManager::Instance();
    struct Case {
        int number;
        Handle<Object> CityHousesManager::*building;
        size_t entrance;
    };
    using M = CityHousesManager;
    for (const Case& home :
         {Case{101, &M::houseObj_101, 3}, Case{102, &M::houseObj_102, 1}, Case{3, &M::houseApartmentsObj_1_5, 1},
          Case{21, &M::houseApartmentsObj_20_22, 1}, Case{503, &M::houseApartmentsObj_502_503, 1},
          Case{701, &M::houseApartmentsObj_700_701, 1}, Case{703, &M::houseApartmentsObj_702_703, 1}}) {
        SCOPED_TRACE(home.number);
        const Object& building = *(houses.*home.building);
        const Object& spawn = *building.Children().at(2);
        const auto [position, rotation] = houses.SpawnCarNearHouse(home.number);
        EXPECT_EQ(position, spawn.Position());
        EXPECT_EQ(rotation, spawn.Rotation());

        Object& figure = Object::Create("Figure");
        houses.SpawnMainCharacterNearHouse(home.number, figure);
        EXPECT_EQ(figure.Position(), building.Children().at(home.entrance)->Position());
        const Vec3 units = building.GetInParents<HouseUnit>()->Owner().Position();
        const Vec3 inward = engine::Normalized(Vec3(-units.x, 0, -units.z));
        EXPECT_LT(glm::distance(figure.Position(), units + inward * 8.f), 1e-3f);
        EXPECT_LT(glm::distance(position, figure.Position() + inward * 3.f), 1e-3f);
        EXPECT_LT(std::abs(glm::dot(rotation * engine::Axis::Forward, inward)), 1e-4f) << "along the kerb";
        figure.Destroy();
    }
    const auto [nowhere, none] = houses.SpawnCarNearHouse(57);
    EXPECT_EQ(nowhere, Vec3(0));
    EXPECT_EQ(none, engine::Quat(0, 0, 0, 0));
}

// The way out of a car from home can be hidden after a while of real time, the game's own time scale aside.
TEST(CarGarageHome, TheWayOutOfTheCarIsHiddenAfterItsSeconds)
{
    Street street;
    street.cars->isComingFromHouse = true;
    street.cars->EnterTheCar(street.Car({0, 0, 0}, false));
    test::StepFrames(1);
    const engine::Widget exit = street.cars->Owner().GetInChildren<engine::Canvas>()->Find("ExitCarBtn");
    ASSERT_TRUE(exit.IsVisible());
    engine::Clock::SetTimeScale(0.25f);
    street.cars->StartRoutine(CarGarageHome::HideExitCarButton(1));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(exit.IsVisible());
    test::StepSeconds(0.6f);
    EXPECT_FALSE(exit.IsVisible());
    engine::Clock::SetTimeScale(1);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
