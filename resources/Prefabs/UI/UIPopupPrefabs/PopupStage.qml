import QtQuick
import QtQuick.Layouts
import Kit

// The window onto the 3D stage. Its frame rounds the picture's corners.
Item {
    objectName: "Stage"
    visible: false
    clip: true
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        color: Theme.wash
    }
    Item {
        objectName: "Picture"
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.gap
        radius: Theme.radius + Theme.gap
        color: "transparent"
        border.width: Theme.gap
        border.color: Theme.surface
    }
}
