import Kit

// Sights over the middle of the picture that holds them; a finger anywhere on the picture aims them.
Item {
    anchors.fill: parent

    DragArea { objectName: "Aim"; anchors.fill: parent }
    Picture { objectName: "Crosshair"; anchors.centerIn: parent; icon: "mdi:crosshairs"; size: 72; tint: Theme.bad }
}
