import QtQuick
import QtQuick.Layouts

// Its visible children side by side at equal widths, or one under another when a label would not fit.
GridLayout {
    id: row

    property real room: parent ? parent.width : 0
    readonly property real share: (room + columnSpacing) / Math.max(1, visibleChildren.length) - columnSpacing
    readonly property bool stacked: Array.from(visibleChildren).some(button => button.implicitWidth > share)

    Layout.fillWidth: true
    Layout.fillHeight: false
    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    Component.onCompleted: Array.from(children).forEach(button => button.Layout.preferredWidth = 1)
}
