#include "engine/ui/inspector.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <cstdlib>
#include <vector>

using namespace engine;

// Run in a process of their own under Xvfb (Display.MovesAtOnce of CTest), as the window must open in them.

namespace {

// Where the fingers on it were, as each touch reached it.
class Pad : public QQuickItem {
public:
    explicit Pad(QQuickItem* parent) : QQuickItem(parent)
    {
        setAcceptTouchEvents(true);
        setSize(parent->size());
    }

    std::vector<QPointF> reached;

protected:
    void touchEvent(QTouchEvent* event) override
    {
        for (const QEventPoint& point : event->points())
            reached.push_back(point.position());
        event->accept();
    }
};

} // namespace

// A window on a display holds a finger's moves until it next draws, and that comes in real time: a program that steps
// the frames itself would steer a step late or not, as busy as the machine happened to be. Opened to take the moves
// at once, the window hands each on as it is made, with no frame drawn between.
TEST(WindowMovesAtOnce, AThumbsMoveReachesWhatItHoldsBeforeTheWindowDraws)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) != "xcb")
        GTEST_SKIP() << "needs a display";
    Window::Open({.offscreen = false, .movesAtOnce = true});
    if (!std::getenv("QML_NO_TOUCH_COMPRESSION"))
        GTEST_SKIP() << "the window was opened before this test: run it in a process of its own";
    Pad pad(QuickWindow().contentItem());

    constexpr int Thumb = 2;
    Inspector::PressAt({100, 300}, Thumb);
    for (const float x : {120.f, 140.f, 160.f}) {
        Inspector::MoveTo({x, 300}, Thumb);
        ASSERT_FALSE(pad.reached.empty());
        EXPECT_FLOAT_EQ(pad.reached.back().x(), x) << "the move waits for the window to draw";
    }
    Inspector::ReleaseAt({160, 300}, Thumb);
    EXPECT_EQ(pad.reached.size(), 5u);
}
