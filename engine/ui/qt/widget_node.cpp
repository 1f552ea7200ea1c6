#include "engine/ui/qt/widget_node.h"

#include "engine/ui/qt/host.h"
#include "engine/ui/qt/kit_types.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<const QQuickItem*, WidgetNode*>& Nodes()
{
    static auto* nodes = new std::unordered_map<const QQuickItem*, WidgetNode*>;
    return *nodes;
}

} // namespace

WidgetNode::WidgetNode(QQuickItem& item) : QObject(&item), item(item)
{
    Nodes()[&item] = this;
}

WidgetNode::~WidgetNode()
{
    End();
    Nodes().erase(&item);
}

WidgetNode& WidgetNode::Of(QQuickItem& item)
{
    WidgetNode* node = Existing(item);
    return node ? *node : *new WidgetNode(item);
}

WidgetNode* WidgetNode::Existing(const QQuickItem& item)
{
    const auto found = Nodes().find(&item);
    return found == Nodes().end() ? nullptr : found->second;
}

void WidgetNode::SetTapHandler(Action handler)
{
    onTap = std::move(handler);
    item.setProperty("tappable", static_cast<bool>(onTap));
}

void WidgetNode::AddRow(WidgetNode& row, int index)
{
    if (index < 0)
        return;
    std::erase_if(rows, [](const auto& each) { return !each.first; });
    rows.emplace_back(row, index);
    Run(bindRow, Widget(row), index);
    // A scrolling list places a row by the height it has when made. One that took its true height only at the next
    // polish would move the rows after it, and a list kept in place near its end can then refill without end. Rows
    // that are all made at once are laid out together with their screen.
    // A word too wide for its line takes its smaller size within that layout too.
    if (item.inherits("QQuickItemView")) {
        PolishUntilStill(row.item);
        for (int pass = 0; pass < 3 && FitWordsWithin(row.item); ++pass)
            PolishUntilStill(row.item);
    }
}

void WidgetNode::RebindRows()
{
    for (const auto& [row, index] : std::vector(rows))
        if (row) {
            Unbind(row->item);
            Run(bindRow, Widget(*row), index);
        }
}

void WidgetNode::DropRows()
{
    for (const auto& [row, index] : std::exchange(rows, {}))
        if (row)
            Unbind(row->item);
}

void WidgetNode::Retire(QQuickItem& item)
{
    if (WidgetNode* node = Existing(item)) {
        node->bindRow = {};
        node->rows.clear();
        node->onTap = {};
        node->onChanged = {};
        node->onDrag = {};
        node->onTouch = {};
        node->binding.Renew();
    }
    for (QQuickItem* child : item.childItems())
        Retire(*child);
}

void WidgetNode::Unbind(QQuickItem& item)
{
    if (WidgetNode* node = Existing(item)) {
        if (node->onTap)
            node->SetTapHandler({});
        node->onChanged = {};
        node->onDrag = {};
        node->binding.Renew();
    }
    for (QQuickItem* child : item.childItems())
        Unbind(*child);
}

QQuickItem* ItemOf(const Widget& widget)
{
    WidgetNode* node = WidgetNode::Of(widget);
    return node ? &node->item : nullptr;
}

Widget WidgetOf(QQuickItem& item)
{
    return Widget(WidgetNode::Of(item));
}

} // namespace engine
