import QtQuick
import Kit

// Over an employee: the `text` of their name and job, the `icon` of what they carry, and while `working` the
// progress of the order as `value`, with the `barIcon` of the piece of work in hand. Each rise of `dones` pops the
// `doneIcon` for a moment.
Column {
    id: tag

    property string text
    property string icon
    property real value: 0
    property bool working: false
    property string barIcon
    property string doneIcon
    property int dones: 0

    spacing: 2
    onDonesChanged: done.restart()

    Picture { visible: tag.icon !== ""; icon: tag.icon; size: 30; anchors.horizontalCenter: parent.horizontalCenter }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64 + 24
        height: 22
        visible: tag.working || mark.opacity > 0

        Picture { visible: tag.working && tag.barIcon !== ""; icon: tag.barIcon; size: 20; anchors.verticalCenter: parent.verticalCenter }
        Bar { visible: tag.working; x: 24; width: 64; thickness: 7; value: tag.value; tint: Theme.good; anchors.verticalCenter: parent.verticalCenter }
        Picture {
            id: mark
            icon: tag.doneIcon !== "" ? tag.doneIcon : "mdi:check-circle"
            size: 22
            anchors.centerIn: parent
            opacity: 0
        }
        SequentialAnimation {
            id: done
            running: false
            ParallelAnimation {
                NumberAnimation { target: mark; property: "opacity"; from: 0; to: 1; duration: 120 }
                NumberAnimation { target: mark; property: "scale"; from: 0.4; to: 1.3; duration: 160 }
            }
            NumberAnimation { target: mark; property: "scale"; to: 1; duration: 140 }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: mark; property: "opacity"; to: 0; duration: 240 }
        }
    }
    Rectangle {
        visible: tag.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: name.width + 12
        height: name.height + 6
        radius: 10
        color: Theme.scrim

        Label { id: name; x: 6; y: 3; text: tag.text; size: Theme.small; color: Theme.white }
    }
}
