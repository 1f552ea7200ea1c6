#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

struct Street {
    EnterOrExitCar* cars;
    PlayerCharacter* player;

    Street()
    {
        GivenLife(25);
        Object& ground = Object::Create("road_Street");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<engine::Collider>(engine::ColliderShape::Box({400, 1, 400}));
        player = &PlayerCharacter::Spawn(nullptr);
        cars = &Object::Create("Cars").Add<EnterOrExitCar>();
    }

    Object& Car(Vec3 at, bool inTraffic)
    {
        Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, at, 0);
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
    EXPECT_NE(engine::World::FindByName("PedestrianThrownOut"), nullptr);
    // The car left behind, of the same model, is parked again.
    EXPECT_TRUE(own.Get<engine::RigidBody>()->IsKinematic());

    test::StepSeconds(6);
    street.cars->ExitTheCar();
    EXPECT_FALSE(street.player->IsPlayerDrivingCar());
    EXPECT_EQ(&street.player->GetPlayerObject(), &street.player->Owner());
    EXPECT_TRUE(street.player->Owner().IsActive());
    EXPECT_LT(glm::distance(street.player->Owner().Position(), traffic.Position()), 4);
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

TEST(EnterOrExitCar, APoliceOfficerPullsThePlayerOutWithoutTheWalk)
{
    Street street;
    Object& car = street.Car({0, 0, 0}, false);
    street.cars->EnterTheCar(car);
    test::StepSeconds(6);
    street.cars->ExitPlayerFromCar();
    EXPECT_FALSE(street.player->IsPlayerDrivingCar());
    EXPECT_EQ(street.player->Owner().Position(), car.Get<VehicleCollisionHelper>()->carEntryExitPos->Position());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
