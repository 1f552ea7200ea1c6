// Driving through the town with its traffic and a police car on the thief's tail: 30 frames a second at 390 x 844
// in software, and the game's update with the physics under 8 ms. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

// A man of 25 in the town, its first visit's hint read (a hint on show holds the town's picture still below it), who
// takes a traffic car, which sets the police on him, and has sat in it for five seconds, the last of them drawn. None
// when the town has no traffic.
engine::Object* TakeATrafficCar(const fs::path& folder)
{
    StartNewLifeAt(folder, 25);
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    engine::Preferences::SetInt(HUDScript::WalkingHintKey, 1);
    engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, BuildCityScene);
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    for (int frame = 0; frame < 30; ++frame)
        engine::World::Step(1.f / 30);
    std::vector<TrafficCar*> traffic = TrafficSystem::AllVehicles();
    if (traffic.empty() || !EnterOrExitCar::Instance())
        return nullptr;
    engine::Object& car = traffic.front()->Owner();
    if (ItemInteraction* taps = ItemInteraction::Instance()) {
        taps->interactibleObject = car;
        taps->EnableDriving();
    }
    EnterOrExitCar::Instance()->EnterTheCar(car);
    for (int frame = 0; frame < 150; ++frame)
        engine::World::Step(1.f / 30);
    DrawnFrames(30);
    return &car;
}

void DrivingFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const fs::path folder = BenchFolder("driving");
    engine::Object* taken = TakeATrafficCar(folder);
    if (!taken)
        return state.SkipWithError("no traffic");
    // Driven round with the gas held.
    engine::Object& car = *taken;
    car.Get<RVVehicleController>()->GasButton_Down();
    DrivingInput::SetStick(0.2f, 0);

    if (const auto screen = PictureHeldStillBy())
        return state.SkipWithError((*screen + " holds the picture still").c_str());
    MeasureFrames(state, "driving_frame");
    const RHDGameController* chase = engine::World::Find<RHDGameController>();
    state.counters["chasing"] = chase && chase->gameStarted;
    state.counters["traffic"] = static_cast<double>(TrafficSystem::AllVehicles().size());
    DrivingInput::SetStick(0, 0);
    engine::World::Shutdown();
    fs::remove_all(folder);
}

// The car's first skid, with its tyres' smoke, against the frames round it: driven hard round with the gas held until
// smoke first shows, the main thread's processor in that frame and in the worst of the two after it, beside the median
// of the frames driven before it.
void DrivingFirstSmoke(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const fs::path folder = BenchFolder("driving_smoke");
    engine::Object* taken = TakeATrafficCar(folder);
    if (!taken)
        return state.SkipWithError("no traffic");
    engine::Object& car = *taken;
    if (const auto screen = PictureHeldStillBy())
        return state.SkipWithError((*screen + " holds the picture still").c_str());

    FrameTimeline timeline("driving_first_smoke");
    const std::vector<engine::ParticleEmitter*> smoke = car.GetAllInChildren<engine::ParticleEmitter>();
    const auto smoking = [&] {
        return std::ranges::any_of(smoke, [](const engine::ParticleEmitter* one) { return one->ParticleCount() > 0; });
    };
    double first = 0, after = 0, driven = 0;
    for (auto _ : state) {
        car.Get<RVVehicleController>()->GasButton_Down();
        DrivingInput::SetStick(1, 0);
        std::vector<double> before;
        for (int frame = 0; frame < 300 && !smoking(); ++frame) {
            timeline.StepAndDraw();
            before.push_back(timeline.Frames().back().mainThread);
        }
        if (!smoking())
            return state.SkipWithError("the car never skidded");
        timeline.Note("first_smoke");
        first = timeline.Frames().back().mainThread;
        timeline.StepAndDraw();
        timeline.StepAndDraw();
        after = timeline.WorstMainThread(timeline.Frames().size() - 2);
        if (before.size() > 1)
            before.pop_back();
        std::ranges::nth_element(before, before.begin() + static_cast<long>(before.size() / 2));
        driven = before[before.size() / 2];
    }
    DrivingInput::SetStick(0, 0);
    state.counters["driven_main_thread_ms"] = driven;
    state.counters["first_smoke_main_thread_ms"] = first;
    state.counters["after_it_main_thread_ms"] = after;
    engine::World::Shutdown();
    fs::remove_all(folder);
}

BENCHMARK(DrivingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);
BENCHMARK(DrivingFirstSmoke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
