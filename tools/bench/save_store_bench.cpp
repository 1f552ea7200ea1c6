// Saving and loading a life, each beside its floor: what RapidJSON alone needs for the same document. The old life of
// 80, and the whole life: a warlord who also runs a company of two offices, acts and is famous on five accounts.
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/foundation/shared_constants.h"
#include "tools/bench/old_life.h"
#include "tools/bench/whole_life.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::DataFolder;
using SharedConstants::SavedKeyString::MainCharacterKey;
using BeginLifeFunction = Ref<MainCharacter> (*)();

rapidjson::Document ParseSavedLife()
{
    const std::string file = DataFolder::Read(MainCharacterKey).value();
    rapidjson::Document tree;
    if (tree.Parse(file.c_str() + engine::ByteOrderMark.size()).HasParseError())
        throw std::runtime_error("this life is not plain JSON");
    return tree;
}

void SaveLifeFloor(benchmark::State& state, BeginLifeFunction begin)
{
    begin();
    const rapidjson::Document tree = ParseSavedLife();
    rapidjson::StringBuffer text;
    for (auto _ : state) {
        text.Clear();
        rapidjson::Writer writer(text);
        tree.Accept(writer);
        DataFolder::Write(MainCharacterKey, {text.GetString(), text.GetSize()});
    }
    state.counters["kB"] = text.GetSize() / 1000.0;
}

void SaveLife(benchmark::State& state, BeginLifeFunction begin)
{
    const auto life = begin();
    // The life is composed as the frame ends, and written on the writer thread, which is waited for here so that the
    // disk is counted as in the floor. There is no scene to step besides.
    for (auto _ : state) {
        life->CharacterFinancesData()->IncreaseBankBalance(1);
        CharacterService().SaveMainCharacterDataToFile();
        engine::World::Step(1.f / 60);
        engine::SaveStore::Flush();
    }
}

void LoadLifeFloor(benchmark::State& state, BeginLifeFunction begin)
{
    begin();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSavedLife());
}

// The life that each load replaces is freed between frames, which CollectLife measures.
void LoadLife(benchmark::State& state, BeginLifeFunction begin)
{
    begin();
    for (auto _ : state) {
        CharacterService().LoadMainCharacterDataFromFile(true);
        state.PauseTiming();
        engine::CycleCollector::Collect();
        state.ResumeTiming();
    }
}

void CollectLife(benchmark::State& state, BeginLifeFunction begin)
{
    begin();
    for (auto _ : state) {
        state.PauseTiming();
        CharacterService().LoadMainCharacterDataFromFile(true);
        state.ResumeTiming();
        engine::CycleCollector::Collect();
    }
}

BENCHMARK_CAPTURE(SaveLifeFloor, Old, BeginOldLife)
    ->Name("SaveLifeFloor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveLife, Old, BeginOldLife)->Name("SaveLife")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLifeFloor, Old, BeginOldLife)
    ->Name("LoadLifeFloor")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLife, Old, BeginOldLife)->Name("LoadLife")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CollectLife, Old, BeginOldLife)->Name("CollectLife")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveLifeFloor, Whole, BeginWholeLife)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveLife, Whole, BeginWholeLife)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLifeFloor, Whole, BeginWholeLife)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLife, Whole, BeginWholeLife)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
