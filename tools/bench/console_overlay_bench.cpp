// The developers' console over the player of 80 and over a relation, from the call to the first drawn frame.
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/minigames/debug_console/console_log_overlay.h"
#include "tools/bench/bench_run.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void OpenConsoleOverlay(benchmark::State& state)
{
    const auto life = StartOnMainScreen(80);
    ClearScreens();
    Settle(1);
    const auto& people = life->RelationshipsList();
    const Ref<TovrennaCharacter> person =
        state.range(0) == 0 || people.empty() ? Ref<TovrennaCharacter>(life) : people.front();
    MeasureOpening(state, [&] { ConsoleLogTovrenna().SpawnConsoleLog(person, "Opened by the benchmark."); });
    engine::World::Shutdown();
}

BENCHMARK(OpenConsoleOverlay)->Arg(0)->Arg(1)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
