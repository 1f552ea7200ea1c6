import QtQuick
import QtQuick.Layouts
import Kit
import "../UIMainScreen"

TitleCard {
    corner: SharedPicture {
        objectName: "SharePicture"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2 * Theme.gap
    }
    Label { objectName: "Message"; Layout.preferredHeight: 64; color: Theme.white; size: Theme.title; bold: true; centered: true }
    Item {
        Layout.fillWidth: true
        implicitHeight: 116

        ColumnLayout {
            objectName: "Buttons"
            // Held to the bottom, so that the start button fades in above the custom-life button without moving it.
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 12

            Button { objectName: "StartLife"; text: "Start a Life"; icon: "emoji:🌱"; tint: Theme.gold }
            Button { objectName: "CustomLife"; text: "Custom Life"; icon: "emoji:🎨"; quiet: true }
        }
    }
}
