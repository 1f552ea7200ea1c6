import QtQuick

// A face or an icon on a disc. With a smaller `radius` it is a rounded tile.
Rectangle {
    id: portrait

    property alias icon: picture.icon
    property int size: 56
    property color tint: Theme.wash

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: tint
    border.width: 0

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: portrait.border.width
        radius: portrait.radius - portrait.border.width
        glyphScale: 0.68
    }
}
