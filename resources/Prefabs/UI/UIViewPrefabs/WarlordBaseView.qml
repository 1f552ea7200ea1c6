import QtQuick
import Kit

// The warlord's base in 3D under its name, with the way back.
Item {
    id: view

    readonly property bool modal: true

    Blocker { anchors.fill: parent }
    Item { objectName: "Picture"; anchors.fill: parent }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: title.implicitWidth + 2 * Theme.margin
        height: 44
        radius: 22
        color: Qt.alpha(Theme.surface, 0.92)

        Label {
            id: title
            objectName: "Title"
            anchors.centerIn: parent
            size: Theme.large
            bold: true
        }
    }

    IconButton {
        objectName: "Close"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        icon: "mdi:close"
        tint: Theme.surface
    }
}
