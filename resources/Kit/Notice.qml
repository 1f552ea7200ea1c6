import QtQuick

// The note of Window::ShowNotice: a strip along the top that stays until it is taken away.
Item {
    id: notice

    property alias text: label.text

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        height: label.height + 24
        radius: 14
        color: Theme.text

        Label {
            id: label
            anchors.centerIn: parent
            width: parent.width - 32
            color: Theme.surface
            weight: Font.DemiBold
            centered: true
        }
    }
}
