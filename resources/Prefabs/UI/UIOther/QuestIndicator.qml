import QtQuick
import Kit

// Over someone with a task for the player: a gold disc with an exclamation mark, or with the picture of what the
// errand is about.
Rectangle {
    property alias icon: picture.icon

    width: 34
    height: 34
    radius: 17
    color: Theme.gold
    border.width: 3
    border.color: Theme.white

    Label {
        anchors.centerIn: parent
        text: "!"
        size: Theme.title
        bold: true
        color: Theme.white
        visible: picture.icon === ""
    }
    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: 5
        visible: icon !== ""
    }
}
