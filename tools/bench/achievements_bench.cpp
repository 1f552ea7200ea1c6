// The achievement check follows nearly every tap, so it reads only the story lines written since it last looked:
// with 200,000 lines behind it, one check after one new line should cost microseconds, as on a new life.
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/achievements_service.h"
#include "tools/bench/old_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void AchievementCheck(benchmark::State& state)
{
    BeginLife(80);
    const auto life = CharacterService::GET_MainCharacterData();
    auto& entry = *life->CharacterStorylineLogsData().back();
    for (int line = 0; line < state.range(0); ++line)
        entry.AddToLogs(New<StorylineLogsData>("I went for a walk along the river and thought of nothing.", ""));
    AchievementsService().CheckIfCompletedAnyAchievements();
    for (auto _ : state) {
        entry.AddToLogs(New<StorylineLogsData>("I had a quiet year.", ""));
        AchievementsService().CheckIfCompletedAnyAchievements();
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

} // namespace

BENCHMARK(AchievementCheck)->Name("AchievementCheck/LongStory")->Arg(200'000)->Iterations(2'000);
BENCHMARK(AchievementCheck)->Name("AchievementCheck/NewStory")->Arg(0)->Iterations(2'000);

} // namespace TOVRENNA_FILES::Scripts
