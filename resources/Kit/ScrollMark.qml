import QtQuick

// Shows that there is more to scroll to.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.visibleArea.heightRatio < 0.99
    x: view.width - 6
    y: 4 + Math.max(0, view.visibleArea.yPosition) * (view.height - 8)
    width: 3
    height: view.visibleArea.heightRatio * (view.height - 8)
    radius: 1.5
    color: Theme.mutedText
    opacity: 0.35
}
