import QtQuick
import QtQuick.Layouts
import Kit

// The window onto the 3D stage. Its frame rounds the picture's corners. On a short screen it gives up height,
// so that the popup's text is still in sight above the answers.
Item {
    objectName: "Stage"
    visible: false
    clip: true
    Layout.fillWidth: true
    // A stage with no text to make room for, as in a fight, keeps its height.
    property bool roomy: false

    Layout.preferredHeight: roomy ? implicitHeight : Math.min(implicitHeight, Math.max(96, Math.round((Window.height - 480) * 0.7)))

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
