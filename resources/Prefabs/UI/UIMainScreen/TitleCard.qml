import QtQuick
import QtQuick.Layouts
import Kit

// The game's name among the things that a life may hold, over its children. It fills the window.
Banner {
    id: card

    default property alias content: column.data
    // What sits in the card's own corner, apart from the centred column.
    property alias corner: corner.data
    readonly property bool modal: true

    Blocker {}
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(card.width - 48, 360)
        spacing: 12

        Item {
            id: wheel

            readonly property var milestones: ["🍼", "🎒", "🎓", "💼", "💍", "🏡", "🏆", "🌅"]
            readonly property real reach: card.height >= 760 ? 116 : 92

            Layout.fillWidth: true
            implicitHeight: 2 * reach + 64

            Rectangle {
                anchors.centerIn: parent
                width: 2 * wheel.reach + 3
                height: width
                radius: width / 2
                color: Qt.alpha(Theme.white, 0.1)
                border.width: 3
                border.color: Qt.alpha(Theme.white, 0.3)
            }
            Portrait { anchors.centerIn: parent; size: wheel.reach; tint: Theme.gold; icon: "emoji:👶"; border.width: 4; border.color: Theme.white }
            Repeater {
                model: wheel.milestones

                Portrait {
                    required property int index
                    required property string modelData

                    x: (wheel.width - width) / 2 + wheel.reach * Math.sin(index * Math.PI / 4)
                    y: (wheel.height - height) / 2 - wheel.reach * Math.cos(index * Math.PI / 4)
                    size: wheel.reach * 0.48
                    tint: Theme.white
                    icon: "emoji:" + modelData
                }
            }
        }
        Label { text: "Tovrenna"; color: Theme.white; size: 40; weight: Font.Black; centered: true }
    }
    Item {
        id: corner
        anchors.fill: parent
    }
}
