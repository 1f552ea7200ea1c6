import QtQuick
import Kit

// A pedal of the car: held while a finger rests on it, lit while held.
Rectangle {
    id: pedal

    property string icon
    property string text
    property color tint: Theme.accent
    property bool held: false

    width: 84
    height: 112
    radius: 18
    color: held ? Qt.darker(tint, 1.25) : tint
    border.width: 3
    border.color: Theme.white
    scale: held ? 0.94 : 1

    Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; icon: pedal.icon; size: 40 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: pedal.text
        size: Theme.small
        bold: true
        color: Theme.white
    }
}
