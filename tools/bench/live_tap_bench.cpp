// A tap of Live as the player makes it: the year with its saves, and the screen brought up to date for the next frame.
// Each tap starts from the same saved year on an open main screen: at 10, 60 and 80, the warlord of 70, and the whole
// life: that warlord with a company of two offices, a show to act in and five accounts; the old life that makes
// music with 300 releases and acts; and the old life as a hockey player in a fifteenth season.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/achievements_service.h"
#include "tools/bench/music_life.h"
#include "tools/bench/old_life.h"
#include "tools/bench/sports_life.h"
#include "tools/bench/warlord_life.h"
#include "tools/bench/whole_life.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using engine::World;

void Step(float seconds)
{
    for (; seconds > 0; seconds -= 0.1f)
        World::Step(0.1f);
}

// The main screen with nothing over it.
std::optional<engine::Control> OpenMainScreen()
{
    StartGame();
    Step(5);
    QueuesDispatcher::ClearMainPopupQueue();
    GameManager::CloseAllPopups();
    Step(1);
    engine::Window::Settle();
    return MainScreenView::Instance() ? engine::Inspector::FindByName("Live") : std::nullopt;
}

// The part of a tap that is timed, kept out of line so that a profile can tell it from the setting up around it.
[[gnu::noinline]] void TapAndDraw(engine::Vec2 finger)
{
    engine::Inspector::TapAt(finger);
    World::Step(1.f / 60);
    engine::Window::Settle();
}

// A frame after the tap, drawn as the tap's is, in milliseconds.
double FrameAfterTap()
{
    const auto start = std::chrono::steady_clock::now();
    World::Step(1.f / 60);
    engine::Window::Settle();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Taps Live on the life current at that age, each time from the year as it is now. What a tap leaves to the frames
// after it, such as the story's new lines, the popup's set and the popups made ahead again, is not left out: the
// slowest frame of the quarter second after each tap is counted beside it, on average and at worst.
void TapLive(benchmark::State& state, int age)
{
    constexpr int FramesAfter = 15;
    double slowestAfter = 0, worstAfter = 0;
    SkipFirstRunScreens();
    PlayerBorn::MarkGreeted();
    // A player who has lived to this age earned, and keeps, what the life has done so far.
    AchievementsService().CheckIfCompletedAnyAchievements();
    CharacterService().SaveMainCharacterDataToFile();
    World::Shutdown();
    const fs::path year = ScratchPath().string() + "-year";
    fs::remove_all(year);
    fs::copy(ScratchPath(), year, fs::copy_options::recursive);

    for (auto _ : state) {
        state.PauseTiming();
        World::Shutdown();
        fs::remove_all(ScratchPath());
        fs::copy(year, ScratchPath(), fs::copy_options::recursive);
        const auto live = OpenMainScreen();
        if (!live || !live->IsUsable() || CharacterService::GET_MainCharacterData()->Age() != age) {
            state.SkipWithError("the main screen did not open on the life");
            break;
        }
        // The finger lands on the button as a player's does: finding it in the window is the benchmark's work.
        const engine::Vec2 finger = live->rect.Center();
        state.ResumeTiming();

        TapAndDraw(finger);

        state.PauseTiming();
        if (CharacterService::GET_MainCharacterData()->Age() != age + 1) {
            state.SkipWithError("the tap did not live the year");
            break;
        }
        double slowest = 0;
        for (int frame = 0; frame < FramesAfter; ++frame)
            slowest = std::max(slowest, FrameAfterTap());
        slowestAfter += slowest;
        worstAfter = std::max(worstAfter, slowest);
        state.ResumeTiming();
    }
    state.counters["slowest_frame_after_ms"] =
        slowestAfter / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["worst_frame_after_ms"] = worstAfter;
    World::Shutdown();
    fs::remove_all(year);
}

void LiveTap(benchmark::State& state)
{
    const int age = static_cast<int>(state.range(0));
    BeginLife(age);
    TapLive(state, age);
}

// The company's year runs within the tap: its salaries, offers, market, wear and rivals.
void LiveTapWarlord(benchmark::State& state)
{
    BeginWarlordLife();
    TapLive(state, 70);
}

// The musician's releases sell, the label's term runs and the show's season plays within the tap.
void LiveTapMusicAndActing(benchmark::State& state)
{
    SignSeasonedMusician();
    TapLive(state, 80);
}

// The league's season is simulated and ranked within the tap, and the final game waits in the queue.
void LiveTapSportsperson(benchmark::State& state)
{
    SignHockeyPlayer(14);
    TapLive(state, 80);
}

// A year of a long term: the prison's count runs in the tap beside everything else.
void LiveTapPrisoner(benchmark::State& state)
{
    const auto life = BeginLife(80);
    PrisonLogicService().PutCharacterInPrison(life, {New<Crime>(CrimeType::Robbery, 30, false)}, true);
    TapLive(state, 80);
}

// Every yearly step at once: the military company's, the coffee company's, the show's and the accounts'.
void LiveTapWhole(benchmark::State& state)
{
    BeginWholeLife();
    TapLive(state, 70);
}

BENCHMARK(LiveTap)->Arg(10)->Arg(60)->Arg(80)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTapWarlord)->Name("LiveTap/Warlord")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTapMusicAndActing)
    ->Name("LiveTap/80/MusicAndActing")
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTapSportsperson)
    ->Name("LiveTap/80/Sportsperson")
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTapPrisoner)->Name("LiveTap/80/Prisoner")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTapWhole)->Name("LiveTap/Whole")->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
