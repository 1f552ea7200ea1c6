#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QImage>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

using namespace engine;

// Run in a process of their own under Xvfb (Display.WindowShownLate of CTest), as the window must open in them.

namespace {

// Takes the place of a window manager on the display, and holds back every window that asks to be shown until it is
// told to let them be: Xvfb on its own shows a window at once, and whether the news has reached the game by its first
// frame is then a matter of luck. A window's other requests, its size and place, are passed on as they come.
class WithholdingDisplay {
public:
    WithholdingDisplay() : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* refused = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events));
        holding = !refused;
        free(refused);
    }

    ~WithholdingDisplay() { xcb_disconnect(connection); }

    bool IsHolding() const { return holding; }

    // Answers what the windows have asked so far, and shows those that asked to be shown once it is told to.
    void Answer(bool show)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto kind = event->response_type & ~0x80;
            if (kind == XCB_MAP_REQUEST)
                heldBack.push_back(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            else if (kind == XCB_CONFIGURE_REQUEST)
                PassOn(*reinterpret_cast<xcb_configure_request_event_t*>(event));
            free(event);
        }
        if (show)
            for (const xcb_window_t window : std::exchange(heldBack, {}))
                xcb_map_window(connection, window);
        xcb_flush(connection);
    }

    int HeldBack() const { return static_cast<int>(heldBack.size()); }

private:
    void PassOn(const xcb_configure_request_event_t& request)
    {
        // The values follow the order of the bits that name them.
        const uint32_t all[] = {static_cast<uint32_t>(request.x),
                                static_cast<uint32_t>(request.y),
                                request.width,
                                request.height,
                                request.border_width,
                                request.sibling,
                                request.stack_mode};
        std::vector<uint32_t> values;
        for (int bit = 0; bit < 7; ++bit)
            if (request.value_mask & (1 << bit))
                values.push_back(all[bit]);
        xcb_configure_window(connection, request.window, request.value_mask, values.data());
    }

    xcb_connection_t* connection;
    bool holding = false;
    std::vector<xcb_window_t> heldBack;
};

} // namespace

// Qt grabs a window that the display has not shown yet, and has never drawn, with a scene graph made and torn down for
// that one picture, and Qt Quick 3D falls in such frames, by the third, on a figure bent by the renderer's own skin.
// Frames of a window held back are not drawn, and the first ones once it is shown draw the figure.
TEST(WindowShownLate, AFigureBentByTheRenderersSkinWaitsForTheDisplayToShowTheWindow)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) != "xcb")
        GTEST_SKIP() << "needs a display";
    WithholdingDisplay display;
    ASSERT_TRUE(display.IsHolding()) << "another client manages the display's windows";
    if (QuickWindow().isExposed())
        GTEST_SKIP() << "the window was shown before this test: run it in a process of its own";
    // The request to show it comes through the display, which a busy machine may keep a while.
    const auto requestPatience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (display.Answer(false); display.HeldBack() == 0 && std::chrono::steady_clock::now() < requestPatience;
         display.Answer(false))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(display.HeldBack(), 1) << "the window did not ask to be shown";

    Object& set = Object::Create("Set");
    Object& bone = Object::Create("Bone", &set);
    bone.SetPosition({1, 0, 0});
    MeshRenderer& body = Object::Create("Body", &set).Add<MeshRenderer>();
    body.mesh = MeshBuilder().Paint(0xFFFFFF).Box({0, 0, 0}, {0.8f, 0.8f, 0.8f}).Finish();
    body.bones = {{.object = &bone}};
    // Colours that the kit has none of.
    body.outline = Outline{.color = {0, 1, 1}, .width = 0.08f};
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -6});
    Camera& camera = eye.Add<Camera>(set);
    camera.background = {1, 0, 1};
    Canvas& screen = Canvas::Spawn("Kit/Samples/Parts");
    const Widget picture = screen.Find("Tiles").Set("implicitHeight", 220);
    camera.ShowIn(picture);
    for (int frame = 0; frame < 5; ++frame) {
        test::StepFrames();
        display.Answer(false);
        Window::DrawFrame();
    }
    EXPECT_FALSE(HasDrawnAScreen()) << "a window that the display held back was drawn";
    EXPECT_TRUE(GrabWindow().isNull());

    // The display shows the window, and the render thread draws its first frame, making the picture's shaders, in
    // their own time: seconds on a busy machine, however many frames the game steps meanwhile.
    display.Answer(true);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HasDrawnAScreen() && std::chrono::steady_clock::now() < patience) {
        test::StepFrames();
        display.Answer(false);
        Window::DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(HasDrawnAScreen()) << "the window was not drawn within a minute of the display showing it";
    test::StepFrames();
    Window::DrawFrame();
    const QImage shown = GrabWindow();
    const ScreenRect area = picture.Rect();
    const qreal scale = shown.devicePixelRatio();
    const QRect pixels = QRectF(area.x * scale, area.y * scale, area.width * scale, area.height * scale).toRect();
    int background = 0, outline = 0, leftmostOutline = pixels.right();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            background += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() > 200;
            if (pixel.red() < 60 && pixel.green() > 200 && pixel.blue() > 200) {
                ++outline;
                leftmostOutline = std::min(leftmostOutline, x);
            }
        }
    EXPECT_GT(background, pixels.width() * pixels.height() / 2) << "the window does not show the picture";
    ASSERT_GT(outline, 20) << "the picture does not show the figure";
    EXPECT_GT(leftmostOutline, pixels.center().x()) << "the figure stands where it was modelled, not where its bone is";
    screen.Owner().Destroy();
    set.Destroy();
    eye.Destroy();
}
