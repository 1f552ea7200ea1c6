#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

TEST(PoliceChase, WithNoPoliceCarAnywhereNoChaseIsMarkedAsRunning)
{
    RHDGameController& chase = Object::Create("Chase").Add<RHDGameController>();
    chase.StartPoliceChase();
    EXPECT_FALSE(chase.gameStarted);
    chase.StartPoliceChaseIfPoliceCarIsInScene();
    EXPECT_FALSE(chase.gameStarted);
}

// A car is in sight when its box's bounds meet the main camera's view, even a box so large that none of its corners
// is on screen; behind the camera, or without a box, it is not.
TEST(PoliceChase, ACarIsSeenWhenItsBoxMeetsTheViewEvenWithEveryCornerOffScreen)
{
    Object& lens = Object::Create("Camera");
    lens.SetTag("MainCamera");
    lens.Add<engine::Camera>(engine::World::Root());
    lens.SetPosition({0, 20, 0});
    lens.SetRotation(engine::Euler(90, 0, 0));
    const auto car = [](Vec3 at, engine::ColliderShape shape) -> Object& {
        Object& made = Object::Create("PoliceCar");
        made.SetPosition(at);
        made.Add<engine::Collider>(shape);
        return made;
    };
    EXPECT_TRUE(RHDGameController::ICanSee(car({0, 0, 0}, engine::ColliderShape::Box({2, 1.5f, 4.5f}))));
    EXPECT_TRUE(RHDGameController::ICanSee(car({0, 0, 0}, engine::ColliderShape::Box({400, 1, 400}))));
    EXPECT_FALSE(RHDGameController::ICanSee(car({0, 40, 0}, engine::ColliderShape::Box({2, 1.5f, 4.5f}))));
    EXPECT_FALSE(RHDGameController::ICanSee(car({60, 0, 0}, engine::ColliderShape::Box({2, 1.5f, 4.5f}))));
    EXPECT_FALSE(RHDGameController::ICanSee(car({0, 0, 0}, engine::ColliderShape::Sphere(2))));
}

// The sides of the view are those of the picture that the main camera fills: a car far to one side is out of sight
// in a tall picture and in sight in a wide one.
TEST(PoliceChase, ACarToOneSideIsSeenOnlyInAPictureWideEnoughToShowIt)
{
    Object& lens = Object::Create("Camera");
    lens.SetTag("MainCamera");
    engine::Camera& camera = lens.Add<engine::Camera>(engine::World::Root());
    lens.SetPosition({0, 20, 0});
    lens.SetRotation(engine::Euler(90, 0, 0));
    Object& car = Object::Create("PoliceCar");
    car.SetPosition({15, 0, 0});
    car.Add<engine::Collider>(engine::ColliderShape::Box({2, 1.5f, 4.5f}));
    engine::Canvas& page = engine::Canvas::Spawn("Kit/Samples/Parts");
    const engine::Widget picture = page.Root();
    for (const auto& [width, height, seen] :
         std::vector<std::tuple<double, double, bool>>{{200, 800, false}, {1600, 400, true}}) {
        picture.Set("width", width).Set("height", height);
        camera.ShowIn(picture);
        test::StepFrames();
        EXPECT_EQ(RHDGameController::ICanSee(car), seen) << width << " x " << height;
    }
}

TEST(PoliceChase, WithoutATrafficPoliceCarTheSpareOneIsSetUpWhereItStands)
{
    RHDGameController& chase = Object::Create("Chase").Add<RHDGameController>();
    Object& spare = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, {0, 0.1f, 20}, 0);
    spare.SetActive(false);
    chase.backupPoliceCar = spare;
    chase.StartPoliceChase();
    EXPECT_TRUE(chase.gameStarted);
    EXPECT_EQ(spare.Name(), "PoliceCar_Chase");
    EXPECT_TRUE(spare.Get<VehicleCollisionHelper>()->isPoliceCar);
    EXPECT_FALSE(spare.IsActive());

    // Set up again, a car that has seen the player goes on knowing where the player is.
    spare.Get<RHDCar>()->policeHasDetectedPlayer = true;
    chase.gameStarted = false;
    chase.StartPoliceChase();
    EXPECT_TRUE(spare.Get<RHDCar>()->policeHasDetectedPlayer);
}

TEST(PoliceChase, APlayerWhoStaysOutOfReachForTwoMinutesShakesThePoliceOff)
{
    GivenLife(25);
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({600, 1, 600}));
    PlayerCharacter::Spawn(nullptr).Owner().SetPosition({0, 0, -250});
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    car.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    car.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    RHDCar& chaser = car.Add<RHDCar>();
    chaser.isPoliceCar = true;
    chaser.chaseOtherCars = false;
    chaser.policeHasDetectedPlayer = true;
    engine::Lifetime listener;
    std::vector<std::string> told;
    for (const char* ending : {RHDCar::PoliceChaseBusted, RHDCar::PoliceChaseEscaped})
        engine::MessageBus::Listen(listener, ending, ending,
                                   [&](const std::string& message, const std::string&) { told.push_back(message); });
    test::StepSeconds(100);
    EXPECT_TRUE(car.IsActive());
    test::StepSeconds(25);
    EXPECT_TRUE(chaser.HasEscaped());
    EXPECT_FALSE(car.IsActive());
    EXPECT_EQ(told, std::vector<std::string>{RHDCar::PoliceChaseEscaped});
}

// A chasing car sets out with no target unless the player object can itself chase; the first height check, a second
// on, makes the player its target.
TEST(PoliceChase, ACarSetsOutWithoutATargetUntilItsFirstHeightCheck)
{
    GivenLife(25);
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({600, 1, 600}));
    Object& player = PlayerCharacter::Spawn(nullptr).Owner();
    player.SetPosition({0, 0, -80});
    RHDGameController& chase = Object::Create("Chase").Add<RHDGameController>();
    chase.gameStarted = true;
    const auto chaser = [](Vec3 at) -> RHDCar& {
        Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, at, 0);
        RHDCar& made = car.Add<RHDCar>();
        made.isPoliceCar = true;
        made.chaseOtherCars = false;
        return made;
    };
    RHDCar& first = chaser(Vec3(0));
    test::StepFrames(2);
    EXPECT_FALSE(first.chaseTarget);
    test::StepSeconds(1.1f);
    EXPECT_EQ(first.chaseTarget.Get(), &player);

    RHDCar& own = player.Add<RHDCar>();
    own.chaseOtherCars = false;
    chase.playerObject = own;
    RHDCar& second = chaser({30, 0, 0});
    test::StepFrames(2);
    EXPECT_EQ(second.chaseTarget.Get(), &player);
}

TEST(PoliceChase, APoliceCarSetUpToChaseStartsOneOfTheChaseTunesASecondLater)
{
    Object::Create("Chase").Add<RHDGameController>();
    PoliceSoundsManager* sounds = engine::World::Find<PoliceSoundsManager>();
    ASSERT_TRUE(sounds);
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    car.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    car.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(sounds->Playing());
    test::StepSeconds(0.7f);
    ASSERT_TRUE(sounds->Playing());
    EXPECT_TRUE(sounds->Playing()->IsPlaying());
}

TEST(PoliceChase, TheUnboundScorePanelCountsEachSecondPausesTimeAndPaysItsScoreInAtTheEnd)
{
    RHDGameController& panel = Object::Create("Chase").Add<RHDGameController>();
    test::StepFrames(1);
    panel.StartGame();
    EXPECT_TRUE(panel.gameStarted);
    test::StepSeconds(3.5f);
    EXPECT_EQ(panel.score, 3); // the first point after a second, then one a second

    panel.Pause(true);
    EXPECT_TRUE(panel.isPaused);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    panel.Unpause();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);

    panel.ChangeScore(10);
    const int banked = engine::Preferences::GetInt(panel.moneyPreferenceKey);
    panel.scorePerSecond = 0;
    panel.GameOver(0.5f);
    EXPECT_TRUE(panel.isGameOver);
    const int score = panel.score;
    test::StepSeconds(0.3f);
    EXPECT_EQ(engine::Preferences::GetInt(panel.moneyPreferenceKey), banked);
    test::StepSeconds(0.4f);
    EXPECT_EQ(engine::Preferences::GetInt(panel.moneyPreferenceKey), banked + score);
}

const engine::Prefab ChaseRacer("Tests/ChaseRacer", [](Object& root) { root.Add<RHDCar>().SetEnabled(false); });

// The panel's game plays with a copy of the player's car tagged as the player's, and each change of the score shows
// the number and plays the score text's animation.
TEST(PoliceChase, TheScorePanelsGameTakesACopyOfThePlayersCarAndPopsItsScore)
{
    RHDGameController& panel = Object::Create("Chase").Add<RHDGameController>();
    Object& car = *engine::Prefab::Spawn("Tests/ChaseRacer", nullptr, Vec3(3, 0, 4));
    car.SetName("Racer");
    RHDCar& original = *car.Get<RHDCar>();
    panel.playerObject = original;
    panel.scorePerSecond = 0;
    const engine::Widget score = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    panel.scoreText = score;
    panel.scoreTextAnimation = [](engine::Widget text) {
        return engine::RealTween(1.3f, 1, 0.4f, engine::Ease::OutQuad,
                                 [text](float scale) { text.Set("scale", scale); });
    };
    const engine::Widget wheel = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    panel.steeringWheel = wheel;
    test::StepFrames(1);
    EXPECT_FALSE(wheel.IsVisible());

    panel.StartGame();
    // The on-screen wheel is a phone's or a tablet's; on a desktop it stays hidden.
    EXPECT_EQ(wheel.IsVisible(), engine::Window::IsHandheld());
    ASSERT_TRUE(panel.playerObject);
    EXPECT_NE(panel.playerObject.Get(), &original);
    EXPECT_EQ(panel.playerObject->Owner().Tag(), "Player");
    EXPECT_EQ(panel.playerObject->Owner().Name(), "Racer");
    EXPECT_EQ(panel.playerObject->Owner().Position(), Vec3(3, 0, 4));
    EXPECT_TRUE(car.IsActive()) << "the original stays where it stands";
    EXPECT_NE(car.Tag(), "Player");

    panel.ChangeScore(5);
    test::StepFrames(1);
    EXPECT_EQ(score.Text(), "5");
    EXPECT_GT(score.GetNumber("scale"), 1.1);
    test::StepSeconds(0.5f);
    EXPECT_DOUBLE_EQ(score.GetNumber("scale"), 1);
}

TEST(PoliceChase, SurrenderingIsAnArrestForTheftOrForDangerousDrivingWithItsOwnLine)
{
    EXPECT_EQ(PoliceOfficer::ArrestReason(true), "Car Theft");
    EXPECT_EQ(PoliceOfficer::ArrestReason(false), "Dangerous Driving");
    const auto life = GivenLife(25);
    PoliceOfficer::SurrenderToPolice(PoliceOfficer::ArrestReason(true));
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I got arrested by the cops for stealing a car. I had no choice but to surrender.");
    PoliceOfficer::SurrenderToPolice(PoliceOfficer::ArrestReason(false));
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I got arrested by cops for dangerous driving. I had no choice but to surrender.");
}

// A police car set up to chase as the town sets one up, on a road that its ground rays know.
struct ChaseRoad {
    RHDGameController* chase = nullptr;

    ChaseRoad()
    {
        GivenLife(25);
        // Walkable, as the town's ground is: an officer set on the player must stand on it.
        Object& walkable = Object::Create("Walkable");
        walkable.Add<engine::NavSurface>();
        Object& ground = Object::Create("road_Test", &walkable);
        ground.SetTag("Ground");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({600, 1, 600}));
        chase = &Object::Create("Chase").Add<RHDGameController>();
    }

    static RHDCar& PoliceCar(Vec3 at)
    {
        Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, at, 0);
        RHDCar& chaser = car.Add<RHDCar>();
        chaser.isPoliceCar = true;
        chaser.chaseOtherCars = false;
        return chaser;
    }
};

// A car that comes within reach of the player stops beside them and has seen them: within 20 of the player on foot,
// within 15 of the player at the wheel; a car farther off goes on.
TEST(PoliceChase, ACarStopsBesideThePlayerWithinTwentyOnFootAndFifteenAtTheWheel)
{
    struct Case {
        bool isDriving;
        float distance;
        bool stops;
    };
    for (const Case& each :
         {Case{false, 18, true}, Case{false, 22, false}, Case{true, 13, true}, Case{true, 17, false}}) {
        ChaseRoad road;
        Object& figure = PlayerCharacter::Spawn(nullptr).Owner();
        figure.SetPosition({each.distance, 0, 0});
        if (each.isDriving) {
            figure.SetPosition({0, 0, 300});
            Object& driven = *CarPrefabs::Spawn(CarPrefabs::Taxi, nullptr, {each.distance, 0, 0}, 0);
            if (auto* body = driven.Get<engine::RigidBody>())
                body->SetKinematic(false);
            PlayerVehicle::Set(&driven);
        }
        road.chase->gameStarted = true;
        RHDCar& chaser = road.PoliceCar(Vec3(0));
        // Standing where it was put, so that each sighting measures the distance set here.
        chaser.speed = 0;
        chaser.speedVariation = 0;
        test::StepSeconds(1.2f);
        EXPECT_NEAR(chaser.distance, each.distance, 0.2f) << each.distance;
        EXPECT_EQ(!chaser.IsEnabled(), each.stops) << each.isDriving << " " << each.distance;
        EXPECT_EQ(chaser.policeHasDetectedPlayer, each.stops) << each.isDriving << " " << each.distance;
        PlayerVehicle::Set(nullptr);
        test::Restart();
    }
}

// An officer set on the player must stand where people can walk; one who does not stays as it was.
TEST(PoliceChase, AnOfficerOffTheWalkableGroundIsNotSetOnThePlayer)
{
    for (const bool isWalkable : {true, false}) {
        GivenLife(25);
        Object& land = Object::Create("Land");
        if (isWalkable)
            land.Add<engine::NavSurface>();
        Object& ground = Object::Create("road_Test", &land);
        ground.SetTag("Ground");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({60, 1, 60}));
        Object& player = PlayerCharacter::Spawn(nullptr).Owner();
        player.SetPosition({0, 0, 8});
        PedestrianService& pool = Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
        pool.SpawnPoliceShooters();
        Object& officer = *pool.policeShooterAI;
        officer.SetActive(true);
        officer.SetPosition({0, 0, 0});
        test::StepFrames(2);
        officer.Get<ShootingAIScript>()->SetNewPoliceShooterAIsTarget(player);
        const CombatAgent& agent = *officer.Get<CombatAgent>();
        EXPECT_EQ(agent.behaviour == CombatBehaviour::Aggressive && agent.combatTarget.Get() == &player, isWalkable)
            << isWalkable;
        test::Restart();
    }
}

// When the player falls, the officers out in the town freeze where they stand; those still in the pool are left
// alone. While one of them is out, a death is the police's doing.
TEST(PoliceChase, ThePlayersFallFreezesTheOfficersOutInTheTown)
{
    GivenLife(25);
    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    auto& ragdoll = RagdollOnOff::Equip(player.Owner());
    PedestrianService& pool = Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
    pool.SpawnPoliceShooters();
    test::StepFrames(2);
    EXPECT_FALSE(ragdoll.IsPoliceChaseActive());
    Object& out = *pool.policeShooterAI;
    out.SetActive(true);
    test::StepFrames(2);
    EXPECT_TRUE(ragdoll.IsPoliceChaseActive());
    const auto animatorOf = [](Object& officer) { return officer.GetInChildren<engine::Animator>(); };
    ASSERT_TRUE(animatorOf(out) && animatorOf(*pool.policeShooterAI2));
    ASSERT_TRUE(animatorOf(out)->IsEnabled());

    ragdoll.RagdollModeOn();
    EXPECT_FALSE(animatorOf(out)->IsEnabled());
    EXPECT_TRUE(animatorOf(*pool.policeShooterAI2)->IsEnabled());
}

// An officer out in the town aims at the car the player gets into, and at the figure again once the player is out;
// the player's own car from home leaves them as they were. Beside the car the officer may meanwhile have begun an
// arrest, after a wait of its own draw: then it stands down and takes no new target until the player answers.
TEST(PoliceChase, OfficersOutInTheTownAimAtWhatThePlayerNowIs)
{
    int aimedAfter = 0;
    int arrested = 0;
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        ChaseRoad road;
        PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
        PedestrianService& pool = Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
        auto& cars = Object::Create("Cars").Add<EnterOrExitCar>();
        test::StepFrames(1);
        pool.SpawnPoliceShooters();
        Object& officer = *pool.policeShooterAI;
        officer.SetActive(true);
        officer.SetPosition({6, 0, 6});
        test::StepFrames(2);
        SharedRandom() = engine::Random(seed);
        const auto target = [&] { return officer.Get<CombatAgent>()->combatTarget.Get(); };

        Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {0, 0, 10}, 0);
        SetCarDriven(car, true);
        cars.EnterTheCar(car);
        EXPECT_EQ(target(), &car) << seed;
        test::StepSeconds(6);
        cars.ExitTheCar();
        if (PoliceOfficer::IsAnyArrestUnderWay()) {
            ++arrested;
            EXPECT_EQ(target(), nullptr) << seed;
        } else {
            ++aimedAfter;
            EXPECT_EQ(target(), &player.Owner()) << seed;
            test::StepSeconds(6);
            cars.isComingFromHouse = true;
            cars.EnterTheCar(car);
            EXPECT_EQ(target(), &player.Owner()) << seed;
        }
        test::Restart();
    }
    EXPECT_GT(aimedAfter, 0);
    EXPECT_GT(arrested, 0);
}

// Each car takes the first two of the pooled officers that can still fight, the third only in place of the first;
// stopped beside the player it lets them out a whole 4 to 7 steps to its right, and a moment later sets them on the
// player.
TEST(PoliceChase, ACarBesideThePlayerCallsOutTwoOfThePooledOfficersAndThenSetsThemOnThePlayer)
{
    for (const bool isFirstDown : {false, true}) {
        ChaseRoad road;
        // Out of the officers' line, so that none stands in another's way.
        Object& player = PlayerCharacter::Spawn(nullptr).Owner();
        player.SetPosition({-10, 0, 18});
        PedestrianService& pool = Object::Create("Pedestrians").Add<PedestrianService>(std::vector<Vec3>{});
        test::StepFrames(1);
        EXPECT_FALSE(pool.policeShooterAI) << "made only when a police car sets out";
        pool.SpawnPoliceShooters();
        ASSERT_TRUE(pool.policeShooterAI && pool.policeShooterAI2 && pool.policeShooterAI3);
        const std::array<Object*, 3> pooled = {pool.policeShooterAI.Get(), pool.policeShooterAI2.Get(),
                                               pool.policeShooterAI3.Get()};
        if (isFirstDown)
            pooled[0]->Get<CombatAgent>()->MarkDead();
        RHDCar& chaser = road.PoliceCar({-10, 0, 60});
        test::StepFrames(1);
        const std::array<Object*, 3> taken = {chaser.policeShooterAI.Get(), chaser.policeShooterAI2.Get(),
                                              chaser.policeShooterAI3.Get()};
        const std::array<Object*, 3> expected = isFirstDown ? std::array<Object*, 3>{nullptr, pooled[1], pooled[2]}
                                                            : std::array<Object*, 3>{pooled[0], pooled[1], nullptr};
        EXPECT_EQ(taken, expected) << isFirstDown;
        for (Object* officer : pooled)
            EXPECT_FALSE(officer->IsActive()) << "out of the scene until called";

        chaser.Owner().SetPosition({-10, 0, 0});
        std::vector<float> heights;
        for (Object* officer : taken)
            if (officer)
                heights.push_back(officer->Position().y);
        test::StepSeconds(3.02f);
        int index = 0;
        for (Object* officer : taken) {
            if (!officer)
                continue;
            ASSERT_TRUE(officer->IsActiveInScene()) << isFirstDown;
            const Vec3 offset = officer->Position() - chaser.Owner().Position();
            EXPECT_TRUE(offset.x >= 4 && offset.x <= 7 && offset.x == std::round(offset.x)) << offset.x;
            EXPECT_FLOAT_EQ(offset.z, 0);
            EXPECT_FLOAT_EQ(officer->Position().y, heights[index++]);
            EXPECT_FALSE(officer->Get<CombatAgent>()->combatTarget);
        }
        test::StepSeconds(0.15f);
        for (Object* officer : taken) {
            if (!officer)
                continue;
            EXPECT_EQ(officer->Get<CombatAgent>()->combatTarget.Get(), &player) << isFirstDown;
        }
        EXPECT_FALSE(pooled[0]->IsActive() && isFirstDown) << "a fallen officer stays down";
        test::Restart();
    }
}

TEST(PoliceChase, WhatTheObstacleRaysCountAndAnotherCarToChase)
{
    struct Case {
        const char* what;
        std::optional<engine::ColliderShape> own, child;
        bool counts;
    };
    const Case cases[] = {
        {"a box", engine::ColliderShape::Box(Vec3(1)), std::nullopt, true},
        {"a capsule", engine::ColliderShape::Capsule(0.3f, 1.8f), std::nullopt, true},
        {"a ball alone", engine::ColliderShape::Sphere(0.5f), std::nullopt, false},
        {"a box on a child", std::nullopt, engine::ColliderShape::Box(Vec3(1)), true},
        {"nothing solid", std::nullopt, std::nullopt, false},
    };
    for (const Case& test : cases) {
        Object& thing = Object::Create("Thing");
        if (test.own)
            thing.Add<engine::Collider>(*test.own);
        if (test.child)
            Object::Create("Part", &thing).Add<engine::Collider>(*test.child);
        EXPECT_EQ(RHDCar::HasColliders(thing), test.counts) << test.what;
    }

    ChaseRoad road;
    RHDCar& first = road.PoliceCar({0, 0, 0});
    RHDCar& second = road.PoliceCar({20, 0, 0});
    std::set<Object*> chosen;
    for (int draw = 0; draw < 40; ++draw) {
        first.ChooseTarget();
        chosen.insert(first.chaseTarget.Get());
    }
    EXPECT_EQ(chosen, (std::set<Object*>{&first.Owner(), &second.Owner()}));
}

// A police car set up to chase is the only mark left on the map, "Police" by name, until its chase ends.
TEST(PoliceChase, WhileAPoliceCarChasesTheMapShowsItAloneAndAfterwardsEverythingAgain)
{
    ChaseRoad road;
    auto& map =
        Object::Create("Map").Add<CityMinimap>(engine::Widget{}, std::vector<std::pair<engine::Vec2, engine::Vec2>>{});
    Object& errand = Object::Create("Errand");
    map.AddItem(errand, "mdi:star", {1, 1, 1, 1}, "Mission");
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
    helper.isPoliceCar = true;
    helper.SetupPoliceCar();
    const auto shown = [&] {
        std::map<std::string, bool> items;
        for (const CityMinimap::Tracked& item : map.Items())
            items[item.infoText] = item.isShown;
        return items;
    };
    EXPECT_EQ(shown(), (std::map<std::string, bool>{{"Mission", false}, {"Police", true}}));
    // A chasing car leaves its front trigger behind: it honks at no one.
    EXPECT_FALSE(car.FindDescendant("FrontTriggerHolder")->IsActive());
    helper.StopPoliceChase();
    EXPECT_FALSE(map.HasItem(car));
    EXPECT_FALSE(car.IsActive());
}

// A ram pauses every chasing car: for 1.75 s while the player stands or walks, for 0.5 s while the player's car is
// on the move. The 300th ram is the arrest, which lets the player go, and nothing counts after it.
TEST(PoliceChase, ARamPausesTheChaseAndTheThreeHundredthIsTheArrest)
{
    for (const bool isDriving : {false, true}) {
        ChaseRoad road;
        Object& player = PlayerCharacter::Spawn(nullptr).Owner();
        player.SetPosition({0, 0, 8});
        RHDCar& chaser = road.PoliceCar({0, 0, 0});
        road.chase->gameStarted = true;
        test::StepFrames(1);
        Object* target = &player;
        if (isDriving) {
            Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, Vec3(6, 0, 8), 0);
            SetCarDriven(car, true);
            EnterOrExitCar& cars = Object::Create("Cars").Add<EnterOrExitCar>();
            cars.isComingFromHouse = true;
            cars.EnterTheCar(car);
            car.Get<engine::RigidBody>()->SetVelocity({0, 0, 8});
            ASSERT_NE(car.Get<VehicleCollisionHelper>()->ReturnCarSpeed(), 0);
            chaser.chaseTarget = car;
            target = &car;
        }
        engine::RigidBody& body = *chaser.Owner().Get<engine::RigidBody>();
        const auto ram = [&] { body.Contacted.Raise(engine::Contact{.other = *target}); };
        ram();
        EXPECT_EQ(chaser.policeBustedCount, 1);
        EXPECT_FALSE(road.chase->gameStarted);
        const float pause = isDriving ? 0.5f : 1.75f;
        test::StepSeconds(pause - 0.1f);
        EXPECT_FALSE(road.chase->gameStarted) << isDriving;
        test::StepSeconds(0.2f);
        EXPECT_TRUE(road.chase->gameStarted) << isDriving;
        EXPECT_FALSE(body.IsKinematic());

        // Only a chase under way counts a ram.
        road.chase->gameStarted = false;
        ram();
        EXPECT_EQ(chaser.policeBustedCount, 1);
        road.chase->gameStarted = true;

        engine::Lifetime listener;
        int busted = 0;
        engine::MessageBus::Listen(listener, RHDCar::PoliceChaseBusted, RHDCar::PoliceChaseBusted,
                                   [&](const std::string&, const std::string&) { ++busted; });
        chaser.policeBustedCount = 298;
        ram();
        EXPECT_EQ(busted, 0) << "the 299th ram only pauses";
        test::StepSeconds(2);
        ram();
        EXPECT_EQ(chaser.policeBustedCount, 300);
        EXPECT_EQ(busted, 1);
        EXPECT_TRUE(body.IsKinematic());
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows("However, jail is closed for reconstruction. So we will let you go this time."));
        test::StepSeconds(3);
        EXPECT_FALSE(road.chase->gameStarted) << "the chase stays paused";
        road.chase->gameStarted = true;
        ram();
        EXPECT_EQ(chaser.policeBustedCount, 300);
        EXPECT_EQ(busted, 1);
        test::Restart();
    }
}

// While a chase runs a sliding car keeps to the road under it, and looks a metre ahead; a flat ground object spares
// it the rays.
TEST(PoliceChase, ASlidingCarSitsOnTheRoadUnderItUnlessAFlatGroundIsGiven)
{
    for (const bool isGroundGiven : {false, true}) {
        ChaseRoad road;
        PlayerCharacter::Spawn(nullptr).Owner().SetPosition({0, 0, 200});
        road.chase->gameStarted = true;
        if (isGroundGiven)
            road.chase->groundObject = Object::Create("FlatGround");
        RHDCar& chaser = road.PoliceCar({0, 3, 0});
        test::StepFrames(3);
        ASSERT_TRUE(chaser.IsSliding());
        if (isGroundGiven) {
            EXPECT_GT(chaser.Owner().Position().y, 2.9f);
        } else {
            // Within a centimetre, the precision of a ray on a road box hundreds of metres wide: where along it the
            // car stands after three frames follows its drawn speed.
            EXPECT_NEAR(chaser.Owner().Position().y, 0, 1e-2f);
            EXPECT_NEAR(glm::distance(chaser.forwardPoint, chaser.Owner().Position() + chaser.Owner().Forward()), 0,
                        1e-2f);
        }
        test::Restart();
    }
}

// A car that has seen the player drives under physics along the road up to them: the ground test leaves a body on
// its wheels alone, where setting it down every frame gave it a climbing speed and kept it where it was.
TEST(PoliceChase, ACarUnderPhysicsDrivesUpToThePlayerOnTheRoad)
{
    ChaseRoad road;
    PlayerCharacter::Spawn(nullptr).Owner().SetPosition({0, 0, 70});
    road.chase->gameStarted = true;
    Object& car = *CarPrefabs::Spawn(CarPrefabs::Police, nullptr, Vec3(0), 0);
    car.Get<VehicleCollisionHelper>()->isPoliceCar = true;
    car.Get<VehicleCollisionHelper>()->SetupPoliceCar();
    RHDCar& chaser = car.Add<RHDCar>();
    chaser.isPoliceCar = true;
    chaser.chaseOtherCars = false;
    chaser.policeHasDetectedPlayer = true;
    test::StepSeconds(2);
    ASSERT_FALSE(chaser.IsSliding());
    const engine::RigidBody& body = *car.Get<engine::RigidBody>();
    for (int second = 2; second < 8; ++second) {
        EXPECT_LT(std::abs(body.Velocity().y), 1) << second;
        EXPECT_NEAR(car.Position().y, 0, 0.1f) << second;
        test::StepSeconds(1);
    }
    EXPECT_GT(car.Position().z, 40);
    EXPECT_LT(chaser.distance, 30);
}

// A car a minute far from the player is put back near them, 20 to 49 along both ground axes, and always on the
// town's ground: by the road's far corner only the diagonal back into it is open.
TEST(PoliceChase, ACarLongFarOffIsPutBackNearThePlayerOnTheGround)
{
    ChaseRoad road;
    const Vec3 corner(285, 0, 285); // 15 from two edges of the road
    PlayerCharacter::Spawn(nullptr).Owner().SetPosition(corner);
    RHDCar& chaser = road.PoliceCar({0, 0, 0});
    test::StepFrames(1);
    chaser.SetEnabled(false); // it stands where it is while its checks go on
    test::StepSeconds(59.5f);
    EXPECT_EQ(chaser.Owner().Position().x, 0);
    test::StepSeconds(1);
    const Vec3 offset = corner - chaser.Owner().Position();
    EXPECT_GE(offset.x, 20);
    EXPECT_LE(offset.x, 49);
    EXPECT_EQ(offset.x, offset.z);
    EXPECT_EQ(chaser.policeStuckCounter, 0);
    test::StepSeconds(1);
    EXPECT_GT(chaser.Owner().Position().y, -0.5f) << "it stands on the road";
}

// The wreck and the reversing flag, which nothing in town uses: the wheels come off under the chassis and the car
// is gone within 0.8 seconds; reversing clears itself two seconds after it is asked to.
TEST(PoliceChase, AWreckedCarLosesItsWheelsAndGoesAndReversingClearsItselfLater)
{
    ChaseRoad road;
    RHDCar& chaser = road.PoliceCar({0, 0, 0});
    chaser.SetEnabled(false);
    Object& chassis = Object::Create("Chassis", &chaser.Owner());
    Object& wheel = Object::Create("Wheel", &chaser.Owner());
    chaser.chassis = chassis;
    chaser.wheels = {wheel};

    chaser.isReversing = true;
    chaser.DisableReversing();
    test::StepSeconds(1.9f);
    EXPECT_TRUE(chaser.isReversing);
    test::StepSeconds(0.2f);
    EXPECT_FALSE(chaser.isReversing);

    const Handle<Object> car = chaser.Owner();
    chaser.DelayedDie();
    EXPECT_EQ(wheel.Parent(), &chassis);
    EXPECT_EQ(chaser.targetPosition, -10.f * car->Forward());
    test::StepSeconds(0.9f);
    EXPECT_FALSE(car);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
