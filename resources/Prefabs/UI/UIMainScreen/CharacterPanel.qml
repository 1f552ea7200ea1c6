import QtQuick
import QtQuick.Layouts
import Kit

// The character at a glance, over the shortcuts to what they own, can do and where they can go.
Item {
    id: panel

    property bool roomy: true
    property color tint: Theme.mainText
    readonly property alias prison: frame.prison

    height: Math.max(roomy ? 188 : 144, facts.implicitHeight)

    component Fact: Label { color: panel.tint; size: Theme.small; font.weight: Font.DemiBold }
    component Shortcut: Tappable {
        id: shortcut

        property alias icon: tile.icon
        property alias text: caption.text

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        implicitWidth: Theme.touch
        implicitHeight: tile.height + 18

        Portrait {
            id: tile
            anchors.horizontalCenter: parent.horizontalCenter
            size: panel.roomy ? 44 : 34
            radius: panel.roomy ? 14 : 12
            tint: Qt.alpha(Theme.white, 0.92)
            scale: shortcut.down ? 0.88 : 1

            Item { objectName: "Alerts"; x: tile.width - 4; y: 4 }
        }
        Fact { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: tile.height + 2 }
    }

    AvatarFrame {
        id: frame
        objectName: "AvatarWall"
        width: panel.roomy ? 140 : 112
        height: panel.height - 6
    }
    ColumnLayout {
        id: facts
        x: frame.width + 14
        width: panel.width - x
        height: panel.height
        spacing: 2

        Label {
            objectName: "Name"
            color: panel.tint
            size: text.length > 34 ? Theme.small : panel.roomy && text.length <= 16 ? Theme.title : Theme.large
            font.weight: Font.ExtraBold
        }
        RowLayout {
            spacing: 5
            Picture { objectName: "OccupationIcon"; size: 18 }
            Picture { objectName: "SubOccupationIcon"; size: 18 }
            Fact { objectName: "OccupationTitle" }
        }
        RowLayout {
            spacing: 5
            Picture { objectName: "Flag"; size: 18; icon: "emoji:🌍" }
            Fact { objectName: "CityName" }
        }
        Rectangle {
            // Debt is written in a dark red, which needs a pale ground.
            property bool overdrawn: false

            objectName: "Bank"
            Layout.topMargin: 2
            implicitWidth: Math.min(facts.width, balance.implicitWidth + 44)
            implicitHeight: panel.roomy ? 32 : 26
            radius: height / 2
            color: overdrawn ? Theme.white : Theme.ink

            Picture { x: 8; anchors.verticalCenter: parent.verticalCenter; size: 18; icon: "emoji:💰" }
            Label {
                id: balance
                objectName: "BankAccount"
                x: 31
                anchors.verticalCenter: parent.verticalCenter
                size: text.length > 16 ? Theme.small : Theme.body
                font.weight: Font.ExtraBold
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 4
            Shortcut { objectName: "Assets"; text: "Assets"; icon: "emoji:💎" }
            Shortcut { objectName: "Skills"; text: "Skills"; icon: "emoji:🎯" }
            Shortcut { objectName: "Home"; text: "Home"; icon: "emoji:🏡" }
            Shortcut { objectName: "City"; text: "City"; icon: "emoji:🏙️" }
        }
    }
}
