// The Qt side of the window, for the engine's own source files.
#pragma once

#include "engine/ui/widget.h"

#include <QString>

class QImage;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace engine {

class KitBridge;

// Each opens the window if need be.
QQuickWindow& QuickWindow();
QQmlEngine& QmlEngine();
KitBridge& Bridge();

// The item behind a widget, null once it is gone, and the widget of an item.
QQuickItem* ItemOf(const Widget& widget);
Widget WidgetOf(QQuickItem& item);

// An instance of resources/<path>.qml, owned by the parent. A missing or broken template is reported and gives null.
QQuickItem* CreateFromTemplate(std::string_view path, QQuickItem& parent, QQmlContext* context = nullptr);

QString ResourceFile(std::string_view path);

// What the window shows now, with all pending layout done; empty while the display has not shown the window.
QImage GrabWindow();

// Waits, where Qt's render thread draws the window, until it has drawn what it was last handed, so that what that frame
// reads can go: Qt Quick 3D reads a view while it draws it, and a view deleted under it brings the renderer down. With
// no frame in flight it returns at once.
void AwaitDrawing();

// Whether the window has drawn a frame with a screen in it, for the display or for a picture.
bool HasDrawnAScreen();

// Called for every tap, drag or touch that reaches a control.
void NoteTouch();

// Moves the 3D views under an item that is about to be deleted to the window, out of sight, so that the window draws
// each once more, emptied, before it goes: Qt lets go of what it keeps for a view's meshes only in such a frame.
void SaveViewsFrom(QQuickItem& doomed);

// Lays the item and everything in it out now, instead of when the window is next polished; an item out of sight is
// laid out whole.
void PolishUntilStill(QQuickItem& item);

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace engine
