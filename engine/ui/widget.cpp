/*
 * Carries out what the game asks of a widget by reading and writing the properties of its Qt item
 * by name. Each call first gets the node behind the handle: a handle that was never assigned
 * throws, while one whose item is gone gives null, on which writes do nothing and reads give empty
 * values. Handlers, the row binder and the notes on what the game has written are kept in the
 * node, so all copies of a handle share them. A wrong name or an unfit value throws, as that is a
 * mistake in the game or its template.
 */
#include "engine/ui/widget.h"

#include "engine/ui/qt/host.h"
#include "engine/ui/qt/widget_node.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <stdexcept>

namespace engine {
namespace {

bool HasProperty(const QQuickItem& item, const char* property)
{
    // The meta object knows the properties declared in QML and the inherited ones, but not dynamic
    // ones added with setProperty.
    return item.metaObject()->indexOfProperty(property) >= 0;
}

void Require(const QQuickItem& item, const char* property)
{
    // Without this check Qt would answer a misspelt name with an invalid value, which reads as 0
    // or an empty text.
    if (!HasProperty(item, property))
        throw std::logic_error(fmt::format("the widget \"{}\" ({}) has no property \"{}\"",
                                           item.objectName().toStdString(), item.metaObject()->className(), property));
}

// Writing this way also ends the template's own binding of the property.
void Write(WidgetNode* node, const char* property, const QVariant& value)
{
    if (!node)
        return;
    Require(node->item, property);
    if (!QQmlProperty::write(&node->item, QString::fromLatin1(property), value))
        throw std::logic_error(fmt::format("the property \"{}\" does not take a {}", property, value.typeName()));
}

QVariant Read(const WidgetNode* node, const char* property)
{
    // The invalid QVariant converts to an empty text, 0 or false, which is what the getters return
    // for a widget that is gone.
    if (!node)
        return {};
    Require(node->item, property);
    return node->item.property(property);
}

void Call(WidgetNode* node, const char* function, const QVariant& argument)
{
    // Functions written in QML take their arguments as QVariant. The call fails when the item has
    // no such function.
    if (node && !QMetaObject::invokeMethod(&node->item, function, Q_ARG(QVariant, argument)))
        throw std::logic_error(
            fmt::format("the widget \"{}\" cannot {}", node->item.objectName().toStdString(), function));
}

// A screen's search goes over a few hundred items: the queue is made room for once, each item's children are read
// without a copy, and an item without any is not looked up as a node.
QQuickItem* FindNearest(const QQuickItem& root, std::string_view name)
{
    const QString wanted = ToQt(name);
    std::vector<QQuickItem*> queue;
    queue.reserve(256);
    const QList<QQuickItem*> top = root.childItems();
    queue.insert(queue.end(), top.cbegin(), top.cend());
    // The queue is walked by index and only grows, so items come level by level: a direct child is
    // found before a deeper item of the same name, and siblings in their order. The root itself is
    // not a match.
    for (size_t next = 0; next < queue.size(); ++next) {
        QQuickItem* item = queue[next];
        if (item->objectName() == wanted)
            return item;
        const QList<QQuickItem*> children = item->childItems();
        if (children.isEmpty())
            continue;
        const WidgetNode* node = WidgetNode::Existing(*item);
        // An item with a row binder can be found itself, but its rows are skipped, since they
        // repeat the same names. A search that starts at the list does go into its rows.
        if (!node || !node->bindRow)
            queue.insert(queue.end(), children.cbegin(), children.cend());
    }
    return nullptr;
}

QObject* AddTranslation(QQuickItem& item)
{
    // The component is compiled once and kept for all later translations.
    static QQmlComponent* translate = [] {
        auto* component = new QQmlComponent(&QmlEngine(), &QmlEngine());
        component->setData("import QtQuick\nTranslate {}", {});
        return component;
    }();
    QObject* translation = translate->create();
    // The item becomes the owner, so the translation is deleted along with it.
    translation->setParent(&item);
    QQmlListReference(&item, "transform").append(translation);
    return translation;
}

} // namespace

Widget::Widget(WidgetNode& node) : node(node), assigned(true) {}

WidgetNode* Widget::Node() const
{
    if (!assigned)
        throw std::logic_error("a widget was used before it was assigned");
    return node.Get();
}

Widget Widget::Find(std::string_view name) const
{
    // A widget that is gone returns itself, so a chain of calls on the result goes on without
    // effect instead of throwing.
    if (!Node())
        return *this;
    if (QQuickItem* item = FindNearest(node->item, name))
        return WidgetOf(*item);
    throw std::logic_error(fmt::format("no widget \"{}\" in \"{}\"", name, Name()));
}

bool Widget::Has(std::string_view name) const
{
    return Node() && FindNearest(node->item, name);
}

std::string Widget::Name() const
{
    return GetText("objectName");
}

Widget Widget::SetName(std::string_view name) const
{
    return Set("objectName", name);
}

Widget Widget::SetText(std::string_view text) const
{
    if (!Node())
        return *this;
    // Only a text field has `maxLength`. It gets plain text without joiners, so the player edits
    // just the letters; TypedText puts the joiners back on reading.
    if (HasProperty(node->item, "maxLength")) {
        Write(Node(), "text", ToQt(WithoutJoiners(text)));
        return *this;
    }
    const std::string markup = ToLabelMarkup(text);
    const QString shown = ToQt(markup);
    // Once the game has written a label's text, the template's binding of it is gone, and the same text again
    // would change nothing: it is not written, which spares the label's bindings and layout.
    if (!node->hasGameText || node->item.property("text").toString() != shown) {
        Write(Node(), "text", shown);
        node->hasGameText = true;
    }
    // Kept up even when the write was spared, because different texts can give the same markup:
    // "<size=15>" and "<size=100%>" both become step 3, yet Text must return the one given last.
    node->taggedText = markup == text ? std::nullopt : std::optional<std::string>(text);
    return *this;
}

std::string Widget::Text() const
{
    if (Node() && HasProperty(node->item, "maxLength"))
        return TypedText();
    return Node() && node->taggedText ? *node->taggedText : GetText("text");
}

std::string Widget::TypedText() const
{
    return Neutralized(GetText("text"), Read(Node(), "maxLength").toInt());
}

Widget Widget::SetImage(std::string_view path) const
{
    // A file may have been rewritten since it was last shown. A path the game has already given is not written again.
    if (path.starts_with('/'))
        Write(Node(), "icon", QString());
    else if (Node() && node->hasGameIcon && node->item.property("icon").toString() == ToQt(path))
        return *this;
    Write(Node(), "icon", ToQt(path));
    if (Node())
        node->hasGameIcon = true;
    return *this;
}

Widget Widget::SetColor(Color color) const
{
    return Set(Node() && HasProperty(node->item, "tint") ? "tint" : "color", color);
}

Widget Widget::SetValue(double value) const
{
    return Set("value", value);
}

double Widget::Value() const
{
    return GetNumber("value");
}

Widget Widget::SetVisible(bool visible) const
{
    return Set("visible", visible);
}

// A touch area has an `enabled` of its own, which hides the one that children inherit.
Widget Widget::SetEnabled(bool enabled) const
{
    if (Node())
        node->item.setEnabled(enabled);
    // Reaches the item's own `enabled` where it has one; otherwise it writes the inherited one a
    // second time. IsEnabled therefore asks for both.
    return Set("enabled", enabled);
}

bool Widget::IsVisible() const
{
    return GetFlag("visible");
}

bool Widget::IsEnabled() const
{
    // For a widget that is gone the flag reads false, which keeps the second half from using a
    // null node.
    return GetFlag("enabled") && node->item.isEnabled();
}

Widget Widget::SetOpacity(float opacity) const
{
    return Set("opacity", opacity);
}

Widget Widget::SetScale(float scale) const
{
    return Set("scale", scale);
}

Widget Widget::SetRotation(float degrees) const
{
    return Set("rotation", degrees);
}

Widget Widget::SetOffset(Vec2 offset) const
{
    if (Node()) {
        // One translation is made at the first offset and reused, so a tween does not add one at
        // each step. The offset is set, not added up: 10 given twice stays 10.
        if (!node->offset)
            node->offset = AddTranslation(node->item);
        node->offset->setProperty("x", offset.x);
        node->offset->setProperty("y", offset.y);
    }
    return *this;
}

ScreenRect Widget::Rect() const
{
    Window::Settle();
    if (!Node())
        return {};
    // The upright rectangle around the item as drawn, with scale, rotation and offset counted in:
    // an item of 100 by 20 turned by 90 degrees gives 20 by 100.
    const QRectF rect = node->item.mapRectToScene({{}, node->item.size()});
    return {float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())};
}

Widget Widget::Set(const char* property, std::string_view text) const
{
    Write(Node(), property, ToQt(ToLabelMarkup(text)));
    return *this;
}

Widget Widget::Set(const char* property, bool value) const
{
    Write(Node(), property, value);
    return *this;
}

Widget Widget::Set(const char* property, double value) const
{
    Write(Node(), property, value);
    return *this;
}

Widget Widget::Set(const char* property, Color value) const
{
    Write(Node(), property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
    return *this;
}

std::string Widget::GetText(const char* property) const
{
    return Read(Node(), property).toString().toStdString();
}

double Widget::GetNumber(const char* property) const
{
    return Read(Node(), property).toDouble();
}

Widget Widget::OnTap(Action handler) const
{
    if (Node()) {
        // SetTapHandler writes `tappable` with setProperty, which would quietly add a dynamic
        // property to an item that does not declare it.
        Require(node->item, "tappable");
        node->SetTapHandler(std::move(handler));
    }
    return *this;
}

Widget Widget::OnChanged(Action handler) const
{
    if (Node())
        node->onChanged = std::move(handler);
    return *this;
}

Widget Widget::OnDrag(std::function<void(const Drag&)> handler) const
{
    if (Node()) {
        Require(node->item, "draggable");
        node->onDrag = std::move(handler);
    }
    return *this;
}

Widget Widget::OnTouch(std::function<void(const Touch&)> handler) const
{
    if (Node()) {
        Require(node->item, "touchable");
        node->onTouch = std::move(handler);
    }
    return *this;
}

Widget Widget::SetRows(int count, RowBinder bind) const
{
    if (Node()) {
        // The old rows lose their handlers first. The new binder must be in place before the call,
        // since AddRow runs whichever binder the node holds as soon as a row is made.
        node->DropRows();
        node->bindRow = std::move(bind);
        Call(Node(), "setRows", std::max(count, 0));
    }
    return *this;
}

// A Repeater keeps no rows through a change of its count.
Widget Widget::AddRows(int count, RowBinder bind) const
{
    if (Node() && node->item.metaObject()->indexOfMethod("addRows(QVariant)") < 0)
        return SetRows(count, std::move(bind));
    if (Node()) {
        // The rows made already are not dropped, and a later RefreshRows runs this new binder on
        // them too.
        node->bindRow = std::move(bind);
        Call(Node(), "addRows", std::max(count, 0));
    }
    return *this;
}

Widget Widget::RefreshRows() const
{
    if (Node())
        node->RebindRows();
    return *this;
}

int Widget::RowCount() const
{
    return Read(Node(), "count").toInt();
}

void Widget::ScrollToRow(int index) const
{
    Window::Settle();
    Call(Node(), "scrollToRow", index);
}

// Rows that come into sight may turn out taller than they were reckoned, which moves the end.
void Widget::ScrollTo(float fraction) const
{
    // The second pass lays out the rows that the first brought into sight and scrolls again: if
    // the end was reckoned at 600 and they prove 100 taller, it now lies at 700.
    for (int pass = 0; pass < 2; ++pass) {
        Window::Settle();
        Call(Node(), "scrollTo", std::clamp(fraction, 0.f, 1.f));
    }
}

float Widget::ScrollFraction() const
{
    Window::Settle();
    return Read(Node(), "fraction").toFloat();
}

Widget Widget::Spawn(std::string_view templatePath) const
{
    QQuickItem* item = Node() ? CreateFromTemplate(templatePath, node->item, qmlContext(&node->item)) : nullptr;
    Widget spawned = item ? WidgetOf(*item) : Widget();
    // Marks even an empty result as assigned, so that after a failed creation later calls are
    // ignored rather than throwing.
    spawned.assigned = true;
    return spawned;
}

void Widget::Destroy() const
{
    if (WidgetNode* doomed = Node()) {
        SaveViewsFrom(doomed->item);
        // The item is deleted only once control is back in the event loop. Until then it is
        // hidden, so it takes no room, and nameless, so Find passes over it. Both lifetimes end
        // here at once, so what hangs on them does not wait for the deletion.
        doomed->item.setVisible(false);
        doomed->item.setObjectName({});
        doomed->item.deleteLater();
        doomed->binding.End();
        doomed->End();
    }
}

const Lifetime& Widget::WhileBound() const
{
    static Lifetime over;
    // A widget that is gone hands out a lifetime that has already ended, so work tied to it does
    // not go on. Otherwise the reference points into the node and is valid only as long as that
    // is.
    over.End();
    return Node() ? node->binding : over;
}

} // namespace engine
