import QtQuick
import Kit

// One colour of the logo designer's palette.
Tappable {
    id: cell

    property color tint: "white"

    implicitWidth: 44
    implicitHeight: 44

    Rectangle {
        anchors.centerIn: parent
        width: 34
        height: 34
        radius: 17
        color: cell.tint
        border.width: 1
        border.color: Theme.line
    }
}
