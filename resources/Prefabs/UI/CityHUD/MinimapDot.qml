import QtQuick
import Kit

// A tracked thing on the minimap: a coloured disc with its icon.
Rectangle {
    property alias icon: picture.icon
    property color tint: Theme.gold

    width: 18
    height: 18
    radius: 9
    color: tint
    border.width: 2
    border.color: Theme.white

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: 3
    }
}
