#include "tools/bench/bench_run.h"

#include "app/game.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace TOVRENNA_FILES::Scripts {

void Settle(float seconds)
{
    for (; seconds > 0; seconds -= 1.f / 30)
        engine::World::Step(1.f / 30);
}

Ref<MainCharacter> StartOnMainScreen(int age)
{
    engine::Window::Resize(390, 844);
    const auto life = BeginLife(age);
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    return life;
}

void ClearScreens()
{
    GameManager::CloseAllViews();
    GameManager::CloseAllPopups();
    QueuesDispatcher::ClearMainPopupQueue();
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

void MeasureFrames(benchmark::State& state)
{
    double stepping = 0, worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::World::Step(1.f / 30);
        const double step = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        stepping += step;
        worst = std::max(worst, step);
        engine::Window::DrawFrame();
    }
    state.counters["step_ms"] = stepping / static_cast<double>(state.iterations());
    state.counters["worst_step_ms"] = worst;
    const engine::DrawCounts drawn = engine::Camera::AllDrawn();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["lights"] = drawn.lights;
    state.counters["uploads"] = drawn.uploads;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void LeftBehind::AfterVisit(int visit)
{
    if (visit != 9)
        return;
    memoryAtTen = ResidentKilobytes();
    objectsAtTen = engine::World::ObjectCount();
}

void LeftBehind::Report(benchmark::State& state) const
{
    state.counters["objects_at_10"] = objectsAtTen;
    state.counters["objects_at_50"] = engine::World::ObjectCount();
    state.counters["memory_at_10_kb"] = static_cast<double>(memoryAtTen);
    state.counters["memory_at_50_kb"] = static_cast<double>(ResidentKilobytes());
}

} // namespace TOVRENNA_FILES::Scripts
