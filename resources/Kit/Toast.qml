import QtQuick

// The note of Window::ShowToast.
Item {
    id: toast

    property alias text: label.text
    property real appearance: 1

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: toast.height - height - 104 - 16 * toast.appearance
        width: label.width + 40
        height: label.height + 26
        radius: 20
        color: Theme.text
        opacity: toast.appearance

        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), toast.width - 88)
            color: Theme.surface
            weight: Font.DemiBold
            centered: true
        }
    }
}
