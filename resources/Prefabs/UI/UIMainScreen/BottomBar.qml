import QtQuick
import QtQuick.Layouts
import Kit

// Live between the two quick actions, the four tabs below, and the two ways back floating above.
Item {
    id: bar

    property real column: width
    property bool roomy: true
    property bool prison: false
    readonly property real side: (width - column) / 2

    height: tabs.y + tabs.height + (roomy ? Theme.gap : 0)

    component BarTab: Tappable {
        id: tab

        property alias icon: picture.icon
        property alias text: caption.text
        property color tint: Theme.mainText
        property bool tooYoung: false
        readonly property bool locked: tooYoung || (bar.prison && !enabled && objectName !== "Occupation")

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        opacity: locked ? 0.55 : 1

        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            size: bar.roomy ? 32 : 26
            scale: tab.down ? 0.85 : 1
            tint: tab.tint

            Item { objectName: "Alerts"; x: picture.width; y: 4 }
            Picture { x: picture.width - 8; y: picture.height - 14; visible: tab.locked; size: 14; icon: "emoji:🔒" }
        }
        Label {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            y: picture.y + picture.height + 2
            color: tab.locked ? Theme.textOn(tabBar.color) : tab.tint
            size: Theme.small
            font.weight: Font.DemiBold
        }
    }
    component QuickAction: Tappable {
        id: quick

        property alias icon: picture.icon
        property alias text: caption.text

        y: (shelf.height - height) / 2
        width: Math.min(200, (bar.column - live.width) / 2 - 22)
        height: Math.max(Theme.touch, caption.height + 9)

        Slab { id: slab; color: Theme.darker(shelf.color); down: quick.down; radius: 14 }
        Picture { id: picture; visible: quick.text.length <= 16; x: 8; y: (quick.height - height - 3) / 2 + slab.sink; size: 24 }
        Label {
            id: caption
            x: picture.visible ? 37 : 8
            y: (quick.height - height - 3) / 2 + slab.sink
            width: quick.width - x - 4
            size: Theme.small
            bold: true
        }
    }
    component WayBack: IconButton { y: -50; size: 40; visible: false; ink: Theme.white }

    Blocker {}
    Rectangle {
        id: shelf

        property color tint: Theme.main

        objectName: "Shelf"
        width: bar.width
        height: Math.max(first.height, second.height) + 2 * Theme.gap
        color: Qt.colorEqual(tint, tabBar.color) ? Theme.mix(tint, Theme.ink, 0.14) : tint
    }
    Rectangle { id: tabBar; objectName: "TabBar"; y: shelf.height; width: bar.width; height: bar.height - y; color: Theme.main }

    WayBack { objectName: "TravelBack"; x: bar.side + 18; icon: "mdi:history"; tint: Theme.purple }
    WayBack { objectName: "Return"; x: bar.side + bar.column - width - 18; icon: "mdi:reply"; tint: Theme.teal }
    QuickAction { id: first; objectName: "QuickActionOne"; x: live.x - width - 10 }
    QuickAction { id: second; objectName: "QuickActionTwo"; x: live.x + live.width + 10 }
    Tappable {
        id: live
        objectName: "Live"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62 - height
        width: bar.roomy ? 100 : 88
        height: width
        opacity: 1

        Rectangle { anchors.fill: parent; radius: width / 2; color: shelf.color }
        Item {
            anchors.fill: parent
            anchors.margins: 6

            Slab {
                id: liveFace
                radius: width / 2
                face: Theme.warning
                color: Theme.darker(Theme.warning)
                glossy: true
                depth: 5
                down: live.down || live.dimmed
            }
            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: liveFace.sink - 4
                spacing: -3

                Picture { anchors.horizontalCenter: parent.horizontalCenter; size: bar.roomy ? 32 : 26; icon: "mdi:heart"; tint: Theme.white }
                Label { text: "Live"; color: Theme.ink; size: Theme.title; font.weight: Font.Black }
            }
        }
    }
    RowLayout {
        id: tabs
        x: bar.side
        y: shelf.height
        width: bar.column - 4
        height: bar.roomy ? 62 : 54
        spacing: 0

        BarTab { objectName: "Occupation" }
        BarTab { objectName: "Actions"; text: "Actions"; icon: "emoji:🎲" }
        BarTab { objectName: "Character"; text: "Character"; icon: "emoji:🎒" }
        BarTab { objectName: "Relationships"; text: "Relationships"; icon: "emoji:💞" }
    }
}
