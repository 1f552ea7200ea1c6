#pragma once

#include "engine/core/log.h"
#include "engine/ui/widget.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

// What the game has tied to one item: its handlers and, for a list, its rows. Made on demand; dies with the item.
class WidgetNode : public QObject, public Lifetime {
public:
    static WidgetNode& Of(QQuickItem& item);
    static WidgetNode* Existing(const QQuickItem& item);
    static WidgetNode* Of(const Widget& widget) { return widget.node.Get(); }
    ~WidgetNode() override;

    // Takes a copy, since a handler may replace itself.
    template <class Handler, class... Args>
    void Run(Handler handler, const Args&... args)
    {
        if (handler)
            Guarded("the widget " + item.objectName().toStdString(), [&] { handler(args...); });
    }

    void SetTapHandler(Action handler);
    void AddRow(WidgetNode& row, int index);
    void RebindRows();
    void DropRows();
    // Takes every handler and row binder from the item and all inside it, for a screen whose view is going: a list
    // that lays itself out again as its screen is taken apart must not bind rows for a view that is gone.
    static void Retire(QQuickItem& item);

    QQuickItem& item;
    Action onTap;
    Action onChanged;
    std::function<void(const Drag&)> onDrag;
    std::function<void(const Touch&)> onTouch;
    // The finger now down on a field of the picture went down on a control drawn over it.
    bool isPressOnControl = false;
    Widget::RowBinder bindRow;
    Lifetime binding;

    // The text as the game gave it, while the item shows it as markup.
    std::optional<std::string> taggedText;
    // The game has written the text or the icon, which ended the template's binding of it.
    bool hasGameText = false;
    bool hasGameIcon = false;
    QPointer<QObject> offset;

private:
    explicit WidgetNode(QQuickItem& item);
    static void Unbind(QQuickItem& item);

    std::vector<std::pair<Handle<WidgetNode>, int>> rows;
};

} // namespace engine
