#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>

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

} // namespace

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
