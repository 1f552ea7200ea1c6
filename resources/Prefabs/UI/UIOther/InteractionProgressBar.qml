import Kit

// The bar over someone busy with a thing: an `icon` of what they do, and the share done as `value`.
Rectangle {
    id: plate

    property alias icon: picture.icon
    property alias value: bar.value

    width: row.width + 16
    height: row.height + 10
    radius: 14
    color: Theme.surface
    border.width: 2
    border.color: Theme.accent

    Row {
        id: row
        x: 8
        y: 5
        spacing: 6

        Picture { id: picture; visible: icon !== ""; size: 22; anchors.verticalCenter: parent.verticalCenter }
        Bar {
            id: bar
            width: 72
            thickness: 10
            tint: Theme.good
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
