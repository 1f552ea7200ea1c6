#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/race/rv_advance_vehicle_ai.h"
#include "scripts/city/vehicles/race/rv_nitro.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/race/rv_race.h"
#include "scripts/city/vehicles/race_track.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A straight chain of nodes 20 apart along +z, closed or open.
RVAIPath_Single& Path(int count, bool closed)
{
    Object& root = Object::Create("Path");
    RVAIPath_Single& path = root.Add<RVAIPath_Single>();
    path.Merg = closed;
    path.Raduis = 4;
    for (int index = 0; index < count; ++index)
        path.AddNode({0, 1, 20.f * static_cast<float>(index)});
    path.LinkNodes();
    test::StepFrames(1);
    return path;
}

Object& Ground()
{
    Object& ground = Object::Create("road_Test");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({2000, 1, 2000}));
    return ground;
}

TEST(RacePath, NodesAreNumberedWorthFiftyThenAHundredEachAndAClosedChainLeadsBackToTheFirst)
{
    const RVAIPath_Single& path = Path(12, true);
    const auto node = [&](size_t index) { return path.nodes.at(index)->Get<RVShowForwardDirection>(); };
    const std::pair<size_t, float> values[] = {{0, 50}, {1, 100}, {9, 900}, {11, 1100}};
    for (const auto& [index, value] : values) {
        EXPECT_EQ(node(index)->PointValue, value) << index;
        EXPECT_EQ(node(index)->IDNumber, static_cast<int>(index) + 1);
    }
    EXPECT_EQ(node(11)->NextNode.Get(), path.nodes.front().Get());
    EXPECT_EQ(path.nodes.at(3)->Get<engine::Collider>()->Shape().size.x, 8) << "the path's radius";
    EXPECT_FALSE(Path(3, false).nodes.back()->Get<RVShowForwardDirection>()->NextNode);
}

// Each node's guide line runs back to the node before it; the first's to the last on a closed path and to itself on an
// open one, while a plain list joins its first to its last, or to the origin when it has one point.
TEST(RacePath, GuideLinesJoinEachNodeToTheOneBeforeIt)
{
    const auto ends = [](const std::vector<PathLink>& links) {
        std::vector<std::pair<float, float>> zs;
        for (const auto& [from, to] : links)
            zs.emplace_back(from.z, to.z);
        return zs;
    };
    using Ends = std::vector<std::pair<float, float>>;
    EXPECT_EQ(ends(PathLinks(Path(3, true).nodes, true)), (Ends{{0, 40}, {20, 0}, {40, 20}}));
    EXPECT_EQ(ends(PathLinks(Path(3, false).nodes, false)), (Ends{{0, 0}, {20, 0}, {40, 20}}));

    Object& list = Object::Create("List");
    RVPath& plain = list.Add<RVPath>();
    Object::Create("Only", &list).SetPosition({0, 0, 5});
    plain.Rebuild();
    EXPECT_EQ(ends(PlainPathLinks(plain.nodes)), (Ends{{5, 0}}));
    Object::Create("Second", &list).SetPosition({0, 0, 9});
    plain.Rebuild();
    EXPECT_EQ(plain.nodes.size(), 2u) << "the guides are no point of the list";
    EXPECT_EQ(ends(PlainPathLinks(plain.nodes)), (Ends{{5, 9}, {9, 5}}));
}

// The guides and each node's arrow, halfway to the next node, show only while the path is debugged.
TEST(RacePath, TheGuidesAndArrowsShowOnlyWhileDebuggingAndEachArrowStandsHalfwayToTheNextNode)
{
    RVAIPath_Single& path = Path(3, false);
    Object* guides = PathGuides(path.Owner());
    ASSERT_TRUE(guides);
    const RVShowForwardDirection& first = *path.nodes.front()->Get<RVShowForwardDirection>();
    EXPECT_NEAR(first.mesh->Position().z, 10, 1e-3f);
    EXPECT_NEAR(first.mesh->Position().x, 0, 1e-3f);
    EXPECT_FALSE(guides->Get<engine::MeshRenderer>()->IsEnabled());
    EXPECT_FALSE(first.mesh->Get<engine::MeshRenderer>()->IsEnabled());
    path.DebugMode = true;
    test::StepFrames(1);
    EXPECT_TRUE(guides->Get<engine::MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(first.mesh->Get<engine::MeshRenderer>()->IsEnabled());
    path.LinkNodes();
    int count = 0;
    for (const Object* child : path.Owner().Children())
        count += child->Name() == "Guides";
    EXPECT_EQ(count, 1);
}

// The agent's lap needs the lap node after at least RequiredIndexAmount other entries.
TEST(RaceAgent, TheLapNodeCountsALapOnlyAfterAWholeRound)
{
    const RVAIPath_Single& path = Path(12, true);
    std::vector<Object*> nodes;
    for (const Handle<Object>& node : path.nodes)
        nodes.push_back(node.Get());
    nodes.back()->Get<RVShowForwardDirection>()->LapCounter = true;

    Object& car = Object::Create("Car");
    RVSmartRaceAgent& agent = car.Add<RVSmartRaceAgent>();
    agent.LapModifier = 1100;
    for (Object* node : nodes)
        agent.OnNodeEntered(*node);
    EXPECT_EQ(agent.CurrentLap, 2);
    EXPECT_EQ(agent.LapModifier, 2200);
    EXPECT_EQ(agent.CheckPointTransform.Get(), nodes.front());

    // Running back and forth over the line without a round counts nothing.
    for (int pass = 0; pass < 5; ++pass) {
        agent.OnNodeEntered(*nodes.front());
        agent.OnNodeEntered(*nodes.back());
    }
    EXPECT_EQ(agent.CurrentLap, 2);

    const RVAIPath_Single& shortPath = Path(10, true);
    shortPath.nodes.back()->Get<RVShowForwardDirection>()->LapCounter = true;
    RVSmartRaceAgent& other = Object::Create("Other").Add<RVSmartRaceAgent>();
    for (int round = 0; round < 3; ++round)
        for (const Handle<Object>& node : shortPath.nodes)
            other.OnNodeEntered(*node);
    EXPECT_EQ(other.CurrentLap, 1) << "a chain of ten never counts a lap";
}

struct Race {
    RV_New_RaceManager* manager;
    RVSmartRaceAgent* player;
    std::vector<RVSmartRaceAgent*> others;

    explicit Race(int opponents)
    {
        const RVAIPath_Single& path = Path(12, true);
        Object& track = Object::Create("Track");
        manager = &track.Add<RV_New_RaceManager>();
        manager->PathParent = path.Owner();
        Object& car = Object::Create("PlayerCar");
        player = &car.Add<RVSmartRaceAgent>();
        car.Add<RVGearShift>();
        manager->Player = car;
        for (int index = 0; index < opponents; ++index) {
            Object& rival = Object::Create("Rival", &track);
            rival.SetPosition({10.f + static_cast<float>(index), 0, -50});
            others.push_back(&rival.Add<RVSmartRaceAgent>());
            manager->AIvehicle.emplace_back(rival);
        }
        manager->Prepare();
        manager->PositionText = manager->LapText = engine::Widget();
    }
};

TEST(RaceManager, RanksThePlayerByProgressAndThenByTheDistanceToTheNextNode)
{
    Race race(3);
    const std::vector<Handle<Object>>& nodes = race.manager->TargetNodes;
    EXPECT_TRUE(nodes.back()->Get<RVShowForwardDirection>()->LapCounter);
    EXPECT_EQ(race.player->LapModifier, 1100);
    // Each heads for a node; the player is 10 short of its node along its way, the second rival 5.
    const std::tuple<RVSmartRaceAgent*, size_t, float> field[] = {
        {race.player, 5, 90}, {race.others[0], 6, 0}, {race.others[1], 5, 95}, {race.others[2], 4, 0}};
    for (const auto& [agent, node, z] : field) {
        agent->CheckPointTransform = nodes.at(node);
        agent->Owner().SetPosition({0, 1, z});
    }
    test::StepFrames(1);
    EXPECT_EQ(race.manager->GetPlayerPosition(), 3);
    EXPECT_EQ(race.manager->VehiclesBehind.size(), 1u);
}

// The result goes by the place: the default race's winner did well, and a fifth place is told to try again.
TEST(RaceManager, AfterTheLastLapTheCarIsParkedAndTheResultFollowsThePlace)
{
    for (const auto& [ahead, word] : {std::pair{0, "Welldone"}, {2, "Welldone"}, {4, "TryAgain"}}) {
        test::Restart();
        Race race(5);
        race.player->CurrentLap = race.manager->MaxLap + 1;
        for (int index = 0; index < 5; ++index)
            race.others[static_cast<size_t>(index)]->CurrentLap = index < ahead ? 9 : 0;
        test::StepFrames(2);
        EXPECT_TRUE(race.manager->OneCheck);
        EXPECT_TRUE(race.player->Owner().Get<RVGearShift>()->isparking);
        EXPECT_EQ(race.manager->GetPlayerPosition(), ahead + 1);
    }
}

// Once the race is over, R starts the race scene again in the frame it is pressed.
TEST(RaceManager, AfterTheRaceRStartsItAgainAtOnce)
{
    Race race(1);
    int builds = 0;
    engine::World::RegisterScene(race.manager->SceneName, [&builds] { ++builds; });
    race.player->CurrentLap = race.manager->MaxLap + 1;
    test::StepFrames(2);
    ASSERT_TRUE(race.manager->OneCheck);
    DrivingInput::SetKey('R', true);
    test::StepFrames(1);
    DrivingInput::SetKey('R', false);
    test::StepFrames(2);
    EXPECT_EQ(builds, 1);
}

TEST(RaceAgent, ACarOnItsSideIsPutBackAtItsLastNodeAfterFiveSeconds)
{
    Object& car = Object::Create("Car");
    RVSmartRaceAgent& agent = car.Add<RVSmartRaceAgent>();
    agent.LastCheckPointPosition = {5, 0, 40};
    car.SetPosition({30, 0, 0});
    car.SetRotation(engine::Euler(0, 0, 90));
    test::StepSeconds(4.5f);
    EXPECT_EQ(car.Position(), Vec3(30, 0, 0));
    test::StepSeconds(1);
    EXPECT_EQ(car.Position(), Vec3(5, 0.5f, 40));
    EXPECT_FALSE(agent.Reset);
}

TEST(RaceFlags, ACarUpsideDownForMoreThanFiveSecondsIsFlaggedAndTurningBackStartsTheWaitAgain)
{
    Object& car = Object::Create("Car");
    RVAIRaceManager& race = car.Add<RVAIRaceManager>();
    car.SetRotation(engine::Euler(180, 0, 0));
    test::StepSeconds(4);
    car.SetRotation(engine::NoRotation);
    test::StepSeconds(0.5f);
    car.SetRotation(engine::Euler(180, 0, 0));
    test::StepSeconds(4);
    EXPECT_FALSE(race.Reset);
    test::StepSeconds(1.5f);
    EXPECT_TRUE(race.Reset);
}

// The start and finish line of the older race, and one car whose lap it keeps.
struct LapLine {
    explicit LapLine(const char* tag)
        : controller(Object::Create("Line").Add<RVRaceController>()), car(Object::Create("Car")),
          race(car.Add<RVAIRaceManager>())
    {
        car.SetTag(tag);
        controller.PlayerCar = race;
    }

    RVRaceController& controller;
    Object& car;
    RVAIRaceManager& race;
};

TEST(RaceController, GrantsALapOnlyToACarThatLeftTheLineAndIsBelowTheLastLap)
{
    auto [controller, car, race] = LapLine("AICar");
    controller.OnTriggerEnter(car);
    EXPECT_FALSE(race.add_current_lap) << "still on the grid";
    race.StartCount = true;
    race.currentlap = 3;
    controller.OnTriggerEnter(car);
    EXPECT_FALSE(race.add_current_lap) << "on its last lap";
    race.currentlap = 2;
    // A part of the car with an object of its own, as its front trigger is, is no car at the line.
    car.Add<engine::RigidBody>(1000, true);
    controller.OnTriggerEnter(Object::Create("FrontTrigger", &car));
    EXPECT_FALSE(race.add_current_lap) << "a part of the car";
    controller.OnTriggerEnter(car);
    test::StepFrames(2);
    EXPECT_EQ(race.currentlap, 3);
    EXPECT_EQ(controller.currentlap, 3);

    Object& node = Object::Create("Node");
    node.SetPosition({7, 0, 9});
    race.LastCheckpiont = node;
    race.Reset = race.triggered = true;
    controller.AI_vehicles.emplace_back(car);
    test::StepFrames(1);
    EXPECT_EQ(car.Position(), Vec3(7, 0, 9));
    EXPECT_FALSE(race.Reset || race.triggered);
}

// The older race's display is in no scene of the game; it reads the laps and the player's lap from its line.
TEST(RaceController, TheOlderLapDisplayShowsTheLapsAndThePlayersLapAsItChanges)
{
    auto [controller, car, race] = LapLine("Player");
    RVRaceUI& display = Object::Create("LapDisplay").Add<RVRaceUI>();
    display.MaxLap = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    display.Current_Lap = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    test::StepFrames(2);
    EXPECT_EQ(display.MaxLap.Text(), "") << "nothing to show without its line";

    display.rc = controller;
    test::StepFrames(2);
    EXPECT_EQ(display.MaxLap.Text(), "MaxLap : 3");
    EXPECT_EQ(display.Current_Lap.Text(), "Lap : 1");
    race.StartCount = true;
    controller.OnTriggerEnter(car);
    test::StepFrames(3);
    EXPECT_EQ(display.Current_Lap.Text(), "Lap : 2");
    controller.Num_Of_Laps = 5;
    test::StepFrames(1);
    EXPECT_EQ(display.MaxLap.Text(), "MaxLap : 5");
}

// The plain path that no race uses lists its children as its nodes, in order, each time it is rebuilt.
TEST(RaceController, APlainPathListsItsChildrenAsItsNodes)
{
    Object& root = Object::Create("Route");
    RVPath& path = root.Add<RVPath>();
    Object& first = Object::Create("A", &root);
    Object& second = Object::Create("B", &root);
    path.Rebuild();
    ASSERT_EQ(path.nodes.size(), 2u);
    EXPECT_EQ(path.nodes[0].Get(), &first);
    EXPECT_EQ(path.nodes[1].Get(), &second);
    second.DestroyImmediately();
    Object::Create("C", &root);
    path.Rebuild();
    ASSERT_EQ(path.nodes.size(), 2u);
    EXPECT_EQ(path.nodes[1]->Name(), "C");
}

TEST(NitroPickup, AFullStoreLeavesThePickupAndANearlyFullOneIsFilledToTheTop)
{
    Object& spawner = Object::Create("NitroSpawner");
    spawner.Add<RVNitroManager>();
    test::StepSeconds(1);
    ASSERT_EQ(spawner.Children().size(), 1u);
    Object& pickup = *spawner.Children().front();
    RVNitroSetup& nitro = *pickup.Get<RVNitroSetup>();
    nitro.NitroValue = 30;
    const auto shown = [&] { return pickup.Get<engine::Collider>()->IsEnabled(); };

    Object& car = Object::Create("Car");
    RVGearShift& gears = car.Add<RVGearShift>();
    gears.MaxNitroValue = 100;
    gears.NitroValue = 100;
    gears.OnTriggerEnter(pickup);
    test::StepFrames(2);
    EXPECT_TRUE(shown());

    gears.NitroValue = 80;
    gears.OnTriggerEnter(pickup);
    EXPECT_EQ(gears.NitroValue, 100);
    test::StepFrames(2);
    EXPECT_FALSE(shown());
    test::StepSeconds(1.6f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(spawner.Children().size(), 1u) << "a hidden pickup is not replaced";
}

// A pickup is made upright at its spawner's place, whichever way the spawner itself is turned.
TEST(NitroPickup, IsMadeWithNoRotationAtItsSpawner)
{
    Object& spawner = Object::Create("NitroSpawner");
    spawner.SetPosition({4, 0, -7});
    spawner.SetRotation(engine::Euler(10, 90, 0));
    RVNitroManager& manager = spawner.Add<RVNitroManager>();
    manager.spawnme();
    ASSERT_TRUE(manager.nitorobj);
    const Object& pickup = *manager.nitorobj;
    EXPECT_EQ(pickup.Parent(), &spawner);
    EXPECT_LT(glm::distance(pickup.Position(), Vec3(4, 0, -7)), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(pickup.Rotation(), engine::NoRotation)), 0.9999f);
}

// A short delay is kept as it is: a pickup taken away is made again at the next attempt, a fiftieth of a second on.
TEST(NitroPickup, ASpawnerTriesAgainAfterItsOwnDelayHoweverShort)
{
    Object& spawner = Object::Create("NitroSpawner");
    RVNitroManager& manager = spawner.Add<RVNitroManager>();
    manager.Starttime = 0;
    manager.DelayTime = 0.02f;
    int made = 0;
    engine::Handle<Object> taken;
    for (int frame = 0; frame < 30; ++frame) {
        test::StepFrames(1);
        if (manager.nitorobj && !taken) {
            ++made;
            taken = manager.nitorobj;
            taken->Destroy();
        }
    }
    EXPECT_GT(made, 12) << "half a second of attempts every 0.02 s";
}

TEST(AdvanceVehicleAI, AtTheEndOfAnOpenChainTheCarBrakesForGood)
{
    Ground();
    const RVAIPath_Single& path = Path(3, false);
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {30, 0.05f, -5}, 0);
    SetCarDriven(car, true);
    // As on the track, the car's own controller and gearbox are off while the AI drives it.
    car.Get<RVVehicleController>()->SetEnabled(false);
    car.Get<RVGearShift>()->SetEnabled(false);
    RVAdvanceVehicleAI& ai = car.Add<RVAdvanceVehicleAI>();
    ai.UseWheelsOf(car);
    ai.TargetNode = path.nodes.back();
    test::StepFrames(2);
    EXPECT_FALSE(ai.Navigate);
    EXPECT_EQ(ai.frontwheel.front()->brakeTorque, ai.BrakeTorque);
}

TEST(AdvanceVehicleAI, ACarRunIntoOnTheRightSendsItHardLeftAtLowSpeed)
{
    Ground();
    const RVAIPath_Single& path = Path(4, true);
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {0, 0.05f, -5}, 0);
    SetCarDriven(car, true);
    // As on the track, the car's own controller and gearbox are off while the AI drives it.
    car.Get<RVVehicleController>()->SetEnabled(false);
    car.Get<RVGearShift>()->SetEnabled(false);
    RVAdvanceVehicleAI& ai = car.Add<RVAdvanceVehicleAI>();
    ai.UseWheelsOf(car);
    ai.TargetNode = path.nodes.front();
    Object& other = Object::Create("Other");
    other.SetPosition({1, 0, -1});
    other.Add<engine::RigidBody>(1000.f, true);
    test::StepFrames(1);
    ai.OnTriggerEnter(other);
    EXPECT_TRUE(ai.RightSide);
    test::StepFrames(1);
    EXPECT_EQ(ai.newsteer, -50);
}

// A body that runs into the car's own trigger ahead of it is the car it then passes; the car's own body and parts
// inside that trigger are never taken for another car.
TEST(AdvanceVehicleAI, ABodyInTheCarsOwnTriggerIsTheCarItPasses)
{
    Ground();
    const RVAIPath_Single& path = Path(4, true);
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {0, 0.05f, -5}, 0);
    SetCarDriven(car, true);
    // As on the track, the car's own controller and gearbox are off while the AI drives it.
    car.Get<RVVehicleController>()->SetEnabled(false);
    car.Get<RVGearShift>()->SetEnabled(false);
    car.Add<engine::Collider>(engine::ColliderShape::Box({2.6f, 1.6f, 8}, {0, 0.8f, 3}), true);
    RVAdvanceVehicleAI& ai = car.Add<RVAdvanceVehicleAI>();
    ai.UseWheelsOf(car);
    ai.TargetNode = path.nodes.front();
    ai.EngineTorque = 0;
    test::StepFrames(3);
    EXPECT_FALSE(ai.ObjectInFront) << "its own body and parts";

    Object& ahead = Object::Create("Ahead");
    ahead.SetPosition({0.8f, 0.8f, 0.8f});
    ahead.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(1)));
    ahead.Add<engine::RigidBody>(1000.f, true);
    test::StepFrames(3);
    EXPECT_EQ(ai.ObjectInFront.Get(), &ahead);
    EXPECT_TRUE(ai.RightSide);
}

// The whole race on the track: the opponents drive round through the nodes and the player's place is shown.
TEST(RaceTrackRace, TheOpponentsDriveRoundTheNodesWhileThePlayerWaits)
{
    engine::World::RegisterScene(RaceTrack::SceneName, RaceTrack::BuildScene);
    RaceTrack::Open("Car3_tovrenna", RaceTrack::Mode::Race);
    test::StepSeconds(1);
    const RV_New_RaceManager* race = engine::World::Find<RV_New_RaceManager>();
    ASSERT_NE(race, nullptr);
    ASSERT_EQ(race->TargetNodes.size(), static_cast<size_t>(RaceTrack::RaceNodes));
    test::StepSeconds(32);
    // A lap of the loop takes an opponent 16 to 30 s; none has left the road or stuck.
    for (const Handle<Object>& car : race->AIvehicle) {
        ASSERT_TRUE(car);
        EXPECT_GE(car->Get<RVSmartRaceAgent>()->CurrentLap, 2) << car->Name();
    }
    EXPECT_EQ(race->GetPlayerPosition(), 4);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
