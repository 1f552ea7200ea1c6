#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

using namespace engine;

namespace {

// The mean colour of a square of a picture, a fiftieth of its width across, around a point given in fractions of it.
Color MeanAround(const Picture& picture, float x, float y)
{
    Color sum{0, 0, 0, 0};
    constexpr int Steps = 5;
    for (int row = -Steps; row <= Steps; ++row)
        for (int column = -Steps; column <= Steps; ++column) {
            const Color pixel = picture.At(x + 0.002f * column, y + 0.001f * row);
            sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, sum.a + pixel.a};
        }
    constexpr float Count = (2 * Steps + 1) * (2 * Steps + 1);
    return {sum.r / Count, sum.g / Count, sum.b / Count, sum.a / Count};
}

} // namespace

// Under a sun and its fill light alone, a matte model is shaded at its corners, which a software renderer does for a
// fraction of the frame that the light of every pixel costs; it must look as it does lit at every pixel, as it is
// once a lamp joins in. The lamp gives no light of its own, so the two pictures should be the same.
TEST(MatteOnDisplay, AMatteModelLitAtItsCornersLooksAsItDoesLitAtEveryPixel)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Object& set = Object::Create("Set");
    MeshBuilder ball, box;
    ball.Paint(0xE58A6B).Sphere({-0.6f, 0, 0}, 0.5f, 24);
    box.Paint(0x7BB3D9).Box({0.6f, 0, 0}, {0.8f, 0.8f, 0.8f});
    Object::Create("Ball", &set).Add<MeshRenderer>(ball.Finish());
    // The shop's furniture has a faint sheen, which the corners take too.
    Object::Create("Box", &set).Add<MeshRenderer>(box.Finish(), Material{.gloss = 0.15f});
    Object& sun = Object::Create("Sun", &set);
    sun.SetRotation(Euler(60, -30, 0));
    sun.Add<Light>(Light::Kind::Directional, Color{1, 0.96f, 0.88f}, 0.6f);
    Object& fill = Object::Create("Fill", &set);
    fill.SetRotation(Euler(35, 150, 0));
    fill.Add<Light>(Light::Kind::Directional, Color{0.92f, 0.94f, 1}, 0.25f);
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 1.5f, -6});
    eye.SetRotation(Euler(15, 0, 0));
    Camera& camera = eye.Add<Camera>(set);
    camera.skyLight = {0.6f, 0.62f, 0.68f};
    camera.groundLight = {0.5f, 0.48f, 0.44f};
    // Shown in the window too, where the frame's counts tell which way its models were shaded.
    Canvas& screen = Canvas::Spawn("Kit/Samples/Parts");
    camera.ShowIn(screen.Root());
    const auto picture = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            test::StepFrames();
            Window::DrawFrame();
        }
        auto snapped = camera.Snap(390, 844);
        EXPECT_TRUE(snapped.has_value());
        return *snapped;
    };

    const Picture byCorners = picture();
    EXPECT_EQ(camera.LastDrawn().cornerShaded, 2);
    Object::Create("Lamp", &set).Add<Light>(Light::Kind::Point, Color{1, 1, 1}, 0.f);
    const Picture byPixels = picture();
    EXPECT_EQ(camera.LastDrawn().cornerShaded, 0) << "a lamp has every pixel lit";

    // Both sides of each, in the sun and turned from it.
    const std::pair<float, float> points[] = {
        {0.3f, 0.47f}, {0.22f, 0.53f}, {0.64f, 0.47f}, {0.72f, 0.53f}, {0.8f, 0.385f}};
    for (const auto& [x, y] : points) {
        const Color corners = MeanAround(byCorners, x, y), pixels = MeanAround(byPixels, x, y);
        EXPECT_GT(pixels.a, 0.99f) << "no model at " << x << ", " << y;
        EXPECT_NEAR(corners.r, pixels.r, 0.016f) << x << ", " << y;
        EXPECT_NEAR(corners.g, pixels.g, 0.016f) << x << ", " << y;
        EXPECT_NEAR(corners.b, pixels.b, 0.016f) << x << ", " << y;
    }
    screen.Owner().Destroy();
}
