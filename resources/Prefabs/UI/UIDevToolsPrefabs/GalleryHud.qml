import QtQuick
import QtQuick.Layouts
import Kit

// The behaviour-tree gallery over its live picture: the hour, whether it is open, and how the robber is doing.
Item {
    id: hud

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item { objectName: "Picture"; anchors.fill: parent }

    Card {
        objectName: "Info"
        x: Theme.gap
        y: Theme.gap
        width: hud.width - 3 * Theme.gap - 44
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { objectName: "Clock"; text: "00:00"; size: Theme.title; bold: true }
            Label { objectName: "Status"; text: "Open"; size: Theme.large; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { objectName: "Waiting"; size: Theme.small; muted: true; Layout.fillWidth: true }
            Label { objectName: "Chases"; size: Theme.small; muted: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { objectName: "Robber"; size: Theme.small; muted: true; Layout.fillWidth: true }
            Label { objectName: "Stolen"; size: Theme.small; muted: true }
        }
    }

    IconButton {
        objectName: "Close"
        x: hud.width - width - Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }
}
