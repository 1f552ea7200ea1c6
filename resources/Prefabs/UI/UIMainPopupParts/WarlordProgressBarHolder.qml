import Kit

// The progress of a mission or a scene. Its `icon` rides on the end of the fill.
Item {
    id: holder

    property alias value: bar.value
    property alias tint: bar.tint
    property alias icon: marker.icon

    Layout.fillWidth: true
    implicitHeight: marker.height

    Bar {
        id: bar
        objectName: "Fill"
        anchors.verticalCenter: parent.verticalCenter
        width: holder.width
        thickness: 16
        tint: Theme.good
    }
    Portrait {
        id: marker
        objectName: "Marker"
        x: Math.max(0, Math.min(1, bar.value)) * (holder.width - width)
        size: 36
        icon: "emoji:⚔️"
    }
}
