import QtQuick
import QtQuick.Layouts
import Kit

Card {
    id: panel

    property bool roomy: true

    padding: roomy ? 10 : 6

    component Stat: Ring {
        id: ring

        size: panel.roomy ? 54 : 42

        IconButton {
            objectName: "Boost"
            x: ring.width / 2 + ring.size / 2 - width / 2 - 2
            y: -14
            visible: false
            size: 26
            icon: "mdi:plus"
            tint: Theme.gold
            ink: Theme.ink
        }
    }

    RowLayout {
        Layout.leftMargin: -4
        Layout.rightMargin: -4
        spacing: 0

        Stat { objectName: "Happiness"; caption: "Happiness" }
        Stat { objectName: "Health"; caption: "Health" }
        Stat { objectName: "Intellect"; caption: "Intellect" }
        Stat { objectName: "Looks"; caption: "Looks" }
        Stat { objectName: "Fame"; caption: "Fame"; icon: "emoji:🌟"; tint: Theme.purple; visible: false }
    }
}
