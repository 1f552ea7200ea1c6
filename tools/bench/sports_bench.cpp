// A sportsperson's year: the Live tap's count and the final game's queue, then the 32-team league's season
// simulated and ranked with the season's result and contract; and the table of such a league as it opens.
#include "app/game.h"
#include "engine/scene/world.h"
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
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using League = SportspersonSportLeagueType;

// A hockey player of the old life on the main screen, signed to a team of this year's table.
void SignHockeyPlayer()
{
    StartOnMainScreen();
    const SportTeams teams = SportspersonSystem::RunSeasonRankingGenerator(SportspersonSportType::Hockey,
                                                                           League::ProAmericanHockeyLeague, false);
    SportspersonSystem::StartSportspersonProfession(League::ProAmericanHockeyLeague, SportspersonSportType::Hockey,
                                                    teams[5]->IconPath(), "Winger", 10, 50'000'000, teams[5]);
    Settle(2);
    ClearScreens();
    Settle(1);
}

void YearStep(benchmark::State& state)
{
    SignHockeyPlayer();
    for (auto _ : state) {
        SportspersonSystem::ProcessYearlyAlgorithms_SportspersonProfession();
        SportspersonSystem::ProcessYearlyAlgorithmsAfterSimulationGame();
        engine::World::Step(1.f / 60);
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData()->SetContractYearsPassed(0);
        state.ResumeTiming();
    }
    state.counters["teams"] = static_cast<double>(
        SportspersonSystem::GetAllTeamsFromSameLeague(SportspersonSportType::Hockey, League::ProAmericanHockeyLeague)
            .size());
    engine::World::Shutdown();
}

void OpenLeagueTable(benchmark::State& state)
{
    SignHockeyPlayer();
    MeasureOpening(state, [] {
        SportspersonLeaguesDetailsListController("Pro American Hockey League", SportspersonSportType::Hockey,
                                                 League::ProAmericanHockeyLeague)
            .SetupControllerAndSpawnView();
    });
    engine::World::Shutdown();
}

BENCHMARK(YearStep)->Name("YearStep/Sportsperson")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLeagueTable)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
