import QtQuick
import QtQuick.Layouts
import Kit.Native

// A few rows, or a grid of `columns`, all created at once; its one child is the row. Fill it with Widget::SetRows.
Item {
    id: rows

    default property Component row
    property int columns: 1
    property int spacing: Theme.gap
    readonly property int count: repeater.count

    function setRows(rowCount) {
        repeater.model = 0
        repeater.model = rowCount
    }

    Layout.fillWidth: true
    implicitHeight: count > 0 ? grid.implicitHeight : 0

    readonly property Item cells: GridLayout {
        id: grid
        parent: rows
        columns: rows.columns
        rowSpacing: rows.spacing
        columnSpacing: rows.spacing

        Repeater {
            id: repeater
            model: 0

            Loader {
                required property int index

                Layout.preferredWidth: Math.floor((rows.width + rows.spacing) / rows.columns - rows.spacing)
                Layout.fillHeight: true
                sourceComponent: rows.row
                onLoaded: Ui.rowCreated(rows, item, index)
            }
        }
    }
}
