// The actor's lists on the old life with 60 finished projects: the castings, drawn anew at each opening, and the
// portfolio.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/ui/actor_list_views.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void BeginSeasonedActor()
{
    // The main screen is started first, because the projects are added to the career of the life
    // that is current by then.
    StartOnMainScreen();
    ActorSystem system;
    ActorProfession& actor = system.Career();
    // Odd turns add a film and even ones a TV project, thirty of each. Each turn asks for a list
    // of one and takes its first entry, so the list must not come back empty.
    for (int index = 0; index < 60; ++index)
        actor.AddToCompletedActingProjects(system.GetListOfActingProjects(
            index % 2 ? ActorProductionPlatformType::Movie : ActorProductionPlatformType::TV, 1)[0]);
    ClearScreens();
    Settle(1);
}

// The controller is a temporary that is gone once the call returns, before MeasureOpening steps
// and draws the frame.
template <class Controller>
void OpenList(benchmark::State& state)
{
    BeginSeasonedActor();
    MeasureOpening(state, [] { Controller().SetupControllerAndSpawnView(); });
    engine::World::Shutdown();
}

BENCHMARK(OpenList<ActorCastingsListController>)
    ->Name("OpenCastings")
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenList<ActorActingPortfolioListController>)
    ->Name("OpenPortfolio")
    ->Iterations(20)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
