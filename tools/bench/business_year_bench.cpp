// The owner of 60 whose three companies each run two offices: their yearly step as the Live tap runs it, each
// company's books closed and its annual report queued. The rest of that tap is LiveTap/60.
#include "app/game.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void YearStep(benchmark::State& state)
{
    BusinessDataService businessDataService;
    BeginLife(60);
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    ClearScreens();
    Settle(1);
    size_t offices = 0;
    const auto companies = businessDataService.PlayerBusinesses();
    for (const auto& business : companies)
        offices += business->Offices().size();
    state.counters["companies"] = static_cast<double>(companies.size());
    state.counters["offices"] = static_cast<double>(offices);
    for (auto _ : state) {
        InteractionBusinessService().ProcessYearlyAlgorithms_Business();
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        state.ResumeTiming();
    }
    state.counters["open_after"] = static_cast<double>(businessDataService.PlayerBusinesses().size());
    engine::World::Shutdown();
}

} // namespace

BENCHMARK(YearStep)->Name("YearStep/Business")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace TOVRENNA_FILES::Scripts
