// Baking a figure, which must take under 10 ms, and the face alone, which is made anew for every blink.
#include "engine/figure/bake.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

namespace engine::figure {
namespace {

// Walks through the whole wardrobe, hats and glasses included.
Anatomy Person(int number)
{
    // Parity picks the body and the halved number picks the items, so neighbours such as 30 and 31
    // both get item 15. For 31 that is a female with hat 4, shirt 0, pants 1 and beard 5, and a
    // last value of 35, which stays within 4 to 80.
    const BodyType body = number % 2 ? BodyType::Female : BodyType::Male;
    const int item = number / 2;
    const FigureSetup setup{.hair = item % ItemCount(body, ItemKind::Hair),
                            .hat = item % 11,
                            .shirt = item % 15,
                            .pants = item % 14,
                            .shoes = item % 15,
                            .beard = item % 10,
                            .accessory = item % 17};
    return {setup, body, 4 + number % 77};
}

void BakeFigure(benchmark::State& state)
{
    int baked = 0, most = 0;
    double total = 0;
    for (auto _ : state) {
        // The number goes up with each iteration, so both counters depend on how many iterations
        // the library runs.
        const Anatomy anatomy = Person(baked++);
        const int triangles = BakeBody(anatomy).TriangleCount() + BakeFace(anatomy, {}).TriangleCount();
        most = std::max(most, triangles);
        total += triangles;
    }
    state.counters["triangles"] = total / baked;
    state.counters["most"] = most;
}

void BakeExpression(benchmark::State& state)
{
    // Made once outside the loop, so that only the face is timed.
    const Anatomy anatomy = Person(31);
    for (auto _ : state)
        benchmark::DoNotOptimize(BakeFace(anatomy, Expression::Of(Emotion::Smile, 1)));
}

// Twenty people baked and photographed, which must take under 3 s. It needs QT_QPA_PLATFORM=xcb and a display.
void PhotographClass(benchmark::State& state)
{
    // Checked before the booth exists, so this return leaves nothing to shut down.
    if (!Camera::CanDraw())
        return state.SkipWithError("no display");
    Object& booth = Object::Create("Booth");
    Figure& sitter = Object::Create("Sitter", &booth).Add<Figure>(BodyType::Female);
    Camera& camera = Object::Create("Camera", &booth).Add<Camera>(booth);
    camera.Owner().Add<Light>();
    // Moved before it is turned, as the aim depends on where the camera stands.
    camera.Owner().SetPosition(sitter.HeadCenter() + Axis::Forward);
    camera.Owner().LookAt(sitter.HeadCenter());
    for (auto _ : state) {
        // One iteration is the whole class, so the reported time covers all twenty pictures.
        for (int pupil = 0; pupil < 20; ++pupil) {
            sitter.Apply(Person(pupil).setup);
            sitter.Bake();
            benchmark::DoNotOptimize(camera.TakePicture(256, 256));
        }
    }
    World::Shutdown();
}

// Timed by the wall clock, while the two below keep the library's default of processor time.
BENCHMARK(PhotographClass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BakeFigure)->Unit(benchmark::kMillisecond);
BENCHMARK(BakeExpression)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine::figure
