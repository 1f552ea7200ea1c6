#include "engine/ui/window.h"

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/qt/kit_types.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>

#include <optional>
#include <set>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

class GameWindow : public QQuickWindow {
public:
    using QQuickWindow::QQuickWindow;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto button = static_cast<QMouseEvent*>(event)->button();
            const int number = button == Qt::LeftButton     ? Mouse::Primary
                               : button == Qt::RightButton  ? Mouse::Secondary
                               : button == Qt::MiddleButton ? Mouse::Middle
                                                            : -1;
            if (number >= 0)
                Guarded("a mouse button", [&] { Mouse::ButtonPressed.Raise(number); });
        }
        return QQuickWindow::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back)
            QQuickWindow::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            Canvas::PressEscape();

        if (!event->isAutoRepeat() && !IsTyping()) {
            if (const std::optional<Input::Direction> direction = DirectionOf(event->key()))
                Input::HoldDirection(*direction, true);
            if (const std::optional<char> key = HeldKeyOf(*event); key && held.insert(*key).second)
                Guarded("a key", [&] { Keyboard::KeyHeld.Raise(*key, true); });
        }
        if (!event->isAccepted() && !event->isAutoRepeat() && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            Guarded("a key", [&] { Keyboard::LetterPressed.Raise(static_cast<char>(event->key())); });
    }

    // A key let go is let go wherever the focus has gone meanwhile.
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QQuickWindow::keyReleaseEvent(event);
        if (event->isAutoRepeat())
            return;
        if (const std::optional<Input::Direction> direction = DirectionOf(event->key()))
            Input::HoldDirection(*direction, false);
        if (const std::optional<char> key = HeldKeyOf(*event); key && held.erase(*key))
            Guarded("a key", [&] { Keyboard::KeyHeld.Raise(*key, false); });
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Input::ReleaseAllDirections();
        for (const char key : std::exchange(held, {}))
            Guarded("a key", [&] { Keyboard::KeyHeld.Raise(key, false); });
        QQuickWindow::focusOutEvent(event);
    }

    // The keys that Keyboard::KeyHeld names; the shifts are told apart by the key the system reports.
    static std::optional<char> HeldKeyOf(const QKeyEvent& event)
    {
        constexpr quint32 LeftShiftSymbol = 0xffe1, RightShiftSymbol = 0xffe2;
        const int key = event.key();
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
            return static_cast<char>(key);
        if (key != Qt::Key_Shift)
            return std::nullopt;
        if (event.nativeVirtualKey() == RightShiftSymbol)
            return Keyboard::RightShift;
        return event.nativeVirtualKey() == LeftShiftSymbol || event.nativeVirtualKey() == 0
                   ? std::optional<char>(Keyboard::LeftShift)
                   : std::nullopt;
    }

    // The keys held down so far, so that each is let go once.
    std::set<char> held;

    // A text field with the focus takes the arrows and the letters for itself.
    bool IsTyping() const
    {
        const QQuickItem* focus = activeFocusItem();
        return focus && focus->property("cursorPosition").isValid();
    }

    static std::optional<Input::Direction> DirectionOf(int key)
    {
        using enum Input::Direction;
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_A: return Left;
        case Qt::Key_Right:
        case Qt::Key_D: return Right;
        case Qt::Key_Up:
        case Qt::Key_W: return Up;
        case Qt::Key_Down:
        case Qt::Key_S: return Down;
        default: return std::nullopt;
        }
    }
};

// Made once and kept until the program closes the window.
struct Host {
    QGuiApplication* application = nullptr;
    QQuickRenderControl* offscreen = nullptr;
    GameWindow* window = nullptr;
    QQmlEngine* qml = nullptr;
    KitBridge* bridge = nullptr;
    std::unordered_map<std::string, QQmlComponent*> templates;
    QMetaObject::Connection drawing;
    bool toldNotShown = false;
    // Qt's render thread draws the window, handed what the main thread's sync gave it.
    bool threaded = false;
    // Written by the render thread while it holds the main thread in a sync.
    std::chrono::steady_clock::time_point syncBegan;
    std::atomic<double> syncMilliseconds = 0;
    // The render thread's frames begun, and the count of them when it last ended one: it is in a frame, from its start
    // before the sync to its end after the picture is handed to the display or given up, while the two differ.
    std::atomic<uint64_t> framesBegun = 0;
    std::atomic<uint64_t> framesEnded = 0;
    // Whatever the window does for as long as it is open, across restarts of the game.
    Lifetime open;
};

Host* host = nullptr;

Host& OpenHost()
{
    if (!host) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        Window::Open({.offscreen = platform.isEmpty() || platform == "offscreen"});
    }
    return *host;
}

void HandleQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(u"Qt Quick Layouts") || message.contains(u".qml:"))
        ReportFault(Fault::Error, message.toStdString());
    else
        Log(message.toStdString());
}

QGuiApplication* StartQt(const WindowOptions& options)
{
    if (options.offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // The game's logic runs on the main thread, and Qt's render thread draws what each sync hands it: the main thread
    // is then free for the next frame while the last one is drawn. QSG_RENDER_LOOP=basic draws on the main thread.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "threaded");
    // Qt Quick holds a finger's moves for the window's next frame. Without a display, laying the window out as each
    // step settles it hands them on; with one, only a frame drawn on Qt's own timer would.
    if (options.movesAtOnce)
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qInstallMessageHandler(HandleQtMessage);

    static int count = 1;
    static char name[] = "tovrenna";
    static char* arguments[] = {name, nullptr};
    auto* application = new QGuiApplication(count, arguments);

    QFont::insertSubstitution("Inter", "Noto Color Emoji");
    QFont font("Inter");
    font.setPixelSize(15);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
    return application;
}

QQmlEngine* StartQml(KitBridge& bridge)
{
    qmlRegisterSingletonInstance("Kit.Native", 1, 0, "Ui", &bridge);
    qmlRegisterType<PictureItem>("Kit.Native", 1, 0, "PictureItem");
    qmlRegisterType<ArcItem>("Kit.Native", 1, 0, "ArcItem");
    qmlRegisterType<RowsModel>("Kit.Native", 1, 0, "RowsModel");

    auto* qml = new QQmlEngine;
    qml->addImportPath(ResourceFile(""));
    qml->setOutputWarningsToStandardError(false);
    QObject::connect(qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ReportFault(Fault::Error, warning.toString().toStdString());
    });
    return qml;
}

void ApplyTheme(const ThemeColors& colors, bool dark)
{
    if (!host)
        return;
    host->bridge->mainColor = QColor::fromRgbF(colors.main.r, colors.main.g, colors.main.b);
    host->bridge->labelColor = QColor::fromRgbF(colors.labels.r, colors.labels.g, colors.labels.b);
    host->bridge->dark = dark;
    Q_EMIT host->bridge->themeChanged();
}

// The look chosen in this run; the next run begins with the default again.
struct Look {
    ThemeColors colors;
    bool dark = false;
    Handle<Canvas> toast;
    Handle<Canvas> notice;

    ~Look() { ApplyTheme({}, false); }
};

Routine FadeToast(Handle<Canvas> toast)
{
    const std::function<void(float)> setAlpha = [toast](float alpha) { toast->SetAlpha(alpha); };
    co_await RealTween(0, 1, 0.15f, Ease::OutQuad, setAlpha);
    co_await RealSeconds(2.2f);
    co_await RealTween(1, 0, 0.3f, Ease::InQuad, setAlpha);
    toast->Owner().Destroy();
}

} // namespace

// Returns a sum that changes whenever an item moves or grows, or would grow: a changed implicit size is a layout
// still to be done. Hidden items are passed by, unless the whole tree is asked for.
static qreal PolishTree(QQuickItem& item, bool hiddenToo)
{
    if (!hiddenToo && !item.isVisible())
        return 0;
    item.ensurePolished();
    qreal sum = item.x() + 3 * item.y() + 5 * item.width() + 7 * item.height() + 11 * item.implicitWidth() +
                13 * item.implicitHeight();
    // Looped over as it is returned, the list of children would be copied out of the item's own, at every item of every
    // pass; read as const, it is shared.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        sum += PolishTree(*child, hiddenToo);
    return sum;
}

// A window on a display lays out only when it draws, so its items are asked one by one. Widths travel down the
// tree and heights up, which takes a few passes. A tree that comes out of its first pass as it was last left is
// still, and is asked once: a frame measures the picture, the map and the window, most often with nothing between.
// An item that is itself out of sight, as a row that a list makes while its screen is hidden, is laid out whole all
// the same: the list places it by the height it has when made, and a row left without one can set the list making
// its rows again and again, for ever.
void PolishUntilStill(QQuickItem& screen)
{
    constexpr int MostPasses = 12;
    static QPointer<QQuickItem> lastScreen;
    static qreal lastSum = -1;
    const bool hiddenToo = !screen.isVisible();
    qreal before = PolishTree(screen, hiddenToo);
    if (lastScreen == &screen && before == lastSum)
        return;
    for (int pass = 1; pass < MostPasses; ++pass)
        if (const qreal now = PolishTree(screen, hiddenToo); std::exchange(before, now) == now)
            break;
    lastScreen = &screen;
    lastSum = before;
}

namespace {

// A display shows a window a moment after it is asked to, and says so in an event that only the window's events bring
// in. Under a busy machine that moment can outlast the first frames of a run that steps its own.
constexpr int LongestWaitForDisplay = 2000;

// Lets in what the display has said of the window, waiting for it to be shown at most the given time.
bool AwaitShowing(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QGuiApplication::sync();
        if (host->window->isExposed() || waited.elapsed() >= milliseconds)
            return host->window->isExposed();
        QThread::msleep(2);
    }
}

// Qt grabs a window that the display has not shown yet, and that has never been drawn, with a whole scene graph made
// and torn down for that one picture, and Qt Quick 3D falls in such frames, by the third, on a model bent by its own
// skin. Such a window is not drawn until the display shows it.
bool IsReadyToGrab()
{
    const QQuickWindow& window = *OpenHost().window;
    if (host->offscreen || window.isExposed() || window.isSceneGraphInitialized() || AwaitShowing(0))
        return true;
    if (!std::exchange(host->toldNotShown, true))
        Log("The display has not shown the window: nothing is drawn until it does.");
    return false;
}

bool IsDrawingFrame()
{
    return host->framesEnded != host->framesBegun;
}

// On the render thread, which is in no frame when it says so: Qt ends a frame that it begins, whether it hands the
// picture to the display or gives it up (a window not ready, a swap chain to make anew), and runs jobs between frames.
void EndFrame()
{
    host->framesEnded = host->framesBegun.load();
}

} // namespace

void AwaitDrawing()
{
    // The render thread itself, in a sync, has nothing to wait for.
    if (!host || !host->threaded || !host->window->isSceneGraphInitialized() ||
        QThread::currentThread() != host->window->thread())
        return;
    // Only the main thread asks for a frame, so none begins while it is here: with none in flight there is nothing that
    // the render thread is reading.
    if (!IsDrawingFrame())
        return;
    // Told when the render thread runs it, after the frame, or when Qt drops it for a window that draws no more.
    struct Told : QRunnable {
        std::shared_ptr<QSemaphore> done = std::make_shared<QSemaphore>();
        ~Told() override { done->release(); }
        void run() override { EndFrame(); }
    };
    auto* told = new Told;
    const std::shared_ptr<QSemaphore> done = told->done;
    host->window->scheduleRenderJob(told, QQuickWindow::NoStage);
    // A frame takes as long as it takes: seconds on a slow phone for a view's first frame, which makes its shaders.
    // The main thread waits for as long as the render thread is in that frame, as the next sync would; once the frame
    // is over, a job that Qt has not run yet is not waited for.
    constexpr int Slice = 100;
    constexpr int SlicesBeforeTelling = 50;
    for (int slices = 1; !done->tryAcquire(1, Slice); ++slices) {
        if (!IsDrawingFrame())
            return;
        if (slices % SlicesBeforeTelling == 0)
            Log(fmt::format("The render thread has been drawing one frame for {} s.", slices * Slice / 1000));
    }
}

void Window::Open(const WindowOptions& options)
{
    if (!host) {
        host = new Host;
        host->application = StartQt(options);
        host->bridge = new KitBridge;
        host->qml = StartQml(*host->bridge);
        host->offscreen = options.offscreen ? new QQuickRenderControl : nullptr;
        host->threaded = !host->offscreen && qgetenv("QSG_RENDER_LOOP") == "threaded";
        host->window = host->offscreen ? new GameWindow(host->offscreen) : new GameWindow;
        host->window->setColor(QColor(0x14, 0x18, 0x2b));
        host->window->setMinimumSize({360, 640});
        if (host->threaded) {
            QObject::connect(
                host->window, &QQuickWindow::beforeFrameBegin, host->window, [] { ++host->framesBegun; },
                Qt::DirectConnection);
            QObject::connect(host->window, &QQuickWindow::afterFrameEnd, host->window, EndFrame, Qt::DirectConnection);
            QObject::connect(
                host->window, &QQuickWindow::beforeSynchronizing, host->window,
                [] { host->syncBegan = std::chrono::steady_clock::now(); }, Qt::DirectConnection);
            QObject::connect(
                host->window, &QQuickWindow::afterSynchronizing, host->window,
                [] {
                    const std::chrono::duration<double, std::milli> held =
                        std::chrono::steady_clock::now() - host->syncBegan;
                    host->syncMilliseconds = host->syncMilliseconds + held.count();
                },
                Qt::DirectConnection);
        }
        // A window on a display draws its first frame as it opens, before there is anything to show in it.
        // Nothing of a scene goes while the render thread may still be drawing it.
        World::ShuttingDown.Subscribe(host->open, [] { AwaitDrawing(); });
        host->drawing = QObject::connect(host->window, &QQuickWindow::afterRendering, host->window, [] {
            if (!Canvas::Shown().empty())
                QObject::disconnect(std::exchange(host->drawing, {}));
        });
        ApplyTheme(RunWide<Look>().colors, RunWide<Look>().dark);
    }
    host->window->setTitle(ToQt(options.title));
    Resize(options.width, options.height);
    if (!host->offscreen) {
        host->window->show();
        AwaitShowing(LongestWaitForDisplay);
    }
}

bool Window::IsOffscreen()
{
    return OpenHost().offscreen != nullptr;
}

bool Window::IsHandheld()
{
    const QString system = QSysInfo::productType();
    return system == QStringLiteral("ios") || system == QStringLiteral("android");
}

int Window::Run()
{
    // A longer gap is a stall or a sleep, which the game should not live through.
    constexpr float LongestFrame = 0.25f;
    constexpr int FrameMilliseconds = 16;

    // The kit's small flourishes run on Qt's clock, so they are for real time only.
    Bridge().animated = true;
    Q_EMIT Bridge().themeChanged();

    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { World::Step(std::min(sinceLastFrame.restart() / 1000.f, LongestFrame)); });
    frames.start(FrameMilliseconds);
    QObject::connect(host->window, &QWindow::activeChanged, &frames,
                     [] { Guarded("a change of focus", [] { FocusChanged.Raise(host->window->isActive()); }); });

    const int status = QGuiApplication::exec();
    frames.stop();
    Guarded("closing the window", [] { Closing.Raise(); });
    World::Shutdown();
    return status;
}

void Window::Quit()
{
    QGuiApplication::quit();
}

void Window::Close()
{
    if (!host)
        return;
    World::Shutdown();
    AwaitDrawing();
    // Items go before the engine that made them, and the application last.
    delete std::exchange(host->window, nullptr);
    delete std::exchange(host->offscreen, nullptr);
    delete std::exchange(host->qml, nullptr);
    delete std::exchange(host->bridge, nullptr);
    delete std::exchange(host->application, nullptr);
    delete std::exchange(host, nullptr);
}

namespace {

struct LastTouch {
    double at = -1e9;
};

} // namespace

void NoteTouch()
{
    RunWide<LastTouch>().at = Clock::RealTime();
}

float Window::SecondsSinceTouch()
{
    return static_cast<float>(Clock::RealTime() - RunWide<LastTouch>().at);
}

Vec2 Window::Size()
{
    const QQuickItem& screen = *QuickWindow().contentItem();
    return {screen.width(), screen.height()};
}

void Window::Resize(int width, int height)
{
    // Nested layouts keep stale sizes when they are resized with changes pending.
    Settle();
    QuickWindow().resize(width, height);
    QuickWindow().contentItem()->setSize(QSize(width, height));

    // A display resizes in its own time, and hands over buffers of the new size only after a frame.
    if (host->window->isVisible()) {
        QGuiApplication::sync();
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(host->window, &frame);
    }
}

void Window::Settle()
{
    static bool settling = false;
    if (std::exchange(settling, true))
        return;

    if (OpenHost().offscreen)
        host->offscreen->polishItems();
    else
        PolishUntilStill(*host->window->contentItem());
    settling = false;
}

void Window::DrawFrame()
{
    if (!IsReadyToGrab())
        return;
    Settle();
    if (host->threaded) {
        // As the window's own frame: the main thread waits only for the sync, and the render thread draws after it.
        // What the render thread said of the frames before, and of this one's sync, is let in as the game's event loop
        // would let it in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(host->window, &frame);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return;
    }
    if (host->offscreen)
        host->offscreen->sync();
    host->window->grabWindow();
    // A frame grabbed ends without the signal that ends a frame of the window's own loop, at which Qt Quick 3D gives
    // back what the models, meshes and textures that left its views were drawn with.
    if (!host->offscreen)
        Q_EMIT host->window->afterFrameEnd();
}

double Window::SyncMilliseconds()
{
    return host ? host->syncMilliseconds.load() : 0;
}

void Window::DeleteWhatScreensLetGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Window::DrawIfChanged()
{
    // A display asks for the next picture a few milliseconds after a change; this is ample.
    constexpr int LongestWait = 50;
    if (OpenHost().offscreen)
        return false;
    // A frame that the render thread has begun is waited for to its end, however long it draws.
    constexpr int LongestDrawing = 1000;
    bool drawn = false;
    const auto began = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection beginning = QObject::connect(
        host->window, &QQuickWindow::beforeSynchronizing, host->window, [began] { *began = true; },
        Qt::DirectConnection);
    QEventLoop waiting;
    // The end of a frame begun before, which the render thread may still have been drawing, is not this one.
    QObject::connect(host->window, &QQuickWindow::frameSwapped, &waiting, [&] {
        drawn = *began;
        if (drawn)
            waiting.quit();
    });
    QTimer::singleShot(LongestWait, &waiting, &QEventLoop::quit);
    waiting.exec();
    if (!drawn && *began) {
        QTimer::singleShot(LongestDrawing, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    QObject::disconnect(beginning);
    return drawn;
}

QImage GrabWindow()
{
    if (!IsReadyToGrab())
        return {};
    Window::Settle();
    if (host->offscreen)
        host->offscreen->sync();
    return host->window->grabWindow();
}

bool Window::Capture(const std::filesystem::path& file)
{
    const QImage picture = GrabWindow();
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    // Always a new file, never one opened through its name: a link of that name would lead the picture elsewhere.
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    std::string_view bytes(png.constData(), png.size());
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    const bool isWritten = close(descriptor) == 0 && bytes.empty();
    if (!isWritten)
        unlink(file.c_str());
    return isWritten;
}

void Window::SetTheme(const ThemeColors& colors)
{
    Look& look = RunWide<Look>();
    look.colors = colors;
    ApplyTheme(look.colors, look.dark);
}

void Window::SetDarkMode(bool dark)
{
    Look& look = RunWide<Look>();
    look.dark = dark;
    ApplyTheme(look.colors, look.dark);
}

size_t Window::KeptEmojiBytes()
{
    return static_cast<size_t>(EmojiPictureBytes());
}

void Window::ShowToast(std::string_view text)
{
    Handle<Canvas>& toast = RunWide<Look>().toast;
    if (toast)
        toast->Owner().Destroy();
    toast = Canvas::Spawn("Kit/Toast");
    toast->Owner().KeepAcrossScenes();
    toast->SetSortOrder(2 * Canvas::OverlayOrder);
    toast->SetBlocksTouches(false);
    toast->Root().SetText(text);
    toast->StartRoutine(FadeToast(toast));
}

void Window::ShowNotice(std::string_view text)
{
    Handle<Canvas>& notice = RunWide<Look>().notice;
    if (text.empty()) {
        if (notice)
            notice->Owner().Destroy();
        notice = {};
        return;
    }
    if (!notice) {
        notice = Canvas::Spawn("Kit/Notice");
        notice->Owner().KeepAcrossScenes();
        notice->SetSortOrder(2 * Canvas::OverlayOrder);
        notice->SetBlocksTouches(false);
    }
    notice->Root().SetText(text);
}

QQuickWindow& QuickWindow()
{
    return *OpenHost().window;
}

bool HasDrawnAScreen()
{
    return !OpenHost().drawing;
}

QQmlEngine& QmlEngine()
{
    return *OpenHost().qml;
}

KitBridge& Bridge()
{
    return *OpenHost().bridge;
}

QString ResourceFile(std::string_view path)
{
    return ToQt((Resources::Folder() / path).native());
}

namespace {

// Qt keeps what it made to draw the window's past frames, the buffers of its batches and what its 3D views bound, for
// as long as the window lives, and over many lives that grows without end. Nothing of a scene is drawn again once the
// next is loaded, so each new scene lets it all go.
//
// Releasing resources clears the caches, but the window's 2D renderer keeps a pool of batches, each with its vertex,
// index and uniform buffers, as large as the busiest frame it ever drew; only a new renderer starts it empty. Qt
// makes one when it next synchronises and finds none, with every item marked to be laid anew, as it does when it
// gets a window back after hiding it; the slot that lets the old one go is the window's own, reached by name as it
// is not public. The first frame of a scene is drawn behind the cover, so the rebuild is never seen.
void RenewSceneGraph(QQuickWindow& window)
{
    window.releaseResources();
    static const bool renewable = window.metaObject()->indexOfSlot("cleanupSceneGraph()") >= 0;
    if (!renewable)
        return;
    if (!host->threaded)
        QMetaObject::invokeMethod(&window, "cleanupSceneGraph", Qt::DirectConnection);
    else
        // The renderer belongs to the render thread, which lets it go as the next sync begins, the main thread held.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [&window] { QMetaObject::invokeMethod(&window, "cleanupSceneGraph", Qt::DirectConnection); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    window.update();
}

struct FreshScenes {
    FreshScenes()
    {
        World::SceneLoaded.Subscribe(WholeRun(), [](const std::string&) {
            if (host)
                RenewSceneGraph(*host->window);
        });
    }
};

} // namespace

QQuickItem* CreateFromTemplate(std::string_view path, QQuickItem& parent, QQmlContext* context)
{
    // Every scene makes its screens from templates, so this is met early in each run.
    RunWide<FreshScenes>();
    QQmlComponent*& component = OpenHost().templates[std::string(path)];
    if (!component) {
        const QString file = ResourceFile(path) + ".qml";
        if (!QFileInfo::exists(file)) {
            ReportFault(Fault::MissingResource, "Prefab not found at path: " + std::string(path));
            return nullptr;
        }
        component = new QQmlComponent(host->qml, QUrl::fromLocalFile(file), host->qml);
    }
    QObject* created =
        component->isReady() ? component->beginCreate(context ? context : host->qml->rootContext()) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item) {
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    if (created)
        component->completeCreate();
    if (!item) {
        delete created;
        ReportFault(Fault::Error, fmt::format("the template {}: {}", path, component->errorString().toStdString()));
    }
    return item;
}

} // namespace engine
