// The match animations, each started on its field and drawn at 390 x 844 in software, which must hold 30 frames a
// second; the last case fields two sides of eleven, 22 tokens. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/sports/animations/match_animation_scene.h"
#include "scripts/sports/animations/possession_sims.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tools/bench/bench_run.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using SportGamesSimulation::SportSimDirector;
namespace Scene = SportGamesSimulation::MatchAnimationScene;

void MatchAnimationFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    StartOnMainScreen();
    const auto& sports = Scene::SportNames();
    const bool eleven = state.range(0) >= static_cast<int64_t>(sports.size());
    const std::string sport = eleven ? "Soccer" : sports[static_cast<size_t>(state.range(0))];
    Scene::Open(sport);
    Settle(1);
    auto* director = engine::World::Find<SportSimDirector>();
    if (!director)
        return state.SkipWithError("the match animation did not open");
    if (eleven) {
        auto* soccer = director->Owner().Get<SportGamesSimulation::SportSims::SoccerSim>();
        soccer->playersPerSide = 11;
        director->SetSport(*soccer);
    }
    director->StartSim();
    Settle(2);
    MeasureFrames(state);
    director->StopSim();
    state.counters["tokens"] =
        static_cast<double>(engine::World::FindAll<SportGamesSimulation::SportSimCore::SportSimPlayerAgent>().size()) -
        1;
    state.SetLabel(eleven ? "Soccer, eleven a side" : sport);
    engine::World::Shutdown();
}

} // namespace

BENCHMARK(MatchAnimationFrame)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

} // namespace TOVRENNA_FILES::Scripts
