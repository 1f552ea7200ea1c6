#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class WidgetNode;

// A rectangle of the window in points, from its top left corner.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// One moment of a finger on a DragArea. The position is in the window, y down.
struct Drag {
    enum class Phase { Pressed, Moved, Released };
    Phase phase;
    Vec2 position;
};

// What the fingers do on a TouchPad, in the window's points, y down. One finger presses, moves and lifts, or is
// cancelled when a second one comes; two fingers pinch (amount: the factor since the last report) and twist (the
// degrees since the last report, clockwise), and the gesture ends when they part. The mouse is a finger: its wheel
// pinches and a drag with the right button twists.
struct Touch {
    enum class Phase { Pressed, Moved, Released, Cancelled, Pinched, Twisted, GestureEnded };
    Phase phase;
    Vec2 position{0};
    float amount = 0;
    // A press or a move where a control, lit or dim, is drawn over the picture: asked at each step of the finger.
    bool isOverControl = false;
};

// A weak handle to one item of a screen, passed by value. Once its screen is gone it reads as empty and ignores
// what it is told, so a late answer does no harm. Using one that was never assigned throws.
// Setters return the widget: `Find("Buy").SetText("Buy").SetEnabled(canPay).OnTap(...)`.
class Widget {
public:
    using RowBinder = std::function<void(Widget row, int index)>;

    Widget() = default;
    explicit Widget(WidgetNode& node);
    explicit operator bool() const { return static_cast<bool>(node); }
    friend bool operator==(const Widget& a, const Widget& b) { return a.node == b.node; }

    // The nearest item below with that objectName; throws when there is none. A list's rows are not searched.
    Widget Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::string Name() const;
    Widget SetName(std::string_view name) const;

    // Texts may carry emoji, line breaks and the tags <b>, <i>, <u>, <color=#RRGGBB[AA]> and <size=N>.
    Widget SetText(std::string_view text) const;
    std::string Text() const;

    // What the player typed into a TextField, made harmless by Neutralized (engine/ui/rich_text.h).
    std::string TypedText() const;

    // A path of the icon table, or the absolute path of a PNG file. The empty path shows nothing.
    Widget SetImage(std::string_view path) const;
    Widget SetColor(Color color) const;

    // Bars and rings run from 0 to 1, a slider between its `from` and `to`; a toggle is 0 or 1.
    Widget SetValue(double value) const;
    double Value() const;
    bool IsOn() const { return Value() != 0; }

    // A hidden widget takes no room. It counts as visible or enabled only when everything around it does.
    Widget SetVisible(bool visible) const;
    Widget SetEnabled(bool enabled) const;
    Widget SetSelected(bool selected) const { return Set("selected", selected); }
    bool IsVisible() const;
    bool IsEnabled() const;

    // For tweens: none of these moves the neighbours. The offset is in points, y down; the rotation is clockwise.
    Widget SetOpacity(float opacity) const;
    Widget SetScale(float scale) const;
    Widget SetOffset(Vec2 offset) const;
    Widget SetRotation(float degrees) const;
    ScreenRect Rect() const;

    // Any other property of the item, as in `row.Set("subtitle", job)`; throws when there is none of that name.
    Widget Set(const char* property, std::string_view text) const;
    Widget Set(const char* property, const char* text) const { return Set(property, std::string_view(text)); }
    Widget Set(const char* property, bool value) const;
    Widget Set(const char* property, int value) const { return Set(property, static_cast<double>(value)); }
    Widget Set(const char* property, double value) const;
    Widget Set(const char* property, Color value) const;
    std::string GetText(const char* property) const;
    double GetNumber(const char* property) const;
    bool GetFlag(const char* property) const { return GetNumber(property) != 0; }

    // One handler of each kind: a new one replaces the old, an empty one removes it. A part answers a finger only
    // while it has a tap handler. OnChanged hears the player's edits of a field, slider or toggle, not the code's.
    Widget OnTap(Action handler) const;
    Widget OnChanged(Action handler) const;
    Widget OnDrag(std::function<void(const Drag&)> handler) const;
    Widget OnTouch(std::function<void(const Touch&)> handler) const;

    // Gives a List or Rows fresh rows, keeping its scroll position. A List calls `bind` whenever a row comes into
    // sight, so what it reads must stay in step with the count. RefreshRows binds the present rows again, in place,
    // after clearing their handlers.
    Widget SetRows(int count, RowBinder bind) const;
    Widget RefreshRows() const;
    // Lengthens a List to `count` rows, keeping the rows made already and binding only the new ones. The binder
    // replaces the old one, and must read the old rows as it did. A Rows gets fresh rows instead.
    Widget AddRows(int count, RowBinder bind) const;
    int RowCount() const;

    // For a List or a ScrollArea. The fraction runs from 0 at the start to 1 at the end.
    void ScrollToRow(int index) const;
    void ScrollTo(float fraction) const;
    void ScrollToEnd() const { ScrollTo(1); }
    float ScrollFraction() const;

    // Creates a template inside this widget. A missing one is reported and gives an empty widget.
    Widget Spawn(std::string_view templatePath) const;
    void Destroy() const;

    // Ends when the widget goes or its row is bound again: the owner for a tween on it or a picture on its way.
    const Lifetime& WhileBound() const;

private:
    friend WidgetNode;
    WidgetNode* Node() const;

    Handle<WidgetNode> node;
    bool assigned = false;
};

} // namespace engine
