import Kit

// Sights over the middle of the picture that holds them.
Item {
    anchors.fill: parent

    Picture { objectName: "Crosshair"; anchors.centerIn: parent; icon: "mdi:crosshairs"; size: 72; tint: Theme.bad }
}
