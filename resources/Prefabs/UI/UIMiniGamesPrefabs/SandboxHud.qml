import QtQuick
import QtQuick.Layouts
import Kit

// The developers' test scene over its live picture: what to try, the dialog demonstration and the photo booth.
Item {
    id: hud

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item { objectName: "Picture"; anchors.fill: parent }

    Card {
        x: Theme.gap
        y: Theme.gap
        width: hud.width - 3 * Theme.gap - 44
        spacing: Theme.gap

        Label { text: "Sandbox"; size: Theme.title; bold: true }
        Label { text: "Right-click anywhere to make the test character shoot."; muted: true }
        Button { objectName: "ShowDialogs"; icon: "mdi:message-text"; text: "Show five dialogs"; compact: true }
    }

    IconButton {
        objectName: "Close"
        x: hud.width - width - Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }

    Card {
        objectName: "BoothCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: 180
        spacing: Theme.gap

        Label { text: "Photo booth"; bold: true; centered: true }
        Item {
            objectName: "Booth"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 148
            implicitHeight: 148
        }
        Label { objectName: "BoothStatus"; size: Theme.small; muted: true; centered: true }
    }
}
