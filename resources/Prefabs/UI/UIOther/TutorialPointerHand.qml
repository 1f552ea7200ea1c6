import QtQuick
import Kit

// A finger on a disc that bobs beside the middle of the control it is put on, pointing at it, clear of its words.
Rectangle {
    property real bob: 0

    width: 46
    height: 46
    radius: 23
    x: (parent ? parent.width : 0) / 2 + 22
    y: (parent ? parent.height : 0) / 2 - height + bob
    z: 10
    color: Theme.accent
    border.width: 3
    border.color: Theme.white

    Picture {
        anchors.centerIn: parent
        size: 28
        icon: "emoji:👆"
    }

    SequentialAnimation on bob {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutSine }
    }
}
