import QtQuick
import QtQuick.Layouts
import Kit

// A headstone under the night sky, the life in a few lines, and the ways on.
Rectangle {
    id: screen

    readonly property bool modal: true
    readonly property bool opaque: true
    readonly property bool roomy: height >= 760

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.ink }
        GradientStop { position: 1; color: Theme.mix(Theme.ink, Theme.purple, 0.6) }
    }

    Blocker {}
    Repeater {
        model: 22

        Rectangle {
            required property int index

            x: screen.width * (index * 0.618 % 1)
            y: 240 * (index * index * 0.137 % 1)
            width: 2 + index % 3
            height: width
            radius: width / 2
            color: Theme.white
            opacity: 0.4
        }
    }
    IconButton { objectName: "Menu"; x: 8; y: 8; icon: "mdi:menu"; ink: Theme.white; tint: Qt.alpha(Theme.white, 0.18) }
    IconButton { objectName: "Share"; x: screen.width - width - 8; y: 8; icon: "mdi:share-variant"; ink: Theme.white; tint: Qt.alpha(Theme.white, 0.18) }
    Label {
        readonly property bool isTitle: true

        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        text: "Game Over"
        color: Theme.white
        size: Theme.title
        weight: Font.ExtraBold
    }
    ScrollArea {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: ways.width + 2 * padding
        height: ways.y - y
        padding: screen.roomy ? Theme.margin : Theme.gap
        spacing: screen.roomy ? 12 : 6

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            Picture { Layout.alignment: Qt.AlignBottom; size: screen.roomy ? 44 : 28; icon: "emoji:🕯️" }
            Picture { size: screen.roomy ? 128 : 52; icon: "emoji:🪦" }
            Picture { Layout.alignment: Qt.AlignBottom; size: screen.roomy ? 44 : 28; icon: "emoji:💐" }
        }
        Card {
            padding: screen.roomy ? Theme.margin : 12
            spacing: screen.roomy ? Theme.gap : 4

            Label { objectName: "FullName"; size: Theme.title; weight: Font.ExtraBold; centered: true }
            Label { objectName: "DiedDate"; size: Theme.small; muted: true; centered: true }
            Label { objectName: "Reason"; color: Theme.readable(Theme.purple); bold: true; centered: true }
            Well {
                spacing: screen.roomy ? Theme.gap : 4

                DetailLine { objectName: "Age"; label: "🎂 Age" }
                DetailLine { objectName: "Happiness"; label: "😊 Happiness" }
                DetailLine { objectName: "HomeCity"; label: "🏡 Home" }
                DetailLine { objectName: "NetWorth"; label: "💰 Money" }
                DetailLine { objectName: "Occupation"; label: "💼 Occupation" }
            }
        }
    }
    ColumnLayout {
        id: ways
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - height - Theme.margin
        width: Math.min(screen.width - 2 * Theme.margin, 420)
        spacing: Theme.gap

        Button { objectName: "NewRandomLife"; text: "Start a new random life"; icon: "emoji:🎲"; tint: Theme.gold; compact: !screen.roomy; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Button { objectName: "ContinueAsChild"; text: "Continue as my child"; icon: "emoji:🌱"; tint: Theme.good; compact: !screen.roomy; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        RowLayout {
            spacing: Theme.gap
            Button { objectName: "CustomLife"; text: "Custom life"; icon: "emoji:🎨"; quiet: true; compact: !screen.roomy; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Button { objectName: "UndoDeath"; text: "Undo death"; icon: "emoji:⏳"; quiet: true; compact: !screen.roomy; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
        Button { objectName: "TryAgain"; quiet: true; compact: !screen.roomy; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
