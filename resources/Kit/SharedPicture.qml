import QtQuick

// The screenshot last shared from this screen, small in a white frame; nothing until one has been taken.
Rectangle {
    property alias icon: shot.icon

    implicitWidth: 72
    implicitHeight: 128
    visible: shot.icon !== ""
    radius: 8
    color: Theme.white

    Picture {
        id: shot
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
    }
}
