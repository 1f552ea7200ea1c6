import QtQuick
import QtQuick.Layouts
import Kit

// The tile map over its live picture: which view it is, how far the solver has come, and a fresh map or a slide.
Item {
    id: hud

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item { objectName: "Picture"; anchors.fill: parent }
    DragArea { objectName: "Slide"; anchors.fill: parent }

    Card {
        x: Theme.gap
        y: Theme.gap
        width: hud.width - 3 * Theme.gap - 44
        spacing: Theme.gap / 2

        Label { objectName: "Title"; size: Theme.title; bold: true }
        Label { objectName: "Status"; muted: true }
    }

    IconButton {
        objectName: "Close"
        x: hud.width - width - Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }

    ButtonRow {
        objectName: "Commands"
        x: Theme.margin
        width: hud.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin

        Button { objectName: "Again"; icon: "mdi:dice-5"; text: "New map" }
        Button { objectName: "Shuffle"; icon: "mdi:home-modern"; text: "Randomize Buildings"; quiet: true }
    }
}
