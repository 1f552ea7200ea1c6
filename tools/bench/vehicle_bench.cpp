// The drivable car's physics: one car's step must take under 0.5 ms and eight cars' under 4 ms, wheels, gearbox,
// lights, sounds, anti-roll bars and skid marks included. Needs no display.
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void VehicleStep(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    engine::Object& ground = engine::Object::Create("road_Bench");
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<engine::Collider>(engine::ColliderShape::Box({4000, 1, 4000}));
    engine::Object::Create("Sounds").Add<EnterOrExitCar>();
    std::vector<RVVehicleController*> cars;
    for (int index = 0; index < count; ++index) {
        engine::Object* car =
            CarPrefabs::Spawn(index % 2 ? "Car16_tovrenna" : "Car3_tovrenna", nullptr, {index * 250.f - 1000, 0, 0}, 0);
        SetCarDriven(*car, true);
        cars.push_back(car->Get<RVVehicleController>());
    }
    for (int frame = 0; frame < 50; ++frame)
        engine::World::Step(engine::World::FixedDeltaTime);
    for (RVVehicleController* car : cars)
        car->GasButton_Down();
    DrivingInput::SetStick(0.15f, 0);

    for (auto _ : state)
        engine::World::Step(engine::World::FixedDeltaTime);
    state.counters["cars"] = count;
    // The cars go round in circles; a wheel that left the ground would make the figure meaningless.
    int grounded = 0;
    for (RVVehicleController* car : cars)
        for (const auto& wheel : car->m_wheelsettings.rearwheels.rearwheelcols)
            grounded += wheel->IsGrounded();
    state.counters["wheels_grounded"] = grounded;
    float lowestUp = 1;
    for (RVVehicleController* car : cars)
        lowestUp = std::min(lowestUp, (car->Owner().Rotation() * engine::Axis::Up).y);
    state.counters["lowest_up"] = lowestUp;
    DrivingInput::SetStick(0, 0);
    engine::World::Shutdown();
}

BENCHMARK(VehicleStep)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
