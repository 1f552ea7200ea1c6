#include "tools/bench/bench_run.h"

#include "app/game.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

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

std::filesystem::path BenchFolder(std::string_view scene)
{
    return std::filesystem::temp_directory_path() /
           ("tovrenna-" + std::string(scene) + "-bench-" + std::to_string(getpid()));
}

Ref<MainCharacter> StartNewLifeAt(const std::filesystem::path& folder, int age, const std::string& first,
                                  const std::string& last, GenderType gender)
{
    engine::Window::Resize(390, 844);
    engine::DataFolder::SetPath(folder);
    SkipFirstRunScreens();
    const auto place = NationalityDataService::ChoiceOf(NationalityDataService::GetCountryData(CountryCodeType::US));
    LifeDataService::StartNewLife(first, last, gender, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, age);
    return life;
}

void MeasureOpening(benchmark::State& state, const std::function<void()>& open)
{
    for (auto _ : state) {
        open();
        engine::World::Step(1.f / 60);
        engine::Window::DrawFrame();
        state.PauseTiming();
        GameManager::CloseAllViews();
        Settle(1);
        state.ResumeTiming();
    }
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

namespace {

// The processor time of every thread of the process so far, the drawing threads' with the rest: a share of a frame
// that its wall time shows only on a quiet machine.
double ProcessCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

void MeasureFrames(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double stepping = 0, worst = 0, worstFrame = 0;
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        const auto start = Clock::now();
        engine::World::Step(1.f / 30);
        const double step = since(start);
        stepping += step;
        worst = std::max(worst, step);
        engine::Window::DrawFrame();
        worstFrame = std::max(worstFrame, since(start));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["step_ms"] = stepping / frames;
    state.counters["worst_step_ms"] = worst;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["all_threads_ms"] = (ProcessCpuMilliseconds() - cpuBefore) / frames;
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
