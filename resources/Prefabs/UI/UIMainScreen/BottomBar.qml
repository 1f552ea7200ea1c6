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

    Blocker {}
    Rectangle {
        id: shelf

        property color tint: Theme.main

        objectName: "Shelf"
        width: bar.width
        height: Math.max(first.height, second.height) + 2 * Theme.gap
        color: tint
    }
    Rectangle { id: tabBar; objectName: "TabBar"; y: shelf.height; width: bar.width; height: bar.height - y; color: Theme.main }

    IconButton { objectName: "TravelBack"; x: bar.side + 18; y: -50; size: 40; visible: false; icon: "mdi:history"; tint: Theme.purple; ink: Theme.white }
    IconButton { objectName: "Return"; x: bar.side + bar.column - width - 18; y: -50; size: 40; visible: false; icon: "mdi:reply"; tint: Theme.teal; ink: Theme.white }
    QuickAction {
        id: first
        objectName: "QuickActionOne"
        x: live.x - width - 10
        y: (shelf.height - height) / 2
        width: Math.min(200, (bar.column - live.width) / 2 - 22)
    }
    QuickAction {
        id: second
        objectName: "QuickActionTwo"
        x: live.x + live.width + 10
        y: (shelf.height - height) / 2
        width: first.width
    }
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
                Label { text: "Live"; color: Theme.ink; size: Theme.title; weight: Font.Black }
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

        BarTab { objectName: "Occupation"; prison: bar.prison; roomy: bar.roomy }
        BarTab { objectName: "Actions"; text: "Actions"; icon: "emoji:🎲"; prison: bar.prison; roomy: bar.roomy }
        BarTab { objectName: "Character"; text: "Character"; icon: "emoji:🎒"; prison: bar.prison; roomy: bar.roomy }
        BarTab { objectName: "Relationships"; text: "Relationships"; icon: "emoji:💞"; prison: bar.prison; roomy: bar.roomy }
    }
}
