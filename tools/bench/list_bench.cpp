// The longest lists of an old life, from the call that opens them to their first frame, which should take under
// 50 ms: the story log on the main screen and the people of the relationships screen.
#include "app/game.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/story.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The main screen of the old life at the design size, with its first seconds behind it.
struct OldLifeOnScreen {
    Ref<MainCharacter> life;

    OldLifeOnScreen()
    {
        life = StartOnMainScreen();
        Settle(2);
        if (!engine::World::Find<Story>())
            throw std::runtime_error("the main screen did not open");
    }
    ~OldLifeOnScreen() { engine::World::Shutdown(); }

    // Lays out and, with a display, draws: until then the player sees nothing of it.
    static void ShowFrame()
    {
        engine::World::Step(1.f / 60);
        engine::Window::DrawFrame();
    }
};

void OpenStory(benchmark::State& state)
{
    const OldLifeOnScreen screen;
    size_t lines = 0;
    for (const auto& top : screen.life->CharacterStorylineLogsData())
        lines += top->Logs().size();
    for (auto _ : state) {
        engine::World::Find<Story>()->SetupScrollView();
        OldLifeOnScreen::ShowFrame();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["drawn"] = engine::Camera::CanDraw();
}

void OpenPeople(benchmark::State& state)
{
    const OldLifeOnScreen screen;
    for (auto _ : state) {
        MainBottomPanelController().ShowRelationshipsView();
        OldLifeOnScreen::ShowFrame();
        state.PauseTiming();
        GameManager::CloseAllViews();
        Settle(1);
        state.ResumeTiming();
    }
    state.counters["people"] = static_cast<double>(screen.life->RelationshipsList().size());
    state.counters["drawn"] = engine::Camera::CanDraw();
}

BENCHMARK(OpenStory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(OpenPeople)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
