import QtQuick

// A round button that shows only an `icon`.
Tappable {
    id: button

    property alias icon: picture.icon
    property color tint: Theme.wash
    property color ink: Theme.link
    property int size: 36

    implicitWidth: Math.max(Theme.touch, size)
    implicitHeight: implicitWidth

    Rectangle {
        anchors.centerIn: parent
        width: button.size
        height: width
        radius: width / 2
        color: button.tint
        scale: button.down ? 0.86 : 1

        Behavior on scale {
            enabled: Theme.animated
            NumberAnimation { duration: 70 }
        }
        Picture {
            id: picture
            anchors.fill: parent
            glyphScale: 0.6
            tint: button.ink
        }
    }
}
