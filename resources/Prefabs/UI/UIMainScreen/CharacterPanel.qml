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
            weight: Font.ExtraBold
            // Two lines at most, so that the layout stops there however long the name.
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: 5
            Picture { objectName: "OccupationIcon"; size: 18 }
            Picture { objectName: "SubOccupationIcon"; size: 18 }
            Label { objectName: "OccupationTitle"; color: panel.tint; size: Theme.small; weight: Font.DemiBold }
        }
        RowLayout {
            spacing: 5
            Picture { objectName: "Flag"; size: 18; icon: "emoji:🌍" }
            Label { objectName: "CityName"; color: panel.tint; size: Theme.small; weight: Font.DemiBold }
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
                weight: Font.ExtraBold
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 4
            PanelShortcut { objectName: "Assets"; text: "Assets"; icon: "emoji:💎"; roomy: panel.roomy; labels: panel.tint }
            PanelShortcut { objectName: "Skills"; text: "Skills"; icon: "emoji:🎯"; roomy: panel.roomy; labels: panel.tint }
            PanelShortcut { objectName: "Home"; text: "Home"; icon: "emoji:🏡"; roomy: panel.roomy; labels: panel.tint }
            PanelShortcut { objectName: "City"; text: "City"; icon: "emoji:🏙️"; roomy: panel.roomy; labels: panel.tint }
        }
    }
}
