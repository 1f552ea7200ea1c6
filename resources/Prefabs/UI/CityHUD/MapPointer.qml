import QtQuick
import Kit

// A building's pointer over its roof in the bird's-eye view: a coloured disc with what the place is, and its name.
Rectangle {
    width: content.implicitWidth + 16
    height: 28
    radius: 14
    color: Theme.surface
    border.width: 2
    border.color: Theme.accent

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            objectName: "BgColorIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: Theme.accent

            Picture {
                objectName: "MainIcon"
                anchors.fill: parent
                anchors.margins: 3
            }
        }

        Label {
            objectName: "Title"
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.small
            bold: true
            wrapMode: Text.NoWrap
        }
    }
}
