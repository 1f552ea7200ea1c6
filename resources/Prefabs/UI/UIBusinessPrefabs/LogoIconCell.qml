import QtQuick
import QtQuick.Layouts
import Kit

// One picture of the logo designer's grid.
Tappable {
    id: cell

    property string icon
    property bool selected: false

    Layout.fillWidth: true
    implicitHeight: 52
    opacity: icon !== "" ? 1 : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 12
        color: cell.selected ? Theme.wash : Theme.well
        border.width: cell.selected ? 2 : 0
        border.color: Theme.accent
    }
    Picture { anchors.centerIn: parent; size: 30; icon: cell.icon; tint: Theme.text }
}
