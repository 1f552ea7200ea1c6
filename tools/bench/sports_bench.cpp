// A sportsperson's year: the Live tap's count and the final game's queue, then the 32-team league's season
// simulated and ranked with the season's result and contract; the final game's 15 seconds of live score; and the table
// of such a league as it opens. The Live tap
// of a hockey player in a fifteenth season is timed with the others, in live_tap_bench.cpp.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/sports/ui/sportsperson_leagues_views.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/bench/sports_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {

using League = SportspersonSportLeagueType;

void SignHockeyPlayer(int seasonsPlayed)
{
    SportspersonSystem sports;
    StartOnMainScreen();
    const SportTeams teams =
        sports.RunSeasonRankingGenerator(SportspersonSportType::Hockey, League::ProAmericanHockeyLeague, false);
    sports.StartSportspersonProfession(League::ProAmericanHockeyLeague, SportspersonSportType::Hockey,
                                       teams[5]->IconPath(), "Winger", 10, 50'000'000, teams[5]);
    if (seasonsPlayed > 0) {
        // Long with the team: the seasons behind, and a contract that still runs after this year's.
        const auto career = CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData();
        for (int season = 0; season < seasonsPlayed; ++season) {
            career->IncrementSeasonNum();
            career->IncrementYearsActive();
            career->IncreaseTotalEarnings(5'000'000);
        }
        career->SetContractYears(seasonsPlayed + 10);
        career->SetContractYearsPassed(seasonsPlayed);
    }
    Settle(2);
    ClearScreens();
    Settle(1);
}

namespace {

void YearStep(benchmark::State& state)
{
    SportspersonSystem sports;
    SignHockeyPlayer(0);
    for (auto _ : state) {
        sports.ProcessYearlyAlgorithms_SportspersonProfession();
        sports.Career().ProcessYearlyAlgorithmsAfterSimulationGame();
        engine::World::Step(1.f / 60);
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData()->SetContractYearsPassed(0);
        state.ResumeTiming();
    }
    state.counters["teams"] = static_cast<double>(
        sports.GetAllTeamsFromSameLeague(SportspersonSportType::Hockey, League::ProAmericanHockeyLeague).size());
    engine::World::Shutdown();
}

void OpenLeagueTable(benchmark::State& state)
{
    SignHockeyPlayer(0);
    MeasureOpening(state, [] {
        SportspersonLeaguesDetailsListController("Pro American Hockey League", SportspersonSportType::Hockey,
                                                 League::ProAmericanHockeyLeague)
            .SetupControllerAndSpawnView();
    });
    engine::World::Shutdown();
}

// The season's final game as the player plays it: the popup the year queued, Start Game, and its 15 seconds of live
// score to the result, every frame drawn and timed. Frames need QT_QPA_PLATFORM=xcb and a display.
void LiveScoreFrames(benchmark::State& state)
{
    SignHockeyPlayer(14);
    for (auto _ : state) {
        FrameTimeline frames("live_score");
        const auto live = engine::Inspector::FindByName("Live");
        if (!live || !engine::Inspector::Tap(*live)) {
            state.SkipWithError("the main screen offered no Live");
            break;
        }
        // The popup comes in and settles before its button takes a finger.
        std::optional<engine::Control> start;
        for (int frame = 0; frame < 150 && !(start && start->reach == engine::Control::Reach::Reachable); ++frame) {
            frames.StepAndDraw();
            start = engine::Inspector::FindByText("Start Game");
        }
        if (!start || !engine::Inspector::Tap(*start)) {
            state.SkipWithError("the final game's popup did not offer Start Game");
            break;
        }
        frames.Mark("Start Game");
        const size_t first = frames.Frames().size();
        for (int frame = 0; frame < 15 * 30; ++frame)
            frames.StepAndDraw();
        state.counters["worst_main_thread_ms"] = frames.WorstMainThread(first);
        state.counters["worst_frame_ms"] = frames.Worst(first);
        state.counters["frames"] = static_cast<double>(frames.Frames().size() - first);
        // The result comes in as the score ends.
        frames.Mark("result");
        const size_t result = frames.Frames().size();
        for (int frame = 0; frame < 30; ++frame)
            frames.StepAndDraw();
        state.counters["worst_result_main_thread_ms"] = frames.WorstMainThread(result);
    }
    engine::World::Shutdown();
}

BENCHMARK(YearStep)->Name("YearStep/Sportsperson")->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiveScoreFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLeagueTable)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
