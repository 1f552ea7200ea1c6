import QtQuick
import QtQuick.Layouts
import Kit

Popup {
    icon: "emoji:🍼"
    title: "Who will you be?"

    ColumnLayout {
        objectName: "InnerPopup"
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            objectName: "Choice"
            Layout.fillWidth: true
            spacing: 12

            Tile { objectName: "Male"; text: "Male"; icon: "emoji:👦"; tint: Theme.mix(Theme.surface, Theme.teal, 0.18) }
            Tile { objectName: "Female"; text: "Female"; icon: "emoji:👧"; tint: Theme.mix(Theme.surface, Theme.pink, 0.18) }
        }
        Bar { objectName: "Loading"; Layout.fillWidth: true; Layout.topMargin: 24; Layout.bottomMargin: 24; visible: false; label: "Searching the world for you..."; thickness: 16 }
    }
}
