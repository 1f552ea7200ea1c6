import QtQuick
import QtQuick.Layouts
import Kit

// The match animation's display over its live field: the sport picker on top, the match controls below.
Item {
    id: hud

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item { objectName: "Picture"; anchors.fill: parent }

    Card {
        objectName: "PickerCard"
        x: Theme.gap
        y: Theme.gap
        width: hud.width - 3 * Theme.gap - 44
        spacing: Theme.gap

        Label { objectName: "SportTitle"; Layout.fillWidth: true; size: Theme.title; bold: true }
        // Seven sports in one line that slides sideways, so that the field keeps the height of the screen.
        Flickable {
            id: picker
            objectName: "SportPicker"

            readonly property real range: Math.max(0, contentWidth - width)
            readonly property bool scrollable: range > 0.5
            readonly property real fraction: scrollable ? contentX / range : 1

            function scrollTo(fraction) {
                contentX = fraction * range
            }
            function reveal(item) {
                contentX = Math.max(0, Math.min(range, item.mapToItem(contentItem, item.width / 2, 0).x - width / 2))
            }

            Layout.fillWidth: true
            implicitHeight: sports.height
            contentWidth: sports.width
            contentHeight: sports.height
            flickableDirection: Flickable.HorizontalFlick
            interactive: scrollable
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: sports
                spacing: Theme.gap
                Button { objectName: "Sport_Soccer"; text: "Soccer"; compact: true; quiet: true }
                Button { objectName: "Sport_Basketball"; text: "Basketball"; compact: true; quiet: true }
                Button { objectName: "Sport_Hockey"; text: "Hockey"; compact: true; quiet: true }
                Button { objectName: "Sport_Baseball"; text: "Baseball"; compact: true; quiet: true }
                Button { objectName: "Sport_Football"; text: "Football"; compact: true; quiet: true }
                Button { objectName: "Sport_Tennis"; text: "Tennis"; compact: true; quiet: true }
                Button { objectName: "Sport_Volleyball"; text: "Volleyball"; compact: true; quiet: true }
            }
        }
    }

    IconButton {
        objectName: "Close"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }

    Card {
        objectName: "ControlsCard"
        x: Theme.gap
        y: hud.height - height - Theme.margin
        width: hud.width - 2 * Theme.gap

        ButtonRow {
            Button { objectName: "Start"; text: "Start" }
            Button { objectName: "Stop"; text: "Stop"; quiet: true }
            Button { objectName: "Reset"; text: "Reset"; quiet: true }
        }
    }
}
