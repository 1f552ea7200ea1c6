#include "engine/ui/canvas.h"

#include "engine/ui/qt/host.h"
#include "engine/ui/qt/widget_node.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace engine {

// The item that holds a template in the window. It takes the touches that the template must not get.
class CanvasLayer : public QQuickItem {
public:
    CanvasLayer(Canvas& canvas, std::string_view templatePath) : canvas(canvas), context(QmlEngine().rootContext())
    {
        QQuickItem* screen = QuickWindow().contentItem();
        setVisible(false);
        setParentItem(screen);
        stage->setSize(screen->size());

        // A control looks dimmed when it is disabled itself, not when its whole canvas is.
        context.setContextProperty("canvasStage", stage);
        content = CreateFromTemplate(templatePath, *stage, &context);
        if (!content)
            content = new QQuickItem(stage);

        const auto fill = [this, screen] {
            for (QQuickItem* item : {static_cast<QQuickItem*>(this), stage, content})
                item->setSize(screen->size());
        };
        connect(screen, &QQuickItem::widthChanged, this, fill);
        connect(screen, &QQuickItem::heightChanged, this, fill);
        fill();
    }

    ~CanvasLayer() override { delete stage; }

    void FollowCanvas()
    {
        stage->setEnabled(canvas.IsInteractable() && canvas.BlocksTouches());
        setAcceptedMouseButtons(canvas.BlocksTouches() && !canvas.IsInteractable() ? Qt::LeftButton : Qt::NoButton);
    }

    Canvas& canvas;
    QQmlContext context;
    QQuickItem* stage = new QQuickItem(this);
    QQuickItem* content = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

namespace {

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

Canvas::Canvas(std::string_view templatePath)
    : layer(std::make_unique<CanvasLayer>(*this, templatePath)), root(WidgetOf(*layer->content))
{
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
        if (other->canvas.sortOrder < OverlayOrder)
            order = std::max(order, other->canvas.sortOrder);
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
    layer->FollowCanvas();
}

void Canvas::SetBlocksTouches(bool value)
{
    blocksTouches = value;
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
            shown.insert(shown.begin(), &layer->canvas);
    return shown;
}

bool Canvas::IsCovered(Widget widget)
{
    const CanvasLayer* own = nullptr;
    for (QQuickItem* item = ItemOf(widget); item && !own; item = item->parentItem())
        own = dynamic_cast<CanvasLayer*>(item);
    for (const Canvas* canvas : Shown()) {
        if (canvas->layer.get() == own)
            return false;
        if (canvas->IsModal())
            return true;
    }
    return false;
}

bool Canvas::IsHidden(Widget widget)
{
    const CanvasLayer* own = nullptr;
    for (QQuickItem* item = ItemOf(widget); item && !own; item = item->parentItem())
        own = dynamic_cast<CanvasLayer*>(item);
    for (const Canvas* canvas : Shown()) {
        if (canvas->layer.get() == own)
            return false;
        if (canvas->alpha >= 1 && canvas->layer->content->property("opaque").toBool())
            return true;
    }
    return false;
}

bool Canvas::PressEscape()
{
    for (Canvas* canvas : Shown()) {
        if (canvas->blocksTouches && canvas->interactable && !canvas->Owner().IsDoomed()) {
            Action action = canvas->escape;
            if (!action && canvas->root.Has("Close"))
                if (const Widget close = canvas->Find("Close"); close.IsVisible() && close.IsEnabled())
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
