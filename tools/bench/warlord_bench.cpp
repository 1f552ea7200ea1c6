// The warlord of 70 whose company has run fifty years: the company's yearly step, and the life's save.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/warlord_system.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/warlord_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using SharedConstants::SavedKeyString::MainCharacterKey;

// The life is built and saved first and only then started. The company is fetched again from the
// current character afterwards, and the one that BeginWarlordLife returned is not used.
Ref<PrivateMilitaryCompany> BeginWarlord()
{
    BeginWarlordLife();
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    ClearScreens();
    Settle(1);
    return CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
}

void YearStep(benchmark::State& state)
{
    const auto company = BeginWarlord();
    // Read once before the loop, so the counters describe the company at the start of the run.
    state.counters["offers"] = static_cast<double>(company->AllAvailableMissionsAndContracts().size());
    state.counters["members"] = static_cast<double>(company->AlivePersonnel().size());
    state.counters["items"] = static_cast<double>(company->Equipments().size());
    for (auto _ : state) {
        WarlordSystem().ProcessYearlyAlgorithms_UniqueProfessionWarlord();
        // Clearing the popups and refilling the company stay out of the timing, yet each step
        // still begins with a full account and at least sixty living members.
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        KeepTheCompanyWhole(*CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData());
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

void SaveWarlord(benchmark::State& state)
{
    const auto company = BeginWarlord();
    for (auto _ : state) {
        // Gives every pass a different balance to save.
        company->Finances()->IncreaseBankAccountBusiness(1);
        CharacterService().SaveMainCharacterDataToFile();
        // The frame and the flush are timed too, so work that the save leaves to either of them is
        // counted.
        engine::World::Step(1.f / 60);
        engine::SaveStore::Flush();
    }
    // Thousands of bytes: 2,500,000 bytes read as 2500, and a life that cannot be read as 0.
    state.counters["kB"] = static_cast<double>(engine::DataFolder::Read(MainCharacterKey).value_or("").size()) / 1000;
    engine::World::Shutdown();
}

BENCHMARK(YearStep)->Name("YearStep/Warlord")->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWarlord)->Name("SaveLife/Warlord")->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
