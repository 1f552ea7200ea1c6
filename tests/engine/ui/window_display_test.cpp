#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGSimpleRectNode>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <memory>

using namespace engine;

// Run under a display (the Display tests of CTest); without one they are skipped.

namespace {

// An item that counts the times the window's renderer asks it for its node.
class CountedItem : public QQuickItem {
public:
    explicit CountedItem(QQuickItem* parent) : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setSize({20, 20});
    }

    int asked = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        ++asked;
        return node ? node : new QSGSimpleRectNode(boundingRect(), Qt::darkCyan);
    }
};

void DrawFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        test::StepFrames();
        Window::DrawFrame();
    }
}

// Runs the work on Qt's render thread, between its frames.
void OnRenderThread(std::function<void()> work)
{
    QuickWindow().scheduleRenderJob(QRunnable::create(std::move(work)), QQuickWindow::NoStage);
}

} // namespace

// The main thread waits for the render thread only while it is in a frame, which only the main thread asks for. The
// render thread busy outside a frame, after nothing or after a frame that it began and gave up without a picture (here
// one that found no renderer, as after the window lets its scene graph go), holds it no time at all.
TEST(WindowOnDisplay, TheMainThreadWaitsForTheRenderThreadOnlyWhileItIsInAFrame)
{
    if (!Camera::CanDraw() || qgetenv("QSG_RENDER_LOOP") != "threaded")
        GTEST_SKIP() << "needs a display drawn by Qt's render thread";
    Window::Resize(390, 844);
    Canvas::Spawn("Kit/Samples/Parts");
    DrawFrames(3);
    QQuickWindow& window = QuickWindow();

    for (const bool afterAFrameGivenUp : {false, true}) {
        SCOPED_TRACE(afterAFrameGivenUp ? "after a frame given up" : "after frames drawn");
        if (afterAFrameGivenUp) {
            const auto ended = std::make_shared<std::atomic<int>>(0);
            const auto swapped = std::make_shared<std::atomic<int>>(0);
            const QMetaObject::Connection ending = QObject::connect(
                &window, &QQuickWindow::afterFrameEnd, &window, [ended] { ++*ended; }, Qt::DirectConnection);
            const QMetaObject::Connection swapping = QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window, [swapped] { ++*swapped; }, Qt::DirectConnection);
            OnRenderThread([&window] {
                QMetaObject::invokeMethod(&window, "cleanupSceneGraph", Qt::DirectConnection);
                window.update();
            });
            QElapsedTimer waited;
            waited.start();
            while (*ended == 0 && waited.elapsed() < 5000)
                QThread::msleep(5);
            QThread::msleep(100);
            QObject::disconnect(ending);
            QObject::disconnect(swapping);
            ASSERT_GT(*ended, *swapped) << "the render thread gave up no frame without a renderer";
        }

        // Busy until the main thread is through, or for four seconds.
        const auto through = std::make_shared<QSemaphore>();
        const auto busy = std::make_shared<QSemaphore>();
        OnRenderThread([through, busy] {
            busy->release();
            through->tryAcquire(1, 4000);
        });
        ASSERT_TRUE(busy->tryAcquire(1, 5000));
        QElapsedTimer waited;
        waited.start();
        AwaitDrawing();
        const qint64 milliseconds = waited.elapsed();
        through->release();
        EXPECT_LT(milliseconds, 200) << "the main thread waited for a render thread that drew nothing";
        DrawFrames(3);
    }
}

// The window's 2D renderer keeps a batch, with its buffers, for every batch of the busiest frame it ever drew, and so
// over a long run as much as the most crowded screen ever took. Each new scene is drawn by a new renderer, which asks
// every item for its node again, however still it stands.
TEST(WindowOnDisplay, EachNewSceneIsDrawnByANewRenderer)
{
    if (!Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    Window::Resize(390, 844);
    World::RegisterScene("Next", [] {});
    Canvas::Spawn("Kit/Samples/Parts");
    auto* item = new CountedItem(QuickWindow().contentItem());
    DrawFrames(3);
    const int drawn = item->asked;
    DrawFrames(3);
    ASSERT_EQ(item->asked, drawn) << "an item that does not change is drawn from the node it gave";

    World::LoadScene("Next");
    test::StepFrames();
    DrawFrames(3);
    EXPECT_GT(item->asked, drawn) << "the scene was drawn by the renderer of the one before";
    delete item;
}
