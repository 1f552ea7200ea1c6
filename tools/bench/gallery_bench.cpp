// The behaviour-tree gallery with all its people at work: six patrons, the worker, the cop and the robber on the
// hall's navigation mesh, drawn at 390 x 844 in software at 30 frames a second, from 8:00 by day and from 22:00 under
// the hall's lamp at night. Frames need QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/devtools/behaviour_tree/bt_agent.h"
#include "scripts/devtools/behaviour_tree/gallery_scene.h"
#include "tools/bench/bench_run.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void GalleryFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    StartOnMainScreen(10);
    // Leaves talk of every tick; the benchmark keeps them quiet.
    BehaviourTreeAI::Utils::SetLogSink([](std::string_view) {});
    GalleryScene::Open(static_cast<float>(state.range(0)));
    Settle(4);
    MeasureFrames(state);
    state.counters["agents"] = static_cast<double>(engine::World::FindAll<BehaviourTreeAI::BTAgent>().size());
    BehaviourTreeAI::Utils::SetLogSink(nullptr);
    engine::World::Shutdown();
}

BENCHMARK(GalleryFrame)->Arg(8)->Arg(22)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
