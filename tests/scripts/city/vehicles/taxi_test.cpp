#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/quest/spawner.h"
#include "engine/scene/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/person.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/taxi_mission_helper.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// Steps the world until the condition holds, for at most a few seconds.
bool StepUntil(const std::function<bool()>& holds)
{
    for (int step = 0; step < 40; ++step) {
        if (holds())
            return true;
        test::StepSeconds(0.25f);
    }
    return holds();
}

struct Town {
    Object* taxi = nullptr;

    Town()
    {
        GivenLife(25);
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
        World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        test::StepSeconds(3);
        if (test::Shows("Player Movement"))
            test::TapText("OK");
        test::StepSeconds(0.5f);
        for (TaxiMissionHelper* helper : World::FindAll<TaxiMissionHelper>())
            if (!helper->IsPassenger())
                taxi = &helper->Owner();
    }

    // The cabbie's offer taken at the rank: the player sits at the wheel of the taxi.
    void TakeTheShift() const
    {
        ItemInteraction::Instance()->interactibleObject = *taxi;
        taxi->Get<engine::QuestGiver>()->StartDialogue(World::Find<PlayerCharacter>()->GetPlayerObject());
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::TapText("Accept"));
        const EnterOrExitCar& cars = *EnterOrExitCar::Instance();
        ASSERT_TRUE(StepUntil([&] { return cars.IsDriving() && test::Shows("GAS"); }));
        EXPECT_EQ(cars.Car(), taxi);
    }

    static engine::Spawner& SpawnerNamed(std::string_view name)
    {
        return *World::FindByName(name)->Get<engine::Spawner>();
    }

    // The taxi is put down in a stop, as if driven there.
    void DriveInto(const Object& stop) const
    {
        engine::RigidBody& body = *taxi->Get<engine::RigidBody>();
        body.SetKinematic(true);
        taxi->SetPosition(stop.Position() + Vec3(0, 0.05f, 0));
        test::StepSeconds(0.3f);
    }

    // The one who waits at the newest pick-up.
    static TaxiMissionHelper& Passenger()
    {
        const std::vector<Object*> spots = SpawnerNamed("Taxi Pickup Spawner").Spawned();
        TaxiMissionHelper* helper = spots.empty() ? nullptr : spots.back()->GetInChildren<TaxiMissionHelper>();
        if (!helper)
            throw std::runtime_error("no passenger waits at a stop");
        return *helper;
    }

    static Object& Stop()
    {
        Object* stop = World::FindByName("TaxiStop");
        if (!stop)
            throw std::runtime_error("no taxi stop");
        return *stop;
    }
};

// Three fares: each passenger walks to the taxi where it stops, rides hidden, and walks from the taxi to the stop
// across town; the shift ends after the third, and only then may the driver get out.
TEST(TaxiMission, ThreeFaresArePickedUpAndDroppedOffAndTheShiftEnds)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    const auto* giver = town.taxi->Get<PedestrianScript>();
    ASSERT_TRUE(giver && giver->currentQuest);
    ASSERT_NO_FATAL_FAILURE(town.TakeTheShift());
    EXPECT_FALSE(World::FindByName("ExitCarBtn") && test::Tap("ExitCarBtn")) << "no way out during the shift";
    const TaxiMissionHelper& taxi = *town.taxi->Get<TaxiMissionHelper>();
    // The taxi's own arrow points at each stop in turn, with the distance from the taxi on the HUD.
    const TargetIndicator* arrow = town.taxi->GetInChildren<TargetIndicator>();
    ASSERT_NE(arrow, nullptr);
    const engine::Widget distance = HUDScript::Instance()->Find("IndicatorDistanceText");
    const auto pointsAt = [&](const Object& stop) {
        return StepUntil([&] {
            return arrow->target.Get() == &stop && arrow->IsShown() && distance.IsVisible() &&
                   distance.Text() ==
                       fmt::format("Distance: {}m",
                                   static_cast<int>(glm::distance(stop.Position(), town.taxi->Position())));
        });
    };

    for (int fare = 1; fare <= 3; ++fare) {
        SCOPED_TRACE(fare);
        ASSERT_TRUE(StepUntil([&] {
            const std::vector<Object*> spots = Town::SpawnerNamed("Taxi Pickup Spawner").Spawned();
            return spots.size() == static_cast<size_t>(fare) && spots.back()->GetInChildren<TaxiMissionHelper>();
        }));
        TaxiMissionHelper& passenger = town.Passenger();
        EXPECT_TRUE(pointsAt(Town::Stop())) << "to the pick-up";
        town.DriveInto(Town::Stop());
        test::StepSeconds(16);
        EXPECT_TRUE(passenger.IsRiding());
        EXPECT_EQ(taxi.taxiMissionState, TaxiMissionState::DropOff);

        test::StepSeconds(3.5f);
        Object& dropOff = Town::Stop();
        const Vec3 stop = dropOff.Position();
        EXPECT_GT(glm::distance(stop, town.taxi->Position()), 40);
        EXPECT_TRUE(pointsAt(dropOff)) << "to the drop-off";
        town.DriveInto(dropOff);
        EXPECT_FALSE(passenger.IsRiding());
        // Out at the taxi's door, beside the car, not inside its body.
        const Object* door = town.taxi->Get<VehicleCollisionHelper>()->carEntryExitPos.Get();
        ASSERT_NE(door, nullptr);
        EXPECT_LT(glm::distance(passenger.Owner().Position() * Vec3(1, 0, 1), door->Position() * Vec3(1, 0, 1)), 1.5f);
        EXPECT_EQ(giver->currentQuest->Counter(0)->value, fare);
        test::StepSeconds(16);
        EXPECT_EQ(taxi.taxiMissionState, TaxiMissionState::PickUp);
        EXPECT_LT(glm::distance(passenger.Owner().Position() * Vec3(1, 0, 1), stop * Vec3(1, 0, 1)), 6);
    }
    EXPECT_TRUE(giver->currentQuest->IsSuccessful());
    EXPECT_FALSE(arrow->IsShown()) << "nothing is left to point at";
    EXPECT_EQ(town.SpawnerNamed("Taxi Pickup Spawner").Spawned().size(), 3u) << "no fourth fare";
    EXPECT_TRUE(StepUntil([] { return test::Tap("ExitCarBtn"); })) << "out once the shift is over";
}

// A passenger that reaches its stop has arrived only with its box collider there to be switched back on: without one
// the ride stands as it was; with one, the collider is on again and the taxi waits for its next fare.
TEST(TaxiMission, APassengerArrivesOnlyWithItsBoxCollider)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    ASSERT_NO_FATAL_FAILURE(town.TakeTheShift());
    TaxiMissionHelper& taxi = *town.taxi->Get<TaxiMissionHelper>();
    Object& person = Object::Create("TaxiPerson");
    TaxiMissionHelper& fare = person.Add<TaxiMissionHelper>();
    test::StepFrames(2);
    taxi.taxiMissionState = TaxiMissionState::DropOff;
    fare.PersonReachedDestination();
    EXPECT_EQ(taxi.taxiMissionState, TaxiMissionState::DropOff);

    engine::Collider& box = person.Add<engine::Collider>(engine::ColliderShape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}));
    box.SetEnabled(false);
    fare.PersonReachedDestination();
    EXPECT_EQ(taxi.taxiMissionState, TaxiMissionState::PickUp);
    EXPECT_TRUE(box.IsEnabled());
}

// A fare is a stranger of the player's own town, aged as every passer-by is, from 16 to 69.
TEST(TaxiMission, AFareIsAStrangerAgedAsAPasserByIs)
{
    Town town;
    std::vector<int> ages;
    for (int fare = 0; fare < 60; ++fare) {
        Object* spot = engine::Prefab::Spawn(TaxiMissionHelper::PassengerTemplate);
        ASSERT_NE(spot, nullptr);
        test::StepFrames(1);
        const auto* person = spot->GetInChildren<NPCCharacter>();
        ASSERT_NE(person, nullptr);
        ASSERT_TRUE(person->CharacterData);
        ages.push_back(person->CharacterData->Age());
        EXPECT_EQ(person->CharacterData->RelationType(), RelationshipType::Stranger);
        spot->Destroy();
    }
    EXPECT_GE(*std::ranges::min_element(ages), 16);
    EXPECT_LE(*std::ranges::max_element(ages), 69);
}

// The cabbie's offer taken by walking up to the taxi after a tap on a car of the traffic that was let be: the player
// sits in the taxi, not in the car tapped, and steals nothing; the next fare's call leaves the player in the taxi.
TEST(TaxiMission, TheShiftSeatsThePlayerInTheTaxiWhateverWasTappedLast)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    const std::vector<TrafficCar*> traffic = TrafficSystem::AllVehicles();
    ASSERT_FALSE(traffic.empty());
    Object& strangers = traffic.front()->Owner();
    ItemInteraction::Instance()->interactibleObject = strangers;
    town.taxi->Get<engine::QuestGiver>()->StartDialogue(World::Find<PlayerCharacter>()->GetPlayerObject());
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Accept"));
    const EnterOrExitCar& cars = *EnterOrExitCar::Instance();
    ASSERT_TRUE(StepUntil([&] { return cars.IsDriving(); }));
    EXPECT_EQ(cars.Car(), town.taxi);
    EXPECT_FALSE(cars.DidPlayerStealCar());
    EXPECT_FALSE(RHDGameController::Instance() && RHDGameController::Instance()->gameStarted) << "no police come";
    EXPECT_NE(strangers.Get<TrafficCar>(), nullptr) << "the car let be drives on";

    ItemInteraction::Instance()->interactibleObject = strangers;
    engine::MessageBus::Send("Start Spawner", "Taxi Pickup Spawner");
    test::StepSeconds(2);
    EXPECT_EQ(cars.Car(), town.taxi);
    EXPECT_FALSE(cars.DidPlayerStealCar());
}

// The taxi at its rank is talked to as a passer-by who gives an errand is, from farther off: a tap on it opens a wide
// sphere ahead of its middle, and the player who comes within it is offered the shift. A person's sphere is close.
TEST(TaxiMission, ATapOnTheRankTaxiOpensItsWideTalkSphereAndWalkingInOffersTheShift)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    const PedestrianScript& rank = *town.taxi->Get<PedestrianScript>();
    EXPECT_TRUE(rank.IsTaxiMission());
    ASSERT_TRUE(rank.HasTalkTrigger());
    const engine::Collider& sphere = *town.taxi->FindDescendant("TalkTrigger")->Get<engine::Collider>();
    EXPECT_EQ(sphere.Shape().kind, engine::ColliderShape::Kind::Sphere);
    EXPECT_FLOAT_EQ(sphere.Shape().size.x, 2 * 5.f);
    EXPECT_EQ(sphere.Shape().centre, Vec3(0, 0, 2));
    EXPECT_FALSE(sphere.IsEnabled()) << "off until the taxi is tapped";
    ASSERT_TRUE(PedestrianService::Instance());
    EXPECT_TRUE(PedestrianService::Instance()->IsTaxiMissionAssigned);

    // Standing beside the taxi, clear of the sphere, the player is offered nothing until the tap.
    Object& figure = World::Find<PlayerCharacter>()->GetPlayerObject();
    const Vec3 beside = town.taxi->ToWorld(Vec3(6, 0, 2));
    figure.SetPosition({beside.x, figure.Position().y, beside.z});
    test::StepSeconds(0.5f);
    EXPECT_FALSE(test::Shows("Taxi Shift"));
    engine::RayHit hit;
    for (engine::Collider* collider : town.taxi->GetAllInChildren<engine::Collider>())
        if (collider->Owner().Tag() == "DriveableCar" && !collider->IsTrigger())
            hit.collider = collider;
    ASSERT_NE(hit.collider, nullptr);
    ItemInteraction::Instance()->InteractWithItem(hit);
    EXPECT_TRUE(sphere.IsEnabled());
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("Taxi Shift")) << "the tap moves nobody";
    const Vec3 within = town.taxi->ToWorld(Vec3(3, 0, 2));
    figure.SetPosition({within.x, figure.Position().y, within.z});
    EXPECT_TRUE(StepUntil([] { return test::Shows("Taxi Shift"); })) << "walking into the sphere offers the shift";
    EXPECT_FALSE(sphere.IsEnabled()) << "closed again once the talk has begun";

    PedestrianScript* giver = nullptr;
    EXPECT_TRUE(StepUntil([&] {
        for (PedestrianScript* pedestrian : World::FindAll<PedestrianScript>())
            if (pedestrian->IsMissionGiver() && !pedestrian->IsTaxiMission())
                giver = pedestrian;
        return giver != nullptr;
    }));
    ASSERT_NE(giver, nullptr);
    const engine::Collider& close = *giver->Owner().FindDescendant("TalkTrigger")->Get<engine::Collider>();
    EXPECT_FLOAT_EQ(close.Shape().size.x, 2 * 1.1f);
    EXPECT_EQ(close.Shape().centre, Vec3(0, 1, 0));

    // Offered an errand that has no asset, a passer-by stays one: no offer, and no sphere to be taken for a target by.
    PedestrianScript* plain = nullptr;
    for (PedestrianScript* pedestrian : World::FindAll<PedestrianScript>())
        if (!pedestrian->HasTalkTrigger() && !pedestrian->IsTaxiMission())
            plain = pedestrian;
    ASSERT_NE(plain, nullptr);
    plain->EnableMission("NoSuchErrand");
    EXPECT_FALSE(plain->HasTalkTrigger());
    EXPECT_FALSE(plain->IsMissionGiver());
}

// Bumps that take the last of the taxi's health wreck it in the middle of a fare: the pedals go and the way out
// comes, with no line of its own on the banner; getting out fails the shift, and the banner says so.
TEST(TaxiMission, AWreckedTaxiLetsThePlayerOutWhichEndsTheShift)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    ASSERT_NO_FATAL_FAILURE(town.TakeTheShift());
    const auto* giver = town.taxi->Get<PedestrianScript>();
    const VehicleCollisionHelper& helper = *town.taxi->Get<VehicleCollisionHelper>();
    engine::RigidBody& body = *town.taxi->Get<engine::RigidBody>();
    Object& post = Object::Create("LampPost");
    for (int bump = 0; bump < 12 && !helper.IsWrecked(); ++bump) {
        body.Contacted.Raise({post, town.taxi->Position(), -town.taxi->Forward(), 6});
        test::StepSeconds(3.6f);
    }
    ASSERT_TRUE(helper.IsWrecked());
    EXPECT_FALSE(test::Shows("Car Wrecked"));
    EXPECT_FALSE(test::Shows("GAS")) << "a wreck drives no more";
    const auto stick = engine::Inspector::FindByName("JoystickPad");
    EXPECT_TRUE(!stick || stick->reach != engine::Control::Reach::Reachable) << "nor steers";
    EXPECT_TRUE(giver->currentQuest->State() == engine::QuestState::Active);
    ASSERT_TRUE(test::Tap("ExitCarBtn")) << "the way out of the wreck";
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Mission Failed"));
    EXPECT_FALSE(giver->currentQuest->State() == engine::QuestState::Active);
    test::StepSeconds(7);
    EXPECT_FALSE(EnterOrExitCar::Instance()->IsDriving());
    const Object* figure = &World::Find<PlayerCharacter>()->Owner();
    EXPECT_EQ(figure->LocalScale(), Vec3(1)) << "the player walks again, seen";
}

// A wrecked car, the player's own or one of the town's, puts nothing on the banner: the way out is what it gives.
TEST(TaxiMission, AWreckedCarLetsThePlayerOutAndTellsNothing)
{
    Town town;
    EnterOrExitCar& cars = *EnterOrExitCar::Instance();
    const Vec3 near = World::Find<PlayerCharacter>()->GetPlayerObject().Position() + Vec3(6, 0, 0);
    for (const bool isOwn : {true, false}) {
        SCOPED_TRACE(isOwn ? "own car" : "a car of the town");
        Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, near + Vec3(isOwn ? 0 : 8, 0, 0), 0);
        SetCarDriven(car, true);
        cars.isComingFromHouse = isOwn;
        cars.EnterTheCar(car);
        ASSERT_TRUE(StepUntil([&] { return cars.IsDriving() && test::Shows("GAS"); }));
        const VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
        Object& post = Object::Create("LampPost");
        for (int bump = 0; bump < 12 && !helper.IsWrecked(); ++bump) {
            car.Get<engine::RigidBody>()->Contacted.Raise({post, car.Position(), -car.Forward(), 6});
            test::StepSeconds(0.6f);
            if (!helper.IsWrecked())
                test::StepSeconds(3);
        }
        ASSERT_TRUE(helper.IsWrecked());
        for (const char* line :
             {"Car Wrecked", "Your car is towed back to your garage.", "The wreck is left where it stopped."}) {
            EXPECT_FALSE(test::Shows(line)) << line;
            test::StepSeconds(4.5f);
        }
        ASSERT_TRUE(test::Tap("ExitCarBtn"));
        test::StepSeconds(7);
        ASSERT_FALSE(cars.IsDriving());
    }
}

// Two thumbs at once, as on a phone: one holds the gas while the other pushes the stick to the right, and the taxi
// both pulls away and turns right.
TEST(TaxiMission, OneThumbHoldsTheGasWhileTheOtherSteers)
{
    Town town;
    ASSERT_NE(town.taxi, nullptr);
    ASSERT_NO_FATAL_FAILURE(town.TakeTheShift());
    test::StepSeconds(1.5f);
    const auto gas = engine::Inspector::FindByName("GasBtn");
    const auto pad = engine::Inspector::FindByName("JoystickPad");
    ASSERT_TRUE(gas && pad);
    const Vec3 heading = town.taxi->Forward(), right = town.taxi->Right();
    const engine::Vec2 centre = pad->rect.Center();
    engine::Inspector::PressAt(gas->rect.Center(), 1);
    engine::Inspector::PressAt(centre, 2);
    engine::Inspector::MoveTo(centre + engine::Vec2(50, 0), 2);
    test::StepSeconds(1.5f);
    EXPECT_GT(engine::Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_GT(glm::length(town.taxi->Get<engine::RigidBody>()->Velocity()), 2);
    engine::Inspector::ReleaseAt(centre + engine::Vec2(50, 0), 2);
    engine::Inspector::ReleaseAt(gas->rect.Center(), 1);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0);
    EXPECT_GT(glm::dot(town.taxi->Forward(), right), 0.1f) << "turned right of where it faced";
    EXPECT_GT(glm::dot(town.taxi->Forward(), heading), 0.5f);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
