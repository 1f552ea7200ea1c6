/*
 * Starts lives for the benches, then steps and draws the world by hand in place of the game's
 * loop, reading wall and processor clocks around each part. World, window and current life are
 * shared by the whole process, so a life or scene must be up before anything is measured, and what
 * one measurement leaves open is there for the next. Frames timed one by one end up in a
 * FrameTimeline, from which Cross and MeasureFrames take their worst values and which writes its
 * file as it is destroyed.
 */
#include "tools/bench/bench_run.h"

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/mirror_time.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

void Settle(float seconds)
{
    // A part of a frame left over costs a whole step: 0.05 seconds takes two steps, and zero or
    // less takes none.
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
    // The process number keeps two runs at once out of each other's files: scene "city" in process
    // 4321 gives tovrenna-city-bench-4321. The folder is only named here, not made.
    return std::filesystem::temp_directory_path() /
           ("tovrenna-" + std::string(scene) + "-bench-" + std::to_string(getpid()));
}

Ref<MainCharacter> StartNewLifeAt(const std::filesystem::path& folder, int age, const std::string& first,
                                  const std::string& last, GenderType gender)
{
    NationalityDataService nationalities;
    engine::Window::Resize(390, 844);
    // The folder is set before the first-run flags and the new life, so that whatever they store
    // goes there and not into the folder used before.
    engine::DataFolder::SetPath(folder);
    SkipFirstRunScreens();
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::US));
    LifeDataService().StartNewLife(first, last, gender, place, true, false);
    // Fetched only after StartNewLife, which makes the new life the current one.
    const auto life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, age);
    return life;
}

void MeasureOpening(benchmark::State& state, const std::function<void()>& open)
{
    // The timed part is the call, one step and one draw. Closing the views and settling fall
    // between PauseTiming and ResumeTiming, so each opening starts from a screen at rest without
    // paying for it.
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
    // No frame is stepped here, so a caller that needs the closing to be over settles the world
    // afterwards.
    GameManager::CloseAllViews();
    GameManager::CloseAllPopups();
    QueuesDispatcher::ClearMainPopupQueue();
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    // The line reads like "VmRSS:   51200 kB". Cutting six characters drops the label, and stol
    // skips the blanks and stops at the unit, giving 51200. Without such a line the answer is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

long HeapKilobytes()
{
    // Large blocks are mapped on their own and counted apart from the arenas, so both figures are
    // added: 3 MiB in arenas and 1 MiB mapped give 4096.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

double ProcessCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Time spent in the program and in the kernel on its behalf are added; 2 s and 500,000 µs make
    // 2500 ms.
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double MainThreadMilliseconds()
{
    // The clock belongs to whichever thread calls, so two readings may be subtracted only if the
    // same thread took both.
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

FrameTimeline::~FrameTimeline()
{
    const char* folder = std::getenv("TOVRENNA_BENCH_TIMELINE");
    if (!folder || frames.empty())
        return;
    // Opened to append, since the benchmark library may run one function several times while it
    // seeks an iteration count. Each run then adds its own block, with its own header and frame
    // numbers from 0.
    std::ofstream file(std::filesystem::path(folder) / (name + ".txt"), std::ios::app);
    file << "# frame step_ms draw_ms whole_ms main_thread_ms began_s mark\n";
    for (size_t index = 0; index < frames.size(); ++index) {
        const Frame& frame = frames[index];
        file << fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f} {:.6f} {}\n", index, frame.step, frame.draw, frame.Whole(),
                            frame.mainThread, frame.began, frame.mark);
    }
}

double FrameTimeline::StepAndDraw()
{
    using Clock = std::chrono::steady_clock;
    const double threadBefore = MainThreadMilliseconds();
    const auto start = Clock::now();
    const double began = std::chrono::duration<double>(start.time_since_epoch()).count();
    engine::World::Step(1.f / 30);
    const auto stepped = Clock::now();
    const double threadStepped = MainThreadMilliseconds();
    engine::Window::DrawFrame();
    const auto drawn = Clock::now();
    const double threadAfter = MainThreadMilliseconds();
    // The mark is moved out as it is used, so it names this frame alone and the next starts
    // without one.
    frames.push_back({std::chrono::duration<double, std::milli>(stepped - start).count(),
                      std::chrono::duration<double, std::milli>(drawn - stepped).count(), threadAfter - threadBefore,
                      threadAfter - threadStepped, began, std::exchange(nextMark, {})});
    return frames.back().Whole();
}

void FrameTimeline::Keep(Frame frame)
{
    // A waiting mark goes before the frame's own: "tap" and "calls=3" become "tap,calls=3".
    if (!nextMark.empty())
        frame.mark = std::exchange(nextMark, {}) + (frame.mark.empty() ? "" : "," + frame.mark);
    frames.push_back(std::move(frame));
}

void FrameTimeline::Note(std::string_view text)
{
    // With no frame yet there is nothing to name, and the text is dropped, not held for the next
    // frame.
    if (frames.empty())
        return;
    std::string& mark = frames.back().mark;
    mark += mark.empty() ? "" : ",";
    mark += text;
}

double FrameTimeline::Worst(size_t from) const
{
    double worst = 0;
    // A start at or past the end gives 0: Worst(30) over 20 frames finds nothing.
    for (size_t index = from; index < frames.size(); ++index)
        worst = std::max(worst, frames[index].Whole());
    return worst;
}

double FrameTimeline::WorstMainThread(size_t from) const
{
    double worst = 0;
    for (size_t index = from; index < frames.size(); ++index)
        worst = std::max(worst, frames[index].mainThread);
    return worst;
}

Crossing Cross(std::string_view to, const std::function<void()>& leave, FrameTimeline& timeline,
               const std::function<bool()>& ready)
{
    Crossing crossing;
    // The scene waits behind the cover with its time stopped, so the second is counted in real time.
    const double end = engine::Clock::RealTime() + 1;
    timeline.Mark("tap");
    const auto tapped = std::chrono::steady_clock::now();
    leave();
    bool isBuilt = false;
    // The microsecond's slack keeps rounding in the clock from adding one more frame at the very
    // end.
    while (engine::Clock::RealTime() < end - 1e-6) {
        // Taken before the step, this is the index that the new frame will have.
        const size_t frame = timeline.Frames().size();
        timeline.StepAndDraw();
        if (crossing.toFirstFrame == 0)
            crossing.toFirstFrame =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapped).count();
        // True in the frame where the scene's name turns into the awaited one: the old flag must
        // be false and the new one true. If that scene never comes, `built` keeps its zeros.
        if (!std::exchange(isBuilt, engine::World::SceneName() == to) && isBuilt) {
            crossing.built = timeline.Frames()[frame];
            timeline.Mark("after_build");
        }
    }
    crossing.isReady = !ready || ready();
    timeline.Mark("cover_lifts");
    crossing.afterCover = timeline.StepAndDraw();
    // Counted after the first uncovered frame, which therefore shows in afterCover but not in
    // `lifting`. That frame also used up the first thirtieth, hence the loop's start.
    const size_t lifted = timeline.Frames().size();
    // The picture is taken in the one step whose successor reaches the halfway mark: with a cover
    // of 0.5 s, at 7/30, as 8/30 passes 0.25. It is captured after StepAndDraw has read its
    // clocks, so it does not lengthen that frame's time.
    for (float lift = 1.f / 30; lift < MainSceneTransitionManager::CoverSeconds; lift += 1.f / 30) {
        timeline.StepAndDraw();
        // Halfway, the scene as it shows through the cover.
        if (const char* shots = std::getenv("TOVRENNA_BENCH_SHOTS");
            shots && lift + 1.f / 30 >= MainSceneTransitionManager::CoverSeconds / 2 &&
            lift < MainSceneTransitionManager::CoverSeconds / 2)
            engine::Window::Capture(std::filesystem::path(shots) / fmt::format("lifting_to_{}.png", to));
    }
    crossing.lifting = timeline.Worst(lifted);
    return crossing;
}

std::optional<std::string> PictureHeldStillBy()
{
    for (const engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->IsModal())
            return canvas->Owner().Name();
    return std::nullopt;
}

std::optional<std::string> PictureHeldStillBy(const engine::Camera& camera)
{
    if (!engine::Canvas::IsHeldStill(camera.ShownIn()))
        return std::nullopt;
    const engine::Canvas* own = engine::Canvas::Holding(camera.ShownIn());
    for (const engine::Canvas* canvas : engine::Canvas::Shown()) {
        // The walk ends at the canvas that holds the camera's picture, so neither that one nor any
        // listed after it is named.
        if (canvas == own)
            break;
        if (canvas->IsModal())
            return canvas->Owner().Name();
    }
    // The picture is held but no modal canvas came before its own, so a general word still tells
    // the caller that it stands still.
    return "a screen";
}

void DrawnFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        engine::World::Step(1.f / 30);
        engine::Window::DrawFrame();
    }
}

void MeasureFrames(benchmark::State& state, std::string_view name)
{
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // Thirty steps of a 30th of a second. A run of 30 frames or fewer leaves the counters that
    // start from here at 0.
    constexpr size_t FirstSecond = 30;
    FrameTimeline timeline{std::string(name)};
    double stepping = 0, worst = 0, steppingMainThread = 0, worstMainThread = 0, mirroring = 0;
    const double cpuBefore = ProcessCpuMilliseconds();
    const double syncBefore = engine::Window::SyncMilliseconds();
    for (auto _ : state) {
        const auto start = Clock::now();
        const double began = std::chrono::duration<double>(start.time_since_epoch()).count();
        const double threadBefore = MainThreadMilliseconds();
        // A running total, as SyncMilliseconds is, so only the difference across the step counts.
        const double mirroredBefore = engine::MirroredMilliseconds();
        engine::World::Step(1.f / 30);
        mirroring += engine::MirroredMilliseconds() - mirroredBefore;
        const double step = since(start);
        const double stepMainThread = MainThreadMilliseconds() - threadBefore;
        stepping += step;
        worst = std::max(worst, step);
        steppingMainThread += stepMainThread;
        worstMainThread = std::max(worstMainThread, stepMainThread);
        const auto stepped = Clock::now();
        const double threadStepped = MainThreadMilliseconds();
        engine::Window::DrawFrame();
        const double threadAfter = MainThreadMilliseconds();
        const engine::DrawCounts drawn = engine::Camera::AllDrawn();
        timeline.Keep(
            {step, since(stepped), threadAfter - threadBefore, threadAfter - threadStepped, began,
             fmt::format("calls={} triangles={} uploads={}", drawn.drawCalls, drawn.triangles, drawn.uploads)});
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto& kept = timeline.Frames();
    // Step and draw together must pass 50 ms; a frame of exactly 50 is not counted.
    const auto hitches = std::count_if(kept.begin(), kept.end(), [](const auto& frame) { return frame.Whole() > 50; });
    state.counters["step_ms"] = stepping / frames;
    state.counters["worst_step_ms"] = worst;
    state.counters["step_main_thread_ms"] = steppingMainThread / frames;
    state.counters["mirror_ms"] = mirroring / frames;
    // Stepping of 300 ms with 60 of mirroring over 30 frames gives a step of 10, a mirror share of
    // 2 and 8 here.
    state.counters["game_step_ms"] = (stepping - mirroring) / frames;
    state.counters["worst_step_main_thread_ms"] = worstMainThread;
    state.counters["worst_frame_ms"] = timeline.Worst();
    state.counters["worst_after_first_second_ms"] = timeline.Worst(FirstSecond);
    state.counters["worst_main_thread_after_first_second_ms"] = timeline.WorstMainThread(FirstSecond);
    state.counters["over_50ms"] = static_cast<double>(hitches);
    // Threads add up, so this can exceed the frame's wall time: four threads busy for 10 ms each
    // make 40.
    state.counters["all_threads_ms"] = (ProcessCpuMilliseconds() - cpuBefore) / frames;
    state.counters["sync_ms"] = (engine::Window::SyncMilliseconds() - syncBefore) / frames;
    const engine::DrawCounts drawn = engine::Camera::AllDrawn();
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["lights"] = drawn.lights;
    state.counters["uploads"] = drawn.uploads;
    // The library divides the count by the run's measured time, which is wall time where the bench
    // asks for UseRealTime.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void LeftBehind::AfterVisit(int visit)
{
    // Visits count from 0, so 9 is the tenth. It must be passed once, or the figures at ten stay
    // 0.
    if (visit != 9)
        return;
    memoryAtTen = ResidentKilobytes();
    heapAtTen = HeapKilobytes();
    objectsAtTen = engine::World::ObjectCount();
}

void LeftBehind::Report(benchmark::State& state) const
{
    state.counters["objects_at_10"] = objectsAtTen;
    // The figures at fifty are read as Report runs, so it belongs straight after the last visit,
    // while the world is still up.
    state.counters["objects_at_50"] = engine::World::ObjectCount();
    state.counters["memory_at_10_kb"] = static_cast<double>(memoryAtTen);
    state.counters["memory_at_50_kb"] = static_cast<double>(ResidentKilobytes());
    state.counters["heap_at_10_kb"] = static_cast<double>(heapAtTen);
    state.counters["heap_at_50_kb"] = static_cast<double>(HeapKilobytes());
}

} // namespace TOVRENNA_FILES::Scripts
