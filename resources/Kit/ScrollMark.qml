import QtQuick

// Shows that there is more to scroll to.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.contentHeight > view.height + 1
    x: view.width - 6
    y: 14 + Math.max(0, view.visibleArea.yPosition) * (view.height - 20)
    width: 3
    height: view.visibleArea.heightRatio * (view.height - 20)
    radius: 1.5
    color: Theme.mutedText
    opacity: 0.35
}
