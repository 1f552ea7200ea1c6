#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mirror_time.h"
#include "engine/render/picture.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <atomic>
#include <malloc.h>

using namespace engine;

// Run under a display (the Display tests of CTest); without one they are skipped.

namespace {

// Steps and draws frames without an event loop, as tests, the pilot and the benchmark draw them.
void DrawFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        test::StepFrames();
        Window::DrawFrame();
    }
}

// A set of one box, and a camera four metres in front of it that looks at it.
Camera& CameraOnABox()
{
    Object& set = Object::Create("Set");
    Object::Create("Box", &set).Add<MeshRenderer>().mesh = MeshBuilder().Box({0, 0, 0}, {1, 1, 1}).Finish();
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -4});
    return eye.Add<Camera>(set);
}

// A popup to show a picture in, drawn once without it. A view made before the window has drawn its first screen
// waits for that frame; in a run of these tests alone this popup is that screen.
Canvas& PopupDrawnOnce()
{
    Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
    Window::DrawFrame();
    return popup;
}

} // namespace

// A picture that closes leaves its 3D view to be deleted once the window has drawn it empty. Frames stepped and
// drawn without an event loop, as tests, the pilot and the benchmark draw them, delete it all the same:
// pictures shown one after another leave no view behind, and with it nothing of what Qt keeps for a window's views.
TEST(CameraOnDisplay, PicturesShownOneAfterAnotherLeaveNoViewBehind)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    const int before = Camera::ViewsHeld();
    int most = 0;
    for (int picture = 0; picture < 10; ++picture) {
        Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
        camera.ShowIn(popup.Root());
        DrawFrames(20);
        ASSERT_GT(camera.LastDrawn().drawCalls, 0);
        // The stage lets its picture go while the popup that showed it is still on screen.
        camera.ShowIn({});
        DrawFrames(1);
        popup.Owner().Destroy();
        DrawFrames(1);
        most = std::max(most, Camera::ViewsHeld() - before);
    }
    DrawFrames(3);
    EXPECT_EQ(Camera::ViewsHeld(), before);
    EXPECT_LE(most, 2) << "a view that has gone is deleted within a frame or two";
}

// A run that ends before the window has drawn its last pictures empty takes their views along: none is left in the
// window to be drawn later with what the run has let go of.
TEST(CameraOnDisplay, AViewRetiredAsTheRunEndsGoesWithIt)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    const int before = Camera::ViewsHeld();
    Camera& camera = CameraOnABox();
    Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
    camera.ShowIn(popup.Root());
    DrawFrames(5);
    ASSERT_GT(Camera::ViewsHeld(), before);
    World::Shutdown();
    EXPECT_EQ(Camera::ViewsHeld(), before);
}

// Qt's render thread may take seconds over one frame: on a slow phone, or the first frame of a view, which makes its
// shaders. A run that ends meanwhile waits for that frame to be drawn before its views go, however long it takes.
TEST(CameraOnDisplay, ViewsGoOnlyOnceASlowFrameThatDrawsThemIsOver)
{
    if (!Camera::CanDraw() || qgetenv("QSG_RENDER_LOOP") != "threaded")
        GTEST_SKIP() << "needs a display drawn by Qt's render thread";
    Window::Resize(390, 844);
    const int before = Camera::ViewsHeld();
    Camera& camera = CameraOnABox();
    camera.ShowIn(Canvas::Spawn("Kit/Samples/Parts").Root());
    DrawFrames(5);
    ASSERT_GT(camera.LastDrawn().drawCalls, 0);

    std::vector<QQuickItem*> views;
    QList<QQuickItem*> items = QuickWindow().contentItem()->childItems();
    for (qsizetype next = 0; next < items.size(); ++next)
        if (items[next]->inherits("QQuick3DViewport"))
            views.push_back(items[next]);
        else
            items += items[next]->childItems();
    ASSERT_FALSE(views.empty());

    // The next frame is drawn three seconds late.
    constexpr unsigned long SlowFrameMilliseconds = 3000;
    auto slowFrameOver = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        &QuickWindow(), &QQuickWindow::beforeRendering, &QuickWindow(),
        [slowFrameOver] {
            QThread::msleep(SlowFrameMilliseconds);
            QObject::connect(
                &QuickWindow(), &QQuickWindow::frameSwapped, &QuickWindow(), [slowFrameOver] { *slowFrameOver = true; },
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    const auto goneUnderTheFrame = std::make_shared<int>(0);
    for (QQuickItem* view : views)
        QObject::connect(view, &QObject::destroyed,
                         [goneUnderTheFrame, slowFrameOver] { *goneUnderTheFrame += !*slowFrameOver; });
    camera.Owner().SetPosition({0.5f, 0, -4});
    DrawFrames(1);
    World::Shutdown();
    EXPECT_TRUE(*slowFrameOver);
    EXPECT_EQ(*goneUnderTheFrame, 0) << "a view went while the render thread was still drawing it";
    EXPECT_EQ(Camera::ViewsHeld(), before);
}

// A filter is an item and a shader of its own, which a view that does not filter would hold for nothing.
TEST(CameraOnDisplay, OnlyAPictureThatFiltersItsEdgesHoldsAFilter)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    camera.ShowIn(Canvas::Spawn("Kit/Samples/Parts").Root());
    DrawFrames(5);
    ASSERT_GT(camera.LastDrawn().drawCalls, 0);
    EXPECT_EQ(Camera::EffectsHeld(), 0);
    camera.edgeSmoothing = Camera::EdgeSmoothing::Filter;
    DrawFrames(5);
    EXPECT_EQ(Camera::EffectsHeld(), 1);
    ASSERT_GT(camera.LastDrawn().drawCalls, 0);
}

// Each filtering picture's filter goes with its view, or waits with a spare view for the next picture, and nothing of
// them outlives the run.
TEST(CameraOnDisplay, TheFilterOfAFilteringPictureGoesWithItsView)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    const int before = Camera::EffectsHeld();
    Camera& camera = CameraOnABox();
    camera.edgeSmoothing = Camera::EdgeSmoothing::Filter;
    int most = 0;
    for (int picture = 0; picture < 8; ++picture) {
        Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
        camera.ShowIn(popup.Root());
        DrawFrames(5);
        ASSERT_GT(camera.LastDrawn().drawCalls, 0);
        camera.ShowIn({});
        popup.Owner().Destroy();
        DrawFrames(3);
        most = std::max(most, Camera::EffectsHeld() - before);
    }
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 3) << "the picture's own filter and those of the two spare views, however many pictures came";
    World::Shutdown();
    EXPECT_EQ(Camera::EffectsHeld(), before);
}

// Qt keeps the meshes of a window's views while any view of the window lives, under counts of their use in each
// view's last frame; a view that goes must draw itself empty once for the counts to fall, and what its models were
// drawn with is given back only as a frame ends. Sets built anew for one picture after another, as missions are,
// while another picture stays on screen, as the main screen's figure does, leave the heap as it was.
TEST(CameraOnDisplay, PicturesOfNewSetsUnderAPictureThatStaysLeaveTheHeapFlat)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    // Far enough that the narrow picture takes in the whole row of props.
    const auto lookedAt = [](Object& set) -> Camera& {
        Object& eye = Object::Create("Eye", &set);
        eye.SetPosition({0, 0, -14});
        return eye.Add<Camera>(set);
    };
    Object& figure = Object::Create("Figure");
    Object::Create("Head", &figure).Add<MeshRenderer>().mesh = MeshBuilder().Sphere({0, 0, 0}, 1).Finish();
    lookedAt(figure).ShowIn(Canvas::Spawn("Kit/Samples/Parts").Root());
    DrawFrames(3);

    size_t heapAtFive = 0;
    for (int picture = 0; picture < 25; ++picture) {
        // The render thread's frame in flight holds buffers of its own until it ends.
        if (picture == 5) {
            AwaitDrawing();
            heapAtFive = mallinfo2().uordblks;
        }
        Object& set = Object::Create("Set");
        for (int prop = 0; prop < 6; ++prop)
            Object::Create("Prop", &set).Add<MeshRenderer>().mesh =
                MeshBuilder().Sphere({prop - 2.5f, 0, 0}, 0.4f, 64).Finish();
        for (int pebble = 0; pebble < 40; ++pebble)
            Object::Create("Pebble", &set).Add<MeshRenderer>().mesh =
                MeshBuilder().Box({pebble * 0.1f - 2, -1, 0}, {0.05f, 0.05f, 0.05f}).Finish();
        Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
        Camera& camera = lookedAt(set);
        camera.ShowIn(popup.Root());
        DrawFrames(3);
        ASSERT_EQ(camera.LastDrawn().drawCalls, 46);
        popup.Owner().Destroy();
        set.Destroy();
        DrawFrames(3);
    }
    AwaitDrawing();
    const double grownMegabytes = (static_cast<double>(mallinfo2().uordblks) - heapAtFive) / (1 << 20);
    // Each set's meshes come to nearly a megabyte in the renderer, and what its models were drawn with, in Qt's table
    // of bindings that never shrinks, to half a megabyte besides.
    EXPECT_LT(grownMegabytes, 2) << "twenty pictures left what they drew behind";
}

// The window that pictures are taken in costs some twenty megabytes, so it closes once no picture has been asked for
// in ten seconds; a run that follows sooner finds it open, and a picture after it has closed opens it again.
TEST(CameraOnDisplay, ThePictureWindowClosesWhenNoPictureHasBeenAskedForAWhile)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    const Camera& camera = CameraOnABox();

    const auto takeARun = [&] {
        EXPECT_TRUE(camera.TakePicture(64, 64));
        Camera::EndPictureSession();
    };
    takeARun();
    test::StepSeconds(8);
    EXPECT_TRUE(Camera::PictureWindowIsOpen());
    takeARun();
    test::StepSeconds(8);
    EXPECT_TRUE(Camera::PictureWindowIsOpen()) << "the second run began the wait again";
    test::StepSeconds(3);
    EXPECT_FALSE(Camera::PictureWindowIsOpen());
    takeARun();
    EXPECT_TRUE(Camera::PictureWindowIsOpen());
}

// A picture that a tap will reveal is made out of sight once its screen has come in, and the same view moves into the
// picture when it shows, drawing in that very frame.
TEST(CameraOnDisplay, ARehearsedPictureIsMadeOutOfSightAndShownAtOnce)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    DrawFrames(3);
    const int before = Camera::ViewsHeld();

    Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
    const Widget picture = popup.Find("Tiles").SetVisible(false);
    popup.SetInteractable(false);
    camera.ShowIn(picture);
    camera.Rehearse(390, 220);
    DrawFrames(3);
    EXPECT_EQ(Camera::ViewsHeld(), before) << "nothing is made while the screen is still coming in";

    popup.SetInteractable(true);
    DrawFrames(3);
    EXPECT_EQ(Camera::ViewsHeld(), before + 1);
    EXPECT_EQ(camera.LastDrawn().drawCalls, 0) << "what nobody saw counts as nothing drawn";

    picture.SetVisible(true);
    DrawFrames(1);
    EXPECT_GT(camera.LastDrawn().drawCalls, 0);
    DrawFrames(2);
    EXPECT_EQ(Camera::ViewsHeld(), before + 1) << "the rehearsed view is the one shown";
    popup.Owner().Destroy();
    DrawFrames(2);
    EXPECT_EQ(camera.LastDrawn().drawCalls, 0) << "a picture that is gone shows nothing";
}

// The picture window draws its own views: a view kept for the next picture of the game's window belongs to that window
// alone, with the nodes that it hid there, and pictures taken between the game's pictures leave it to them.
TEST(CameraOnDisplay, PicturesTakenBetweenShownPicturesLeaveTheShownOnesTheirViews)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    // A prop, a figure's part on its bone with an outline, and one bent on the processor, as portraits hold them.
    Object& set = Object::Create("Set");
    Object::Create("Prop", &set).Add<MeshRenderer>().mesh = MeshBuilder().Sphere({-1.5f, 0, 0}, 0.4f).Finish();
    Object& bone = Object::Create("Bone", &set);
    MeshRenderer& outlined = Object::Create("Head", &set).Add<MeshRenderer>();
    outlined.mesh = MeshBuilder().Sphere({0, 0, 0}, 0.4f).Finish();
    outlined.bones = {{.object = &bone}};
    outlined.outline = Outline{.color = {0, 0, 0}};
    MeshRenderer& bent = Object::Create("Arm", &set).Add<MeshRenderer>();
    bent.mesh = MeshBuilder().Box({1.5f, 0, 0}, {0.3f, 0.3f, 0.3f}).Finish();
    bent.bones = {{.object = &bone}};
    bent.posedOnProcessor = true;
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>(set);
    for (int round = 0; round < 6; ++round) {
        Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
        camera.ShowIn(popup.Root());
        DrawFrames(3);
        ASSERT_EQ(camera.LastDrawn().drawCalls, 4);
        camera.ShowIn({});
        popup.Owner().Destroy();
        DrawFrames(3);
        const int spares = Camera::SpareViews();
        ASSERT_GT(spares, 0);
        for (int shot = 0; shot < 13; ++shot)
            ASSERT_TRUE(camera.TakePicture(64, 64));
        Camera::EndPictureSession();
        DrawFrames(2);
        EXPECT_EQ(Camera::SpareViews(), spares) << "the picture window took a view of the game's window";
    }
}

// A figure bent on the processor keeps its outline, drawn round it where its bones have taken it, as the renderer's
// own skinning draws it; none is left standing where the mesh was modelled.
TEST(CameraOnDisplay, AFigureBentOnTheProcessorIsOutlinedWhereItsBonesTookIt)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    // Where red lies along the middle row of a picture, in fractions of its width.
    const auto redAcross = [](bool posed) {
        Object& set = Object::Create("Set");
        Object& bone = Object::Create("Bone", &set);
        bone.SetPosition({1, 0, 0});
        MeshRenderer& body = Object::Create("Body", &set).Add<MeshRenderer>();
        body.mesh = MeshBuilder().Paint(0xFFFFFF).Box({0, 0, 0}, {0.8f, 0.8f, 0.8f}).Finish();
        body.bones = {{.object = &bone}};
        body.posedOnProcessor = posed;
        body.outline = Outline{.color = {1, 0, 0}, .width = 0.08f};
        Object& eye = Object::Create("Eye");
        eye.SetPosition({0, 0, -6});
        Camera& camera = eye.Add<Camera>(set);
        Canvas& screen = Canvas::Spawn("Kit/Samples/Parts");
        camera.ShowIn(screen.Root());
        DrawFrames(3);
        const std::optional<Picture> snapped = camera.Snap(256, 256);
        std::pair<float, float> red = {2, -1};
        for (int column = 0; snapped && column < 256; ++column) {
            const float x = (column + 0.5f) / 256;
            const Color pixel = snapped->At(x, 0.5f);
            if (pixel.a > 0.5f && pixel.r > 0.6f && pixel.g < 0.3f && pixel.b < 0.3f)
                red = {std::min(red.first, x), std::max(red.second, x)};
        }
        screen.Owner().Destroy();
        set.Destroy();
        eye.Destroy();
        DrawFrames(2);
        return red;
    };
    const auto bentHere = redAcross(true), bentThere = redAcross(false);
    ASSERT_LE(bentThere.first, bentThere.second) << "the renderer's own skinning drew no outline";
    ASSERT_LE(bentHere.first, bentHere.second) << "a figure bent on the processor lost its outline";
    EXPECT_GT(bentHere.first, 0.5f) << "an outline stands where the figure was modelled";
    EXPECT_NEAR(bentHere.first, bentThere.first, 3.f / 256);
    EXPECT_NEAR(bentHere.second, bentThere.second, 3.f / 256);
}

// A software renderer shades every corner handed to it, seen or not: a model wholly outside the picture is left out of
// it, and back in the frame it turns into sight; of a model with copies only those in sight are drawn. A picture's
// first frame hands over everything, so that the renderer makes its shaders for every look in the scene then.
TEST(CameraOnDisplay, WhatLiesOutsideThePictureIsNotDrawn)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Object& set = Object::Create("Set");
    const Mesh ball = MeshBuilder().Sphere({0, 0, 0}, 0.5f).Finish();
    Object::Create("InFront", &set).Add<MeshRenderer>(ball);
    Object& behind = Object::Create("Behind", &set);
    behind.SetPosition({0, 0, -10});
    behind.Add<MeshRenderer>(ball);
    MeshRenderer& row = Object::Create("Row", &set).Add<MeshRenderer>(ball);
    row.instances = {{.position = {-30, 0, 0}}, {.position = {1, 0, 0}}, {.position = {30, 0, 0}}};
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -6});
    Camera& camera = eye.Add<Camera>(set);
    Canvas& popup = PopupDrawnOnce();
    camera.ShowIn(popup.Root());
    DrawFrames(1);
    EXPECT_EQ(camera.LastDrawn().triangles, 5 * ball->TriangleCount()) << "the first frame draws everything";
    DrawFrames(2);
    EXPECT_EQ(camera.LastDrawn().drawCalls, 2);
    EXPECT_EQ(camera.LastDrawn().triangles, 2 * ball->TriangleCount());
    eye.SetRotation(Euler(0, 180, 0));
    eye.SetPosition({0, 0, -4});
    DrawFrames(1);
    EXPECT_EQ(camera.LastDrawn().drawCalls, 1) << "only the one behind is in sight now";
    EXPECT_EQ(camera.LastDrawn().uploads, 0) << "it was handed over before";
    popup.Owner().Destroy();
}

// A mesh that only the renderer reads gives up its vertices, room and all, once the first view has drawn it; its
// triangles and bounds stay, and every later view draws it from what the first one made: another picture in the window,
// and the picture window, which draws with a context of its own.
TEST(CameraOnDisplay, AMeshDrawnOnlyGivesUpItsVerticesAndEveryViewStillDrawsIt)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Object& set = Object::Create("Set");
    const Mesh box = MeshBuilder().Paint(0xE0302A).Box({0, 0, 0}, {2, 2, 2}).FinishForDrawing();
    const auto bounds = box->Bounds();
    const int triangles = box->TriangleCount();
    Object::Create("Box", &set).Add<MeshRenderer>(box, Material{.glow = 1});
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -4});
    Camera& camera = eye.Add<Camera>(set);
    ASSERT_FALSE(box->vertices.empty()) << "nothing has drawn it yet";

    for (int picture = 0; picture < 2; ++picture) {
        Canvas& popup = Canvas::Spawn("Kit/Samples/Parts");
        camera.ShowIn(popup.Root());
        DrawFrames(3);
        EXPECT_EQ(camera.LastDrawn().drawCalls, 1);
        EXPECT_EQ(camera.LastDrawn().triangles, triangles);
        camera.ShowIn({});
        popup.Owner().Destroy();
        DrawFrames(2);
    }
    EXPECT_EQ(box->vertices.capacity(), 0u);
    EXPECT_EQ(box->TriangleCount(), triangles);
    EXPECT_EQ(box->Bounds(), bounds);

    const std::optional<Picture> snapped = camera.Snap(64, 64);
    ASSERT_TRUE(snapped.has_value());
    const Color middle = snapped->At(0.5f, 0.5f);
    EXPECT_GT(middle.a, 0.9f) << "the picture window drew the box";
    EXPECT_GT(middle.r, 0.6f);
    EXPECT_LT(middle.g, 0.4f);
    Camera::EndPictureSession();
}

// A model far off is drawn from its lighter mesh, and near again from its own, each handed over once however often the
// model comes and goes; a model a little nearer than where it took the lighter mesh keeps it.
TEST(CameraOnDisplay, AModelFarOffIsDrawnFromItsLighterMesh)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Object& set = Object::Create("Set");
    MeshRenderer& ball =
        Object::Create("Ball", &set).Add<MeshRenderer>(MeshBuilder().Sphere({0, 0, 0}, 0.5f, 24).Finish());
    ball.distantMesh = MeshBuilder().Sphere({0, 0, 0}, 0.5f, 6).Finish();
    ball.distantFrom = 20;
    Object& eye = Object::Create("Eye");
    Camera& camera = eye.Add<Camera>(set);
    Canvas& popup = PopupDrawnOnce();
    camera.ShowIn(popup.Root());
    const auto drawnAt = [&](float distance) {
        eye.SetPosition({0, 0, -distance});
        DrawFrames(1);
        return camera.LastDrawn();
    };
    drawnAt(5);
    EXPECT_EQ(camera.LastDrawn().triangles, ball.mesh->TriangleCount());
    EXPECT_EQ(drawnAt(30).triangles, ball.distantMesh->TriangleCount());
    EXPECT_EQ(drawnAt(19).triangles, ball.distantMesh->TriangleCount()) << "within a tenth of the mark it stays light";
    EXPECT_EQ(drawnAt(5).triangles, ball.mesh->TriangleCount());
    EXPECT_EQ(camera.LastDrawn().uploads, 0);
    EXPECT_EQ(drawnAt(30).uploads, 0) << "both meshes stay handed over";
    popup.Owner().Destroy();
}

// The picture held under a modal screen is that of the frame it came in: what the tap that opened it took away, as a
// piece put down loses its plate when the list of pieces comes back, is not kept in the picture behind the list.
TEST(CameraOnDisplay, APictureHeldStillShowsWhatTheFrameThatCoveredItChanged)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    Canvas& scene = PopupDrawnOnce();
    camera.ShowIn(scene.Root());
    DrawFrames(1);
    test::StepSeconds(3.5f);
    DrawFrames(2);
    ASSERT_GT(camera.LastDrawn().drawCalls, 0);

    World::FindByName("Box")->Destroy();
    Canvas& over = Canvas::Spawn("Kit/Samples/Sections");
    DrawFrames(3);
    ASSERT_TRUE(Canvas::IsHeldStill(scene.Root()));
    EXPECT_EQ(camera.LastDrawn().drawCalls, 0) << "the held picture still shows the box";

    over.Owner().Destroy();
    scene.Owner().Destroy();
    camera.ShowIn({});
    DrawFrames(3);
}

// A label stays where its point lies in the picture that is shown: while a modal screen holds the picture still, a
// camera that goes on moving, as the editor's does on its way down over the room, leaves the label over what it names
// in the held picture. It follows the camera again once the screen is gone.
TEST(CameraOnDisplay, ALabelOverAHeldPictureStaysWhereItsPointIsInThatPicture)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    Canvas& scene = PopupDrawnOnce();
    camera.ShowIn(scene.Root());
    const WorldLabel& label = World::FindByName("Box")->Add<WorldLabel>("Kit/IconButton", [](Widget) {});
    DrawFrames(1);
    test::StepSeconds(3.5f);
    DrawFrames(2);
    const auto placedX = [&] { return label.Shown().GetNumber("x"); };
    const double inPicture = placedX();

    Canvas& over = Canvas::Spawn("Kit/Samples/Sections");
    DrawFrames(3);
    ASSERT_TRUE(Canvas::IsHeldStill(scene.Root()));
    camera.Owner().SetPosition({1.5f, 0, -4});
    DrawFrames(3);
    EXPECT_EQ(placedX(), inPicture) << "the held picture still shows the box where it was";

    over.Owner().Destroy();
    DrawFrames(30);
    EXPECT_LT(placedX(), inPicture - 20) << "the camera moved right, so the box lies further left";

    scene.Owner().Destroy();
    camera.ShowIn({});
    DrawFrames(3);
}

// Under a modal screen a picture stands still and draws no frames, but not in its first seconds in sight: a popup that
// comes over a scene at once would otherwise hold a picture taken before the scene was built.
TEST(CameraOnDisplay, APictureCoveredAsItComesIntoSightIsDrawnForItsFirstSecondsThenHeldStill)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    Camera& camera = CameraOnABox();
    Canvas& scene = PopupDrawnOnce();
    camera.ShowIn(scene.Root());
    DrawFrames(1);
    Canvas& over = Canvas::Spawn("Kit/Samples/Sections");
    DrawFrames(2);
    ASSERT_TRUE(Canvas::IsHeldStill(scene.Root()));

    const double before = MirroredMilliseconds();
    DrawFrames(30);
    EXPECT_GT(MirroredMilliseconds(), before) << "drawn while the scene may still be coming";

    test::StepSeconds(3);
    DrawFrames(1);
    const double settled = MirroredMilliseconds();
    DrawFrames(30);
    EXPECT_EQ(MirroredMilliseconds(), settled) << "held still once its first seconds are over";

    over.Owner().Destroy();
    scene.Owner().Destroy();
    camera.ShowIn({});
    DrawFrames(3);
}
