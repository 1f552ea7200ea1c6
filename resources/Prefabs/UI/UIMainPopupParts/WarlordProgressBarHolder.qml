import QtQuick
import QtQuick.Layouts
import Kit

// The progress of a mission or a scene, under its `label`. Its `icon` rides on the end of the fill, and its "Done"
// mark shows on it once the bar is full.
ColumnLayout {
    id: holder

    property alias value: bar.value
    property alias tint: bar.tint
    property alias track: bar.track
    property alias icon: marker.icon
    property alias label: caption.text

    Layout.fillWidth: true
    spacing: 4

    Label { id: caption; objectName: "Label"; visible: text !== ""; size: Theme.small; bold: true; muted: true }
    Item {
        id: track
        Layout.fillWidth: true
        implicitHeight: marker.height

        Bar {
            id: bar
            objectName: "Fill"
            anchors.verticalCenter: parent.verticalCenter
            width: track.width
            thickness: 16
            tint: Theme.good
        }
        Portrait {
            id: marker
            objectName: "Marker"
            x: Math.max(0, Math.min(1, bar.value)) * (track.width - width)
            size: 36
            icon: "emoji:⚔️"

            Picture {
                objectName: "Done"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -4
                size: 20
                icon: "mdi:check-circle"
                tint: Theme.good
                visible: false
            }
        }
    }
}
