#include "engine/ui/canvas.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/qt/widget_node.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTouchEvent>
#include <algorithm>
#include <deque>
#include <map>

namespace engine {

namespace {

bool IsPress(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress)
        return true;
    if (event.type() != QEvent::TouchBegin && event.type() != QEvent::TouchUpdate)
        return false;
    const auto& points = static_cast<const QTouchEvent&>(event).points();
    return std::ranges::any_of(points, [](const QEventPoint& point) { return point.state() == QEventPoint::Pressed; });
}

// The window's last two presses, by mouse or finger: enough to tell the second half of a double tap, which lands
// where the first did and soon after it. The system stamps its own presses with its time, since the game draws no
// frames, and so reads no clock, while nothing moves on the screen; the pilot's and the tests' presses go by the
// real time that they step.
class PressWatch : public QObject {
public:
    PressWatch() { QuickWindow().installEventFilter(this); }

    // Set while a press is handed on a second time, which is no new press.
    bool isResending = false;

    bool IsSecondHalfOfDoubleTap() const
    {
        // The system's own interval, and a finger's width: the second press falls on the target of the first.
        constexpr double LongestSeconds = 0.4;
        constexpr double FarthestPoints = 44;
        return last && before && last->isSystems == before->isSystems && last->time - before->time <= LongestSeconds &&
               QLineF(last->at, before->at).length() <= FarthestPoints;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isResending || !IsPress(*event))
            return false;
        const auto& pointer = static_cast<const QPointerEvent&>(*event);
        const bool isSystems = event->spontaneous();
        const double time = isSystems ? static_cast<double>(pointer.timestamp()) / 1000 : Clock::RealTime();
        for (const QEventPoint& point : pointer.points())
            if (event->type() == QEvent::MouseButtonPress || point.state() == QEventPoint::Pressed) {
                before = last;
                last = Press{time, point.scenePosition(), isSystems};
            }
        return false;
    }

private:
    struct Press {
        double time;
        QPointF at;
        bool isSystems;
    };
    std::optional<Press> last;
    std::optional<Press> before;
};

struct WatchedPresses {
    std::unique_ptr<PressWatch> watch;
};

PressWatch& Presses()
{
    auto& watched = RunWide<WatchedPresses>();
    if (!watched.watch)
        watched.watch = std::make_unique<PressWatch>();
    return *watched.watch;
}

} // namespace

// The item that holds a template in the window. It takes the touches that the template must not get. It may be made
// ahead, out of the window, and be put there later for its canvas.
class CanvasLayer : public QQuickItem {
public:
    explicit CanvasLayer(std::string_view templatePath) : context(QmlEngine().rootContext())
    {
        setVisible(false);
        stage->setSize(QuickWindow().contentItem()->size());

        // A control looks dimmed when it is disabled itself, not when its whole canvas is.
        context.setContextProperty("canvasStage", stage);
        content = CreateFromTemplate(templatePath, *stage, &context);
        if (!content)
            content = new QQuickItem(stage);
        // One made ahead takes the window's size at once, so that it is laid out then rather than when it is shown.
        for (QQuickItem* item : {static_cast<QQuickItem*>(this), content})
            item->setSize(stage->size());
    }

    ~CanvasLayer() override
    {
        SaveViewsFrom(*stage);
        delete stage;
    }

    void PutInWindow(Canvas& owner)
    {
        canvas = &owner;
        QQuickItem* screen = QuickWindow().contentItem();
        setParentItem(screen);
        const auto fill = [this, screen] {
            for (QQuickItem* item : {static_cast<QQuickItem*>(this), stage, content})
                item->setSize(screen->size());
        };
        connect(screen, &QQuickItem::widthChanged, this, fill);
        connect(screen, &QQuickItem::heightChanged, this, fill);
        fill();
    }

    void FollowCanvas()
    {
        stage->setEnabled(canvas->IsInteractable() && canvas->BlocksTouches());
        setAcceptedMouseButtons(canvas->BlocksTouches() && !canvas->IsInteractable() ? Qt::LeftButton : Qt::NoButton);
    }

    Canvas* canvas = nullptr;
    QQmlContext context;
    QQuickItem* stage = new QQuickItem(this);
    QQuickItem* content = nullptr;

protected:
    // A press on an arriving canvas that it need not swallow makes it interactable at once, and goes to its widgets.
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (!canvas || !canvas->IsArriving() || canvas->Alpha() <= 0 || Presses().IsSecondHalfOfDoubleTap())
            return;
        canvas->SetInteractable(true);
        const std::unique_ptr<QPointerEvent> again(event->clone());
        Presses().isResending = true;
        QCoreApplication::sendEvent(window(), again.get());
        Presses().isResending = false;
    }
};

namespace {

// A kept template is made ahead once this many frames have passed without a canvas being spawned, so that the frame
// in which a tap spawns it, and any that soon follow, do not pay for it.
constexpr int64_t QuietFrames = 10;

struct Spares {
    std::map<std::string, std::unique_ptr<CanvasLayer>, std::less<>> kept;
    std::deque<Action> work;
    int64_t lastSpawn = 0;
    bool isWatching = false;
};

void MakeSpareIfQuiet()
{
    Spares& spares = RunWide<Spares>();
    if (Clock::FrameCount() - spares.lastSpawn < QuietFrames)
        return;
    for (auto& [path, layer] : spares.kept)
        if (!layer) {
            layer = std::make_unique<CanvasLayer>(path);
            return;
        }
    if (!spares.work.empty()) {
        const Action work = std::move(spares.work.front());
        spares.work.pop_front();
        work();
    }
}

Spares& WatchedSpares()
{
    Spares& spares = RunWide<Spares>();
    if (!std::exchange(spares.isWatching, true))
        World::FrameEnded.Subscribe(WholeRun(), MakeSpareIfQuiet);
    return spares;
}

std::unique_ptr<CanvasLayer> LayerFor(std::string_view templatePath)
{
    Spares& spares = RunWide<Spares>();
    spares.lastSpawn = Clock::FrameCount();
    const auto kept = spares.kept.find(templatePath);
    if (kept != spares.kept.end() && kept->second)
        return std::move(kept->second);
    return std::make_unique<CanvasLayer>(templatePath);
}

std::string_view LastWord(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

// From the bottom up.
std::vector<CanvasLayer*> Layers()
{
    std::vector<CanvasLayer*> layers;
    for (QQuickItem* item : QuickWindow().contentItem()->childItems())
        if (auto* layer = dynamic_cast<CanvasLayer*>(item))
            layers.push_back(layer);
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    return layers;
}

} // namespace

Canvas& Canvas::Spawn(std::string_view templatePath, Object* parent)
{
    Canvas& canvas = Object::Create(std::string(LastWord(templatePath)), parent).Add<Canvas>(templatePath);
    canvas.BringToFront();
    return canvas;
}

bool Canvas::HasTemplate(std::string_view templatePath)
{
    return QFileInfo::exists(ResourceFile(templatePath) + ".qml");
}

void Canvas::KeepSpare(std::string_view templatePath)
{
    WatchedSpares().kept.try_emplace(std::string(templatePath));
}

void Canvas::DoWhenQuiet(Action work)
{
    WatchedSpares().work.push_back(std::move(work));
}

Canvas::Canvas(std::string_view templatePath) : layer(LayerFor(templatePath)), root(WidgetOf(*layer->content))
{
    Presses();
    layer->PutInWindow(*this);
    if (root.Name().empty())
        root.SetName(LastWord(templatePath));
}

Canvas::~Canvas() = default;

void Canvas::OnEnable()
{
    layer->setVisible(true);
}

void Canvas::OnDisable()
{
    layer->setVisible(false);
}

// Before any component of the object is destroyed: the views that fill this canvas go first, and its items after them.
void Canvas::OnDestroy()
{
    WidgetNode::Retire(*layer->content);
}

void Canvas::SetSortOrder(int order)
{
    sortOrder = order;
    layer->setZ(order);
    if (const QQuickItem* last = layer->parentItem()->childItems().constLast(); last != layer.get())
        layer->stackAfter(last);
}

void Canvas::BringToFront()
{
    int order = sortOrder;
    for (const CanvasLayer* other : Layers())
        if (other->canvas->sortOrder < OverlayOrder)
            order = std::max(order, other->canvas->sortOrder);
    SetSortOrder(order);
}

void Canvas::SetAlpha(float value)
{
    alpha = value;
    if (layer->content->metaObject()->indexOfProperty("appearance") >= 0)
        layer->content->setProperty("appearance", alpha);
    else
        layer->setOpacity(alpha);
}

void Canvas::SetInteractable(bool value)
{
    interactable = value;
    arriving = false;
    layer->FollowCanvas();
}

void Canvas::SetArriving()
{
    interactable = false;
    arriving = true;
    layer->FollowCanvas();
}

void Canvas::SetBlocksTouches(bool value)
{
    blocksTouches = value;
    layer->FollowCanvas();
}

namespace {

// The longest a closing screen may stay on show: every fade of the game is over well before.
constexpr double LongestClosingSeconds = 2;

void TakeAwayStaleClosings()
{
    for (Canvas* canvas : Canvas::Shown())
        if (canvas->IsClosing() && !canvas->IsCover() && !canvas->Owner().IsDoomed() &&
            Clock::RealTime() - canvas->ClosingSince() > LongestClosingSeconds) {
            // The player gets the game back; a test or the pilot fails on the fault, which names the screen.
            ReportFault(Fault::Error, "the screen " + canvas->Owner().Name() +
                                          " was still closing long after any fade, and is taken away");
            canvas->Owner().Destroy();
        }
}

struct ClosingsWatched {
    bool isWatching = false;
};

} // namespace

void Canvas::SetClosing(bool value)
{
    if (value && !closing) {
        closingSince = Clock::RealTime();
        if (!std::exchange(RunWide<ClosingsWatched>().isWatching, true))
            World::FrameEnded.Subscribe(WholeRun(), TakeAwayStaleClosings);
    }
    closing = value;
    if (closing) {
        interactable = false;
        arriving = false;
        blocksTouches = true;
    }
    layer->FollowCanvas();
}

bool Canvas::IsModal() const
{
    return blocksTouches && (!interactable || layer->content->property("modal").toBool());
}

std::vector<Canvas*> Canvas::Shown()
{
    std::vector<Canvas*> shown;
    for (CanvasLayer* layer : Layers())
        if (layer->isVisible())
            shown.insert(shown.begin(), layer->canvas);
    return shown;
}

bool Canvas::AreShownAtRest()
{
    return std::ranges::none_of(Shown(), [](const Canvas* canvas) {
        return canvas->cover || (canvas->blocksTouches && (canvas->closing || canvas->alpha < 1));
    });
}

bool Canvas::AnyAbove(Widget widget, bool (*liesOver)(const Canvas&))
{
    const CanvasLayer* own = nullptr;
    for (QQuickItem* item = ItemOf(widget); item && !own; item = item->parentItem())
        own = dynamic_cast<CanvasLayer*>(item);
    for (const Canvas* canvas : Shown()) {
        if (canvas->layer.get() == own)
            return false;
        if (liesOver(*canvas))
            return true;
    }
    return false;
}

bool Canvas::IsCovered(Widget widget)
{
    return AnyAbove(widget, [](const Canvas& canvas) { return canvas.IsModal(); });
}

bool Canvas::IsHeldStill(Widget widget)
{
    return AnyAbove(widget, [](const Canvas& canvas) { return canvas.IsModal() && !canvas.closing; });
}

bool Canvas::IsHidden(Widget widget)
{
    return AnyAbove(widget, [](const Canvas& canvas) {
        return canvas.alpha >= 1 && canvas.layer->content->property("opaque").toBool();
    });
}

bool Canvas::TakesTaps(Widget widget)
{
    const Canvas* canvas = Holding(widget);
    if (!canvas || !canvas->layer->isVisible())
        return false;
    return canvas->interactable && !canvas->closing && !canvas->Owner().IsDoomed() && !IsCovered(widget);
}

Canvas* Canvas::Holding(Widget widget)
{
    const CanvasLayer* own = nullptr;
    for (QQuickItem* item = ItemOf(widget); item && !own; item = item->parentItem())
        own = dynamic_cast<CanvasLayer*>(item);
    return own ? own->canvas : nullptr;
}

bool Canvas::PressEscape()
{
    for (Canvas* canvas : Shown()) {
        // A screen on its way out is no longer the top one, whatever it still covers.
        if (canvas->closing || canvas->Owner().IsDoomed())
            continue;
        if (canvas->blocksTouches) {
            Action action = canvas->escape;
            if (!action && canvas->root.Has("Close"))
                // Its own switch, since a canvas that fades in holds all its widgets off.
                if (const Widget close = canvas->Find("Close"); close.IsVisible() && close.GetFlag("enabled"))
                    action = WidgetNode::Of(close)->onTap;
            if (action) {
                Guarded("the Escape key", action);
                return true;
            }
        }
        if (canvas->IsModal())
            break;
    }
    return false;
}

} // namespace engine
