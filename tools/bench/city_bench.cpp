// The free town on foot with its traffic, passers-by and HUD: 30 frames a second at 390 x 844 in software with the
// game's update under 4 ms; the first frame after the cover's second, into the town and back, an ordinary one; a
// happening in play at the same rate, and its yearly offer a small part of a tap of Live; and home, town and a
// happening fifty times leaving memory and the objects flat. Frames need QT_QPA_PLATFORM=xcb and a display. With
// TOVRENNA_BENCH_SHOTS naming a folder, the town of each visit is written there after its first three seconds, and each
// scene halfway through its cover's lift.
#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/happenings/city_happening_screens.h"
#include "scripts/city_scene/happenings/happening_popup_controller.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/property/house/house_data_service.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
constexpr const char* Town = SharedConstants::SceneNames::CityGeneralPrototypeScene;
constexpr const char* Empty = "View_CityBenchEmpty";

// A man of 25 in a house of his own, and the town's scene registered as the game registers it.
struct CityRun {
    const fs::path folder = BenchFolder("city");

    CityRun()
    {
        StartNewLifeAt(folder, 25);
        CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName(
            "House_5");
        // The town as it is once the walking tutorial has been made and the first visit's hint read: a hint on show
        // holds the town's picture still below it, and its frames would be measured without the town drawn.
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
        engine::Preferences::SetInt(HUDScript::WalkingHintKey, 1);
        // Saved, for the main screen of a way in from it reads the life anew.
        CharacterService().SaveMainCharacterDataToFile();
        engine::World::RegisterScene(Town, BuildCityScene);
        engine::World::RegisterScene(Empty, [] {});
    }
    ~CityRun()
    {
        engine::World::Shutdown();
        fs::remove_all(folder);
    }

    static void Enter(CityActiveSceneMode mode)
    {
        CityHappeningManager::HappeningToExecute() =
            mode == CityActiveSceneMode::CityHappening
                ? CityHappeningListModel::DefinitionOf(HappeningType::CityParkCleanUp).MakeRecord()
                : nullptr;
        CityGeneralSceneManager::ActiveScene() = mode;
        ActiveSceneMode() = mode == CityActiveSceneMode::House ? SceneMode::House : SceneMode::City;
        engine::World::LoadScene(Town);
    }
    static void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            engine::World::Step(1.f / 30);
    }
    // Frames as the player sees them where there is a display, so that what the renderer keeps between scenes shows
    // among what the visits leave behind; the items that closed screens let go of are deleted as the game's event
    // loop would, which the bench has not.
    static void DrawnFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            engine::World::Step(1.f / 30);
            if (engine::Camera::CanDraw())
                engine::Window::DrawFrame();
        }
        engine::Window::DeleteWhatScreensLetGo();
    }
};

void CityFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    CityRun run;
    CityRun::Enter(CityActiveSceneMode::City);
    CityRun::Frames(60);
    DrawnFrames(30);
    if (const auto screen = PictureHeldStillBy())
        return state.SkipWithError((*screen + " holds the town still").c_str());
    MeasureFrames(state, "city_frame");
    state.counters["traffic"] = static_cast<double>(TrafficSystem::AllVehicles().size());
    state.counters["objects"] = engine::World::ObjectCount();
}

// The seconds of processor that the whole process, every thread of it, has used.
double ProcessorSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// What ten seconds of real time cost as the game's own loop runs them: the world stepped each 16 ms by the time that
// passed, and the window drawing only when something that it shows has changed.
struct LeftAlone {
    // The processor that the process used, over all its threads, as a share of one core; and the frames drawn.
    double coreShare = 0, framesPerSecond = 0;
};

LeftAlone LeaveAlone()
{
    constexpr auto FrameTime = std::chrono::milliseconds(16);
    const double usedBefore = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    int drawn = 0;
    for (auto next = start + FrameTime; last - start < std::chrono::seconds(10); next += FrameTime) {
        std::this_thread::sleep_until(next);
        const auto now = std::chrono::steady_clock::now();
        engine::World::Step(std::min(std::chrono::duration<float>(now - last).count(), 0.25f));
        drawn += engine::Window::DrawIfChanged();
        last = now;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {(ProcessorSeconds() - usedBefore) / wall, drawn / wall};
}

// The town shown as a player leaves it, entered from the main screen through the cover: first with the player
// standing still while the traffic and passers-by go on, then with its time stopped, as under a building's screen,
// when nothing in it moves. The counters give each as a share of one core and its frames drawn a second, and what
// the picture held.
void CityLeftAlone(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    CityRun run;
    StartGame();
    Settle(3);
    ClearScreens();
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    ActiveSceneMode() = SceneMode::City;
    MainSceneTransitionManager::LoadCity();
    // Through the cover's second of real time, and the town's first seconds.
    for (const double end = engine::Clock::RealTime() + 4; engine::Clock::RealTime() < end;) {
        engine::World::Step(1.f / 30);
        engine::Window::DrawFrame();
    }
    if (engine::World::SceneName() != Town)
        return state.SkipWithError("the town did not open");
    // The first visit's word on walking, read and closed as a player does before leaving the phone alone.
    for (int popups = 0; popups < 5; ++popups) {
        const auto ok = engine::Inspector::FindByText("OK");
        if (!ok || !engine::Inspector::Tap(*ok))
            break;
        for (int frame = 0; frame < 30; ++frame) {
            engine::World::Step(1.f / 30);
            engine::Window::DrawFrame();
        }
    }
    if (const auto shown = engine::Canvas::Shown();
        std::ranges::any_of(shown, [](const engine::Canvas* canvas) { return canvas->IsModal(); }))
        return state.SkipWithError("a popup stayed over the town");
    LeftAlone standing, still;
    for (auto _ : state) {
        standing = LeaveAlone();
        engine::Clock::SetTimeScale(0);
        still = LeaveAlone();
        engine::Clock::SetTimeScale(1);
    }
    state.counters["going_on_core%"] = standing.coreShare * 100;
    state.counters["going_on_fps"] = standing.framesPerSecond;
    state.counters["still_core%"] = still.coreShare * 100;
    state.counters["still_fps"] = still.framesPerSecond;
    state.counters["draw_calls"] = engine::Camera::AllDrawn().drawCalls;
}

// The way in as a player takes it, from the main screen through the cover into the town, and back by the HUD's close:
// each scene is built behind the cover, so that the first frame after the cover's second is an ordinary one.
void CityEnter(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    CityRun run;
    StartGame();
    Settle(3);
    ClearScreens();
    Crossing in, back;
    double firstSeconds = 0;
    int visits = 0;
    FrameTimeline inward("city_enter"), outward("city_leave");
    for (auto _ : state) {
        const Crossing entering = Cross(
            Town,
            [] {
                CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
                ActiveSceneMode() = SceneMode::City;
                MainSceneTransitionManager::LoadCity();
            },
            inward);
        if (engine::World::SceneName() != Town)
            return state.SkipWithError("the town did not open");
        state.PauseTiming();
        // The town's first three seconds as the player sees them, in which its walkers set out and their ways are
        // laid.
        const size_t shown = inward.Frames().size();
        inward.Mark("shown");
        for (int frame = 0; frame < 90; ++frame)
            inward.StepAndDraw();
        firstSeconds = std::max(firstSeconds, inward.Worst(shown));
        if (const char* shots = std::getenv("TOVRENNA_BENCH_SHOTS"))
            engine::Window::Capture(fs::path(shots) / fmt::format("city_enter_{}.png", visits));
        ++visits;
        state.ResumeTiming();
        const Crossing leaving = Cross(
            SharedConstants::SceneNames::ViewMainScene, [] { HUDScript::Instance()->StartReturnToMainScene(1); },
            outward);
        state.PauseTiming();
        Settle(1);
        ClearScreens();
        state.ResumeTiming();
        for (auto [sum, one] : {std::pair{&in, &entering}, std::pair{&back, &leaving}}) {
            sum->built.step += one->built.step;
            sum->built.draw += one->built.draw;
            sum->afterCover += one->afterCover;
            sum->lifting = std::max(sum->lifting, one->lifting);
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["build_ms"] = in.built.step / iterations;
    state.counters["first_draw_ms"] = in.built.draw / iterations;
    state.counters["after_cover_ms"] = in.afterCover / iterations;
    state.counters["lift_worst_ms"] = in.lifting;
    state.counters["first_seconds_worst_ms"] = firstSeconds;
    state.counters["back_build_ms"] = back.built.Whole() / iterations;
    state.counters["back_after_cover_ms"] = back.afterCover / iterations;
    state.counters["back_lift_worst_ms"] = back.lifting;
}

// A happening in play, the park's clean-up with its litter about and its counter on the HUD, once its intro is read.
void HappeningFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    CityRun run;
    CityRun::Enter(CityActiveSceneMode::CityHappening);
    CityRun::Frames(90);
    const auto ok = engine::Inspector::FindByText("Ok");
    if (!ok || !engine::Inspector::Tap(*ok))
        return state.SkipWithError("the happening's intro did not show");
    DrawnFrames(30);
    if (const auto screen = PictureHeldStillBy())
        return state.SkipWithError((*screen + " holds the happening still").c_str());
    MeasureFrames(state, "happening_frame");
    state.counters["objects"] = engine::World::ObjectCount();
}

// The frame in which the stranger at the crossing asks for help: the dialogue opens with the stranger's face, and the
// scene's close-up takes the stranger. The counters give that frame and the next against the worst of the second
// before them.
void HappeningDialogue(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    CityRun run;
    FrameTimeline timeline("happening_dialogue");
    // The two frames as a mean of the iterations, the second before as its worst.
    double opening = 0, openingMainThread = 0, after = 0, afterMainThread = 0, before = 0, beforeMainThread = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each time from a scene of its own, as the last happening's scene hands back what it held on leaving.
        engine::World::LoadScene(Empty);
        CityRun::Frames(3);
        CityHappeningManager::HappeningToExecute() =
            CityHappeningListModel::DefinitionOf(HappeningType::WalkElderlyAcrossTheRoad).MakeRecord();
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::CityHappening;
        ActiveSceneMode() = SceneMode::City;
        engine::World::LoadScene(Town);
        // The intro, and the first visit's word on walking, read and closed, until the close-up takes the stranger.
        const auto asks = [] {
            const auto* closeUp = DisplayOtherCharacterToInteractWith::Instance();
            return closeUp && closeUp->Shown();
        };
        const size_t from = timeline.Frames().size();
        for (int frame = 0; frame < 30 * 20 && !asks(); ++frame) {
            if (frame % 15 == 14)
                for (const char* answer : {"Ok", "OK"})
                    if (const auto button = engine::Inspector::FindByText(answer))
                        engine::Inspector::Tap(*button);
            timeline.StepAndDraw();
        }
        if (!asks())
            return state.SkipWithError("the stranger did not ask");
        const size_t opened = timeline.Frames().size() - 1;
        state.ResumeTiming();
        // The frame that opened it, and the one after, in which the popup's content is first laid out and drawn.
        timeline.StepAndDraw();
        const FrameTimeline::Frame& first = timeline.Frames()[opened];
        const FrameTimeline::Frame& next = timeline.Frames()[opened + 1];
        opening += first.Whole();
        openingMainThread += first.mainThread;
        after += next.Whole();
        afterMainThread += next.mainThread;
        for (size_t index = std::max(from, opened - std::min<size_t>(opened, 30)); index < opened; ++index) {
            before = std::max(before, timeline.Frames()[index].Whole());
            beforeMainThread = std::max(beforeMainThread, timeline.Frames()[index].mainThread);
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["opening_ms"] = opening / iterations;
    state.counters["opening_main_thread_ms"] = openingMainThread / iterations;
    state.counters["next_ms"] = after / iterations;
    state.counters["next_main_thread_ms"] = afterMainThread / iterations;
    state.counters["second_before_worst_ms"] = before;
    state.counters["second_before_worst_main_thread_ms"] = beforeMainThread;
}

// The yearly check of a young adult for a happening to offer, with the offer made: what it adds to a tap of Live.
void HappeningOffer(benchmark::State& state)
{
    CityRun run;
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, 20);
    // Nothing won yet, so that each check makes its offer.
    int offers = 0;
    for (auto _ : state) {
        if (CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow())
            HappeningPopupController().ShowHappeningAvailablePopup();
        state.PauseTiming();
        offers += static_cast<int>(QueuesDispatcher::GetMainPopupQueue().size());
        QueuesDispatcher::ClearMainPopupQueue();
        state.ResumeTiming();
    }
    state.counters["offers_made"] = offers;
}

// Home, the town and a happening, fifty visits in turn; the tenth visit is the yardstick.
void CityFiftyVisits(benchmark::State& state)
{
    CityRun run;
    LeftBehind left;
    for (auto _ : state)
        for (int visit = 0; visit < 50; ++visit) {
            constexpr CityActiveSceneMode InTurn[] = {CityActiveSceneMode::House, CityActiveSceneMode::City,
                                                      CityActiveSceneMode::CityHappening};
            CityRun::Enter(InTurn[visit % 3]);
            CityRun::DrawnFrames(20);
            engine::World::LoadScene(Empty);
            CityRun::DrawnFrames(3);
            left.AfterVisit(visit);
        }
    left.Report(state);
}

// A home's first visit records its furniture as it stands: forty pieces tagged as the house's own, every frame of the
// visit within 16 ms. Each round is another house, so that each finds nothing recorded yet.
void HouseRecordFurniture(benchmark::State& state)
{
    CityRun run;
    // The first step of a run makes what every later one uses; it is no frame of a visit.
    engine::World::Step(1.f / 30);
    int house = 100;
    double worst = 0;
    size_t recorded = 0;
    for (auto _ : state) {
        CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(++house);
        engine::Object& home = engine::Object::Create("House");
        for (int piece = 0; piece < 40; ++piece) {
            engine::Object& item = engine::Object::Create(fmt::format("Piece{}", piece).c_str(), &home);
            item.SetTag("Item");
            item.SetPosition({static_cast<float>(piece % 8), 0, static_cast<float>(piece / 8)});
        }
        engine::Object& holder = engine::Object::Create("Holder", &home);
        HouseBuilder& builder = home.Add<HouseBuilder>();
        builder.LoadHouse(holder);
        for (int frame = 0; frame < 30; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine::World::Step(1.f / 30);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
        }
        recorded = builder.Placed().size();
        if (!engine::SaveStore::Exists(HouseDataService::KeyOf(house)))
            return state.SkipWithError("the house was not recorded");
        home.Destroy();
        engine::World::Step(1.f / 30);
    }
    state.counters["pieces_recorded"] = static_cast<double>(recorded);
    state.counters["worst_frame_ms"] = worst;
}

BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);
BENCHMARK(CityLeftAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(CityEnter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(HappeningFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);
BENCHMARK(HappeningDialogue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(HappeningOffer)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(CityFiftyVisits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HouseRecordFurniture)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
