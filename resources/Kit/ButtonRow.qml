import QtQuick
import QtQuick.Layouts

// Its visible buttons side by side at equal widths, or one under another when a label would not fit.
Item {
    id: row

    default property alias buttons: grid.data
    readonly property int count: Math.max(1, grid.visibleChildren.length)
    readonly property real share: Math.max(1, Math.floor((width + grid.spacing) / count - grid.spacing))
    readonly property bool stacked: Array.from(grid.visibleChildren).some(button => button.implicitWidth > share)

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: row.stacked ? 1 : row.count
        spacing: Theme.gap
    }

    Component.onCompleted: {
        for (const button of Array.from(grid.children))
            button.width = Qt.binding(() => row.stacked ? row.width : row.share)
    }
}
