import QtQuick
import Kit

// Over someone with a task for the player: a gold disc with an exclamation mark.
Rectangle {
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
    }
}
