import QtQuick
import QtQuick.Layouts
import Kit

// A tile of the character panel that leads to what the character owns, can do or where they can go.
Tappable {
    id: shortcut

    property alias icon: tile.icon
    property alias text: caption.text
    property bool roomy: true
    property color labels: Theme.mainText

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    implicitWidth: Theme.touch
    implicitHeight: tile.height + 18

    Portrait {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        size: shortcut.roomy ? 44 : 34
        radius: shortcut.roomy ? 14 : 12
        tint: Qt.alpha(Theme.white, 0.92)
        scale: shortcut.down ? 0.88 : 1

        Item { objectName: "Alerts"; x: tile.width - 4; y: 4 }
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.height + 2
        color: shortcut.labels
        size: Theme.small
        weight: Font.DemiBold
    }
}
