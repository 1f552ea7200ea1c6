import QtQuick
import Kit

// A building's name over its roof in the bird's-eye view.
Rectangle {
    width: title.implicitWidth + 20
    height: 28
    radius: 14
    color: Theme.surface
    border.width: 2
    border.color: Theme.accent

    Label {
        id: title
        objectName: "Title"
        anchors.centerIn: parent
        size: Theme.small
        bold: true
        wrapMode: Text.NoWrap
    }
}
