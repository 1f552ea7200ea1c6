import QtQuick
import QtQuick.Layouts

// A sunken panel that stacks its children: the details inside a popup or a card.
Rectangle {
    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 14
    color: Theme.well

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: Theme.gap
    }
}
