// The developers' tile map, a town of 60 tiles in its woodland ring solved at once and a stepped one halfway, at 30
// frames a second at 390 x 844 in software. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/devtools/tile_map/tile_map_scene.h"
#include "tools/bench/bench_run.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

void TileMapFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const fs::path folder = fs::temp_directory_path() / ("tovrenna-tile-map-bench-" + std::to_string(getpid()));
    engine::Window::Resize(390, 844);
    engine::DataFolder::SetPath(folder);
    const auto view = static_cast<TileMap::TileMapView>(state.range(0));
    engine::World::RegisterScene(TileMap::TileMapScene::SceneName, TileMap::TileMapScene::BuildScene);
    TileMap::TileMapScene::Open(view);
    Settle(view == TileMap::TileMapView::Stepped ? 15 : 2);
    MeasureFrames(state);
    engine::World::Shutdown();
    fs::remove_all(folder);
}

// Fifty visits, each view in turn, each left for an empty scene: what they leave behind.
void TileMapFiftyVisits(benchmark::State& state)
{
    constexpr const char* Empty = "View_TileMapBenchEmpty";
    const fs::path folder = fs::temp_directory_path() / ("tovrenna-tile-map-visits-" + std::to_string(getpid()));
    engine::DataFolder::SetPath(folder);
    engine::World::RegisterScene(Empty, [] {});
    LeftBehind left;
    for (auto _ : state)
        for (int visit = 0; visit < 50; ++visit) {
            TileMap::TileMapScene::Open(static_cast<TileMap::TileMapView>(visit % 3));
            Settle(2);
            engine::World::LoadScene(Empty);
            Settle(0.1f);
            left.AfterVisit(visit);
        }
    left.Report(state);
    engine::World::Shutdown();
    fs::remove_all(folder);
}

BENCHMARK(TileMapFiftyVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(TileMapFrame)
    ->ArgName("view")
    ->Arg(static_cast<int>(TileMap::TileMapView::Solved))
    ->Arg(static_cast<int>(TileMap::TileMapView::Prototypes))
    ->Arg(static_cast<int>(TileMap::TileMapView::Stepped))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
